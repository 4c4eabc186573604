// Any bytes as the header of a reply, and as a reply whose payload is summed.
#include <cstddef>
#include <cstdint>

#include "link/frame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const calvessa::Bytes bytes(data, size);
    if (const auto frame = calvessa::CommandFrame::Decode(bytes))
        (void)calvessa::PayloadChecksumMatches(bytes, size > 40 ? size - 40 : 0);
    (void)calvessa::PayloadChecksumMatches(bytes, size / 2);
    return 0;
}
