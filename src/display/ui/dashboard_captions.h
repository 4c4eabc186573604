// The dashboard's caption texts, loaded once from the current language's string table.
#pragma once

#include <QHash>
#include <QString>

namespace calvessa {

// Ids 4 to 31, 295, 170 and 296, keyed by id. A text missing from the loaded tables
// falls back to its English form, so the dashboard never shows a bare id.
QHash<int, QString> LoadDashboardCaptions();

}  // namespace calvessa
