// Little-endian loads and stores over byte spans, and the two text encodings of the
// console: 8-bit texts and UTF-16LE texts in fixed fields. No structure is ever cast
// onto a buffer; every field goes through these helpers, so the codecs behave the same
// on any host.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace calvessa {

using Bytes = std::span<const std::uint8_t>;
using MutableBytes = std::span<std::uint8_t>;

inline std::uint8_t LoadU8(Bytes b, std::size_t at) { return b[at]; }
inline std::uint16_t LoadU16(Bytes b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
inline std::int16_t LoadS16(Bytes b, std::size_t at) {
    return static_cast<std::int16_t>(LoadU16(b, at));
}
inline std::uint32_t LoadU32(Bytes b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
inline std::int32_t LoadS32(Bytes b, std::size_t at) {
    return static_cast<std::int32_t>(LoadU32(b, at));
}
inline float LoadF32(Bytes b, std::size_t at) { return std::bit_cast<float>(LoadU32(b, at)); }

inline void StoreU8(MutableBytes b, std::size_t at, std::uint8_t v) { b[at] = v; }
inline void StoreU16(MutableBytes b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void StoreS16(MutableBytes b, std::size_t at, std::int16_t v) {
    StoreU16(b, at, static_cast<std::uint16_t>(v));
}
inline void StoreU32(MutableBytes b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline void StoreS32(MutableBytes b, std::size_t at, std::int32_t v) {
    StoreU32(b, at, static_cast<std::uint32_t>(v));
}
inline void StoreF32(MutableBytes b, std::size_t at, float v) {
    StoreU32(b, at, std::bit_cast<std::uint32_t>(v));
}

// 8-bit protocol texts. The console speaks a single-byte code page; this pair is the
// one place that decides which: Windows-1252 ("\x80" is the euro sign both ways), its
// five undefined bytes taken as the C1 controls of the same value, so that every byte
// reads and writes back unchanged. A field ends at its first NUL or at its width,
// whichever comes first.
std::string DecodeText8(Bytes field);
// Writes `text` and a NUL into `field`, zero-padding the rest. Characters outside the
// code page become '?'. At most field.size() - 1 characters are kept, so the NUL always
// fits.
void EncodeText8(MutableBytes field, std::string_view utf8);
// As EncodeText8, but a text as wide as the field fills it without a NUL: the console
// sends its own texts that way, and DecodeText8 reads them whole.
void EncodeText8Filling(MutableBytes field, std::string_view utf8);

// UTF-16LE texts in fixed fields of `field.size() / 2` code units, read up to the first
// NUL unit or the end of the field.
std::string DecodeText16(Bytes field);
// Writes at most units - 1 code units and a NUL unit, zero-padding the rest. A
// surrogate pair that would not fit whole is dropped.
void EncodeText16(MutableBytes field, std::string_view utf8);

}  // namespace calvessa
