/*
 * Converts between a saved language name and its position in kLanguages, so the dialog's list must
 * keep that order.
 */
#include "app/language_form.h"

#include "app/language.h"

namespace calvessa {

int LanguageForm::SelectionFor(std::string_view savedName) {
    if (savedName.empty()) return 0;
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (kLanguages[i].name == savedName) return static_cast<int>(i);
    }
    return -1;
}

std::optional<std::string> LanguageForm::Confirm(std::string_view listText) {
    // Set before the lookup, whose early return would otherwise skip it.
    confirmed_ = true;
    if (FindLanguage(listText) == nullptr) return std::nullopt;
    return std::string(listText);
}

}  // namespace calvessa
