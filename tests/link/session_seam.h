// The tests' view into the parts of a station session: what the program itself never
// needs to ask.
#pragma once

#include "link/station_session.h"

namespace calvessa {

class SessionInspector {
  public:
    explicit SessionInspector(const StationSession& session) : s_(session) {}

    TextMap MacToIp() const { return s_.state_.MacToIp(); }
    TextMap IpToMac() const { return s_.state_.IpToMac(); }
    bool AdoptNextResponder() const { return s_.state_.AdoptNextResponder(); }
    std::vector<LocalAddress> LocalAddresses() const { return s_.discovery_.LocalAddresses(); }
    int PollCounter() const { return s_.poll_.Counter(); }
    // The ports actually bound (0 before the link start or after a failed bind).
    std::uint16_t ListenPort() const { return s_.acceptor_.Port(); }
    std::uint16_t DiscoveryPort() const { return s_.discovery_.Port(); }

  private:
    const StationSession& s_;
};

}  // namespace calvessa
