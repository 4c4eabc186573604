// What a simulated console is and how it misbehaves on request.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "link/link_timing.h"

namespace calvessa::sim {

// Faults count from 1, from the start or from the moment they were armed
// (SimulatedConsole::ArmFaults), and fire once each.
struct FaultOptions {
    // Every reply goes out in two writes with a pause between.
    bool splitReplies = false;
    // Only the reply to the Nth answered request goes out in two writes.
    std::optional<std::uint32_t> splitRequest;
    std::chrono::milliseconds splitPause{200};
    // The Nth HISTORY_DATA reply carries a wrong checksum.
    std::optional<std::uint32_t> badChecksumPage;
    // The Nth HISTORY_DATA reply stops halfway and the connection is closed.
    std::optional<std::uint32_t> dropMidPage;
    // After N answered requests the console reads on but answers nothing more on TCP.
    std::optional<std::uint32_t> silenceAfter;
};

struct ConsoleOptions {
    std::string address = "127.0.0.2";  // the console's own address, loopback only
    std::string mac = "02:00:00:00:00:01";
    std::size_t historyRecords = 0;  // preloaded, ending now
    std::size_t recordsPerFile = 100000;
    // The id of the first file. The console forgets its files when the simulator ends; a
    // PC that keeps its database across runs takes the new memory for a reset console
    // and keeps only the records newer than those it stored.
    std::uint16_t firstFileId = 1;
    std::chrono::milliseconds recordInterval{60000};
    // false: the history holds still and grows only by ConsoleState::AppendRecords, so a
    // test can compare it with what a download stored.
    bool recordsFollowClock = true;
    std::uint32_t seed = 1;
    // A console that confirms a SETUP write but keeps its own upload settings, as one
    // without the weather-service upload would: the PC must notice what it did not take.
    bool keepsUploadOnWrite = false;
    FaultOptions faults;
};

struct SimulatorOptions {
    std::string pcAddress = "127.0.0.1";
    // Where the SEARCH broadcast arrives: lo's broadcast address.
    std::string discoveryAddress = "127.255.255.255";
    // `console` is the UDP port consoles listen on (0: any free one, the same for all
    // consoles), `listen` the PC's TCP port they connect to.
    LinkPorts ports;
    std::chrono::milliseconds reconnectDelay{1000};
    std::vector<ConsoleOptions> consoles{ConsoleOptions{}};

    // `count` consoles on first, first + 1, ... with MACs counting up from `mac`.
    static std::vector<ConsoleOptions> Numbered(std::size_t count, const ConsoleOptions& first);
};

}  // namespace calvessa::sim
