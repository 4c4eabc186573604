// The gate that keeps exchanges on the console connection apart: open while no
// exchange runs. Every exchange closes it for its whole length and opens it again.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace calvessa {

class ExchangeGate {
  public:
    ExchangeGate() = default;
    ExchangeGate(const ExchangeGate&) = delete;
    ExchangeGate& operator=(const ExchangeGate&) = delete;

    // Waits until the gate is open and closes it in the same step. False when it has not
    // opened within `wait`; the gate is then left as it is.
    bool Acquire(std::chrono::milliseconds wait);
    // Opens the gate and wakes one waiting exchange.
    void Release();
    bool IsOpen() const;

  private:
    mutable std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = true;
};

// Holds the gate for one scope. An exchange that did not get the gate is abandoned:
// two exchanges never share the connection.
class GateHold {
  public:
    GateHold(ExchangeGate& gate, std::chrono::milliseconds wait)
        : gate_(gate), held_(gate.Acquire(wait)) {}
    ~GateHold() {
        if (held_) gate_.Release();
    }
    GateHold(const GateHold&) = delete;
    GateHold& operator=(const GateHold&) = delete;

    explicit operator bool() const { return held_; }

  private:
    ExchangeGate& gate_;
    bool held_;
};

}  // namespace calvessa
