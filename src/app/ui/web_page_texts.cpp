// The web page's own texts live in the translation tables beside the window's, and the
// build hands them to the page (src/web/page/texts.txt). Naming them here keeps them in
// the tables when the tables are refreshed from the sources.
#include <QtGlobal>

namespace calvessa {
namespace {

[[maybe_unused]] constexpr const char* kWebPageTexts[] = {
    //% "Live"
    QT_TRID_NOOP("IDC_WEB_LIVE"),
    //% "History"
    QT_TRID_NOOP("IDC_WEB_HISTORY"),
    //% "Console connected"
    QT_TRID_NOOP("IDC_WEB_CONNECTED"),
    //% "No console connected"
    QT_TRID_NOOP("IDC_WEB_NOT_CONNECTED"),
    //% "Last reading: %1"
    QT_TRID_NOOP("IDC_WEB_LAST_SWEEP"),
    //% "No reading yet"
    QT_TRID_NOOP("IDC_WEB_NO_SWEEP"),
    //% "Wind direction"
    QT_TRID_NOOP("IDC_WEB_WIND_DIRECTION"),
    //% "Last day"
    QT_TRID_NOOP("IDC_WEB_DAY"),
    //% "Last week"
    QT_TRID_NOOP("IDC_WEB_WEEK"),
    //% "Last month"
    QT_TRID_NOOP("IDC_WEB_MONTH"),
    //% "Last year"
    QT_TRID_NOOP("IDC_WEB_YEAR"),
    //% "Other range"
    QT_TRID_NOOP("IDC_WEB_OTHER_RANGE"),
    //% "Range"
    QT_TRID_NOOP("IDC_WEB_RANGE"),
    //% "No records in this range"
    QT_TRID_NOOP("IDC_WEB_NO_RECORDS"),
    //% "Drag to zoom, double-click to go back"
    QT_TRID_NOOP("IDC_WEB_ZOOM_HINT"),
    //% "Access token"
    QT_TRID_NOOP("IDC_WEB_TOKEN"),
    //% "Sign in"
    QT_TRID_NOOP("IDC_WEB_SIGN_IN"),
    //% "The access token is wrong."
    QT_TRID_NOOP("IDC_WEB_WRONG_TOKEN"),
    //% "The program cannot be reached; trying again…"
    QT_TRID_NOOP("IDC_WEB_OFFLINE"),
    //% "The records could not be read."
    QT_TRID_NOOP("IDC_WEB_FAILED"),
};

}  // namespace
}  // namespace calvessa
