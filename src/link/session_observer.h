// What the link tells whoever watches it: each change of its state, as it happens.
// Called on the link's own threads, never under one of its locks; an observer must be
// quick and must not call back into the session.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "link/block_exchange.h"
#include "link/history_download.h"

namespace calvessa {

enum class PortProtocol { Tcp, Udp };

class SessionObserver {
  public:
    virtual ~SessionObserver() = default;
    // A console answered discovery for the first time since the last drop.
    virtual void ConsoleFound(const std::string& /*mac*/, const std::string& /*ip*/) {}
    // The link now belongs to this console (adopted after a drop or chosen by the user).
    virtual void Linked(const std::string& /*mac*/) {}
    // The linked console's connection was accepted.
    virtual void Connected(const std::string& /*mac*/, const std::string& /*ip*/) {}
    // A connection was closed at once: unknown address or not the linked console.
    virtual void Refused(const std::string& /*ip*/) {}
    virtual void SweepDone(bool /*ok*/) {}
    // The same sweep, with what failed in it; by default it tells SweepDone.
    virtual void SweepFinished(const SweepReport& report) { SweepDone(report.ok()); }
    virtual void DownloadDone(bool /*ok*/, const DownloadReport& /*report*/) {}
    // More consoles answered than the list keeps (`limit`): those not heard from for the
    // longest time make room, never the linked one. Told once.
    virtual void DeviceListFull(std::size_t /*limit*/) {}
    // The watchdog dropped the link after its limit without data.
    virtual void Dropped() {}
    // The chosen local address is gone; the link has stopped.
    virtual void AddressLost() {}
    // A port of the link could not be bound (`error` is the errno of the bind or
    // listen): no console can reach this copy of the program through it.
    virtual void PortUnavailable(std::uint16_t /*port*/, PortProtocol /*protocol*/, int /*error*/) {
    }
    // A SEARCH broadcast could not be sent (`error` is the errno); the next search
    // cycle tries again.
    virtual void SearchFailed(int /*error*/) {}
    // The records database at `path` cannot be opened as one (`reason` is the engine's
    // or the schema check's): told once until it opens again.
    virtual void RecordsDatabaseUnusable(const std::string& /*path*/,
                                         const std::string& /*reason*/) {}
};

}  // namespace calvessa
