// The zone of the time-zone database chosen for each entry of the console's time-zone
// list, in list order: the zone of the place the entry's label names, so that entries
// with one offset still differ where their places differ in daylight saving.
#pragma once

#include <array>
#include <string_view>

namespace calvessa::tz {

inline constexpr std::array<std::string_view, 104> kZoneOfEntry{
    "Etc/GMT+12",                      // 0   Dateline West
    "Etc/GMT+11",                      // 1   Coordinated Time -11
    "Pacific/Honolulu",                // 2   Hawaii
    "America/Anchorage",               // 3   Alaska
    "America/Tijuana",                 // 4   Baja California
    "America/Los_Angeles",             // 5   Pacific Time (US and Canada)
    "America/Phoenix",                 // 6   Arizona
    "America/Mazatlan",                // 7   Chihuahua, La Paz, Mazatlan (new)
    "America/Mazatlan",                // 8   Chihuahua, La Paz, Mazatlan (old)
    "America/Denver",                  // 9   (Mountain Time) United States and Canada
    "America/Guatemala",               // 10  Central America
    "America/Chicago",                 // 11  Central Time (US and Canada)
    "America/Mexico_City",             // 12  Guadalajara, Mexico City, Monterrey (new)
    "America/Monterrey",               // 13  Guadalajara, Mexico City, Monterrey (old)
    "America/Regina",                  // 14  Saskatchewan
    "America/New_York",                // 15  Eastern Time (US and Canada)
    "America/Indiana/Indianapolis",    // 16  Indiana (East)
    "America/Bogota",                  // 17  Bogota, Lima, Quito
    "America/Caracas",                 // 18  Caracas
    "America/La_Paz",                  // 19  Georgetown, La Paz, Manaus, San Juan
    "America/Asuncion",                // 20  Asuncion
    "America/Santiago",                // 21  Santiago
    "America/Halifax",                 // 22  Atlantic Time (Canada)
    "America/Cuiaba",                  // 23  Cuiaba
    "America/St_Johns",                // 24  Newfoundland
    "America/Cayenne",                 // 25  Cayenne, Fortaleza
    "America/Sao_Paulo",               // 26  Brasilia
    "America/Argentina/Buenos_Aires",  // 27  Buenos Aires
    "America/Nuuk",                    // 28  Greenland
    "America/Bahia",                   // 29  (Salvador da Bahia, the GMT-3 Salvador)
    "America/Montevideo",              // 30  Montevideo
    "Atlantic/South_Georgia",          // 31  (Mid-)Atlantic
    "Etc/GMT+2",                       // 32  Coordinated Universal Time -02
    "Atlantic/Azores",                 // 33  Azores
    "Atlantic/Cape_Verde",             // 34  Cape Verde Islands
    "Etc/UTC",                         // 35  Coordinated Universal Time
    "Africa/Casablanca",               // 36  Casablanca
    "Europe/London",                   // 37  Dublin, Edinburgh, London, Lisbon
    "Atlantic/Reykjavik",              // 38  Monrovia, Reykjavik
    "Africa/Lagos",                    // 39  Western Africa
    "Europe/Paris",                    // 40  Brussels, Copenhagen, Madrid, Paris
    "Africa/Windhoek",                 // 41  Windhoek
    "Europe/Warsaw",                   // 42  Sarajevo, Skopje, Warsaw, Zagreb
    "Europe/Prague",                   // 43  Belgrade, Bratislava, Budapest, Ljubljana, Prague
    "Europe/Berlin",                   // 44  Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna
    "Europe/Chisinau",                 // 45  Eastern Europe
    "Europe/Istanbul",                 // 46  Istanbul
    "Africa/Johannesburg",             // 47  Harare, Pretoria
    "Asia/Damascus",                   // 48  Damascus
    "Asia/Amman",                      // 49  Amman
    "Africa/Cairo",                    // 50  Cairo
    "Asia/Jerusalem",                  // 51  Jerusalem
    "Asia/Beirut",                     // 52  Beirut
    "Europe/Helsinki",                 // 53  Helsinki, Kiev, Riga, Sofia, Tallinn, Vilnius
    "Europe/Athens",                   // 54  Athens, Bucharest
    "Africa/Nairobi",                  // 55  Nairobi
    "Europe/Minsk",                    // 56  (Kaliningrad,) Minsk
    "Asia/Baghdad",                    // 57  Baghdad
    "Asia/Riyadh",                     // 58  Kuwait, Riyadh
    "Asia/Tehran",                     // 59  Tehran
    "Asia/Yerevan",                    // 60  Yerevan
    "Asia/Baku",                       // 61  Baku
    "Asia/Tbilisi",                    // 62  Tbilisi
    "Europe/Moscow",                   // 63  Moscow, St. Petersburg, Volgograd
    "Indian/Mauritius",                // 64  Port Louis
    "Asia/Dubai",                      // 65  Abu Dhabi, Muscat
    "Asia/Yerevan",                    // 66  Caucasus Standard Time
    "Asia/Kabul",                      // 67  Kabul
    "Asia/Karachi",                    // 68  Islamabad, Karachi
    "Asia/Tashkent",                   // 69  Tashkent
    "Asia/Colombo",                    // 70  Sri Jayawardenepura
    "Asia/Kolkata",                    // 71  Madras, Calcutta, Bombay, New Delhi
    "Asia/Kathmandu",                  // 72  Kathmandu
    "Asia/Yekaterinburg",              // 73  Yekaterinburg
    "Asia/Dhaka",                      // 74  Dhaka
    "Asia/Almaty",                     // 75  Astana
    "Asia/Yangon",                     // 76  Yangon
    "Asia/Novosibirsk",                // 77  Novosibirsk
    "Asia/Bangkok",                    // 78  Bangkok, Hanoi, Jakarta
    "Asia/Ulaanbaatar",                // 79  Ulaanbaatar
    "Asia/Krasnoyarsk",                // 80  Krasnoyarsk
    "Asia/Shanghai",                   // 81  Beijing, Chongqing, Hong Kong, Urumqi
    "Asia/Taipei",                     // 82  Taipei
    "Asia/Singapore",                  // 83  Kuala Lumpur, Singapore
    "Australia/Perth",                 // 84  Perth
    "Asia/Irkutsk",                    // 85  Irkutsk
    "Asia/Tokyo",                      // 86  Osaka, Sapporo, Tokyo
    "Asia/Seoul",                      // 87  Seoul
    "Australia/Darwin",                // 88  Darwin
    "Australia/Adelaide",              // 89  Adelaide
    "Pacific/Port_Moresby",            // 90  Guam, Port Moresby
    "Australia/Sydney",                // 91  Canberra, Melbourne, Sydney
    "Australia/Brisbane",              // 92  Brisbane
    "Asia/Yakutsk",                    // 93  Yakutsk
    "Australia/Hobart",                // 94  Hobart
    "Pacific/Guadalcanal",             // 95  Solomon Islands, New Caledonia
    "Asia/Vladivostok",                // 96  Vladivostok
    "Etc/GMT-12",                      // 97  Coordinated Universal Time +12
    "Pacific/Auckland",                // 98  Auckland, Wellington
    "Asia/Kamchatka",                  // 99  Petropavlovsk-Kamchatka
    "Pacific/Fiji",                    // 100 Fiji
    "Asia/Magadan",                    // 101 Magadan
    "Pacific/Tongatapu",               // 102 Nuku'alofa
    "Pacific/Apia",                    // 103 Samoa
};

}  // namespace calvessa::tz
