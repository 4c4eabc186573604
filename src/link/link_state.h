// The link's shared fields: the console connection, the consoles found by discovery,
// the linked console and the device names. One short-held mutex guards them all; it
// is never held across an exchange, a file write or a call out, so any thread may
// read them at any time.
//
// A dropped or replaced connection is shut down at once, so that a running exchange
// fails. The one that the last exchange was handed stays open until the next holder
// of the exchange gate, so that its descriptor number cannot be reused under that
// exchange; any other is closed at once, so a flood of reconnects piles nothing up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "link/device_entry.h"
#include "link/unique_fd.h"

namespace calvessa {

using TextMap = std::map<std::string, std::string>;

// The most consoles, and the most addresses, that discovery keeps: a flood of forged
// answers cannot grow the lists beyond this, nor bury the real consoles in them.
inline constexpr std::size_t kMaxDiscoveredConsoles = 256;

class LinkState {
  public:
    explicit LinkState(std::string linkedMac) : linkedMac_(std::move(linkedMac)) {}
    LinkState(const LinkState&) = delete;
    LinkState& operator=(const LinkState&) = delete;

    // A console is chosen and its connection is open.
    bool Connected() const;
    std::string LinkedMac() const;
    std::string CurrentDeviceId() const;
    TextMap MacToIp() const;
    TextMap IpToMac() const;
    TextMap DeviceNames() const;
    bool AdoptNextResponder() const;
    // The discovered consoles, ordered by id, with their names.
    std::vector<DeviceEntry> Devices() const;

    struct Answer {
        bool added = false;    // heard for the first time since the last drop
        bool adopted = false;  // it became the linked console
        bool evicted = false;  // the list was full: the console heard from least recently
                               // made room
    };
    // A discovery answer. An entry is added once and never updated; the first console
    // to answer after a watchdog drop becomes the linked one. The address of the linked
    // console stays its own: another id's answer never takes it over. Each list keeps at
    // most kMaxDiscoveredConsoles entries; the one heard from least recently goes first,
    // never the linked console's.
    Answer TakeAnswer(const std::string& deviceId, const std::string& ip);

    // A connection from `peer`: taken over, replacing the previous one, when the address
    // belongs to the linked console (its id is returned); else left to the caller.
    std::optional<std::string> Accept(UniqueFd& connection, const std::string& peer);

    // Forgets the discovered consoles and the linked one and lets go of the connection;
    // after a watchdog drop the next console to answer is adopted.
    void Drop(bool adoptNextResponder);
    // Makes `deviceId` the linked console (and the one whose data is shown and stored).
    void Link(const std::string& deviceId);
    void SetDeviceNames(TextMap names, TextMap ids);

    // For an exchange that holds the gate: the connection to use (-1: none). Closes the
    // retired connections, whose exchanges are over.
    int HandOutConnection();
    // For a holder of the gate that runs no exchange.
    void CloseRetired();
    // Makes a running exchange fail at once, as the end of the program does.
    void ShutDownConnection();

  private:
    void RetireLocked();
    bool ConnectedLocked() const { return !linkedMac_.empty() && console_.Valid(); }

    mutable std::mutex mutex_;
    UniqueFd console_;
    std::vector<UniqueFd> retired_;  // shut down, closed inside the gate
    int handedOut_ = -1;             // the connection last handed to an exchange
    std::string linkedMac_;
    std::string currentDeviceId_;
    TextMap macToIp_;
    TextMap ipToMac_;
    // Keys in the order they were last heard, so that the one heard from least
    // recently is found at once.
    class HeardOrder {
      public:
        void Heard(const std::string& key);
        void Forget(const std::string& key);
        void Clear();
        // The key heard from least recently for which `keep` is false.
        template <class Keep>
        std::optional<std::string> Oldest(Keep keep) const {
            for (const auto& [when, key] : byTime_)
                if (!keep(key)) return key;
            return std::nullopt;
        }

      private:
        std::uint64_t answers_ = 0;
        std::map<std::string, std::uint64_t> byKey_;
        std::map<std::uint64_t, std::string> byTime_;
    };
    HeardOrder macHeard_, ipHeard_;
    bool adoptNextResponder_ = false;
    TextMap deviceNames_;
    TextMap deviceIds_;
};

}  // namespace calvessa
