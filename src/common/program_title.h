// The program's name as the main window's title shows it; every message box of the
// program carries it as its title too, so that a box always says whose it is.
#pragma once

namespace calvessa {

inline constexpr const char* kProgramTitle = "CalvessaNet";

}  // namespace calvessa
