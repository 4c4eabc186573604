/*
 * Checks how the fixed-size blocks turn into values and back into bytes. The typed tests put each
 * listed type through the same three checks, using a Fixture that supplies bytes which that type
 * can reproduce exactly. The other tests pin down what a round trip cannot show: texts that fill
 * or exceed their field, the float bytes of the time zone offset, command bytes ignored on
 * reading, and the date held back from a SETUP write. A payload for that write is the five setting
 * blocks joined in sweep order, which is why its tests reuse their fixtures.
 */
#include "link/blocks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace calvessa {
namespace {

using ByteVector = std::vector<std::uint8_t>;

// The width counts bytes, not characters: 64 with utf16 set holds 32 units.
struct TextSlot {
    std::size_t offset;
    std::size_t width;
    bool utf16;
};

// Every byte differs from its neighbours and none is left at zero by accident; text
// fields get a short text, its NUL and zero padding, the only form a text can keep
// through a decode and an encode.
ByteVector Pattern(std::size_t size, std::initializer_list<TextSlot> texts) {
    ByteVector b(size);
    // Neighbours differ by 73 modulo 256: the bytes begin 29, 102, 175, 248 and then wrap to 65.
    // Exchanged or shifted bytes therefore change the block.
    for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<std::uint8_t>(i * 73 + 29);
    for (const TextSlot& t : texts) {
        std::fill_n(b.begin() + static_cast<std::ptrdiff_t>(t.offset), t.width, 0);
        // The text is the field's own offset, so fields differ and a mix-up shows. With the extra
        // character it has at most four characters, which leaves room for a NUL even in the 8-byte
        // fields.
        std::string text = std::to_string(t.offset);
        // A byte above 0x7F makes the round trip cover characters outside ASCII as well.
        text += '\xE9';  // Latin-1 é
        for (std::size_t k = 0; k < text.size(); ++k) {
            // A UTF-16 character goes to every second byte, and the high byte keeps the zero
            // filled in above, which is right for Latin-1 characters.
            const std::size_t at = t.offset + (t.utf16 ? 2 * k : k);
            b[at] = static_cast<std::uint8_t>(text[k]);
        }
    }
    return b;
}

// Has no general definition, so a type added to the list without its own fixture fails at link
// time instead of being tested with unsuitable bytes.
template <class T>
ByteVector Fixture();
template <>
ByteVector Fixture<LiveRecord>() {
    return Pattern(kLiveSize, {});
}
template <>
ByteVector Fixture<ExtremesRecord>() {
    return Pattern(kExtremesSize, {});
}
template <>
ByteVector Fixture<StationInfo>() {
    return Pattern(kAboutSize, {{0, 16, false},
                                {16, 8, false},
                                {24, 8, false},
                                {32, 8, false},
                                {40, 8, false},
                                {48, 8, false},
                                {56, 8, false},
                                {64, 8, false},
                                {72, 8, false},
                                {80, 24, false},
                                {104, 16, false}});
}
template <>
ByteVector Fixture<DateTimeBlock>() {
    return Pattern(kDateTimeSize, {{16, 32, false}});
}
template <>
ByteVector Fixture<BacklightBlock>() {
    return Pattern(kBacklightSize, {});
}
template <>
ByteVector Fixture<PositionBlock>() {
    return Pattern(kPositionSize, {});
}
template <>
ByteVector Fixture<UploadBlock>() {
    return Pattern(kUploadSize, {{2, 64, true}, {66, 64, true}, {130, 64, true}, {194, 64, true}});
}
template <>
ByteVector Fixture<SetupBlock>() {
    return Pattern(kSetupSize, {});
}
template <>
ByteVector Fixture<AlarmBlock>() {
    return Pattern(kAlarmSize, {});
}
template <>
ByteVector Fixture<CalibrationBlock>() {
    return Pattern(kCalibrationSize, {});
}
template <>
ByteVector Fixture<FactoryBlock>() {
    return Pattern(kFactorySize, {});
}
template <>
ByteVector Fixture<SetupWritePayload>() {
    ByteVector b = Fixture<DateTimeBlock>();
    // Encode writes 0xFF into these seven bytes whatever the date is, so pattern bytes here could
    // not come back unchanged.
    std::fill_n(b.begin(), 7, 0xFF);  // a SETUP write never carries a date
    for (const ByteVector& part : {Fixture<BacklightBlock>(), Fixture<PositionBlock>(),
                                   Fixture<UploadBlock>(), Fixture<SetupBlock>()})
        b.insert(b.end(), part.begin(), part.end());
    return b;
}

template <class T>
class EveryBlock : public testing::Test {};
using BlockTypes = testing::Types<LiveRecord, ExtremesRecord, StationInfo, DateTimeBlock,
                                  BacklightBlock, PositionBlock, UploadBlock, SetupBlock,
                                  AlarmBlock, CalibrationBlock, FactoryBlock, SetupWritePayload>;
TYPED_TEST_SUITE(EveryBlock, BlockTypes);

TYPED_TEST(EveryBlock, EncodeOfDecodeGivesBackEveryByteReservedOnesIncluded) {
    const ByteVector bytes = Fixture<TypeParam>();
    ASSERT_EQ(bytes.size(), TypeParam::kSize);
    const auto decoded = TypeParam::Decode(bytes);
    ASSERT_TRUE(decoded.has_value());
    const auto encoded = decoded->Encode();
    // Bytes are compared rather than decoded values, since the pattern may form floats, such as
    // NaN, that are not equal even to themselves.
    EXPECT_EQ(ByteVector(encoded.begin(), encoded.end()), bytes);
}

TYPED_TEST(EveryBlock, DecodeOfWrongLengthFailsCleanly) {
    // One byte longer than the block, so that a length of kSize + 1 can be offered without reading
    // past the end.
    const ByteVector big(TypeParam::kSize + 1, 0x5A);
    for (const std::size_t n :
         {std::size_t{0}, std::size_t{1}, TypeParam::kSize - 1, TypeParam::kSize + 1}) {
        EXPECT_FALSE(TypeParam::Decode(Bytes(big).first(n)).has_value()) << "length " << n;
    }
    // The same bytes are accepted at the right length, which shows that the refusals above were
    // due to the length and not to the content.
    EXPECT_TRUE(TypeParam::Decode(Bytes(big).first(TypeParam::kSize)).has_value());
}

TYPED_TEST(EveryBlock, DefaultValueSurvivesEncodeAndDecode) {
    const TypeParam value{};
    const auto bytes = value.Encode();
    const auto back = TypeParam::Decode(bytes);
    ASSERT_TRUE(back.has_value());
    // Compares encodings, because a SETUP payload puts 0xFF in place of its date and so need not
    // decode to the value it started from.
    EXPECT_EQ(back->Encode(), bytes);
}

// Text fields: a field that fills its width has no NUL and is read whole; an early NUL
// ends it; the bytes after a NUL mean nothing and are written back as zero.
TEST(BlockTexts, UploadTextOf32UnitsWithoutNulIsReadWhole) {
    ByteVector b(kUploadSize, 0);
    for (std::size_t k = 0; k < 32; ++k) b[66 + 2 * k] = static_cast<std::uint8_t>('A' + k % 26);
    // Without this, a read that ran past the 32nd unit would meet a zero and stop, and the overrun
    // would go unnoticed.
    b[130] = 'Z';  // the next field starts right behind
    const auto u = UploadBlock::Decode(b);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->stationId, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF");
    EXPECT_EQ(u->stationPassword, "Z");
}

TEST(BlockTexts, EarlyNulEndsTheTextAndWhatFollowsIsWrittenAsZero) {
    ByteVector b(kUploadSize, 0);
    // The units at 2 and 4 give "ab" and the zero unit at 6 ends the text. The 'x' at 8 must
    // neither be read nor written back.
    b[2] = 'a';
    b[4] = 'b';
    b[8] = 'x';  // after the NUL at 6
    const auto u = UploadBlock::Decode(b);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->uploadSite, "ab");
    EXPECT_EQ(u->Encode()[8], 0);

