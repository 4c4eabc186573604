// The program's exit codes, the same in both modes.
#pragma once

namespace calvessa {

inline constexpr int kExitAddressLost = 1;      // the chosen local address went away
inline constexpr int kExitUsage = 2;            // a bad command line or --local-ip
inline constexpr int kExitPortUnavailable = 3;  // a port of the link cannot be bound
inline constexpr int kExitAlreadyRunning = 4;   // another copy holds the lock
inline constexpr int kExitCannotStart = 5;      // the single-instance lock cannot be used
inline constexpr int kExitConfiguration = 6;    // a key of the configuration file is unusable

}  // namespace calvessa
