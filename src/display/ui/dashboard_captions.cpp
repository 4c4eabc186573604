#include "display/ui/dashboard_captions.h"

#include <QtGlobal>
#include <array>

namespace calvessa {
namespace {

struct CaptionText {
    int id;
    const char* trId;
    const char* english;
};

// In the order the view has always loaded them.
constexpr std::array<CaptionText, 31> kCaptionTexts{{
    //% "Barometric pressure"
    {4, QT_TRID_NOOP("IDS_4"), "Barometric pressure"},
    //% "Indoor&&Outdoor"
    {5, QT_TRID_NOOP("IDS_5"), "Indoor&&Outdoor"},
    //% "Dewpoint&&Wind chill&&Solar"
    {6, QT_TRID_NOOP("IDS_6"), "Dewpoint&&Wind chill&&Solar"},
    //% "Wind Speed"
    {7, QT_TRID_NOOP("IDS_7"), "Wind Speed"},
    //% "Rainfall"
    {8, QT_TRID_NOOP("IDS_8"), "Rainfall"},
    //% "Heat Index"
    {9, QT_TRID_NOOP("IDS_9"), "Heat Index"},
    //% "Relative pressure"
    {10, QT_TRID_NOOP("IDS_10"), "Relative pressure"},
    //% "Absolute Pressure"
    {11, QT_TRID_NOOP("IDS_11"), "Absolute Pressure"},
    //% "Indoor temperature"
    {12, QT_TRID_NOOP("IDS_12"), "Indoor temperature"},
    //% "Indoor humidity"
    {13, QT_TRID_NOOP("IDS_13"), "Indoor humidity"},
    //% "Outdoor temperature"
    {14, QT_TRID_NOOP("IDS_14"), "Outdoor temperature"},
    //% "Outdoor humidity"
    {15, QT_TRID_NOOP("IDS_15"), "Outdoor humidity"},
    //% "Dewpoint"
    {16, QT_TRID_NOOP("IDS_16"), "Dewpoint"},
    //% "Wind chill"
    {17, QT_TRID_NOOP("IDS_17"), "Wind chill"},
    //% "Solar"
    {18, QT_TRID_NOOP("IDS_18"), "Solar"},
    //% "Average speed"
    {19, QT_TRID_NOOP("IDS_19"), "Average speed"},
    //% "Gust speed"
    {20, QT_TRID_NOOP("IDS_20"), "Gust speed"},
    //% "Daily rainfall"
    {21, QT_TRID_NOOP("IDS_21"), "Daily rainfall"},
    //% "Weekly rainfall"
    {22, QT_TRID_NOOP("IDS_22"), "Weekly rainfall"},
    //% "Monthly rainfall"
    {23, QT_TRID_NOOP("IDS_23"), "Monthly rainfall"},
    //% "Yearly rainfall"
    {24, QT_TRID_NOOP("IDS_24"), "Yearly rainfall"},
    //% "UVI"
    {25, QT_TRID_NOOP("IDS_25"), "UVI"},
    //% "Current"
    {26, QT_TRID_NOOP("IDS_26"), "Current"},
    //% "Max"
    {27, QT_TRID_NOOP("IDS_27"), "Max"},
    //% "Min"
    {28, QT_TRID_NOOP("IDS_28"), "Min"},
    //% "Temperature"
    {29, QT_TRID_NOOP("IDS_29"), "Temperature"},
    //% "Indoor"
    {30, QT_TRID_NOOP("IDS_30"), "Indoor"},
    //% "Outdoor"
    {31, QT_TRID_NOOP("IDS_31"), "Outdoor"},
    //% "UVI && Light"
    {295, QT_TRID_NOOP("IDS_295"), "UVI && Light"},
    //% "Local IP:"
    {170, QT_TRID_NOOP("IDS_170"), "Local IP:"},
    //% "Current Device:"
    {296, QT_TRID_NOOP("IDS_296"), "Current Device:"},
}};

}  // namespace

QHash<int, QString> LoadDashboardCaptions() {
    QHash<int, QString> captions;
    for (const CaptionText& c : kCaptionTexts) {
        QString text = qtTrId(c.trId);
        if (text.isEmpty() || text == QLatin1String(c.trId)) text = QString::fromUtf8(c.english);
        captions.insert(c.id, text);
    }
    return captions;
}

}  // namespace calvessa
