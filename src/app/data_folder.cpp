#include "app/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <system_error>

#include "app/config_file.h"

namespace calvessa {

namespace fs = std::filesystem;

DataFolder DataFolder::At(const fs::path& folder) {
    DataFolder d;
    d.folder = folder;
    d.databasePath = folder / kDatabaseFileName;
    d.iniPath = folder / kConfigFileName;
    d.timeZonePath = folder / kTimeZoneFileName;
    return d;
}

fs::path DefaultDataFolder(const char* xdgDataHome, const char* home) {
    // The base directory rules ignore a relative XDG_DATA_HOME.
    if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute())
        return fs::path(xdgDataHome) / "QW8100";
    if (!home || !*home) return {};
    return fs::path(home) / ".local" / "share" / "QW8100";
}

fs::path DefaultDataFolder() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        // A service started without HOME still has a home in the password database.
        if (const passwd* pw = ::getpwuid(::getuid())) home = pw->pw_dir;
    }
    return DefaultDataFolder(std::getenv("XDG_DATA_HOME"), home);
}

fs::path ProgramFolderFor(const fs::path& executableFolder) {
    std::error_code ec;
    if (fs::exists(executableFolder / kDatabaseFileName, ec)) return executableFolder;
    const fs::path installed = executableFolder.parent_path() / "share" / "calvessa";
    if (fs::is_directory(installed, ec)) return installed;
    return executableFolder;
}

fs::path ProgramFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty() || !exe.has_parent_path()) return {};
    return ProgramFolderFor(exe.parent_path());
}

bool CopyIfMissing(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (fs::exists(to, ec) || !fs::is_regular_file(from, ec)) return false;
    fs::path temp = to;
    temp += ".part-" + std::to_string(::getpid());
    fs::remove(temp, ec);
    if (!fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec)) {
        fs::remove(temp, ec);
        return false;
    }
    // A read-only installed file must still give the user a database they can write.
    fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                    ec);
    // link() refuses an existing target, so a file made by another start in the
    // meantime is kept.
    const bool linked = ::link(temp.c_str(), to.c_str()) == 0;
    fs::remove(temp, ec);
    return linked;
}

PreparedDataFolder PrepareDataFolder(const fs::path& programFolder, const fs::path& dataFolder) {
    PreparedDataFolder result;
    if (programFolder.empty() || dataFolder.empty()) return result;

    std::error_code ec;
    fs::create_directories(dataFolder, ec);
    for (const char* name : {kDatabaseFileName, kConfigFileName, kTimeZoneFileName})
        CopyIfMissing(programFolder / name, dataFolder / name);

    result.paths = DataFolder::At(dataFolder);
    result.linkedMac = ConfigFile(result.paths.iniPath).Link();
    return result;
}

}  // namespace calvessa
