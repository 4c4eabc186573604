// Any bytes as the time-zone file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_folder.h"
#include "settings/timezone_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The folder is made on the first input and the same path is reused for the later ones.
    static const std::filesystem::path path = calvessa::fuzz::Folder() / "TimeZone.dat";
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // table reads them.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    calvessa::TimeZoneTable table;
    (void)table.LoadDaylightFlags(path);
    for (unsigned i = 0; i < 110; ++i) (void)table.ObservesDaylightSaving(i);
    return 0;
}
