/*
 * Moves the alarm settings between the widgets and an AlarmForm, which holds the values and makes
 * the decisions. Each opening decodes the blocks of a station snapshot into the form and fills the
 * widgets from it. A click on a header box reads the widgets into the form, lets the form change
 * its flags and shows them again. Save reads the widgets the same way, then either shows the
 * form's range message or passes the encoded block to a background job and closes.
 */
#include "settings/ui/alarm_dialog.h"

#include <QLayout>
#include <QShowEvent>

#include "settings/ui/dialog_support.h"
#include "ui_alarm_dialog.h"

namespace calvessa {

CAlarm::CAlarm(SettingsLink& link, StartWork startWork, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::CAlarm>()),
      link_(link),
      startWork_(std::move(startWork)) {
    // Creates the widgets, so it must run before the arrays below take their pointers.
    ui_->setupUi(this);
    BindTimeSet(ui_->clockSet, ui_->clockTime);
    // Ties the dialog to its layout's size hint, so it follows the length of the translated texts
    // and cannot be resized by hand.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Enable boxes in the order of the block's flags: high and low of each left row,
    // then the right block.
    checks_ = {ui_->highCheck0,  ui_->lowCheck0,   ui_->highCheck1,  ui_->lowCheck1,
               ui_->highCheck2,  ui_->lowCheck2,   ui_->highCheck3,  ui_->lowCheck3,
               ui_->highCheck4,  ui_->lowCheck4,   ui_->highCheck5,  ui_->lowCheck5,
               ui_->highCheck6,  ui_->lowCheck6,   ui_->highCheck7,  ui_->lowCheck7,
               ui_->rightCheck0, ui_->rightCheck1, ui_->rightCheck2, ui_->rightCheck3,
               ui_->rightCheck4};
    // The clock's box, rightCheck0, has no edit here, so edits 0 to 15 pair with the check of the
    // same index and later ones with the next: rightEdit1 is edit 16, its box is check 17.
    edits_ = {ui_->highEdit0, ui_->lowEdit0,   ui_->highEdit1,  ui_->lowEdit1,   ui_->highEdit2,
              ui_->lowEdit2,  ui_->highEdit3,  ui_->lowEdit3,   ui_->highEdit4,  ui_->lowEdit4,
              ui_->highEdit5, ui_->lowEdit5,   ui_->highEdit6,  ui_->lowEdit6,   ui_->highEdit7,
              ui_->lowEdit7,  ui_->rightEdit1, ui_->rightEdit2, ui_->rightEdit3, ui_->rightEdit4};
    units_ = {ui_->highUnit0, ui_->lowUnit0,   ui_->highUnit1,  ui_->lowUnit1,   ui_->highUnit2,
              ui_->lowUnit2,  ui_->highUnit3,  ui_->lowUnit3,   ui_->highUnit4,  ui_->lowUnit4,
              ui_->highUnit5, ui_->lowUnit5,   ui_->highUnit6,  ui_->lowUnit6,   ui_->highUnit7,
              ui_->lowUnit7,  ui_->rightUnit1, ui_->rightUnit2, ui_->rightUnit3, ui_->rightUnit4};
    // The signal is clicked, not toggled, because setChecked in ShowChecks does not emit it and so
    // cannot start this handler again. Reading the fields first keeps the boxes ticked since the
    // last read, which ShowChecks would otherwise overwrite.
    connect(ui_->maxHeader, &QCheckBox::clicked, this, [this](bool on) {
        ReadFields();
        form_.MaxClicked(on);
        ShowChecks();
    });
    connect(ui_->minHeader, &QCheckBox::clicked, this, [this](bool on) {
        ReadFields();
        form_.MinClicked(on);
        ShowChecks();
    });
    connect(ui_->selectAllHeader, &QCheckBox::clicked, this, [this](bool on) {
        ReadFields();
        form_.SelectAllClicked(on);
        ShowChecks();
    });
    connect(ui_->saveButton, &QPushButton::clicked, this, &CAlarm::OnSave);
}

// Defined here because the unique_ptr needs the complete Ui::CAlarm to delete it, and the header
// only declares that type.
CAlarm::~CAlarm() = default;

void CAlarm::showEvent(QShowEvent* event) {
    // A window restored from the task bar keeps what the user typed.
    if (!event->spontaneous()) Open();
    QDialog::showEvent(event);
}

void CAlarm::Open() {
    //% "Alarm"
    setWindowTitle(qtTrId("IDD_314"));
    //% "Save"
    ui_->saveButton->setText(qtTrId("IDS_64"));
    //% "Max"
    ui_->maxHeader->setText(qtTrId("IDS_27"));
    //% "Min"
    ui_->minHeader->setText(qtTrId("IDS_28"));
    //% "Select All"
    ui_->selectAllHeader->setText(qtTrId("IDC_314_1079"));
    //% "Alarm Clock"
    ui_->rightCheck0->setText(qtTrId("IDC_314_1066"));
    // The other quantity names are those of the range messages.
    for (std::size_t i = 0; i < kAlarmEditCount; i += 2) {
        // Only the even entries, the high boxes, get the quantity's name.
        if (i < 16) checks_[i]->setText(TextById(AlarmEditOf(i).name.id));
    }
    for (std::size_t i = kWindSpeedEdit; i < kAlarmEditCount; ++i)
        checks_[i + 1]->setText(TextById(AlarmEditOf(i).name.id));

    // One snapshot serves both blocks, so they come from the same state.
    const StationSnapshot snapshot = link_.Snapshot();
    // A block that does not decode is replaced by a default one, so the dialog still opens.
    form_.Open(AlarmBlock::Decode(snapshot.Block(kAlarmIndex)).value_or(AlarmBlock{}),
               SetupBlock::Decode(snapshot.Block(kSetupIndex)).value_or(SetupBlock{}));
    const AlarmFields& f = form_.fields();
    for (std::size_t i = 0; i < kAlarmEditCount; ++i) {
        edits_[i]->setText(FromUtf8(f.texts[i]));
        units_[i]->setText(FromUtf8(form_.UnitLabel(AlarmEditOf(i).unit)));
    }
    ShowPickerTime(ui_->clockSet, ui_->clockTime, f.clockSet, f.clockHour, f.clockMinute);
    ShowChecks();
    // With no linked console the values can be viewed but not saved.
    ui_->saveButton->setEnabled(!link_.LinkedMac().empty());
}

void CAlarm::ShowChecks() {
    const AlarmFields& f = form_.fields();
    for (std::size_t i = 0; i < kAlarmFlagCount; ++i) checks_[i]->setChecked(f.enabled[i]);
    ui_->maxHeader->setChecked(f.maxHeader);
    ui_->minHeader->setChecked(f.minHeader);
    ui_->selectAllHeader->setChecked(f.selectAllHeader);
}

// The three header boxes are not read here; their state reaches the form through the click
// handlers.
void CAlarm::ReadFields() {
    AlarmFields& f = form_.fields();
    for (std::size_t i = 0; i < kAlarmFlagCount; ++i) f.enabled[i] = checks_[i]->isChecked();
    for (std::size_t i = 0; i < kAlarmEditCount; ++i) f.texts[i] = ToUtf8(edits_[i]->text());
    f.clockSet = ui_->clockSet->isChecked();
    const QTime clock = ui_->clockTime->time();
    // An invalid time is passed on as -1 for hour and minute, which no real time uses.
    f.clockHour = clock.isValid() ? clock.hour() : -1;
    f.clockMinute = clock.isValid() ? clock.minute() : -1;
}

void CAlarm::OnSave() {
    ReadFields();
    const auto result = form_.Save();
    if (const auto* refused = std::get_if<RangeMessage>(&result)) {
        //% "  Range of values: %1 to %2"
        const QString range =
            qtTrId("IDS_294").arg(FromUtf8(refused->lowText), FromUtf8(refused->highText));
        // The range text begins with two blanks, which separate it from the name.
        ShowMessage(this, QMessageBox::Warning, TextById(refused->nameId) + range);
        return;
    }
    // The job captures the link and a copy of the block but not the dialog, since it may still run
    // after the dialog has closed. The link itself must outlive the job.
    SettingsLink& link = link_;
    const auto block = std::get<AlarmBlock>(result).Encode();
    startWork_(CheckedWriteJob([&link, block] { return link.WriteAlarm(block); }, link,
                               {block.begin(), block.end()},
                               DialogWriteCheck({kAlarmIndex}, AlarmWriteFields())));
    accept();
}

}  // namespace calvessa