    ByteVector d(kDateTimeSize, 0);
    d[16] = 'n';
    d[18] = 'q';
    const auto t = DateTimeBlock::Decode(d);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->timeServer, "n");
    EXPECT_EQ(t->Encode()[18], 0);
}

// Reading and writing differ here: all 32 bytes from 16 to 47 are read as text, but writing keeps
// 31, so the last 'h' is at 46. A text of full width therefore does not survive a round trip.
TEST(BlockTexts, TimeServerOf32CharactersWithoutNulIsReadWholeAndWrittenAs31) {
    ByteVector d(kDateTimeSize, 0);
    std::fill(d.begin() + 16, d.end(), 'h');
    const auto t = DateTimeBlock::Decode(d);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->timeServer, std::string(32, 'h'));
    const auto out = t->Encode();
    EXPECT_EQ(out[46], 'h');
    EXPECT_EQ(out[47], 0);  // the console is promised a NUL
}

TEST(BlockTexts, AboutModelOf16CharactersDoesNotRunIntoTheNextField) {
    ByteVector b(kAboutSize, 0);
    // Exactly 16 characters, which fill bytes 0 to 15 with no NUL. Unlike the time server, this
    // field may be written back at full width.
    const std::string model = "WS-MODEL-0123456";
    const std::string storage = "8MB";
    std::copy(model.begin(), model.end(), b.begin());
    std::copy(storage.begin(), storage.end(), b.begin() + 16);
    const auto info = StationInfo::Decode(b);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->model, model);
    EXPECT_EQ(info->totalStorage, storage);
    // The console's side writes such a model back the same way.
    const auto out = info->Encode();
    EXPECT_EQ(ByteVector(out.begin(), out.end()), b);
}

