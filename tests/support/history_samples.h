// History records as a console would hold them: each one distinct and in time order,
// so that a stored row tells which file and index it came from.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "common/bytes.h"
#include "link/history_sample.h"
#include "records/records_query.h"

namespace calvessa::testing {

using Sample = std::array<std::uint8_t, kHistorySampleBytes>;

inline Sample MakeSample(std::uint16_t fileId, std::uint32_t index) {
    Sample s{};
    // One minute apart from 2020-01-01 00:00; each file starts a month later.
    constexpr std::uint64_t kBase = 132223104000000000ull;
    const std::uint64_t minutes = std::uint64_t{fileId} * 43'200 + index;
    const std::uint64_t ft = kBase + minutes * 600'000'000ull + 123;
    StoreU32(s, 0, static_cast<std::uint32_t>(ft));
    StoreU32(s, 4, static_cast<std::uint32_t>(ft >> 32));
    StoreS16(s, 8, static_cast<std::int16_t>(index % 30'000));
    StoreU8(s, 10, static_cast<std::uint8_t>(fileId));
    StoreS16(s, 16, static_cast<std::int16_t>(-static_cast<int>(index % 400)));
    StoreS32(s, 36, static_cast<std::int32_t>(index));
    StoreS32(s, 56, static_cast<std::int32_t>(fileId) * 1000);
    return s;
}

// A file as the console lists it. Record i of it is MakeSample(source, first + i), so that
// a console reset or replaced can hold records that were stored before under another id.
struct SampleFile {
    std::uint16_t id = 0;
    std::uint32_t count = 0;
    std::uint16_t source = 0;  // 0: the file's own id
    std::uint32_t first = 0;

    Sample Record(std::uint32_t i) const { return MakeSample(source ? source : id, first + i); }
};

// The rows a database should hold for these [first, end) ranges of files, in order.
struct RowRange {
    std::uint16_t fileId;
    std::uint32_t first, end;
};

inline std::vector<HistoryRecord> ExpectedRows(const std::vector<RowRange>& ranges) {
    std::vector<HistoryRecord> rows;
    for (const RowRange& r : ranges)
        for (std::uint32_t i = r.first; i < r.end; ++i)
            rows.push_back(DecodeHistorySample(MakeSample(r.fileId, i)));
    return rows;
}

// Every stored row of one console in the database file, in time order. A row that does
// not read back whole is left out, so that it shows as a difference.
inline std::vector<HistoryRecord> StoredRows(const std::filesystem::path& database,
                                             std::string_view deviceId) {
    std::vector<HistoryRecord> rows;
    RecordsQuery query;
    if (!query.Open(database)) return rows;
    (void)query.ForEachRecord({"0000", "9999"}, deviceId, [&rows](const StoredRow& row) {
        if (auto r = RecordFromStored(row)) rows.push_back(*r);
        return true;
    });
    return rows;
}

}  // namespace calvessa::testing
