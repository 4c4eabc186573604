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
    <message id="IDS_35">
        <source>MAX/MIN</source>
        <translation>MAX/MIN</translation>
    </message>
    <message id="IDS_64">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="IDS_65">
        <source>12 Hour</source>
        <translation>12 Hour</translation>
    </message>
    <message id="IDS_66">
        <source>24 Hour</source>
        <translation>24 Hour</translation>
    </message>
    <message id="IDS_67">
        <source>48 Hour</source>
        <translation>48 Hour</translation>
    </message>
    <message id="IDS_68">
        <source>72 Hour</source>
        <translation>72 Hour</translation>
    </message>
    <message id="IDS_69">
        <source>Cloudy</source>
        <translation>Cloudy</translation>
    </message>
    <message id="IDS_70">
        <source>Rainy</source>
        <translation>Rainy</translation>
    </message>
    <message id="IDS_71">
        <source>Sunny</source>
        <translation>Sunny</translation>
    </message>
    <message id="IDS_72">
        <source>Partly Cloudy</source>
        <translation>Partly Cloudy</translation>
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
        <translation>Mar.</translation>
    </message>
    <message id="IDS_76">
        <source>Apr.</source>
        <translation>Apr.</translation>
    </message>
    <message id="IDS_77">
        <source>May.</source>
        <translation>May.</translation>
    </message>
    <message id="IDS_78">
        <source>Jun.</source>
        <translation>Jun.</translation>
    </message>
    <message id="IDS_79">
        <source>Jul.</source>
        <translation>Jul.</translation>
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
        <translation>Oct.</translation>
    </message>
    <message id="IDS_83">
        <source>Nov.</source>
        <translation>Nov.</translation>
    </message>
    <message id="IDS_84">
        <source>Dec.</source>
        <translation>Dec.</translation>
    </message>
    <message id="IDS_86">
        <source>Storm</source>
        <translation>Storm</translation>
    </message>
    <message id="IDS_87">
        <source>Rainfall intensity</source>
        <translation>Rainfall intensity</translation>
    </message>
    <message id="IDS_115">
        <source>Re-register transmitter</source>
        <translation>Re-register transmitter</translation>
    </message>
    <message id="IDS_120">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="IDS_124">
        <source>About</source>
        <translation>About</translation>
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
        <translation>The total storage capacity:  </translation>
    </message>
    <message id="IDS_154">
        <source>Available storage capacity:  </source>
        <translation>Available storage capacity:  </translation>
    </message>
    <message id="IDS_155">
        <source>Hardware Version:  </source>
        <translation>Hardware Version:  </translation>
    </message>
    <message id="IDS_156">
        <source>OS version:  </source>
        <translation>OS version:  </translation>
    </message>
    <message id="IDS_157">
        <source>Software version:  </source>
        <translation>Software version:  </translation>
    </message>
    <message id="IDS_158">
        <source>Frequency:  </source>
        <translation>Frequency:  </translation>
    </message>
    <message id="IDS_159">
        <source>Indoor  ID:  </source>
        <translation>Indoor  ID:  </translation>
    </message>
    <message id="IDS_160">
        <source>Outdoor  ID:  </source>
        <translation>Outdoor  ID:  </translation>
    </message>
    <message id="IDS_161">
        <source>MAC:  </source>
        <translation>MAC:  </translation>
    </message>
    <message id="IDS_162">
        <source>Device IP:  </source>
        <translation>Device IP:  </translation>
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
    <message id="IDS_180">
        <source>South latitude</source>
        <translation>South latitude</translation>
    </message>
    <message id="IDS_181">
        <source>North latitude</source>
        <translation>North latitude</translation>
    </message>
    <message id="IDS_182">
        <source>East longitude</source>
        <translation>East longitude</translation>
    </message>
    <message id="IDS_183">
        <source>West longitude</source>
        <translation>West longitude</translation>
    </message>
    <message id="IDS_184">
        <source>Custom made</source>
        <translation>Custom made</translation>
    </message>
    <message id="IDS_185">
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message id="IDS_190">
        <source>(GMT-12:00)Dateline West</source>
        <translation>(GMT-12:00)Dateline West</translation>
    </message>
    <message id="IDS_191">
        <source>(GMT-11:00)Coordinated Time -11</source>
        <translation>(GMT-11:00)Coordinated Time -11</translation>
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
        <translation>(GMT-08:00)Pacific Time (US and Canada).</translation>
    </message>
    <message id="IDS_196">
        <source>(GMT-07:00)Arizona</source>
        <translation>(GMT-07:00)Arizona</translation>
    </message>
    <message id="IDS_197">
        <source>(GMT-07:00)Chihuahua, La Paz, Mazatlan (new)</source>
        <translation>(GMT-07:00)Chihuahua, La Paz, Mazatlan (new)</translation>
    </message>
    <message id="IDS_198">
        <source>(GMT-07:00)Chihuahua, La Paz, Mazatlan (old)</source>
        <translation>(GMT-07:00)Chihuahua, La Paz, Mazatlan (old)</translation>
    </message>
    <message id="IDS_199">
        <source>(GMT-07:00)United States and Canada.</source>
        <translation>(GMT-07:00)United States and Canada.</translation>
    </message>
    <message id="IDS_200">
        <source>(GMT-06:00)Central America.</source>
        <translation>(GMT-06:00)Central America.</translation>
    </message>
    <message id="IDS_201">
        <source>(GMT-06:00)Central Time (US and Canada).</source>
        <translation>(GMT-06:00)Central Time (US and Canada).</translation>
    </message>
    <message id="IDS_202">
        <source>(GMT-06:00)Guadalajara, Mexico City, Monterrey (new)</source>
        <translation>(GMT-06:00)Guadalajara, Mexico City, Monterrey (new)</translation>
    </message>
    <message id="IDS_203">
        <source>(GMT-06:00)Guadalajara, Mexico City, Monterrey (old)</source>
        <translation>(GMT-06:00)Guadalajara, Mexico City, Monterrey (old)</translation>
    </message>
    <message id="IDS_204">
        <source>(GMT-06:00)Saskatchewan</source>
        <translation>(GMT-06:00)Saskatchewan</translation>
    </message>
    <message id="IDS_205">
        <source>(GMT-05:00)Eastern Time (US and Canada).</source>
        <translation>(GMT-05:00)Eastern Time (US and Canada).</translation>
    </message>
    <message id="IDS_206">
        <source>(GMT-05:00)Indiana (East)</source>
        <translation>(GMT-05:00)Indiana (East)</translation>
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
        <translation>(GMT-04:00)Atlantic Time (Canada).</translation>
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
        <translation>(GMT-03:00)Greenland</translation>
    </message>
    <message id="IDS_219">
        <source>(GMT-03:00)in El Salvador.</source>
        <translation>(GMT-03:00)in El Salvador.</translation>
    </message>
    <message id="IDS_220">
        <source>(GMT-03:00)Montevideo</source>
        <translation>(GMT-03:00)Montevideo</translation>
    </message>
    <message id="IDS_221">
        <source>(GMT-02:00)in the Atlantic.</source>
        <translation>(GMT-02:00)in the Atlantic.</translation>
    </message>
    <message id="IDS_222">
        <source>(GMT-02:00)Coordinated Universal Time -02</source>
        <translation>(GMT-02:00)Coordinated Universal Time -02</translation>
    </message>
    <message id="IDS_223">
        <source>(GMT-01:00)Azores</source>
        <translation>(GMT-01:00)Azores</translation>
    </message>
    <message id="IDS_224">
        <source>(GMT-01:00)Cape Verde Islands</source>
        <translation>(GMT-01:00)Cape Verde Islands</translation>
    </message>
    <message id="IDS_225">
        <source>(GMT)Coordinated Universal Time</source>
        <translation>(GMT)Coordinated Universal Time</translation>
    </message>
    <message id="IDS_226">
        <source>(GMT)Casablanca</source>
        <translation>(GMT)Casablanca</translation>
    </message>
    <message id="IDS_227">
        <source>(GMT)Greenwich Mean Time: Dublin, Edinburgh, London, Lisbon.</source>
        <translation>(GMT)Greenwich Mean Time: Dublin, Edinburgh, London, Lisbon.</translation>
    </message>
    <message id="IDS_228">
        <source>(GMT)Monrovia, Reykjavik</source>
        <translation>(GMT)Monrovia, Reykjavik</translation>
    </message>
    <message id="IDS_229">
        <source>(GMT+01:00)Western Africa</source>
        <translation>(GMT+01:00)Western Africa</translation>
    </message>
    <message id="IDS_230">
        <source>(GMT+01:00)Brussels, Copenhagen, Madrid, Paris</source>
        <translation>(GMT+01:00)Brussels, Copenhagen, Madrid, Paris</translation>
    </message>
    <message id="IDS_231">
        <source>(GMT+01:00)Windhoek</source>
        <translation>(GMT+01:00)Windhoek</translation>
    </message>
    <message id="IDS_232">
        <source>(GMT+01:00)Sarajevo, Skopje, Warsaw, Zagreb</source>
        <translation>(GMT+01:00)Sarajevo, Skopje, Warsaw, Zagreb</translation>
    </message>
    <message id="IDS_233">
        <source>(GMT+01:00)Belgrade, Bratislava, Budapest, Ljubljana, Prague</source>
        <translation>(GMT+01:00)Belgrade, Bratislava, Budapest, Ljubljana, Prague</translation>
    </message>
    <message id="IDS_234">
        <source>(GMT+01:00)Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna</source>
        <translation>(GMT+01:00)Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna</translation>
    </message>
    <message id="IDS_235">
        <source>(GMT+02:00)Eastern Europe.</source>
        <translation>(GMT+02:00)Eastern Europe.</translation>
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
        <translation>(GMT+02:00)Cairo</translation>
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
        <translation>(GMT+02:00)Helsinki, Kiev, Riga, Sofia, Tallinn, Vilnius.</translation>
    </message>
    <message id="IDS_244">
        <source>(GMT+02:00)Athens, Bucharest</source>
        <translation>(GMT+02:00)Athens, Bucharest</translation>
    </message>
    <message id="IDS_245">
        <source>(GMT + 03: 00)in Nairobi.</source>
        <translation>(GMT + 03: 00)in Nairobi.</translation>
    </message>
    <message id="IDS_246">
        <source>(GMT + 03: 00)Gary Stalingrad, Minsk</source>
        <translation>(GMT + 03: 00)Gary Stalingrad, Minsk</translation>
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
        <translation>(GMT + 03: 30)Tehran</translation>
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
        <translation>(GMT + 04: 00)Moscow, St. Petersburg, Volgograd</translation>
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
        <translation>(GMT + 04: 00)Caucasus Standard Time.</translation>
    </message>
    <message id="IDS_257">
        <source>(GMT + 04: 00)in Kabul.</source>
        <translation>(GMT + 04: 00)in Kabul.</translation>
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
        <translation>(GMT + 05: 30)Silihaya China Denniston Pula</translation>
    </message>
    <message id="IDS_261">
        <source>(GMT + 05: 30)Madras, Calcutta, Bombay, New Delhi</source>
        <translation>(GMT + 05: 30)Madras, Calcutta, Bombay, New Delhi</translation>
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
        <translation>(GMT + 08: 00)Beijing, Chongqing, Hong Kong, Urumqi</translation>
    </message>
    <message id="IDS_272">
        <source>(GMT + 08: 00)in Taipei.</source>
        <translation>(GMT + 08: 00)in Taipei.</translation>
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
        <translation>(GMT + 10: 00)Canberra, Moore, Sydney.</translation>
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
        <translation>(GMT + 11: 00)Solomon Islands, New Caledonia.</translation>
    </message>
    <message id="IDS_286">
        <source>(GMT + 11: 00)Vladivostok</source>
        <translation>(GMT + 11: 00)Vladivostok</translation>
    </message>
    <message id="IDS_287">
        <source>(GMT + 12: 00)Coordinated Universal Time +12</source>
        <translation>(GMT + 12: 00)Coordinated Universal Time +12</translation>
    </message>
    <message id="IDS_288">
        <source>(GMT + 12: 00)Auckland, Wellington</source>
        <translation>(GMT + 12: 00)Auckland, Wellington</translation>
    </message>
    <message id="IDS_289">
        <source>(GMT + 12: 00)Petropavlovsk - Kamchatka</source>
        <translation>(GMT + 12: 00)Petropavlovsk - Kamchatka</translation>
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
        <translation>  Range of values: %1 to %2</translation>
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
    <message id="IDD_310">
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message id="IDD_314">
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message id="IDD_315">
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message id="IDD_316">
        <source>Factory </source>
        <translation>Factory </translation>
    </message>
    <message id="IDP_1000">
        <source>Modify the device to determine the language？</source>
        <translation>Modify the device to determine the language？</translation>
    </message>
    <message id="IDC_310_1017">
        <source>Time Format</source>
        <translation>Time Format</translation>
    </message>
    <message id="IDC_310_1018">
        <source>Date Format</source>
        <translation>Date Format</translation>
    </message>
    <message id="IDC_310_1019">
        <source>Temperature Units</source>
        <translation>Temperature Units</translation>
    </message>
    <message id="IDC_310_1020">
        <source>Pres.Unit</source>
        <translation>Pres.Unit</translation>
    </message>
    <message id="IDC_310_1021">
        <source>Wind Speed units</source>
        <translation>Wind Speed units</translation>
    </message>
    <message id="IDC_310_1022">
        <source>Rainfall Unit</source>
        <translation>Rainfall Unit</translation>
    </message>
    <message id="IDC_310_1023">
        <source>Light Unit</source>
        <translation>Light Unit</translation>
    </message>
    <message id="IDC_310_1024">
        <source>Rainfall display</source>
        <translation>Rainfall display</translation>
    </message>
    <message id="IDC_310_1025">
        <source>Pressure display</source>
        <translation>Pressure display</translation>
    </message>
    <message id="IDC_310_1026">
        <source>Time graph</source>
        <translation>Time graph</translation>
    </message>
    <message id="IDC_310_1027">
        <source>Weather threshold</source>
        <translation>Weather threshold</translation>
    </message>
    <message id="IDC_310_1028">
        <source>Storm threshold</source>
        <translation>Storm threshold</translation>
    </message>
    <message id="IDC_310_1029">
        <source>Current Weather</source>
        <translation>Current Weather</translation>
    </message>
    <message id="IDC_310_1030">
        <source>Rainy season</source>
        <translation>Rainy season</translation>
    </message>
    <message id="IDC_310_1031">
        <source>Time interval</source>
        <translation>Time interval</translation>
    </message>
    <message id="IDC_310_1056">
        <source>Automatically adjust clock for daylight saving time</source>
        <translation>Automatically adjust clock for daylight saving time</translation>
    </message>
    <message id="IDC_310_1057">
        <source>Automatically synchronize with an Internet time server</source>
        <translation>Automatically synchronize with an Internet time server</translation>
    </message>
    <message id="IDC_310_1058">
        <source>Automatic control backlight</source>
        <translation>Automatic control backlight</translation>
    </message>
    <message id="IDC_310_1059">
        <source>Automatically adjust the brightness</source>
        <translation>Automatically adjust the brightness</translation>
    </message>
    <message id="IDC_314_1066">
        <source>Alarm Clock</source>
        <translation>Alarm Clock</translation>
    </message>
    <message id="IDC_314_1079">
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message id="IDC_1081">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="IDP_1081">
        <source>Determined to restore the factory Settings?</source>
        <translation>Determined to restore the factory Settings?</translation>
    </message>
    <message id="IDP_1084">
        <source>OK to clear the device records？</source>
        <translation>OK to clear the device records？</translation>
    </message>
    <message id="IDC_1085">
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message id="IDP_1086">
        <source>Determine the maximum and minimum Device to clear？</source>
        <translation>Determine the maximum and minimum Device to clear？</translation>
    </message>
    <message id="IDC_310_1116">
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message id="IDP_318_1135">
        <source>The history data could not be read: %1</source>
        <translation>The history data could not be read: %1</translation>
    </message>
    <message id="IDP_325_1135">
        <source>The history data could not be read: %1</source>
        <translation>The history data could not be read: %1</translation>
    </message>
    <message id="IDC_1142">
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message id="IDP_1142">
        <source>Determine the backup data？</source>
        <translation>Determine the backup data？</translation>
    </message>
    <message id="IDC_1143">
        <source>Outdoor</source>
        <translation>Outdoor</translation>
    </message>
    <message id="IDP_1143">
        <source>Determined to re-register the outdoor transmitter？</source>
        <translation>Determined to re-register the outdoor transmitter？</translation>
    </message>
    <message id="IDC_1144">
        <source>Indoor</source>
        <translation>Indoor</translation>
    </message>
    <message id="IDP_1144">
        <source>Determined to re-register the indoor transmitter？</source>
        <translation>Determined to re-register the indoor transmitter？</translation>
    </message>
    <message id="IDC_315_1174">
        <source>Wind direction</source>
        <translation>Wind direction</translation>
    </message>
    <message id="IDC_315_1175">
        <source>Solar rad. gain</source>
        <translation>Solar rad. gain</translation>
    </message>
    <message id="IDC_315_1176">
        <source>UV gain</source>
        <translation>UV gain</translation>
    </message>
    <message id="IDC_315_1177">
        <source>Wind gain</source>
        <translation>Wind gain</translation>
    </message>
    <message id="IDC_315_1178">
        <source>Rain gain</source>
        <translation>Rain gain</translation>
    </message>
    <message id="IDC_1185">
        <source>Clear history</source>
        <translation>Clear history</translation>
    </message>
    <message id="IDC_1186">
        <source>Clear Max/Min</source>
        <translation>Clear Max/Min</translation>
    </message>
    <message id="IDC_1187">
        <source>Restore factory settings</source>
        <translation>Restore factory settings</translation>
    </message>
    <message id="IDC_1188">
        <source>Backup data</source>
        <translation>Backup data</translation>
    </message>
    <message id="IDC_1189">
        <source>Device Language</source>
        <translation>Device Language</translation>
    </message>
    <message id="IDC_1190">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="IDC_310_1238">
        <source>Date/Time</source>
        <translation>Date/Time</translation>
    </message>
    <message id="IDC_310_1239">
        <source>Timezone</source>
        <translation>Timezone</translation>
    </message>
    <message id="IDC_310_1242">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="IDC_310_1243">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="IDC_310_1246">
        <source>Time Server</source>
        <translation>Time Server</translation>
    </message>
    <message id="IDC_310_1247">
        <source>Turn on at</source>
        <translation>Turn on at</translation>
    </message>
    <message id="IDC_310_1248">
        <source>Turn off at</source>
        <translation>Turn off at</translation>
    </message>
    <message id="IDC_310_1249">
        <source>Maximum brightness</source>
        <translation>Maximum brightness</translation>
    </message>
    <message id="IDC_310_1250">
        <source>Minimum brightness</source>
        <translation>Minimum brightness</translation>
    </message>
    <message id="IDC_310_1251">
        <source>Backlight</source>
        <translation>Backlight</translation>
    </message>
    <message id="IDC_310_1252">
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message id="IDC_310_1253">
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message id="IDC_310_1254">
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message id="IDC_310_1255">
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message id="IDC_310_1257">
        <source>Station ID</source>
        <translation>Station ID</translation>
    </message>
    <message id="IDC_310_1258">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="IDC_310_1259">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="IDC_310_1260">
        <source>Server Type</source>
        <translation>Server Type</translation>
    </message>
    <message id="IDC_310_1261">
        <source>Upload Type</source>
        <translation>Upload Type</translation>
    </message>
    <message id="IDC_310_1262">
        <source>Server Port</source>
        <translation>Server Port</translation>
    </message>
    <message id="IDC_310_1263">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="IDC_310_1286">
        <source>Device name</source>
        <translation>Device name</translation>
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
    <message id="IDS_7001">
        <source>The %1 port %2 cannot be used (%3). Another copy of the program may be running: close it, then start the program again.</source>
        <translation>The %1 port %2 cannot be used (%3). Another copy of the program may be running: close it, then start the program again.</translation>
    </message>
    <message id="IDS_9201">
        <source>The lock file %1 cannot be used: %2.</source>
        <translation>The lock file %1 cannot be used: %2.</translation>
    </message>
    <message id="IDS_9202">
        <source>CalvessaNet is already running.</source>
        <translation>CalvessaNet is already running.</translation>
    </message>
    <message id="IDS_9203">
        <source>The data folder %1 cannot be created: %2.</source>
        <translation>The data folder %1 cannot be created: %2.</translation>
    </message>
    <message id="IDS_9204">
        <source>The data folder %1 cannot be written: %2.</source>
        <translation>The data folder %1 cannot be written: %2.</translation>
    </message>
    <message id="IDS_9205">
        <source>The configuration file %1 cannot be read: %2.</source>
        <translation>The configuration file %1 cannot be read: %2.</translation>
    </message>
    <message id="IDS_9206">
        <source>The chosen console could not be saved in %1; it stays linked until the program ends.</source>
        <translation>The chosen console could not be saved in %1; it stays linked until the program ends.</translation>
    </message>
    <message id="IDS_9207">
        <source>The language could not be saved in %1; it is used until the program ends.</source>
        <translation>The language could not be saved in %1; it is used until the program ends.</translation>
    </message>
    <message id="IDS_9208">
        <source>The language could not be saved in %1; the program keeps its current language.</source>
        <translation>The language could not be saved in %1; the program keeps its current language.</translation>
    </message>
    <message id="IDS_9209">
        <source>The console could not be changed: the link stayed busy. Please try again.</source>
        <translation>The console could not be changed: the link stayed busy. Please try again.</translation>
    </message>
    <message id="IDS_9210">
        <source>The program could not be started again in the new language. Please start it yourself.</source>
        <translation>The program could not be started again in the new language. Please start it yourself.</translation>
    </message>
    <message id="IDS_9271">
        <source>The configuration file %1 is larger than 1 MiB and is not read; the saved language and console are not used.</source>
        <translation>The configuration file %1 is larger than 1 MiB and is not read; the saved language and console are not used.</translation>
    </message>
    <message id="IDS_9272">
        <source>The configuration file %1 was damaged; a copy of it was kept as %2, and the file was written anew with what could be read of it.</source>
        <translation>The configuration file %1 was damaged; a copy of it was kept as %2, and the file was written anew with what could be read of it.</translation>
    </message>
    <message id="IDS_9273">
        <source>The records database %1 cannot be used: %2. No history is stored until it can. Restore the file from a backup, or move it out of the folder so that the program starts a new one at its next start.</source>
        <translation>The records database %1 cannot be used: %2. No history is stored until it can. Restore the file from a backup, or move it out of the folder so that the program starts a new one at its next start.</translation>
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
    <message id="IDM_32783">
        <source>Device Connect</source>
        <translation>Device Connect</translation>
    </message>
    <message id="IDM_32875">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="IDM_57664">
        <source>About CalvessaNet</source>
        <translation>About CalvessaNet</translation>
    </message>
    <message id="IDC_MQTT_CANCEL">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="IDC_MQTT_CA_FILE">
        <source>CA file (mqtts):</source>
        <translation>CA file (mqtts):</translation>
    </message>
    <message id="IDC_MQTT_DISCOVERY">
        <source>Home Assistant discovery</source>
        <translation>Home Assistant discovery</translation>
    </message>
    <message id="IDC_MQTT_DISCOVERY_PREFIX">
        <source>Discovery prefix:</source>
        <translation>Discovery prefix:</translation>
    </message>
    <message id="IDC_MQTT_PASSWORD">
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message id="IDC_MQTT_PREFIX">
        <source>Topic prefix:</source>
        <translation>Topic prefix:</translation>
    </message>
    <message id="IDC_MQTT_TEST">
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message id="IDC_MQTT_URL">
        <source>Broker URL:</source>
        <translation>Broker URL:</translation>
    </message>
    <message id="IDC_MQTT_USER">
        <source>User name:</source>
        <translation>User name:</translation>
    </message>
    <message id="IDC_WEB_CONNECTED">
        <source>Console connected</source>
        <translation>Console connected</translation>
    </message>
    <message id="IDC_WEB_DAY">
        <source>Last day</source>
        <translation>Last day</translation>
    </message>
    <message id="IDC_WEB_FAILED">
        <source>The records could not be read.</source>
        <translation>The records could not be read.</translation>
    </message>
    <message id="IDC_WEB_HISTORY">
        <source>History</source>
        <translation>History</translation>
    </message>
    <message id="IDC_WEB_LAST_SWEEP">
        <source>Last reading: %1</source>
        <translation>Last reading: %1</translation>
    </message>
    <message id="IDC_WEB_LIVE">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="IDC_WEB_MENU">
        <source>Web page: %1</source>
        <translation>Web page: %1</translation>
    </message>
    <message id="IDC_WEB_MONTH">
        <source>Last month</source>
        <translation>Last month</translation>
    </message>
    <message id="IDC_WEB_NOT_CONNECTED">
        <source>No console connected</source>
        <translation>No console connected</translation>
    </message>
    <message id="IDC_WEB_NO_RECORDS">
        <source>No records in this range</source>
        <translation>No records in this range</translation>
    </message>
    <message id="IDC_WEB_NO_SWEEP">
        <source>No reading yet</source>
        <translation>No reading yet</translation>
    </message>
    <message id="IDC_WEB_OFFLINE">
        <source>The program cannot be reached; trying again…</source>
        <translation>The program cannot be reached; trying again…</translation>
    </message>
    <message id="IDC_WEB_OTHER_RANGE">
        <source>Other range</source>
        <translation>Other range</translation>
    </message>
    <message id="IDC_WEB_RANGE">
        <source>Range</source>
        <translation>Range</translation>
    </message>
    <message id="IDC_WEB_SIGN_IN">
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message id="IDC_WEB_TOKEN">
        <source>Access token</source>
        <translation>Access token</translation>
    </message>
    <message id="IDC_WEB_WEEK">
        <source>Last week</source>
        <translation>Last week</translation>
    </message>
    <message id="IDC_WEB_WIND_DIRECTION">
        <source>Wind direction</source>
        <translation>Wind direction</translation>
    </message>
    <message id="IDC_WEB_WRONG_TOKEN">
        <source>The access token is wrong.</source>
        <translation>The access token is wrong.</translation>
    </message>
    <message id="IDC_WEB_YEAR">
        <source>Last year</source>
        <translation>Last year</translation>
    </message>
    <message id="IDC_WEB_ZOOM_HINT">
        <source>Drag to zoom, double-click to go back</source>
        <translation>Drag to zoom, double-click to go back</translation>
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
        <translation>Help</translation>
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
        <translation>The console did not confirm the command. Check that it is connected, then try again.</translation>
    </message>
    <message id="IDP_318_1141_KEEPS">
        <source>The console keeps its name and its place in the download: the records it still holds are not fetched again, only those it makes from now on.</source>
        <translation>The console keeps its name and its place in the download: the records it still holds are not fetched again, only those it makes from now on.</translation>
    </message>
    <message id="IDP_318_EXPORT_IN_PLACE">
        <source>The folder takes no new file, so the file was written over in place.</source>
        <translation>The folder takes no new file, so the file was written over in place.</translation>
    </message>
    <message id="IDP_MQTT_INVALID">
        <source>These settings cannot be used: %1</source>
        <translation>These settings cannot be used: %1</translation>
    </message>
    <message id="IDP_MQTT_NOT_SAVED">
        <source>The settings could not be saved in %1.</source>
        <translation>The settings could not be saved in %1.</translation>
    </message>
    <message id="IDP_MQTT_TESTING">
        <source>Testing...</source>
        <translation>Testing...</translation>
    </message>
    <message id="IDP_MQTT_TEST_FAILED">
        <source>The broker did not take the connection: %1</source>
        <translation>The broker did not take the connection: %1</translation>
    </message>
    <message id="IDP_MQTT_TEST_OK">
        <source>The broker took the connection and the login.</source>
        <translation>The broker took the connection and the login.</translation>
    </message>
    <message id="IDP_REASON_DISK_ERROR">
        <source>the disk could not be read or written</source>
        <translation>the disk could not be read or written</translation>
    </message>
    <message id="IDP_REASON_DISK_FULL">
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message id="IDP_REASON_IN_USE">
        <source>another program is using it</source>
        <translation>another program is using it</translation>
    </message>
    <message id="IDP_REASON_IS_FOLDER">
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
    <message id="IDP_REASON_NAME_TOO_LONG">
        <source>the name is too long</source>
        <translation>the name is too long</translation>
    </message>
    <message id="IDP_REASON_NOT_FOLDER">
        <source>a part of the path is not a folder</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message id="IDP_REASON_NOT_FOUND">
        <source>the file or folder does not exist</source>
        <translation>the file or folder does not exist</translation>
    </message>
    <message id="IDP_REASON_NO_ACCESS">
        <source>access is not allowed</source>
        <translation>access is not allowed</translation>
    </message>
    <message id="IDP_REASON_NO_ADDRESS">
        <source>the address is not one of this computer&apos;s</source>
        <translation>the address is not one of this computer&apos;s</translation>
    </message>
    <message id="IDP_REASON_READ_ONLY">
        <source>the disk can only be read</source>
        <translation>the disk can only be read</translation>
    </message>
    <message id="IDP_SETUP_DEVICE_NAME">
        <source>Please enter the device name.</source>
        <translation>Please enter the device name.</translation>
    </message>
    <message id="IDP_SETUP_INTERVAL">
        <source>Intervals ranging from 1~240 minutes</source>
        <translation>Intervals ranging from 1~240 minutes</translation>
    </message>
    <message id="IDP_SETUP_LATITUDE">
        <source>Latitude ranges from 0.0000~90.0000</source>
        <translation>Latitude ranges from 0.0000~90.0000</translation>
    </message>
    <message id="IDP_SETUP_LONGITUDE">
        <source>Longitude ranges from 0.0000~180.0000</source>
        <translation>Longitude ranges from 0.0000~180.0000</translation>
    </message>
    <message id="IDP_SETUP_NO_TIMEZONE_FILE">
        <source>The time-zone file %1 was not found, or is no file. It belongs in the data folder %2, where the program copies it from its own folder when it starts. Until then the console keeps its time zone.</source>
        <translation>The time-zone file %1 was not found, or is no file. It belongs in the data folder %2, where the program copies it from its own folder when it starts. Until then the console keeps its time zone.</translation>
    </message>
    <message id="IDP_SETUP_PORT">
        <source>Port in the range of 0~65535</source>
        <translation>Port in the range of 0~65535</translation>
    </message>
    <message id="IDP_TIME_SET">
        <source>Untick for no time</source>
        <translation>Untick for no time</translation>
    </message>
    <message id="IDP_WEB_START">
        <source>The web page cannot be served: %1</source>
        <translation>The web page cannot be served: %1</translation>
    </message>
    <message id="IDP_WRITE_FAILED">
        <source>The console did not confirm the new settings. Please check them and save again.</source>
        <translation>The console did not confirm the new settings. Please check them and save again.</translation>
    </message>
    <message id="IDP_WRITE_NOT_TAKEN">
        <source>The console did not take these settings as they were saved: %1. Please check them and save again.</source>
        <translation>The console did not take these settings as they were saved: %1. Please check them and save again.</translation>
    </message>
</context>
</TS>
