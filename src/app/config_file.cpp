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
#include <cstdint>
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

enum class FileState { Missing, Read, TooLarge, Unreadable };

// The whole file, read by us rather than the parser: only a regular file is read, so a
// folder or a device under the file's name is unreadable instead of a file of endless
// length, and no more than the limit is ever held.
FileState ReadWhole(const std::filesystem::path& path, std::string& data) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? FileState::Missing : FileState::Unreadable;
    struct stat info {};
    FileState state = FileState::Read;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        state = FileState::Unreadable;
    } else if (static_cast<std::uintmax_t>(info.st_size) > kConfigFileLimit) {
        state = FileState::TooLarge;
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
            if (data.size() > kConfigFileLimit) {  // it grew while being read
                data.clear();
                state = FileState::TooLarge;
                break;
            }
        }
    }
    ::close(fd);
    return state;
}

// The length of the one code point of valid UTF-8 at the front of `text`, or 0.
std::size_t Utf8Length(std::string_view text) {
    struct Form {
        unsigned char firstLead, lastLead;
        std::size_t length;
        char32_t least;
    };
    static constexpr Form kForms[] = {
        {0xC2, 0xDF, 2, 0x80}, {0xE0, 0xEF, 3, 0x800}, {0xF0, 0xF4, 4, 0x10000}};
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (byte(0) < 0x80) return 1;
    for (const Form& form : kForms) {
        if (byte(0) < form.firstLead || byte(0) > form.lastLead) continue;
        if (text.size() < form.length) return 0;
        char32_t code = byte(0) & (0x7F >> form.length);
        for (std::size_t i = 1; i < form.length; ++i) {
            if ((byte(i) & 0xC0) != 0x80) return 0;
            code = (code << 6) | (byte(i) & 0x3F);
        }
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        return code < form.least || code > 0x10FFFF || surrogate ? 0 : form.length;
    }
    return 0;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// True unless every line is blank, a comment, a [section] or a key=value line, in
// UTF-8 without NUL bytes: what the parser drops or cuts off would be lost at a write.
bool IsGarbled(std::string_view data) {
    if (data.starts_with("\xEF\xBB\xBF")) data.remove_prefix(3);
    for (std::size_t i = 0; i < data.size();) {
        if (data[i] == '\0') return true;
        const std::size_t n = Utf8Length(data.substr(i));
        if (n == 0) return true;
        i += n;
    }
    while (!data.empty()) {
        const std::size_t end = data.find('\n');
        std::string_view line = data.substr(0, end);
        data = end == std::string_view::npos ? std::string_view() : data.substr(end + 1);
        while (!line.empty() && (IsBlank(line.front()) || line.front() == '\r'))
            line.remove_prefix(1);
        while (!line.empty() && (IsBlank(line.back()) || line.back() == '\r'))
            line.remove_suffix(1);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[' && line.find(']') != std::string_view::npos) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0) return true;
    }
    return false;
}

// The parser keeps blanks around a value only inside double quotes, and takes one pair
// of outer quotes off when it reads: with quotes on for both reading and writing, and a
// value that is itself quoted given a pair of its own, every value reads back as written.
void UseQuotes(CSimpleIniA& ini) {
    ini.SetUnicode(true);
    ini.SetQuotes(true);
}

std::string Stored(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return '"' + std::string(value) + '"';
    return std::string(value);
}

// Loads the file at `path`, applies `change` and writes the result in its place; a
// garbled file is first copied to `badCopy`.
bool Rewrite(const std::filesystem::path& path, const std::filesystem::path& badCopy,
             const std::function<bool(CSimpleIniA&)>& change) {
    std::lock_guard lock(WriteMutex());
    CSimpleIniA ini;
    UseQuotes(ini);
    std::error_code ec;
    std::string old;
    // The new file and a copy of the old one take the old one's mode.
    struct stat existing {};
    std::optional<mode_t> keep;
    if (::stat(path.c_str(), &existing) == 0) keep = existing.st_mode & 07777;
    const FileState state = ReadWhole(path, old);
    // Unreadable or too large: rewriting it would lose what it holds.
    if (state == FileState::Unreadable || state == FileState::TooLarge) return false;
    if (state == FileState::Read && IsGarbled(old) && !WriteWhole(badCopy, old, keep)) return false;
    if (state == FileState::Read && ini.LoadData(old) < 0) return false;
    if (!change(ini)) return false;

    std::string data;
    if (ini.Save(data) < 0) return false;
    std::filesystem::path temp = path;
    temp += ".tmp";
    if (!WriteWhole(temp, data, keep) || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace

ConfigState ConfigFile::Check() const {
    std::string data;
    switch (ReadWhole(path_, data)) {
        case FileState::Missing:
            return ConfigState::Fine;
        case FileState::TooLarge:
            return ConfigState::TooLarge;
        case FileState::Unreadable:
            return ConfigState::Unreadable;
        case FileState::Read:
            break;
    }
    return IsGarbled(data) ? ConfigState::Garbled : ConfigState::Fine;
}

std::filesystem::path ConfigFile::BadCopyPath() const {
    std::filesystem::path bad = path_;
    bad += ".bad";
    return bad;
}

std::string ConfigFile::Read(std::string_view section, std::string_view key) const {
    std::string data;
    if (ReadWhole(path_, data) != FileState::Read) return {};
    CSimpleIniA ini;
    UseQuotes(ini);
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
    const std::string s(section), k(key), v = Stored(value);
    return Rewrite(path_, BadCopyPath(), [&](CSimpleIniA& ini) {
        return ini.SetValue(s.c_str(), k.c_str(), v.c_str()) >= 0;
    });
}

bool ConfigFile::Repair() const {
    return Rewrite(path_, BadCopyPath(), [](CSimpleIniA&) { return true; });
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
