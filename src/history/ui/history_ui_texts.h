// The translated text of a history string number, and the texts built from them.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace calvessa {

QString HistoryText(int stringId);
// The 21 column captions of the current language, in UTF-8, as the export writes them.
std::vector<std::string> HistoryCaptionsUtf8();

}  // namespace calvessa