TEST(BlockTexts, AboutTextLongerThanItsFieldIsCutAtTheWidth) {
    StationInfo info;
    // ipText starts at 104, right behind the 24 bytes of macText, so it would be damaged if the 30
    // characters were not cut.
    info.ipText = "127.0.0.2";
    info.macText = std::string(30, 'M');
    const auto out = info.Encode();
    const auto back = StationInfo::Decode(out);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->macText, std::string(24, 'M'));
    EXPECT_EQ(back->ipText, "127.0.0.2");
}

// The bytes are the IEEE float with the low byte first: 5.75 is 0x40B80000 and -4.5 is 0xC0900000.
struct ZoneCase {
    float hours;
    std::array<std::uint8_t, 4> bytes;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.hours << "h"; }
class TimeZoneOffset : public testing::TestWithParam<ZoneCase> {};

TEST_P(TimeZoneOffset, IsWrittenExactlyAsFloatHours) {
    DateTimeBlock d;
    d.timeZoneOffset = GetParam().hours;
    // The clock block comes first in the payload, so its offset 12 is also offset 12 of the whole.
    const auto out = SetupWritePayload{d, {}, {}, {}, {}}.Encode();
    EXPECT_EQ(std::to_array({out[12], out[13], out[14], out[15]}), GetParam().bytes);
    EXPECT_EQ(SetupWritePayload::Decode(out)->dateTime.timeZoneOffset, GetParam().hours);
}
INSTANTIATE_TEST_SUITE_P(Zones, TimeZoneOffset,
                         testing::Values(ZoneCase{5.75f, {0x00, 0x00, 0xB8, 0x40}},
                                         ZoneCase{-4.5f, {0x00, 0x00, 0x90, 0xC0}},
                                         ZoneCase{0.0f, {0x00, 0x00, 0x00, 0x00}}));

