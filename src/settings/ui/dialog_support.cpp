#include "settings/ui/dialog_support.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTimeEdit>

#include "common/ui/plain_message_box.h"

namespace calvessa {

QString TextById(std::string_view id) {
    // A string_view need not end in a null character, which qtTrId relies on, hence the copy.
    const std::string key(id);
    return qtTrId(key.c_str());
}

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    (void)ShowPlainMessage(parent, icon, text);
}

void CutWhileTyping(QLineEdit* edit, std::function<std::string(std::string_view)> cut) {
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [edit, cut = std::move(cut)](const QString& text) {
                         const std::string utf8 = ToUtf8(text);
                         const std::string fitted = cut(utf8);
                         // setText fires textChanged again; the nested call finds the text already
                         // fitting and stops, provided `cut` leaves its own result unchanged.
                         if (fitted != utf8) edit->setText(FromUtf8(fitted));
                     });
}

namespace {

// The special text shows only while the picker holds its minimum, 00:00, so it is set
// only while the picker holds no time.
void ShowSetState(QTimeEdit* picker, bool set) {
    picker->setEnabled(set);
    picker->setSpecialValueText(set ? QString() : QStringLiteral("--:--"));
    if (!set) picker->setTime(picker->minimumTime());
}

}  // namespace

void BindTimeSet(QCheckBox* set, QTimeEdit* picker) {
    //% "Untick for no time"
    set->setToolTip(qtTrId("IDP_TIME_SET"));
    QObject::connect(set, &QCheckBox::toggled, picker,
                     [picker](bool checked) { ShowSetState(picker, checked); });
}

void ShowPickerTime(QCheckBox* set, QTimeEdit* picker, bool valid, int hour, int minute) {
    {
        const QSignalBlocker block(set);
        set->setChecked(valid);
    }
    ShowSetState(picker, valid);
    if (valid) picker->setTime(QTime(hour, minute));
}

QString WriteFailedText() {
    //% "The console did not confirm the new settings. Please check them and save again."
    return qtTrId("IDP_WRITE_FAILED");
}

WriteCheck DialogWriteCheck(std::vector<std::size_t> blocks, std::span<const WrittenField> fields) {
    WriteCheck check;
    check.blocks = std::move(blocks);
    check.fields = fields;
    check.failureText = ToUtf8(WriteFailedText());
    check.notTakenText = [](const std::vector<FieldName>& names) {
        QStringList shown;
        for (const FieldName& name : names)
            shown << (name.id.empty()
                          ? QString::fromUtf8(name.english.data(),
                                              static_cast<qsizetype>(name.english.size()))
                          : TextById(name.id));
        //% "The console did not take these settings as they were saved: %1. "
        //% "Please check them and save again."
        return ToUtf8(qtTrId("IDP_WRITE_NOT_TAKEN").arg(shown.join(QStringLiteral(", "))));
    };
    return check;
}

}  // namespace calvessa
