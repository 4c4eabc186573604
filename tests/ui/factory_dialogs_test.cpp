// The Max/Min, station-information and Factory dialogs against a StationData the test
// fills, with the English table installed.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

#include "app/background_work.h"
#include "app/language.h"
#include "app/ui/translation.h"
#include "display/ui/about_dialog.h"
#include "display/ui/maxmin_dialog.h"
#include "link/blocks.h"
#include "settings/ui/factory_dialog.h"
#include "support/recording_notifier.h"
#include "widget_test_support.h"

namespace calvessa {
namespace {

using Payload = std::array<std::uint8_t, kFactorySize>;

// Opens each dialog on a StationData that the test feeds with encoded blocks, then reads the
// widgets back. The dialogs get a function that takes a snapshot, not the data itself, so a test
// applies a block and shows the dialog again to see it. The Factory tests click a button, answer
// its question through a stored flag and compare the bytes that reach the write callback. SetUp
// installs English because the expected texts are English; the last test walks through the
// language table instead.
class StationDialogs : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(translation.Install("English")); }

    // The function captures this and takes a new snapshot at each call, so a dialog built with it
    // sees blocks applied later and must not outlive the fixture.
    std::function<StationSnapshot()> Snapshot() {
        return [this] { return data.Snapshot(); };
    }
    // Byte 6 of the factory block carries the language. The ASSERT leaves only this helper: a
    // refused block marks the test as failed, but its body runs on.
    void SetLanguage(std::uint8_t language) {
        const Payload block{0, 0, 0, 0, 0, 0, language};
        ASSERT_TRUE(data.ApplyBlock(kFactoryIndex, block));
    }

    ShellTranslation translation;
    StationData data;
};

// The name must match the widget's object name in the form. EXPECT is used because ASSERT returns
// without a value, which does not compile in a function that returns a pointer.
template <class T>
T* Child(QWidget& w, const char* name) {
    T* child = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// The dialog is built before a block has arrived, so it starts with dashes. A block applied while
// it is open must leave the texts alone until the next show.
TEST_F(StationDialogs, MaxMinWithNoConsoleShowsEveryBoxMissingAndStaysFixedWhileOpen) {
    CMaxMin dialog(Snapshot());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("MAX/MIN"));
    const auto edits = dialog.findChildren<QLineEdit*>();
    // ASSERT, since the loop below would pass without checking anything if the list were empty.
    ASSERT_EQ(edits.size(), 2 * 27);
    for (QLineEdit* edit : edits) {
        EXPECT_TRUE(edit->isReadOnly()) << edit->objectName().toStdString();
        if (edit->objectName().endsWith(QLatin1String("Time")))
            EXPECT_EQ(edit->text(), QStringLiteral("--:--  --/--/----"));
        else
            EXPECT_TRUE(edit->text().contains(QLatin1String("--")))
                << edit->objectName().toStdString();
    }
    EXPECT_EQ(Child<QLineEdit>(dialog, "rainIntensityMaxValue")->text(),
              QStringLiteral("--.- mm/h"));

    ExtremesRecord x;
    // The time values 23, 5, 7, 14, 3 come out as 14:03 and 07/05/2023: the fourth and fifth, then
    // the third, the second, and the first with 2000 added.
    x.rainIntensityMax = {1.2f, ReadingTime{{23, 5, 7, 14, 3}}};
    ASSERT_TRUE(data.ApplyBlock(kExtremesIndex, x.Encode()));
    // Runs the event loop for 20 ms, so that a dialog that refreshed itself would have had the
    // chance to change the edit.
    QTest::qWait(20);
    EXPECT_EQ(Child<QLineEdit>(dialog, "rainIntensityMaxValue")->text(),
              QStringLiteral("--.- mm/h"));
    dialog.hide();
    dialog.show();  // the next opening shows the new state
    EXPECT_EQ(Child<QLineEdit>(dialog, "rainIntensityMaxValue")->text(),
              QStringLiteral("1.2 mm/h"));
    EXPECT_EQ(Child<QLineEdit>(dialog, "rainIntensityMaxTime")->text(),
              QStringLiteral("14:03  07/05/2023"));
}

