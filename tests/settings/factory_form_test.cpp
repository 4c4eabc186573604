/*
 * Drives the factory dialog's form without a window: a block as read from the console opens it,
 * then scripted button presses and list choices run against it. A confirmation callback answers
 * each step and counts the questions, and the commands that come back are encoded and compared
 * with the expected bytes. The form remembers the console's language and the list's selection
 * between steps, so the order of steps within a case matters. Sending is tested apart from the
 * form, with a write callback that says whether the console confirmed and a notifier that records
 * the messages.
 */
#include "settings/factory_form.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/recording_notifier.h"

namespace calvessa {
namespace {

using Payload = std::array<std::uint8_t, kFactorySize>;

// Only byte 6 of the block varies between tests. The six bytes before it stay 0, so a flag in an
// encoded command must come from the form and not from the block read.
std::array<std::uint8_t, kFactorySize> ReadBlock(std::uint8_t language) {
    return {0, 0, 0, 0, 0, 0, language};
}

// One step of a user in an opened dialog: an action button or a choice in the list,
// with the answer to the confirmation if one is asked.
struct Step {
    // Tells which of the next two members counts: action for Button, index for List. The other one
    // is filler.
    enum Kind { Button, List } kind;
    FactoryAction action;  // Button
    int index;             // List
    bool ok;
};
Step Button(FactoryAction a, bool ok = true) { return {Step::Button, a, 0, ok}; }
// Backup only fills the unused action. The loop below doesn't read it for a List step, so no
// backup is requested.
Step List(int index, bool ok = true) { return {Step::List, FactoryAction::Backup, index, ok}; }

struct Case {
    // Printed when the case fails, as the loop gives no other hint which case it was.
    const char* fault;
    std::uint8_t languageRead;
    std::vector<Step> steps;
    // Expected payloads in sending order, empty when no step may send. A declined or needless step
    // adds no entry, not even one of zeros.
    std::vector<Payload> sent;
    int asked;
};

TEST(FactoryForm, EachConfirmedActionSendsItsOwnCommandAndNothingElse) {
    using A = FactoryAction;
    // The rows fix the layout: bytes 0 to 5 are flags for indoor, outdoor, clear history, clear
    // max/min, reset and backup, and byte 6 is the language. In the last row French is asked and
    // sent as 4, the second French choice asks nothing because 4 now counts as the console's, and
    // clearing max/min asks again and carries 4. That makes two questions and two payloads.
    const Case cases[] = {
        {"clear history carries the list's language",
         kLanguageGerman,
         {Button(A::ClearHistory)},
         {{0, 0, 1, 0, 0, 0, 5}},
         1},
        {"reset carries language 0 whatever the list shows",
         kLanguageSpanish,
         {Button(A::RestoreFactory)},
         {{0, 0, 0, 0, 1, 0, 0}},
         1},
        {"indoor with no list entry carries 0xFF",
         9,
         {Button(A::ReRegisterIndoor)},
         {{1, 0, 0, 0, 0, 0, 0xFF}},
         1},
        {"outdoor sets byte 1",
         kLanguageEnglish,
         {Button(A::ReRegisterOutdoor)},
         {{0, 1, 0, 0, 0, 0, 0}},
         1},
        {"clear max/min sets byte 3",
         kLanguageDutch,
         {Button(A::ClearMaxMin)},
         {{0, 0, 0, 1, 0, 0, 3}},
         1},
        {"backup sets byte 5 only",
         kLanguageItalian,
         {Button(A::Backup)},
         {{0, 0, 0, 0, 0, 1, 0}},
         1},
        {"cancel sends nothing",
         kLanguageGerman,
         {Button(A::ClearHistory, false), Button(A::RestoreFactory, false), List(2, false)},
         {},
         3},
        {"the console's own language asks nothing and sends nothing",
         kLanguageFrench,
         {List(kLanguageFrench)},
         {},
         0},
        {"a confirmed change sends the language alone",
         kLanguageEnglish,
         {List(kLanguageDanish)},
         {{0, 0, 0, 0, 0, 0, 2}},
         1},
        {"a declined language does not ride along with the next command",
         kLanguageGerman,
         {List(kLanguageFrench, false), Button(A::ClearHistory)},
         {{0, 0, 1, 0, 0, 0, 5}},
         2},
        {"after a change, going back to the earlier language asks and sends",
         kLanguageGerman,
         {List(kLanguageFrench), List(kLanguageGerman)},
         {{0, 0, 0, 0, 0, 0, 4}, {0, 0, 0, 0, 0, 0, 5}},
         2},
        {"after a change, the language sent counts as the console's",
         kLanguageGerman,
         {List(kLanguageFrench), List(kLanguageFrench), Button(A::ClearMaxMin)},
         {{0, 0, 0, 0, 0, 0, 4}, {0, 0, 0, 1, 0, 0, 4}},
         2},
    };
    for (const Case& c : cases) {
        // A new form for each case, since a confirmed language change would otherwise carry over
        // into the next one.
        FactoryForm form;
        form.Open(ReadBlock(c.languageRead));
        std::vector<Payload> sent;
        int asked = 0;
        for (const Step& s : c.steps) {
            const Confirmation answer = [&] {
                // Counted before the answer is returned, so a declined question counts too. The
                // cancel case expects 3 with nothing sent.
                ++asked;
                return s.ok;
            };
            const auto command = s.kind == Step::Button ? form.Press(s.action, answer)
                                                        : form.ChooseLanguage(s.index, answer);
            // An empty result means the step was declined or had nothing to change.
            if (command) sent.push_back(command->Encode());
        }
        EXPECT_EQ(sent, c.sent) << c.fault;
        EXPECT_EQ(asked, c.asked) << c.fault;
    }
}

TEST(FactoryForm, TheListShowsTheConsolesLanguageAndACancelPutsItBack) {
    FactoryForm form;
    form.Open(ReadBlock(kLanguageSpanish));
    EXPECT_EQ(form.selection(), kLanguageSpanish);
    EXPECT_FALSE(form.ChooseLanguage(kLanguageChinese, [] { return false; }));
    EXPECT_EQ(form.selection(), kLanguageSpanish);

    form.Open(ReadBlock(8));  // not a language of the list
    EXPECT_EQ(form.selection(), kNoLanguageSelection);
    EXPECT_FALSE(form.ChooseLanguage(kLanguageChinese, [] { return false; }));
    // After a cancel the list goes back to no selection, not to some first entry, because the
    // console's language 8 has no entry to return to.
    EXPECT_EQ(form.selection(), kNoLanguageSelection);

    // Each opening starts again from the block: the change of the last one is forgotten.
    ASSERT_TRUE(form.ChooseLanguage(kLanguageChinese, [] { return true; }));
    form.Open(ReadBlock(kLanguageEnglish));
    EXPECT_EQ(form.consoleLanguage(), kLanguageEnglish);
    EXPECT_EQ(form.selection(), kLanguageEnglish);
}

TEST(SendFactoryCommand, AnUnconfirmedCommandIsReportedOnceAndASuccessSaysNothing) {
    testing::RecordingNotifier notes;
    FactoryBlock sentBlock;
    FactoryBlock command;
    command.clearHistory = 1;
    const auto write = [&](bool confirmed) {
        // confirmed is captured by value because it is a parameter of the outer lambda and is gone
        // once this inner one is returned. sentBlock is captured by reference so that the test
        // sees what was written.
        return [&, confirmed](const FactoryBlock& b) {
            sentBlock = b;
            return confirmed;
        };
    };
    EXPECT_TRUE(SendFactoryCommand(command, write(true), notes, "not confirmed"));
    EXPECT_EQ(sentBlock, command);
    EXPECT_TRUE(notes.texts().empty());
    EXPECT_FALSE(SendFactoryCommand(command, write(false), notes, "not confirmed"));
    EXPECT_EQ(notes.texts(), std::vector<std::string>{"not confirmed"});
}

}  // namespace
}  // namespace calvessa
