/*
 * Shows the recorded extremes in a fixed-size dialog whose widgets come from a generated form.
 * Nothing is read at construction: each time the program shows the dialog, the captions are
 * translated, one snapshot is taken, its blocks are decoded and formatted, and the texts are
 * spread over the line edits through a table. The form's object names matter, since the Max and
 * Min labels are found by their endings.
 */
#include "display/ui/maxmin_dialog.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QShowEvent>

#include "display/maxmin_texts.h"
#include "link/blocks.h"
#include "ui_maxmin_dialog.h"

namespace calvessa {

// Only stores `snapshot`; the first call comes with the first show. It must not be empty, as
// calling an empty std::function throws, and whatever it captures must stay alive as long as the
// dialog can be shown.
CMaxMin::CMaxMin(std::function<StationSnapshot()> snapshot, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CMaxMin>()), snapshot_(std::move(snapshot)) {
    ui_->setupUi(this);
    // Needs the layout that setupUi installs, so it comes second. The dialog then keeps to its
    // layout's size hint: the user cannot resize it, and it adapts when translated titles need
    // more room.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Defaulted here rather than in the header because unique_ptr can delete Ui::CMaxMin only where
// that type is complete.
CMaxMin::~CMaxMin() = default;

void CMaxMin::showEvent(QShowEvent* event) {
    // A window shown again by the window system (after being minimised) keeps its texts.
    if (!event->spontaneous()) Fill();
    // Runs for both kinds of show, and after the fill, so the base class handles the event with
    // the texts already in place.
    QDialog::showEvent(event);
}

// Sets captions first, then values, overwriting everything from an earlier opening. The `//%`
// lines hold the source text for the translation tools and must stay directly above their qtTrId
// call; without a loaded translation, qtTrId returns the id itself.
void CMaxMin::Fill() {
    //% "MAX/MIN"
    setWindowTitle(qtTrId("IDS_35"));
    const struct {
        QGroupBox* box;
        QString title;
    } groups[] = {
        //% "Indoor temperature"
        {ui_->indoorTemperatureGroup, qtTrId("IDS_12")},
        //% "Outdoor temperature"
        {ui_->outdoorTemperatureGroup, qtTrId("IDS_14")},
        //% "Indoor humidity"
        {ui_->indoorHumidityGroup, qtTrId("IDS_13")},
        //% "Outdoor humidity"
        {ui_->outdoorHumidityGroup, qtTrId("IDS_15")},
        //% "Dewpoint"
        {ui_->dewPointGroup, qtTrId("IDS_16")},
        //% "Wind chill"
        {ui_->windChillGroup, qtTrId("IDS_17")},
        //% "Absolute Pressure"
        {ui_->absolutePressureGroup, qtTrId("IDS_11")},
        //% "Relative pressure"
        {ui_->relativePressureGroup, qtTrId("IDS_10")},
        //% "Heat Index"
        {ui_->heatIndexGroup, qtTrId("IDS_9")},
        //% "Rainfall intensity"
        {ui_->rainIntensityGroup, qtTrId("IDS_87")},
        //% "Daily rainfall"
        {ui_->dailyRainGroup, qtTrId("IDS_21")},
        //% "Weekly rainfall"
        {ui_->weeklyRainGroup, qtTrId("IDS_22")},
        //% "Monthly rainfall"
        {ui_->monthlyRainGroup, qtTrId("IDS_23")},
        //% "Yearly rainfall"
        {ui_->yearlyRainGroup, qtTrId("IDS_24")},
        //% "Average speed"
        {ui_->windSpeedGroup, qtTrId("IDS_19")},
        //% "Gust speed"
        {ui_->gustSpeedGroup, qtTrId("IDS_20")},
        //% "Solar"
        {ui_->lightGroup, qtTrId("IDS_18")},
        //% "UVI"
        {ui_->uvIndexGroup, qtTrId("IDS_25")},
    };
    for (const auto& g : groups) g.box->setTitle(g.title);
    //% "Max"
    const QString max = qtTrId("IDS_27");
    //% "Min"
    const QString min = qtTrId("IDS_28");
    // The search covers nested children, so labels inside the group boxes are found too. The match
    // is case-sensitive, and a label with another ending keeps its text from the form.
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->objectName().endsWith(QLatin1String("MaxLabel"))) label->setText(max);
        if (label->objectName().endsWith(QLatin1String("MinLabel"))) label->setText(min);
    }

    // Taken once, so that extremes, units and calibration all come from the same copy. Calling it
    // again for each block could pair a value with a unit set in between.
    const StationSnapshot blocks = snapshot_();
    // A block that does not decode gives a default record, so the window still opens and is
    // filled.
    const ExtremesRecord extremes =
        ExtremesRecord::Decode(blocks.Block(kExtremesIndex)).value_or(ExtremesRecord{});
    const CalibrationBlock calibration =
        CalibrationBlock::Decode(blocks.Block(kCalibrationIndex)).value_or(CalibrationBlock{});
    const MaxMinTexts texts = MakeMaxMinTexts(extremes, blocks.Units(), calibration.luxPerWm2);

