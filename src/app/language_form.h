// What the language dialog does, without widgets: which entry it selects on opening and
// what a confirmation stores.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calvessa {

class LanguageForm {
  public:
    // The list entry to select for the saved name: 0 when nothing is saved yet, the
    // name's own entry when it is one of the eight, else none (-1).
    static int SelectionFor(std::string_view savedName);

    // OK with `listText` showing. Counts as confirmed even when nothing usable was
    // chosen; returns the name to store, or nothing when the text is none of the eight.
    [[nodiscard]] std::optional<std::string> Confirm(std::string_view listText);

    bool confirmed() const { return confirmed_; }

  private:
    bool confirmed_ = false;
};

}  // namespace calvessa
