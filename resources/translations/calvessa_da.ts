<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="IDS_1">
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message id="IDS_2">
        <source>Soft  Language:</source>
        <translation>Programsprog:</translation>
    </message>
    <message id="IDS_3">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="IDS_4">
        <source>Barometric pressure</source>
        <translation>Lufttryk</translation>
    </message>
    <message id="IDS_5">
        <source>Indoor&amp;&amp;Outdoor</source>
        <translation>Inde&amp;&amp;Ude</translation>
    </message>
    <message id="IDS_6">
        <source>Dewpoint&amp;&amp;Wind chill&amp;&amp;Solar</source>
        <translation>Dugpunkt&amp;&amp;Vindafkøling&amp;&amp;Sol</translation>
    </message>
    <message id="IDS_7">
        <source>Wind Speed</source>
        <translation>Vind</translation>
    </message>
    <message id="IDS_8">
        <source>Rainfall</source>
        <translation>Nedbør</translation>
    </message>
    <message id="IDS_9">
        <source>Heat Index</source>
        <translation>Varmeindeks</translation>
    </message>
    <message id="IDS_10">
        <source>Relative pressure</source>
        <translation>Relativt lufttryk</translation>
    </message>
    <message id="IDS_11">
        <source>Absolute Pressure</source>
        <translation>Absolut lufttryk</translation>
    </message>
    <message id="IDS_12">
        <source>Indoor temperature</source>
        <translation>Indetemperatur</translation>
    </message>
    <message id="IDS_13">
        <source>Indoor humidity</source>
        <translation>Fugtighed inde</translation>
    </message>
    <message id="IDS_14">
        <source>Outdoor temperature</source>
        <translation>Udetemperatur</translation>
    </message>
    <message id="IDS_15">
        <source>Outdoor humidity</source>
        <translation>Fugtighed ude</translation>
    </message>
    <message id="IDS_16">
        <source>Dewpoint</source>
        <translation>Dugpunkt</translation>
    </message>
    <message id="IDS_17">
        <source>Wind chill</source>
        <translation>Vindafkøling</translation>
    </message>
    <message id="IDS_18">
        <source>Solar</source>
        <translation>Sol</translation>
    </message>
    <message id="IDS_19">
        <source>Average speed</source>
        <translation>Middelvind</translation>
    </message>
    <message id="IDS_20">
        <source>Gust speed</source>
        <translation>Vindstød</translation>
    </message>
    <message id="IDS_21">
        <source>Daily rainfall</source>
        <translation>Døgnnedbør</translation>
    </message>
    <message id="IDS_22">
        <source>Weekly rainfall</source>
        <translation>Ugenedbør</translation>
    </message>
    <message id="IDS_23">
        <source>Monthly rainfall</source>
        <translation>Månedsnedbør</translation>
    </message>
    <message id="IDS_24">
        <source>Yearly rainfall</source>
        <translation>Årsnedbør</translation>
    </message>
    <message id="IDS_25">
        <source>UVI</source>
        <translation>UV-indeks</translation>
    </message>
    <message id="IDS_26">
        <source>Current</source>
        <translation>Aktuel</translation>
    </message>
    <message id="IDS_27">
        <source>Max</source>
        <translation>Maks</translation>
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
        <translation>Inde</translation>
    </message>
    <message id="IDS_31">
        <source>Outdoor</source>
        <translation>Ude</translation>
    </message>
    <message id="IDS_32">
        <source>Connected</source>
        <translation>Forbindelse</translation>
    </message>
    <message id="IDS_64">
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message id="IDS_124">
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message id="IDS_128">
        <source>Calvessa</source>
        <translation>Calvessa</translation>
    </message>
    <message id="IDS_163">
        <source>Please visit:</source>
        <translation>Besøg:</translation>
    </message>
    <message id="IDS_164">
        <source>CalvessaNet 3.0</source>
        <translation>CalvessaNet 3.0</translation>
    </message>
    <message id="IDS_165">
        <source>Connecting the device </source>
        <translation>Forbind enhed </translation>
    </message>
    <message id="IDS_166">
        <source>Select</source>
        <translation>Vælg</translation>
    </message>
    <message id="IDS_170">
        <source>Local IP:</source>
        <translation>Lokal IP:</translation>
    </message>
    <message id="IDS_295">
        <source>UVI &amp;&amp; Light</source>
        <translation>UV &amp;&amp; Lys</translation>
    </message>
    <message id="IDS_296">
        <source>Current Device:</source>
        <translation>Aktuel enhed:</translation>
    </message>
    <message id="IDS_301">
        <source>Not Connected. Please wait..</source>
        <translation>Ikke forbundet. Vent venligst..</translation>
    </message>
    <message id="IDS_302">
        <source>Not Connected. Check WiFi connection.</source>
        <translation>Ikke forbundet. Kontroller WiFi-forbindelsen.</translation>
    </message>
    <message id="IDS_1301">
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message id="IDS_1302">
        <source>Start time</source>
        <translation>Starttid</translation>
    </message>
    <message id="IDS_1303">
        <source>End time</source>
        <translation>Sluttid</translation>
    </message>
    <message id="IDS_1304">
        <source>Device IP:  </source>
        <translation>Enheds-IP:  </translation>
    </message>
    <message id="IDS_1305">
        <source>Update</source>
        <translation>Opdater</translation>
    </message>
    <message id="IDS_1306">
        <source>Export Data</source>
        <translation>Eksportér data</translation>
    </message>
    <message id="IDS_1307">
        <source>Clear Record</source>
        <translation>Slet data</translation>
    </message>
    <message id="IDS_1308">
        <source>Graph</source>
        <translation>Graf</translation>
    </message>
    <message id="IDS_1311">
        <source>Rainfall intensity</source>
        <translation>Regnintensitet</translation>
    </message>
    <message id="IDS_1313">
        <source>Organization data...</source>
        <translation>Data organiseres...</translation>
    </message>
    <message id="IDS_1314">
        <source>Organization of data is completed.</source>
        <translation>Data er organiseret.</translation>
    </message>
    <message id="IDS_1315">
        <source>Start time should be before the end of time.</source>
        <translation>Starttiden skal ligge før sluttiden.</translation>
    </message>
    <message id="IDS_1316">
        <source>Export success</source>
        <translation>Eksport fuldført</translation>
    </message>
    <message id="IDS_1317">
        <source>Are you sure to delete History data?</source>
        <translation>Vil du slette historikdata?</translation>
    </message>
    <message id="IDS_1318">
        <source>Export pictures</source>
        <translation>Eksportér billede</translation>
    </message>
    <message id="IDS_1319">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="IDS_1320">
        <source>Humidity</source>
        <translation>Luftfugtighed</translation>
    </message>
    <message id="IDS_1321">
        <source>The file %1 could not be written: %2</source>
        <translation>Filen %1 kunne ikke skrives: %2</translation>
    </message>
    <message id="IDS_1322">
        <source>The history data could not be deleted: %1</source>
        <translation>Historikdata kunne ikke slettes: %1</translation>
    </message>
    <message id="IDS_1323">
        <source>The picture %1 could not be saved: %2</source>
        <translation>Billedet %1 kunne ikke gemmes: %2</translation>
    </message>
    <message id="IDS_1330">
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message id="IDS_1331">
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message id="IDS_1332">
        <source>Indoor temperature</source>
        <translation>Inde­temperatur</translation>
    </message>
    <message id="IDS_1333">
        <source>Indoor humidity</source>
        <translation>Fugtighed inde</translation>
    </message>
    <message id="IDS_1334">
        <source>Outdoor temperature</source>
        <translation>Ude­temperatur</translation>
    </message>
    <message id="IDS_1335">
        <source>Outdoor humidity</source>
        <translation>Fugtighed ude</translation>
    </message>
    <message id="IDS_1336">
        <source>Average speed</source>
        <translation>Middel­vind</translation>
    </message>
    <message id="IDS_1337">
        <source>Gust speed</source>
        <translation>Vind­stød</translation>
    </message>
    <message id="IDS_1338">
        <source>Dewpoint</source>
        <translation>Dug­punkt</translation>
    </message>
    <message id="IDS_1339">
        <source>Wind chill</source>
        <translation>Vind­afkøling</translation>
    </message>
    <message id="IDS_1340">
        <source>Wind direction</source>
        <translation>Vind­retning</translation>
    </message>
    <message id="IDS_1341">
        <source>Absolute Pressure</source>
        <translation>Absolut luft­tryk</translation>
    </message>
    <message id="IDS_1342">
        <source>Relative pressure</source>
        <translation>Relativt luft­tryk</translation>
    </message>
    <message id="IDS_1343">
        <source>Rainfall intensity</source>
        <translation>Regn­intensitet</translation>
    </message>
    <message id="IDS_1344">
        <source>Daily rainfall</source>
        <translation>Døgn­nedbør</translation>
    </message>
    <message id="IDS_1345">
        <source>Weekly rainfall</source>
        <translation>Uge­nedbør</translation>
    </message>
    <message id="IDS_1346">
        <source>Monthly rainfall</source>
        <translation>Måneds­nedbør</translation>
    </message>
    <message id="IDS_1347">
        <source>Yearly rainfall</source>
        <translation>Års­nedbør</translation>
    </message>
    <message id="IDS_1348">
        <source>Solar</source>
        <translation>Sol</translation>
    </message>
    <message id="IDS_1349">
        <source>Heat Index</source>
        <translation>Varme­indeks</translation>
    </message>
    <message id="IDS_1350">
        <source>UVI</source>
        <translation>UV-indeks</translation>
    </message>
    <message id="IDM_SYSTEM">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="IDM_32783">
        <source>Device Connect</source>
        <translation>Forbind enhed</translation>
    </message>
    <message id="IDM_32772">
        <source>Setup</source>
        <translation>Opsætning</translation>
    </message>
    <message id="IDM_32777">
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message id="IDM_32778">
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message id="IDM_32779">
        <source>Factory</source>
        <translation>Fabrik</translation>
    </message>
    <message id="IDM_DATA">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="IDM_32780">
        <source>Max/Min</source>
        <translation>Maks/Min</translation>
    </message>
    <message id="IDM_32781">
        <source>History Data</source>
        <translation>Historiske data</translation>
    </message>
    <message id="IDM_32782">
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message id="IDM_32875">
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message id="IDM_HELP">
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message id="IDM_57664">
        <source>About CalvessaNet</source>
        <translation>Om CalvessaNet</translation>
    </message>
    <message id="IDS_7001">
        <source>The %1 port %2 cannot be used (%3). Another copy of the program may be running: close it, then start the program again.</source>
        <translation>%1-porten %2 kan ikke bruges (%3). Måske kører en anden kopi af programmet: luk den, og start programmet igen.</translation>
    </message>
</context>
</TS>
