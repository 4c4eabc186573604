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
    <message id="IDS_9201">
        <source>The lock file %1 cannot be used: %2.</source>
        <translation>Die Sperrdatei %1 kann nicht verwendet werden: %2.</translation>
    </message>
    <message id="IDS_9202">
        <source>CalvessaNet is already running.</source>
        <translation>CalvessaNet läuft bereits.</translation>
    </message>
    <message id="IDS_9203">
        <source>The data folder %1 cannot be created: %2.</source>
        <translation>Der Datenordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message id="IDS_9204">
        <source>The data folder %1 cannot be written: %2.</source>
        <translation>In den Datenordner %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message id="IDS_9205">
        <source>The configuration file %1 cannot be read: %2.</source>
        <translation>Die Konfigurationsdatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message id="IDS_9206">
        <source>The chosen console could not be saved in %1; it stays linked until the program ends.</source>
        <translation>Die gewählte Konsole konnte nicht in %1 gespeichert werden; sie bleibt bis zum Programmende verbunden.</translation>
    </message>
    <message id="IDS_9207">
        <source>The language could not be saved in %1; it is used until the program ends.</source>
        <translation>Die Sprache konnte nicht in %1 gespeichert werden; sie gilt bis zum Programmende.</translation>
    </message>
    <message id="IDS_9208">
        <source>The language could not be saved in %1; the program keeps its current language.</source>
        <translation>Die Sprache konnte nicht in %1 gespeichert werden; das Programm behält seine aktuelle Sprache.</translation>
    </message>
    <message id="IDS_9209">
        <source>The console could not be changed: the link stayed busy. Please try again.</source>
        <translation>Die Konsole konnte nicht gewechselt werden: die Verbindung blieb belegt. Bitte erneut versuchen.</translation>
    </message>
    <message id="IDS_7001">
        <source>The %1 port %2 cannot be used (%3). Another copy of the program may be running: close it, then start the program again.</source>
        <translation>Der %1-Port %2 kann nicht verwendet werden (%3). Vielleicht läuft noch eine andere Kopie des Programms: Schließen Sie sie und starten Sie das Programm erneut.</translation>
    </message>
    <message id="IDS_9210">
        <source>The program could not be started again in the new language. Please start it yourself.</source>
        <translation>Das Programm konnte nicht in der neuen Sprache neu gestartet werden. Bitte starten Sie es selbst.</translation>
    </message>
</context>
</TS>
