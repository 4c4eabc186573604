// The page's texts in every language, taken from the program's translation tables when
// the program is built (calvessa-make-page-texts), so that the Qt-free core serves the
// same texts the window shows, by the same ids.
#pragma once

#include <span>
#include <string_view>

namespace calvessa::web {

struct PageText {
    std::string_view id;  // "IDS_4", "IDC_WEB_LIVE", ...
    std::string_view text;
};

struct PageLanguage {
    std::string_view suffix;  // of the translation table: "en", "de", ...
    std::span<const PageText> texts;
};

// Every table, each with the same ids in the same order.
std::span<const PageLanguage> PageLanguages();

// The table of `suffix`; English for a suffix without one.
const PageLanguage& PageLanguageFor(std::string_view suffix);

// The text of `id`; empty when the table has none.
std::string_view PageTextOf(const PageLanguage& language, std::string_view id);

}  // namespace calvessa::web
