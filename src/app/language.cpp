/*
 * Looks languages up in kLanguages by exact name; the id lookup builds on the entry lookup and
 * turns its null into 0.
 */
#include "app/language.h"

namespace calvessa {

const LanguageEntry* FindLanguage(std::string_view name) {
    for (const LanguageEntry& entry : kLanguages) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

std::uint16_t LanguageIdFor(std::string_view name) {
    const LanguageEntry* entry = FindLanguage(name);
    return entry != nullptr ? entry->languageId : 0;
}

}  // namespace calvessa
