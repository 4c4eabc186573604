/*
 * Derives each fact about a zone from its index. The label comes from a constant table, the offset
 * is parsed out of that label's prefix, and the daylight-saving flag is read from a binary file of
 * fixed-size records. Labels and offsets need no loading and share no state. The flags live in a
 * TimeZoneTable object and read false until LoadDaylightFlags has set them.
 */
#include "settings/timezone_table.h"

#include <charconv>
#include <fstream>
#include <system_error>
#include <vector>

namespace calvessa {
namespace {

// The position in this list is the index, so inserting, removing or reordering an entry would
// shift the offsets, translation ids and daylight-saving records of the zones after it. The prefix
// is data too: OffsetOfLabel reads it, in the tight form "(GMT-04:30)" as well as the spaced form
// "(GMT + 05: 45)".
constexpr std::array<std::string_view, kTimeZoneCount> kLabels{
    "(GMT-12:00)Dateline West",
    "(GMT-11:00)Coordinated Time -11",
    "(GMT-10:00)Hawaii",
    "(GMT-09:00)Alaska",
    "(GMT-08:00)Baja California.",
    "(GMT-08:00)Pacific Time (US and Canada).",
    "(GMT-07:00)Arizona",
    "(GMT-07:00)Chihuahua, La Paz, Mazatlan (new)",
    "(GMT-07:00)Chihuahua, La Paz, Mazatlan (old)",
    "(GMT-07:00)United States and Canada.",
    "(GMT-06:00)Central America.",
    "(GMT-06:00)Central Time (US and Canada).",
    "(GMT-06:00)Guadalajara, Mexico City, Monterrey (new)",
    "(GMT-06:00)Guadalajara, Mexico City, Monterrey (old)",
    "(GMT-06:00)Saskatchewan",
    "(GMT-05:00)Eastern Time (US and Canada).",
    "(GMT-05:00)Indiana (East)",
    "(GMT-05:00)Bogota, Lima, Quito",
    "(GMT-04:30)Caracas",
    "(GMT-04:00)Georgetown, La Paz, Manaus, San Juan.",
    "(GMT-04:00)Asuncion",
    "(GMT-04:00)Santiago",
    "(GMT-04:00)Atlantic Time (Canada).",
    "(GMT-04:00)Cuiaba",
    "(GMT-03:30)Newfoundland",
    "(GMT-03:00)Cayenne, Fortaleza",
    "(GMT-03:00)Brasilia",
    "(GMT-03:00)Buenos Aires",
    "(GMT-03:00)Greenland",
    "(GMT-03:00)in El Salvador.",
    "(GMT-03:00)Montevideo",
    "(GMT-02:00)in the Atlantic.",
    "(GMT-02:00)Coordinated Universal Time -02",
    "(GMT-01:00)Azores",
    "(GMT-01:00)Cape Verde Islands",
    "(GMT)Coordinated Universal Time",
    "(GMT)Casablanca",
    "(GMT)Greenwich Mean Time: Dublin, Edinburgh, London, Lisbon.",
    "(GMT)Monrovia, Reykjavik",
    "(GMT+01:00)Western Africa",
    "(GMT+01:00)Brussels, Copenhagen, Madrid, Paris",
    "(GMT+01:00)Windhoek",
    "(GMT+01:00)Sarajevo, Skopje, Warsaw, Zagreb",
    "(GMT+01:00)Belgrade, Bratislava, Budapest, Ljubljana, Prague",
    "(GMT+01:00)Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna",
    "(GMT+02:00)Eastern Europe.",
    "(GMT+02:00)Istanbul",
    "(GMT+02:00)Harare, Pretoria",
    "(GMT+02:00)Damascus",
    "(GMT+02:00)Amman",
    "(GMT+02:00)Cairo",
    "(GMT+02:00)Jerusalem",
    "(GMT+02:00)Beirut",
    "(GMT+02:00)Helsinki, Kiev, Riga, Sofia, Tallinn, Vilnius.",
    "(GMT+02:00)Athens, Bucharest",
    "(GMT + 03: 00)in Nairobi.",
    "(GMT + 03: 00)Gary Stalingrad, Minsk",
    "(GMT + 03: 00)Baghdad",
    "(GMT + 03: 00)Kuwait, Riyadh",
    "(GMT + 03: 30)Tehran",
    "(GMT + 04: 00)Yerevan",
    "(GMT + 04: 00)Baku",
    "(GMT + 04: 00)Tbilisi",
    "(GMT + 04: 00)Moscow, St. Petersburg, Volgograd",
    "(GMT + 04: 00)Port Louis",
    "(GMT + 04: 00)Abu Dhabi, Muscat",
    "(GMT + 04: 00)Caucasus Standard Time.",
    "(GMT + 04: 00)in Kabul.",
    "(GMT + 05: 00)Islamabad, Karachi",
    "(GMT + 05: 00)Tashkent",
    "(GMT + 05: 30)Silihaya China Denniston Pula",
    "(GMT + 05: 30)Madras, Calcutta, Bombay, New Delhi",
    "(GMT + 05: 45)Kathmandu",
    "(GMT + 06: 00)Yekaterinburg",
    "(GMT + 06: 00)Dhaka",
    "(GMT + 06: 00)Astana",
    "(GMT + 06: 30)Yangon",
    "(GMT + 07: 00)Novosibirsk",
    "(GMT + 07: 00)Bangkok, Hanoi, Jakarta",
    "(GMT + 08: 00)Ulaanbaatar",
    "(GMT + 08: 00)Krasnoyarsk",
    "(GMT + 08: 00)Beijing, Chongqing, Hong Kong, Urumqi",
    "(GMT + 08: 00)in Taipei.",
    "(GMT + 08: 00)Kuala Lumpur, Singapore",
    "(GMT + 08: 00)Perth",
    "(GMT + 09: 00)Irkutsk",
    "(GMT + 09: 00)Osaka, Sapporo, Tokyo",
    "(GMT + 09: 00)Seoul",
    "(GMT + 09: 30)Darwin",
    "(GMT + 09: 30)Adelaide",
    "(GMT + 10: 00)Guam, Port Moresby.",
    "(GMT + 10: 00)Canberra, Moore, Sydney.",
    "(GMT + 10: 00)Brisbane",
    "(GMT + 10: 00)Yakutsk",
    "(GMT + 10: 00)Hobart",
    "(GMT + 11: 00)Solomon Islands, New Caledonia.",
    "(GMT + 11: 00)Vladivostok",
    "(GMT + 12: 00)Coordinated Universal Time +12",
    "(GMT + 12: 00)Auckland, Wellington",
    "(GMT + 12: 00)Petropavlovsk - Kamchatka",
    "(GMT + 12: 00)Fiji",
    "(GMT + 12: 00)Magadan",
    "(GMT + 13: 00)Nuku'alofa",
    "(GMT + 13: 00)Samoa.",
};

// Kabul is half an hour ahead of what its label prints.
constexpr unsigned kKabul = 67;
constexpr float kKabulOffset = 4.5f;

bool IsSpace(char c) { return c == ' '; }

// Reads an unsigned number after optional blanks; advances `at`.
int ReadNumber(std::string_view text, std::size_t& at) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    // Without a digit at this point, or with a number too large for int, the result is 0 and `at`
    // stays behind the blanks.
    if (ec != std::errc{}) return 0;
    at = static_cast<std::size_t>(ptr - text.data());
    return value;
}

}  // namespace

