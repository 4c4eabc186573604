/*
 * Reads and writes the console's blocks over the link, one exchange at a time. Each exchange first
 * takes the gate, giving up after gateWait, and only then fetches the channel. Reads go through
 * ReadIndexedBlocks(), which gathers the replies and applies them to the store together; writes go
 * through Write(), which takes the write lock inside the gate when asked to.
 */
#include "link/block_exchange.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "link/frame.h"
#include "link/transport.h"

namespace calvessa {

namespace {

using BlockBuffer = std::array<std::uint8_t, kBlockReplyBufferSize>;

// Reads the blocks of `indices` (an index past the table is left out), the k-th into
// buffers[k], and hands those that arrived to the store in one step. The names of those
// that did not go to `failed` when given. Returns how many arrived.
std::size_t ReadIndexedBlocks(const ConsoleChannel& channel, StationData& data,
                              std::span<const std::size_t> indices,
                              std::vector<std::string_view>* failed) {
    // Sized once and never grown: the entries of `arrived` are views into these buffers and must
    // stay valid until ApplyBlocks() has returned.
    std::vector<BlockBuffer> buffers(indices.size());
    std::vector<IndexedBlock> arrived;
    arrived.reserve(indices.size());
    for (std::size_t k = 0; k < indices.size(); ++k) {
        // A skipped index is not counted as arrived, so ReadBlocks() returns false for a list that
        // holds one.
        if (indices[k] >= kBlockCount) continue;
        const BlockItem& item = kBlockItems[indices[k]];
        if (ReadBlock(channel, item.name, item.size, buffers[k]))
            arrived.push_back({indices[k], Bytes(buffers[k]).subspan(kFrameHeaderSize, item.size)});
        else if (failed)
            failed->push_back(item.name);
    }
    data.ApplyBlocks(arrived);
    return arrived.size();
}

}  // namespace

// The report tells three outcomes apart: gate not obtained, no connection, and a sweep with the
// names of the blocks that failed. Failed blocks do not keep the others from the store.
SweepReport ReadSweepReport(ConsoleLink& link, StationData& data) {
    SweepReport report;
    GateHold hold(link.Gate(), link.Timing().gateWait);
    if (!hold) return report;
    report.gateOpened = true;
    const ConsoleChannel channel = link.Channel();
    if (channel.fd < 0) {
        // Only a missing connection clears the store; a gate that stayed shut leaves the old
        // values in place.
        data.ResetStationData();
        return report;
    }
    report.connected = true;
    std::array<std::size_t, kBlockCount> all{};
    std::iota(all.begin(), all.end(), std::size_t{0});
    // All blocks of one sweep reach the store in one step.
    (void)ReadIndexedBlocks(channel, data, all, &report.failedBlocks);
    return report;
}

// True only if every index was read. An empty list gives true once the gate and a connection are
// there, and a missing connection leaves the store as it is, unlike in a sweep.
bool ReadBlocks(ConsoleLink& link, StationData& data, std::span<const std::size_t> indices) {
    GateHold hold(link.Gate(), link.Timing().gateWait);
    if (!hold) return false;
    const ConsoleChannel channel = link.Channel();
    if (channel.fd < 0) return false;
    return ReadIndexedBlocks(channel, data, indices, nullptr) == indices.size();
}

// True says only that the gate was obtained, even if no console was connected or some blocks
// failed.
bool ReadSweep(ConsoleLink& link, StationData& data) {
    return ReadSweepReport(link, data).gateOpened;
}

namespace {

bool Write(ConsoleLink& link, std::string_view item, Bytes payload, bool takeWriteLock) {
    GateHold hold(link.Gate(), link.Timing().gateWait);
    if (!hold) return false;
    const ConsoleChannel channel = link.Channel();
    if (!takeWriteLock) return WriteBlock(channel, item, payload);
    // Taken after the gate and released before it; code that needs both should keep this order, or
    // two threads could wait for each other.
    std::lock_guard lock(link.WriteLock());
    return WriteBlock(channel, item, payload);
}

}  // namespace

bool WriteSetup(ConsoleLink& link, std::span<const std::uint8_t, kDateTimeSize> dateTime,
                std::span<const std::uint8_t, kBacklightSize> backlight,
                std::span<const std::uint8_t, kPositionSize> position,
                std::span<const std::uint8_t, kUploadSize> upload,
                std::span<const std::uint8_t, kSetupSize> setup) {
    std::array<std::uint8_t, kSetupWriteSize> payload{};
    auto at = payload.begin();
    // The order of the parts is the layout of the payload. Their sizes must add up to
    // kSetupWriteSize, since the copy does not check for the end.
    for (Bytes part :
         {Bytes(dateTime), Bytes(backlight), Bytes(position), Bytes(upload), Bytes(setup)})
        at = std::copy(part.begin(), part.end(), at);
    return WriteSetup(link, payload);
}

bool WriteSetup(ConsoleLink& link, std::span<const std::uint8_t, kSetupWriteSize> payload) {
    // All five parts travel under the one SETUP name, and without the write lock, unlike the three
    // writes below.
    return Write(link, kBlockItems[kSetupIndex].name, payload, false);
}

bool WriteAlarm(ConsoleLink& link, std::span<const std::uint8_t, kAlarmSize> alarm) {
    return Write(link, kBlockItems[kAlarmIndex].name, alarm, true);
}

bool WriteCalibration(ConsoleLink& link,
                      std::span<const std::uint8_t, kCalibrationSize> calibration) {
    return Write(link, kBlockItems[kCalibrationIndex].name, calibration, true);
}

// The bytes go out as given, so a command byte set to 1 is sent as a command.
bool WriteFactory(ConsoleLink& link, std::span<const std::uint8_t, kFactorySize> factory) {
    return Write(link, kBlockItems[kFactoryIndex].name, factory, true);
}

}  // namespace calvessa
