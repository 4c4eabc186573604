<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="IDS_1">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="IDS_2">
        <source>Soft  Language:</source>
        <translation>Lingua del programma:</translation>
    </message>
    <message id="IDS_3">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="IDS_4">
        <source>Barometric pressure</source>
        <translation>Pressione</translation>
    </message>
    <message id="IDS_5">
        <source>Indoor&amp;&amp;Outdoor</source>
        <translation>Interno&amp;&amp;Esterno</translation>
    </message>
    <message id="IDS_6">
        <source>Dewpoint&amp;&amp;Wind chill&amp;&amp;Solar</source>
        <translation>Rugiada&amp;&amp;Temp. percepita&amp;&amp;Sole</translation>
    </message>
    <message id="IDS_7">
        <source>Wind Speed</source>
        <translation>Vento</translation>
    </message>
    <message id="IDS_8">
        <source>Rainfall</source>
        <translation>Pioggia</translation>
    </message>
    <message id="IDS_9">
        <source>Heat Index</source>
        <translation>Indice di calore</translation>
    </message>
    <message id="IDS_10">
        <source>Relative pressure</source>
        <translation>Pressione relativa</translation>
    </message>
    <message id="IDS_11">
        <source>Absolute Pressure</source>
        <translation>Pressione assoluta</translation>
    </message>
    <message id="IDS_12">
        <source>Indoor temperature</source>
        <translation>Temp. interna</translation>
    </message>
    <message id="IDS_13">
        <source>Indoor humidity</source>
        <translation>Umidità interna</translation>
    </message>
    <message id="IDS_14">
        <source>Outdoor temperature</source>
        <translation>Temp. esterna</translation>
    </message>
    <message id="IDS_15">
        <source>Outdoor humidity</source>
        <translation>Umidità esterna</translation>
    </message>
    <message id="IDS_16">
        <source>Dewpoint</source>
        <translation>Punto di rugiada</translation>
    </message>
    <message id="IDS_17">
        <source>Wind chill</source>
        <translation>Temp. percepita</translation>
    </message>
    <message id="IDS_18">
        <source>Solar</source>
        <translation>Sole</translation>
    </message>
    <message id="IDS_19">
        <source>Average speed</source>
        <translation>Velocità media</translation>
    </message>
    <message id="IDS_20">
        <source>Gust speed</source>
        <translation>Raffica</translation>
    </message>
    <message id="IDS_21">
        <source>Daily rainfall</source>
        <translation>Pioggia giornaliera</translation>
    </message>
    <message id="IDS_22">
        <source>Weekly rainfall</source>
        <translation>Pioggia settimanale</translation>
    </message>
    <message id="IDS_23">
        <source>Monthly rainfall</source>
        <translation>Pioggia mensile</translation>
    </message>
    <message id="IDS_24">
        <source>Yearly rainfall</source>
        <translation>Pioggia annuale</translation>
    </message>
    <message id="IDS_25">
        <source>UVI</source>
        <translation>Indice UV</translation>
    </message>
    <message id="IDS_26">
        <source>Current</source>
        <translation>Attuale</translation>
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
        <translation>Temperatura</translation>
    </message>
    <message id="IDS_30">
        <source>Indoor</source>
        <translation>Interno</translation>
    </message>
    <message id="IDS_31">
        <source>Outdoor</source>
        <translation>Esterno</translation>
    </message>
    <message id="IDS_32">
        <source>Connected</source>
        <translation>Connessione</translation>
    </message>
    <message id="IDS_64">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="IDS_124">
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message id="IDS_128">
        <source>Calvessa</source>
        <translation>Calvessa</translation>
    </message>
    <message id="IDS_163">
        <source>Please visit:</source>
        <translation>Visita:</translation>
    </message>
    <message id="IDS_164">
        <source>CalvessaNet 3.0</source>
        <translation>CalvessaNet 3.0</translation>
    </message>
    <message id="IDS_165">
        <source>Connecting the device </source>
        <translation>Connessione dispositivo </translation>
    </message>
    <message id="IDS_166">
        <source>Select</source>
        <translation>Selez.</translation>
    </message>
    <message id="IDS_170">
        <source>Local IP:</source>
        <translation>IP locale:</translation>
    </message>
    <message id="IDS_295">
        <source>UVI &amp;&amp; Light</source>
        <translation>UV &amp;&amp; Luce</translation>
    </message>
    <message id="IDS_296">
        <source>Current Device:</source>
        <translation>Dispositivo attuale:</translation>
    </message>
    <message id="IDS_301">
        <source>Not Connected. Please wait..</source>
        <translation>Non connesso. Attendere..</translation>
    </message>
    <message id="IDS_302">
        <source>Not Connected. Check WiFi connection.</source>
        <translation>Non connesso. Controllare la connessione WiFi.</translation>
    </message>
    <message id="IDS_1301">
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message id="IDS_1302">
        <source>Start time</source>
        <translation>Inizio</translation>
    </message>
    <message id="IDS_1303">
        <source>End time</source>
        <translation>Fine</translation>
    </message>
    <message id="IDS_1304">
        <source>Device IP:  </source>
        <translation>IP dispositivo:  </translation>
    </message>
    <message id="IDS_1305">
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message id="IDS_1306">
        <source>Export Data</source>
        <translation>Esporta dati</translation>
    </message>
    <message id="IDS_1307">
        <source>Clear Record</source>
        <translation>Cancella dati</translation>
    </message>
    <message id="IDS_1308">
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message id="IDS_1311">
        <source>Rainfall intensity</source>
        <translation>Intensità pioggia</translation>
    </message>
    <message id="IDS_1313">
        <source>Organization data...</source>
        <translation>Organizzazione dati...</translation>
    </message>
    <message id="IDS_1314">
        <source>Organization of data is completed.</source>
        <translation>Organizzazione dati completata.</translation>
    </message>
    <message id="IDS_1315">
        <source>Start time should be before the end of time.</source>
        <translation>L&apos;inizio deve precedere la fine.</translation>
    </message>
    <message id="IDS_1316">
        <source>Export success</source>
        <translation>Esportazione riuscita</translation>
    </message>
    <message id="IDS_1317">
        <source>Are you sure to delete History data?</source>
        <translation>Eliminare davvero i dati storici?</translation>
    </message>
    <message id="IDS_1318">
        <source>Export pictures</source>
        <translation>Esporta immagine</translation>
    </message>
    <message id="IDS_1319">
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message id="IDS_1320">
        <source>Humidity</source>
        <translation>Umidità</translation>
    </message>
    <message id="IDS_1321">
        <source>The file %1 could not be written: %2</source>
        <translation>Impossibile scrivere il file %1: %2</translation>
    </message>
    <message id="IDS_1322">
        <source>The history data could not be deleted: %1</source>
        <translation>Impossibile eliminare i dati storici: %1</translation>
    </message>
    <message id="IDS_1323">
        <source>The picture %1 could not be saved: %2</source>
        <translation>Impossibile salvare l&apos;immagine %1: %2</translation>
    </message>
    <message id="IDS_1330">
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message id="IDS_1331">
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message id="IDS_1332">
        <source>Indoor temperature</source>
        <translation>Temp. interna</translation>
    </message>
    <message id="IDS_1333">
        <source>Indoor humidity</source>
        <translation>Umidità interna</translation>
    </message>
    <message id="IDS_1334">
        <source>Outdoor temperature</source>
        <translation>Temp. esterna</translation>
    </message>
    <message id="IDS_1335">
        <source>Outdoor humidity</source>
        <translation>Umidità esterna</translation>
    </message>
    <message id="IDS_1336">
        <source>Average speed</source>
        <translation>Velocità media</translation>
    </message>
    <message id="IDS_1337">
        <source>Gust speed</source>
        <translation>Raffica</translation>
    </message>
    <message id="IDS_1338">
        <source>Dewpoint</source>
        <translation>Punto di rugiada</translation>
    </message>
    <message id="IDS_1339">
        <source>Wind chill</source>
        <translation>Temp. percepita</translation>
    </message>
    <message id="IDS_1340">
        <source>Wind direction</source>
        <translation>Direzione vento</translation>
    </message>
    <message id="IDS_1341">
        <source>Absolute Pressure</source>
        <translation>Pressione assoluta</translation>
    </message>
    <message id="IDS_1342">
        <source>Relative pressure</source>
        <translation>Pressione relativa</translation>
    </message>
    <message id="IDS_1343">
        <source>Rainfall intensity</source>
        <translation>Intensità pioggia</translation>
    </message>
    <message id="IDS_1344">
        <source>Daily rainfall</source>
        <translation>Pioggia giornaliera</translation>
    </message>
    <message id="IDS_1345">
        <source>Weekly rainfall</source>
        <translation>Pioggia settimanale</translation>
    </message>
    <message id="IDS_1346">
        <source>Monthly rainfall</source>
        <translation>Pioggia mensile</translation>
    </message>
    <message id="IDS_1347">
        <source>Yearly rainfall</source>
        <translation>Pioggia annuale</translation>
    </message>
    <message id="IDS_1348">
        <source>Solar</source>
        <translation>Sole</translation>
    </message>
    <message id="IDS_1349">
        <source>Heat Index</source>
        <translation>Indice di calore</translation>
    </message>
    <message id="IDS_1350">
        <source>UVI</source>
        <translation>Indice UV</translation>
    </message>
    <message id="IDM_SYSTEM">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="IDM_32783">
        <source>Device Connect</source>
        <translation>Connetti dispositivo</translation>
    </message>
    <message id="IDM_32772">
        <source>Setup</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="IDM_32777">
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message id="IDM_32778">
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message id="IDM_32779">
        <source>Factory</source>
        <translation>Fabbrica</translation>
    </message>
    <message id="IDM_DATA">
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message id="IDM_32780">
        <source>Max/Min</source>
        <translation>Max/Min</translation>
    </message>
    <message id="IDM_32781">
        <source>History Data</source>
        <translation>Dati storici</translation>
    </message>
    <message id="IDM_32782">
        <source>Chart</source>
        <translation>Grafico</translation>
    </message>
    <message id="IDM_32875">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="IDM_HELP">
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message id="IDM_57664">
        <source>About CalvessaNet</source>
        <translation>Informazioni su CalvessaNet</translation>
    </message>
    <message id="IDS_7001">
        <source>The %1 port %2 cannot be used (%3). Another copy of the program may be running: close it, then start the program again.</source>
        <translation>La porta %1 %2 non può essere usata (%3). Forse è in esecuzione un’altra copia del programma: chiudila e avvia di nuovo il programma.</translation>
    </message>
</context>
</TS>
