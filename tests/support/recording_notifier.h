// Keeps every notice, so that a test can say exactly what the user would have seen.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "common/notifier.h"

namespace calvessa::testing {

class RecordingNotifier final : public Notifier {
  public:
    void Notify(NoticeKind, const std::string& text) override {
        std::lock_guard lock(mutex_);
        texts_.push_back(text);
    }
    std::vector<std::string> texts() const {
        std::lock_guard lock(mutex_);
        return texts_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        texts_.clear();
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> texts_;
};

}  // namespace calvessa::testing
