// Why something failed, as the window tells the user: the system's reasons come in
// English, so the usual ones are said in the user's language, with the system's own
// words after them in parentheses.
#pragma once

#include <QString>
#include <string>

namespace calvessa {

// The reason for errno `error`, in the user's language where the program has the
// text, followed by `systemText` in parentheses; `systemText` alone for another error.
QString FailureReason(int error, const std::string& systemText);

// The same without the system's words, for a text that already puts the reason in
// parentheses: `systemText` only for an error without a text of the program's.
QString ShortFailureReason(int error, const std::string& systemText);

}  // namespace calvessa
