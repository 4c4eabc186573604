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
    <message id="IDS_35">
        <source>MAX/MIN</source>
        <translation>MÁX/MÍN</translation>
    </message>
    <message id="IDS_64">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="IDS_65">
        <source>12 Hour</source>
        <translation>12 horas</translation>
    </message>
    <message id="IDS_66">
        <source>24 Hour</source>
        <translation>24 horas</translation>
    </message>
    <message id="IDS_67">
        <source>48 Hour</source>
        <translation>48 horas</translation>
    </message>
    <message id="IDS_68">
        <source>72 Hour</source>
        <translation>72 horas</translation>
    </message>
    <message id="IDS_69">
        <source>Cloudy</source>
        <translation>Nublado</translation>
    </message>
    <message id="IDS_70">
        <source>Rainy</source>
        <translation>Lluvioso</translation>
    </message>
    <message id="IDS_71">
        <source>Sunny</source>
        <translation>Soleado</translation>
    </message>
    <message id="IDS_72">
        <source>Partly Cloudy</source>
        <translation>Parcialmente nublado</translation>
    </message>
    <message id="IDS_73">
        <source>Jan.</source>
        <translation>ene.</translation>
    </message>
    <message id="IDS_74">
        <source>Feb.</source>
        <translation>feb.</translation>
    </message>
    <message id="IDS_75">
        <source>Mar.</source>
        <translation>mar.</translation>
    </message>
    <message id="IDS_76">
        <source>Apr.</source>
        <translation>abr.</translation>
    </message>
    <message id="IDS_77">
        <source>May.</source>
        <translation>may.</translation>
    </message>
    <message id="IDS_78">
        <source>Jun.</source>
        <translation>jun.</translation>
    </message>
    <message id="IDS_79">
        <source>Jul.</source>
        <translation>jul.</translation>
    </message>
    <message id="IDS_80">
        <source>Aug.</source>
        <translation>ago.</translation>
    </message>
    <message id="IDS_81">
        <source>Sep.</source>
        <translation>sep.</translation>
    </message>
    <message id="IDS_82">
        <source>Oct.</source>
        <translation>oct.</translation>
    </message>
    <message id="IDS_83">
        <source>Nov.</source>
        <translation>nov.</translation>
    </message>
    <message id="IDS_84">
        <source>Dec.</source>
        <translation>dic.</translation>
    </message>
    <message id="IDS_86">
        <source>Storm</source>
        <translation>Tormenta</translation>
    </message>
    <message id="IDS_87">
        <source>Rainfall intensity</source>
        <translation>Intensidad de lluvia</translation>
    </message>
    <message id="IDS_115">
        <source>Re-register transmitter</source>
        <translation>Volver a registrar el transmisor</translation>
    </message>
    <message id="IDS_120">
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message id="IDS_124">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="IDS_128">
        <source>Calvessa</source>
        <translation>Calvessa</translation>
    </message>
    <message id="IDS_152">
        <source>Model:  </source>
        <translation>Modelo:  </translation>
    </message>
    <message id="IDS_153">
        <source>The total storage capacity:  </source>
        <translation>Capacidad total de almacenamiento:  </translation>
    </message>
    <message id="IDS_154">
        <source>Available storage capacity:  </source>
        <translation>Capacidad de almacenamiento libre:  </translation>
    </message>
    <message id="IDS_155">
        <source>Hardware Version:  </source>
        <translation>Versión de hardware:  </translation>
    </message>
    <message id="IDS_156">
        <source>OS version:  </source>
        <translation>Versión del SO:  </translation>
    </message>
    <message id="IDS_157">
        <source>Software version:  </source>
        <translation>Versión de software:  </translation>
    </message>
    <message id="IDS_158">
        <source>Frequency:  </source>
        <translation>Frecuencia:  </translation>
    </message>
    <message id="IDS_159">
        <source>Indoor  ID:  </source>
        <translation>Interior  ID:  </translation>
    </message>
    <message id="IDS_160">
        <source>Outdoor  ID:  </source>
        <translation>Exterior  ID:  </translation>
    </message>
    <message id="IDS_161">
        <source>MAC:  </source>
        <translation>MAC:  </translation>
    </message>
    <message id="IDS_162">
        <source>Device IP:  </source>
        <translation>IP del dispositivo:  </translation>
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
    <message id="IDS_180">
        <source>South latitude</source>
        <translation>Latitud sur</translation>
    </message>
    <message id="IDS_181">
        <source>North latitude</source>
        <translation>Latitud norte</translation>
    </message>
    <message id="IDS_182">
        <source>East longitude</source>
        <translation>Longitud este</translation>
    </message>
    <message id="IDS_183">
        <source>West longitude</source>
        <translation>Longitud oeste</translation>
    </message>
    <message id="IDS_184">
        <source>Custom made</source>
        <translation>Personalizado</translation>
    </message>
    <message id="IDS_185">
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message id="IDS_190">
        <source>(GMT-12:00)Dateline West</source>
        <translation>(GMT-12:00)Línea internacional de cambio de fecha oeste</translation>
    </message>
    <message id="IDS_191">
        <source>(GMT-11:00)Coordinated Time -11</source>
        <translation>(GMT-11:00)Hora universal coordinada -11</translation>
    </message>
    <message id="IDS_192">
        <source>(GMT-10:00)Hawaii</source>
        <translation>(GMT-10:00)Hawaii</translation>
    </message>
    <message id="IDS_193">
        <source>(GMT-09:00)Alaska</source>
        <translation>(GMT-09:00)Alaska</translation>
    </message>
    <message id="IDS_194">
        <source>(GMT-08:00)Baja California.</source>
        <translation>(GMT-08:00)Baja California.</translation>
    </message>
    <message id="IDS_195">
        <source>(GMT-08:00)Pacific Time (US and Canada).</source>
        <translation>(GMT-08:00)Hora del Pacífico (EE. UU. y Canadá).</translation>
    </message>
    <message id="IDS_196">
        <source>(GMT-07:00)Arizona</source>
        <translation>(GMT-07:00)Arizona</translation>
    </message>
    <message id="IDS_197">
        <source>(GMT-07:00)Chihuahua, La Paz, Mazatlan (new)</source>
        <translation>(GMT-07:00)Chihuahua, La Paz, Mazatlán (nuevo)</translation>
    </message>
    <message id="IDS_198">
        <source>(GMT-07:00)Chihuahua, La Paz, Mazatlan (old)</source>
        <translation>(GMT-07:00)Chihuahua, La Paz, Mazatlán (antiguo)</translation>
    </message>
    <message id="IDS_199">
        <source>(GMT-07:00)United States and Canada.</source>
        <translation>(GMT-07:00)Estados Unidos y Canadá.</translation>
    </message>
    <message id="IDS_200">
        <source>(GMT-06:00)Central America.</source>
        <translation>(GMT-06:00)América Central.</translation>
    </message>
    <message id="IDS_201">
        <source>(GMT-06:00)Central Time (US and Canada).</source>
        <translation>(GMT-06:00)Hora central (EE. UU. y Canadá).</translation>
    </message>
    <message id="IDS_202">
        <source>(GMT-06:00)Guadalajara, Mexico City, Monterrey (new)</source>
        <translation>(GMT-06:00)Guadalajara, Ciudad de México, Monterrey (nuevo)</translation>
    </message>
    <message id="IDS_203">
        <source>(GMT-06:00)Guadalajara, Mexico City, Monterrey (old)</source>
        <translation>(GMT-06:00)Guadalajara, Ciudad de México, Monterrey (antiguo)</translation>
    </message>
    <message id="IDS_204">
        <source>(GMT-06:00)Saskatchewan</source>
        <translation>(GMT-06:00)Saskatchewan</translation>
    </message>
    <message id="IDS_205">
        <source>(GMT-05:00)Eastern Time (US and Canada).</source>
        <translation>(GMT-05:00)Hora del este (EE. UU. y Canadá).</translation>
    </message>
    <message id="IDS_206">
        <source>(GMT-05:00)Indiana (East)</source>
        <translation>(GMT-05:00)Indiana (este)</translation>
    </message>
    <message id="IDS_207">
        <source>(GMT-05:00)Bogota, Lima, Quito</source>
        <translation>(GMT-05:00)Bogota, Lima, Quito</translation>
    </message>
    <message id="IDS_208">
        <source>(GMT-04:30)Caracas</source>
        <translation>(GMT-04:30)Caracas</translation>
    </message>
    <message id="IDS_209">
        <source>(GMT-04:00)Georgetown, La Paz, Manaus, San Juan.</source>
        <translation>(GMT-04:00)Georgetown, La Paz, Manaus, San Juan.</translation>
    </message>
    <message id="IDS_210">
        <source>(GMT-04:00)Asuncion</source>
        <translation>(GMT-04:00)Asuncion</translation>
    </message>
    <message id="IDS_211">
        <source>(GMT-04:00)Santiago</source>
        <translation>(GMT-04:00)Santiago</translation>
    </message>
    <message id="IDS_212">
        <source>(GMT-04:00)Atlantic Time (Canada).</source>
        <translation>(GMT-04:00)Hora del Atlántico (Canadá).</translation>
    </message>
    <message id="IDS_213">
        <source>(GMT-04:00)Cuiaba</source>
        <translation>(GMT-04:00)Cuiaba</translation>
    </message>
    <message id="IDS_214">
        <source>(GMT-03:30)Newfoundland</source>
        <translation>(GMT-03:30)Terranova</translation>
    </message>
    <message id="IDS_215">
        <source>(GMT-03:00)Cayenne, Fortaleza</source>
        <translation>(GMT-03:00)Cayenne, Fortaleza</translation>
    </message>
    <message id="IDS_216">
        <source>(GMT-03:00)Brasilia</source>
        <translation>(GMT-03:00)Brasilia</translation>
    </message>
    <message id="IDS_217">
        <source>(GMT-03:00)Buenos Aires</source>
        <translation>(GMT-03:00)Buenos Aires</translation>
    </message>
    <message id="IDS_218">
        <source>(GMT-03:00)Greenland</source>
        <translation>(GMT-03:00)Groenlandia</translation>
    </message>
    <message id="IDS_219">
        <source>(GMT-03:00)in El Salvador.</source>
        <translation>(GMT-03:00)Salvador.</translation>
    </message>
    <message id="IDS_220">
        <source>(GMT-03:00)Montevideo</source>
        <translation>(GMT-03:00)Montevideo</translation>
    </message>
    <message id="IDS_221">
        <source>(GMT-02:00)in the Atlantic.</source>
        <translation>(GMT-02:00)Atlántico central.</translation>
    </message>
    <message id="IDS_222">
        <source>(GMT-02:00)Coordinated Universal Time -02</source>
        <translation>(GMT-02:00)Hora universal coordinada -02</translation>
    </message>
    <message id="IDS_223">
        <source>(GMT-01:00)Azores</source>
        <translation>(GMT-01:00)Azores</translation>
    </message>
    <message id="IDS_224">
        <source>(GMT-01:00)Cape Verde Islands</source>
        <translation>(GMT-01:00)Cabo Verde</translation>
    </message>
    <message id="IDS_225">
        <source>(GMT)Coordinated Universal Time</source>
        <translation>(GMT)Hora universal coordinada</translation>
    </message>
    <message id="IDS_226">
        <source>(GMT)Casablanca</source>
        <translation>(GMT)Casablanca</translation>
    </message>
    <message id="IDS_227">
        <source>(GMT)Greenwich Mean Time: Dublin, Edinburgh, London, Lisbon.</source>
        <translation>(GMT)Hora de Greenwich: Dublín, Edimburgo, Londres, Lisboa.</translation>
    </message>
    <message id="IDS_228">
        <source>(GMT)Monrovia, Reykjavik</source>
        <translation>(GMT)Monrovia, Reykjavik</translation>
    </message>
    <message id="IDS_229">
        <source>(GMT+01:00)Western Africa</source>
        <translation>(GMT+01:00)África occidental</translation>
    </message>
    <message id="IDS_230">
        <source>(GMT+01:00)Brussels, Copenhagen, Madrid, Paris</source>
        <translation>(GMT+01:00)Bruselas, Copenhague, Madrid, París</translation>
    </message>
    <message id="IDS_231">
        <source>(GMT+01:00)Windhoek</source>
        <translation>(GMT+01:00)Windhoek</translation>
    </message>
    <message id="IDS_232">
        <source>(GMT+01:00)Sarajevo, Skopje, Warsaw, Zagreb</source>
        <translation>(GMT+01:00)Sarajevo, Skopie, Varsovia, Zagreb</translation>
    </message>
    <message id="IDS_233">
        <source>(GMT+01:00)Belgrade, Bratislava, Budapest, Ljubljana, Prague</source>
        <translation>(GMT+01:00)Belgrado, Bratislava, Budapest, Liubliana, Praga</translation>
    </message>
    <message id="IDS_234">
        <source>(GMT+01:00)Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna</source>
        <translation>(GMT+01:00)Ámsterdam, Berlín, Berna, Roma, Estocolmo, Viena</translation>
    </message>
    <message id="IDS_235">
        <source>(GMT+02:00)Eastern Europe.</source>
        <translation>(GMT+02:00)Europa del Este.</translation>
    </message>
    <message id="IDS_236">
        <source>(GMT+02:00)Istanbul</source>
        <translation>(GMT+02:00)Istanbul</translation>
    </message>
    <message id="IDS_237">
        <source>(GMT+02:00)Harare, Pretoria</source>
        <translation>(GMT+02:00)Harare, Pretoria</translation>
    </message>
    <message id="IDS_238">
        <source>(GMT+02:00)Damascus</source>
        <translation>(GMT+02:00)Damascus</translation>
    </message>
    <message id="IDS_239">
        <source>(GMT+02:00)Amman</source>
        <translation>(GMT+02:00)Amman</translation>
    </message>
    <message id="IDS_240">
        <source>(GMT+02:00)Cairo</source>
        <translation>(GMT+02:00)El Cairo</translation>
    </message>
    <message id="IDS_241">
        <source>(GMT+02:00)Jerusalem</source>
        <translation>(GMT+02:00)Jerusalem</translation>
    </message>
    <message id="IDS_242">
        <source>(GMT+02:00)Beirut</source>
        <translation>(GMT+02:00)Beirut</translation>
    </message>
    <message id="IDS_243">
        <source>(GMT+02:00)Helsinki, Kiev, Riga, Sofia, Tallinn, Vilnius.</source>
        <translation>(GMT+02:00)Helsinki, Kiev, Riga, Sofía, Tallin, Vilna.</translation>
    </message>
    <message id="IDS_244">
        <source>(GMT+02:00)Athens, Bucharest</source>
        <translation>(GMT+02:00)Atenas, Bucarest</translation>
    </message>
    <message id="IDS_245">
        <source>(GMT + 03: 00)in Nairobi.</source>
        <translation>(GMT + 03: 00)Nairobi.</translation>
    </message>
    <message id="IDS_246">
        <source>(GMT + 03: 00)Gary Stalingrad, Minsk</source>
        <translation>(GMT + 03: 00)Kaliningrado, Minsk</translation>
    </message>
    <message id="IDS_247">
        <source>(GMT + 03: 00)Baghdad</source>
        <translation>(GMT + 03: 00)Baghdad</translation>
    </message>
    <message id="IDS_248">
        <source>(GMT + 03: 00)Kuwait, Riyadh</source>
        <translation>(GMT + 03: 00)Kuwait, Riad</translation>
    </message>
    <message id="IDS_249">
        <source>(GMT + 03: 30)Tehran</source>
        <translation>(GMT + 03: 30)Teherán</translation>
    </message>
    <message id="IDS_250">
        <source>(GMT + 04: 00)Yerevan</source>
        <translation>(GMT + 04: 00)Yerevan</translation>
    </message>
    <message id="IDS_251">
        <source>(GMT + 04: 00)Baku</source>
        <translation>(GMT + 04: 00)Baku</translation>
    </message>
    <message id="IDS_252">
        <source>(GMT + 04: 00)Tbilisi</source>
        <translation>(GMT + 04: 00)Tbilisi</translation>
    </message>
    <message id="IDS_253">
        <source>(GMT + 04: 00)Moscow, St. Petersburg, Volgograd</source>
        <translation>(GMT + 04: 00)Moscú, San Petersburgo, Volgogrado</translation>
    </message>
    <message id="IDS_254">
        <source>(GMT + 04: 00)Port Louis</source>
        <translation>(GMT + 04: 00)Port Louis</translation>
    </message>
    <message id="IDS_255">
        <source>(GMT + 04: 00)Abu Dhabi, Muscat</source>
        <translation>(GMT + 04: 00)Abu Dhabi, Muscat</translation>
    </message>
    <message id="IDS_256">
        <source>(GMT + 04: 00)Caucasus Standard Time.</source>
        <translation>(GMT + 04: 00)Hora estándar del Cáucaso.</translation>
    </message>
    <message id="IDS_257">
        <source>(GMT + 04: 00)in Kabul.</source>
        <translation>(GMT + 04: 00)Kabul.</translation>
    </message>
    <message id="IDS_258">
        <source>(GMT + 05: 00)Islamabad, Karachi</source>
        <translation>(GMT + 05: 00)Islamabad, Karachi</translation>
    </message>
    <message id="IDS_259">
        <source>(GMT + 05: 00)Tashkent</source>
        <translation>(GMT + 05: 00)Tashkent</translation>
    </message>
    <message id="IDS_260">
        <source>(GMT + 05: 30)Silihaya China Denniston Pula</source>
        <translation>(GMT + 05: 30)Sri Jayawardenepura</translation>
    </message>
    <message id="IDS_261">
        <source>(GMT + 05: 30)Madras, Calcutta, Bombay, New Delhi</source>
        <translation>(GMT + 05: 30)Chennai, Calcuta, Bombay, Nueva Delhi</translation>
    </message>
    <message id="IDS_262">
        <source>(GMT + 05: 45)Kathmandu</source>
        <translation>(GMT + 05: 45)Kathmandu</translation>
    </message>
    <message id="IDS_263">
        <source>(GMT + 06: 00)Yekaterinburg</source>
        <translation>(GMT + 06: 00)Yekaterinburg</translation>
    </message>
    <message id="IDS_264">
        <source>(GMT + 06: 00)Dhaka</source>
        <translation>(GMT + 06: 00)Dhaka</translation>
    </message>
    <message id="IDS_265">
        <source>(GMT + 06: 00)Astana</source>
        <translation>(GMT + 06: 00)Astana</translation>
    </message>
    <message id="IDS_266">
        <source>(GMT + 06: 30)Yangon</source>
        <translation>(GMT + 06: 30)Yangon</translation>
    </message>
    <message id="IDS_267">
        <source>(GMT + 07: 00)Novosibirsk</source>
        <translation>(GMT + 07: 00)Novosibirsk</translation>
    </message>
    <message id="IDS_268">
        <source>(GMT + 07: 00)Bangkok, Hanoi, Jakarta</source>
        <translation>(GMT + 07: 00)Bangkok, Hanói, Yakarta</translation>
    </message>
    <message id="IDS_269">
        <source>(GMT + 08: 00)Ulaanbaatar</source>
        <translation>(GMT + 08: 00)Ulaanbaatar</translation>
    </message>
    <message id="IDS_270">
        <source>(GMT + 08: 00)Krasnoyarsk</source>
        <translation>(GMT + 08: 00)Krasnoyarsk</translation>
    </message>
    <message id="IDS_271">
        <source>(GMT + 08: 00)Beijing, Chongqing, Hong Kong, Urumqi</source>
        <translation>(GMT + 08: 00)Pekín, Chongqing, Hong Kong, Urumqi</translation>
    </message>
    <message id="IDS_272">
        <source>(GMT + 08: 00)in Taipei.</source>
        <translation>(GMT + 08: 00)Taipéi.</translation>
    </message>
    <message id="IDS_273">
        <source>(GMT + 08: 00)Kuala Lumpur, Singapore</source>
        <translation>(GMT + 08: 00)Kuala Lumpur, Singapur</translation>
    </message>
    <message id="IDS_274">
        <source>(GMT + 08: 00)Perth</source>
        <translation>(GMT + 08: 00)Perth</translation>
    </message>
    <message id="IDS_275">
        <source>(GMT + 09: 00)Irkutsk</source>
        <translation>(GMT + 09: 00)Irkutsk</translation>
    </message>
    <message id="IDS_276">
        <source>(GMT + 09: 00)Osaka, Sapporo, Tokyo</source>
        <translation>(GMT + 09: 00)Osaka, Sapporo, Tokio</translation>
    </message>
    <message id="IDS_277">
        <source>(GMT + 09: 00)Seoul</source>
        <translation>(GMT + 09: 00)Seúl</translation>
    </message>
    <message id="IDS_278">
        <source>(GMT + 09: 30)Darwin</source>
        <translation>(GMT + 09: 30)Darwin</translation>
    </message>
    <message id="IDS_279">
        <source>(GMT + 09: 30)Adelaide</source>
        <translation>(GMT + 09: 30)Adelaide</translation>
    </message>
    <message id="IDS_280">
        <source>(GMT + 10: 00)Guam, Port Moresby.</source>
        <translation>(GMT + 10: 00)Guam, Port Moresby.</translation>
    </message>
    <message id="IDS_281">
        <source>(GMT + 10: 00)Canberra, Moore, Sydney.</source>
        <translation>(GMT + 10: 00)Canberra, Melbourne, Sídney.</translation>
    </message>
    <message id="IDS_282">
        <source>(GMT + 10: 00)Brisbane</source>
        <translation>(GMT + 10: 00)Brisbane</translation>
    </message>
    <message id="IDS_283">
        <source>(GMT + 10: 00)Yakutsk</source>
        <translation>(GMT + 10: 00)Yakutsk</translation>
    </message>
    <message id="IDS_284">
        <source>(GMT + 10: 00)Hobart</source>
        <translation>(GMT + 10: 00)Hobart</translation>
    </message>
    <message id="IDS_285">
        <source>(GMT + 11: 00)Solomon Islands, New Caledonia.</source>
        <translation>(GMT + 11: 00)Islas Salomón, Nueva Caledonia.</translation>
    </message>
    <message id="IDS_286">
        <source>(GMT + 11: 00)Vladivostok</source>
        <translation>(GMT + 11: 00)Vladivostok</translation>
    </message>
    <message id="IDS_287">
        <source>(GMT + 12: 00)Coordinated Universal Time +12</source>
        <translation>(GMT + 12: 00)Hora universal coordinada +12</translation>
    </message>
    <message id="IDS_288">
        <source>(GMT + 12: 00)Auckland, Wellington</source>
        <translation>(GMT + 12: 00)Auckland, Wellington</translation>
    </message>
    <message id="IDS_289">
        <source>(GMT + 12: 00)Petropavlovsk - Kamchatka</source>
        <translation>(GMT + 12: 00)Petropávlovsk-Kamchatski</translation>
    </message>
    <message id="IDS_290">
        <source>(GMT + 12: 00)Fiji</source>
        <translation>(GMT + 12: 00)Fiji</translation>
    </message>
    <message id="IDS_291">
        <source>(GMT + 12: 00)Magadan</source>
        <translation>(GMT + 12: 00)Magadan</translation>
    </message>
    <message id="IDS_292">
        <source>(GMT + 13: 00)Nuku&apos;alofa</source>
        <translation>(GMT + 13: 00)Nuku&apos;alofa</translation>
    </message>
    <message id="IDS_293">
        <source>(GMT + 13: 00)Samoa.</source>
        <translation>(GMT + 13: 00)Samoa.</translation>
    </message>
    <message id="IDS_294">
        <source>  Range of values: %1 to %2</source>
        <translation>  Rango de valores: %1 a %2</translation>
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
    <message id="IDD_310">
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message id="IDD_314">
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message id="IDD_315">
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message id="IDD_316">
        <source>Factory </source>
        <translation>Fábrica </translation>
    </message>
    <message id="IDP_1000">
        <source>Modify the device to determine the language？</source>
        <translation>¿Cambiar el idioma del dispositivo？</translation>
    </message>
    <message id="IDC_310_1017">
        <source>Time Format</source>
        <translation>Formato de hora</translation>
    </message>
    <message id="IDC_310_1018">
        <source>Date Format</source>
        <translation>Formato de fecha</translation>
    </message>
    <message id="IDC_310_1019">
        <source>Temperature Units</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message id="IDC_310_1020">
        <source>Pres.Unit</source>
        <translation>Unidad de presión</translation>
    </message>
    <message id="IDC_310_1021">
        <source>Wind Speed units</source>
        <translation>Unidad de viento</translation>
    </message>
    <message id="IDC_310_1022">
        <source>Rainfall Unit</source>
        <translation>Unidad de lluvia</translation>
    </message>
    <message id="IDC_310_1023">
        <source>Light Unit</source>
        <translation>Unidad de luz</translation>
    </message>
    <message id="IDC_310_1024">
        <source>Rainfall display</source>
        <translation>Mostrar lluvia</translation>
    </message>
    <message id="IDC_310_1025">
        <source>Pressure display</source>
        <translation>Mostrar presión</translation>
    </message>
    <message id="IDC_310_1026">
        <source>Time graph</source>
        <translation>Gráfico</translation>
    </message>
    <message id="IDC_310_1027">
        <source>Weather threshold</source>
        <translation>Umbral de tiempo</translation>
    </message>
    <message id="IDC_310_1028">
        <source>Storm threshold</source>
        <translation>Umbral de tormenta</translation>
    </message>
    <message id="IDC_310_1029">
        <source>Current Weather</source>
        <translation>Tiempo actual</translation>
    </message>
    <message id="IDC_310_1030">
        <source>Rainy season</source>
        <translation>Temporada de lluvias</translation>
    </message>
    <message id="IDC_310_1031">
        <source>Time interval</source>
        <translation>Intervalo</translation>
    </message>
    <message id="IDC_310_1056">
        <source>Automatically adjust clock for daylight saving time</source>
        <translation>Ajustar automáticamente al horario de verano</translation>
    </message>
    <message id="IDC_310_1057">
        <source>Automatically synchronize with an Internet time server</source>
        <translation>Sincronizar con un servidor de hora de Internet</translation>
    </message>
    <message id="IDC_310_1058">
        <source>Automatic control backlight</source>
        <translation>Retroiluminación automática</translation>
    </message>
    <message id="IDC_310_1059">
        <source>Automatically adjust the brightness</source>
        <translation>Ajustar el brillo automáticamente</translation>
    </message>
    <message id="IDC_314_1066">
        <source>Alarm Clock</source>
        <translation>Despertador</translation>
    </message>
    <message id="IDC_314_1079">
        <source>Select All</source>
        <translation>Todos</translation>
    </message>
    <message id="IDC_1081">
        <source>Reset</source>
        <translation>Restaurar</translation>
    </message>
    <message id="IDP_1081">
        <source>Determined to restore the factory Settings?</source>
        <translation>¿Restaurar los ajustes de fábrica?</translation>
    </message>
    <message id="IDP_1084">
        <source>OK to clear the device records？</source>
        <translation>¿Borrar el historial del dispositivo？</translation>
    </message>
    <message id="IDC_1085">
        <source>Display</source>
        <translation>Mostrar</translation>
    </message>
    <message id="IDP_1086">
        <source>Determine the maximum and minimum Device to clear？</source>
        <translation>¿Borrar los valores máx/mín del dispositivo？</translation>
    </message>
    <message id="IDC_310_1116">
        <source>Minute</source>
        <translation>Minutos</translation>
    </message>
    <message id="IDP_318_1135">
        <source>The history data could not be read: %1</source>
        <translation>No se pudo leer el historial: %1</translation>
    </message>
    <message id="IDP_325_1135">
        <source>The history data could not be read: %1</source>
        <translation>No se pudo leer el historial: %1</translation>
    </message>
    <message id="IDC_1142">
        <source>Backup</source>
        <translation>Copia</translation>
    </message>
    <message id="IDP_1142">
        <source>Determine the backup data？</source>
        <translation>¿Hacer copia de seguridad de los datos？</translation>
    </message>
    <message id="IDC_1143">
        <source>Outdoor</source>
        <translation>Exterior</translation>
    </message>
    <message id="IDP_1143">
        <source>Determined to re-register the outdoor transmitter？</source>
        <translation>¿Volver a registrar el transmisor exterior？</translation>
    </message>
    <message id="IDC_1144">
        <source>Indoor</source>
        <translation>Interior</translation>
    </message>
    <message id="IDP_1144">
        <source>Determined to re-register the indoor transmitter？</source>
        <translation>¿Volver a registrar el transmisor interior？</translation>
    </message>
    <message id="IDC_315_1174">
        <source>Wind direction</source>
        <translation>Dirección del viento</translation>
    </message>
    <message id="IDC_315_1175">
        <source>Solar rad. gain</source>
        <translation>Ganancia solar</translation>
    </message>
    <message id="IDC_315_1176">
        <source>UV gain</source>
        <translation>Ganancia UV</translation>
    </message>
    <message id="IDC_315_1177">
        <source>Wind gain</source>
        <translation>Ganancia viento</translation>
    </message>
    <message id="IDC_315_1178">
        <source>Rain gain</source>
        <translation>Ganancia lluvia</translation>
    </message>
    <message id="IDC_1185">
        <source>Clear history</source>
        <translation>Borrar historial</translation>
    </message>
    <message id="IDC_1186">
        <source>Clear Max/Min</source>
        <translation>Borrar máx/mín</translation>
    </message>
    <message id="IDC_1187">
        <source>Restore factory settings</source>
        <translation>Restaurar ajustes de fábrica</translation>
    </message>
    <message id="IDC_1188">
        <source>Backup data</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message id="IDC_1189">
        <source>Device Language</source>
        <translation>Idioma del dispositivo</translation>
    </message>
    <message id="IDC_1190">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="IDC_310_1238">
        <source>Date/Time</source>
        <translation>Fecha/hora</translation>
    </message>
    <message id="IDC_310_1239">
        <source>Timezone</source>
        <translation>Zona horaria</translation>
    </message>
    <message id="IDC_310_1242">
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message id="IDC_310_1243">
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message id="IDC_310_1246">
        <source>Time Server</source>
        <translation>Servidor de hora</translation>
    </message>
    <message id="IDC_310_1247">
        <source>Turn on at</source>
        <translation>Encender a las</translation>
    </message>
    <message id="IDC_310_1248">
        <source>Turn off at</source>
        <translation>Apagar a las</translation>
    </message>
    <message id="IDC_310_1249">
        <source>Maximum brightness</source>
        <translation>Brillo máximo</translation>
    </message>
    <message id="IDC_310_1250">
        <source>Minimum brightness</source>
        <translation>Brillo mínimo</translation>
    </message>
    <message id="IDC_310_1251">
        <source>Backlight</source>
        <translation>Retroiluminación</translation>
    </message>
    <message id="IDC_310_1252">
        <source>Latitude</source>
        <translation>Posición</translation>
    </message>
    <message id="IDC_310_1253">
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message id="IDC_310_1254">
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message id="IDC_310_1255">
        <source>Upload</source>
        <translation>Subida</translation>
    </message>
    <message id="IDC_310_1257">
        <source>Station ID</source>
        <translation>ID estación</translation>
    </message>
    <message id="IDC_310_1258">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="IDC_310_1259">
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message id="IDC_310_1260">
        <source>Server Type</source>
        <translation>Tipo de servidor</translation>
    </message>
    <message id="IDC_310_1261">
        <source>Upload Type</source>
        <translation>Tipo de subida</translation>
    </message>
    <message id="IDC_310_1262">
        <source>Server Port</source>
        <translation>Puerto</translation>
    </message>
    <message id="IDC_310_1263">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="IDC_310_1286">
        <source>Device name</source>
        <translation>Nombre del equipo</translation>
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
    <message id="IDS_7001">
        <source>The %1 port %2 cannot be used (%3). Another copy of the program may be running: close it, then start the program again.</source>
        <translation>No se puede usar el puerto %1 %2 (%3). Puede que otra copia del programa esté en ejecución: ciérrela y vuelva a iniciar el programa.</translation>
    </message>
    <message id="IDS_9201">
        <source>The lock file %1 cannot be used: %2.</source>
        <translation>No se puede usar el archivo de bloqueo %1: %2.</translation>
    </message>
    <message id="IDS_9202">
        <source>CalvessaNet is already running.</source>
        <translation>CalvessaNet ya se está ejecutando.</translation>
    </message>
    <message id="IDS_9203">
        <source>The data folder %1 cannot be created: %2.</source>
        <translation>No se puede crear la carpeta de datos %1: %2.</translation>
    </message>
    <message id="IDS_9204">
        <source>The data folder %1 cannot be written: %2.</source>
        <translation>No se puede escribir en la carpeta de datos %1: %2.</translation>
    </message>
    <message id="IDS_9205">
        <source>The configuration file %1 cannot be read: %2.</source>
        <translation>No se puede leer el archivo de configuración %1: %2.</translation>
    </message>
    <message id="IDS_9206">
        <source>The chosen console could not be saved in %1; it stays linked until the program ends.</source>
        <translation>No se pudo guardar la consola elegida en %1; seguirá vinculada hasta que se cierre el programa.</translation>
    </message>
    <message id="IDS_9207">
        <source>The language could not be saved in %1; it is used until the program ends.</source>
        <translation>No se pudo guardar el idioma en %1; se usará hasta que se cierre el programa.</translation>
    </message>
    <message id="IDS_9208">
        <source>The language could not be saved in %1; the program keeps its current language.</source>
        <translation>No se pudo guardar el idioma en %1; el programa mantiene su idioma actual.</translation>
    </message>
    <message id="IDS_9209">
        <source>The console could not be changed: the link stayed busy. Please try again.</source>
        <translation>No se pudo cambiar la consola: el enlace siguió ocupado. Vuelva a intentarlo.</translation>
    </message>
    <message id="IDS_9210">
        <source>The program could not be started again in the new language. Please start it yourself.</source>
        <translation>No se pudo reiniciar el programa en el nuevo idioma. Inícielo usted mismo.</translation>
    </message>
    <message id="IDS_9271">
        <source>The configuration file %1 is larger than 1 MiB and is not read; the saved language and console are not used.</source>
        <translation>El archivo de configuración %1 supera 1 MiB y no se lee; no se usan el idioma ni la consola guardados.</translation>
    </message>
    <message id="IDS_9272">
        <source>The configuration file %1 was damaged; a copy of it was kept as %2, and the file was written anew with what could be read of it.</source>
        <translation>El archivo de configuración %1 estaba dañado; se guardó una copia como %2 y el archivo se escribió de nuevo con lo que se pudo leer de él.</translation>
    </message>
    <message id="IDS_9273">
        <source>The records database %1 cannot be used: %2. No history is stored until it can. Restore the file from a backup, or move it out of the folder so that the program starts a new one at its next start.</source>
        <translation>No se puede usar la base de datos de registros %1: %2. No se guarda ningún historial hasta que se pueda. Restaure el archivo desde una copia de seguridad, o muévalo fuera de la carpeta para que el programa cree una nueva en el próximo inicio.</translation>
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
    <message id="IDM_32783">
        <source>Device Connect</source>
        <translation>Conectar dispositivo</translation>
    </message>
    <message id="IDM_32875">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="IDM_57664">
        <source>About CalvessaNet</source>
        <translation>Acerca de CalvessaNet</translation>
    </message>
    <message id="IDC_MQTT_CANCEL">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="IDC_MQTT_CA_FILE">
        <source>CA file (mqtts):</source>
        <translation>Archivo CA (mqtts):</translation>
    </message>
    <message id="IDC_MQTT_DISCOVERY">
        <source>Home Assistant discovery</source>
        <translation>Descubrimiento de Home Assistant</translation>
    </message>
    <message id="IDC_MQTT_DISCOVERY_PREFIX">
        <source>Discovery prefix:</source>
        <translation>Prefijo de descubrimiento:</translation>
    </message>
    <message id="IDC_MQTT_PASSWORD">
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message id="IDC_MQTT_PREFIX">
        <source>Topic prefix:</source>
        <translation>Prefijo de temas:</translation>
    </message>
    <message id="IDC_MQTT_TEST">
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message id="IDC_MQTT_URL">
        <source>Broker URL:</source>
        <translation>URL del broker:</translation>
    </message>
    <message id="IDC_MQTT_USER">
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message id="IDC_WEB_CONNECTED">
        <source>Console connected</source>
        <translation>Consola conectada</translation>
    </message>
    <message id="IDC_WEB_DAY">
        <source>Last day</source>
        <translation>Último día</translation>
    </message>
    <message id="IDC_WEB_FAILED">
        <source>The records could not be read.</source>
        <translation>No se pudieron leer los registros.</translation>
    </message>
    <message id="IDC_WEB_HISTORY">
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message id="IDC_WEB_LAST_SWEEP">
        <source>Last reading: %1</source>
        <translation>Última lectura: %1</translation>
    </message>
    <message id="IDC_WEB_LIVE">
        <source>Live</source>
        <translation>En vivo</translation>
    </message>
    <message id="IDC_WEB_MENU">
        <source>Web page: %1</source>
        <translation>Página web: %1</translation>
    </message>
    <message id="IDC_WEB_MONTH">
        <source>Last month</source>
        <translation>Último mes</translation>
    </message>
    <message id="IDC_WEB_NOT_CONNECTED">
        <source>No console connected</source>
        <translation>Ninguna consola conectada</translation>
    </message>
    <message id="IDC_WEB_NO_RECORDS">
        <source>No records in this range</source>
        <translation>No hay registros en este intervalo</translation>
    </message>
    <message id="IDC_WEB_NO_SWEEP">
        <source>No reading yet</source>
        <translation>Aún sin lecturas</translation>
    </message>
    <message id="IDC_WEB_OFFLINE">
        <source>The program cannot be reached; trying again…</source>
        <translation>No se puede contactar con el programa; reintentando…</translation>
    </message>
    <message id="IDC_WEB_OTHER_RANGE">
        <source>Other range</source>
        <translation>Otro intervalo</translation>
    </message>
    <message id="IDC_WEB_RANGE">
        <source>Range</source>
        <translation>Intervalo</translation>
    </message>
    <message id="IDC_WEB_SIGN_IN">
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="IDC_WEB_TOKEN">
        <source>Access token</source>
        <translation>Token de acceso</translation>
    </message>
    <message id="IDC_WEB_WEEK">
        <source>Last week</source>
        <translation>Última semana</translation>
    </message>
    <message id="IDC_WEB_WIND_DIRECTION">
        <source>Wind direction</source>
        <translation>Dirección del viento</translation>
    </message>
    <message id="IDC_WEB_WRONG_TOKEN">
        <source>The access token is wrong.</source>
        <translation>El token de acceso es incorrecto.</translation>
    </message>
    <message id="IDC_WEB_YEAR">
        <source>Last year</source>
        <translation>Último año</translation>
    </message>
    <message id="IDC_WEB_ZOOM_HINT">
        <source>Drag to zoom, double-click to go back</source>
        <translation>Arrastre para ampliar, doble clic para volver</translation>
    </message>
    <message id="IDD_MQTT">
        <source>MQTT</source>
        <translation>MQTT</translation>
    </message>
    <message id="IDM_DATA">
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message id="IDM_HELP">
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message id="IDM_MQTT">
        <source>MQTT...</source>
        <translation>MQTT...</translation>
    </message>
    <message id="IDM_SYSTEM">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="IDP_316_UNCONFIRMED">
        <source>The console did not confirm the command. Check that it is connected, then try again.</source>
        <translation>La consola no confirmó la orden. Compruebe que está conectada y vuelva a intentarlo.</translation>
    </message>
    <message id="IDP_318_1141_KEEPS">
        <source>The console keeps its name and its place in the download: the records it still holds are not fetched again, only those it makes from now on.</source>
        <translation>La consola conserva su nombre y su posición en la descarga: los registros que aún guarda no se vuelven a descargar, solo los que registre a partir de ahora.</translation>
    </message>
    <message id="IDP_318_EXPORT_IN_PLACE">
        <source>The folder takes no new file, so the file was written over in place.</source>
        <translation>La carpeta no admite un archivo nuevo, así que el archivo se sobrescribió en su lugar.</translation>
    </message>
    <message id="IDP_MQTT_INVALID">
        <source>These settings cannot be used: %1</source>
        <translation>Esta configuración no se puede usar: %1</translation>
    </message>
    <message id="IDP_MQTT_NOT_SAVED">
        <source>The settings could not be saved in %1.</source>
        <translation>No se pudo guardar la configuración en %1.</translation>
    </message>
    <message id="IDP_MQTT_TESTING">
        <source>Testing...</source>
        <translation>Probando...</translation>
    </message>
    <message id="IDP_MQTT_TEST_FAILED">
        <source>The broker did not take the connection: %1</source>
        <translation>El broker no aceptó la conexión: %1</translation>
    </message>
    <message id="IDP_MQTT_TEST_OK">
        <source>The broker took the connection and the login.</source>
        <translation>El broker aceptó la conexión y el inicio de sesión.</translation>
    </message>
    <message id="IDP_REASON_DISK_ERROR">
        <source>the disk could not be read or written</source>
        <translation>no se pudo leer o escribir el disco</translation>
    </message>
    <message id="IDP_REASON_DISK_FULL">
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message id="IDP_REASON_IN_USE">
        <source>another program is using it</source>
        <translation>otro programa lo está usando</translation>
    </message>
    <message id="IDP_REASON_IS_FOLDER">
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message id="IDP_REASON_NAME_TOO_LONG">
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message id="IDP_REASON_NOT_FOLDER">
        <source>a part of the path is not a folder</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message id="IDP_REASON_NOT_FOUND">
        <source>the file or folder does not exist</source>
        <translation>el archivo o la carpeta no existe</translation>
    </message>
    <message id="IDP_REASON_NO_ACCESS">
        <source>access is not allowed</source>
        <translation>no se permite el acceso</translation>
    </message>
    <message id="IDP_REASON_NO_ADDRESS">
        <source>the address is not one of this computer&apos;s</source>
        <translation>la dirección no pertenece a este equipo</translation>
    </message>
    <message id="IDP_REASON_READ_ONLY">
        <source>the disk can only be read</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message id="IDP_SETUP_DEVICE_NAME">
        <source>Please enter the device name.</source>
        <translation>Introduzca el nombre del dispositivo.</translation>
    </message>
    <message id="IDP_SETUP_INTERVAL">
        <source>Intervals ranging from 1~240 minutes</source>
        <translation>Intervalo de 1~240 minutos</translation>
    </message>
    <message id="IDP_SETUP_LATITUDE">
        <source>Latitude ranges from 0.0000~90.0000</source>
        <translation>La latitud va de 0.0000~90.0000</translation>
    </message>
    <message id="IDP_SETUP_LONGITUDE">
        <source>Longitude ranges from 0.0000~180.0000</source>
        <translation>La longitud va de 0.0000~180.0000</translation>
    </message>
    <message id="IDP_SETUP_NO_TIMEZONE_FILE">
        <source>The time-zone file %1 was not found, or is no file. It belongs in the data folder %2, where the program copies it from its own folder when it starts. Until then the console keeps its time zone.</source>
        <translation>No se encontró el archivo de zonas horarias %1, o no es un archivo. Debe estar en la carpeta de datos %2, adonde el programa lo copia desde su propia carpeta al iniciarse. Hasta entonces la consola conserva su zona horaria.</translation>
    </message>
    <message id="IDP_SETUP_PORT">
        <source>Port in the range of 0~65535</source>
        <translation>Puerto en el rango 0~65535</translation>
    </message>
    <message id="IDP_TIME_SET">
        <source>Untick for no time</source>
        <translation>Desmarque para no fijar hora</translation>
    </message>
    <message id="IDP_WEB_START">
        <source>The web page cannot be served: %1</source>
        <translation>No se puede servir la página web: %1</translation>
    </message>
    <message id="IDP_WRITE_FAILED">
        <source>The console did not confirm the new settings. Please check them and save again.</source>
        <translation>La consola no confirmó los nuevos ajustes. Compruébelos y guarde de nuevo.</translation>
    </message>
    <message id="IDP_WRITE_NOT_TAKEN">
        <source>The console did not take these settings as they were saved: %1. Please check them and save again.</source>
        <translation>La consola no aceptó estos ajustes tal como se guardaron: %1. Revíselos y vuelva a guardar.</translation>
    </message>
</context>
</TS>
