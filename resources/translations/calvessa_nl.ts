<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="IDS_1">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="IDS_2">
        <source>Soft  Language:</source>
        <translation>Softwaretaal:</translation>
    </message>
    <message id="IDS_3">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="IDS_4">
        <source>Barometric pressure</source>
        <translation>Luchtdruk</translation>
    </message>
    <message id="IDS_5">
        <source>Indoor&amp;&amp;Outdoor</source>
        <translation>Binnen&amp;&amp;Buiten</translation>
    </message>
    <message id="IDS_6">
        <source>Dewpoint&amp;&amp;Wind chill&amp;&amp;Solar</source>
        <translation>Dauwpunt&amp;&amp;Gevoelstemp.&amp;&amp;Zon</translation>
    </message>
    <message id="IDS_7">
        <source>Wind Speed</source>
        <translation>Wind</translation>
    </message>
    <message id="IDS_8">
        <source>Rainfall</source>
        <translation>Neerslag</translation>
    </message>
    <message id="IDS_9">
        <source>Heat Index</source>
        <translation>Hitte-index</translation>
    </message>
    <message id="IDS_10">
        <source>Relative pressure</source>
        <translation>Relatieve druk</translation>
    </message>
    <message id="IDS_11">
        <source>Absolute Pressure</source>
        <translation>Absolute druk</translation>
    </message>
    <message id="IDS_12">
        <source>Indoor temperature</source>
        <translation>Binnentemperatuur</translation>
    </message>
    <message id="IDS_13">
        <source>Indoor humidity</source>
        <translation>Vocht binnen</translation>
    </message>
    <message id="IDS_14">
        <source>Outdoor temperature</source>
        <translation>Buitentemperatuur</translation>
    </message>
    <message id="IDS_15">
        <source>Outdoor humidity</source>
        <translation>Vocht buiten</translation>
    </message>
    <message id="IDS_16">
        <source>Dewpoint</source>
        <translation>Dauwpunt</translation>
    </message>
    <message id="IDS_17">
        <source>Wind chill</source>
        <translation>Gevoelstemp.</translation>
    </message>
    <message id="IDS_18">
        <source>Solar</source>
        <translation>Zon</translation>
    </message>
    <message id="IDS_19">
        <source>Average speed</source>
        <translation>Gem. snelheid</translation>
    </message>
    <message id="IDS_20">
        <source>Gust speed</source>
        <translation>Windstoten</translation>
    </message>
    <message id="IDS_21">
        <source>Daily rainfall</source>
        <translation>Dagneerslag</translation>
    </message>
    <message id="IDS_22">
        <source>Weekly rainfall</source>
        <translation>Weekneerslag</translation>
    </message>
    <message id="IDS_23">
        <source>Monthly rainfall</source>
        <translation>Maandneerslag</translation>
    </message>
    <message id="IDS_24">
        <source>Yearly rainfall</source>
        <translation>Jaarneerslag</translation>
    </message>
    <message id="IDS_25">
        <source>UVI</source>
        <translation>UV-index</translation>
    </message>
    <message id="IDS_26">
        <source>Current</source>
        <translation>Huidig</translation>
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
        <translation>Temperatuur</translation>
    </message>
    <message id="IDS_30">
        <source>Indoor</source>
        <translation>Binnen</translation>
    </message>
    <message id="IDS_31">
        <source>Outdoor</source>
        <translation>Buiten</translation>
    </message>
    <message id="IDS_32">
        <source>Connected</source>
        <translation>Verbinding</translation>
    </message>
    <message id="IDS_64">
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message id="IDS_124">
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message id="IDS_128">
        <source>Calvessa</source>
        <translation>Calvessa</translation>
    </message>
    <message id="IDS_163">
        <source>Please visit:</source>
        <translation>Bezoek:</translation>
    </message>
    <message id="IDS_164">
        <source>CalvessaNet 3.0</source>
        <translation>CalvessaNet 3.0</translation>
    </message>
    <message id="IDS_165">
        <source>Connecting the device </source>
        <translation>Apparaat verbinden </translation>
    </message>
    <message id="IDS_166">
        <source>Select</source>
        <translation>Selectie</translation>
    </message>
    <message id="IDS_170">
        <source>Local IP:</source>
        <translation>Lokaal IP:</translation>
    </message>
    <message id="IDS_295">
        <source>UVI &amp;&amp; Light</source>
        <translation>UV &amp;&amp; Licht</translation>
    </message>
    <message id="IDS_296">
        <source>Current Device:</source>
        <translation>Huidig apparaat:</translation>
    </message>
    <message id="IDS_301">
        <source>Not Connected. Please wait..</source>
        <translation>Niet verbonden. Even geduld..</translation>
    </message>
    <message id="IDS_302">
        <source>Not Connected. Check WiFi connection.</source>
        <translation>Niet verbonden. Controleer de wifi-verbinding.</translation>
    </message>
    <message id="IDS_1301">
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message id="IDS_1302">
        <source>Start time</source>
        <translation>Begintijd</translation>
    </message>
    <message id="IDS_1303">
        <source>End time</source>
        <translation>Eindtijd</translation>
    </message>
    <message id="IDS_1304">
        <source>Device IP:  </source>
        <translation>Apparaat-IP:  </translation>
    </message>
    <message id="IDS_1305">
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message id="IDS_1306">
        <source>Export Data</source>
        <translation>Gegevens exporteren</translation>
    </message>
    <message id="IDS_1307">
        <source>Clear Record</source>
        <translation>Gegevens wissen</translation>
    </message>
    <message id="IDS_1308">
        <source>Graph</source>
        <translation>Grafiek</translation>
    </message>
    <message id="IDS_1311">
        <source>Rainfall intensity</source>
        <translation>Regenintensiteit</translation>
    </message>
    <message id="IDS_1313">
        <source>Organization data...</source>
        <translation>Gegevens ordenen...</translation>
    </message>
    <message id="IDS_1314">
        <source>Organization of data is completed.</source>
        <translation>Gegevens zijn geordend.</translation>
    </message>
    <message id="IDS_1315">
        <source>Start time should be before the end of time.</source>
        <translation>De begintijd moet voor de eindtijd liggen.</translation>
    </message>
    <message id="IDS_1316">
        <source>Export success</source>
        <translation>Export geslaagd</translation>
    </message>
    <message id="IDS_1317">
        <source>Are you sure to delete History data?</source>
        <translation>Weet u zeker dat u de historische gegevens wilt wissen?</translation>
    </message>
    <message id="IDS_1318">
        <source>Export pictures</source>
        <translation>Afbeelding exporteren</translation>
    </message>
    <message id="IDS_1319">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="IDS_1320">
        <source>Humidity</source>
        <translation>Luchtvochtigheid</translation>
    </message>
    <message id="IDS_1321">
        <source>The file %1 could not be written: %2</source>
        <translation>Het bestand %1 kon niet worden geschreven: %2</translation>
    </message>
    <message id="IDS_1322">
        <source>The history data could not be deleted: %1</source>
        <translation>De historische gegevens konden niet worden gewist: %1</translation>
    </message>
    <message id="IDS_1323">
        <source>The picture %1 could not be saved: %2</source>
        <translation>De afbeelding %1 kon niet worden opgeslagen: %2</translation>
    </message>
    <message id="IDS_1330">
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message id="IDS_1331">
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message id="IDS_1332">
        <source>Indoor temperature</source>
        <translation>Binnen­temperatuur</translation>
    </message>
    <message id="IDS_1333">
        <source>Indoor humidity</source>
        <translation>Vocht binnen</translation>
    </message>
    <message id="IDS_1334">
        <source>Outdoor temperature</source>
        <translation>Buiten­temperatuur</translation>
    </message>
    <message id="IDS_1335">
        <source>Outdoor humidity</source>
        <translation>Vocht buiten</translation>
    </message>
    <message id="IDS_1336">
        <source>Average speed</source>
        <translation>Gem. snelheid</translation>
    </message>
    <message id="IDS_1337">
        <source>Gust speed</source>
        <translation>Wind­stoten</translation>
    </message>
    <message id="IDS_1338">
        <source>Dewpoint</source>
        <translation>Dauw­punt</translation>
    </message>
    <message id="IDS_1339">
        <source>Wind chill</source>
        <translation>Gevoels­temp.</translation>
    </message>
    <message id="IDS_1340">
        <source>Wind direction</source>
        <translation>Wind­richting</translation>
    </message>
    <message id="IDS_1341">
        <source>Absolute Pressure</source>
        <translation>Absolute druk</translation>
    </message>
    <message id="IDS_1342">
        <source>Relative pressure</source>
        <translation>Relatieve druk</translation>
    </message>
    <message id="IDS_1343">
        <source>Rainfall intensity</source>
        <translation>Regen­intensiteit</translation>
    </message>
    <message id="IDS_1344">
        <source>Daily rainfall</source>
        <translation>Dag­neerslag</translation>
    </message>
    <message id="IDS_1345">
        <source>Weekly rainfall</source>
        <translation>Week­neerslag</translation>
    </message>
    <message id="IDS_1346">
        <source>Monthly rainfall</source>
        <translation>Maand­neerslag</translation>
    </message>
    <message id="IDS_1347">
        <source>Yearly rainfall</source>
        <translation>Jaar­neerslag</translation>
    </message>
    <message id="IDS_1348">
        <source>Solar</source>
        <translation>Zon</translation>
    </message>
    <message id="IDS_1349">
        <source>Heat Index</source>
        <translation>Hitte-index</translation>
    </message>
    <message id="IDS_1350">
        <source>UVI</source>
        <translation>UV-index</translation>
    </message>
    <message id="IDM_SYSTEM">
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message id="IDM_32783">
        <source>Device Connect</source>
        <translation>Apparaat verbinden</translation>
    </message>
    <message id="IDM_32772">
        <source>Setup</source>
        <translation>Instellingen</translation>
    </message>
    <message id="IDM_32777">
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message id="IDM_32778">
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message id="IDM_32779">
        <source>Factory</source>
        <translation>Fabriek</translation>
    </message>
    <message id="IDM_DATA">
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message id="IDM_32780">
        <source>Max/Min</source>
        <translation>Max/Min</translation>
    </message>
    <message id="IDM_32781">
        <source>History Data</source>
        <translation>Historische gegevens</translation>
    </message>
    <message id="IDM_32782">
        <source>Chart</source>
        <translation>Grafiek</translation>
    </message>
    <message id="IDM_32875">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="IDM_HELP">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="IDM_57664">
        <source>About CalvessaNet</source>
        <translation>Over CalvessaNet</translation>
    </message>
    <message id="IDS_7001">
        <source>The %1 port %2 cannot be used (%3). Another copy of the program may be running: close it, then start the program again.</source>
        <translation>De %1-poort %2 kan niet worden gebruikt (%3). Misschien draait er nog een exemplaar van het programma: sluit het en start het programma opnieuw.</translation>
    </message>
</context>
</TS>
