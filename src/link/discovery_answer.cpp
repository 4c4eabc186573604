#include "link/discovery_answer.h"

#include <algorithm>
#include <array>

namespace calvessa {

DiscoveryAnswer ParseDiscoveryAnswer(Bytes datagram) {
    std::array<std::uint8_t, kAnswerIpOffset + kAnswerIpWidth> used{};
    std::copy_n(datagram.begin(), std::min(datagram.size(), used.size()), used.begin());
    const Bytes all(used);
    return {DecodeText8(all.subspan(kAnswerMacOffset, kAnswerMacWidth)),
            DecodeText8(all.subspan(kAnswerIpOffset, kAnswerIpWidth))};
}

bool AnswerMatchesSource(const DiscoveryAnswer& answer, const std::string& sourceText) {
    // The accept thread looks peers up by their canonical dotted text, so only that
    // spelling of the source address can ever be trusted.
    return !sourceText.empty() && answer.ip == sourceText;
}

}  // namespace calvessa
