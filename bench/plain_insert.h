// The yardstick of the record-store benchmarks: the same rows inserted by a plain loop
// over one prepared statement in one transaction, with nothing of the program around it.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "records/history_record.h"
#include "records/sqlite.h"

namespace calvessa::bench {

// Inserts `rows` for `ip`; row i gets the TIME text `timeOf(i)`, which must stay alive
// until the next row is bound. False when any step fails.
template <class TimeOf>
bool InsertPlainly(sql::Connection& c, std::string_view ip, std::span<const HistoryRecord> rows,
                   TimeOf&& timeOf) {
    auto st = c.Prepare(
        "INSERT INTO Records (IP, TIME, IN_TEMP, IN_HUMI, OUT_TEMP, OUT_HUMI, WIND_SPEED, "
        "GUST_SPEED, DEW_POINT, WIND_CHILL, WIND_DIR, ABS_BARO, REL_BARO, RAIN_RATE, "
        "DAY_RAIN, WEEK_RAIN, MONTH_RAIN, YEAR_RAIN, SOLAR, HEAT_INDEX, UVI) VALUES (?1, ?2, "
        "?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, "
        "?21)");
    if (!st || !c.Execute("BEGIN")) return false;
    st->BindText(1, ip);  // the same console for every row
    bool ok = true;
    for (std::size_t i = 0; i < rows.size() && ok; ++i) {
        const HistoryRecord& r = rows[i];
        st->BindTextNoCopy(2, timeOf(i));
        const int values[] = {r.inTemp,    r.inHumi,   r.outTemp,   r.outHumi,  r.windSpeed,
                              r.gustSpeed, r.dewPoint, r.windChill, r.windDir,  r.absBaro,
                              r.relBaro,   r.rainRate, r.dayRain,   r.weekRain, r.monthRain,
                              r.yearRain,  r.solar,    r.heatIndex, r.uvi};
        for (int v = 0; v < 19; ++v) st->BindInt(3 + v, values[v]);
        ok = st->Step() == sql::StepResult::Done;
        st->Reset();
    }
    return c.Execute(ok ? "COMMIT" : "ROLLBACK") && ok;
}

}  // namespace calvessa::bench
