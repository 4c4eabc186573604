// Any bytes as the 60-byte history samples of a page.
#include <cstddef>
#include <cstdint>

#include "link/history_sample.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace calvessa;
    for (std::size_t at = 0; at + kHistorySampleBytes <= size; at += kHistorySampleBytes)
        (void)DecodeHistorySample(Bytes(data + at, kHistorySampleBytes));
    return 0;
}
