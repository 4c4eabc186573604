// The core never shows anything itself. What the user must be told goes through this
// interface: the UI shows a message box on its own thread, headless mode prints to
// standard error, tests record the calls.
#pragma once

#include <string>

namespace calvessa {

enum class NoticeKind { Information, Warning, Error };

class Notifier {
  public:
    virtual ~Notifier() = default;
    // May be called from any thread; implementations hand the text to their own thread.
    virtual void Notify(NoticeKind kind, const std::string& text) = 0;
};

// Drops every notice; for code paths that have nobody to tell.
class SilentNotifier final : public Notifier {
  public:
    void Notify(NoticeKind, const std::string&) override {}
};

}  // namespace calvessa
