// Every translated text of the status bar and of the dashboard's fixed layer fits its box
// in every language, measured with the fonts the program draws them with.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/language.h"
#include "app/ui/main_window.h"
#include "app/ui/translation.h"
#include "display/ui/dashboard_captions.h"
#include "display/ui/dashboard_painter.h"
#include "widget_test_support.h"

namespace calvessa {
namespace {

using namespace Qt::StringLiterals;

// The width a text takes as it is drawn: a doubled "&&" shows as one "&".
int DrawnWidth(const QFontMetrics& metrics, const QString& text) {
    return metrics.size(Qt::TextSingleLine | Qt::TextShowMnemonic, text).width();
}

// Taken from the program's own table, so a language added there is measured without a change here.
std::vector<std::string> LanguageNames() {
    std::vector<std::string> names;
    for (const LanguageEntry& entry : kLanguages) names.emplace_back(entry.name);
    return names;
}

class TextsFitTest : public ::testing::TestWithParam<std::string> {
  protected:
    // Installed before the test body runs, because the window and the captions take their texts
    // from the translation in force when they are made.
    void SetUp() override { ASSERT_TRUE(translation.Install(GetParam())); }
    ShellTranslation translation;
};

TEST_P(TextsFitTest, StatusBarTextsFitTheirPanes) {
    QTemporaryDir folder;
    ConfigFile config{folder.filePath(u"QW8100.ini"_s).toStdString()};
    std::string languageName = GetParam();
    testing::FakeLink link;
    BackgroundWork work;
    SilentNotifier notifier;
    FrameContext context;
    context.link = &link;
    context.work = &work;
    context.config = &config;
    context.notifier = &notifier;
    context.languageName = &languageName;
    context.localIp = "255.255.255.255";  // the widest address there is
    CMainFrame frame(std::move(context));
    auto* dashboard = new QWidget;
    dashboard->setFixedSize(900, 600);
    frame.SetDashboard(dashboard);
    // Shown so that the layout gives the panes their real widths; the dashboard's fixed 900 by 600
    // sets the width of the frame.
    frame.show();

    auto* localIp = frame.statusBar()->findChild<QLabel*>(u"localIpPane"_s);
    auto* device = frame.statusBar()->findChild<QLabel*>(u"devicePane"_s);
    ASSERT_TRUE(localIp && device);
    ASSERT_EQ(frame.width(), 900);  // the panes share the dashboard's width

    const QString ipText = frame.localIpText();
    // contentsRect leaves out the label's frame and margins, so the text is held to the room it
    // really has.
    EXPECT_LE(DrawnWidth(localIp->fontMetrics(), ipText), localIp->contentsRect().width())
        << ipText.toStdString();
    for (const DevicePaneText pane : {DevicePaneText::kPleaseWait, DevicePaneText::kCheckWifi}) {
        const QString text = DevicePaneTextFor(pane, {});
        EXPECT_LE(DrawnWidth(device->fontMetrics(), text), device->contentsRect().width())
            << text.toStdString();
    }
}

TEST_P(TextsFitTest, DashboardCaptionsFitTheirBoxes) {
    const DashboardCaptions captions = LoadDashboardCaptions();
    for (const FixedText& t : DashboardFixedTexts()) {
        const QString text = captions.value(t.id);
        // An empty text would measure 0 and pass the width check, so a caption missing from a
        // language has to fail here first.
        ASSERT_FALSE(text.isEmpty()) << t.id;
        // The font height differs from text to text, so the metrics are made anew for each one.
        const QFontMetrics metrics(DashboardFont(t.fontHeight));
        EXPECT_LE(DrawnWidth(metrics, text), t.place.box.width())
            << "string " << t.id << " \"" << text.toStdString() << "\"";
    }
}

// The language name also becomes part of the test's name. GoogleTest accepts just letters, digits
// and underscores there and wants the names unique, which the entries of kLanguages must satisfy.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextsFitTest, ::testing::ValuesIn(LanguageNames()),
                         [](const auto& param) { return param.param; });

}  // namespace
}  // namespace calvessa
