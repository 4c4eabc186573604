<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="IDS_1">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="IDS_2">
        <source>Soft  Language:</source>
        <translation>Soft  Language:</translation>
    </message>
    <message id="IDS_3">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="IDS_4">
        <source>Barometric pressure</source>
        <translation>Barometric pressure</translation>
    </message>
    <message id="IDS_5">
        <source>Indoor&amp;&amp;Outdoor</source>
        <translation>Indoor&amp;&amp;Outdoor</translation>
    </message>
    <message id="IDS_6">
        <source>Dewpoint&amp;&amp;Wind chill&amp;&amp;Solar</source>
        <translation>Dewpoint&amp;&amp;Wind chill&amp;&amp;Solar</translation>
    </message>
    <message id="IDS_7">
        <source>Wind Speed</source>
        <translation>Wind Speed</translation>
    </message>
    <message id="IDS_8">
        <source>Rainfall</source>
        <translation>Rainfall</translation>
    </message>
    <message id="IDS_9">
        <source>Heat Index</source>
        <translation>Heat Index</translation>
    </message>
    <message id="IDS_10">
        <source>Relative pressure</source>
        <translation>Relative pressure</translation>
    </message>
    <message id="IDS_11">
        <source>Absolute Pressure</source>
        <translation>Absolute Pressure</translation>
    </message>
    <message id="IDS_12">
        <source>Indoor temperature</source>
        <translation>Indoor temperature</translation>
    </message>
    <message id="IDS_13">
        <source>Indoor humidity</source>
        <translation>Indoor humidity</translation>
    </message>
    <message id="IDS_14">
        <source>Outdoor temperature</source>
        <translation>Outdoor temperature</translation>
    </message>
    <message id="IDS_15">
        <source>Outdoor humidity</source>
        <translation>Outdoor humidity</translation>
    </message>
    <message id="IDS_16">
        <source>Dewpoint</source>
        <translation>Dewpoint</translation>
    </message>
    <message id="IDS_17">
        <source>Wind chill</source>
        <translation>Wind chill</translation>
    </message>
    <message id="IDS_18">
        <source>Solar</source>
        <translation>Solar</translation>
    </message>
    <message id="IDS_19">
        <source>Average speed</source>
        <translation>Average speed</translation>
    </message>
    <message id="IDS_20">
        <source>Gust speed</source>
        <translation>Gust speed</translation>
    </message>
    <message id="IDS_21">
        <source>Daily rainfall</source>
        <translation>Daily rainfall</translation>
    </message>
    <message id="IDS_22">
        <source>Weekly rainfall</source>
        <translation>Weekly rainfall</translation>
    </message>
    <message id="IDS_23">
        <source>Monthly rainfall</source>
        <translation>Monthly rainfall</translation>
    </message>
    <message id="IDS_24">
        <source>Yearly rainfall</source>
        <translation>Yearly rainfall</translation>
    </message>
    <message id="IDS_25">
        <source>UVI</source>
        <translation>UVI</translation>
    </message>
    <message id="IDS_26">
        <source>Current</source>
        <translation>Current</translation>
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
        <translation>Temperature</translation>
    </message>
    <message id="IDS_30">
        <source>Indoor</source>
        <translation>Indoor</translation>
    </message>
    <message id="IDS_31">
        <source>Outdoor</source>
        <translation>Outdoor</translation>
    </message>
    <message id="IDS_32">
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message id="IDS_64">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="IDS_124">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="IDS_128">
        <source>Calvessa</source>
        <translation>Calvessa</translation>
    </message>
    <message id="IDS_163">
        <source>Please visit:</source>
        <translation>Please visit:</translation>
    </message>
    <message id="IDS_164">
        <source>CalvessaNet 3.0</source>
        <translation>CalvessaNet 3.0</translation>
    </message>
    <message id="IDS_165">
        <source>Connecting the device </source>
        <translation>Connecting the device </translation>
    </message>
    <message id="IDS_166">
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message id="IDS_170">
        <source>Local IP:</source>
        <translation>Local IP:</translation>
    </message>
    <message id="IDS_295">
        <source>UVI &amp;&amp; Light</source>
        <translation>UVI &amp;&amp; Light</translation>
    </message>
    <message id="IDS_296">
        <source>Current Device:</source>
        <translation>Current Device:</translation>
    </message>
    <message id="IDS_301">
        <source>Not Connected. Please wait..</source>
        <translation>Not Connected. Please wait..</translation>
    </message>
    <message id="IDS_302">
        <source>Not Connected. Check WiFi connection.</source>
        <translation>Not Connected. Check WiFi connection.</translation>
    </message>
    <message id="IDS_1301">
        <source>History</source>
        <translation>History</translation>
    </message>
    <message id="IDS_1302">
        <source>Start time</source>
        <translation>Start time</translation>
    </message>
    <message id="IDS_1303">
        <source>End time</source>
        <translation>End time</translation>
    </message>
    <message id="IDS_1304">
        <source>Device IP:  </source>
        <translation>Device IP:  </translation>
    </message>
    <message id="IDS_1305">
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message id="IDS_1306">
        <source>Export Data</source>
        <translation>Export Data</translation>
    </message>
    <message id="IDS_1307">
        <source>Clear Record</source>
        <translation>Clear Record</translation>
    </message>
    <message id="IDS_1308">
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message id="IDS_1311">
        <source>Rainfall intensity</source>
        <translation>Rainfall intensity</translation>
    </message>
    <message id="IDS_1313">
        <source>Organization data...</source>
        <translation>Organization data...</translation>
    </message>
    <message id="IDS_1314">
        <source>Organization of data is completed.</source>
        <translation>Organization of data is completed.</translation>
    </message>
    <message id="IDS_1315">
        <source>Start time should be before the end of time.</source>
        <translation>Start time should be before the end of time.</translation>
    </message>
    <message id="IDS_1316">
        <source>Export success</source>
        <translation>Export success</translation>
    </message>
    <message id="IDS_1317">
        <source>Are you sure to delete History data?</source>
        <translation>Are you sure to delete History data?</translation>
    </message>
    <message id="IDS_1318">
        <source>Export pictures</source>
        <translation>Export pictures</translation>
    </message>
    <message id="IDS_1319">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="IDS_1320">
        <source>Humidity</source>
        <translation>Humidity</translation>
    </message>
    <message id="IDS_1321">
        <source>The file %1 could not be written: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message id="IDS_1322">
        <source>The history data could not be deleted: %1</source>
        <translation>The history data could not be deleted: %1</translation>
    </message>
    <message id="IDS_1323">
        <source>The picture %1 could not be saved: %2</source>
        <translation>The picture %1 could not be saved: %2</translation>
    </message>
    <message id="IDS_1330">
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message id="IDS_1331">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="IDS_1332">
        <source>Indoor temperature</source>
        <translation>Indoor temperature</translation>
    </message>
    <message id="IDS_1333">
        <source>Indoor humidity</source>
        <translation>Indoor humidity</translation>
    </message>
    <message id="IDS_1334">
        <source>Outdoor temperature</source>
        <translation>Outdoor temperature</translation>
    </message>
    <message id="IDS_1335">
        <source>Outdoor humidity</source>
        <translation>Outdoor humidity</translation>
    </message>
    <message id="IDS_1336">
        <source>Average speed</source>
        <translation>Average speed</translation>
    </message>
    <message id="IDS_1337">
        <source>Gust speed</source>
        <translation>Gust speed</translation>
    </message>
    <message id="IDS_1338">
        <source>Dewpoint</source>
        <translation>Dewpoint</translation>
    </message>
    <message id="IDS_1339">
        <source>Wind chill</source>
        <translation>Wind chill</translation>
    </message>
    <message id="IDS_1340">
        <source>Wind direction</source>
        <translation>Wind direction</translation>
    </message>
    <message id="IDS_1341">
        <source>Absolute Pressure</source>
        <translation>Absolute Pressure</translation>
    </message>
    <message id="IDS_1342">
        <source>Relative pressure</source>
        <translation>Relative pressure</translation>
    </message>
    <message id="IDS_1343">
        <source>Rainfall intensity</source>
        <translation>Rainfall intensity</translation>
    </message>
    <message id="IDS_1344">
        <source>Daily rainfall</source>
        <translation>Daily rainfall</translation>
    </message>
    <message id="IDS_1345">
        <source>Weekly rainfall</source>
        <translation>Weekly rainfall</translation>
    </message>
    <message id="IDS_1346">
        <source>Monthly rainfall</source>
        <translation>Monthly rainfall</translation>
    </message>
    <message id="IDS_1347">
        <source>Yearly rainfall</source>
        <translation>Yearly rainfall</translation>
    </message>
    <message id="IDS_1348">
        <source>Solar</source>
        <translation>Solar</translation>
    </message>
    <message id="IDS_1349">
        <source>Heat Index</source>
        <translation>Heat Index</translation>
    </message>
    <message id="IDS_1350">
        <source>UVI</source>
        <translation>UVI</translation>
    </message>
    <message id="IDM_SYSTEM">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="IDM_32783">
        <source>Device Connect</source>
        <translation>Device Connect</translation>
    </message>
    <message id="IDM_32772">
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message id="IDM_32777">
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message id="IDM_32778">
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message id="IDM_32779">
        <source>Factory</source>
        <translation>Factory</translation>
    </message>
    <message id="IDM_DATA">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="IDM_32780">
        <source>Max/Min</source>
        <translation>Max/Min</translation>
    </message>
    <message id="IDM_32781">
        <source>History Data</source>
        <translation>History Data</translation>
    </message>
    <message id="IDM_32782">
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message id="IDM_32875">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="IDM_HELP">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="IDM_57664">
        <source>About CalvessaNet</source>
        <translation>About CalvessaNet</translation>
    </message>
    <message id="IDS_7001">
        <source>The %1 port %2 cannot be used (%3). Another copy of the program may be running: close it, then start the program again.</source>
        <translation>The %1 port %2 cannot be used (%3). Another copy of the program may be running: close it, then start the program again.</translation>
    </message>
</context>
</TS>
