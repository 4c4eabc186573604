// Any TIME text and readings as a row of the records database gives them back: what a
// file changed by hand, or by an older version, may hold. A row that reads back must
// give its TIME again when formatted.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "records/records_database.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace calvessa;
    if (size == 0) return 0;
    const std::size_t timeLength = data[0] % 24;
    if (size < 1 + timeLength) return 0;
    const std::string_view time(reinterpret_cast<const char*>(data + 1), timeLength);
    std::array<std::int64_t, kRecordReadings> readings{};
    const std::uint8_t* rest = data + 1 + timeLength;
    const std::size_t restSize = size - 1 - timeLength;
    std::memcpy(readings.data(), rest, std::min(restSize, sizeof readings));
    const std::optional<HistoryRecord> record = RecordFromStored(time, readings);
    if (!record) return 0;
    std::array<char, 24> text{};
    if (FormatRecordTime(*record, text) != time) std::abort();
    return 0;
}
