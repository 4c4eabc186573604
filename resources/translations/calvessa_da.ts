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
    <message id="IDS_35">
        <source>MAX/MIN</source>
        <translation>MAKS/MIN</translation>
    </message>
    <message id="IDS_64">
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message id="IDS_65">
        <source>12 Hour</source>
        <translation>12 timer</translation>
    </message>
    <message id="IDS_66">
        <source>24 Hour</source>
        <translation>24 timer</translation>
    </message>
    <message id="IDS_67">
        <source>48 Hour</source>
        <translation>48 timer</translation>
    </message>
    <message id="IDS_68">
        <source>72 Hour</source>
        <translation>72 timer</translation>
    </message>
    <message id="IDS_69">
        <source>Cloudy</source>
        <translation>Skyet</translation>
    </message>
    <message id="IDS_70">
        <source>Rainy</source>
        <translation>Regn</translation>
    </message>
    <message id="IDS_71">
        <source>Sunny</source>
        <translation>Sol</translation>
    </message>
    <message id="IDS_72">
        <source>Partly Cloudy</source>
        <translation>Delvis skyet</translation>
    </message>
    <message id="IDS_73">
        <source>Jan.</source>
        <translation>jan.</translation>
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
        <translation>apr.</translation>
    </message>
    <message id="IDS_77">
        <source>May.</source>
        <translation>maj</translation>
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
        <translation>aug.</translation>
    </message>
    <message id="IDS_81">
        <source>Sep.</source>
        <translation>sep.</translation>
    </message>
    <message id="IDS_82">
        <source>Oct.</source>
        <translation>okt.</translation>
    </message>
    <message id="IDS_83">
        <source>Nov.</source>
        <translation>nov.</translation>
    </message>
    <message id="IDS_84">
        <source>Dec.</source>
        <translation>dec.</translation>
    </message>
    <message id="IDS_86">
        <source>Storm</source>
        <translation>Storm</translation>
    </message>
    <message id="IDS_87">
        <source>Rainfall intensity</source>
        <translation>Regnintensitet</translation>
    </message>
    <message id="IDS_115">
        <source>Re-register transmitter</source>
        <translation>Tilmeld sender igen</translation>
    </message>
    <message id="IDS_120">
        <source>Clear</source>
        <translation>Slet</translation>
    </message>
    <message id="IDS_124">
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message id="IDS_128">
        <source>Calvessa</source>
        <translation>Calvessa</translation>
    </message>
    <message id="IDS_152">
        <source>Model:  </source>
        <translation>Model:  </translation>
    </message>
    <message id="IDS_153">
        <source>The total storage capacity:  </source>
        <translation>Samlet lagerkapacitet:  </translation>
    </message>
    <message id="IDS_154">
        <source>Available storage capacity:  </source>
        <translation>Ledig lagerkapacitet:  </translation>
    </message>
    <message id="IDS_155">
        <source>Hardware Version:  </source>
        <translation>Hardwareversion:  </translation>
    </message>
    <message id="IDS_156">
        <source>OS version:  </source>
        <translation>OS-version:  </translation>
    </message>
    <message id="IDS_157">
        <source>Software version:  </source>
        <translation>Softwareversion:  </translation>
    </message>
    <message id="IDS_158">
        <source>Frequency:  </source>
        <translation>Frekvens:  </translation>
    </message>
    <message id="IDS_159">
        <source>Indoor  ID:  </source>
        <translation>Inde  ID:  </translation>
    </message>
    <message id="IDS_160">
        <source>Outdoor  ID:  </source>
        <translation>Ude  ID:  </translation>
    </message>
    <message id="IDS_161">
        <source>MAC:  </source>
        <translation>MAC:  </translation>
    </message>
    <message id="IDS_162">
        <source>Device IP:  </source>
        <translation>Enhedens IP:  </translation>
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
    <message id="IDS_180">
        <source>South latitude</source>
        <translation>Sydlig bredde</translation>
    </message>
    <message id="IDS_181">
        <source>North latitude</source>
        <translation>Nordlig bredde</translation>
    </message>
    <message id="IDS_182">
        <source>East longitude</source>
        <translation>Østlig længde</translation>
    </message>
    <message id="IDS_183">
        <source>West longitude</source>
        <translation>Vestlig længde</translation>
    </message>
    <message id="IDS_184">
        <source>Custom made</source>
        <translation>Tilpasset</translation>
    </message>
    <message id="IDS_185">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="IDS_190">
        <source>(GMT-12:00)Dateline West</source>
        <translation>(GMT-12:00)Datolinje vest</translation>
    </message>
    <message id="IDS_191">
        <source>(GMT-11:00)Coordinated Time -11</source>
        <translation>(GMT-11:00)Koordineret tid -11</translation>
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
        <translation>(GMT-08:00)Stillehavstid (USA og Canada).</translation>
    </message>
    <message id="IDS_196">
        <source>(GMT-07:00)Arizona</source>
        <translation>(GMT-07:00)Arizona</translation>
    </message>
    <message id="IDS_197">
        <source>(GMT-07:00)Chihuahua, La Paz, Mazatlan (new)</source>
        <translation>(GMT-07:00)Chihuahua, La Paz, Mazatlan (ny)</translation>
    </message>
    <message id="IDS_198">
        <source>(GMT-07:00)Chihuahua, La Paz, Mazatlan (old)</source>
        <translation>(GMT-07:00)Chihuahua, La Paz, Mazatlan (gammel)</translation>
    </message>
    <message id="IDS_199">
        <source>(GMT-07:00)United States and Canada.</source>
        <translation>(GMT-07:00)USA og Canada.</translation>
    </message>
    <message id="IDS_200">
        <source>(GMT-06:00)Central America.</source>
        <translation>(GMT-06:00)Mellemamerika.</translation>
    </message>
    <message id="IDS_201">
        <source>(GMT-06:00)Central Time (US and Canada).</source>
        <translation>(GMT-06:00)Central tid (USA og Canada).</translation>
    </message>
    <message id="IDS_202">
        <source>(GMT-06:00)Guadalajara, Mexico City, Monterrey (new)</source>
        <translation>(GMT-06:00)Guadalajara, Mexico City, Monterrey (ny)</translation>
    </message>
    <message id="IDS_203">
        <source>(GMT-06:00)Guadalajara, Mexico City, Monterrey (old)</source>
        <translation>(GMT-06:00)Guadalajara, Mexico City, Monterrey (gammel)</translation>
    </message>
    <message id="IDS_204">
        <source>(GMT-06:00)Saskatchewan</source>
        <translation>(GMT-06:00)Saskatchewan</translation>
    </message>
    <message id="IDS_205">
        <source>(GMT-05:00)Eastern Time (US and Canada).</source>
        <translation>(GMT-05:00)Østlig tid (USA og Canada).</translation>
    </message>
    <message id="IDS_206">
        <source>(GMT-05:00)Indiana (East)</source>
        <translation>(GMT-05:00)Indiana (øst)</translation>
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
        <translation>(GMT-04:00)Atlanterhavstid (Canada).</translation>
    </message>
    <message id="IDS_213">
        <source>(GMT-04:00)Cuiaba</source>
        <translation>(GMT-04:00)Cuiaba</translation>
    </message>
    <message id="IDS_214">
        <source>(GMT-03:30)Newfoundland</source>
        <translation>(GMT-03:30)Newfoundland</translation>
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
        <translation>(GMT-03:00)Grønland</translation>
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
        <translation>(GMT-02:00)Midtatlanten.</translation>
    </message>
    <message id="IDS_222">
        <source>(GMT-02:00)Coordinated Universal Time -02</source>
        <translation>(GMT-02:00)Koordineret universaltid -02</translation>
    </message>
    <message id="IDS_223">
        <source>(GMT-01:00)Azores</source>
        <translation>(GMT-01:00)Azorerne</translation>
    </message>
    <message id="IDS_224">
        <source>(GMT-01:00)Cape Verde Islands</source>
        <translation>(GMT-01:00)Kap Verde</translation>
    </message>
    <message id="IDS_225">
        <source>(GMT)Coordinated Universal Time</source>
        <translation>(GMT)Koordineret universaltid</translation>
    </message>
    <message id="IDS_226">
        <source>(GMT)Casablanca</source>
        <translation>(GMT)Casablanca</translation>
    </message>
    <message id="IDS_227">
        <source>(GMT)Greenwich Mean Time: Dublin, Edinburgh, London, Lisbon.</source>
        <translation>(GMT)Greenwich-tid: Dublin, Edinburgh, London, Lissabon.</translation>
    </message>
    <message id="IDS_228">
        <source>(GMT)Monrovia, Reykjavik</source>
        <translation>(GMT)Monrovia, Reykjavik</translation>
    </message>
    <message id="IDS_229">
        <source>(GMT+01:00)Western Africa</source>
        <translation>(GMT+01:00)Vestafrika</translation>
    </message>
    <message id="IDS_230">
        <source>(GMT+01:00)Brussels, Copenhagen, Madrid, Paris</source>
        <translation>(GMT+01:00)Bruxelles, København, Madrid, Paris</translation>
    </message>
    <message id="IDS_231">
        <source>(GMT+01:00)Windhoek</source>
        <translation>(GMT+01:00)Windhoek</translation>
    </message>
    <message id="IDS_232">
        <source>(GMT+01:00)Sarajevo, Skopje, Warsaw, Zagreb</source>
        <translation>(GMT+01:00)Sarajevo, Skopje, Warszawa, Zagreb</translation>
    </message>
    <message id="IDS_233">
        <source>(GMT+01:00)Belgrade, Bratislava, Budapest, Ljubljana, Prague</source>
        <translation>(GMT+01:00)Beograd, Bratislava, Budapest, Ljubljana, Prag</translation>
    </message>
    <message id="IDS_234">
        <source>(GMT+01:00)Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna</source>
        <translation>(GMT+01:00)Amsterdam, Berlin, Bern, Rom, Stockholm, Wien</translation>
    </message>
    <message id="IDS_235">
        <source>(GMT+02:00)Eastern Europe.</source>
        <translation>(GMT+02:00)Østeuropa.</translation>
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
        <translation>(GMT+02:00)Helsinki, Kyiv, Riga, Sofia, Tallinn, Vilnius.</translation>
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
        <translation>(GMT + 03: 00)Kuwait, Riyadh</translation>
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
        <translation>(GMT + 04: 00)Moskva, Sankt Petersborg, Volgograd</translation>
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
        <translation>(GMT + 04: 00)Kaukasus standardtid.</translation>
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
        <translation>(GMT + 05: 30)Chennai, Kolkata, Mumbai, New Delhi</translation>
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
        <translation>(GMT + 08: 00)Beijing, Chongqing, Hongkong, Urumqi</translation>
    </message>
    <message id="IDS_272">
        <source>(GMT + 08: 00)in Taipei.</source>
        <translation>(GMT + 08: 00)Taipei.</translation>
    </message>
    <message id="IDS_273">
        <source>(GMT + 08: 00)Kuala Lumpur, Singapore</source>
        <translation>(GMT + 08: 00)Kuala Lumpur, Singapore</translation>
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
        <translation>(GMT + 09: 00)Osaka, Sapporo, Tokyo</translation>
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
        <translation>(GMT + 11: 00)Salomonøerne, Ny Kaledonien.</translation>
    </message>
    <message id="IDS_286">
        <source>(GMT + 11: 00)Vladivostok</source>
        <translation>(GMT + 11: 00)Vladivostok</translation>
    </message>
    <message id="IDS_287">
        <source>(GMT + 12: 00)Coordinated Universal Time +12</source>
        <translation>(GMT + 12: 00)Koordineret universaltid +12</translation>
    </message>
    <message id="IDS_288">
        <source>(GMT + 12: 00)Auckland, Wellington</source>
        <translation>(GMT + 12: 00)Auckland, Wellington</translation>
    </message>
    <message id="IDS_289">
        <source>(GMT + 12: 00)Petropavlovsk - Kamchatka</source>
        <translation>(GMT + 12: 00)Petropavlovsk-Kamtjatskij</translation>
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
        <translation>  Værdiområde: %1 til %2</translation>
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
    <message id="IDD_310">
        <source>Setup</source>
        <translation>Opsætning</translation>
    </message>
    <message id="IDD_314">
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message id="IDD_315">
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message id="IDD_316">
        <source>Factory </source>
        <translation>Fabrik </translation>
    </message>
    <message id="IDP_1000">
        <source>Modify the device to determine the language？</source>
        <translation>Vil du skifte enhedens sprog？</translation>
    </message>
    <message id="IDC_310_1017">
        <source>Time Format</source>
        <translation>Tidsformat</translation>
    </message>
    <message id="IDC_310_1018">
        <source>Date Format</source>
        <translation>Datoformat</translation>
    </message>
    <message id="IDC_310_1019">
        <source>Temperature Units</source>
        <translation>Temperaturenhed</translation>
    </message>
    <message id="IDC_310_1020">
        <source>Pres.Unit</source>
        <translation>Trykenhed</translation>
    </message>
    <message id="IDC_310_1021">
        <source>Wind Speed units</source>
        <translation>Vindenhed</translation>
    </message>
    <message id="IDC_310_1022">
        <source>Rainfall Unit</source>
        <translation>Regnenhed</translation>
    </message>
    <message id="IDC_310_1023">
        <source>Light Unit</source>
        <translation>Lysenhed</translation>
    </message>
    <message id="IDC_310_1024">
        <source>Rainfall display</source>
        <translation>Regnvisning</translation>
    </message>
    <message id="IDC_310_1025">
        <source>Pressure display</source>
        <translation>Trykvisning</translation>
    </message>
    <message id="IDC_310_1026">
        <source>Time graph</source>
        <translation>Tidsgraf</translation>
    </message>
    <message id="IDC_310_1027">
        <source>Weather threshold</source>
        <translation>Vejrgrænse</translation>
    </message>
    <message id="IDC_310_1028">
        <source>Storm threshold</source>
        <translation>Stormgrænse</translation>
    </message>
    <message id="IDC_310_1029">
        <source>Current Weather</source>
        <translation>Aktuelt vejr</translation>
    </message>
    <message id="IDC_310_1030">
        <source>Rainy season</source>
        <translation>Regnsæson</translation>
    </message>
    <message id="IDC_310_1031">
        <source>Time interval</source>
        <translation>Tidsinterval</translation>
    </message>
    <message id="IDC_310_1056">
        <source>Automatically adjust clock for daylight saving time</source>
        <translation>Juster automatisk uret til sommertid</translation>
    </message>
    <message id="IDC_310_1057">
        <source>Automatically synchronize with an Internet time server</source>
        <translation>Synkroniser automatisk med en internettidsserver</translation>
    </message>
    <message id="IDC_310_1058">
        <source>Automatic control backlight</source>
        <translation>Automatisk styring af baggrundslys</translation>
    </message>
    <message id="IDC_310_1059">
        <source>Automatically adjust the brightness</source>
        <translation>Juster lysstyrken automatisk</translation>
    </message>
    <message id="IDC_314_1066">
        <source>Alarm Clock</source>
        <translation>Vækkeur</translation>
    </message>
    <message id="IDC_314_1079">
        <source>Select All</source>
        <translation>Vælg alle</translation>
    </message>
    <message id="IDC_1081">
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message id="IDP_1081">
        <source>Determined to restore the factory Settings?</source>
        <translation>Vil du gendanne fabriksindstillingerne?</translation>
    </message>
    <message id="IDP_1084">
        <source>OK to clear the device records？</source>
        <translation>Vil du slette enhedens historik？</translation>
    </message>
    <message id="IDC_1085">
        <source>Display</source>
        <translation>Vis</translation>
    </message>
    <message id="IDP_1086">
        <source>Determine the maximum and minimum Device to clear？</source>
        <translation>Vil du slette enhedens maks/min-værdier？</translation>
    </message>
    <message id="IDC_310_1116">
        <source>Minute</source>
        <translation>Minut</translation>
    </message>
    <message id="IDP_318_1135">
        <source>The history data could not be read: %1</source>
        <translation>Historikdata kunne ikke læses: %1</translation>
    </message>
    <message id="IDP_325_1135">
        <source>The history data could not be read: %1</source>
        <translation>Historikdata kunne ikke læses: %1</translation>
    </message>
    <message id="IDC_1142">
        <source>Backup</source>
        <translation>Sikkerhedskopi</translation>
    </message>
    <message id="IDP_1142">
        <source>Determine the backup data？</source>
        <translation>Vil du sikkerhedskopiere data？</translation>
    </message>
    <message id="IDC_1143">
        <source>Outdoor</source>
        <translation>Ude</translation>
    </message>
    <message id="IDP_1143">
        <source>Determined to re-register the outdoor transmitter？</source>
        <translation>Vil du tilmelde udesenderen igen？</translation>
    </message>
    <message id="IDC_1144">
        <source>Indoor</source>
        <translation>Inde</translation>
    </message>
    <message id="IDP_1144">
        <source>Determined to re-register the indoor transmitter？</source>
        <translation>Vil du tilmelde indesenderen igen？</translation>
    </message>
    <message id="IDC_315_1174">
        <source>Wind direction</source>
        <translation>Vindretning</translation>
    </message>
    <message id="IDC_315_1175">
        <source>Solar rad. gain</source>
        <translation>Solarforstærkning</translation>
    </message>
    <message id="IDC_315_1176">
        <source>UV gain</source>
        <translation>UV-forstærkning</translation>
    </message>
    <message id="IDC_315_1177">
        <source>Wind gain</source>
        <translation>Vindforstærkning</translation>
    </message>
    <message id="IDC_315_1178">
        <source>Rain gain</source>
        <translation>Regnforstærkning</translation>
    </message>
    <message id="IDC_1185">
        <source>Clear history</source>
        <translation>Slet historik</translation>
    </message>
    <message id="IDC_1186">
        <source>Clear Max/Min</source>
        <translation>Slet maks/min</translation>
    </message>
    <message id="IDC_1187">
        <source>Restore factory settings</source>
        <translation>Gendan fabriksindstillinger</translation>
    </message>
    <message id="IDC_1188">
        <source>Backup data</source>
        <translation>Sikkerhedskopi</translation>
    </message>
    <message id="IDC_1189">
        <source>Device Language</source>
        <translation>Enhedens sprog</translation>
    </message>
    <message id="IDC_1190">
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message id="IDC_310_1238">
        <source>Date/Time</source>
        <translation>Dato/tid</translation>
    </message>
    <message id="IDC_310_1239">
        <source>Timezone</source>
        <translation>Tidszone</translation>
    </message>
    <message id="IDC_310_1242">
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message id="IDC_310_1243">
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message id="IDC_310_1246">
        <source>Time Server</source>
        <translation>Tidsserver</translation>
    </message>
    <message id="IDC_310_1247">
        <source>Turn on at</source>
        <translation>Tænd kl.</translation>
    </message>
    <message id="IDC_310_1248">
        <source>Turn off at</source>
        <translation>Sluk kl.</translation>
    </message>
    <message id="IDC_310_1249">
        <source>Maximum brightness</source>
        <translation>Maks. lysstyrke</translation>
    </message>
    <message id="IDC_310_1250">
        <source>Minimum brightness</source>
        <translation>Min. lysstyrke</translation>
    </message>
    <message id="IDC_310_1251">
        <source>Backlight</source>
        <translation>Baggrundslys</translation>
    </message>
    <message id="IDC_310_1252">
        <source>Latitude</source>
        <translation>Position</translation>
    </message>
    <message id="IDC_310_1253">
        <source>Latitude</source>
        <translation>Breddegrad</translation>
    </message>
    <message id="IDC_310_1254">
        <source>Longitude</source>
        <translation>Længdegrad</translation>
    </message>
    <message id="IDC_310_1255">
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message id="IDC_310_1257">
        <source>Station ID</source>
        <translation>Stations-ID</translation>
    </message>
    <message id="IDC_310_1258">
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message id="IDC_310_1259">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="IDC_310_1260">
        <source>Server Type</source>
        <translation>Servertype</translation>
    </message>
    <message id="IDC_310_1261">
        <source>Upload Type</source>
        <translation>Uploadtype</translation>
    </message>
    <message id="IDC_310_1262">
        <source>Server Port</source>
        <translation>Serverport</translation>
    </message>
    <message id="IDC_310_1263">
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message id="IDC_310_1286">
        <source>Device name</source>
        <translation>Enhedsnavn</translation>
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
    <message id="IDS_7001">
        <source>The %1 port %2 cannot be used (%3). Another copy of the program may be running: close it, then start the program again.</source>
        <translation>%1-porten %2 kan ikke bruges (%3). Måske kører en anden kopi af programmet: luk den, og start programmet igen.</translation>
    </message>
    <message id="IDS_9201">
        <source>The lock file %1 cannot be used: %2.</source>
        <translation>Låsefilen %1 kan ikke bruges: %2.</translation>
    </message>
    <message id="IDS_9202">
        <source>CalvessaNet is already running.</source>
        <translation>CalvessaNet kører allerede.</translation>
    </message>
    <message id="IDS_9203">
        <source>The data folder %1 cannot be created: %2.</source>
        <translation>Datamappen %1 kan ikke oprettes: %2.</translation>
    </message>
    <message id="IDS_9204">
        <source>The data folder %1 cannot be written: %2.</source>
        <translation>Der kan ikke skrives i datamappen %1: %2.</translation>
    </message>
    <message id="IDS_9205">
        <source>The configuration file %1 cannot be read: %2.</source>
        <translation>Konfigurationsfilen %1 kan ikke læses: %2.</translation>
    </message>
    <message id="IDS_9206">
        <source>The chosen console could not be saved in %1; it stays linked until the program ends.</source>
        <translation>Den valgte konsol kunne ikke gemmes i %1; den forbliver tilknyttet, indtil programmet afsluttes.</translation>
    </message>
    <message id="IDS_9207">
        <source>The language could not be saved in %1; it is used until the program ends.</source>
        <translation>Sproget kunne ikke gemmes i %1; det bruges, indtil programmet afsluttes.</translation>
    </message>
    <message id="IDS_9208">
        <source>The language could not be saved in %1; the program keeps its current language.</source>
        <translation>Sproget kunne ikke gemmes i %1; programmet beholder sit nuværende sprog.</translation>
    </message>
    <message id="IDS_9209">
        <source>The console could not be changed: the link stayed busy. Please try again.</source>
        <translation>Konsollen kunne ikke skiftes: forbindelsen var optaget. Prøv igen.</translation>
    </message>
    <message id="IDS_9210">
        <source>The program could not be started again in the new language. Please start it yourself.</source>
        <translation>Programmet kunne ikke startes igen på det nye sprog. Start det selv.</translation>
    </message>
    <message id="IDS_9271">
        <source>The configuration file %1 is larger than 1 MiB and is not read; the saved language and console are not used.</source>
        <translation>Konfigurationsfilen %1 er større end 1 MiB og læses ikke; det gemte sprog og den gemte konsol bruges ikke.</translation>
    </message>
    <message id="IDS_9272">
        <source>The configuration file %1 was damaged; a copy of it was kept as %2, and the file was written anew with what could be read of it.</source>
        <translation>Konfigurationsfilen %1 var beskadiget; en kopi er gemt som %2, og filen er skrevet forfra med det, der kunne læses.</translation>
    </message>
    <message id="IDS_9273">
        <source>The records database %1 cannot be used: %2. No history is stored until it can. Restore the file from a backup, or move it out of the folder so that the program starts a new one at its next start.</source>
        <translation>Registreringsdatabasen %1 kan ikke bruges: %2. Der gemmes ingen historik, før den kan. Gendan filen fra en sikkerhedskopi, eller flyt den ud af mappen, så programmet opretter en ny ved næste start.</translation>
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
    <message id="IDM_32783">
        <source>Device Connect</source>
        <translation>Forbind enhed</translation>
    </message>
    <message id="IDM_32875">
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message id="IDM_57664">
        <source>About CalvessaNet</source>
        <translation>Om CalvessaNet</translation>
    </message>
    <message id="IDC_MQTT_CANCEL">
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message id="IDC_MQTT_CA_FILE">
        <source>CA file (mqtts):</source>
        <translation>CA-fil (mqtts):</translation>
    </message>
    <message id="IDC_MQTT_DISCOVERY">
        <source>Home Assistant discovery</source>
        <translation>Home Assistant-registrering</translation>
    </message>
    <message id="IDC_MQTT_DISCOVERY_PREFIX">
        <source>Discovery prefix:</source>
        <translation>Registreringspræfiks:</translation>
    </message>
    <message id="IDC_MQTT_PASSWORD">
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message id="IDC_MQTT_PREFIX">
        <source>Topic prefix:</source>
        <translation>Emnepræfiks:</translation>
    </message>
    <message id="IDC_MQTT_TEST">
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message id="IDC_MQTT_URL">
        <source>Broker URL:</source>
        <translation>Broker-URL:</translation>
    </message>
    <message id="IDC_MQTT_USER">
        <source>User name:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message id="IDC_WEB_CONNECTED">
        <source>Console connected</source>
        <translation>Konsol tilsluttet</translation>
    </message>
    <message id="IDC_WEB_DAY">
        <source>Last day</source>
        <translation>Seneste døgn</translation>
    </message>
    <message id="IDC_WEB_FAILED">
        <source>The records could not be read.</source>
        <translation>Posterne kunne ikke læses.</translation>
    </message>
    <message id="IDC_WEB_HISTORY">
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message id="IDC_WEB_LAST_SWEEP">
        <source>Last reading: %1</source>
        <translation>Seneste aflæsning: %1</translation>
    </message>
    <message id="IDC_WEB_LIVE">
        <source>Live</source>
        <translation>Aktuelt</translation>
    </message>
    <message id="IDC_WEB_MENU">
        <source>Web page: %1</source>
        <translation>Webside: %1</translation>
    </message>
    <message id="IDC_WEB_MONTH">
        <source>Last month</source>
        <translation>Seneste måned</translation>
    </message>
    <message id="IDC_WEB_NOT_CONNECTED">
        <source>No console connected</source>
        <translation>Ingen konsol tilsluttet</translation>
    </message>
    <message id="IDC_WEB_NO_RECORDS">
        <source>No records in this range</source>
        <translation>Ingen poster i dette tidsrum</translation>
    </message>
    <message id="IDC_WEB_NO_SWEEP">
        <source>No reading yet</source>
        <translation>Ingen aflæsning endnu</translation>
    </message>
    <message id="IDC_WEB_OFFLINE">
        <source>The program cannot be reached; trying again…</source>
        <translation>Programmet kan ikke nås; prøver igen…</translation>
    </message>
    <message id="IDC_WEB_OTHER_RANGE">
        <source>Other range</source>
        <translation>Andet tidsrum</translation>
    </message>
    <message id="IDC_WEB_RANGE">
        <source>Range</source>
        <translation>Tidsrum</translation>
    </message>
    <message id="IDC_WEB_SIGN_IN">
        <source>Sign in</source>
        <translation>Log ind</translation>
    </message>
    <message id="IDC_WEB_TOKEN">
        <source>Access token</source>
        <translation>Adgangsnøgle</translation>
    </message>
    <message id="IDC_WEB_WEEK">
        <source>Last week</source>
        <translation>Seneste uge</translation>
    </message>
    <message id="IDC_WEB_WIND_DIRECTION">
        <source>Wind direction</source>
        <translation>Vindretning</translation>
    </message>
    <message id="IDC_WEB_WRONG_TOKEN">
        <source>The access token is wrong.</source>
        <translation>Adgangsnøglen er forkert.</translation>
    </message>
    <message id="IDC_WEB_YEAR">
        <source>Last year</source>
        <translation>Seneste år</translation>
    </message>
    <message id="IDC_WEB_ZOOM_HINT">
        <source>Drag to zoom, double-click to go back</source>
        <translation>Træk for at zoome, dobbeltklik for at gå tilbage</translation>
    </message>
    <message id="IDD_MQTT">
        <source>MQTT</source>
        <translation>MQTT</translation>
    </message>
    <message id="IDM_DATA">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="IDM_HELP">
        <source>Help</source>
        <translation>Hjælp</translation>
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
        <translation>Konsollen bekræftede ikke kommandoen. Kontrollér, at den er forbundet, og prøv igen.</translation>
    </message>
    <message id="IDP_318_1141_KEEPS">
        <source>The console keeps its name and its place in the download: the records it still holds are not fetched again, only those it makes from now on.</source>
        <translation>Konsollen beholder sit navn og sin plads i overførslen: de poster, den stadig har, hentes ikke igen, kun dem den laver fra nu af.</translation>
    </message>
    <message id="IDP_318_EXPORT_IN_PLACE">
        <source>The folder takes no new file, so the file was written over in place.</source>
        <translation>Mappen kan ikke tage imod en ny fil, så filen blev overskrevet på stedet.</translation>
    </message>
    <message id="IDP_MQTT_INVALID">
        <source>These settings cannot be used: %1</source>
        <translation>Disse indstillinger kan ikke bruges: %1</translation>
    </message>
    <message id="IDP_MQTT_NOT_SAVED">
        <source>The settings could not be saved in %1.</source>
        <translation>Indstillingerne kunne ikke gemmes i %1.</translation>
    </message>
    <message id="IDP_MQTT_TESTING">
        <source>Testing...</source>
        <translation>Tester...</translation>
    </message>
    <message id="IDP_MQTT_TEST_FAILED">
        <source>The broker did not take the connection: %1</source>
        <translation>Brokeren accepterede ikke forbindelsen: %1</translation>
    </message>
    <message id="IDP_MQTT_TEST_OK">
        <source>The broker took the connection and the login.</source>
        <translation>Brokeren accepterede forbindelsen og login.</translation>
    </message>
    <message id="IDP_REASON_DISK_ERROR">
        <source>the disk could not be read or written</source>
        <translation>disken kunne ikke læses eller skrives</translation>
    </message>
    <message id="IDP_REASON_DISK_FULL">
        <source>the disk is full</source>
        <translation>disken er fuld</translation>
    </message>
    <message id="IDP_REASON_IN_USE">
        <source>another program is using it</source>
        <translation>et andet program bruger den</translation>
    </message>
    <message id="IDP_REASON_IS_FOLDER">
        <source>it is a folder</source>
        <translation>det er en mappe</translation>
    </message>
    <message id="IDP_REASON_NAME_TOO_LONG">
        <source>the name is too long</source>
        <translation>navnet er for langt</translation>
    </message>
    <message id="IDP_REASON_NOT_FOLDER">
        <source>a part of the path is not a folder</source>
        <translation>en del af stien er ikke en mappe</translation>
    </message>
    <message id="IDP_REASON_NOT_FOUND">
        <source>the file or folder does not exist</source>
        <translation>filen eller mappen findes ikke</translation>
    </message>
    <message id="IDP_REASON_NO_ACCESS">
        <source>access is not allowed</source>
        <translation>adgang er ikke tilladt</translation>
    </message>
    <message id="IDP_REASON_NO_ADDRESS">
        <source>the address is not one of this computer&apos;s</source>
        <translation>adressen tilhører ikke denne computer</translation>
    </message>
    <message id="IDP_REASON_READ_ONLY">
        <source>the disk can only be read</source>
        <translation>disken kan kun læses</translation>
    </message>
    <message id="IDP_SETUP_DEVICE_NAME">
        <source>Please enter the device name.</source>
        <translation>Indtast enhedens navn.</translation>
    </message>
    <message id="IDP_SETUP_INTERVAL">
        <source>Intervals ranging from 1~240 minutes</source>
        <translation>Interval skal ligge mellem 1~240 minutter</translation>
    </message>
    <message id="IDP_SETUP_LATITUDE">
        <source>Latitude ranges from 0.0000~90.0000</source>
        <translation>Breddegrad skal ligge mellem 0.0000~90.0000</translation>
    </message>
    <message id="IDP_SETUP_LONGITUDE">
        <source>Longitude ranges from 0.0000~180.0000</source>
        <translation>Længdegrad skal ligge mellem 0.0000~180.0000</translation>
    </message>
    <message id="IDP_SETUP_NO_TIMEZONE_FILE">
        <source>The time-zone file %1 was not found, or is no file. It belongs in the data folder %2, where the program copies it from its own folder when it starts. Until then the console keeps its time zone.</source>
        <translation>Tidszonefilen %1 blev ikke fundet, eller den er ikke en fil. Den hører hjemme i datamappen %2, hvor programmet kopierer den til fra sin egen mappe, når det starter. Indtil da beholder konsollen sin tidszone.</translation>
    </message>
    <message id="IDP_SETUP_PORT">
        <source>Port in the range of 0~65535</source>
        <translation>Port skal ligge mellem 0~65535</translation>
    </message>
    <message id="IDP_TIME_SET">
        <source>Untick for no time</source>
        <translation>Fjern fluebenet for intet tidspunkt</translation>
    </message>
    <message id="IDP_WEB_START">
        <source>The web page cannot be served: %1</source>
        <translation>Websiden kan ikke vises: %1</translation>
    </message>
    <message id="IDP_WRITE_FAILED">
        <source>The console did not confirm the new settings. Please check them and save again.</source>
        <translation>Konsollen bekræftede ikke de nye indstillinger. Kontrollér dem og gem igen.</translation>
    </message>
    <message id="IDP_WRITE_NOT_TAKEN">
        <source>The console did not take these settings as they were saved: %1. Please check them and save again.</source>
        <translation>Konsollen tog ikke imod disse indstillinger, som de blev gemt: %1. Kontrollér dem, og gem igen.</translation>
    </message>
</context>
</TS>
