/*
 * Reads the console's kept blocks and decodes each on its own, so a missing record or an
 * undecodable block leaves the defaults of HistoryUnits for its part alone.
 */
#include "history/kept_units.h"

#include "link/alarm_calibration_factory_blocks.h"
#include "link/setup_blocks.h"
#include "records/device_blocks_store.h"

namespace calvessa {

HistoryUnits HistoryUnitsOf(const std::filesystem::path& database, std::string_view deviceId) {
    HistoryUnits units;
    if (const auto kept = LoadDeviceBlocks(database, deviceId)) {
        if (const auto setup = SetupBlock::Decode(kept->setup)) units.units = setup->Units();
        if (const auto calibration = CalibrationBlock::Decode(kept->calibration))
            units.luxPerWm2 = calibration->luxPerWm2;
    }
    return units;
}

}  // namespace calvessa
