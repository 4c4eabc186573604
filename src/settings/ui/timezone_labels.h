// The labels of the 104 time zones in the current language, in list order.
#pragma once

#include <QStringList>

namespace calvessa {

QStringList TimeZoneLabels();

}  // namespace calvessa
