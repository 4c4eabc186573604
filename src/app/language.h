// The eight user-interface languages. The names are what the configuration file holds
// and what the language dialog lists; they are never translated.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace calvessa {

struct LanguageEntry {
    std::string_view name;         // "English", ...
    std::uint16_t languageId;      // the console software's numeric language id
    std::string_view locale;       // locale the user interface runs in, e.g. "de_DE"
    std::string_view translation;  // suffix of the translation file, e.g. "de"
};

inline constexpr std::array<LanguageEntry, 8> kLanguages{{
    {"English", 0x0409, "en_US", "en"},
    {"Chinese", 0x0804, "zh_CN", "zh"},
    {"Danish", 0x0406, "da_DK", "da"},
    {"Dutch", 0x0413, "nl_NL", "nl"},
    {"French", 0x040C, "fr_FR", "fr"},
    {"German", 0x0407, "de_DE", "de"},
    {"Italian", 0x0410, "it_IT", "it"},
    {"Spanish", 0x380A, "es_UY", "es"},
}};

// The entry whose name equals `name` exactly (case matters); null for any other text,
// which leaves the choice to the system's own language.
const LanguageEntry* FindLanguage(std::string_view name);

// 0 for a name outside the eight: the system's default.
std::uint16_t LanguageIdFor(std::string_view name);

}  // namespace calvessa
