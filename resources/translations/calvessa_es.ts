<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_UY" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="IDS_1">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="IDS_2">
        <source>Soft  Language:</source>
        <translation>Idioma del programa:</translation>
    </message>
    <message id="IDS_3">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="IDS_4">
        <source>Barometric pressure</source>
        <translation>Presión</translation>
    </message>
    <message id="IDS_5">
        <source>Indoor&amp;&amp;Outdoor</source>
        <translation>Interior&amp;&amp;Exterior</translation>
    </message>
    <message id="IDS_6">
        <source>Dewpoint&amp;&amp;Wind chill&amp;&amp;Solar</source>
        <translation>Punto de rocío&amp;&amp;Sensación&amp;&amp;Sol</translation>
    </message>
    <message id="IDS_7">
        <source>Wind Speed</source>
        <translation>Viento</translation>
    </message>
    <message id="IDS_8">
        <source>Rainfall</source>
        <translation>Lluvia</translation>
    </message>
    <message id="IDS_9">
        <source>Heat Index</source>
        <translation>Índice de calor</translation>
    </message>
    <message id="IDS_10">
        <source>Relative pressure</source>
        <translation>Presión relativa</translation>
    </message>
    <message id="IDS_11">
        <source>Absolute Pressure</source>
        <translation>Presión absoluta</translation>
    </message>
    <message id="IDS_12">
        <source>Indoor temperature</source>
        <translation>Temp. interior</translation>
    </message>
    <message id="IDS_13">
        <source>Indoor humidity</source>
        <translation>Humedad interior</translation>
    </message>
    <message id="IDS_14">
        <source>Outdoor temperature</source>
        <translation>Temp. exterior</translation>
    </message>
    <message id="IDS_15">
        <source>Outdoor humidity</source>
        <translation>Humedad exterior</translation>
    </message>
    <message id="IDS_16">
        <source>Dewpoint</source>
        <translation>Punto de rocío</translation>
    </message>
    <message id="IDS_17">
        <source>Wind chill</source>
        <translation>Sensación térmica</translation>
    </message>
    <message id="IDS_18">
        <source>Solar</source>
        <translation>Sol</translation>
    </message>
    <message id="IDS_19">
        <source>Average speed</source>
        <translation>Velocidad media</translation>
    </message>
    <message id="IDS_20">
        <source>Gust speed</source>
        <translation>Ráfaga</translation>
    </message>
    <message id="IDS_21">
        <source>Daily rainfall</source>
        <translation>Lluvia diaria</translation>
    </message>
    <message id="IDS_22">
        <source>Weekly rainfall</source>
        <translation>Lluvia semanal</translation>
    </message>
    <message id="IDS_23">
        <source>Monthly rainfall</source>
        <translation>Lluvia mensual</translation>
    </message>
    <message id="IDS_24">
        <source>Yearly rainfall</source>
        <translation>Lluvia anual</translation>
    </message>
    <message id="IDS_25">
        <source>UVI</source>
        <translation>Índice UV</translation>
    </message>
    <message id="IDS_26">
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message id="IDS_27">
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message id="IDS_28">
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message id="IDS_29">
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message id="IDS_30">
        <source>Indoor</source>
        <translation>Interior</translation>
    </message>
    <message id="IDS_31">
        <source>Outdoor</source>
        <translation>Exterior</translation>
    </message>
    <message id="IDS_32">
        <source>Connected</source>
        <translation>Conexión</translation>
    </message>
    <message id="IDS_64">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="IDS_124">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="IDS_128">
        <source>Calvessa</source>
        <translation>Calvessa</translation>
    </message>
    <message id="IDS_163">
        <source>Please visit:</source>
        <translation>Visite:</translation>
    </message>
    <message id="IDS_164">
        <source>CalvessaNet 3.0</source>
        <translation>CalvessaNet 3.0</translation>
    </message>
    <message id="IDS_165">
        <source>Connecting the device </source>
        <translation>Conectar dispositivo </translation>
    </message>
    <message id="IDS_166">
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message id="IDS_170">
        <source>Local IP:</source>
        <translation>IP local:</translation>
    </message>
    <message id="IDS_295">
        <source>UVI &amp;&amp; Light</source>
        <translation>UV &amp;&amp; Luz</translation>
    </message>
    <message id="IDS_296">
        <source>Current Device:</source>
        <translation>Dispositivo actual:</translation>
    </message>
    <message id="IDS_301">
        <source>Not Connected. Please wait..</source>
        <translation>No conectado. Espere, por favor..</translation>
    </message>
    <message id="IDS_302">
        <source>Not Connected. Check WiFi connection.</source>
        <translation>No conectado. Compruebe la conexión WiFi.</translation>
    </message>
    <message id="IDS_1301">
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message id="IDS_1302">
        <source>Start time</source>
        <translation>Inicio</translation>
    </message>
    <message id="IDS_1303">
        <source>End time</source>
        <translation>Fin</translation>
    </message>
    <message id="IDS_1304">
        <source>Device IP:  </source>
        <translation>IP del dispositivo:  </translation>
    </message>
    <message id="IDS_1305">
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message id="IDS_1306">
        <source>Export Data</source>
        <translation>Exportar datos</translation>
    </message>
    <message id="IDS_1307">
        <source>Clear Record</source>
        <translation>Borrar datos</translation>
    </message>
    <message id="IDS_1308">
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message id="IDS_1311">
        <source>Rainfall intensity</source>
        <translation>Intensidad de lluvia</translation>
    </message>
    <message id="IDS_1313">
        <source>Organization data...</source>
        <translation>Organizando datos...</translation>
    </message>
    <message id="IDS_1314">
        <source>Organization of data is completed.</source>
        <translation>Datos organizados.</translation>
    </message>
    <message id="IDS_1315">
        <source>Start time should be before the end of time.</source>
        <translation>El inicio debe ser anterior al fin.</translation>
    </message>
    <message id="IDS_1316">
        <source>Export success</source>
        <translation>Exportación correcta</translation>
    </message>
    <message id="IDS_1317">
        <source>Are you sure to delete History data?</source>
        <translation>¿Seguro que desea borrar el historial?</translation>
    </message>
    <message id="IDS_1318">
        <source>Export pictures</source>
        <translation>Exportar imagen</translation>
    </message>
    <message id="IDS_1319">
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message id="IDS_1320">
        <source>Humidity</source>
        <translation>Humedad</translation>
    </message>
    <message id="IDS_1321">
        <source>The file %1 could not be written: %2</source>
        <translation>No se pudo escribir el archivo %1: %2</translation>
    </message>
    <message id="IDS_1322">
        <source>The history data could not be deleted: %1</source>
        <translation>No se pudo borrar el historial: %1</translation>
    </message>
    <message id="IDS_1323">
        <source>The picture %1 could not be saved: %2</source>
        <translation>No se pudo guardar la imagen %1: %2</translation>
    </message>
    <message id="IDS_1330">
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message id="IDS_1331">
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message id="IDS_1332">
        <source>Indoor temperature</source>
        <translation>Temp. interior</translation>
    </message>
    <message id="IDS_1333">
        <source>Indoor humidity</source>
        <translation>Humedad interior</translation>
    </message>
    <message id="IDS_1334">
        <source>Outdoor temperature</source>
        <translation>Temp. exterior</translation>
    </message>
    <message id="IDS_1335">
        <source>Outdoor humidity</source>
        <translation>Humedad exterior</translation>
    </message>
    <message id="IDS_1336">
        <source>Average speed</source>
        <translation>Velocidad media</translation>
    </message>
    <message id="IDS_1337">
        <source>Gust speed</source>
        <translation>Ráfaga</translation>
    </message>
    <message id="IDS_1338">
        <source>Dewpoint</source>
        <translation>Punto de rocío</translation>
    </message>
    <message id="IDS_1339">
        <source>Wind chill</source>
        <translation>Sensación térmica</translation>
    </message>
    <message id="IDS_1340">
        <source>Wind direction</source>
        <translation>Dirección del viento</translation>
    </message>
    <message id="IDS_1341">
        <source>Absolute Pressure</source>
        <translation>Presión absoluta</translation>
    </message>
    <message id="IDS_1342">
        <source>Relative pressure</source>
        <translation>Presión relativa</translation>
    </message>
    <message id="IDS_1343">
        <source>Rainfall intensity</source>
        <translation>Intensidad de lluvia</translation>
    </message>
    <message id="IDS_1344">
        <source>Daily rainfall</source>
        <translation>Lluvia diaria</translation>
    </message>
    <message id="IDS_1345">
        <source>Weekly rainfall</source>
        <translation>Lluvia semanal</translation>
    </message>
    <message id="IDS_1346">
        <source>Monthly rainfall</source>
        <translation>Lluvia mensual</translation>
    </message>
    <message id="IDS_1347">
        <source>Yearly rainfall</source>
        <translation>Lluvia anual</translation>
    </message>
    <message id="IDS_1348">
        <source>Solar</source>
        <translation>Sol</translation>
    </message>
    <message id="IDS_1349">
        <source>Heat Index</source>
        <translation>Índice de calor</translation>
    </message>
    <message id="IDS_1350">
        <source>UVI</source>
        <translation>Índice UV</translation>
    </message>
    <message id="IDM_SYSTEM">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="IDM_32783">
        <source>Device Connect</source>
        <translation>Conectar dispositivo</translation>
    </message>
    <message id="IDM_32772">
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message id="IDM_32777">
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message id="IDM_32778">
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message id="IDM_32779">
        <source>Factory</source>
        <translation>Fábrica</translation>
    </message>
    <message id="IDM_DATA">
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message id="IDM_32780">
        <source>Max/Min</source>
        <translation>Máx/Mín</translation>
    </message>
    <message id="IDM_32781">
        <source>History Data</source>
        <translation>Datos históricos</translation>
    </message>
    <message id="IDM_32782">
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message id="IDM_32875">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="IDM_HELP">
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message id="IDM_57664">
        <source>About CalvessaNet</source>
        <translation>Acerca de CalvessaNet</translation>
    </message>
    <message id="IDS_7001">
        <source>The %1 port %2 cannot be used (%3). Another copy of the program may be running: close it, then start the program again.</source>
        <translation>No se puede usar el puerto %1 %2 (%3). Puede que otra copia del programa esté en ejecución: ciérrela y vuelva a iniciar el programa.</translation>
    </message>
</context>
</TS>
