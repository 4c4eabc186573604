<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="IDS_1">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="IDS_2">
        <source>Soft  Language:</source>
        <translation>Programmsprache:</translation>
    </message>
    <message id="IDS_3">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="IDS_4">
        <source>Barometric pressure</source>
        <translation>Luftdruck</translation>
    </message>
    <message id="IDS_5">
        <source>Indoor&amp;&amp;Outdoor</source>
        <translation>Innen&amp;&amp;Außen</translation>
    </message>
    <message id="IDS_6">
        <source>Dewpoint&amp;&amp;Wind chill&amp;&amp;Solar</source>
        <translation>Taupunkt&amp;&amp;Windchill&amp;&amp;Sonne</translation>
    </message>
    <message id="IDS_7">
        <source>Wind Speed</source>
        <translation>Wind</translation>
    </message>
    <message id="IDS_8">
        <source>Rainfall</source>
        <translation>Niederschlag</translation>
    </message>
    <message id="IDS_9">
        <source>Heat Index</source>
        <translation>Hitzeindex</translation>
    </message>
    <message id="IDS_10">
        <source>Relative pressure</source>
        <translation>Rel. Luftdruck</translation>
    </message>
    <message id="IDS_11">
        <source>Absolute Pressure</source>
        <translation>Abs. Luftdruck</translation>
    </message>
    <message id="IDS_12">
        <source>Indoor temperature</source>
        <translation>Innentemperatur</translation>
    </message>
    <message id="IDS_13">
        <source>Indoor humidity</source>
        <translation>Innenfeuchte</translation>
    </message>
    <message id="IDS_14">
        <source>Outdoor temperature</source>
        <translation>Außentemperatur</translation>
    </message>
    <message id="IDS_15">
        <source>Outdoor humidity</source>
        <translation>Außenfeuchte</translation>
    </message>
    <message id="IDS_16">
        <source>Dewpoint</source>
        <translation>Taupunkt</translation>
    </message>
    <message id="IDS_17">
        <source>Wind chill</source>
        <translation>Windchill</translation>
    </message>
    <message id="IDS_18">
        <source>Solar</source>
        <translation>Sonne</translation>
    </message>
    <message id="IDS_19">
        <source>Average speed</source>
        <translation>Mittelwind</translation>
    </message>
    <message id="IDS_20">
        <source>Gust speed</source>
        <translation>Böen</translation>
    </message>
    <message id="IDS_21">
        <source>Daily rainfall</source>
        <translation>Regen Tag</translation>
    </message>
    <message id="IDS_22">
        <source>Weekly rainfall</source>
        <translation>Regen Woche</translation>
    </message>
    <message id="IDS_23">
        <source>Monthly rainfall</source>
        <translation>Regen Monat</translation>
    </message>
    <message id="IDS_24">
        <source>Yearly rainfall</source>
        <translation>Regen Jahr</translation>
    </message>
    <message id="IDS_25">
        <source>UVI</source>
        <translation>UV-Index</translation>
    </message>
    <message id="IDS_26">
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message id="IDS_27">
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message id="IDS_28">
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message id="IDS_29">
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message id="IDS_30">
        <source>Indoor</source>
        <translation>Innen</translation>
    </message>
    <message id="IDS_31">
        <source>Outdoor</source>
        <translation>Außen</translation>
    </message>
    <message id="IDS_32">
        <source>Connected</source>
        <translation>Verbindung</translation>
    </message>
    <message id="IDS_64">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="IDS_124">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="IDS_128">
        <source>Calvessa</source>
        <translation>Calvessa</translation>
    </message>
    <message id="IDS_163">
        <source>Please visit:</source>
        <translation>Besuchen Sie:</translation>
    </message>
    <message id="IDS_164">
        <source>CalvessaNet 3.0</source>
        <translation>CalvessaNet 3.0</translation>
    </message>
    <message id="IDS_165">
        <source>Connecting the device </source>
        <translation>Gerät verbinden </translation>
    </message>
    <message id="IDS_166">
        <source>Select</source>
        <translation>Wahl</translation>
    </message>
    <message id="IDS_170">
        <source>Local IP:</source>
        <translation>Lokale IP:</translation>
    </message>
    <message id="IDS_295">
        <source>UVI &amp;&amp; Light</source>
        <translation>UV &amp;&amp; Licht</translation>
    </message>
    <message id="IDS_296">
        <source>Current Device:</source>
        <translation>Aktuelles Gerät:</translation>
    </message>
    <message id="IDS_301">
        <source>Not Connected. Please wait..</source>
        <translation>Nicht verbunden. Bitte warten..</translation>
    </message>
    <message id="IDS_302">
        <source>Not Connected. Check WiFi connection.</source>
        <translation>Nicht verbunden. WLAN-Verbindung prüfen.</translation>
    </message>
    <message id="IDS_1301">
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message id="IDS_1302">
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
    <message id="IDS_1303">
        <source>End time</source>
        <translation>Endzeit</translation>
    </message>
    <message id="IDS_1304">
        <source>Device IP:  </source>
        <translation>Geräte-IP:  </translation>
    </message>
    <message id="IDS_1305">
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="IDS_1306">
        <source>Export Data</source>
        <translation>Daten exportieren</translation>
    </message>
    <message id="IDS_1307">
        <source>Clear Record</source>
        <translation>Daten löschen</translation>
    </message>
    <message id="IDS_1308">
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message id="IDS_1311">
        <source>Rainfall intensity</source>
        <translation>Regenintensität</translation>
    </message>
    <message id="IDS_1313">
        <source>Organization data...</source>
        <translation>Daten werden geordnet...</translation>
    </message>
    <message id="IDS_1314">
        <source>Organization of data is completed.</source>
        <translation>Daten sind geordnet.</translation>
    </message>
    <message id="IDS_1315">
        <source>Start time should be before the end of time.</source>
        <translation>Die Startzeit muss vor der Endzeit liegen.</translation>
    </message>
    <message id="IDS_1316">
        <source>Export success</source>
        <translation>Export erfolgreich</translation>
    </message>
    <message id="IDS_1317">
        <source>Are you sure to delete History data?</source>
        <translation>Verlaufsdaten wirklich löschen?</translation>
    </message>
    <message id="IDS_1318">
        <source>Export pictures</source>
        <translation>Bild exportieren</translation>
    </message>
    <message id="IDS_1319">
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message id="IDS_1320">
        <source>Humidity</source>
        <translation>Luftfeuchte</translation>
    </message>
    <message id="IDS_1321">
        <source>The file %1 could not be written: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message id="IDS_1322">
        <source>The history data could not be deleted: %1</source>
        <translation>Die Verlaufsdaten konnten nicht gelöscht werden: %1</translation>
    </message>
    <message id="IDS_1323">
        <source>The picture %1 could not be saved: %2</source>
        <translation>Das Bild %1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message id="IDS_1330">
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message id="IDS_1331">
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message id="IDS_1332">
        <source>Indoor temperature</source>
        <translation>Innen­temperatur</translation>
    </message>
    <message id="IDS_1333">
        <source>Indoor humidity</source>
        <translation>Innen­feuchte</translation>
    </message>
    <message id="IDS_1334">
        <source>Outdoor temperature</source>
        <translation>Außen­temperatur</translation>
    </message>
    <message id="IDS_1335">
        <source>Outdoor humidity</source>
        <translation>Außen­feuchte</translation>
    </message>
    <message id="IDS_1336">
        <source>Average speed</source>
        <translation>Mittel­wind</translation>
    </message>
    <message id="IDS_1337">
        <source>Gust speed</source>
        <translation>Böen</translation>
    </message>
    <message id="IDS_1338">
        <source>Dewpoint</source>
        <translation>Tau­punkt</translation>
    </message>
    <message id="IDS_1339">
        <source>Wind chill</source>
        <translation>Wind­chill</translation>
    </message>
    <message id="IDS_1340">
        <source>Wind direction</source>
        <translation>Wind­richtung</translation>
    </message>
    <message id="IDS_1341">
        <source>Absolute Pressure</source>
        <translation>Abs. Luft­druck</translation>
    </message>
    <message id="IDS_1342">
        <source>Relative pressure</source>
        <translation>Rel. Luft­druck</translation>
    </message>
    <message id="IDS_1343">
        <source>Rainfall intensity</source>
        <translation>Regen­intensität</translation>
    </message>
    <message id="IDS_1344">
        <source>Daily rainfall</source>
        <translation>Regen Tag</translation>
    </message>
    <message id="IDS_1345">
        <source>Weekly rainfall</source>
        <translation>Regen Woche</translation>
    </message>
    <message id="IDS_1346">
        <source>Monthly rainfall</source>
        <translation>Regen Monat</translation>
    </message>
    <message id="IDS_1347">
        <source>Yearly rainfall</source>
        <translation>Regen Jahr</translation>
    </message>
    <message id="IDS_1348">
        <source>Solar</source>
        <translation>Sonne</translation>
    </message>
    <message id="IDS_1349">
        <source>Heat Index</source>
        <translation>Hitze­index</translation>
    </message>
    <message id="IDS_1350">
        <source>UVI</source>
        <translation>UV-Index</translation>
    </message>
    <message id="IDM_SYSTEM">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="IDM_32783">
        <source>Device Connect</source>
        <translation>Gerät verbinden</translation>
    </message>
    <message id="IDM_32772">
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="IDM_32777">
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message id="IDM_32778">
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message id="IDM_32779">
        <source>Factory</source>
        <translation>Werksfunktionen</translation>
    </message>
    <message id="IDM_DATA">
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message id="IDM_32780">
        <source>Max/Min</source>
        <translation>Max/Min</translation>
    </message>
    <message id="IDM_32781">
        <source>History Data</source>
        <translation>Verlaufsdaten</translation>
    </message>
    <message id="IDM_32782">
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message id="IDM_32875">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="IDM_HELP">
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message id="IDM_57664">
        <source>About CalvessaNet</source>
        <translation>Über CalvessaNet</translation>
    </message>
    <message id="IDS_7001">
        <source>The %1 port %2 cannot be used (%3). Another copy of the program may be running: close it, then start the program again.</source>
        <translation>Der %1-Port %2 kann nicht verwendet werden (%3). Vielleicht läuft noch eine andere Kopie des Programms: Schließen Sie sie und starten Sie das Programm erneut.</translation>
    </message>
</context>
</TS>
