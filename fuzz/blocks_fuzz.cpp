// Any bytes through every block decoder, and the station information through its texts.
#include <cstddef>
#include <cstdint>

#include "display/station_info_texts.h"
#include "link/alarm_calibration_factory_blocks.h"
#include "link/readings_blocks.h"
#include "link/setup_blocks.h"

namespace calvessa {
namespace {

// The comma fold calls Decode on one block type after another, left to right, each with the same
// whole input. Results are dropped because a crash or sanitizer report is what the run looks for;
// a new decoder joins by being named in the list below.
template <class... Block>
void DecodeEach(Bytes bytes) {
    ((void)Block::Decode(bytes), ...);
}

}  // namespace
}  // namespace calvessa

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace calvessa;
    const Bytes bytes(data, size);
    DecodeEach<LiveRecord, ExtremesRecord, StationInfo, DateTimeBlock, BacklightBlock,
               PositionBlock, UploadBlock, SetupBlock, SetupWritePayload, AlarmBlock,
               CalibrationBlock, FactoryBlock>(bytes);
    (void)FactoryBlock::DecodeRead(bytes);
    (void)MakeStationInfoLines(bytes, StationInfoLines{});
    return 0;
}
