#include "app/config_file.h"

#include "common/notifier.h"

// UTF-8 in, UTF-8 out: no wide-character build of the parser is needed. The parser's
// templates are compiled here, in the one file that uses it.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <optional>

namespace calvessa {
namespace {

// Writers on different threads (the language dialog, a change of link) must not
// interleave their read-modify-write of the same file.
std::mutex& WriteMutex() {
    static std::mutex m;
    return m;
}

// `keep` is the permission of the file it replaces, so a file its owner made private
// (it may hold a password) stays private across every write; a new file takes 0644 less
// the umask.
bool WriteWhole(const std::filesystem::path& path, const std::string& data,
                std::optional<mode_t> keep) {
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, keep ? 0600 : 0644);
    if (fd < 0) return false;
    if (keep && ::fchmod(fd, *keep) != 0) {
        ::close(fd);
        return false;
    }
    std::size_t done = 0;
    bool ok = true;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    return ok;
}

enum class FileState { Missing, Read, Unreadable };

// The whole file, read by us rather than the parser: only a regular file is read, so a
// folder or a device under the file's name is unreadable instead of a file of endless
// length.
FileState ReadWhole(const std::filesystem::path& path, std::string& data) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? FileState::Missing : FileState::Unreadable;
    struct stat info {};
    FileState state = FileState::Read;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        state = FileState::Unreadable;
    } else {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n == 0) break;
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                state = FileState::Unreadable;
                break;
            }
            data.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return state;
}

}  // namespace

std::string ConfigFile::Read(std::string_view section, std::string_view key) const {
    std::string data;
    if (ReadWhole(path_, data) != FileState::Read) return {};
    CSimpleIniA ini;
    ini.SetUnicode(true);
    if (ini.LoadData(data) < 0) return {};
    const std::string s(section), k(key);
    const char* value = ini.GetValue(s.c_str(), k.c_str(), nullptr);
    return value ? std::string(value) : std::string();
}

bool ConfigFile::Write(std::string_view section, std::string_view key,
                       std::string_view value) const {
    // A line break would end the value and start a line of its own: a text from the
    // network (a console's id) could then plant keys of its choosing.
    for (std::string_view part : {section, key, value})
        if (part.find_first_of("\r\n") != std::string_view::npos) return false;
    std::lock_guard lock(WriteMutex());
    CSimpleIniA ini;
    ini.SetUnicode(true);
    std::error_code ec;
    std::string old;
    const FileState state = ReadWhole(path_, old);
    // Unreadable: rewriting it would lose what it holds.
    if (state == FileState::Unreadable) return false;
    if (state == FileState::Read && ini.LoadData(old) < 0) return false;
    const std::string s(section), k(key), v(value);
    if (ini.SetValue(s.c_str(), k.c_str(), v.c_str()) < 0) return false;

    std::string data;
    if (ini.Save(data) < 0) return false;
    std::filesystem::path temp = path_;
    temp += ".tmp";
    struct stat existing {};
    std::optional<mode_t> keep;
    if (::stat(path_.c_str(), &existing) == 0) keep = existing.st_mode & 07777;
    if (!WriteWhole(temp, data, keep) || std::rename(temp.c_str(), path_.c_str()) != 0) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::function<void(const std::string& deviceId)> LinkSaver(ConfigFile file, Notifier& notifier,
                                                           std::string message) {
    return [file = std::move(file), &notifier,
            message = std::move(message)](const std::string& deviceId) {
        if (file.WriteLink(deviceId)) return;
        notifier.Notify(NoticeKind::Warning, WithArgument(message, file.path().string()));
    };
}

std::string WithArgument(std::string text, std::string_view value) {
    const std::size_t at = text.find("%1");
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}

}  // namespace calvessa
