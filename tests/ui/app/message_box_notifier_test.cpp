/*
 * Checks that a notice becomes a message box under the given window, living on the GUI thread even
 * when another thread sent it, with its text kept literal. Notify does not wait for the box to be
 * closed, and the box may appear only later, so the tests wait with EXPECT_SOON before they look
 * at it.
 */
#include "app/ui/message_box_notifier.h"
#include "expect_soon.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <thread>

namespace calvessa {
namespace {

using namespace Qt::StringLiterals;

// Finds the box through the window's children, so it also proves that the notifier made the window
// its parent; null while none exists.
QMessageBox* OpenBox(QWidget& parent) {
    const auto boxes = parent.findChildren<QMessageBox*>();
    return boxes.isEmpty() ? nullptr : boxes.first();
}

TEST(MessageBoxNotifier, NoticeFromALinkThreadAppearsOnTheGuiThreadWithoutBlockingTheCaller) {
    QWidget window;
    window.show();
    MessageBoxNotifier notifier(&window);
    std::thread link([&] {
        notifier.Notify(NoticeKind::Warning, "IP change or wifi off,Please restart the program.");
    });
    link.join();  // returned without anyone closing the box
    // The box can be built only once this thread runs events again, after join has returned.
    EXPECT_SOON(OpenBox(window) != nullptr, 5000);
    QMessageBox* box = OpenBox(window);
    EXPECT_EQ(box->text(), u"IP change or wifi off,Please restart the program."_s);
    EXPECT_EQ(box->windowTitle(), u"CalvessaNet"_s);
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->thread(), QApplication::instance()->thread());
    box->close();
}

TEST(MessageBoxNotifier, TextIsShownAsItIsNeverAsMarkup) {
    QWidget window;
    window.show();
    MessageBoxNotifier notifier(&window);
    // A path or a console's name may hold anything.
    notifier.Notify(NoticeKind::Warning, "saved in /home/<b>me</b>/QW8100.ini");
    EXPECT_SOON(OpenBox(window) != nullptr, 5000);
    EXPECT_EQ(OpenBox(window)->textFormat(), Qt::PlainText);
    EXPECT_EQ(OpenBox(window)->text(), u"saved in /home/<b>me</b>/QW8100.ini"_s);
    OpenBox(window)->close();
}

}  // namespace
}  // namespace calvessa
