// What the settings dialogs need from the station link: the blocks as the last sweep
// left them, the chosen console, the files of the data folder, and the three writes.
// The application hands the real session over; tests hand a fake one.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/notifier.h"
#include "link/items.h"
#include "link/station_data.h"
#include "settings/write_check.h"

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
    // Reads the blocks of these sweep indices from the console into the station data at
    // once; true when all of them arrived. Waits like the writes.
    virtual bool ReadBack(std::span<const std::size_t> indices) = 0;
};

// Starts a job on a worker that the application owns and joins at exit.
using StartWork = std::function<void(std::function<void()> job)>;

// How a confirmed write is checked: the blocks it wrote are read back at once (so that
// the next opening of a dialog shows what the console now holds, not the values of the
// last sweep), and the fields the console holds other than written are named.
struct WriteCheck {
    std::vector<std::size_t> blocks;  // sweep indices, in the order the write laid them out
    std::span<const WrittenField> fields;
    std::string failureText;  // the console did not confirm the write
    // The notice for the fields the console did not take as written.
    std::function<std::string(const std::vector<FieldName>&)> notTakenText;
};

// The job of a write with its check: one notice at most, and none when the console
// confirmed the write and holds what was written. A read-back that fails says nothing:
// the next sweep brings the blocks.
inline std::function<void()> CheckedWriteJob(std::function<bool()> write, SettingsLink& link,
                                             std::vector<std::uint8_t> written, WriteCheck check) {
    return [write = std::move(write), &link, written = std::move(written),
            check = std::move(check)] {
        if (!write()) {
            link.Notices().Notify(NoticeKind::Warning, check.failureText);
            return;
        }
        if (!link.ReadBack(check.blocks)) return;
        const StationSnapshot held = link.Snapshot();
        std::vector<std::uint8_t> heldBytes;
        for (const std::size_t index : check.blocks) {
            const Bytes b = held.Block(index);
            heldBytes.insert(heldBytes.end(), b.begin(), b.end());
        }
        const std::vector<FieldName> notTaken = FieldsNotTaken(check.fields, written, heldBytes);
        if (!notTaken.empty() && check.notTakenText)
            link.Notices().Notify(NoticeKind::Warning, check.notTakenText(notTaken));
    };
}

}  // namespace calvessa
