// Any datagram as an answer to the search, from a fixed and from its own stated address.
#include <cstddef>
#include <cstdint>

#include "link/discovery_answer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace calvessa;
    const DiscoveryAnswer answer = ParseDiscoveryAnswer(Bytes(data, size));
    (void)AnswerMatchesSource(answer, "127.0.0.2");
    (void)AnswerMatchesSource(answer, answer.ip);
    return 0;
}
