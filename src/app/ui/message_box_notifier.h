// Shows the link's messages to the user. The link calls from its own threads; the box
// appears on the GUI thread and the caller does not wait for it.
#pragma once

#include <QObject>

#include "common/notifier.h"

namespace calvessa {

class MessageBoxNotifier final : public Notifier {
  public:
    // Boxes are parented to `context`, and dropped once it is gone.
    explicit MessageBoxNotifier(QObject* context) : context_(context) {}
    void Notify(NoticeKind kind, const std::string& text) override;

  private:
    QObject* context_;
};

}  // namespace calvessa
