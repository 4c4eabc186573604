#include "common/bytes.h"

#include <algorithm>
#include <iterator>

namespace calvessa {
namespace {

// Decodes one code point from UTF-8; malformed input yields U+FFFD and consumes one byte.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    // The caller must keep i below s.size(). Each path advances i, so the encoding loops end.
    const auto c = static_cast<unsigned char>(s[i]);
    // Gives the low six bits of a continuation byte, or -1 past the end or for another kind of
    // byte.
    auto cont = [&](std::size_t k) -> int {
        if (i + k >= s.size()) return -1;
        const auto b = static_cast<unsigned char>(s[i + k]);
        return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
    };
    if (c < 0x80) {
        ++i;
        return c;
    }
    if ((c & 0xE0) == 0xC0) {
        const int b1 = cont(1);
        // Leads C0 and C1 could only be overlong forms of ASCII. C3 A9 gives (3 << 6) | 0x29 =
        // 0xE9.
        if (b1 >= 0 && c >= 0xC2) {
            i += 2;
            return static_cast<char32_t>(((c & 0x1F) << 6) | b1);
        }
    } else if ((c & 0xF0) == 0xE0) {
        const int b1 = cont(1), b2 = cont(2);
        if (b1 >= 0 && b2 >= 0) {
            const char32_t cp = static_cast<char32_t>(((c & 0x0F) << 12) | (b1 << 6) | b2);
            // Refuses overlong forms and surrogates, which are not characters of their own.
            if (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) {
                i += 3;
                return cp;
            }
        }
    } else if ((c & 0xF8) == 0xF0) {
        const int b1 = cont(1), b2 = cont(2), b3 = cont(3);
        if (b1 >= 0 && b2 >= 0 && b3 >= 0) {
            const char32_t cp =
                static_cast<char32_t>(((c & 0x07) << 18) | (b1 << 12) | (b2 << 6) | b3);
            if (cp >= 0x10000 && cp <= 0x10FFFF) {
                i += 4;
                return cp;
            }
        }
    }
    // Only the lead byte is skipped, so a cut-off E2 82 yields U+FFFD twice.
    ++i;
    return 0xFFFD;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The code page of the console's 8-bit texts: Windows-1252, the ANSI code page of the
// program's Western languages. Bytes below 0x80 and from 0xA0 are the code point of the
// same value; 0x80 to 0x9F are these. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 control of the same value, as the
// system's own conversion has it, so that every byte decodes and encodes back to itself.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char32_t CodePointOf8(std::uint8_t b) {
    return b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : b;
}

// The byte of a code point, or '?' for one the code page does not hold.
std::uint8_t ByteOf8(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<std::uint8_t>(cp);
    for (std::size_t i = 0; i < std::size(kHighControls); ++i)
        if (kHighControls[i] == cp) return static_cast<std::uint8_t>(0x80 + i);
    return '?';
}

}  // namespace

std::string DecodeText8(Bytes field) {
    std::string out;
    for (const std::uint8_t b : field) {
        if (b == 0) break;
        AppendUtf8(out, CodePointOf8(b));
    }
    return out;
}

void EncodeText8(MutableBytes field, std::string_view utf8) {
    std::fill(field.begin(), field.end(), std::uint8_t{0});
    if (field.empty()) return;
    std::size_t out = 0, i = 0;
    while (i < utf8.size() && out + 1 < field.size()) {
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp == 0) break;
        field[out++] = ByteOf8(cp);
    }
}

// The closing zero falls into the extra byte, so a field of 4 takes all of "ABCD" and then holds
// no zero.
void EncodeText8Filling(MutableBytes field, std::string_view utf8) {
    std::string wider(field.size() + 1, '\0');
    const MutableBytes room(reinterpret_cast<std::uint8_t*>(wider.data()), wider.size());
    EncodeText8(room, utf8);
    std::copy_n(room.begin(), field.size(), field.begin());
}

std::string DecodeText16(Bytes field) {
    std::string out;
    const std::size_t units = field.size() / 2;
    for (std::size_t u = 0; u < units; ++u) {
        const char32_t w = LoadU16(field, 2 * u);
        if (w == 0) break;
        if (w >= 0xD800 && w <= 0xDBFF && u + 1 < units) {
            const char32_t lo = LoadU16(field, 2 * (u + 1));
            if (lo >= 0xDC00 && lo <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                AppendUtf8(out, 0x10000 + ((w - 0xD800) << 10) + (lo - 0xDC00));
                ++u;
                continue;
            }
        }
        // A surrogate without its partner becomes U+FFFD, keeping the output valid UTF-8.
        AppendUtf8(out, (w >= 0xD800 && w <= 0xDFFF) ? 0xFFFD : w);
    }
    return out;
}

void EncodeText16(MutableBytes field, std::string_view utf8) {
    std::fill(field.begin(), field.end(), std::uint8_t{0});
    const std::size_t units = field.size() / 2;
    if (units == 0) return;
    std::size_t out = 0, i = 0;
    while (i < utf8.size()) {
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp == 0) break;
        if (cp >= 0x10000) {
            // A pair goes in whole or not at all: with 4 units and 2 used, the closing zero would
            // have no room.
            if (out + 2 >= units) break;
            const char32_t v = cp - 0x10000;
            StoreU16(field, 2 * out++, static_cast<std::uint16_t>(0xD800 + (v >> 10)));
            StoreU16(field, 2 * out++, static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            if (out + 1 >= units) break;
            StoreU16(field, 2 * out++, static_cast<std::uint16_t>(cp));
        }
    }
}

}  // namespace calvessa
