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
    <message id="IDS_35">
        <source>MAX/MIN</source>
        <translation>MAX/MIN</translation>
    </message>
    <message id="IDS_64">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="IDS_65">
        <source>12 Hour</source>
        <translation>12 Stunden</translation>
    </message>
    <message id="IDS_66">
        <source>24 Hour</source>
        <translation>24 Stunden</translation>
    </message>
    <message id="IDS_67">
        <source>48 Hour</source>
        <translation>48 Stunden</translation>
    </message>
    <message id="IDS_68">
        <source>72 Hour</source>
        <translation>72 Stunden</translation>
    </message>
    <message id="IDS_69">
        <source>Cloudy</source>
        <translation>Bewölkt</translation>
    </message>
    <message id="IDS_70">
        <source>Rainy</source>
        <translation>Regnerisch</translation>
    </message>
    <message id="IDS_71">
        <source>Sunny</source>
        <translation>Sonnig</translation>
    </message>
    <message id="IDS_72">
        <source>Partly Cloudy</source>
        <translation>Teilweise bewölkt</translation>
    </message>
    <message id="IDS_73">
        <source>Jan.</source>
        <translation>Jan.</translation>
    </message>
    <message id="IDS_74">
        <source>Feb.</source>
        <translation>Feb.</translation>
    </message>
    <message id="IDS_75">
        <source>Mar.</source>
        <translation>März</translation>
    </message>
    <message id="IDS_76">
        <source>Apr.</source>
        <translation>Apr.</translation>
    </message>
    <message id="IDS_77">
        <source>May.</source>
        <translation>Mai</translation>
    </message>
    <message id="IDS_78">
        <source>Jun.</source>
        <translation>Juni</translation>
    </message>
    <message id="IDS_79">
        <source>Jul.</source>
        <translation>Juli</translation>
    </message>
    <message id="IDS_80">
        <source>Aug.</source>
        <translation>Aug.</translation>
    </message>
    <message id="IDS_81">
        <source>Sep.</source>
        <translation>Sep.</translation>
    </message>
    <message id="IDS_82">
        <source>Oct.</source>
        <translation>Okt.</translation>
    </message>
    <message id="IDS_83">
        <source>Nov.</source>
        <translation>Nov.</translation>
    </message>
    <message id="IDS_84">
        <source>Dec.</source>
        <translation>Dez.</translation>
    </message>
    <message id="IDS_86">
        <source>Storm</source>
        <translation>Sturm</translation>
    </message>
    <message id="IDS_87">
        <source>Rainfall intensity</source>
        <translation>Regenintensität</translation>
    </message>
    <message id="IDS_115">
        <source>Re-register transmitter</source>
        <translation>Sender neu anmelden</translation>
    </message>
    <message id="IDS_120">
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message id="IDS_124">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="IDS_128">
        <source>Calvessa</source>
        <translation>Calvessa</translation>
    </message>
    <message id="IDS_152">
        <source>Model:  </source>
        <translation>Modell:  </translation>
    </message>
    <message id="IDS_153">
        <source>The total storage capacity:  </source>
        <translation>Gesamte Speicherkapazität:  </translation>
    </message>
    <message id="IDS_154">
        <source>Available storage capacity:  </source>
        <translation>Freie Speicherkapazität:  </translation>
    </message>
    <message id="IDS_155">
        <source>Hardware Version:  </source>
        <translation>Hardwareversion:  </translation>
    </message>
    <message id="IDS_156">
        <source>OS version:  </source>
        <translation>OS-Version:  </translation>
    </message>
    <message id="IDS_157">
        <source>Software version:  </source>
        <translation>Softwareversion:  </translation>
    </message>
    <message id="IDS_158">
        <source>Frequency:  </source>
        <translation>Frequenz:  </translation>
    </message>
    <message id="IDS_159">
        <source>Indoor  ID:  </source>
        <translation>Innen  ID:  </translation>
    </message>
    <message id="IDS_160">
        <source>Outdoor  ID:  </source>
        <translation>Außen  ID:  </translation>
    </message>
    <message id="IDS_161">
        <source>MAC:  </source>
        <translation>MAC:  </translation>
    </message>
    <message id="IDS_162">
        <source>Device IP:  </source>
        <translation>Geräte-IP:  </translation>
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
    <message id="IDS_180">
        <source>South latitude</source>
        <translation>Südliche Breite</translation>
    </message>
    <message id="IDS_181">
        <source>North latitude</source>
        <translation>Nördliche Breite</translation>
    </message>
    <message id="IDS_182">
        <source>East longitude</source>
        <translation>Östliche Länge</translation>
    </message>
    <message id="IDS_183">
        <source>West longitude</source>
        <translation>Westliche Länge</translation>
    </message>
    <message id="IDS_184">
        <source>Custom made</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message id="IDS_185">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="IDS_190">
        <source>(GMT-12:00)Dateline West</source>
        <translation>(GMT-12:00)Datumsgrenze West</translation>
    </message>
    <message id="IDS_191">
        <source>(GMT-11:00)Coordinated Time -11</source>
        <translation>(GMT-11:00)Koordinierte Weltzeit -11</translation>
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
        <translation>(GMT-08:00)Pazifikzeit (USA und Kanada).</translation>
    </message>
    <message id="IDS_196">
        <source>(GMT-07:00)Arizona</source>
        <translation>(GMT-07:00)Arizona</translation>
    </message>
    <message id="IDS_197">
        <source>(GMT-07:00)Chihuahua, La Paz, Mazatlan (new)</source>
        <translation>(GMT-07:00)Chihuahua, La Paz, Mazatlan (neu)</translation>
    </message>
    <message id="IDS_198">
        <source>(GMT-07:00)Chihuahua, La Paz, Mazatlan (old)</source>
        <translation>(GMT-07:00)Chihuahua, La Paz, Mazatlan (alt)</translation>
    </message>
    <message id="IDS_199">
        <source>(GMT-07:00)United States and Canada.</source>
        <translation>(GMT-07:00)USA und Kanada.</translation>
    </message>
    <message id="IDS_200">
        <source>(GMT-06:00)Central America.</source>
        <translation>(GMT-06:00)Mittelamerika.</translation>
    </message>
    <message id="IDS_201">
        <source>(GMT-06:00)Central Time (US and Canada).</source>
        <translation>(GMT-06:00)Central-Zeit (USA und Kanada).</translation>
    </message>
    <message id="IDS_202">
        <source>(GMT-06:00)Guadalajara, Mexico City, Monterrey (new)</source>
        <translation>(GMT-06:00)Guadalajara, Mexiko-Stadt, Monterrey (neu)</translation>
    </message>
    <message id="IDS_203">
        <source>(GMT-06:00)Guadalajara, Mexico City, Monterrey (old)</source>
        <translation>(GMT-06:00)Guadalajara, Mexiko-Stadt, Monterrey (alt)</translation>
    </message>
    <message id="IDS_204">
        <source>(GMT-06:00)Saskatchewan</source>
        <translation>(GMT-06:00)Saskatchewan</translation>
    </message>
    <message id="IDS_205">
        <source>(GMT-05:00)Eastern Time (US and Canada).</source>
        <translation>(GMT-05:00)Ostküstenzeit (USA und Kanada).</translation>
    </message>
    <message id="IDS_206">
        <source>(GMT-05:00)Indiana (East)</source>
        <translation>(GMT-05:00)Indiana (Ost)</translation>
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
        <translation>(GMT-04:00)Atlantikzeit (Kanada).</translation>
    </message>
    <message id="IDS_213">
        <source>(GMT-04:00)Cuiaba</source>
        <translation>(GMT-04:00)Cuiaba</translation>
    </message>
    <message id="IDS_214">
        <source>(GMT-03:30)Newfoundland</source>
        <translation>(GMT-03:30)Neufundland</translation>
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
        <translation>(GMT-03:00)Grönland</translation>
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
        <translation>(GMT-02:00)Mittelatlantik.</translation>
    </message>
    <message id="IDS_222">
        <source>(GMT-02:00)Coordinated Universal Time -02</source>
        <translation>(GMT-02:00)Koordinierte Weltzeit -02</translation>
    </message>
    <message id="IDS_223">
        <source>(GMT-01:00)Azores</source>
        <translation>(GMT-01:00)Azoren</translation>
    </message>
    <message id="IDS_224">
        <source>(GMT-01:00)Cape Verde Islands</source>
        <translation>(GMT-01:00)Kap Verde</translation>
    </message>
    <message id="IDS_225">
        <source>(GMT)Coordinated Universal Time</source>
        <translation>(GMT)Koordinierte Weltzeit</translation>
    </message>
    <message id="IDS_226">
        <source>(GMT)Casablanca</source>
        <translation>(GMT)Casablanca</translation>
    </message>
    <message id="IDS_227">
        <source>(GMT)Greenwich Mean Time: Dublin, Edinburgh, London, Lisbon.</source>
        <translation>(GMT)Greenwich-Zeit: Dublin, Edinburgh, London, Lissabon.</translation>
    </message>
    <message id="IDS_228">
        <source>(GMT)Monrovia, Reykjavik</source>
        <translation>(GMT)Monrovia, Reykjavik</translation>
    </message>
    <message id="IDS_229">
        <source>(GMT+01:00)Western Africa</source>
        <translation>(GMT+01:00)Westafrika</translation>
    </message>
    <message id="IDS_230">
        <source>(GMT+01:00)Brussels, Copenhagen, Madrid, Paris</source>
        <translation>(GMT+01:00)Brüssel, Kopenhagen, Madrid, Paris</translation>
    </message>
    <message id="IDS_231">
        <source>(GMT+01:00)Windhoek</source>
        <translation>(GMT+01:00)Windhoek</translation>
    </message>
    <message id="IDS_232">
        <source>(GMT+01:00)Sarajevo, Skopje, Warsaw, Zagreb</source>
        <translation>(GMT+01:00)Sarajevo, Skopje, Warschau, Zagreb</translation>
    </message>
    <message id="IDS_233">
        <source>(GMT+01:00)Belgrade, Bratislava, Budapest, Ljubljana, Prague</source>
        <translation>(GMT+01:00)Belgrad, Bratislava, Budapest, Ljubljana, Prag</translation>
    </message>
    <message id="IDS_234">
        <source>(GMT+01:00)Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna</source>
        <translation>(GMT+01:00)Amsterdam, Berlin, Bern, Rom, Stockholm, Wien</translation>
    </message>
    <message id="IDS_235">
        <source>(GMT+02:00)Eastern Europe.</source>
        <translation>(GMT+02:00)Osteuropa.</translation>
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
        <translation>(GMT+02:00)Kairo</translation>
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
        <translation>(GMT+02:00)Helsinki, Kiew, Riga, Sofia, Tallinn, Vilnius.</translation>
    </message>
    <message id="IDS_244">
        <source>(GMT+02:00)Athens, Bucharest</source>
        <translation>(GMT+02:00)Athen, Bukarest</translation>
    </message>
    <message id="IDS_245">
        <source>(GMT + 03: 00)in Nairobi.</source>
        <translation>(GMT + 03: 00)Nairobi.</translation>
    </message>
    <message id="IDS_246">
        <source>(GMT + 03: 00)Gary Stalingrad, Minsk</source>
        <translation>(GMT + 03: 00)Kaliningrad, Minsk</translation>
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
        <translation>(GMT + 03: 30)Teheran</translation>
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
        <translation>(GMT + 04: 00)Moskau, St. Petersburg, Wolgograd</translation>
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
        <translation>(GMT + 04: 00)Kaukasus Normalzeit.</translation>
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
        <translation>(GMT + 05: 30)Chennai, Kolkata, Mumbai, Neu-Delhi</translation>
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
        <translation>(GMT + 07: 00)Bangkok, Hanoi, Jakarta</translation>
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
        <translation>(GMT + 08: 00)Peking, Chongqing, Hongkong, Urumqi</translation>
    </message>
    <message id="IDS_272">
        <source>(GMT + 08: 00)in Taipei.</source>
        <translation>(GMT + 08: 00)Taipeh.</translation>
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
        <translation>(GMT + 09: 00)Seoul</translation>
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
        <translation>(GMT + 10: 00)Canberra, Melbourne, Sydney.</translation>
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
        <translation>(GMT + 11: 00)Salomonen, Neukaledonien.</translation>
    </message>
    <message id="IDS_286">
        <source>(GMT + 11: 00)Vladivostok</source>
        <translation>(GMT + 11: 00)Vladivostok</translation>
    </message>
    <message id="IDS_287">
        <source>(GMT + 12: 00)Coordinated Universal Time +12</source>
        <translation>(GMT + 12: 00)Koordinierte Weltzeit +12</translation>
    </message>
    <message id="IDS_288">
        <source>(GMT + 12: 00)Auckland, Wellington</source>
        <translation>(GMT + 12: 00)Auckland, Wellington</translation>
    </message>
    <message id="IDS_289">
        <source>(GMT + 12: 00)Petropavlovsk - Kamchatka</source>
        <translation>(GMT + 12: 00)Petropawlowsk-Kamtschatski</translation>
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
        <translation>  Wertebereich: %1 bis %2</translation>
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
    <message id="IDD_310">
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="IDD_314">
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message id="IDD_315">
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message id="IDD_316">
        <source>Factory </source>
        <translation>Werkseinstellungen </translation>
    </message>
    <message id="IDP_1000">
        <source>Modify the device to determine the language？</source>
        <translation>Gerätesprache wirklich ändern？</translation>
    </message>
    <message id="IDC_310_1017">
        <source>Time Format</source>
        <translation>Zeitformat</translation>
    </message>
    <message id="IDC_310_1018">
        <source>Date Format</source>
        <translation>Datumsformat</translation>
    </message>
    <message id="IDC_310_1019">
        <source>Temperature Units</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message id="IDC_310_1020">
        <source>Pres.Unit</source>
        <translation>Druckeinheit</translation>
    </message>
    <message id="IDC_310_1021">
        <source>Wind Speed units</source>
        <translation>Windeinheit</translation>
    </message>
    <message id="IDC_310_1022">
        <source>Rainfall Unit</source>
        <translation>Regeneinheit</translation>
    </message>
    <message id="IDC_310_1023">
        <source>Light Unit</source>
        <translation>Lichteinheit</translation>
    </message>
    <message id="IDC_310_1024">
        <source>Rainfall display</source>
        <translation>Regenanzeige</translation>
    </message>
    <message id="IDC_310_1025">
        <source>Pressure display</source>
        <translation>Druckanzeige</translation>
    </message>
    <message id="IDC_310_1026">
        <source>Time graph</source>
        <translation>Zeitgrafik</translation>
    </message>
    <message id="IDC_310_1027">
        <source>Weather threshold</source>
        <translation>Wetterschwelle</translation>
    </message>
    <message id="IDC_310_1028">
        <source>Storm threshold</source>
        <translation>Sturmschwelle</translation>
    </message>
    <message id="IDC_310_1029">
        <source>Current Weather</source>
        <translation>Aktuelles Wetter</translation>
    </message>
    <message id="IDC_310_1030">
        <source>Rainy season</source>
        <translation>Regenzeit</translation>
    </message>
    <message id="IDC_310_1031">
        <source>Time interval</source>
        <translation>Zeitintervall</translation>
    </message>
    <message id="IDC_310_1056">
        <source>Automatically adjust clock for daylight saving time</source>
        <translation>Uhr automatisch auf Sommerzeit umstellen</translation>
    </message>
    <message id="IDC_310_1057">
        <source>Automatically synchronize with an Internet time server</source>
        <translation>Automatisch mit einem Internet-Zeitserver abgleichen</translation>
    </message>
    <message id="IDC_310_1058">
        <source>Automatic control backlight</source>
        <translation>Beleuchtung automatisch steuern</translation>
    </message>
    <message id="IDC_310_1059">
        <source>Automatically adjust the brightness</source>
        <translation>Helligkeit automatisch anpassen</translation>
    </message>
    <message id="IDC_314_1066">
        <source>Alarm Clock</source>
        <translation>Wecker</translation>
    </message>
    <message id="IDC_314_1079">
        <source>Select All</source>
        <translation>Alle</translation>
    </message>
    <message id="IDC_1081">
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message id="IDP_1081">
        <source>Determined to restore the factory Settings?</source>
        <translation>Werkseinstellungen wirklich wiederherstellen?</translation>
    </message>
    <message id="IDP_1084">
        <source>OK to clear the device records？</source>
        <translation>Verlauf des Geräts wirklich löschen？</translation>
    </message>
    <message id="IDC_1085">
        <source>Display</source>
        <translation>Anzeigen</translation>
    </message>
    <message id="IDP_1086">
        <source>Determine the maximum and minimum Device to clear？</source>
        <translation>Max/Min-Werte des Geräts wirklich löschen？</translation>
    </message>
    <message id="IDC_310_1116">
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message id="IDP_318_1135">
        <source>The history data could not be read: %1</source>
        <translation>Die Verlaufsdaten konnten nicht gelesen werden: %1</translation>
    </message>
    <message id="IDP_325_1135">
        <source>The history data could not be read: %1</source>
        <translation>Die Verlaufsdaten konnten nicht gelesen werden: %1</translation>
    </message>
    <message id="IDC_1142">
        <source>Backup</source>
        <translation>Sichern</translation>
    </message>
    <message id="IDP_1142">
        <source>Determine the backup data？</source>
        <translation>Daten wirklich sichern？</translation>
    </message>
    <message id="IDC_1143">
        <source>Outdoor</source>
        <translation>Außen</translation>
    </message>
    <message id="IDP_1143">
        <source>Determined to re-register the outdoor transmitter？</source>
        <translation>Außensender wirklich neu anmelden？</translation>
    </message>
    <message id="IDC_1144">
        <source>Indoor</source>
        <translation>Innen</translation>
    </message>
    <message id="IDP_1144">
        <source>Determined to re-register the indoor transmitter？</source>
        <translation>Innensender wirklich neu anmelden？</translation>
    </message>
    <message id="IDC_315_1174">
        <source>Wind direction</source>
        <translation>Windrichtung</translation>
    </message>
    <message id="IDC_315_1175">
        <source>Solar rad. gain</source>
        <translation>Solarfaktor</translation>
    </message>
    <message id="IDC_315_1176">
        <source>UV gain</source>
        <translation>UV-Faktor</translation>
    </message>
    <message id="IDC_315_1177">
        <source>Wind gain</source>
        <translation>Windfaktor</translation>
    </message>
    <message id="IDC_315_1178">
        <source>Rain gain</source>
        <translation>Regenfaktor</translation>
    </message>
    <message id="IDC_1185">
        <source>Clear history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message id="IDC_1186">
        <source>Clear Max/Min</source>
        <translation>Max/Min löschen</translation>
    </message>
    <message id="IDC_1187">
        <source>Restore factory settings</source>
        <translation>Werkseinstellungen wiederherstellen</translation>
    </message>
    <message id="IDC_1188">
        <source>Backup data</source>
        <translation>Daten sichern</translation>
    </message>
    <message id="IDC_1189">
        <source>Device Language</source>
        <translation>Gerätesprache</translation>
    </message>
    <message id="IDC_1190">
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message id="IDC_310_1238">
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message id="IDC_310_1239">
        <source>Timezone</source>
        <translation>Zeitzone</translation>
    </message>
    <message id="IDC_310_1242">
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message id="IDC_310_1243">
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message id="IDC_310_1246">
        <source>Time Server</source>
        <translation>Zeitserver</translation>
    </message>
    <message id="IDC_310_1247">
        <source>Turn on at</source>
        <translation>Einschalten um</translation>
    </message>
    <message id="IDC_310_1248">
        <source>Turn off at</source>
        <translation>Ausschalten um</translation>
    </message>
    <message id="IDC_310_1249">
        <source>Maximum brightness</source>
        <translation>Maximale Helligkeit</translation>
    </message>
    <message id="IDC_310_1250">
        <source>Minimum brightness</source>
        <translation>Minimale Helligkeit</translation>
    </message>
    <message id="IDC_310_1251">
        <source>Backlight</source>
        <translation>Hintergrundbeleuchtung</translation>
    </message>
    <message id="IDC_310_1252">
        <source>Latitude</source>
        <translation>Position</translation>
    </message>
    <message id="IDC_310_1253">
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message id="IDC_310_1254">
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message id="IDC_310_1255">
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message id="IDC_310_1257">
        <source>Station ID</source>
        <translation>Stations-ID</translation>
    </message>
    <message id="IDC_310_1258">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="IDC_310_1259">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="IDC_310_1260">
        <source>Server Type</source>
        <translation>Servertyp</translation>
    </message>
    <message id="IDC_310_1261">
        <source>Upload Type</source>
        <translation>Upload-Typ</translation>
    </message>
    <message id="IDC_310_1262">
        <source>Server Port</source>
        <translation>Server-Port</translation>
    </message>
    <message id="IDC_310_1263">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="IDC_310_1286">
        <source>Device name</source>
        <translation>Gerätename</translation>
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
    <message id="IDS_7001">
        <source>The %1 port %2 cannot be used (%3). Another copy of the program may be running: close it, then start the program again.</source>
        <translation>Der %1-Port %2 kann nicht verwendet werden (%3). Vielleicht läuft noch eine andere Kopie des Programms: Schließen Sie sie und starten Sie das Programm erneut.</translation>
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
    <message id="IDS_9210">
        <source>The program could not be started again in the new language. Please start it yourself.</source>
        <translation>Das Programm konnte nicht in der neuen Sprache neu gestartet werden. Bitte starten Sie es selbst.</translation>
    </message>
    <message id="IDS_9271">
        <source>The configuration file %1 is larger than 1 MiB and is not read; the saved language and console are not used.</source>
        <translation>Die Konfigurationsdatei %1 ist größer als 1 MiB und wird nicht gelesen; die gespeicherte Sprache und Konsole werden nicht verwendet.</translation>
    </message>
    <message id="IDS_9272">
        <source>The configuration file %1 was damaged; a copy of it was kept as %2, and the file was written anew with what could be read of it.</source>
        <translation>Die Konfigurationsdatei %1 war beschädigt; eine Kopie wurde als %2 aufbewahrt, und die Datei wurde mit dem, was lesbar war, neu geschrieben.</translation>
    </message>
    <message id="IDS_9273">
        <source>The records database %1 cannot be used: %2. No history is stored until it can. Restore the file from a backup, or move it out of the folder so that the program starts a new one at its next start.</source>
        <translation>Die Datensatzdatenbank %1 kann nicht verwendet werden: %2. Bis dahin wird kein Verlauf gespeichert. Stellen Sie die Datei aus einer Sicherung wieder her, oder verschieben Sie sie aus dem Ordner, damit das Programm beim nächsten Start eine neue anlegt.</translation>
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
    <message id="IDM_32783">
        <source>Device Connect</source>
        <translation>Gerät verbinden</translation>
    </message>
    <message id="IDM_32875">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="IDM_57664">
        <source>About CalvessaNet</source>
        <translation>Über CalvessaNet</translation>
    </message>
    <message id="IDC_MQTT_CANCEL">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="IDC_MQTT_CA_FILE">
        <source>CA file (mqtts):</source>
        <translation>CA-Datei (mqtts):</translation>
    </message>
    <message id="IDC_MQTT_DISCOVERY">
        <source>Home Assistant discovery</source>
        <translation>Home-Assistant-Erkennung</translation>
    </message>
    <message id="IDC_MQTT_DISCOVERY_PREFIX">
        <source>Discovery prefix:</source>
        <translation>Erkennungs-Präfix:</translation>
    </message>
    <message id="IDC_MQTT_PASSWORD">
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message id="IDC_MQTT_PREFIX">
        <source>Topic prefix:</source>
        <translation>Themen-Präfix:</translation>
    </message>
    <message id="IDC_MQTT_TEST">
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message id="IDC_MQTT_URL">
        <source>Broker URL:</source>
        <translation>Broker-URL:</translation>
    </message>
    <message id="IDC_MQTT_USER">
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message id="IDC_WEB_CONNECTED">
        <source>Console connected</source>
        <translation>Konsole verbunden</translation>
    </message>
    <message id="IDC_WEB_DAY">
        <source>Last day</source>
        <translation>Letzter Tag</translation>
    </message>
    <message id="IDC_WEB_FAILED">
        <source>The records could not be read.</source>
        <translation>Die Datensätze konnten nicht gelesen werden.</translation>
    </message>
    <message id="IDC_WEB_HISTORY">
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message id="IDC_WEB_LAST_SWEEP">
        <source>Last reading: %1</source>
        <translation>Letzte Messung: %1</translation>
    </message>
    <message id="IDC_WEB_LIVE">
        <source>Live</source>
        <translation>Aktuell</translation>
    </message>
    <message id="IDC_WEB_MENU">
        <source>Web page: %1</source>
        <translation>Webseite: %1</translation>
    </message>
    <message id="IDC_WEB_MONTH">
        <source>Last month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message id="IDC_WEB_NOT_CONNECTED">
        <source>No console connected</source>
        <translation>Keine Konsole verbunden</translation>
    </message>
    <message id="IDC_WEB_NO_RECORDS">
        <source>No records in this range</source>
        <translation>Keine Datensätze in diesem Zeitraum</translation>
    </message>
    <message id="IDC_WEB_NO_SWEEP">
        <source>No reading yet</source>
        <translation>Noch keine Messung</translation>
    </message>
    <message id="IDC_WEB_OFFLINE">
        <source>The program cannot be reached; trying again…</source>
        <translation>Das Programm ist nicht erreichbar; neuer Versuch…</translation>
    </message>
    <message id="IDC_WEB_OTHER_RANGE">
        <source>Other range</source>
        <translation>Anderer Zeitraum</translation>
    </message>
    <message id="IDC_WEB_RANGE">
        <source>Range</source>
        <translation>Zeitraum</translation>
    </message>
    <message id="IDC_WEB_SIGN_IN">
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message id="IDC_WEB_TOKEN">
        <source>Access token</source>
        <translation>Zugangsschlüssel</translation>
    </message>
    <message id="IDC_WEB_WEEK">
        <source>Last week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message id="IDC_WEB_WIND_DIRECTION">
        <source>Wind direction</source>
        <translation>Windrichtung</translation>
    </message>
    <message id="IDC_WEB_WRONG_TOKEN">
        <source>The access token is wrong.</source>
        <translation>Der Zugangsschlüssel ist falsch.</translation>
    </message>
    <message id="IDC_WEB_YEAR">
        <source>Last year</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message id="IDC_WEB_ZOOM_HINT">
        <source>Drag to zoom, double-click to go back</source>
        <translation>Ziehen zum Zoomen, Doppelklick zum Zurückkehren</translation>
    </message>
    <message id="IDD_MQTT">
        <source>MQTT</source>
        <translation>MQTT</translation>
    </message>
    <message id="IDM_DATA">
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message id="IDM_HELP">
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message id="IDM_MQTT">
        <source>MQTT...</source>
        <translation>MQTT...</translation>
    </message>
    <message id="IDM_SYSTEM">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="IDP_316_UNCONFIRMED">
        <source>The console did not confirm the command. Check that it is connected, then try again.</source>
        <translation>Die Konsole hat den Befehl nicht bestätigt. Prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message id="IDP_318_1141_KEEPS">
        <source>The console keeps its name and its place in the download: the records it still holds are not fetched again, only those it makes from now on.</source>
        <translation>Die Konsole behält ihren Namen und ihre Stelle im Download: Die Datensätze, die sie noch hält, werden nicht erneut geholt, nur die, die sie ab jetzt aufzeichnet.</translation>
    </message>
    <message id="IDP_318_EXPORT_IN_PLACE">
        <source>The folder takes no new file, so the file was written over in place.</source>
        <translation>Der Ordner nimmt keine neue Datei auf, daher wurde die Datei an Ort und Stelle überschrieben.</translation>
    </message>
    <message id="IDP_MQTT_INVALID">
        <source>These settings cannot be used: %1</source>
        <translation>Diese Einstellungen sind nicht verwendbar: %1</translation>
    </message>
    <message id="IDP_MQTT_NOT_SAVED">
        <source>The settings could not be saved in %1.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message id="IDP_MQTT_TESTING">
        <source>Testing...</source>
        <translation>Wird getestet...</translation>
    </message>
    <message id="IDP_MQTT_TEST_FAILED">
        <source>The broker did not take the connection: %1</source>
        <translation>Der Broker hat die Verbindung nicht angenommen: %1</translation>
    </message>
    <message id="IDP_MQTT_TEST_OK">
        <source>The broker took the connection and the login.</source>
        <translation>Der Broker hat die Verbindung und die Anmeldung angenommen.</translation>
    </message>
    <message id="IDP_REASON_DISK_ERROR">
        <source>the disk could not be read or written</source>
        <translation>der Datenträger konnte nicht gelesen oder beschrieben werden</translation>
    </message>
    <message id="IDP_REASON_DISK_FULL">
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message id="IDP_REASON_IN_USE">
        <source>another program is using it</source>
        <translation>ein anderes Programm verwendet ihn</translation>
    </message>
    <message id="IDP_REASON_IS_FOLDER">
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message id="IDP_REASON_NAME_TOO_LONG">
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message id="IDP_REASON_NOT_FOLDER">
        <source>a part of the path is not a folder</source>
        <translation>ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message id="IDP_REASON_NOT_FOUND">
        <source>the file or folder does not exist</source>
        <translation>die Datei oder der Ordner existiert nicht</translation>
    </message>
    <message id="IDP_REASON_NO_ACCESS">
        <source>access is not allowed</source>
        <translation>der Zugriff ist nicht erlaubt</translation>
    </message>
    <message id="IDP_REASON_NO_ADDRESS">
        <source>the address is not one of this computer&apos;s</source>
        <translation>die Adresse gehört nicht zu diesem Computer</translation>
    </message>
    <message id="IDP_REASON_READ_ONLY">
        <source>the disk can only be read</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message id="IDP_SETUP_DEVICE_NAME">
        <source>Please enter the device name.</source>
        <translation>Bitte den Gerätenamen eingeben.</translation>
    </message>
    <message id="IDP_SETUP_INTERVAL">
        <source>Intervals ranging from 1~240 minutes</source>
        <translation>Intervall im Bereich 1~240 Minuten</translation>
    </message>
    <message id="IDP_SETUP_LATITUDE">
        <source>Latitude ranges from 0.0000~90.0000</source>
        <translation>Breitengrad im Bereich 0.0000~90.0000</translation>
    </message>
    <message id="IDP_SETUP_LONGITUDE">
        <source>Longitude ranges from 0.0000~180.0000</source>
        <translation>Längengrad im Bereich 0.0000~180.0000</translation>
    </message>
    <message id="IDP_SETUP_NO_TIMEZONE_FILE">
        <source>The time-zone file %1 was not found, or is no file. It belongs in the data folder %2, where the program copies it from its own folder when it starts. Until then the console keeps its time zone.</source>
        <translation>Die Zeitzonendatei %1 wurde nicht gefunden oder ist keine Datei. Sie gehört in den Datenordner %2, wohin das Programm sie beim Start aus seinem eigenen Ordner kopiert. Bis dahin behält die Konsole ihre Zeitzone.</translation>
    </message>
    <message id="IDP_SETUP_PORT">
        <source>Port in the range of 0~65535</source>
        <translation>Port im Bereich 0~65535</translation>
    </message>
    <message id="IDP_TIME_SET">
        <source>Untick for no time</source>
        <translation>Häkchen entfernen für keine Uhrzeit</translation>
    </message>
    <message id="IDP_WEB_START">
        <source>The web page cannot be served: %1</source>
        <translation>Die Webseite kann nicht bereitgestellt werden: %1</translation>
    </message>
    <message id="IDP_WRITE_FAILED">
        <source>The console did not confirm the new settings. Please check them and save again.</source>
        <translation>Die Konsole hat die neuen Einstellungen nicht bestätigt. Bitte prüfen und erneut speichern.</translation>
    </message>
    <message id="IDP_WRITE_NOT_TAKEN">
        <source>The console did not take these settings as they were saved: %1. Please check them and save again.</source>
        <translation>Die Konsole hat diese Einstellungen nicht so übernommen, wie sie gespeichert wurden: %1. Bitte prüfen und erneut speichern.</translation>
    </message>
</context>
</TS>
