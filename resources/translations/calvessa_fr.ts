<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="IDS_1">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="IDS_2">
        <source>Soft  Language:</source>
        <translation>Langue du logiciel :</translation>
    </message>
    <message id="IDS_3">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="IDS_4">
        <source>Barometric pressure</source>
        <translation>Baromètre</translation>
    </message>
    <message id="IDS_5">
        <source>Indoor&amp;&amp;Outdoor</source>
        <translation>Intérieur&amp;&amp;Extérieur</translation>
    </message>
    <message id="IDS_6">
        <source>Dewpoint&amp;&amp;Wind chill&amp;&amp;Solar</source>
        <translation>Point de rosée&amp;&amp;Ressenti&amp;&amp;Soleil</translation>
    </message>
    <message id="IDS_7">
        <source>Wind Speed</source>
        <translation>Vent</translation>
    </message>
    <message id="IDS_8">
        <source>Rainfall</source>
        <translation>Pluie</translation>
    </message>
    <message id="IDS_9">
        <source>Heat Index</source>
        <translation>Indice de chaleur</translation>
    </message>
    <message id="IDS_10">
        <source>Relative pressure</source>
        <translation>Pression relative</translation>
    </message>
    <message id="IDS_11">
        <source>Absolute Pressure</source>
        <translation>Pression absolue</translation>
    </message>
    <message id="IDS_12">
        <source>Indoor temperature</source>
        <translation>Temp. intérieure</translation>
    </message>
    <message id="IDS_13">
        <source>Indoor humidity</source>
        <translation>Humidité int.</translation>
    </message>
    <message id="IDS_14">
        <source>Outdoor temperature</source>
        <translation>Temp. extérieure</translation>
    </message>
    <message id="IDS_15">
        <source>Outdoor humidity</source>
        <translation>Humidité ext.</translation>
    </message>
    <message id="IDS_16">
        <source>Dewpoint</source>
        <translation>Point de rosée</translation>
    </message>
    <message id="IDS_17">
        <source>Wind chill</source>
        <translation>Refroid. éolien</translation>
    </message>
    <message id="IDS_18">
        <source>Solar</source>
        <translation>Soleil</translation>
    </message>
    <message id="IDS_19">
        <source>Average speed</source>
        <translation>Vitesse moyenne</translation>
    </message>
    <message id="IDS_20">
        <source>Gust speed</source>
        <translation>Rafales</translation>
    </message>
    <message id="IDS_21">
        <source>Daily rainfall</source>
        <translation>Pluie du jour</translation>
    </message>
    <message id="IDS_22">
        <source>Weekly rainfall</source>
        <translation>Pluie semaine</translation>
    </message>
    <message id="IDS_23">
        <source>Monthly rainfall</source>
        <translation>Pluie du mois</translation>
    </message>
    <message id="IDS_24">
        <source>Yearly rainfall</source>
        <translation>Pluie annuelle</translation>
    </message>
    <message id="IDS_25">
        <source>UVI</source>
        <translation>Indice UV</translation>
    </message>
    <message id="IDS_26">
        <source>Current</source>
        <translation>Actuel</translation>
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
        <translation>Température</translation>
    </message>
    <message id="IDS_30">
        <source>Indoor</source>
        <translation>Intérieur</translation>
    </message>
    <message id="IDS_31">
        <source>Outdoor</source>
        <translation>Extérieur</translation>
    </message>
    <message id="IDS_32">
        <source>Connected</source>
        <translation>Connexion</translation>
    </message>
    <message id="IDS_64">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="IDS_124">
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message id="IDS_128">
        <source>Calvessa</source>
        <translation>Calvessa</translation>
    </message>
    <message id="IDS_163">
        <source>Please visit:</source>
        <translation>Visitez :</translation>
    </message>
    <message id="IDS_164">
        <source>CalvessaNet 3.0</source>
        <translation>CalvessaNet 3.0</translation>
    </message>
    <message id="IDS_165">
        <source>Connecting the device </source>
        <translation>Connexion de l&apos;appareil </translation>
    </message>
    <message id="IDS_166">
        <source>Select</source>
        <translation>Choix</translation>
    </message>
    <message id="IDS_170">
        <source>Local IP:</source>
        <translation>IP locale : </translation>
    </message>
    <message id="IDS_295">
        <source>UVI &amp;&amp; Light</source>
        <translation>UV &amp;&amp; Lumière</translation>
    </message>
    <message id="IDS_296">
        <source>Current Device:</source>
        <translation>Appareil actuel : </translation>
    </message>
    <message id="IDS_301">
        <source>Not Connected. Please wait..</source>
        <translation>Non connecté. Veuillez patienter..</translation>
    </message>
    <message id="IDS_302">
        <source>Not Connected. Check WiFi connection.</source>
        <translation>Non connecté. Vérifiez la connexion Wi-Fi.</translation>
    </message>
    <message id="IDS_1301">
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message id="IDS_1302">
        <source>Start time</source>
        <translation>Début</translation>
    </message>
    <message id="IDS_1303">
        <source>End time</source>
        <translation>Fin</translation>
    </message>
    <message id="IDS_1304">
        <source>Device IP:  </source>
        <translation>IP de l&apos;appareil :  </translation>
    </message>
    <message id="IDS_1305">
        <source>Update</source>
        <translation>Actualiser</translation>
    </message>
    <message id="IDS_1306">
        <source>Export Data</source>
        <translation>Exporter les données</translation>
    </message>
    <message id="IDS_1307">
        <source>Clear Record</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message id="IDS_1308">
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message id="IDS_1311">
        <source>Rainfall intensity</source>
        <translation>Intensité de pluie</translation>
    </message>
    <message id="IDS_1313">
        <source>Organization data...</source>
        <translation>Organisation des données...</translation>
    </message>
    <message id="IDS_1314">
        <source>Organization of data is completed.</source>
        <translation>Organisation des données terminée.</translation>
    </message>
    <message id="IDS_1315">
        <source>Start time should be before the end of time.</source>
        <translation>L&apos;heure de début doit précéder l&apos;heure de fin.</translation>
    </message>
    <message id="IDS_1316">
        <source>Export success</source>
        <translation>Exportation réussie</translation>
    </message>
    <message id="IDS_1317">
        <source>Are you sure to delete History data?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;historique ?</translation>
    </message>
    <message id="IDS_1318">
        <source>Export pictures</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message id="IDS_1319">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="IDS_1320">
        <source>Humidity</source>
        <translation>Humidité</translation>
    </message>
    <message id="IDS_1321">
        <source>The file %1 could not be written: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1 : %2</translation>
    </message>
    <message id="IDS_1322">
        <source>The history data could not be deleted: %1</source>
        <translation>Impossible de supprimer l&apos;historique : %1</translation>
    </message>
    <message id="IDS_1323">
        <source>The picture %1 could not be saved: %2</source>
        <translation>Impossible d&apos;enregistrer l&apos;image %1 : %2</translation>
    </message>
    <message id="IDS_1330">
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message id="IDS_1331">
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message id="IDS_1332">
        <source>Indoor temperature</source>
        <translation>Temp. intérieure</translation>
    </message>
    <message id="IDS_1333">
        <source>Indoor humidity</source>
        <translation>Humidité int.</translation>
    </message>
    <message id="IDS_1334">
        <source>Outdoor temperature</source>
        <translation>Temp. extérieure</translation>
    </message>
    <message id="IDS_1335">
        <source>Outdoor humidity</source>
        <translation>Humidité ext.</translation>
    </message>
    <message id="IDS_1336">
        <source>Average speed</source>
        <translation>Vitesse moyenne</translation>
    </message>
    <message id="IDS_1337">
        <source>Gust speed</source>
        <translation>Rafales</translation>
    </message>
    <message id="IDS_1338">
        <source>Dewpoint</source>
        <translation>Point de rosée</translation>
    </message>
    <message id="IDS_1339">
        <source>Wind chill</source>
        <translation>Refroid. éolien</translation>
    </message>
    <message id="IDS_1340">
        <source>Wind direction</source>
        <translation>Direction du vent</translation>
    </message>
    <message id="IDS_1341">
        <source>Absolute Pressure</source>
        <translation>Pression absolue</translation>
    </message>
    <message id="IDS_1342">
        <source>Relative pressure</source>
        <translation>Pression relative</translation>
    </message>
    <message id="IDS_1343">
        <source>Rainfall intensity</source>
        <translation>Intensité de pluie</translation>
    </message>
    <message id="IDS_1344">
        <source>Daily rainfall</source>
        <translation>Pluie du jour</translation>
    </message>
    <message id="IDS_1345">
        <source>Weekly rainfall</source>
        <translation>Pluie semaine</translation>
    </message>
    <message id="IDS_1346">
        <source>Monthly rainfall</source>
        <translation>Pluie du mois</translation>
    </message>
    <message id="IDS_1347">
        <source>Yearly rainfall</source>
        <translation>Pluie annuelle</translation>
    </message>
    <message id="IDS_1348">
        <source>Solar</source>
        <translation>Soleil</translation>
    </message>
    <message id="IDS_1349">
        <source>Heat Index</source>
        <translation>Indice de chaleur</translation>
    </message>
    <message id="IDS_1350">
        <source>UVI</source>
        <translation>Indice UV</translation>
    </message>
    <message id="IDM_SYSTEM">
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message id="IDM_32783">
        <source>Device Connect</source>
        <translation>Connexion de l&apos;appareil</translation>
    </message>
    <message id="IDM_32772">
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message id="IDM_32777">
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message id="IDM_32778">
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message id="IDM_32779">
        <source>Factory</source>
        <translation>Usine</translation>
    </message>
    <message id="IDM_DATA">
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message id="IDM_32780">
        <source>Max/Min</source>
        <translation>Max/Min</translation>
    </message>
    <message id="IDM_32781">
        <source>History Data</source>
        <translation>Historique</translation>
    </message>
    <message id="IDM_32782">
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message id="IDM_32875">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="IDM_HELP">
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message id="IDM_57664">
        <source>About CalvessaNet</source>
        <translation>À propos de CalvessaNet</translation>
    </message>
    <message id="IDS_7001">
        <source>The %1 port %2 cannot be used (%3). Another copy of the program may be running: close it, then start the program again.</source>
        <translation>Le port %1 %2 ne peut pas être utilisé (%3). Une autre copie du programme est peut-être en cours d’exécution : fermez-la, puis redémarrez le programme.</translation>
    </message>
</context>
</TS>
