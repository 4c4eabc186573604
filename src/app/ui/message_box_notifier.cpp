#include "app/ui/message_box_notifier.h"

#include <QMessageBox>
#include <QMetaObject>
#include <QWidget>

namespace calvessa {

void MessageBoxNotifier::Notify(NoticeKind kind, const std::string& text) {
    const QString message = QString::fromStdString(text);
    QMetaObject::invokeMethod(
        context_,
        [context = context_, kind, message] {
            const QMessageBox::Icon icon = kind == NoticeKind::Error     ? QMessageBox::Critical
                                           : kind == NoticeKind::Warning ? QMessageBox::Warning
                                                                         : QMessageBox::Information;
            auto* box = new QMessageBox(icon, QStringLiteral("CalvessaNet"), message,
                                        QMessageBox::Ok, qobject_cast<QWidget*>(context));
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        },
        Qt::QueuedConnection);
}

}  // namespace calvessa