TEST_F(StationDialogs, StationInformationShowsAFullWidthModelWholeAndResetFieldsAsLabelsAlone) {
    CAbout dialog(Snapshot());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(dialog.lines().front(), QStringLiteral("Model:  "));
    EXPECT_EQ(dialog.lines().back(), QStringLiteral("Device IP:  "));

    std::array<std::uint8_t, kAboutSize> about{};
    std::memcpy(about.data(), "QW8100-PRO-WIFI7", 16);  // no NUL before the next field
    // The second field starts right behind the 16 model bytes. A reader that looked for a NUL
    // instead of stopping at the field width would show QW8100-PRO-WIFI732768KB as the model.
    std::memcpy(about.data() + 16, "32768KB", 7);
    ASSERT_TRUE(data.ApplyBlock(kAboutIndex, about));
    dialog.hide();
    dialog.show();
    EXPECT_EQ(dialog.lines()[0], QStringLiteral("Model:  QW8100-PRO-WIFI7"));
    EXPECT_EQ(dialog.lines()[1], QStringLiteral("The total storage capacity:  32768KB"));
}

// Builds a CFactory whose link ends in this fixture: jobs go to BackgroundWork, the write callback
// records each block, and questions are answered from a flag.
class FactoryDialog : public StationDialogs {
  protected:
    // The value of confirmed is what the write callback returns for each command. The dialog's
    // callbacks point into the fixture, so it has to be destroyed first, as a local of the test
    // body is.
    std::unique_ptr<CFactory> MakeDialog(bool confirmed = true) {
        FactoryLink link;
        link.snapshot = Snapshot();
        link.write = [this, confirmed](const FactoryBlock& b) {
            // The callback runs on the thread of the job, so the list and the flag are guarded.
            std::lock_guard lock(mutex);
            sent.push_back(b.Encode());
            // Sticky: a single write on the GUI thread keeps the flag true, even when later writes
            // come from workers.
            onGuiThread = onGuiThread || std::this_thread::get_id() == guiThread;
            return confirmed;
        };
        link.startWork = [this](std::function<void()> job) { work.Start(std::move(job)); };
        // Only the raw pointer goes into the link; the fixture keeps the notifier alive.
        link.notifier = notes.get();
        auto dialog = std::make_unique<CFactory>(std::move(link));
        // Stands in for the question box, so a click returns without a user. The answer is read at
        // each question, which lets a test change it between two clicks.
        dialog->setConfirmation([this](const QString& text) {
            questions << text;
            return answer;
        });
        return dialog;
    }
    // Joins the workers before copying, so an empty list means that nothing was sent and not that
    // a write is still on its way.
    std::vector<Payload> Sent() {
        work.JoinAll();
        std::lock_guard lock(mutex);
        return sent;
    }

    BackgroundWork work;
    std::shared_ptr<testing::RecordingNotifier> notes =
        std::make_shared<testing::RecordingNotifier>();
    std::mutex mutex;
    std::vector<Payload> sent;
    bool onGuiThread = false;
    // Set while the fixture is constructed, which happens on the thread that also runs the test
    // body and its dialogs.
    const std::thread::id guiThread = std::this_thread::get_id();
    QStringList questions;
    bool answer = true;
};

// The expected block has the flag for clearing the history at offset 2 and the current language, 5
// for German, at offset 6.
TEST_F(FactoryDialog, AConfirmedClearIsSentOnAWorkerAndTheDialogStaysOpen) {
    SetLanguage(kLanguageGerman);
    auto dialog = MakeDialog();
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Factory "));
    EXPECT_EQ(Child<QComboBox>(*dialog, "languageList")->currentText(), QStringLiteral("German"));
    QTest::mouseClick(Child<QPushButton>(*dialog, "clearHistoryButton"), Qt::LeftButton);
    EXPECT_EQ(questions, QStringList{QStringLiteral("OK to clear the device records？")});
    EXPECT_EQ(Sent(), (std::vector<Payload>{{0, 0, 1, 0, 0, 0, 5}}));
    EXPECT_FALSE(onGuiThread);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(notes->texts().empty());  // a success says nothing
}

TEST_F(FactoryDialog, ACommandTheConsoleDoesNotConfirmIsToldOnce) {
    auto dialog = MakeDialog(false);
    dialog->show();
    QTest::mouseClick(Child<QPushButton>(*dialog, "indoorButton"), Qt::LeftButton);
    // Sent waits for the job to end, so a notice raised in it is already in the list when the next
    // line counts.
    ASSERT_EQ(Sent().size(), 1u);
    ASSERT_EQ(notes->texts().size(), 1u);
    EXPECT_NE(notes->texts()[0].find("did not confirm"), std::string::npos);
}

