// Shows the link's messages to the user. The link calls from its own threads; the box
// appears on the GUI thread and the caller does not wait for it.
#pragma once

#include <QObject>
#include <QString>

#include "common/notifier.h"

class QWidget;

namespace calvessa {

// A modal box with `text` shown as it is (never as markup: it may carry a path or a
// console's name), titled "CalvessaNet"; returns when the user closes it.
void ShowMessage(QWidget* parent, NoticeKind kind, const QString& text);

class MessageBoxNotifier final : public Notifier {
  public:
    // Boxes are parented to `context`, and dropped once it is gone.
    explicit MessageBoxNotifier(QObject* context) : context_(context) {}
    void Notify(NoticeKind kind, const std::string& text) override;

  private:
    QObject* context_;
};

}  // namespace calvessa
