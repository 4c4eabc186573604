/*
 * Derives options for a row of consoles, starts them and moves their weather forward from one
 * ticker thread. Start checks the addresses before it builds anything, hands one discovery port
 * from console to console and launches the ticker last. Stop ends the ticker first and keeps the
 * console objects readable, so Start refuses to run again once consoles exist.
 */
#include "console_simulator/console_simulator.h"

#include <arpa/inet.h>
#include <algorithm>
#include <charconv>

namespace calvessa::sim {
namespace {

// The next MAC text: the last of its hexadecimal pairs counted up, with carry.
std::string NextMac(const std::string& mac) {
    std::string out = mac;
    // Walks from the right and carries past each F: "02:00:00:00:00:FF" becomes
    // "02:00:00:00:01:00". Separators are skipped.
    for (std::size_t i = out.size(); i-- > 0;) {
        char& c = out[i];
        if (c == ':' || c == '-') continue;
        // '9' and 'A' are not neighbours in ASCII, so this step cannot be a plain increment.
        if (c == '9') {
            c = 'A';
            return out;
        }
        if (c == 'F' || c == 'f') {
            c = '0';
            continue;
        }
        if ((c >= '0' && c < '9') || (c >= 'A' && c < 'F') || (c >= 'a' && c < 'f')) {
            ++c;
            return out;
        }
        return out + "+";  // not hexadecimal: still a distinct text
    }
    // The carry ran off the left end: a text of all F digits wraps to zeros.
    return out;
}

std::string NextAddress(const std::string& address) {
    const auto a = ParseLoopback(address);
    if (!a) return address;
    in_addr next = *a;
    next.s_addr = htonl(ntohl(a->s_addr) + 1);
    return AddressText(next);
}

}  // namespace

std::vector<ConsoleOptions> SimulatorOptions::Numbered(std::size_t count,
                                                       const ConsoleOptions& first) {
    std::vector<ConsoleOptions> out;
    ConsoleOptions c = first;
    for (std::size_t i = 0; i < count; ++i) {
        out.push_back(c);
        c.address = NextAddress(c.address);
        c.mac = NextMac(c.mac);
        c.seed += 1;
    }
    return out;
}

ConsoleSimulator::ConsoleSimulator(SimulatorOptions options) : options_(std::move(options)) {}

ConsoleSimulator::~ConsoleSimulator() { Stop(); }

bool ConsoleSimulator::Start(std::string* error) {
    std::string why;
    if (!consoles_.empty()) {
        if (error) *error = "already started";
        return false;
    }
    // Dropping the consoles built so far lets Start be tried again after a failure.
    auto fail = [&](std::string text) {
        if (error) *error = std::move(text);
        consoles_.clear();
        return false;
    };
    LinkEndpoints link;
    link.pcPort = options_.ports.listen;
    link.reconnectDelay = options_.reconnectDelay;
    const auto pc = ParseLoopback(options_.pcAddress);
    const auto discovery = ParseLoopback(options_.discoveryAddress);
    if (!pc) return fail("PC address is not a loopback address: " + options_.pcAddress);
    if (!discovery)
        return fail("discovery address is not a loopback address: " + options_.discoveryAddress);
    link.pc = *pc;
    link.discovery = *discovery;
    for (const ConsoleOptions& c : options_.consoles) {
        if (!ParseLoopback(c.address))
            return fail("console address is not a loopback address: " + c.address);
    }
    discoveryPort_ = options_.ports.console;
    for (const ConsoleOptions& c : options_.consoles) {
        consoles_.push_back(std::make_unique<SimulatedConsole>(c, link));
        if (!consoles_.back()->Start(discoveryPort_, why)) return fail(why);
    }
    // Starts after the last push_back, because Tick walks consoles_ without a lock.
    ticker_ = std::jthread([this](std::stop_token s) { Tick(s); });
    return true;
}

void ConsoleSimulator::Tick(std::stop_token stop) {
    std::chrono::milliseconds period{1000};
    // The shortest record interval sets the pace, held between 10 ms and 1 s: intervals of 250 ms
    // and 5 minutes give 250 ms.
    for (const ConsoleOptions& c : options_.consoles)
        period = std::min(period, std::max(c.recordInterval, std::chrono::milliseconds(10)));
    do {
        // One reading of the clock serves all consoles, so they advance to the same moment.
        const std::int64_t now = LocalNowMs();
        for (auto& c : consoles_) c->State().AdvanceTo(now);
    } while (SleepFor(period, stop));
}

void ConsoleSimulator::Stop() {
    ticker_.request_stop();
    if (ticker_.joinable()) ticker_.join();
    for (auto& c : consoles_) c->Stop();
}

}  // namespace calvessa::sim
