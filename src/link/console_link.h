// What an exchange needs from the link: the gate, the write lock, the current
// connection and the timing. The station session provides it; tests provide it over a
// socket pair.
#pragma once

#include <mutex>

#include "link/exchange_gate.h"
#include "link/link_timing.h"
#include "link/transport.h"

namespace calvessa {

class ConsoleLink {
  public:
    virtual ~ConsoleLink() = default;

    virtual ExchangeGate& Gate() = 0;
    // Taken inside the gate by the ALARM, CALIBRATION and FACTORY writes.
    virtual std::mutex& WriteLock() = 0;
    // The connection as it is now, with the receive wait of Timing(); fd -1 while no
    // console is connected. Taken once per exchange, after the gate.
    virtual ConsoleChannel Channel() = 0;
    virtual const LinkTiming& Timing() const = 0;
};

}  // namespace calvessa