TEST_F(FactoryDialog, EachButtonAsksItsOwnQuestionAndCancelSendsNothing) {
    struct Case {
        const char* button;
        const char* question;
    };
    // The marks at the end are part of the texts: four questions end in the full-width question
    // mark, the restore question in the ASCII one.
    const Case cases[] = {
        {"indoorButton", "Determined to re-register the indoor transmitter？"},
        {"outdoorButton", "Determined to re-register the outdoor transmitter？"},
        {"clearHistoryButton", "OK to clear the device records？"},
        {"clearMaxMinButton", "Determine the maximum and minimum Device to clear？"},
        {"resetButton", "Determined to restore the factory Settings?"},
    };
    auto dialog = MakeDialog();
    dialog->show();
    answer = false;
    for (const Case& c : cases) {
        // Emptied for each button, so that the comparison with a one-element list also catches a
        // question asked twice.
        questions.clear();
        QTest::mouseClick(Child<QPushButton>(*dialog, c.button), Qt::LeftButton);
        EXPECT_EQ(questions, QStringList{QString::fromUtf8(c.question)}) << c.button;
    }
    QComboBox* list = Child<QComboBox>(*dialog, "languageList");
    questions.clear();
    list->setCurrentIndex(kLanguageItalian);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it itself.
    emit list->activated(kLanguageItalian);
    EXPECT_EQ(questions,
              QStringList{QString::fromUtf8("Modify the device to determine the language？")});
    // The list of sent blocks is not emptied in between, so this one check covers all six
    // refusals.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(FactoryDialog, ADeclinedLanguagePutsTheListBackAndIsNotSentWithTheNextCommand) {
    SetLanguage(kLanguageGerman);
    auto dialog = MakeDialog();
    dialog->show();
    QComboBox* list = Child<QComboBox>(*dialog, "languageList");
    answer = false;
    list->setCurrentIndex(kLanguageFrench);
    emit list->activated(kLanguageFrench);
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(list->currentIndex(), kLanguageGerman);
    answer = true;
    QTest::mouseClick(Child<QPushButton>(*dialog, "clearMaxMinButton"), Qt::LeftButton);
    // Offset 3 is the flag for clearing the max/min values. The last byte is still 5, German; a
    // refused French left pending would change it.
    EXPECT_EQ(Sent(), (std::vector<Payload>{{0, 0, 0, 1, 0, 0, 5}}));
}

TEST_F(FactoryDialog, TheBackupRowStaysHiddenAndDisplayOpensTheStationInformation) {
    auto dialog = MakeDialog();
    dialog->show();
    // The dialog has to be shown before this, because a child of a hidden window reports false
    // whatever its own state is.
    EXPECT_FALSE(Child<QPushButton>(*dialog, "backupButton")->isVisible());
    bool opened = false;
    // Registered before the click that opens the dialog. Rejecting it lets the click return, and
    // the address shows that it is the dialog's own aboutDialog.
    testing::OnNextModal([&](QDialog& shown) {
        opened = &shown == &dialog->aboutDialog();
        shown.reject();
    });
    QTest::mouseClick(Child<QPushButton>(*dialog, "displayButton"), Qt::LeftButton);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(Sent().empty());
}

TEST(StationDialogTexts, EveryLanguageHasEveryTextOfTheThreeDialogs) {
    const char* ids[] = {"IDS_35",   "IDS_87",   "IDS_115",  "IDS_120",  "IDS_152",
                         "IDS_153",  "IDS_154",  "IDS_155",  "IDS_156",  "IDS_157",
                         "IDS_158",  "IDS_159",  "IDS_160",  "IDS_161",  "IDS_162",
                         "IDD_316",  "IDC_1144", "IDC_1143", "IDC_1185", "IDC_1186",
                         "IDC_1187", "IDC_1081", "IDC_1189", "IDC_1190", "IDC_1085",
                         "IDC_1188", "IDC_1142", "IDP_1144", "IDP_1143", "IDP_1084",
                         "IDP_1086", "IDP_1081", "IDP_1000", "IDP_1142", "IDP_316_UNCONFIRMED"};
    ShellTranslation translation;
    for (const LanguageEntry& entry : kLanguages) {
        const std::string name(entry.name);
        ASSERT_TRUE(translation.Install(name)) << name;
        for (const char* id : ids) {
            const QString text = qtTrId(id);
            EXPECT_FALSE(text.isEmpty()) << name << " " << id;
            // qtTrId returns the id itself when no installed table has it, so a missing text shows
            // up as equal to its id.
            EXPECT_NE(text, QString::fromLatin1(id)) << name << " " << id;
        }
    }
    ASSERT_TRUE(translation.Install("English"));
}

}  // namespace
}  // namespace calvessa
