// What the settings dialogs need from the station link: the blocks as the last sweep
// left them, the chosen console, the files of the data folder, and the three writes.
// The application hands the real session over; tests hand a fake one.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "common/notifier.h"
#include "link/items.h"
#include "link/station_data.h"

namespace calvessa {

class SettingsLink {
  public:
    virtual ~SettingsLink() = default;

    // Quick, callable on the GUI thread.
    virtual StationSnapshot Snapshot() = 0;
    virtual std::string LinkedMac() = 0;
    // The id under which the connected console is stored in the records database.
    virtual std::string CurrentDeviceId() = 0;
    virtual std::filesystem::path DatabasePath() = 0;
    virtual std::filesystem::path TimeZonePath() = 0;
    // Reloads the device names after a rename, so that the status bar shows the new one.
    virtual void LoadDeviceNames() = 0;
    // Where a write that the console did not confirm is reported.
    virtual Notifier& Notices() = 0;

    // Each waits for the link's exchanges, so it runs on a worker, never on the GUI
    // thread. True when the console confirmed the write.
    virtual bool WriteSetup(const std::array<std::uint8_t, kSetupWriteSize>& payload) = 0;
    virtual bool WriteAlarm(const std::array<std::uint8_t, kAlarmSize>& block) = 0;
    virtual bool WriteCalibration(const std::array<std::uint8_t, kCalibrationSize>& block) = 0;
};

// Starts a job on a worker that the application owns and joins at exit.
using StartWork = std::function<void(std::function<void()> job)>;

// The job of a write: the write itself, and one notice with `failureText` when the
// console did not confirm it. A write that succeeds says nothing.
inline std::function<void()> WriteJob(std::function<bool()> write, Notifier& notices,
                                      std::string failureText) {
    return [write = std::move(write), &notices, text = std::move(failureText)] {
        if (!write()) notices.Notify(NoticeKind::Warning, text);
    };
}

}  // namespace calvessa
