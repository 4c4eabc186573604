// String numbers of the history browser's and the graph's texts. The user interface
// looks them up in its translation tables; the core only passes the numbers on.
#pragma once

namespace calvessa::history_text {

// Texts shared with the dashboard.
inline constexpr int kBarometricPressure = 4;
inline constexpr int kWindSpeed = 7;
inline constexpr int kRainfall = 8;
inline constexpr int kHeatIndex = 9;
inline constexpr int kRelativePressure = 10;
inline constexpr int kAbsolutePressure = 11;
inline constexpr int kIndoorTemperature = 12;
inline constexpr int kIndoorHumidity = 13;
inline constexpr int kOutdoorTemperature = 14;
inline constexpr int kOutdoorHumidity = 15;
inline constexpr int kDewpoint = 16;
inline constexpr int kWindChill = 17;
inline constexpr int kSolar = 18;
inline constexpr int kAverageSpeed = 19;
inline constexpr int kGustSpeed = 20;
inline constexpr int kDailyRainfall = 21;
inline constexpr int kWeeklyRainfall = 22;
inline constexpr int kMonthlyRainfall = 23;
inline constexpr int kYearlyRainfall = 24;
inline constexpr int kUvi = 25;
inline constexpr int kTemperature = 29;

// Texts of the two dialogs.
inline constexpr int kHistoryCaption = 1301;
inline constexpr int kStartTime = 1302;
inline constexpr int kEndTime = 1303;
inline constexpr int kDeviceLabel = 1304;
inline constexpr int kUpdate = 1305;
inline constexpr int kExportData = 1306;
inline constexpr int kClearRecord = 1307;
inline constexpr int kGraph = 1308;
inline constexpr int kRainfallIntensity = 1311;
inline constexpr int kOrganizing = 1313;
inline constexpr int kOrganized = 1314;
inline constexpr int kStartAfterEnd = 1315;
inline constexpr int kExportSuccess = 1316;
inline constexpr int kConfirmClear = 1317;
inline constexpr int kExportPictures = 1318;
inline constexpr int kType = 1319;
inline constexpr int kHumidity = 1320;
inline constexpr int kExportFailed = 1321;   // "%1" the file, "%2" the reason
inline constexpr int kClearFailed = 1322;    // "%1" the reason
inline constexpr int kPictureFailed = 1323;  // "%1" the file, "%2" the reason

// The table's column captions, in column order: texts of their own, so that a language
// can break a long word to fit its column.
inline constexpr int kFirstColumnCaption = 1330;

}  // namespace calvessa::history_text
