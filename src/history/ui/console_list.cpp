/*
 * Reads the device names from the database, sorts them by the default locale's collation and puts
 * them in the combo box, then selects the entry InitialListText picks from the context and the
 * first sorted name.
 */
#include "history/ui/console_list.h"

#include <QCollator>
#include <QComboBox>
#include <QLocale>
#include <algorithm>

#include "records/records_query.h"

namespace calvessa {

QStringList SortedForLanguage(QStringList names) {
    const QCollator collator{QLocale()};
    // Stable, so names that collate as equal keep the order they came in.
    std::stable_sort(names.begin(), names.end(), [&collator](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    return names;
}

bool FillConsoleList(QComboBox& list, const HistoryContext& context, QString* reason) {
    list.clear();
    RecordsQuery query;
    std::optional<std::vector<KnownDevice>> devices;
    if (query.Open(context.databasePath)) devices = query.Devices();
    if (!devices) {
        if (reason) *reason = QString::fromStdString(query.LastError());
        return false;
    }
    QStringList names;
    for (const KnownDevice& device : *devices) names << QString::fromStdString(device.name);
    names = SortedForLanguage(std::move(names));
    list.addItems(names);
    const std::string first = names.isEmpty() ? std::string() : names.constFirst().toStdString();
    const QString wanted = QString::fromStdString(InitialListText(context, first));
    // Without an exact match findText gives -1, which leaves no entry selected.
    list.setCurrentIndex(list.findText(wanted, Qt::MatchExactly));
    return true;
}

}  // namespace calvessa
