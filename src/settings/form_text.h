// The text rules the settings forms share: numbers read and printed without the C
// locale, range tests on float32 as the console stores the values, and the cutting of
// texts to the width of their console field.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace calvessa {

// A decimal number as a user types it: an optional sign, digits with at most one point
// (".5" and "5." count), blanks around it allowed. Nothing for anything else: an empty
// text, "abc", "1.2.3", "1,5", exponents, "inf".
std::optional<double> ParseDecimal(std::string_view text);
// A whole number: an optional sign and digits, blanks around it allowed.
std::optional<long long> ParseWhole(std::string_view text);

// `value` with `decimals` digits after the point, correctly rounded ("%0.1f").
std::string FormatFixed(double value, int decimals);
std::string FormatWhole(long long value);

// Whether `value`, rounded to float32, lies within the bounds rounded to float32, both
// included: an entry equal to a bound as the message prints it is accepted.
bool WithinFloat32(double value, double lower, double upper);

// The first `count` characters (code points) of a UTF-8 text; a character is never
// split. Bytes that are not UTF-8 count as one character each.
std::string CutToCharacters(std::string_view utf8, std::size_t count);
// The longest start of a UTF-8 text that takes at most `units` UTF-16 code units; a
// character that needs a surrogate pair is never split.
std::string CutToUtf16Units(std::string_view utf8, std::size_t units);

}  // namespace calvessa
