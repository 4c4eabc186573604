// The configuration file: an INI file of text values. Each read opens the file afresh
// and each write rewrites it whole through a temporary file, so that every other
// section and key survives and a crash mid-write leaves the old file in place.
// Section and key names match without regard to case, as profile files always have.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace calvessa {

class ConfigFile {
  public:
    explicit ConfigFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }

    // The value, or empty when the file, the section or the key is missing.
    std::string Read(std::string_view section, std::string_view key) const;
    // False when the file could not be written, or when a text holds a line break; the
    // old file is then unchanged.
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
    // "Headless"/"LocalIp": the local address, or an interface's name, of the program
    // without a window when no --local-ip is given.
    std::string LocalIp() const { return Read("Headless", "LocalIp"); }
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
