// Small helpers the three settings dialogs share: texts by translation id, UTF-8
// conversions, the program's message boxes, and edits that cut what is typed to the
// width of its console field at once, so the cut shows before saving.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings_link.h"

class QCheckBox;
class QLineEdit;
class QTimeEdit;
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

// A time picker that may hold no time: the check box beside it says whether it holds
// one. Unticked, the picker is disabled and shows "--:--".
void BindTimeSet(QCheckBox* set, QTimeEdit* picker);
// Shows `hour`:`minute`, or no time when `valid` is false.
void ShowPickerTime(QCheckBox* set, QTimeEdit* picker, bool valid, int hour, int minute);

// The text shown when the console did not confirm a write.
QString WriteFailedText();

// The check of a confirmed write of these blocks against these fields, with the texts of
// the user's language.
WriteCheck DialogWriteCheck(std::vector<std::size_t> blocks, std::span<const WrittenField> fields);

}  // namespace calvessa
