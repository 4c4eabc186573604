// A console's id or texts, and a name or path the user typed, are shown as written:
// markup in them is never drawn as markup.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <array>
#include <cstring>

#include "app/ui/main_window.h"
#include "app/ui/message_box_notifier.h"
#include "app/ui/translation.h"
#include "common/ui/plain_message_box.h"
#include "display/ui/about_dialog.h"
#include "expect_soon.h"
#include "link/station_data.h"
#include "settings/ui/dialog_support.h"
#include "widget_test_support.h"

namespace calvessa {
namespace {

using namespace Qt::StringLiterals;

using calvessa::testing::FakeLink;
using calvessa::testing::OnNextModal;

const QString kMarkup = u"<font size=7>EVIL</font><img src=x>"_s;

// The label is as large as the same text drawn plainly in its font: a large "EVIL"
// drawn from the markup is much larger, and its text would be read as "EVIL".
void ExpectShownAsWritten(const QLabel& label, const QString& text, const char* where) {
    EXPECT_TRUE(label.text().contains(text)) << where;
    QLabel plain;
    plain.setFont(label.font());
    plain.setWordWrap(label.wordWrap());
    plain.setMinimumSize(label.minimumSize());
    plain.setMaximumSize(label.maximumSize());
    plain.setTextFormat(Qt::PlainText);
    plain.setText(label.text());
    EXPECT_EQ(label.sizeHint(), plain.sizeHint()) << where << ": drawn as markup";
}

TEST(PlainText, AConsoleIdWithMarkupIsShownAsWrittenInTheStatusBar) {
    QTemporaryDir folder;
    ConfigFile config(folder.filePath(u"QW8100.ini"_s).toStdString());
    std::string languageName = "English";
    ShellTranslation translation;
    ASSERT_TRUE(translation.Install(languageName));
    FakeLink link;
    calvessa::testing::RecordingNotifier notifier;
    BackgroundWork work;
    FrameContext context;
    context.link = &link;
    context.work = &work;
    context.config = &config;
    context.languageName = &languageName;
    context.localIp = "127.0.0.1";
    context.notifier = &notifier;
    CMainFrame frame(std::move(context));
    link.status = {true, kMarkup.toStdString()};
    NotConnectedCycles cycles;
    frame.UpdateStatusBar(cycles);
    auto* pane = frame.findChild<QLabel*>(u"devicePane"_s);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(frame.deviceText(), u"Current Device:"_s + kMarkup);
    ExpectShownAsWritten(*pane, kMarkup, "status bar");
}

TEST(PlainText, AConsolesModelTextWithMarkupIsShownAsWrittenInTheStationInformation) {
    ShellTranslation translation;
    ASSERT_TRUE(translation.Install("English"));
    StationData data;
    std::array<std::uint8_t, kAboutSize> about{};
    const char model[] = "<h1>EVIL</h1>";  // 13 bytes of the 16-byte model field
    std::memcpy(about.data(), model, sizeof model);
    ASSERT_TRUE(data.ApplyBlock(kAboutIndex, about));
    CAbout dialog([&data] { return data.Snapshot(); });
    dialog.show();
    auto* line = dialog.findChild<QLabel*>(u"modelLine"_s);
    ASSERT_NE(line, nullptr);
    ExpectShownAsWritten(*line, u"<h1>EVIL</h1>"_s, "station information");
}

TEST(PlainText, EveryKindOfMessageBoxShowsMarkupAsWritten) {
    struct Case {
        const char* where;
        std::function<void()> show;
    };
    QObject context;
    MessageBoxNotifier notifier(&context);
    const Case cases[] = {
        // The history and graph dialogs: a path the user typed, the engine's reason.
        {"history and graph dialogs",
         [] { ShowPlainMessage(nullptr, QMessageBox::Warning, kMarkup); }},
        {"settings dialogs", [] { ShowMessage(nullptr, QMessageBox::Warning, kMarkup); }},
        {"start-up", [] { ShowMessage(nullptr, NoticeKind::Error, kMarkup); }},
        {"the link's notices",
         [&] {
             notifier.Notify(NoticeKind::Error, kMarkup.toStdString());
             QCoreApplication::processEvents();
         }},
    };
    for (const Case& c : cases) {
        bool checked = false;
        OnNextModal([&](QDialog& dialog) {
            auto* label = dialog.findChild<QLabel*>(u"qt_msgbox_label"_s);
            EXPECT_NE(label, nullptr) << c.where;
            if (label) ExpectShownAsWritten(*label, kMarkup, c.where);
            checked = true;
            dialog.accept();
        });
        c.show();
        EXPECT_SOON(checked, 10000);
    }
}

}  // namespace
}  // namespace calvessa
