/*
 * Shows the console's calibration values for editing and sends them back, with a CalibrationForm
 * between the widgets and the block. Each opening sets the texts, decodes a station snapshot into
 * the form and fills the edits from it. Save copies the edits into the form, which answers with a
 * range message or a block to write; the write runs as a background job after the dialog has
 * closed.
 */
#include "settings/ui/calibration_dialog.h"

#include <QLayout>
#include <QShowEvent>

#include "settings/ui/dialog_support.h"
#include "ui_calibration_dialog.h"

namespace calvessa {

CCalibration::CCalibration(SettingsLink& link, StartWork startWork, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::CCalibration>()),
      link_(link),
      startWork_(std::move(startWork)) {
    ui_->setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // names_, edits_ and units_ share one index, the one CalibrationEditOf takes, so the three
    // lists must keep the same order.
    names_ = {ui_->nameLabel0,  ui_->nameLabel1,  ui_->nameLabel2,  ui_->nameLabel3,
              ui_->nameLabel4,  ui_->nameLabel5,  ui_->nameLabel6,  ui_->nameLabel7,
              ui_->nameLabel8,  ui_->nameLabel9,  ui_->nameLabel10, ui_->nameLabel11,
              ui_->nameLabel12, ui_->nameLabel13, ui_->nameLabel14, ui_->nameLabel15};
    edits_ = {ui_->valueEdit0,  ui_->valueEdit1,  ui_->valueEdit2,  ui_->valueEdit3,
              ui_->valueEdit4,  ui_->valueEdit5,  ui_->valueEdit6,  ui_->valueEdit7,
              ui_->valueEdit8,  ui_->valueEdit9,  ui_->valueEdit10, ui_->valueEdit11,
              ui_->valueEdit12, ui_->valueEdit13, ui_->valueEdit14, ui_->valueEdit15};
    units_ = {ui_->unitLabel0,  ui_->unitLabel1,  ui_->unitLabel2,  ui_->unitLabel3,
              ui_->unitLabel4,  ui_->unitLabel5,  ui_->unitLabel6,  ui_->unitLabel7,
              ui_->unitLabel8,  ui_->unitLabel9,  ui_->unitLabel10, ui_->unitLabel11,
              ui_->unitLabel12, ui_->unitLabel13, ui_->unitLabel14, ui_->unitLabel15};
    connect(ui_->saveButton, &QPushButton::clicked, this, &CCalibration::OnSave);
}

// Ui::CCalibration is complete only in this source, and the unique_ptr needs that to delete it.
CCalibration::~CCalibration() = default;

void CCalibration::showEvent(QShowEvent* event) {
    // A window restored from the task bar keeps what the user typed.
    if (!event->spontaneous()) Open();
    QDialog::showEvent(event);
}

void CCalibration::Open() {
    //% "Calibration"
    setWindowTitle(qtTrId("IDD_315"));
    //% "Save"
    ui_->saveButton->setText(qtTrId("IDS_64"));
    //% "Wind direction"
    names_[kCalWindDirection]->setText(qtTrId("IDC_315_1174"));
    //% "Solar rad. gain"
    names_[kCalSolarGain]->setText(qtTrId("IDC_315_1175"));
    //% "UV gain"
    names_[kCalUvGain]->setText(qtTrId("IDC_315_1176"));
    //% "Wind gain"
    names_[kCalWindGain]->setText(qtTrId("IDC_315_1177"));
    //% "Rain gain"
    names_[kCalRainGain]->setText(qtTrId("IDC_315_1178"));
    // Covers the whole of names_, the five entries set above included, so the name from
    // CalibrationEditOf decides what is shown.
    for (std::size_t i = 0; i < kCalibrationEditCount; ++i) {
        const FieldName& name = CalibrationEditOf(i).name;
        // The light factor's label is a fixed text.
        if (name.id.empty())
            names_[i]->setText(QStringLiteral("1w/m2="));
        else
            names_[i]->setText(TextById(name.id));
    }

    const StationSnapshot snapshot = link_.Snapshot();
    // Either block falls back to a default one when it does not decode.
    form_.Open(
        CalibrationBlock::Decode(snapshot.Block(kCalibrationIndex)).value_or(CalibrationBlock{}),
        SetupBlock::Decode(snapshot.Block(kSetupIndex)).value_or(SetupBlock{}));
    for (std::size_t i = 0; i < kCalibrationEditCount; ++i) {
        edits_[i]->setText(FromUtf8(form_.texts()[i]));
        units_[i]->setText(FromUtf8(form_.UnitLabel(CalibrationEditOf(i).unit)));
    }
    // Without a linked console there is nothing to write to, so only viewing is possible.
    ui_->saveButton->setEnabled(!link_.LinkedMac().empty());
}

void CCalibration::OnSave() {
    for (std::size_t i = 0; i < kCalibrationEditCount; ++i)
        form_.texts()[i] = ToUtf8(edits_[i]->text());
    // The form checks its own texts, not the widgets, so the copy above has to come first.
    const auto result = form_.Save();
    if (const auto* refused = std::get_if<RangeMessage>(&result)) {
        //% "  Range of values: %1 to %2"
        const QString range =
            qtTrId("IDS_294").arg(FromUtf8(refused->lowText), FromUtf8(refused->highText));
        // A name without a translation id is shown as the plain text the message carries.
        const QString name = refused->nameId.empty() ? FromUtf8(std::string(refused->name))
                                                     : TextById(refused->nameId);
        ShowMessage(this, QMessageBox::Warning, name + range);
        // The dialog stays open with the typed values, and nothing has been sent.
        return;
    }
    // The local reference lets the job capture the link without capturing the dialog, which may be
    // gone when the job runs.
    SettingsLink& link = link_;
    const auto block = std::get<CalibrationBlock>(result).Encode();
    // The encoded bytes go in twice: the lambda's copy is what gets written, and the vector gives
    // the job the same bytes for its check, limited here to the calibration block and its fields.
    startWork_(CheckedWriteJob([&link, block] { return link.WriteCalibration(block); }, link,
                               {block.begin(), block.end()},
                               DialogWriteCheck({kCalibrationIndex}, CalibrationWriteFields())));
    accept();
}

}  // namespace calvessa
