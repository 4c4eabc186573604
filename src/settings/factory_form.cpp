/*
 * Builds the factory commands once the user has confirmed, and keeps the list selection apart from
 * the language taken to be the console's. Open sets both from the block, Press works from the
 * selection, and ChooseLanguage changes the console language only after an OK. The block either of
 * them returns is what SendFactoryCommand writes.
 */
#include "settings/factory_form.h"

namespace calvessa {

namespace {

int SelectionFor(std::uint8_t language) {
    return language < kDeviceLanguageCount ? language : kNoLanguageSelection;
}

std::uint8_t LanguageByteFor(int selection) {
    return selection == kNoLanguageSelection ? kNoLanguageByte
                                             : static_cast<std::uint8_t>(selection);
}

}  // namespace

void FactoryForm::Open(Bytes factory) {
    // The size is tested first, so an empty or short block is not indexed and the list starts
    // without a selection.
    consoleLanguage_ = factory.size() == FactoryBlock::kSize ? factory[6] : kNoLanguageByte;
    selection_ = SelectionFor(consoleLanguage_);
}

std::optional<FactoryBlock> FactoryForm::Press(FactoryAction action,
                                               const Confirmation& confirm) const {
    if (!confirm()) return std::nullopt;
    FactoryBlock command;
    command.deviceLanguage = LanguageByteFor(selection_);
    switch (action) {
        case FactoryAction::ReRegisterIndoor:
            command.reRegisterIndoor = 1;
            break;
        case FactoryAction::ReRegisterOutdoor:
            command.reRegisterOutdoor = 1;
            break;
        case FactoryAction::ClearHistory:
            command.clearHistory = 1;
            break;
        case FactoryAction::ClearMaxMin:
            command.clearMaxMin = 1;
            break;
        case FactoryAction::RestoreFactory:
            command.restoreFactory = 1;
            command.deviceLanguage = 0;
            break;
        case FactoryAction::Backup:
            command.backupData = 1;
            command.deviceLanguage = 0;
            break;
    }
    return command;
}

std::optional<FactoryBlock> FactoryForm::ChooseLanguage(int index, const Confirmation& confirm) {
    // After this a Press that carries the selection sends 0xFF; consoleLanguage_ keeps its value.
    if (index < 0 || index >= static_cast<int>(kDeviceLanguageCount)) {
        selection_ = kNoLanguageSelection;
        return std::nullopt;
    }
    // With the console on 2, choosing 5 and cancelling returns the list to 2. On OK, 5 is sent and
    // a later choice of 2 asks again.
    const int before = selection_;
    selection_ = index;
    if (index == SelectionFor(consoleLanguage_)) return std::nullopt;
    if (!confirm()) {
        // Else the next command would carry, in byte 6, the language just declined.
        selection_ = before;
        return std::nullopt;
    }
    consoleLanguage_ = static_cast<std::uint8_t>(index);
    FactoryBlock command;
    command.deviceLanguage = consoleLanguage_;
    return command;
}

bool SendFactoryCommand(const FactoryBlock& command,
                        const std::function<bool(const FactoryBlock&)>& write, Notifier& notifier,
                        const std::string& failureText) {
    if (write(command)) return true;
    notifier.Notify(NoticeKind::Warning, failureText);
    return false;
}

}  // namespace calvessa
