/*
 * Checks the time-zone table from three sides: offsets and labels looked up by entry number,
 * daylight-saving flags loaded from a TimeZone.dat, and the copy of that file the build generates.
 * Tests on ZoneFile lay out their own temporary folder, load from it into a fresh TimeZoneTable
 * and then ask for flags by entry number. The generated-file tests read from CALVESSA_PROGRAM_DIR
 * and the system's zone files instead, so they need the build's output and an installed tzdata.
 */
#include "settings/timezone_table.h"

#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <fstream>
#include <vector>

#include "support/temp_dir.h"
#include "timezone_generator/zone_rules.h"
#include "timezone_generator/zone_table.h"

namespace calvessa {
namespace {

struct OffsetCase {
    unsigned index;
    float offset;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OffsetCase; without it a failing case would be shown as raw bytes.
void PrintTo(const OffsetCase& c, std::ostream* os) { *os << "zone " << c.index; }

class ZoneOffset : public ::testing::TestWithParam<OffsetCase> {};

// Entry 67 is the exception: its label reads 04: 00 while its offset must be 4.5, so the offsets
// cannot be had by parsing the labels.
TEST_P(ZoneOffset, FollowsTheLabelExceptKabul) {
    EXPECT_EQ(TimeZoneOffset(GetParam().index), GetParam().offset) << GetParam().index;
}

// Entries 104, 130 and 0xFF lie past the last zone, 103, and must give 0. Entries 35 to 38 give 0
// too, so a zero offset alone does not tell a bad index from a real zone. The expected values are
// multiples of a quarter, which a float holds exactly, so no tolerance is needed.
INSTANTIATE_TEST_SUITE_P(
    Entries, ZoneOffset,
    ::testing::Values(OffsetCase{0, -12.0f}, OffsetCase{18, -4.5f}, OffsetCase{24, -3.5f},
                      OffsetCase{35, 0.0f}, OffsetCase{36, 0.0f}, OffsetCase{37, 0.0f},
                      OffsetCase{38, 0.0f}, OffsetCase{59, 3.5f}, OffsetCase{67, 4.5f},
                      OffsetCase{70, 5.5f}, OffsetCase{71, 5.5f}, OffsetCase{72, 5.75f},
                      OffsetCase{76, 6.5f}, OffsetCase{88, 9.5f}, OffsetCase{89, 9.5f},
                      OffsetCase{102, 13.0f}, OffsetCase{103, 13.0f}, OffsetCase{104, 0.0f},
                      OffsetCase{130, 0.0f}, OffsetCase{0xFF, 0.0f}));

TEST(ZoneLabels, HaveTheirStringNumbersAndEndAtTheLastZone) {
    EXPECT_EQ(TimeZoneLabel(2), "(GMT-10:00)Hawaii");
    EXPECT_EQ(TimeZoneLabel(67), "(GMT + 04: 00)in Kabul.");
    EXPECT_EQ(TimeZoneLabel(103), "(GMT + 13: 00)Samoa.");
    EXPECT_EQ(TimeZoneLabel(104), "");
    // The number in the id is 190 plus the entry: 190 + 0 = 190 and 190 + 103 = 293.
    EXPECT_EQ(TimeZoneLabelId(0), "IDS_190");
    EXPECT_EQ(TimeZoneLabelId(103), "IDS_293");
}

// A record whose two month fields are set or not.
std::array<char, kTimeZoneRecordSize> Record(bool daylight) {
    std::array<char, kTimeZoneRecordSize> r{};
    if (daylight) {
        r[kStandardMonthOffset] = 10;
        r[kDaylightMonthOffset] = 3;
    }
    return r;
}

class ZoneFile : public ::testing::Test {
  protected:
    void Write(const std::vector<std::array<char, kTimeZoneRecordSize>>& records,
               std::size_t extraBytes = 0) {
        // Truncating lets a second Write in the same test replace the file. The stream closes on
        // return, so a load right after it sees all the bytes.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (const auto& r : records) out.write(r.data(), r.size());
        const auto tail = Record(true);
        // The extra bytes come out of one record, so extraBytes must not exceed
        // kTimeZoneRecordSize; zero adds nothing.
        out.write(tail.data(), static_cast<std::streamsize>(extraBytes));
    }
    // Must stay above path, whose initializer uses it: members are built in the order they are
    // declared.
    testing::TempDir dir;
    std::filesystem::path path = dir / "TimeZone.dat";
};

TEST_F(ZoneFile, NeedsBothMonthsForDaylightSaving) {
    std::vector<std::array<char, kTimeZoneRecordSize>> records(kTimeZoneCount, Record(false));
    records[5] = Record(true);
    records[6][kStandardMonthOffset] = 10;  // only one month set
    // Record 7 keeps the first byte of both months at zero, so a loader that looked at that byte
    // alone would miss its flag.
    records[7][kDaylightMonthOffset + 1] = 1;
    records[7][kStandardMonthOffset + 1] = 1;  // high bytes count too
    Write(records);
    TimeZoneTable table;
    ASSERT_TRUE(table.LoadDaylightFlags(path));
    EXPECT_TRUE(table.ObservesDaylightSaving(5));
    EXPECT_FALSE(table.ObservesDaylightSaving(6));
    EXPECT_TRUE(table.ObservesDaylightSaving(7));
    EXPECT_FALSE(table.ObservesDaylightSaving(104));
}

TEST_F(ZoneFile, ShortFileSetsNoFlagFromRecordsItLacks) {
    // 50 whole records, the last with daylight saving, then half a record: the half
    // must not count, and no later zone may reuse record 49's bytes.
    std::vector<std::array<char, kTimeZoneRecordSize>> records(50, Record(false));
    records[49] = Record(true);
    Write(records, kTimeZoneRecordSize / 2);
    TimeZoneTable table;
    // A file that ends early still counts as loaded; the zones it does not reach just stay without
    // a flag.
    ASSERT_TRUE(table.LoadDaylightFlags(path));
    EXPECT_TRUE(table.ObservesDaylightSaving(49));
    for (unsigned i = 50; i < kTimeZoneCount; ++i)
        EXPECT_FALSE(table.ObservesDaylightSaving(i)) << i;
}

TEST_F(ZoneFile, FlagsOnceSetStaySetAndAMissingFileFails) {
    std::vector<std::array<char, kTimeZoneRecordSize>> records(kTimeZoneCount, Record(false));
    records[3] = Record(true);
    Write(records);
    TimeZoneTable table;
    ASSERT_TRUE(table.LoadDaylightFlags(path));
    // The second file has no daylight record at all, yet entry 3 must keep its flag: a load adds
    // flags and does not clear them.
    Write(std::vector<std::array<char, kTimeZoneRecordSize>>(kTimeZoneCount, Record(false)));
    ASSERT_TRUE(table.LoadDaylightFlags(path));
    EXPECT_TRUE(table.ObservesDaylightSaving(3));
    EXPECT_FALSE(table.LoadDaylightFlags(dir / "missing.dat"));
}

TEST_F(ZoneFile, AFolderNamedLikeTheFileCountsAsMissing) {
    // On Linux a file stream can open a folder and fail only when it reads, so a successful open
    // is not enough to call the file present.
    std::filesystem::create_directory(dir / "TimeZone.dat");
    TimeZoneTable table;
    EXPECT_FALSE(table.LoadDaylightFlags(dir / "TimeZone.dat"));
}

// The file the build generates, against the system's time-zone database.
const std::filesystem::path kGeneratedFile =
    std::filesystem::path(CALVESSA_PROGRAM_DIR) / "TimeZone.dat";

TEST(GeneratedZoneFile, Has104RecordsOf172Bytes) {
    // 104 * 172 = 17888. If the file is absent, file_size throws and the test fails that way.
    EXPECT_EQ(std::filesystem::file_size(kGeneratedFile), 17888u);
}

struct TzdataCase {
    unsigned index;
    const char* zone;
    bool daylight;  // in the current rules
};

void PrintTo(const TzdataCase& c, std::ostream* os) { *os << c.zone; }

class GeneratedFlags : public ::testing::TestWithParam<TzdataCase> {};

TEST_P(GeneratedFlags, AgreeWithTzdata) {
    const TzdataCase& c = GetParam();
    // Stops the case when entry number and zone name no longer belong together, since the checks
    // below would then compare two different zones.
    ASSERT_EQ(tz::kZoneOfEntry[c.index], c.zone);
    TimeZoneTable table;
    ASSERT_TRUE(table.LoadDaylightFlags(kGeneratedFile));
    EXPECT_EQ(table.ObservesDaylightSaving(c.index), c.daylight);
    // The footer of a zone file holds the rule for times after its last listed change, which is
    // why past daylight saving, as in Sao Paulo, does not show in it.
    const auto footer = tz::ReadFooter(std::filesystem::path("/usr/share/zoneinfo") / c.zone);
    ASSERT_TRUE(footer.has_value());
    const auto rule = tz::ParseZoneRule(*footer);
    ASSERT_TRUE(rule.has_value()) << *footer;
    EXPECT_EQ(rule->ObservesDaylightSaving(), c.daylight) << *footer;
}

INSTANTIATE_TEST_SUITE_P(
    Zones, GeneratedFlags,
    ::testing::Values(TzdataCase{3, "America/Anchorage", true},    // north of the equator
                      TzdataCase{91, "Australia/Sydney", true},    // south of it
                      TzdataCase{26, "America/Sao_Paulo", false},  // stopped in 2019
                      TzdataCase{59, "Asia/Tehran", false},        // stopped in 2022
                      TzdataCase{2, "Pacific/Honolulu", false},    // never
                      TzdataCase{37, "Europe/London", true}));

}  // namespace
}  // namespace calvessa
