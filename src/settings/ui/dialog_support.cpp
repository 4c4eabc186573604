#include "settings/ui/dialog_support.h"

#include <QLineEdit>

namespace calvessa {

QString TextById(std::string_view id) {
    const std::string key(id);
    return qtTrId(key.c_str());
}

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    //% "Calvessa"
    QMessageBox box(icon, qtTrId("IDS_128"), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);  // a message may carry what the user typed
    box.exec();
}

void CutWhileTyping(QLineEdit* edit, std::function<std::string(std::string_view)> cut) {
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [edit, cut = std::move(cut)](const QString& text) {
                         const std::string utf8 = ToUtf8(text);
                         const std::string fitted = cut(utf8);
                         if (fitted != utf8) edit->setText(FromUtf8(fitted));
                     });
}

QString WriteFailedText() {
    //% "The console did not confirm the new settings. Please check them and save again."
    return qtTrId("IDP_WRITE_FAILED");
}

}  // namespace calvessa
