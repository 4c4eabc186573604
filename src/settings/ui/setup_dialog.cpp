#include "settings/ui/setup_dialog.h"

#include <QLayout>
#include <QRegularExpressionValidator>
#include <QShowEvent>

#include "settings/ui/dialog_support.h"
#include "settings/ui/timezone_labels.h"
#include "ui_setup_dialog.h"

namespace calvessa {

namespace {

// Clearing takes the current row to -1, and adding entries to an empty list selects row 0, so a
// refill can emit currentIndexChanged twice. A list with a handler on that signal has to be
// blocked around this call.
void Fill(QComboBox* list, const QStringList& entries) {
    list->clear();
    list->addItems(entries);
}

// Numbers outside the clock's range give an invalid QTime, which Qt's time editors ignore, leaving
// the time they already show.
QTime PickerToTime(const PickerTime& t) { return QTime(t.hour, t.minute, t.second); }

// An invalid time becomes midnight with the last member false, so the form can tell it from a real
// 00:00:00, which has true there.
PickerTime TimeToPicker(const QTime& t) {
    if (!t.isValid()) return {0, 0, 0, false};
    return {t.hour(), t.minute(), t.second(), true};
}

// There is no default case, so a compiler can warn when a new message is added without a text.
QString MessageText(SetupMessage message) {
    switch (message) {
        case SetupMessage::Latitude:
            //% "Latitude ranges from 0.0000~90.0000"
            return qtTrId("IDP_SETUP_LATITUDE");
        case SetupMessage::Longitude:
            //% "Longitude ranges from 0.0000~180.0000"
            return qtTrId("IDP_SETUP_LONGITUDE");
        case SetupMessage::Port:
            //% "Port in the range of 0~65535"
            return qtTrId("IDP_SETUP_PORT");
        case SetupMessage::Interval:
            //% "Intervals ranging from 1~240 minutes"
            return qtTrId("IDP_SETUP_INTERVAL");
        case SetupMessage::DeviceName:
            //% "Please enter the device name."
            return qtTrId("IDP_SETUP_DEVICE_NAME");
    }
    // Reached only by a value that none of the cases names; the message box would then be empty.
    return {};
}

}  // namespace

CSetup::CSetup(SettingsLink& link, StartWork startWork, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::CSetup>()),
      link_(link),
      startWork_(std::move(startWork)),
      form_(StationDefaults{}.uploadServer) {
    ui_->setupUi(this);
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    ui_->serverPortEdit->setValidator(digits);
    ui_->timeIntervalEdit->setValidator(digits);
    CutWhileTyping(ui_->timeServerEdit, CutTimeServer);
    for (QLineEdit* e : {ui_->stationIdEdit, ui_->passwordEdit, ui_->customServerEdit})
        CutWhileTyping(e, CutUploadText);
    BindTimeSet(ui_->backlightOnSet, ui_->backlightOnTime);
    BindTimeSet(ui_->backlightOffSet, ui_->backlightOffTime);
    // The dialog takes the size its texts need in the language of the run.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    for (QComboBox* list : findChildren<QComboBox*>())
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ui_->consoleTime->setEnabled(false);
    ui_->consoleDate->setEnabled(false);

    connect(ui_->uploadSiteList, &QComboBox::activated, this, [this](int entry) {
        // The list already shows the new entry; the form must learn it as a change.
        const int before = form_.fields().uploadSite;
        ReadFields();
        form_.fields().uploadSite = before;
        form_.UploadSiteChanged(entry);
        ShowCustomFields();
    });
    connect(ui_->timeZoneList, &QComboBox::currentIndexChanged, this, [this](int entry) {
        form_.fields().timeZone = entry;
        ShowDaylightBox();
    });
    connect(ui_->maxBrightnessSlider, &QSlider::valueChanged, this,
            [this](int v) { ui_->maxBrightnessValue->setNum(v); });
    connect(ui_->minBrightnessSlider, &QSlider::valueChanged, this,
            [this](int v) { ui_->minBrightnessValue->setNum(v); });
    connect(ui_->saveButton, &QPushButton::clicked, this, &CSetup::OnSave);
}

// Defined here because the header only declares Ui::CSetup, and unique_ptr needs the complete type
// to delete it.
CSetup::~CSetup() = default;

// An opening by the program reloads everything from the link, so edits left unsaved in an earlier
// showing are dropped. The loading comes before the base class call, so the controls are filled
// when the event is passed on.
void CSetup::showEvent(QShowEvent* event) {
    // A window restored from the task bar keeps what the user typed.
    if (!event->spontaneous()) Open();
    QDialog::showEvent(event);
}

void CSetup::Open() {
    ui_->saveButton->setEnabled(!link_.LinkedMac().empty());
    const std::filesystem::path zonePath = link_.TimeZonePath();
    const bool zonesLoaded = zones_.LoadDaylightFlags(zonePath);
    SetCaptions();
    FillLists();
    if (!zonesLoaded) ui_->timeZoneList->clear();
    const StationSnapshot snapshot = link_.Snapshot();
    const SetupBlocks blocks{
        DateTimeBlock::Decode(snapshot.Block(kDateTimeIndex)).value_or(DateTimeBlock{}),
        BacklightBlock::Decode(snapshot.Block(kBacklightIndex)).value_or(BacklightBlock{}),
        PositionBlock::Decode(snapshot.Block(kPositionIndex)).value_or(PositionBlock{}),
        UploadBlock::Decode(snapshot.Block(kUploadIndex)).value_or(UploadBlock{}),
        SetupBlock::Decode(snapshot.Block(kSetupIndex)).value_or(SetupBlock{})};
    form_.Open(blocks, zones_, zonesLoaded);
    form_.OpenDeviceName(database_, link_.DatabasePath(), link_.CurrentDeviceId());
    ShowFields();
    if (!zonesLoaded) {
        // Everything else shows the console's values; the zone is left as the console
        // has it, and the user learns which file is missing and where it belongs.
        //% "The time-zone file %1 was not found, or is no file. It belongs in the data folder %2,
        // where the program copies it from its own folder when it starts. Until then the console
        // keeps its time zone."
        const QString text = qtTrId("IDP_SETUP_NO_TIMEZONE_FILE")
                                 .arg(QString::fromStdString(zonePath.string()),
                                      QString::fromStdString(zonePath.parent_path().string()));
        QMetaObject::invokeMethod(
            this, [this, text] { ShowMessage(this, QMessageBox::Warning, text); },
            Qt::QueuedConnection);
    }
}

// Runs at each opening, so the captions follow the translation installed at that time. The marked
// line above a call is the source text that Qt's lupdate tool collects for the id, so it has to
// stay directly before its qtTrId.
void CSetup::SetCaptions() {
    //% "Setup"
    setWindowTitle(qtTrId("IDD_310"));
    //% "Date/Time"
    ui_->dateTimeGroup->setTitle(qtTrId("IDC_310_1238"));
    //% "Time"
    ui_->timeLabel->setText(qtTrId("IDC_310_1243"));
    //% "Date"
    ui_->dateLabel->setText(qtTrId("IDC_310_1242"));
    //% "Timezone"
    ui_->timeZoneLabel->setText(qtTrId("IDC_310_1239"));
    //% "Automatically adjust clock for daylight saving time"
    ui_->daylightSavingCheck->setText(qtTrId("IDC_310_1056"));
    //% "Time Server"
    ui_->timeServerLabel->setText(qtTrId("IDC_310_1246"));
    //% "Automatically synchronize with an Internet time server"
    ui_->syncTimeServerCheck->setText(qtTrId("IDC_310_1057"));
    //% "Backlight"
    ui_->backlightGroup->setTitle(qtTrId("IDC_310_1251"));
    //% "Automatic control backlight"
    ui_->autoBacklightCheck->setText(qtTrId("IDC_310_1058"));
    //% "Automatically adjust the brightness"
    ui_->autoBrightnessCheck->setText(qtTrId("IDC_310_1059"));
    //% "Turn on at"
    ui_->turnOnLabel->setText(qtTrId("IDC_310_1247"));
    //% "Turn off at"
    ui_->turnOffLabel->setText(qtTrId("IDC_310_1248"));
    //% "Maximum brightness"
    ui_->maxBrightnessLabel->setText(qtTrId("IDC_310_1249"));
    //% "Minimum brightness"
    ui_->minBrightnessLabel->setText(qtTrId("IDC_310_1250"));
    //% "Latitude"
    ui_->positionGroup->setTitle(qtTrId("IDC_310_1252"));
    //% "Latitude"
    ui_->latitudeLabel->setText(qtTrId("IDC_310_1253"));
    //% "Longitude"
    ui_->longitudeLabel->setText(qtTrId("IDC_310_1254"));
    //% "Upload"
    ui_->uploadGroup->setTitle(qtTrId("IDC_310_1255"));
    // "Web：" keeps its resource text in every language.
    //% "Station ID"
    ui_->stationIdLabel->setText(qtTrId("IDC_310_1257"));
    //% "Password"
    ui_->passwordLabel->setText(qtTrId("IDC_310_1258"));
    //% "Server"
    ui_->serverLabel->setText(qtTrId("IDC_310_1259"));
    //% "Server Type"
    ui_->serverTypeLabel->setText(qtTrId("IDC_310_1260"));
    //% "Upload Type"
    ui_->uploadTypeLabel->setText(qtTrId("IDC_310_1261"));
    //% "Server Port"
    ui_->serverPortLabel->setText(qtTrId("IDC_310_1262"));
    //% "Settings"
    ui_->settingsGroup->setTitle(qtTrId("IDC_310_1263"));
    //% "Device name"
    ui_->deviceNameLabel->setText(qtTrId("IDC_310_1286"));
    //% "Time Format"
    ui_->timeFormatLabel->setText(qtTrId("IDC_310_1017"));
    //% "Date Format"
    ui_->dateFormatLabel->setText(qtTrId("IDC_310_1018"));
    //% "Temperature Units"
    ui_->temperatureUnitLabel->setText(qtTrId("IDC_310_1019"));
    //% "Pres.Unit"
    ui_->pressureUnitLabel->setText(qtTrId("IDC_310_1020"));
    //% "Wind Speed units"
    ui_->windUnitLabel->setText(qtTrId("IDC_310_1021"));
    //% "Rainfall Unit"
    ui_->rainUnitLabel->setText(qtTrId("IDC_310_1022"));
    //% "Light Unit"
    ui_->lightUnitLabel->setText(qtTrId("IDC_310_1023"));
    //% "Rainfall display"
    ui_->rainfallDisplayLabel->setText(qtTrId("IDC_310_1024"));
    //% "Time graph"
    ui_->graphTimeSpanLabel->setText(qtTrId("IDC_310_1026"));
    //% "Pressure display"
    ui_->pressureDisplayLabel->setText(qtTrId("IDC_310_1025"));
    //% "Weather threshold"
    ui_->weatherThresholdLabel->setText(qtTrId("IDC_310_1027"));
    //% "Storm threshold"
    ui_->stormThresholdLabel->setText(qtTrId("IDC_310_1028"));
    //% "Current Weather"
    ui_->currentWeatherLabel->setText(qtTrId("IDC_310_1029"));
    //% "Rainy season"
    ui_->rainySeasonLabel->setText(qtTrId("IDC_310_1030"));
    //% "Time interval"
    ui_->timeIntervalLabel->setText(qtTrId("IDC_310_1031"));
    //% "Minute"
    ui_->minuteLabel->setText(qtTrId("IDC_310_1116"));
    //% "Save"
    ui_->saveButton->setText(qtTrId("IDS_64"));
}

void CSetup::FillLists() {
    const QSignalBlocker blockZones(ui_->timeZoneList);
    Fill(ui_->timeZoneList, TimeZoneLabels());
    Fill(ui_->latitudeList, {
                                //% "North latitude"
                                qtTrId("IDS_181"),
                                //% "South latitude"
                                qtTrId("IDS_180"),
                            });
    Fill(ui_->longitudeList, {
                                 //% "East longitude"
                                 qtTrId("IDS_182"),
                                 //% "West longitude"
                                 qtTrId("IDS_183"),
                             });
    Fill(ui_->serverTypeList,
         {QStringLiteral("JSP"), QStringLiteral("PHP"), QStringLiteral("ASP")});
    Fill(ui_->uploadTypeList, {
                                  //% "Default"
                                  qtTrId("IDS_185"),
                                  //% "Custom made"
                                  qtTrId("IDS_184"),
                              });
    Fill(ui_->timeFormatList, {QStringLiteral("hh:mm:ss"), QStringLiteral("hh:mm:ss AM"),
                               QStringLiteral("AM hh:mm:ss")});
    Fill(ui_->dateFormatList, {QStringLiteral("DD-MM-YYYY"), QStringLiteral("MM-DD-YYYY"),
                               QStringLiteral("YYYY-MM-DD")});
    Fill(ui_->temperatureUnitList, {QString::fromUtf8("\u00B0C"), QString::fromUtf8("\u00B0F")});
    Fill(ui_->pressureUnitList,
         {QStringLiteral("hpa"), QStringLiteral("inHg"), QStringLiteral("mmHg")});
    Fill(ui_->windUnitList, {QStringLiteral("m/s"), QStringLiteral("km/h"), QStringLiteral("knot"),
                             QStringLiteral("mph"), QStringLiteral("bft"), QStringLiteral("ft/s")});
    Fill(ui_->rainUnitList, {QStringLiteral("mm"), QStringLiteral("in")});
    Fill(ui_->lightUnitList, {QStringLiteral("lux"), QStringLiteral("fc"), QStringLiteral("w/m2")});
    Fill(ui_->rainfallDisplayList, {
                                       //% "Rainfall intensity"
                                       qtTrId("IDS_87"),
                                       //% "Daily rainfall"
                                       qtTrId("IDS_21"),
                                       //% "Weekly rainfall"
                                       qtTrId("IDS_22"),
                                       //% "Monthly rainfall"
                                       qtTrId("IDS_23"),
                                       //% "Yearly rainfall"
                                       qtTrId("IDS_24"),
                                   });
    Fill(ui_->graphTimeSpanList, {
                                     //% "12 Hour"
                                     qtTrId("IDS_65"),
                                     //% "24 Hour"
                                     qtTrId("IDS_66"),
                                     //% "48 Hour"
                                     qtTrId("IDS_67"),
                                     //% "72 Hour"
                                     qtTrId("IDS_68"),
                                 });
    Fill(ui_->pressureDisplayList, {
                                       //% "Absolute Pressure"
                                       qtTrId("IDS_11"),
                                       //% "Relative pressure"
                                       qtTrId("IDS_10"),
                                   });
    Fill(ui_->weatherThresholdList,
         {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    QStringList storm;
    for (int i = 3; i <= 9; ++i) storm << QString::number(i);
    Fill(ui_->stormThresholdList, storm);
    Fill(ui_->currentWeatherList, {
                                      //% "Sunny"
                                      qtTrId("IDS_71"),
                                      //% "Partly Cloudy"
                                      qtTrId("IDS_72"),
                                      //% "Cloudy"
                                      qtTrId("IDS_69"),
                                      //% "Rainy"
                                      qtTrId("IDS_70"),
                                      //% "Storm"
                                      qtTrId("IDS_86"),
                                  });
    Fill(ui_->rainySeasonList, {
                                   //% "Jan."
                                   qtTrId("IDS_73"),
                                   //% "Feb."
                                   qtTrId("IDS_74"),
                                   //% "Mar."
                                   qtTrId("IDS_75"),
                                   //% "Apr."
                                   qtTrId("IDS_76"),
                                   //% "May."
                                   qtTrId("IDS_77"),
                                   //% "Jun."
                                   qtTrId("IDS_78"),
                                   //% "Jul."
                                   qtTrId("IDS_79"),
                                   //% "Aug."
                                   qtTrId("IDS_80"),
                                   //% "Sep."
                                   qtTrId("IDS_81"),
                                   //% "Oct."
                                   qtTrId("IDS_82"),
                                   //% "Nov."
                                   qtTrId("IDS_83"),
                                   //% "Dec."
                                   qtTrId("IDS_84"),
                               });
}

void CSetup::ShowFields() {
    const SetupFields& f = form_.fields();
    ui_->consoleTime->setTime(PickerToTime(f.consoleTime));
    ui_->consoleDate->setDate(QDate(f.consoleDate.year, f.consoleDate.month, f.consoleDate.day));
    {
        const QSignalBlocker block(ui_->timeZoneList);
        ui_->timeZoneList->setCurrentIndex(f.timeZone);
    }
    ui_->daylightSavingCheck->setChecked(f.autoDaylightSaving);
    ui_->timeServerEdit->setText(FromUtf8(f.timeServer));
    ui_->syncTimeServerCheck->setChecked(f.syncTimeServer);
    ui_->autoBacklightCheck->setChecked(f.autoBacklight);
    ui_->autoBrightnessCheck->setChecked(f.autoBrightness);
    ShowPickerTime(ui_->backlightOnSet, ui_->backlightOnTime, f.backlightOn.valid,
                   f.backlightOn.hour, f.backlightOn.minute);
    ShowPickerTime(ui_->backlightOffSet, ui_->backlightOffTime, f.backlightOff.valid,
                   f.backlightOff.hour, f.backlightOff.minute);
    ui_->maxBrightnessSlider->setValue(f.maxBrightness);
    ui_->minBrightnessSlider->setValue(f.minBrightness);
    ui_->maxBrightnessValue->setNum(f.maxBrightness);
    ui_->minBrightnessValue->setNum(f.minBrightness);
    ui_->latitudeList->setCurrentIndex(f.southern);
    ui_->latitudeEdit->setText(FromUtf8(f.latitude));
    ui_->longitudeList->setCurrentIndex(f.western);
    ui_->longitudeEdit->setText(FromUtf8(f.longitude));
    {
        QStringList sites;
        for (const std::string& site : form_.UploadSites()) sites << FromUtf8(site);
        Fill(ui_->uploadSiteList, sites);
    }
    ui_->uploadSiteList->setCurrentIndex(f.uploadSite);
    ui_->stationIdEdit->setText(FromUtf8(f.stationId));
    ui_->passwordEdit->setText(FromUtf8(f.stationPassword));
    ShowCustomFields();
    ui_->deviceNameEdit->setText(FromUtf8(f.deviceName));
    ui_->deviceNameEdit->setEnabled(f.deviceNameEnabled);
    ui_->timeFormatList->setCurrentIndex(f.timeFormat);
    ui_->dateFormatList->setCurrentIndex(f.dateFormat);
    ui_->temperatureUnitList->setCurrentIndex(f.temperatureUnit);
    ui_->pressureUnitList->setCurrentIndex(f.pressureUnit);
    ui_->windUnitList->setCurrentIndex(f.windUnit);
    ui_->rainUnitList->setCurrentIndex(f.rainUnit);
    ui_->lightUnitList->setCurrentIndex(f.lightUnit);
    ui_->rainfallDisplayList->setCurrentIndex(f.rainfallDisplay);
    ui_->graphTimeSpanList->setCurrentIndex(f.graphTimeSpan);
    ui_->pressureDisplayList->setCurrentIndex(f.pressureDisplay);
    ui_->weatherThresholdList->setCurrentIndex(f.weatherThreshold);
    ui_->stormThresholdList->setCurrentIndex(f.stormThreshold);
    ui_->currentWeatherList->setCurrentIndex(f.currentWeather);
    ui_->rainySeasonList->setCurrentIndex(f.rainySeason);
    ui_->timeIntervalEdit->setText(FromUtf8(f.timeInterval));
    ShowDaylightBox();
}

// Overwrites the four custom controls from the form, so call it only when the form already holds
// what the user typed. The fields keep showing their values when they are disabled.
void CSetup::ShowCustomFields() {
    const SetupFields& f = form_.fields();
    ui_->customServerEdit->setText(FromUtf8(f.customServer));
    ui_->serverTypeList->setCurrentIndex(f.serverType);
    ui_->uploadTypeList->setCurrentIndex(f.uploadType);
    ui_->serverPortEdit->setText(FromUtf8(f.serverPort));
    // The type is spelled out because edits and lists are different classes, from which no common
    // element type would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->customServerEdit, ui_->serverPortEdit,
                                                      ui_->serverTypeList, ui_->uploadTypeList})
        w->setEnabled(f.customFieldsEnabled);
}

// Hiding the box leaves its tick as it was, and ReadFields still reads it.
void CSetup::ShowDaylightBox() { ui_->daylightSavingCheck->setVisible(form_.DaylightBoxShown()); }

void CSetup::ReadFields() {
    SetupFields& f = form_.fields();
    f.consoleTime = TimeToPicker(ui_->consoleTime->time());
    f.timeZone = ui_->timeZoneList->currentIndex();
    f.autoDaylightSaving = ui_->daylightSavingCheck->isChecked();
    f.timeServer = ToUtf8(ui_->timeServerEdit->text());
    f.syncTimeServer = ui_->syncTimeServerCheck->isChecked();
    f.autoBacklight = ui_->autoBacklightCheck->isChecked();
    f.autoBrightness = ui_->autoBrightnessCheck->isChecked();
    f.backlightOn = ui_->backlightOnSet->isChecked() ? TimeToPicker(ui_->backlightOnTime->time())
                                                     : PickerTime{0, 0, 0, false};
    f.backlightOff = ui_->backlightOffSet->isChecked() ? TimeToPicker(ui_->backlightOffTime->time())
                                                       : PickerTime{0, 0, 0, false};
    f.maxBrightness = ui_->maxBrightnessSlider->value();
    f.minBrightness = ui_->minBrightnessSlider->value();
    f.southern = ui_->latitudeList->currentIndex();
    f.latitude = ToUtf8(ui_->latitudeEdit->text());
    f.western = ui_->longitudeList->currentIndex();
    f.longitude = ToUtf8(ui_->longitudeEdit->text());
    f.uploadSite = ui_->uploadSiteList->currentIndex();
    f.stationId = ToUtf8(ui_->stationIdEdit->text());
    f.stationPassword = ToUtf8(ui_->passwordEdit->text());
    f.customServer = ToUtf8(ui_->customServerEdit->text());
    f.serverType = ui_->serverTypeList->currentIndex();
    f.uploadType = ui_->uploadTypeList->currentIndex();
    f.serverPort = ToUtf8(ui_->serverPortEdit->text());
    f.deviceName = ToUtf8(ui_->deviceNameEdit->text());
    f.timeFormat = ui_->timeFormatList->currentIndex();
    f.dateFormat = ui_->dateFormatList->currentIndex();
    f.temperatureUnit = ui_->temperatureUnitList->currentIndex();
    f.pressureUnit = ui_->pressureUnitList->currentIndex();
    f.windUnit = ui_->windUnitList->currentIndex();
    f.rainUnit = ui_->rainUnitList->currentIndex();
    f.lightUnit = ui_->lightUnitList->currentIndex();
    f.rainfallDisplay = ui_->rainfallDisplayList->currentIndex();
    f.graphTimeSpan = ui_->graphTimeSpanList->currentIndex();
    f.pressureDisplay = ui_->pressureDisplayList->currentIndex();
    f.weatherThreshold = ui_->weatherThresholdList->currentIndex();
    f.stormThreshold = ui_->stormThresholdList->currentIndex();
    f.currentWeather = ui_->currentWeatherList->currentIndex();
    f.rainySeason = ui_->rainySeasonList->currentIndex();
    f.timeInterval = ToUtf8(ui_->timeIntervalEdit->text());
}

void CSetup::OnSave() {
    ReadFields();
    const auto result = form_.Save();
    if (const auto* message = std::get_if<SetupMessage>(&result)) {
        const bool exclamation = *message == SetupMessage::DeviceName;
        ShowMessage(this, exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                    MessageText(*message));
        return;
    }
    const SetupSave& save = std::get<SetupSave>(result);
    if (save.deviceName) {
        if (SetupForm::StoreDeviceName(database_, link_.DatabasePath(), link_.CurrentDeviceId(),
                                       *save.deviceName))
            link_.LoadDeviceNames();
        else
            link_.Notices().Notify(NoticeKind::Error, database_.LastError());
    }
    SettingsLink& link = link_;
    const auto payload = save.payload;
    startWork_(CheckedWriteJob([&link, payload] { return link.WriteSetup(payload); }, link,
                               {payload.begin(), payload.end()},
                               DialogWriteCheck({kDateTimeIndex, kBacklightIndex, kPositionIndex,
                                                 kUploadIndex, kSetupIndex},
                                                SetupWriteFields())));
    accept();
}

}  // namespace calvessa