std::string_view TimeZoneLabel(unsigned index) {
    return index < kLabels.size() ? kLabels[index] : std::string_view{};
}

// The index is not checked here: zone 103 gives "IDS_293", and a larger index still yields an id,
// though no zone belongs to it.
std::string TimeZoneLabelId(unsigned index) {
    return "IDS_" + std::to_string(kTimeZoneFirstString + static_cast<int>(index));
}

// For "(GMT + 05: 45)" the scan skips the blank, takes '+', reads 5, steps over ':' and reads 45
// behind another blank: 5 + 45/60 = 5.75.
float OffsetOfLabel(std::string_view label) {
    constexpr std::string_view kPrefix = "(GMT";
    if (label.substr(0, kPrefix.size()) != kPrefix) return 0.0f;
    std::size_t at = kPrefix.size();
    while (at < label.size() && IsSpace(label[at])) ++at;
    // "(GMT)" ends up here, because ')' follows the prefix instead of a sign.
    if (at >= label.size() || (label[at] != '+' && label[at] != '-')) return 0.0f;
    const float sign = label[at] == '-' ? -1.0f : 1.0f;
    ++at;
    const int hours = ReadNumber(label, at);
    int minutes = 0;
    if (at < label.size() && label[at] == ':') {
        ++at;
        minutes = ReadNumber(label, at);
    }
    // The sign covers the whole sum, so "-04:30" becomes -(4 + 0.5) = -4.5; applied to the hours
    // alone it would give -3.5.
    return sign * (static_cast<float>(hours) + static_cast<float>(minutes) / 60.0f);
}

float TimeZoneOffset(unsigned index) {
    if (index >= kLabels.size()) return 0.0f;
    // Must come before the parse, which would return 4.0 from this zone's label.
    if (index == kKabul) return kKabulOffset;
    return OffsetOfLabel(kLabels[index]);
}

bool TimeZoneTable::LoadDaylightFlags(const std::filesystem::path& path) {
    // A folder of that name opens for reading here and reads nothing: it is no file.
    std::error_code error;
    // The overload with an error code reports a missing or unreadable path as false instead of
    // throwing.
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::vector<char> record(kTimeZoneRecordSize);
    // Record i sets flag i, and bytes after the last zone's record are not read.
    for (std::size_t i = 0; i < kTimeZoneCount; ++i) {
        // Only a whole record counts: a short read must not reuse the previous bytes.
        if (!file.read(record.data(), static_cast<std::streamsize>(record.size()))) break;
        // Joins two bytes, low byte first: 0x0A 0x00 gives 10. The casts matter where char is
        // signed, since a byte of 0x80 or more would otherwise extend its sign over the high bits.
        auto month = [&](std::size_t at) {
            return static_cast<unsigned char>(record[at]) |
                   (static_cast<unsigned char>(record[at + 1]) << 8);
        };
        if (month(kStandardMonthOffset) != 0 && month(kDaylightMonthOffset) != 0)
            daylight_[i] = true;
    }
    // A file that opened counts as loaded even when it was short or empty, so true does not mean
    // that a flag was set.
    return true;
}

bool TimeZoneTable::ObservesDaylightSaving(unsigned index) const {
    // The range test has to stay first, as it keeps an index such as 0xFF from reaching the array.
    return index < daylight_.size() && daylight_[index];
}

}  // namespace calvessa
