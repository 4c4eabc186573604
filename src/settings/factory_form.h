// The rules of the Factory dialog: which FACTORY command each confirmed action sends,
// the console-language list and when a change of it asks and sends. The dialog shows
// the confirmations; this form decides whether one is needed and builds the payload.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/bytes.h"
#include "common/notifier.h"
#include "link/alarm_calibration_factory_blocks.h"

namespace calvessa {

enum class FactoryAction {
    ReRegisterIndoor,
    ReRegisterOutdoor,
    ClearHistory,
    ClearMaxMin,
    RestoreFactory,
    Backup,  // no control reaches it; kept so that the command has one home
};

// The console's languages in list order: an entry's position is its language code.
inline constexpr std::array<std::string_view, kDeviceLanguageCount> kDeviceLanguageNames{
    "English", "Chinese", "Danish", "Dutch", "French", "German", "Italian", "Spanish"};

// The list shows no entry.
inline constexpr int kNoLanguageSelection = -1;
// Byte 6 of a command sent while the list shows no entry.
inline constexpr std::uint8_t kNoLanguageByte = 0xFF;

// Asks the user; true for OK. Called only when the rule wants a confirmation.
using Confirmation = std::function<bool()>;

class FactoryForm {
  public:
    // `factory` is the FACTORY block as StationData holds it; its byte 6 is the console's
    // language. A code outside the list leaves the list without a selection.
    void Open(Bytes factory);

    // The list entry shown, or kNoLanguageSelection.
    int selection() const { return selection_; }
    // What this opening takes for the console's language: the one read at opening, and
    // after a confirmed change the one just sent.
    std::uint8_t consoleLanguage() const { return consoleLanguage_; }

    // An action button: asks, and on OK gives the command to send. Byte 6 carries the
    // list's entry (0xFF with none), except for Reset and Backup, which send 0.
    [[nodiscard]] std::optional<FactoryBlock> Press(FactoryAction action,
                                                    const Confirmation& confirm) const;

    // The list now shows `index`. Another language than the console's asks; OK gives the
    // command and makes that language the console's for the rest of this opening, Cancel
    // puts the list back on the entry it showed before. The console's own language asks
    // nothing and sends nothing.
    [[nodiscard]] std::optional<FactoryBlock> ChooseLanguage(int index,
                                                             const Confirmation& confirm);

  private:
    int selection_ = kNoLanguageSelection;
    std::uint8_t consoleLanguage_ = kNoLanguageByte;
};

// Sends one command through `write` (true when the console confirmed it) and tells the
// user once, with `failureText`, when the console did not. A success says nothing: the
// confirmation already said what will happen. Blocks while the link is busy, so it runs
// on a worker.
bool SendFactoryCommand(const FactoryBlock& command,
                        const std::function<bool(const FactoryBlock&)>& write, Notifier& notifier,
                        const std::string& failureText);

}  // namespace calvessa
