#include "history/ui/history_ui_texts.h"

#include "history/history_rows.h"

namespace calvessa {

// One literal id per case, so that the translation tools find every text.
QString HistoryText(int stringId) {
    switch (stringId) {
        case 4:
            //% "Barometric pressure"
            return qtTrId("IDS_4");
        case 7:
            //% "Wind Speed"
            return qtTrId("IDS_7");
        case 8:
            //% "Rainfall"
            return qtTrId("IDS_8");
        case 9:
            //% "Heat Index"
            return qtTrId("IDS_9");
        case 10:
            //% "Relative pressure"
            return qtTrId("IDS_10");
        case 11:
            //% "Absolute Pressure"
            return qtTrId("IDS_11");
        case 12:
            //% "Indoor temperature"
            return qtTrId("IDS_12");
        case 13:
            //% "Indoor humidity"
            return qtTrId("IDS_13");
        case 14:
            //% "Outdoor temperature"
            return qtTrId("IDS_14");
        case 15:
            //% "Outdoor humidity"
            return qtTrId("IDS_15");
        case 16:
            //% "Dewpoint"
            return qtTrId("IDS_16");
        case 17:
            //% "Wind chill"
            return qtTrId("IDS_17");
        case 18:
            //% "Solar"
            return qtTrId("IDS_18");
        case 19:
            //% "Average speed"
            return qtTrId("IDS_19");
        case 20:
            //% "Gust speed"
            return qtTrId("IDS_20");
        case 21:
            //% "Daily rainfall"
            return qtTrId("IDS_21");
        case 22:
            //% "Weekly rainfall"
            return qtTrId("IDS_22");
        case 23:
            //% "Monthly rainfall"
            return qtTrId("IDS_23");
        case 24:
            //% "Yearly rainfall"
            return qtTrId("IDS_24");
        case 25:
            //% "UVI"
            return qtTrId("IDS_25");
        case 29:
            //% "Temperature"
            return qtTrId("IDS_29");
        case 1301:
            //% "History"
            return qtTrId("IDS_1301");
        case 1302:
            //% "Start time"
            return qtTrId("IDS_1302");
        case 1303:
            //% "End time"
            return qtTrId("IDS_1303");
        case 1304:
            //% "Device IP:  "
            return qtTrId("IDS_1304");
        case 1305:
            //% "Update"
            return qtTrId("IDS_1305");
        case 1306:
            //% "Export Data"
            return qtTrId("IDS_1306");
        case 1307:
            //% "Clear Record"
            return qtTrId("IDS_1307");
        case 1308:
            //% "Graph"
            return qtTrId("IDS_1308");
        case 1311:
            //% "Rainfall intensity"
            return qtTrId("IDS_1311");
        case 1313:
            //% "Organization data..."
            return qtTrId("IDS_1313");
        case 1314:
            //% "Organization of data is completed."
            return qtTrId("IDS_1314");
        case 1315:
            //% "Start time should be before the end of time."
            return qtTrId("IDS_1315");
        case 1316:
            //% "Export success"
            return qtTrId("IDS_1316");
        case 1317:
            //% "Are you sure to delete History data?"
            return qtTrId("IDS_1317");
        case 1318:
            //% "Export pictures"
            return qtTrId("IDS_1318");
        case 1319:
            //% "Type"
            return qtTrId("IDS_1319");
        case 1320:
            //% "Humidity"
            return qtTrId("IDS_1320");
        case 1321:
            //% "The file %1 could not be written: %2"
            return qtTrId("IDS_1321");
        case 1322:
            //% "The history data could not be deleted: %1"
            return qtTrId("IDS_1322");
        case 1323:
            //% "The picture %1 could not be saved: %2"
            return qtTrId("IDS_1323");
        case 1330:
            //% "No."
            return qtTrId("IDS_1330");
        case 1331:
            //% "Time"
            return qtTrId("IDS_1331");
        case 1332:
            //% "Indoor temperature"
            return qtTrId("IDS_1332");
        case 1333:
            //% "Indoor humidity"
            return qtTrId("IDS_1333");
        case 1334:
            //% "Outdoor temperature"
            return qtTrId("IDS_1334");
        case 1335:
            //% "Outdoor humidity"
            return qtTrId("IDS_1335");
        case 1336:
            //% "Average speed"
            return qtTrId("IDS_1336");
        case 1337:
            //% "Gust speed"
            return qtTrId("IDS_1337");
        case 1338:
            //% "Dewpoint"
            return qtTrId("IDS_1338");
        case 1339:
            //% "Wind chill"
            return qtTrId("IDS_1339");
        case 1340:
            //% "Wind direction"
            return qtTrId("IDS_1340");
        case 1341:
            //% "Absolute Pressure"
            return qtTrId("IDS_1341");
        case 1342:
            //% "Relative pressure"
            return qtTrId("IDS_1342");
        case 1343:
            //% "Rainfall intensity"
            return qtTrId("IDS_1343");
        case 1344:
            //% "Daily rainfall"
            return qtTrId("IDS_1344");
        case 1345:
            //% "Weekly rainfall"
            return qtTrId("IDS_1345");
        case 1346:
            //% "Monthly rainfall"
            return qtTrId("IDS_1346");
        case 1347:
            //% "Yearly rainfall"
            return qtTrId("IDS_1347");
        case 1348:
            //% "Solar"
            return qtTrId("IDS_1348");
        case 1349:
            //% "Heat Index"
            return qtTrId("IDS_1349");
        case 1350:
            //% "UVI"
            return qtTrId("IDS_1350");
        default:
            return {};
    }
}

std::vector<std::string> HistoryCaptionsUtf8() {
    std::vector<std::string> captions;
    for (const HistoryColumnSpec& column : kHistoryColumns)
        captions.push_back(HistoryText(column.captionId).remove(QChar(0x00AD)).toStdString());
    return captions;
}

}  // namespace calvessa
