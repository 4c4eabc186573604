// The console list of the history browser and the graph: the stored consoles' names in
// the order of the program's language, with the entry the dialog opens on.
#pragma once

#include <QString>
#include <QStringList>

#include "history/history_context.h"

class QComboBox;

namespace calvessa {

// `names` in the collation of the program's language (the default locale), so that
// "attic", "Barn" and "Émile" stand as a reader of that language expects them.
QStringList SortedForLanguage(QStringList names);

// Fills `list` with the names of the consoles stored in the context's database and
// selects the connected console's entry (the first one without a connection). False
// with the engine's reason when the names could not be read; the list is then empty.
[[nodiscard]] bool FillConsoleList(QComboBox& list, const HistoryContext& context, QString* reason);

}  // namespace calvessa
