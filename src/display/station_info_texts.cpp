/*
 * Decodes the ABOUT block and joins each label to its text, falling back to a default StationInfo
 * when decoding fails.
 */
#include "display/station_info_texts.h"

#include "link/readings_blocks.h"

namespace calvessa {

StationInfoLines MakeStationInfoLines(Bytes about, const StationInfoLines& labels) {
    const StationInfo info = StationInfo::Decode(about).value_or(StationInfo{});
    const std::array<const std::string*, kStationInfoLineCount> values{
        &info.model,           &info.totalStorage,   &info.availableStorage,
        &info.hardwareVersion, &info.osVersion,      &info.softwareVersion,
        &info.frequency,       &info.indoorSensorId, &info.outdoorSensorId,
        &info.macText,         &info.ipText};
    StationInfoLines lines;
    // Labels and values are matched by position alone, so both must keep the same order.
    for (std::size_t i = 0; i < kStationInfoLineCount; ++i) lines[i] = labels[i] + *values[i];
    return lines;
}

}  // namespace calvessa
