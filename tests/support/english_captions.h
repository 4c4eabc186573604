// The History table's column captions in English, as the exports write them.
#pragma once

#include <string>
#include <vector>

namespace calvessa::testing {

// Holds the 21 expected column captions, where an entry's position stands for its column: index 0
// is "No.", index 1 "Time" and index 20 "UVI". Adding, removing or moving an entry shifts the ones
// after it, so a change here has to go along with the same change in the table's columns. Spelling
// and case matter to an exact comparison, as in "Absolute Pressure" beside "Relative pressure".
// Being inline, the list is one shared object however many sources include it.
inline const std::vector<std::string> kEnglishCaptions{"No.",
                                                       "Time",
                                                       "Indoor temperature",
                                                       "Indoor humidity",
                                                       "Outdoor temperature",
                                                       "Outdoor humidity",
                                                       "Average speed",
                                                       "Gust speed",
                                                       "Dewpoint",
                                                       "Wind chill",
                                                       "Wind direction",
                                                       "Absolute Pressure",
                                                       "Relative pressure",
                                                       "Rainfall intensity",
                                                       "Daily rainfall",
                                                       "Weekly rainfall",
                                                       "Monthly rainfall",
                                                       "Yearly rainfall",
                                                       "Solar",
                                                       "Heat Index",
                                                       "UVI"};

}  // namespace calvessa::testing
