// Any bytes as the configuration file: checked, read, written and read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/config_file.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace calvessa;
    const std::filesystem::path path = fuzz::Folder() / "QW8100.ini";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const ConfigFile ini(path);
    (void)ini.Check();
    (void)ini.Language();
    const std::string id(reinterpret_cast<const char*>(data), size < 24 ? size : 24);
    // What is written must read back as written, whatever the file held before.
    if (id.find('\0') == std::string::npos && ini.WriteLink(id) && ini.Link() != id) std::abort();
    return 0;
}
