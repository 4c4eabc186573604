/*
 * Reads console ids and names from the Devices table, for all rows or for one id. Both public
 * functions only hand a statement to ReadRows, which prepares, binds and steps it. It takes the
 * columns by position, so each SELECT must name the id first and the name second.
 */
#include "records/known_device.h"

namespace calvessa {
namespace {

std::optional<std::vector<KnownDevice>> ReadRows(sql::Connection& connection,
                                                 std::string_view sqlText,
                                                 std::initializer_list<sql::Param> params) {
    std::optional<sql::Statement> s = connection.Prepare(sqlText);
    if (!s || !s->BindAll(params)) return std::nullopt;
    std::vector<KnownDevice> devices;
    for (;;) {
        switch (s->Step()) {
            case sql::StepResult::Error:
                // A failure midway drops the rows already read, so a partial list is never
                // returned.
                return std::nullopt;
            case sql::StepResult::Done:
                return devices;
            case sql::StepResult::Row:
                // Copied into strings, because SQLite's column text lasts only until the next
                // step.
                devices.push_back({std::string(s->ColumnText(0)), std::string(s->ColumnText(1))});
                break;
        }
    }
}

}  // namespace

std::optional<std::vector<KnownDevice>> ReadKnownDevices(sql::Connection& connection) {
    return ReadRows(connection, "SELECT IP, DEVNAME FROM Devices", {});
}

std::optional<std::vector<KnownDevice>> ReadKnownDevices(sql::Connection& connection,
                                                         std::string_view deviceId) {
    return ReadRows(connection, "SELECT IP, DEVNAME FROM Devices WHERE IP = ?1", {deviceId});
}

}  // namespace calvessa
