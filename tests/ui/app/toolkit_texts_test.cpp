// Qt's own texts, the standard buttons of the program's message boxes and the whole save
// dialog, come in the chosen language, like the program's own texts.
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <functional>

#include "common/ui/plain_message_box.h"
#include "history/history_ui_fixture.h"
#include "history/ui/history_dialog.h"
#include "settings/ui/dialog_support.h"

namespace calvessa::testing {
namespace {

// The strings are UTF-8 and are compared after the mnemonic mark is taken out, so a label "(&N)"
// is expected here as "(N)". replacePart is only a fragment because the whole question also names
// the file.
struct ToolkitCase {
    const char* language;
    const char* ok;
    const char* cancel;
    const char* saveTitle;    // the save dialog's title
    const char* fileLabel;    // its label of the file name
    const char* replacePart;  // a part of its question before it replaces a file
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ToolkitCase. Without it a failing case would be printed as raw bytes instead of its language.
void PrintTo(const ToolkitCase& c, std::ostream* os) { *os << c.language; }

class ToolkitTexts : public HistoryUiTest, public ::testing::WithParamInterface<ToolkitCase> {
  protected:
    void SetUp() override {
        // This override replaces the base SetUp, so it has to be called by hand. The language is
        // installed after it and before a test builds a dialog.
        HistoryUiTest::SetUp();
        ASSERT_TRUE(translation.Install(GetParam().language));
        // Without a translation file Qt would show its built-in English texts. Stopping here names
        // the folder that was searched, instead of leaving a row of failed button comparisons.
        ASSERT_FALSE(translation.toolkitFile().isEmpty())
            << "no Qt translation for " << GetParam().language << " in "
            << ToolkitTranslationsFolder().toStdString();
    }
};

// With CALVESSA_SCREENSHOT_DIR set, `dialog` is saved there as a picture.
void SaveScreenshot(QWidget& dialog, const char* language, const char* what) {
    // An unset variable gives an empty array, and nothing is saved. A picture is named after
    // language and dialog, such as German_save_dialog.png.
    const QByteArray dir = qgetenv("CALVESSA_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    dialog.grab().save(QDir(QString::fromLocal8Bit(dir))
                           .filePath(QString::fromUtf8(language) + u'_' + QString::fromUtf8(what) +
                                     QStringLiteral(".png")));
}

// The texts of a box's or a dialog's buttons, mnemonics taken out.
QStringList ButtonTexts(QWidget& dialog) {
    QStringList texts;
    // Works only while the dialog is on screen, since hidden buttons are skipped; so the tests
    // call it from inside the modal callback. Buttons with an icon alone have no text and are left
    // out too.
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
        if (b->isVisible() && !b->text().isEmpty()) texts << b->text().remove(u'&');
    return texts;
}

TEST_P(ToolkitTexts, TheClearQuestionsButtonsAreInTheChosenLanguage) {
    InsertMinutes(3);
    CHistory dialog(context);
    QStringList buttons;
    QString title;
    // The callback must be registered before OnClear, which does not return until the question box
    // is closed. It copies what the checks need and then rejects the box; without the reject the
    // test would hang.
    OnNextModal([&](QDialog& box) {
        buttons = ButtonTexts(box);
        title = box.windowTitle();
        SaveScreenshot(box, GetParam().language, "clear_question");
        box.reject();
    });
    dialog.OnClear();
    EXPECT_TRUE(buttons.contains(QString::fromUtf8(GetParam().ok)))
        << buttons.join(u'|').toStdString();
    EXPECT_TRUE(buttons.contains(QString::fromUtf8(GetParam().cancel)))
        << buttons.join(u'|').toStdString();
    EXPECT_EQ(title, QStringLiteral("CalvessaNet"));
}

TEST_P(ToolkitTexts, TheSaveDialogIsInTheChosenLanguage) {
    CHistory dialog(context);
    QString title, fileLabel;
    QStringList buttons;
    OnNextModal([&](QDialog& save) {
        title = save.windowTitle();
        // fileNameLabel is the object name inside Qt's own file dialog; a native dialog has no
        // such child. If it is not found, fileLabel stays empty and the comparison below fails.
        if (auto* label = save.findChild<QLabel*>(QStringLiteral("fileNameLabel")))
            fileLabel = label->text().remove(u'&');
        buttons = ButtonTexts(save);
        SaveScreenshot(save, GetParam().language, "save_dialog");
        save.reject();
    });
    // A rejected dialog gives an empty file name, so nothing is exported.
    EXPECT_EQ(dialog.chooseExportFile(), QString());
    EXPECT_EQ(title, QString::fromUtf8(GetParam().saveTitle));
    EXPECT_EQ(fileLabel, QString::fromUtf8(GetParam().fileLabel));
    EXPECT_TRUE(buttons.contains(QString::fromUtf8(GetParam().cancel)))
        << buttons.join(u'|').toStdString();
}

// The settings' refusals, the link's messages and the history's questions came with
// three different titles; each now says "CalvessaNet", as the main window does.
TEST_F(HistoryUiTest, EveryKindOfMessageBoxCarriesTheProgramsTitle) {
    struct Case {
        const char* what;
        std::function<void()> open;
    };
    CHistory history(context);
    const Case cases[] = {
        {"a settings refusal",
         [] { ShowMessage(nullptr, QMessageBox::Warning, QStringLiteral("out of range")); }},
        {"the history's clear question", [&] { history.OnClear(); }},
        {"a history or graph message",
         [] { ShowPlainMessage(nullptr, QMessageBox::Warning, QStringLiteral("no records")); }},
    };
    for (const Case& c : cases) {
        QString title;
        // A callback serves one modal box, so each case registers its own before it opens the box.
        // The title is declared inside the loop, so that one left from an earlier case cannot
        // satisfy the check.
        OnNextModal([&](QDialog& box) {
            title = box.windowTitle();
            box.reject();
        });
        c.open();
        EXPECT_EQ(title, QStringLiteral("CalvessaNet")) << c.what;
    }
}

TEST_P(ToolkitTexts, TheSaveDialogAsksInTheChosenLanguageBeforeItReplacesAFile) {
    const QString existing = folder.filePath(QStringLiteral("old.csv"));
    {
        // The inner block closes the file before the dialog looks for it. It stays empty: only its
        // existence makes the dialog ask.
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    CHistory dialog(context);
    QString question;
    OnNextModal([&](QDialog& save) {
        // Two modal levels: accept() below opens the question and waits inside it, so the inner
        // callback has to be registered first. Once the question is rejected, accept() returns
        // with the save dialog still open.
        OnNextModal([&](QDialog& box) {
            // With another kind of dialog the question stays empty, and the last check fails.
            if (auto* m = qobject_cast<QMessageBox*>(&box)) question = m->text();
            SaveScreenshot(box, GetParam().language, "replace_question");
            box.reject();
        });
        if (auto* name = save.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            name->setText(existing);
            save.accept();  // the file dialog asks first; "no" leaves it open
        }
        // Closes the save dialog that the refused question left open; chooseExportFile would
        // otherwise never return.
        save.reject();
    });
    EXPECT_EQ(dialog.chooseExportFile(), QString());
    EXPECT_TRUE(question.contains(QString::fromUtf8(GetParam().replacePart)))
        << question.toStdString();
}

// The last argument makes the language the end of the test's name, so it may hold only letters,
// digits and underscores. "OK" is the same in German, French and English, so there the cancel
// button is what proves the translation.
INSTANTIATE_TEST_SUITE_P(
    Languages, ToolkitTexts,
    ::testing::Values(ToolkitCase{"German", "OK", "Abbrechen", "Speichern unter",
                                  "Dateiname:", "existiert bereits"},
                      ToolkitCase{"Chinese", "确定", "取消", "另存为", "文件名称(N)：",
                                  "您想要替换它吗"},
                      ToolkitCase{"French", "OK", "Annuler", "Enregistrer sous",
                                  "Nom de fichier :", "existe déjà"}),
    [](const auto& p) { return std::string(p.param.language); });

}  // namespace
}  // namespace calvessa::testing
