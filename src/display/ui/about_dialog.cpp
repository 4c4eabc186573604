/*
 * Shows the station information in a dialog that is refilled whenever the program shows it. Fill
 * translates the labels, takes a fresh snapshot, has MakeStationInfoLines join the two and writes
 * the results into the line widgets, while lines() reads the same widgets back in the same order.
 */
#include "display/ui/about_dialog.h"

#include <QLayout>
#include <QShowEvent>

#include "display/station_info_texts.h"
#include "ui_about_dialog.h"

namespace calvessa {

// The snapshot function is only stored here; its first call comes with the first show, so it must
// be callable by then.
CAbout::CAbout(std::function<StationSnapshot()> snapshot, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CAbout>()), snapshot_(std::move(snapshot)) {
    ui_->setupUi(this);
    // The layout holds the dialog at its size hint, so it follows the length of the texts and the
    // user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Defined here because deleting the Ui object needs its complete type, which the generated header
// supplies.
CAbout::~CAbout() = default;

void CAbout::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window, and leave the texts as they are.
    if (!event->spontaneous()) Fill();
    QDialog::showEvent(event);
}

QStringList CAbout::lines() const {
    QStringList out;
    for (const QLabel* line :
         {ui_->modelLine, ui_->totalStorageLine, ui_->availableStorageLine,
          ui_->hardwareVersionLine, ui_->osVersionLine, ui_->softwareVersionLine,
          ui_->frequencyLine, ui_->indoorSensorIdLine, ui_->outdoorSensorIdLine, ui_->macTextLine,
          ui_->ipTextLine})
        out << line->text();
    return out;
}

void CAbout::Fill() {
    //% "About"
    setWindowTitle(qtTrId("IDS_124"));
    // The trailing blanks in the labels matter, since the value is appended without a separator.
    const QString labels[kStationInfoLineCount] = {
        //% "Model:  "
        qtTrId("IDS_152"),
        //% "The total storage capacity:  "
        qtTrId("IDS_153"),
        //% "Available storage capacity:  "
        qtTrId("IDS_154"),
        //% "Hardware Version:  "
        qtTrId("IDS_155"),
        //% "OS version:  "
        qtTrId("IDS_156"),
        //% "Software version:  "
        qtTrId("IDS_157"),
        //% "Frequency:  "
        qtTrId("IDS_158"),
        //% "Indoor  ID:  "
        qtTrId("IDS_159"),
        //% "Outdoor  ID:  "
        qtTrId("IDS_160"),
        //% "MAC:  "
        qtTrId("IDS_161"),
        //% "Device IP:  "
        qtTrId("IDS_162"),
    };
    StationInfoLines texts;
    for (std::size_t i = 0; i < kStationInfoLineCount; ++i) texts[i] = labels[i].toStdString();
    // The temporary snapshot lives until this statement ends, so its block stays readable during
    // the call; the returned lines own their text.
    const StationInfoLines shown = MakeStationInfoLines(snapshot_().Block(kAboutIndex), texts);
    // This order must match the labels above and the values in MakeStationInfoLines.
    QLabel* const lines[kStationInfoLineCount] = {
        ui_->modelLine,           ui_->totalStorageLine,   ui_->availableStorageLine,
        ui_->hardwareVersionLine, ui_->osVersionLine,      ui_->softwareVersionLine,
        ui_->frequencyLine,       ui_->indoorSensorIdLine, ui_->outdoorSensorIdLine,
        ui_->macTextLine,         ui_->ipTextLine};
    for (std::size_t i = 0; i < kStationInfoLineCount; ++i)
        lines[i]->setText(QString::fromStdString(shown[i]));
}

}  // namespace calvessa
