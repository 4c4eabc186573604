// The datagrams of console discovery: the answer a console sends to our SEARCH, and
// the rule for taking it.
#pragma once

#include <cstddef>
#include <string>

#include "common/bytes.h"

namespace calvessa {

// An answer is read into a buffer of this size; only its first 80 bytes carry meaning.
inline constexpr std::size_t kDiscoveryReceiveSize = 1024;
inline constexpr std::size_t kAnswerMacOffset = 40, kAnswerMacWidth = 24;
inline constexpr std::size_t kAnswerIpOffset = 64, kAnswerIpWidth = 16;

struct DiscoveryAnswer {
    std::string mac;  // the console's id; never parsed
    std::string ip;   // dotted text, as the console states it

    friend bool operator==(const DiscoveryAnswer&, const DiscoveryAnswer&) = default;
};

// The MAC and IP texts of a datagram of any length; bytes it lacks count as zeros.
DiscoveryAnswer ParseDiscoveryAnswer(Bytes datagram);

// An answer counts only when it comes from the address it names: the accept thread
// trusts a TCP peer by that address, so a datagram must not be able to vouch for
// another host.
bool AnswerMatchesSource(const DiscoveryAnswer& answer, const std::string& sourceText);

}  // namespace calvessa
