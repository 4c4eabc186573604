/*
 * Shows text in message boxes in two ways: ShowMessage blocks its caller until the box is closed,
 * while Notify queues the box for the thread of its context object and returns.
 */
#include "app/ui/message_box_notifier.h"

#include <QMessageBox>
#include <QMetaObject>
#include <QWidget>

#include "common/program_title.h"

namespace calvessa {

namespace {

QMessageBox::Icon IconFor(NoticeKind kind) {
    return kind == NoticeKind::Error     ? QMessageBox::Critical
           : kind == NoticeKind::Warning ? QMessageBox::Warning
                                         : QMessageBox::Information;
}

}  // namespace

void ShowMessage(QWidget* parent, NoticeKind kind, const QString& text) {
    QMessageBox box(IconFor(kind), QString::fromUtf8(kProgramTitle), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void MessageBoxNotifier::Notify(NoticeKind kind, const std::string& text) {
    const QString message = QString::fromStdString(text);
    // Queued even when the caller is on that thread. The text is captured by value, since the
    // caller's string may be gone when the box is built.
    QMetaObject::invokeMethod(
        context_,
        [context = context_, kind, message] {
            // With the application object as context the cast gives null and the box has no
            // parent; WA_DeleteOnClose then frees it.
            auto* box = new QMessageBox(IconFor(kind), QString::fromUtf8(kProgramTitle), message,
                                        QMessageBox::Ok, qobject_cast<QWidget*>(context));
            box->setTextFormat(Qt::PlainText);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        },
        Qt::QueuedConnection);
}

}  // namespace calvessa
