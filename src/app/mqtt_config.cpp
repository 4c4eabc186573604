/*
 * Reads and writes the MQTT section of the configuration file and watches over who can read the
 * password in it. Reading fills in defaults for what the file leaves empty. Writing restricts the
 * file's mode before the password is stored, and the warning tests that same mode when settings
 * are used.
 */
#include "app/mqtt_config.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calvessa {
namespace {

// "1", "true", "yes", "on" (any case) are on, "0", "false", "no", "off" off; anything
// else keeps the default.
bool Switch(const std::string& text, bool fallback) {
    std::string t;
    // Lowers ASCII letters only, so the result doesn't depend on the locale.
    for (const char c : text) t += static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
    if (t == "1" || t == "true" || t == "yes" || t == "on") return true;
    if (t == "0" || t == "false" || t == "no" || t == "off") return false;
    return fallback;
}

}  // namespace

MqttSettings ReadMqttSettings(const ConfigFile& file) {
    MqttSettings s;
    s.url = file.Read(kMqttSection, "URL");
    s.user = file.Read(kMqttSection, "User");
    s.password = file.Read(kMqttSection, "Password");
    s.topicPrefix = file.Read(kMqttSection, "TopicPrefix");
    // The struct's own initial value serves as the fallback for a missing or unrecognised text.
    s.discovery = Switch(file.Read(kMqttSection, "Discovery"), s.discovery);
    s.discoveryPrefix = file.Read(kMqttSection, "DiscoveryPrefix");
    s.caFile = file.Read(kMqttSection, "CAFile");
    // Must follow the reads, which may have left the prefixes empty.
    DefaultEmptyPrefixes(s);
    return s;
}

bool WriteMqttSettings(const ConfigFile& file, const MqttSettings& s) {
    // Owner-only before the password goes in; every later write keeps the file's mode.
    if (!s.password.empty()) {
        // The mode given to open() applies only to a file it creates; fchmod() covers one that
        // already exists. Without O_TRUNC the other sections stay intact.
        const int fd = ::open(file.path().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        const bool private_ = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
        ::close(fd);
        if (!private_) return false;
    }
    // Stops at the first key that fails, so false can mean that earlier keys are already written.
    return file.Write(kMqttSection, "URL", s.url) && file.Write(kMqttSection, "User", s.user) &&
           file.Write(kMqttSection, "Password", s.password) &&
           file.Write(kMqttSection, "TopicPrefix", s.topicPrefix) &&
           file.Write(kMqttSection, "Discovery", s.discovery ? "1" : "0") &&
           file.Write(kMqttSection, "DiscoveryPrefix", s.discoveryPrefix) &&
           file.Write(kMqttSection, "CAFile", s.caFile);
}

bool ReadableByOthers(const std::filesystem::path& path) {
    struct stat info {};
    // A file that cannot be examined counts as not readable by others, so no warning comes of it.
    if (::stat(path.c_str(), &info) != 0) return false;
    // Group or other read permission is enough: 0640 gives true, 0600 false.
    return (info.st_mode & (S_IRGRP | S_IROTH)) != 0;
}

std::string MqttPasswordWarning(const ConfigFile& file, const MqttSettings& settings) {
    if (settings.password.empty() || !ReadableByOthers(file.path())) return {};
    return file.path().string() +
           " holds the MQTT password and other users can read it; make it readable by you "
           "alone: chmod 600 " +
           file.path().string();
}

}  // namespace calvessa
