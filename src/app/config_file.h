// The configuration file: an INI file of text values. Each read opens the file afresh
// and each write rewrites it whole through a temporary file, so that every other
// section and key survives and a crash mid-write leaves the old file in place.
// Section and key names match without regard to case, as profile files always have.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace calvessa {

// A configuration file larger than this is not read: it holds a few short keys, and a
// file of endless length must not take the memory of the whole machine.
inline constexpr std::size_t kConfigFileLimit = std::size_t{1} << 20;

// What start-up finds in the file before it reads any key.
enum class ConfigState {
    Fine,        // missing, empty or made of sections, keys and comments only
    TooLarge,    // over kConfigFileLimit: read as if empty and never rewritten
    Garbled,     // bytes that are not lines of an INI file: a write would drop them
    Unreadable,  // a folder, a device, or no permission
};

class ConfigFile {
  public:
    explicit ConfigFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }

    ConfigState Check() const;
    // Where a garbled file is copied before it is rewritten: "QW8100.ini.bad".
    std::filesystem::path BadCopyPath() const;
    // Writes the file anew with what can be read of it; a garbled file is copied to
    // BadCopyPath() first. False when either fails; the file is then unchanged.
    [[nodiscard]] bool Repair() const;

    // The value as it was written, blanks and all, or empty when the file, the section
    // or the key is missing.
    std::string Read(std::string_view section, std::string_view key) const;
    // False when the file could not be written, or when a text holds a line break; the
    // old file is then unchanged. A garbled file is copied to BadCopyPath() first, and
    // is left alone when that copy cannot be made; a file that is too large is left alone.
    [[nodiscard]] bool Write(std::string_view section, std::string_view key,
                             std::string_view value) const;

    // "Language"/"Language": the user-interface language name, e.g. "English".
    std::string Language() const { return Read("Language", "Language"); }
    [[nodiscard]] bool WriteLanguage(std::string_view name) const {
        return Write("Language", "Language", name);
    }
    // "Link"/"Link": the id (MAC text) of the console the user chose.
    std::string Link() const { return Read("Link", "Link"); }
    [[nodiscard]] bool WriteLink(std::string_view mac) const { return Write("Link", "Link", mac); }
    // Shown by the about box; only ever written by whoever ships the file.
    std::string AboutWeb() const { return Read("About", "Web"); }
    std::string Copyright() const { return Read("Copyright", "Copyright"); }

  private:
    std::filesystem::path path_;
};

class Notifier;

inline constexpr const char* kLinkNotSavedText =
    "The chosen console could not be saved in %1; it stays linked until the program ends.";

// What the link calls with a new link: writes it to the "Link" key of `file`, and tells
// the user through `notifier` when that fails (the link still holds for this run), with
// `message`, whose %1 becomes the file's path.
std::function<void(const std::string& deviceId)> LinkSaver(ConfigFile file, Notifier& notifier,
                                                           std::string message = kLinkNotSavedText);

// `text` with its first %1 replaced by `value`.
std::string WithArgument(std::string text, std::string_view value);

}  // namespace calvessa
