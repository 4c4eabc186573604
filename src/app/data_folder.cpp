#include "app/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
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

namespace {

std::string Reason(int error) { return std::generic_category().message(error); }

// File systems without hard links (FAT, some network and FUSE ones) refuse link(2)
// with one of these.
bool HardLinksUnsupported(int error) {
    return error == EXDEV || error == EPERM || error == ENOTSUP || error == EOPNOTSUPP ||
           error == EMLINK || error == ENOSYS;
}

// Copies `from` into a new file `to`; refuses an existing `to`, and removes what it
// wrote when it fails.
bool CopyToNewFile(const fs::path& from, const fs::path& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    struct stat info {};
    const mode_t mode = ::fstat(in, &info) == 0 ? (info.st_mode & 07777) : 0644;
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = true;
    std::array<char, 65536> buffer;
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        for (ssize_t done = 0; done < n;) {
            const ssize_t w =
                ::write(out, buffer.data() + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                ok = false;
                break;
            }
            done += w;
        }
        if (!ok) break;
    }
    if (ok && ::fsync(out) != 0) ok = false;
    if (::close(out) != 0) ok = false;
    ::close(in);
    if (!ok) ::unlink(to.c_str());
    return ok;
}

bool IsEmptyRegularFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(path, ec))) return false;
    const auto size = fs::file_size(path, ec);
    return !ec && size == 0;
}

// Makes and removes a file in `folder`: the only sure test that it can be written.
std::optional<int> WriteError(const fs::path& folder) {
    std::string probe = (folder / ".write-check-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return errno;
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

std::optional<int> ReadError(const fs::path& file) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file, ec))) return std::nullopt;  // keys read as empty
    if (fs::is_directory(file, ec)) return EISDIR;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    char byte;
    const bool readable = ::read(fd, &byte, 1) >= 0;
    const int error = errno;
    ::close(fd);
    if (!readable) return error;
    return std::nullopt;
}

}  // namespace

std::optional<StartProblem> CheckConfigFile(const ConfigFile& config) {
    const std::string path = config.path().string();
    switch (config.Check()) {
        case ConfigState::Fine:
        case ConfigState::Unreadable:  // told with the system's reason by the caller
            return std::nullopt;
        case ConfigState::TooLarge:
            return StartProblem{StartProblemKind::ConfigTooLarge, path, {}};
        case ConfigState::Garbled:
            // Mended now, so that the message is true and is given once, not at every start.
            if (!config.Repair())
                return StartProblem{StartProblemKind::ConfigUnreadable, path,
                                    "it is damaged and cannot be written anew"};
            return StartProblem{StartProblemKind::ConfigGarbled, path,
                                config.BadCopyPath().string()};
    }
    return std::nullopt;
}

bool CopyIfMissing(const fs::path& from, const fs::path& to, bool replaceEmpty,
                   const LinkFunction& link) {
    std::error_code ec;
    if (!fs::is_regular_file(from, ec)) return false;
    const bool replace = replaceEmpty && IsEmptyRegularFile(to);
    if (!replace && fs::exists(fs::symlink_status(to, ec))) return false;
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
    bool made = false;
    if (replace) {
        // The empty file goes in one step; the single-instance lock keeps other copies out.
        made = std::rename(temp.c_str(), to.c_str()) == 0;
    } else {
        // link() refuses an existing target, so a file made by another start in the
        // meantime is kept.
        const int linked = link ? link(temp.c_str(), to.c_str()) : ::link(temp.c_str(), to.c_str());
        if (linked == 0)
            made = true;
        else if (HardLinksUnsupported(errno))
            made = CopyToNewFile(temp, to);
    }
    fs::remove(temp, ec);
    return made;
}

PreparedDataFolder PrepareDataFolder(const fs::path& programFolder, const fs::path& dataFolder) {
    PreparedDataFolder result;
    if (programFolder.empty() || dataFolder.empty()) return result;

    std::error_code ec;
    if (!fs::create_directories(dataFolder, ec) && ec) {
        result.problems.push_back(
            {StartProblemKind::DataFolderNotCreated, dataFolder.string(), ec.message()});
    } else if (const auto error = WriteError(dataFolder)) {
        result.problems.push_back(
            {StartProblemKind::DataFolderNotWritable, dataFolder.string(), Reason(*error)});
    } else {
        for (const char* name : {kDatabaseFileName, kConfigFileName, kTimeZoneFileName}) {
            // An empty database has no tables, so it is as good as missing; an empty
            // configuration file is a valid one.
            const bool replaceEmpty = std::string_view(name) == kDatabaseFileName;
            // A failed copy shows where the file is opened, with the reader's reason.
            [[maybe_unused]] const bool copied =
                CopyIfMissing(programFolder / name, dataFolder / name, replaceEmpty);
        }
    }

    result.paths = DataFolder::At(dataFolder);
    if (const auto error = ReadError(result.paths.iniPath)) {
        result.problems.push_back(
            {StartProblemKind::ConfigUnreadable, result.paths.iniPath.string(), Reason(*error)});
    } else if (auto found = CheckConfigFile(ConfigFile(result.paths.iniPath))) {
        result.problems.push_back(std::move(*found));
    }
    result.linkedMac = ConfigFile(result.paths.iniPath).Link();
    return result;
}

}  // namespace calvessa
