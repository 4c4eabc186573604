// A message box that shows its text as written. QMessageBox takes a text that looks
// like markup for markup, and a message often carries what came from outside: a file
// name the user typed, the engine's reason with a console's id in it.
#pragma once

#include <QMessageBox>

namespace calvessa {

inline QMessageBox::StandardButton ShowPlainMessage(
    QWidget* parent, QMessageBox::Icon icon, const QString& text,
    QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    QMessageBox box(icon, QString(), text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace calvessa
