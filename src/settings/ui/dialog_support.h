// Small helpers the three settings dialogs share: texts by translation id, UTF-8
// conversions, the program's message boxes, and edits that cut what is typed to the
// width of its console field at once, so the cut shows before saving.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

class QLineEdit;
class QWidget;

namespace calvessa {

// The translation of `id` (a NUL-terminated literal, as the forms keep them).
QString TextById(std::string_view id);
inline QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }
inline std::string ToUtf8(const QString& text) { return text.toStdString(); }

// An OK box with the program's title.
void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text);

// Every change of `edit`'s text goes through `cut`; a text that does not fit is
// replaced by its cut start at once.
void CutWhileTyping(QLineEdit* edit, std::function<std::string(std::string_view)> cut);

// The text shown when the console did not confirm a write.
QString WriteFailedText();

}  // namespace calvessa
