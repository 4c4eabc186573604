// Writes TimeZone.dat: one 172-byte record per entry of the console's time-zone list,
// in list order, from the current rules of the zone chosen for each entry.
//
//   calvessa-make-timezones ZONEINFO_DIR OUTPUT [--list]
//
// --list prints, per entry, its zone and whether it observes daylight saving.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "timezone_generator/zone_rules.h"
#include "timezone_generator/zone_table.h"

int main(int argc, char** argv) {
    using namespace calvessa::tz;
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ZONEINFO_DIR OUTPUT [--list]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path zoneinfo = argv[1];
    const bool list = argc > 3 && std::string(argv[3]) == "--list";
    std::vector<std::uint8_t> file;
    for (std::size_t i = 0; i < kZoneOfEntry.size(); ++i) {
        const std::string zone(kZoneOfEntry[i]);
        const auto footer = ReadFooter(zoneinfo / zone);
        const auto rule = footer ? ParseZoneRule(*footer) : std::nullopt;
        if (!rule) {
            std::fprintf(stderr, "%s: cannot read the current rule of %s (entry %zu)\n", argv[0],
                         zone.c_str(), i);
            return 1;
        }
        const auto record = MakeRecord(*rule);
        file.insert(file.end(), record.begin(), record.end());
        if (list)
            std::printf("%3zu %-32s %s%s\n", i, zone.c_str(), footer->c_str(),
                        rule->ObservesDaylightSaving() ? "  daylight saving" : "");
    }
    const std::filesystem::path out = argv[2];
    const std::filesystem::path part = out.string() + ".part";
    {
        std::ofstream o(part, std::ios::binary | std::ios::trunc);
        o.write(reinterpret_cast<const char*>(file.data()),
                static_cast<std::streamsize>(file.size()));
        if (!o) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], part.c_str());
            return 1;
        }
    }
    std::error_code ec;
    std::filesystem::rename(part, out, ec);
    if (ec) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], out.c_str());
        return 1;
    }
    return 0;
}
