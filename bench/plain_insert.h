// The yardsticks of the record-store benchmarks: the same rows inserted with nothing of
// the program's store around them, committed every `rowsPerTransaction` rows as the
// download commits its chunks.
#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/history_record.h"
#include "records/sqlite.h"

namespace calvessa::bench {

// One prepared one-row statement through the program's thin SQLite layer. Row i gets the
// TIME text `timeOf(i)`, which must stay alive until the next row is bound.
template <class TimeOf>
bool InsertPlainly(sql::Connection& c, std::string_view deviceId,
                   std::span<const HistoryRecord> rows, TimeOf&& timeOf,
                   std::size_t rowsPerTransaction) {
    // ?1 is the device, ?2 the TIME text, and ?3 to ?21 the 19 readings in column order.
    auto st = c.Prepare(
        "INSERT INTO Records (IP, TIME, IN_TEMP, IN_HUMI, OUT_TEMP, OUT_HUMI, WIND_SPEED, "
        "GUST_SPEED, DEW_POINT, WIND_CHILL, WIND_DIR, ABS_BARO, REL_BARO, RAIN_RATE, "
        "DAY_RAIN, WEEK_RAIN, MONTH_RAIN, YEAR_RAIN, SOLAR, HEAT_INDEX, UVI) VALUES (?1, ?2, "
        "?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, "
        "?21)");
    // No transaction has been opened yet, so there is nothing to roll back.
    if (!st) return false;
    (void)st->BindText(1, deviceId);  // the same console for every row
    bool ok = true;
    for (std::size_t i = 0; i < rows.size() && ok; ++i) {
        // Opens a transaction at the first row of each group. With 10 rows and groups of 4, BEGIN
        // runs at i = 0, 4 and 8, and COMMIT after i = 3, 7 and 9. The previous group is already
        // committed here, so a failed BEGIN can return directly. rowsPerTransaction is a divisor
        // and must not be zero.
        if (i % rowsPerTransaction == 0 && !c.Execute("BEGIN")) return false;
        const HistoryRecord& r = rows[i];
        (void)st->BindTextNoCopy(2, timeOf(i));
        // The order must follow the column list after TIME, since values are matched to columns by
        // position alone.
        const int values[] = {r.inTemp,    r.inHumi,   r.outTemp,   r.outHumi,  r.windSpeed,
                              r.gustSpeed, r.dewPoint, r.windChill, r.windDir,  r.absBaro,
                              r.relBaro,   r.rainRate, r.dayRain,   r.weekRain, r.monthRain,
                              r.yearRain,  r.solar,    r.heatIndex, r.uvi};
        for (int v = 0; v < 19; ++v) (void)st->BindInt(3 + v, values[v]);
        ok = st->Step() == sql::StepResult::Done;
        st->Reset();
        // The first test commits a last group that is shorter than rowsPerTransaction.
        if (ok && (i + 1 == rows.size() || (i + 1) % rowsPerTransaction == 0))
            ok = c.Execute("COMMIT");
    }
    // Undoes only the group in progress; groups committed earlier stay in the database.
    if (!ok) (void)c.Execute("ROLLBACK");
    return ok;
}

// The C API alone: `perStatement` rows a statement, the tail one by one, ready-made TIME
// texts, a commit every `rowsPerTransaction` rows (a multiple of `perStatement`).
inline bool InsertRawMultiRow(sqlite3* db, const char* deviceId,
                              std::span<const HistoryRecord> rows,
                              const std::vector<std::string>& times, int perStatement,
                              std::size_t rowsPerTransaction) {
    // Builds a statement for n rows that share ?1 as the device, with 20 parameters of their own
    // each. For n = 2 the rows use ?2 to ?21 and ?22 to ?41. The result is null if preparing
    // fails.
    auto prepare = [db, deviceId](int n) {
        std::string text =
            "INSERT INTO Records (IP, TIME, IN_TEMP, IN_HUMI, OUT_TEMP, OUT_HUMI, WIND_SPEED, "
            "GUST_SPEED, DEW_POINT, WIND_CHILL, WIND_DIR, ABS_BARO, REL_BARO, RAIN_RATE, "
            "DAY_RAIN, WEEK_RAIN, MONTH_RAIN, YEAR_RAIN, SOLAR, HEAT_INDEX, UVI) VALUES ";
        for (int row = 0; row < n; ++row) {
            text += row ? ", (?1" : "(?1";
            for (int p = 0; p < 20; ++p) text += ", ?" + std::to_string(2 + row * 20 + p);
            text += ')';
        }
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v3(db, text.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        // Bound once, because sqlite3_reset keeps bindings. SQLITE_STATIC means SQLite makes no
        // copy, so deviceId must outlive both statements.
        if (s) sqlite3_bind_text(s, 1, deviceId, -1, SQLITE_STATIC);
        return s;
    };
    sqlite3_stmt* many = prepare(perStatement);
    sqlite3_stmt* one = prepare(1);
    bool ok = many && one;
    // Binds row i with its TIME at parameter `first` and its readings at the 19 that follow.
    // `times` needs an entry for every row, and its strings must stay unchanged until the
    // statement has run.
    auto bind = [&](sqlite3_stmt* s, int first, std::size_t i) {
        const HistoryRecord& r = rows[i];
        sqlite3_bind_text(s, first, times[i].data(), static_cast<int>(times[i].size()),
                          SQLITE_STATIC);
        const int values[] = {r.inTemp,    r.inHumi,   r.outTemp,   r.outHumi,  r.windSpeed,
                              r.gustSpeed, r.dewPoint, r.windChill, r.windDir,  r.absBaro,
                              r.relBaro,   r.rainRate, r.dayRain,   r.weekRain, r.monthRain,
                              r.yearRain,  r.solar,    r.heatIndex, r.uvi};
        for (int v = 0; v < 19; ++v) sqlite3_bind_int(s, first + 1 + v, values[v]);
    };
    std::size_t i = 0;
    while (ok && i < rows.size()) {
        ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
        // Caps the transaction at the rows left. With 120 rows, 50 a statement and 100 a
        // transaction, the first transaction runs two full statements; the second ends at 120,
        // where 100 + 50 no longer fits, so its 20 rows go in singly.
        const std::size_t end = std::min(rows.size(), i + rowsPerTransaction);
        for (; ok && i + static_cast<std::size_t>(perStatement) <= end; i += perStatement) {
            // Row k of the statement starts at parameter 2 + k * 20, matching the numbering in
            // prepare: k = 1 puts its TIME at ?22.
            for (int k = 0; k < perStatement; ++k) bind(many, 2 + k * 20, i + k);
            ok = sqlite3_step(many) == SQLITE_DONE;
            sqlite3_reset(many);
        }
        for (; ok && i < end; ++i) {
            bind(one, 2, i);
            ok = sqlite3_step(one) == SQLITE_DONE;
            sqlite3_reset(one);
        }
        ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Also reached when preparing or BEGIN failed; with no transaction open the ROLLBACK merely
    // returns an error, which is ignored.
    if (!ok) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    // Finalizing a null statement does nothing, so this also covers a failed prepare. Both must be
    // gone before the caller can close db with sqlite3_close.
    sqlite3_finalize(many);
    sqlite3_finalize(one);
    return ok;
}

}  // namespace calvessa::bench
