/*
 * Counts idle ticks on its own thread; with a limit of 3, silence brings the drop after three
 * waits.
 */
#include "link/watchdog.h"

namespace calvessa {

void Watchdog::Start() {
    thread_ = std::jthread([this] { Run(); });
}

void Watchdog::Run() {
    do {
        if (idleTicks_ >= limitTicks_) {
            drop_();
            idleTicks_ = 0;
        }
        ++idleTicks_;
    } while (stop_.Sleep(tick_));
}

}  // namespace calvessa
