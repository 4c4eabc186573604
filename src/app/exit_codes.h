// The program's exit codes, the same in both modes.
#pragma once

namespace calvessa {

inline constexpr int kExitAddressLost = 1;     // the chosen local address went away
inline constexpr int kExitUsage = 2;           // a bad command line or --local-ip
inline constexpr int kExitAlreadyRunning = 3;  // another copy holds the lock
inline constexpr int kExitCannotStart = 4;     // the single-instance lock cannot be used

}  // namespace calvessa
