#include "link/block_exchange.h"

#include <algorithm>
#include <array>
#include <vector>

#include "link/frame.h"
#include "link/transport.h"

namespace calvessa {

SweepReport ReadSweepReport(ConsoleLink& link, StationData& data) {
    SweepReport report;
    GateHold hold(link.Gate(), link.Timing().gateWait);
    if (!hold) return report;
    report.gateOpened = true;
    const ConsoleChannel channel = link.Channel();
    if (channel.fd < 0) {
        data.ResetStationData();
        return report;
    }
    report.connected = true;
    std::vector<std::array<std::uint8_t, kBlockReplyBufferSize>> buffers(kBlockCount);
    std::vector<IndexedBlock> arrived;
    arrived.reserve(kBlockCount);
    for (std::size_t i = 0; i < kBlockCount; ++i) {
        const BlockItem& item = kBlockItems[i];
        if (ReadBlock(channel, item.name, item.size, buffers[i]))
            arrived.push_back({i, Bytes(buffers[i]).subspan(kFrameHeaderSize, item.size)});
        else
            report.failedBlocks.push_back(item.name);
    }
    // All blocks of one sweep reach the store in one step.
    data.ApplyBlocks(arrived);
    return report;
}

bool ReadBlocks(ConsoleLink& link, StationData& data, std::span<const std::size_t> indices) {
    GateHold hold(link.Gate(), link.Timing().gateWait);
    if (!hold) return false;
    const ConsoleChannel channel = link.Channel();
    if (channel.fd < 0) return false;
    std::vector<std::array<std::uint8_t, kBlockReplyBufferSize>> buffers(indices.size());
    std::vector<IndexedBlock> arrived;
    arrived.reserve(indices.size());
    for (std::size_t k = 0; k < indices.size(); ++k) {
        if (indices[k] >= kBlockCount) continue;
        const BlockItem& item = kBlockItems[indices[k]];
        if (ReadBlock(channel, item.name, item.size, buffers[k]))
            arrived.push_back({indices[k], Bytes(buffers[k]).subspan(kFrameHeaderSize, item.size)});
    }
    data.ApplyBlocks(arrived);
    return arrived.size() == indices.size();
}

bool ReadSweep(ConsoleLink& link, StationData& data) {
    return ReadSweepReport(link, data).gateOpened;
}

namespace {

bool Write(ConsoleLink& link, std::string_view item, Bytes payload, bool takeWriteLock) {
    GateHold hold(link.Gate(), link.Timing().gateWait);
    if (!hold) return false;
    const ConsoleChannel channel = link.Channel();
    if (!takeWriteLock) return WriteBlock(channel, item, payload);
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
    for (Bytes part :
         {Bytes(dateTime), Bytes(backlight), Bytes(position), Bytes(upload), Bytes(setup)})
        at = std::copy(part.begin(), part.end(), at);
    return WriteSetup(link, payload);
}

bool WriteSetup(ConsoleLink& link, std::span<const std::uint8_t, kSetupWriteSize> payload) {
    return Write(link, kBlockItems[kSetupIndex].name, payload, false);
}

bool WriteAlarm(ConsoleLink& link, std::span<const std::uint8_t, kAlarmSize> alarm) {
    return Write(link, kBlockItems[kAlarmIndex].name, alarm, true);
}

bool WriteCalibration(ConsoleLink& link,
                      std::span<const std::uint8_t, kCalibrationSize> calibration) {
    return Write(link, kBlockItems[kCalibrationIndex].name, calibration, true);
}

bool WriteFactory(ConsoleLink& link, std::span<const std::uint8_t, kFactorySize> factory) {
    return Write(link, kBlockItems[kFactoryIndex].name, factory, true);
}

}  // namespace calvessa