TEST(FactoryRead, CommandBytesOfAReadReplyAreIgnored) {
    // The six command bytes are all set and the language is in the seventh. If decoding kept them,
    // writing the block back to change the language would also send the commands.
    const std::array<std::uint8_t, kFactorySize> reply{1, 1, 1, 1, 1, 1, kLanguageGerman};
    const auto f = FactoryBlock::DecodeRead(reply);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->deviceLanguage, kLanguageGerman);
    // Written back for a language change, it carries no command.
    EXPECT_EQ(f->Encode(), (std::array<std::uint8_t, kFactorySize>{0, 0, 0, 0, 0, 0, 5}));
    EXPECT_FALSE(FactoryBlock::DecodeRead(Bytes(reply).first(6)));
}

TEST(SetupWrite, NeverCarriesTheDateAndTimeButKeepsTheRestOfTheClockSettings) {
    DateTimeBlock d;
    d.year = 2026;
    d.month = 12;
    d.day = 22;
    d.hour = 4;
    d.minute = 30;
    d.second = 15;
    d.timeZoneIndex = 57;
    d.autoDaylightSaving = 1;
    d.timeServer = "time.example";
    const DateTimeBlock w = d.ForSetupWrite();
    EXPECT_EQ(w.year, 0xFFFF);
    EXPECT_EQ(w.timeZoneIndex, 57);
    EXPECT_EQ(w.timeServer, "time.example");

    // Passes d with its real date, not w, to show that Encode strips the date itself and does not
    // rely on the caller having used ForSetupWrite.
    const auto out = SetupWritePayload{d, {}, {}, {}, {}}.Encode();
    EXPECT_EQ(ByteVector(out.begin(), out.begin() + 7), ByteVector(7, 0xFF));
    EXPECT_EQ(out[7], 57);
    EXPECT_EQ(out[10], 1);
}

TEST(SetupWrite, PartsSitInSweepOrderAtTheirOffsets) {
    SetupWritePayload p;
    p.dateTime = *DateTimeBlock::Decode(Fixture<DateTimeBlock>());
    p.backlight = *BacklightBlock::Decode(Fixture<BacklightBlock>());
    p.position = *PositionBlock::Decode(Fixture<PositionBlock>());
    p.upload = *UploadBlock::Decode(Fixture<UploadBlock>());
    p.setup = *SetupBlock::Decode(Fixture<SetupBlock>());
    const auto out = p.Encode();
    auto slice = [&](std::size_t at, std::size_t n) {
        return ByteVector(out.begin() + static_cast<std::ptrdiff_t>(at),
                          out.begin() + static_cast<std::ptrdiff_t>(at + n));
    };
    // This part is compared with its stripped form, since Encode replaces the date; the other four
    // must appear exactly as in their fixtures.
    const auto clock = p.dateTime.ForSetupWrite().Encode();
    EXPECT_EQ(slice(0, 48), ByteVector(clock.begin(), clock.end()));
    EXPECT_EQ(slice(48, 8), Fixture<BacklightBlock>());
    EXPECT_EQ(slice(56, 12), Fixture<PositionBlock>());
    EXPECT_EQ(slice(68, 260), Fixture<UploadBlock>());
    EXPECT_EQ(slice(328, 15), Fixture<SetupBlock>());
}

TEST(SetupBlockUnits, AreTheFirstSevenBytes) {
    SetupBlock s;
    s.timeFormat = kTimeAmPmBefore;
    s.dateFormat = 0x40;
    s.temperatureUnit = 1;
    s.pressureUnit = 2;
    s.windUnit = 5;
    s.rainUnit = 1;
    s.lightUnit = 2;
    // Byte 7, the first one behind the units, so it must not appear among the seven values
    // expected.
    s.rainfallDisplay = 4;
    EXPECT_EQ(s.Units(), (UnitSettings{4, 0x40, 1, 2, 5, 1, 2}));
}

}  // namespace
}  // namespace calvessa