    // Pairs each text with its value and time boxes: nine quantities have Max and Min and nine
    // only Max, 9 * 2 + 9 = 27 rows. The compiler cannot tell whether a row's three entries belong
    // together, so a mix-up would show one quantity's extreme under another's title.
    const struct {
        const ExtremeTexts MaxMinTexts::*member;
        QLineEdit* value;
        QLineEdit* time;
    } boxes[] = {
        {&MaxMinTexts::indoorTemperatureMax, ui_->indoorTemperatureMaxValue,
         ui_->indoorTemperatureMaxTime},
        {&MaxMinTexts::indoorTemperatureMin, ui_->indoorTemperatureMinValue,
         ui_->indoorTemperatureMinTime},
        {&MaxMinTexts::outdoorTemperatureMax, ui_->outdoorTemperatureMaxValue,
         ui_->outdoorTemperatureMaxTime},
        {&MaxMinTexts::outdoorTemperatureMin, ui_->outdoorTemperatureMinValue,
         ui_->outdoorTemperatureMinTime},
        {&MaxMinTexts::indoorHumidityMax, ui_->indoorHumidityMaxValue, ui_->indoorHumidityMaxTime},
        {&MaxMinTexts::indoorHumidityMin, ui_->indoorHumidityMinValue, ui_->indoorHumidityMinTime},
        {&MaxMinTexts::outdoorHumidityMax, ui_->outdoorHumidityMaxValue,
         ui_->outdoorHumidityMaxTime},
        {&MaxMinTexts::outdoorHumidityMin, ui_->outdoorHumidityMinValue,
         ui_->outdoorHumidityMinTime},
        {&MaxMinTexts::dewPointMax, ui_->dewPointMaxValue, ui_->dewPointMaxTime},
        {&MaxMinTexts::dewPointMin, ui_->dewPointMinValue, ui_->dewPointMinTime},
        {&MaxMinTexts::windChillMax, ui_->windChillMaxValue, ui_->windChillMaxTime},
        {&MaxMinTexts::windChillMin, ui_->windChillMinValue, ui_->windChillMinTime},
        {&MaxMinTexts::absolutePressureMax, ui_->absolutePressureMaxValue,
         ui_->absolutePressureMaxTime},
        {&MaxMinTexts::absolutePressureMin, ui_->absolutePressureMinValue,
         ui_->absolutePressureMinTime},
        {&MaxMinTexts::relativePressureMax, ui_->relativePressureMaxValue,
         ui_->relativePressureMaxTime},
        {&MaxMinTexts::relativePressureMin, ui_->relativePressureMinValue,
         ui_->relativePressureMinTime},
        {&MaxMinTexts::heatIndexMax, ui_->heatIndexMaxValue, ui_->heatIndexMaxTime},
        {&MaxMinTexts::heatIndexMin, ui_->heatIndexMinValue, ui_->heatIndexMinTime},
        {&MaxMinTexts::rainIntensityMax, ui_->rainIntensityMaxValue, ui_->rainIntensityMaxTime},
        {&MaxMinTexts::dailyRainMax, ui_->dailyRainMaxValue, ui_->dailyRainMaxTime},
        {&MaxMinTexts::weeklyRainMax, ui_->weeklyRainMaxValue, ui_->weeklyRainMaxTime},
        {&MaxMinTexts::monthlyRainMax, ui_->monthlyRainMaxValue, ui_->monthlyRainMaxTime},
        {&MaxMinTexts::yearlyRainMax, ui_->yearlyRainMaxValue, ui_->yearlyRainMaxTime},
        {&MaxMinTexts::windSpeedMax, ui_->windSpeedMaxValue, ui_->windSpeedMaxTime},
        {&MaxMinTexts::gustSpeedMax, ui_->gustSpeedMaxValue, ui_->gustSpeedMaxTime},
        {&MaxMinTexts::lightMax, ui_->lightMaxValue, ui_->lightMaxTime},
        {&MaxMinTexts::uvIndexMax, ui_->uvIndexMaxValue, ui_->uvIndexMaxTime},
    };
    for (const auto& b : boxes) {
        // The dot binds tighter than `.*`, so this reads as texts.*(b.member). The reference
        // points into `texts`, which outlives the loop.
        const ExtremeTexts& t = texts.*b.member;
        b.value->setText(QString::fromStdString(t.value));
        b.time->setText(QString::fromStdString(t.time));
        // setText leaves the cursor at the end, which would scroll a value wider than its box to
        // its tail; moving the cursor back shows its beginning.
        b.value->setCursorPosition(0);
    }
}

}  // namespace calvessa
