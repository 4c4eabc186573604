// A records database the link cannot use is told once, when it becomes unusable, not at
// every download that finds it so: a broken file stays broken until the user acts, and a
// box a minute would bury the program. Once it is usable again, the next failure is told
// afresh. Shared by the start's device-name load and the poll thread's downloads.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "link/session_observer.h"

namespace calvessa {

class RecordsTrouble {
  public:
    explicit RecordsTrouble(SessionObserver& observer) : observer_(observer) {}

    // The database at `path` failed to open, for `reason`.
    void Failed(const std::filesystem::path& path, const std::string& reason) {
        {
            std::lock_guard lock(mutex_);
            if (failing_) return;
            failing_ = true;
        }
        observer_.RecordsDatabaseUnusable(path.string(), reason);
    }
    void Worked() {
        std::lock_guard lock(mutex_);
        failing_ = false;
    }

  private:
    SessionObserver& observer_;
    std::mutex mutex_;
    bool failing_ = false;  // guarded by mutex_
};

}  // namespace calvessa
