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
    <message id="IDS_9201">
        <source>The lock file %1 cannot be used: %2.</source>
        <translation>Le fichier de verrou %1 est inutilisable : %2.</translation>
    </message>
    <message id="IDS_9202">
        <source>CalvessaNet is already running.</source>
        <translation>CalvessaNet est déjà en cours d'exécution.</translation>
    </message>
    <message id="IDS_9203">
        <source>The data folder %1 cannot be created: %2.</source>
        <translation>Le dossier de données %1 ne peut pas être créé : %2.</translation>
    </message>
    <message id="IDS_9204">
        <source>The data folder %1 cannot be written: %2.</source>
        <translation>Impossible d'écrire dans le dossier de données %1 : %2.</translation>
    </message>
    <message id="IDS_9205">
        <source>The configuration file %1 cannot be read: %2.</source>
        <translation>Le fichier de configuration %1 ne peut pas être lu : %2.</translation>
    </message>
    <message id="IDS_9206">
        <source>The chosen console could not be saved in %1; it stays linked until the program ends.</source>
        <translation>La console choisie n'a pas pu être enregistrée dans %1 ; elle reste liée jusqu'à la fin du programme.</translation>
    </message>
    <message id="IDS_9207">
        <source>The language could not be saved in %1; it is used until the program ends.</source>
        <translation>La langue n'a pas pu être enregistrée dans %1 ; elle est utilisée jusqu'à la fin du programme.</translation>
    </message>
    <message id="IDS_9208">
        <source>The language could not be saved in %1; the program keeps its current language.</source>
        <translation>La langue n'a pas pu être enregistrée dans %1 ; le programme garde sa langue actuelle.</translation>
    </message>
    <message id="IDS_9209">
        <source>The console could not be changed: the link stayed busy. Please try again.</source>
        <translation>La console n'a pas pu être changée : la liaison est restée occupée. Veuillez réessayer.</translation>
    </message>
    <message id="IDS_7001">
        <source>The %1 port %2 cannot be used (%3). Another copy of the program may be running: close it, then start the program again.</source>
        <translation>Le port %1 %2 ne peut pas être utilisé (%3). Une autre copie du programme est peut-être en cours d’exécution : fermez-la, puis redémarrez le programme.</translation>
    </message>
    <message id="IDS_9210">
        <source>The program could not be started again in the new language. Please start it yourself.</source>
        <translation>Le programme n'a pas pu redémarrer dans la nouvelle langue. Veuillez le lancer vous-même.</translation>
    </message>
</context>
</TS>
