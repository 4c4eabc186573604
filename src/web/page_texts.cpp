/*
 * Looks texts up by linear search over the built-in tables. PageLanguageFor needs at least one
 * table, since the first is its fallback until it meets "en".
 */
#include "web/page_texts.h"

namespace calvessa::web {

const PageLanguage& PageLanguageFor(std::string_view suffix) {
    const std::span<const PageLanguage> all = PageLanguages();
    const PageLanguage* english = &all.front();
    for (const PageLanguage& language : all) {
        if (language.suffix == suffix) return language;
        if (language.suffix == "en") english = &language;
    }
    return *english;
}

std::string_view PageTextOf(const PageLanguage& language, std::string_view id) {
    for (const PageText& text : language.texts)
        if (text.id == id) return text.text;
    return {};
}

}  // namespace calvessa::web
