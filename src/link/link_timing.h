// Every period and timeout of the link, and its three ports, in one place. The
// defaults are the console's real schedule; tests pass short values and free ports
// and run the very same code.
#pragma once

#include <chrono>
#include <cstdint>

namespace calvessa {

struct LinkTiming {
    std::chrono::milliseconds tick{1000};           // poll thread period, one "second"
    std::chrono::milliseconds searchPeriod{16000};  // SEARCH broadcast period
    int watchdogLimitTicks = 60;                    // ticks without data before a drop
    std::chrono::milliseconds receiveWait{15000};   // one wait for a reply to arrive
    std::chrono::milliseconds gateWait{60000};      // longest wait for the exchange gate
};

struct LinkPorts {
    std::uint16_t listen = 6500;      // TCP: the console connects here
    std::uint16_t discovery = 36745;  // UDP: our end of the SEARCH exchange
    std::uint16_t console = 6000;     // UDP: where consoles listen for SEARCH
};

}  // namespace calvessa
