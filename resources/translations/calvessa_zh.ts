<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="IDS_1">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="IDS_2">
        <source>Soft  Language:</source>
        <translation>软件  语言:</translation>
    </message>
    <message id="IDS_3">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="IDS_4">
        <source>Barometric pressure</source>
        <translation>气压</translation>
    </message>
    <message id="IDS_5">
        <source>Indoor&amp;&amp;Outdoor</source>
        <translation>室内&amp;&amp;室外</translation>
    </message>
    <message id="IDS_6">
        <source>Dewpoint&amp;&amp;Wind chill&amp;&amp;Solar</source>
        <translation>露点&amp;&amp;风寒&amp;&amp;光照</translation>
    </message>
    <message id="IDS_7">
        <source>Wind Speed</source>
        <translation>风速</translation>
    </message>
    <message id="IDS_8">
        <source>Rainfall</source>
        <translation>雨量</translation>
    </message>
    <message id="IDS_9">
        <source>Heat Index</source>
        <translation>酷热指数</translation>
    </message>
    <message id="IDS_10">
        <source>Relative pressure</source>
        <translation>相对气压</translation>
    </message>
    <message id="IDS_11">
        <source>Absolute Pressure</source>
        <translation>绝对气压</translation>
    </message>
    <message id="IDS_12">
        <source>Indoor temperature</source>
        <translation>室内温度</translation>
    </message>
    <message id="IDS_13">
        <source>Indoor humidity</source>
        <translation>室内湿度</translation>
    </message>
    <message id="IDS_14">
        <source>Outdoor temperature</source>
        <translation>室外温度</translation>
    </message>
    <message id="IDS_15">
        <source>Outdoor humidity</source>
        <translation>室外湿度</translation>
    </message>
    <message id="IDS_16">
        <source>Dewpoint</source>
        <translation>露点</translation>
    </message>
    <message id="IDS_17">
        <source>Wind chill</source>
        <translation>风寒</translation>
    </message>
    <message id="IDS_18">
        <source>Solar</source>
        <translation>光照</translation>
    </message>
    <message id="IDS_19">
        <source>Average speed</source>
        <translation>平均风速</translation>
    </message>
    <message id="IDS_20">
        <source>Gust speed</source>
        <translation>阵风风速</translation>
    </message>
    <message id="IDS_21">
        <source>Daily rainfall</source>
        <translation>日雨量</translation>
    </message>
    <message id="IDS_22">
        <source>Weekly rainfall</source>
        <translation>周雨量</translation>
    </message>
    <message id="IDS_23">
        <source>Monthly rainfall</source>
        <translation>月雨量</translation>
    </message>
    <message id="IDS_24">
        <source>Yearly rainfall</source>
        <translation>年雨量</translation>
    </message>
    <message id="IDS_25">
        <source>UVI</source>
        <translation>紫外线指数</translation>
    </message>
    <message id="IDS_26">
        <source>Current</source>
        <translation>当前</translation>
    </message>
    <message id="IDS_27">
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message id="IDS_28">
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message id="IDS_29">
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message id="IDS_30">
        <source>Indoor</source>
        <translation>室内</translation>
    </message>
    <message id="IDS_31">
        <source>Outdoor</source>
        <translation>室外</translation>
    </message>
    <message id="IDS_32">
        <source>Connected</source>
        <translation>设备连接</translation>
    </message>
    <message id="IDS_35">
        <source>MAX/MIN</source>
        <translation>最大/最小值</translation>
    </message>
    <message id="IDS_64">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="IDS_65">
        <source>12 Hour</source>
        <translation>12 小时</translation>
    </message>
    <message id="IDS_66">
        <source>24 Hour</source>
        <translation>24 小时</translation>
    </message>
    <message id="IDS_67">
        <source>48 Hour</source>
        <translation>48 小时</translation>
    </message>
    <message id="IDS_68">
        <source>72 Hour</source>
        <translation>72 小时</translation>
    </message>
    <message id="IDS_69">
        <source>Cloudy</source>
        <translation>阴</translation>
    </message>
    <message id="IDS_70">
        <source>Rainy</source>
        <translation>雨</translation>
    </message>
    <message id="IDS_71">
        <source>Sunny</source>
        <translation>晴</translation>
    </message>
    <message id="IDS_72">
        <source>Partly Cloudy</source>
        <translation>多云</translation>
    </message>
    <message id="IDS_73">
        <source>Jan.</source>
        <translation>一月</translation>
    </message>
    <message id="IDS_74">
        <source>Feb.</source>
        <translation>二月</translation>
    </message>
    <message id="IDS_75">
        <source>Mar.</source>
        <translation>三月</translation>
    </message>
    <message id="IDS_76">
        <source>Apr.</source>
        <translation>四月</translation>
    </message>
    <message id="IDS_77">
        <source>May.</source>
        <translation>五月</translation>
    </message>
    <message id="IDS_78">
        <source>Jun.</source>
        <translation>六月</translation>
    </message>
    <message id="IDS_79">
        <source>Jul.</source>
        <translation>七月</translation>
    </message>
    <message id="IDS_80">
        <source>Aug.</source>
        <translation>八月</translation>
    </message>
    <message id="IDS_81">
        <source>Sep.</source>
        <translation>九月</translation>
    </message>
    <message id="IDS_82">
        <source>Oct.</source>
        <translation>十月</translation>
    </message>
    <message id="IDS_83">
        <source>Nov.</source>
        <translation>十一月</translation>
    </message>
    <message id="IDS_84">
        <source>Dec.</source>
        <translation>十二月</translation>
    </message>
    <message id="IDS_86">
        <source>Storm</source>
        <translation>暴风雨</translation>
    </message>
    <message id="IDS_87">
        <source>Rainfall intensity</source>
        <translation>降雨强度</translation>
    </message>
    <message id="IDS_115">
        <source>Re-register transmitter</source>
        <translation>重新注册传感器</translation>
    </message>
    <message id="IDS_120">
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message id="IDS_124">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="IDS_128">
        <source>Calvessa</source>
        <translation>Calvessa</translation>
    </message>
    <message id="IDS_152">
        <source>Model:  </source>
        <translation>型号:  </translation>
    </message>
    <message id="IDS_153">
        <source>The total storage capacity:  </source>
        <translation>总存储容量:  </translation>
    </message>
    <message id="IDS_154">
        <source>Available storage capacity:  </source>
        <translation>可用存储容量:  </translation>
    </message>
    <message id="IDS_155">
        <source>Hardware Version:  </source>
        <translation>硬件版本:  </translation>
    </message>
    <message id="IDS_156">
        <source>OS version:  </source>
        <translation>系统版本:  </translation>
    </message>
    <message id="IDS_157">
        <source>Software version:  </source>
        <translation>软件版本:  </translation>
    </message>
    <message id="IDS_158">
        <source>Frequency:  </source>
        <translation>频率:  </translation>
    </message>
    <message id="IDS_159">
        <source>Indoor  ID:  </source>
        <translation>室内  ID:  </translation>
    </message>
    <message id="IDS_160">
        <source>Outdoor  ID:  </source>
        <translation>室外  ID:  </translation>
    </message>
    <message id="IDS_161">
        <source>MAC:  </source>
        <translation>MAC:  </translation>
    </message>
    <message id="IDS_162">
        <source>Device IP:  </source>
        <translation>设备 IP:  </translation>
    </message>
    <message id="IDS_163">
        <source>Please visit:</source>
        <translation>请访问:</translation>
    </message>
    <message id="IDS_164">
        <source>CalvessaNet 3.0</source>
        <translation>CalvessaNet 3.0</translation>
    </message>
    <message id="IDS_165">
        <source>Connecting the device </source>
        <translation>连接设备 </translation>
    </message>
    <message id="IDS_166">
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message id="IDS_170">
        <source>Local IP:</source>
        <translation>本机IP:</translation>
    </message>
    <message id="IDS_180">
        <source>South latitude</source>
        <translation>南纬</translation>
    </message>
    <message id="IDS_181">
        <source>North latitude</source>
        <translation>北纬</translation>
    </message>
    <message id="IDS_182">
        <source>East longitude</source>
        <translation>东经</translation>
    </message>
    <message id="IDS_183">
        <source>West longitude</source>
        <translation>西经</translation>
    </message>
    <message id="IDS_184">
        <source>Custom made</source>
        <translation>自定义</translation>
    </message>
    <message id="IDS_185">
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message id="IDS_190">
        <source>(GMT-12:00)Dateline West</source>
        <translation>(GMT-12:00)国际日期变更线西</translation>
    </message>
    <message id="IDS_191">
        <source>(GMT-11:00)Coordinated Time -11</source>
        <translation>(GMT-11:00)协调世界时-11</translation>
    </message>
    <message id="IDS_192">
        <source>(GMT-10:00)Hawaii</source>
        <translation>(GMT-10:00)夏威夷</translation>
    </message>
    <message id="IDS_193">
        <source>(GMT-09:00)Alaska</source>
        <translation>(GMT-09:00)阿拉斯加</translation>
    </message>
    <message id="IDS_194">
        <source>(GMT-08:00)Baja California.</source>
        <translation>(GMT-08:00)下加利福尼亚</translation>
    </message>
    <message id="IDS_195">
        <source>(GMT-08:00)Pacific Time (US and Canada).</source>
        <translation>(GMT-08:00)太平洋时间(美国和加拿大)</translation>
    </message>
    <message id="IDS_196">
        <source>(GMT-07:00)Arizona</source>
        <translation>(GMT-07:00)亚利桑那</translation>
    </message>
    <message id="IDS_197">
        <source>(GMT-07:00)Chihuahua, La Paz, Mazatlan (new)</source>
        <translation>(GMT-07:00)奇瓦瓦，拉巴斯，马萨特兰(新)</translation>
    </message>
    <message id="IDS_198">
        <source>(GMT-07:00)Chihuahua, La Paz, Mazatlan (old)</source>
        <translation>(GMT-07:00)奇瓦瓦，拉巴斯，马萨特兰(旧)</translation>
    </message>
    <message id="IDS_199">
        <source>(GMT-07:00)United States and Canada.</source>
        <translation>(GMT-07:00)山地时间(美国和加拿大)</translation>
    </message>
    <message id="IDS_200">
        <source>(GMT-06:00)Central America.</source>
        <translation>(GMT-06:00)中美洲</translation>
    </message>
    <message id="IDS_201">
        <source>(GMT-06:00)Central Time (US and Canada).</source>
        <translation>(GMT-06:00)中部时间(美国和加拿大)</translation>
    </message>
    <message id="IDS_202">
        <source>(GMT-06:00)Guadalajara, Mexico City, Monterrey (new)</source>
        <translation>(GMT-06:00)瓜达拉哈拉，墨西哥城，蒙特雷(新)</translation>
    </message>
    <message id="IDS_203">
        <source>(GMT-06:00)Guadalajara, Mexico City, Monterrey (old)</source>
        <translation>(GMT-06:00)瓜达拉哈拉，墨西哥城，蒙特雷(旧)</translation>
    </message>
    <message id="IDS_204">
        <source>(GMT-06:00)Saskatchewan</source>
        <translation>(GMT-06:00)萨斯喀彻温</translation>
    </message>
    <message id="IDS_205">
        <source>(GMT-05:00)Eastern Time (US and Canada).</source>
        <translation>(GMT-05:00)东部时间(美国和加拿大)</translation>
    </message>
    <message id="IDS_206">
        <source>(GMT-05:00)Indiana (East)</source>
        <translation>(GMT-05:00)印第安纳州(东部)</translation>
    </message>
    <message id="IDS_207">
        <source>(GMT-05:00)Bogota, Lima, Quito</source>
        <translation>(GMT-05:00)波哥大，利马，基多</translation>
    </message>
    <message id="IDS_208">
        <source>(GMT-04:30)Caracas</source>
        <translation>(GMT-04:30)加拉加斯</translation>
    </message>
    <message id="IDS_209">
        <source>(GMT-04:00)Georgetown, La Paz, Manaus, San Juan.</source>
        <translation>(GMT-04:00)乔治敦，拉巴斯，马瑙斯，圣胡安</translation>
    </message>
    <message id="IDS_210">
        <source>(GMT-04:00)Asuncion</source>
        <translation>(GMT-04:00)亚松森</translation>
    </message>
    <message id="IDS_211">
        <source>(GMT-04:00)Santiago</source>
        <translation>(GMT-04:00)圣地亚哥</translation>
    </message>
    <message id="IDS_212">
        <source>(GMT-04:00)Atlantic Time (Canada).</source>
        <translation>(GMT-04:00)大西洋时间(加拿大)</translation>
    </message>
    <message id="IDS_213">
        <source>(GMT-04:00)Cuiaba</source>
        <translation>(GMT-04:00)库亚巴</translation>
    </message>
    <message id="IDS_214">
        <source>(GMT-03:30)Newfoundland</source>
        <translation>(GMT-03:30)纽芬兰</translation>
    </message>
    <message id="IDS_215">
        <source>(GMT-03:00)Cayenne, Fortaleza</source>
        <translation>(GMT-03:00)卡宴，福塔雷萨</translation>
    </message>
    <message id="IDS_216">
        <source>(GMT-03:00)Brasilia</source>
        <translation>(GMT-03:00)巴西利亚</translation>
    </message>
    <message id="IDS_217">
        <source>(GMT-03:00)Buenos Aires</source>
        <translation>(GMT-03:00)布宜诺斯艾利斯</translation>
    </message>
    <message id="IDS_218">
        <source>(GMT-03:00)Greenland</source>
        <translation>(GMT-03:00)格陵兰</translation>
    </message>
    <message id="IDS_219">
        <source>(GMT-03:00)in El Salvador.</source>
        <translation>(GMT-03:00)萨尔瓦多</translation>
    </message>
    <message id="IDS_220">
        <source>(GMT-03:00)Montevideo</source>
        <translation>(GMT-03:00)蒙得维的亚</translation>
    </message>
    <message id="IDS_221">
        <source>(GMT-02:00)in the Atlantic.</source>
        <translation>(GMT-02:00)中大西洋</translation>
    </message>
    <message id="IDS_222">
        <source>(GMT-02:00)Coordinated Universal Time -02</source>
        <translation>(GMT-02:00)协调世界时-02</translation>
    </message>
    <message id="IDS_223">
        <source>(GMT-01:00)Azores</source>
        <translation>(GMT-01:00)亚速尔群岛</translation>
    </message>
    <message id="IDS_224">
        <source>(GMT-01:00)Cape Verde Islands</source>
        <translation>(GMT-01:00)佛得角群岛</translation>
    </message>
    <message id="IDS_225">
        <source>(GMT)Coordinated Universal Time</source>
        <translation>(GMT)协调世界时</translation>
    </message>
    <message id="IDS_226">
        <source>(GMT)Casablanca</source>
        <translation>(GMT)卡萨布兰卡</translation>
    </message>
    <message id="IDS_227">
        <source>(GMT)Greenwich Mean Time: Dublin, Edinburgh, London, Lisbon.</source>
        <translation>(GMT)格林威治标准时间：都柏林，爱丁堡，伦敦，里斯本</translation>
    </message>
    <message id="IDS_228">
        <source>(GMT)Monrovia, Reykjavik</source>
        <translation>(GMT)蒙罗维亚，雷克雅未克</translation>
    </message>
    <message id="IDS_229">
        <source>(GMT+01:00)Western Africa</source>
        <translation>(GMT+01:00)中非西部</translation>
    </message>
    <message id="IDS_230">
        <source>(GMT+01:00)Brussels, Copenhagen, Madrid, Paris</source>
        <translation>(GMT+01:00)布鲁塞尔，哥本哈根，马德里，巴黎</translation>
    </message>
    <message id="IDS_231">
        <source>(GMT+01:00)Windhoek</source>
        <translation>(GMT+01:00)温得和克</translation>
    </message>
    <message id="IDS_232">
        <source>(GMT+01:00)Sarajevo, Skopje, Warsaw, Zagreb</source>
        <translation>(GMT+01:00)萨拉热窝，斯科普里，华沙，萨格勒布</translation>
    </message>
    <message id="IDS_233">
        <source>(GMT+01:00)Belgrade, Bratislava, Budapest, Ljubljana, Prague</source>
        <translation>(GMT+01:00)贝尔格莱德，布拉迪斯拉发，布达佩斯，卢布尔雅那，布拉格</translation>
    </message>
    <message id="IDS_234">
        <source>(GMT+01:00)Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna</source>
        <translation>(GMT+01:00)阿姆斯特丹，柏林，伯尔尼，罗马，斯德哥尔摩，维也纳</translation>
    </message>
    <message id="IDS_235">
        <source>(GMT+02:00)Eastern Europe.</source>
        <translation>(GMT+02:00)东欧</translation>
    </message>
    <message id="IDS_236">
        <source>(GMT+02:00)Istanbul</source>
        <translation>(GMT+02:00)伊斯坦布尔</translation>
    </message>
    <message id="IDS_237">
        <source>(GMT+02:00)Harare, Pretoria</source>
        <translation>(GMT+02:00)哈拉雷，比勒陀利亚</translation>
    </message>
    <message id="IDS_238">
        <source>(GMT+02:00)Damascus</source>
        <translation>(GMT+02:00)大马士革</translation>
    </message>
    <message id="IDS_239">
        <source>(GMT+02:00)Amman</source>
        <translation>(GMT+02:00)安曼</translation>
    </message>
    <message id="IDS_240">
        <source>(GMT+02:00)Cairo</source>
        <translation>(GMT+02:00)开罗</translation>
    </message>
    <message id="IDS_241">
        <source>(GMT+02:00)Jerusalem</source>
        <translation>(GMT+02:00)耶路撒冷</translation>
    </message>
    <message id="IDS_242">
        <source>(GMT+02:00)Beirut</source>
        <translation>(GMT+02:00)贝鲁特</translation>
    </message>
    <message id="IDS_243">
        <source>(GMT+02:00)Helsinki, Kiev, Riga, Sofia, Tallinn, Vilnius.</source>
        <translation>(GMT+02:00)赫尔辛基，基辅，里加，索非亚，塔林，维尔纽斯</translation>
    </message>
    <message id="IDS_244">
        <source>(GMT+02:00)Athens, Bucharest</source>
        <translation>(GMT+02:00)雅典，布加勒斯特</translation>
    </message>
    <message id="IDS_245">
        <source>(GMT + 03: 00)in Nairobi.</source>
        <translation>(GMT + 03: 00)内罗毕</translation>
    </message>
    <message id="IDS_246">
        <source>(GMT + 03: 00)Gary Stalingrad, Minsk</source>
        <translation>(GMT + 03: 00)加里宁格勒，明斯克</translation>
    </message>
    <message id="IDS_247">
        <source>(GMT + 03: 00)Baghdad</source>
        <translation>(GMT + 03: 00)巴格达</translation>
    </message>
    <message id="IDS_248">
        <source>(GMT + 03: 00)Kuwait, Riyadh</source>
        <translation>(GMT + 03: 00)科威特，利雅得</translation>
    </message>
    <message id="IDS_249">
        <source>(GMT + 03: 30)Tehran</source>
        <translation>(GMT + 03: 30)德黑兰</translation>
    </message>
    <message id="IDS_250">
        <source>(GMT + 04: 00)Yerevan</source>
        <translation>(GMT + 04: 00)埃里温</translation>
    </message>
    <message id="IDS_251">
        <source>(GMT + 04: 00)Baku</source>
        <translation>(GMT + 04: 00)巴库</translation>
    </message>
    <message id="IDS_252">
        <source>(GMT + 04: 00)Tbilisi</source>
        <translation>(GMT + 04: 00)第比利斯</translation>
    </message>
    <message id="IDS_253">
        <source>(GMT + 04: 00)Moscow, St. Petersburg, Volgograd</source>
        <translation>(GMT + 04: 00)莫斯科，圣彼得堡，伏尔加格勒</translation>
    </message>
    <message id="IDS_254">
        <source>(GMT + 04: 00)Port Louis</source>
        <translation>(GMT + 04: 00)路易港</translation>
    </message>
    <message id="IDS_255">
        <source>(GMT + 04: 00)Abu Dhabi, Muscat</source>
        <translation>(GMT + 04: 00)阿布扎比，马斯喀特</translation>
    </message>
    <message id="IDS_256">
        <source>(GMT + 04: 00)Caucasus Standard Time.</source>
        <translation>(GMT + 04: 00)高加索标准时间</translation>
    </message>
    <message id="IDS_257">
        <source>(GMT + 04: 00)in Kabul.</source>
        <translation>(GMT + 04: 00)喀布尔</translation>
    </message>
    <message id="IDS_258">
        <source>(GMT + 05: 00)Islamabad, Karachi</source>
        <translation>(GMT + 05: 00)伊斯兰堡，卡拉奇</translation>
    </message>
    <message id="IDS_259">
        <source>(GMT + 05: 00)Tashkent</source>
        <translation>(GMT + 05: 00)塔什干</translation>
    </message>
    <message id="IDS_260">
        <source>(GMT + 05: 30)Silihaya China Denniston Pula</source>
        <translation>(GMT + 05: 30)斯里加亚渥登普拉</translation>
    </message>
    <message id="IDS_261">
        <source>(GMT + 05: 30)Madras, Calcutta, Bombay, New Delhi</source>
        <translation>(GMT + 05: 30)钦奈，加尔各答，孟买，新德里</translation>
    </message>
    <message id="IDS_262">
        <source>(GMT + 05: 45)Kathmandu</source>
        <translation>(GMT + 05: 45)加德满都</translation>
    </message>
    <message id="IDS_263">
        <source>(GMT + 06: 00)Yekaterinburg</source>
        <translation>(GMT + 06: 00)叶卡捷琳堡</translation>
    </message>
    <message id="IDS_264">
        <source>(GMT + 06: 00)Dhaka</source>
        <translation>(GMT + 06: 00)达卡</translation>
    </message>
    <message id="IDS_265">
        <source>(GMT + 06: 00)Astana</source>
        <translation>(GMT + 06: 00)阿斯塔纳</translation>
    </message>
    <message id="IDS_266">
        <source>(GMT + 06: 30)Yangon</source>
        <translation>(GMT + 06: 30)仰光</translation>
    </message>
    <message id="IDS_267">
        <source>(GMT + 07: 00)Novosibirsk</source>
        <translation>(GMT + 07: 00)新西伯利亚</translation>
    </message>
    <message id="IDS_268">
        <source>(GMT + 07: 00)Bangkok, Hanoi, Jakarta</source>
        <translation>(GMT + 07: 00)曼谷，河内，雅加达</translation>
    </message>
    <message id="IDS_269">
        <source>(GMT + 08: 00)Ulaanbaatar</source>
        <translation>(GMT + 08: 00)乌兰巴托</translation>
    </message>
    <message id="IDS_270">
        <source>(GMT + 08: 00)Krasnoyarsk</source>
        <translation>(GMT + 08: 00)克拉斯诺亚尔斯克</translation>
    </message>
    <message id="IDS_271">
        <source>(GMT + 08: 00)Beijing, Chongqing, Hong Kong, Urumqi</source>
        <translation>(GMT + 08: 00)北京，重庆，香港特别行政区，乌鲁木齐</translation>
    </message>
    <message id="IDS_272">
        <source>(GMT + 08: 00)in Taipei.</source>
        <translation>(GMT + 08: 00)台北</translation>
    </message>
    <message id="IDS_273">
        <source>(GMT + 08: 00)Kuala Lumpur, Singapore</source>
        <translation>(GMT + 08: 00)吉隆坡，新加坡</translation>
    </message>
    <message id="IDS_274">
        <source>(GMT + 08: 00)Perth</source>
        <translation>(GMT + 08: 00)珀斯</translation>
    </message>
    <message id="IDS_275">
        <source>(GMT + 09: 00)Irkutsk</source>
        <translation>(GMT + 09: 00)伊尔库茨克</translation>
    </message>
    <message id="IDS_276">
        <source>(GMT + 09: 00)Osaka, Sapporo, Tokyo</source>
        <translation>(GMT + 09: 00)大阪，札幌，东京</translation>
    </message>
    <message id="IDS_277">
        <source>(GMT + 09: 00)Seoul</source>
        <translation>(GMT + 09: 00)首尔</translation>
    </message>
    <message id="IDS_278">
        <source>(GMT + 09: 30)Darwin</source>
        <translation>(GMT + 09: 30)达尔文</translation>
    </message>
    <message id="IDS_279">
        <source>(GMT + 09: 30)Adelaide</source>
        <translation>(GMT + 09: 30)阿德莱德</translation>
    </message>
    <message id="IDS_280">
        <source>(GMT + 10: 00)Guam, Port Moresby.</source>
        <translation>(GMT + 10: 00)关岛，莫尔兹比港</translation>
    </message>
    <message id="IDS_281">
        <source>(GMT + 10: 00)Canberra, Moore, Sydney.</source>
        <translation>(GMT + 10: 00)堪培拉，墨尔本，悉尼</translation>
    </message>
    <message id="IDS_282">
        <source>(GMT + 10: 00)Brisbane</source>
        <translation>(GMT + 10: 00)布里斯班</translation>
    </message>
    <message id="IDS_283">
        <source>(GMT + 10: 00)Yakutsk</source>
        <translation>(GMT + 10: 00)雅库茨克</translation>
    </message>
    <message id="IDS_284">
        <source>(GMT + 10: 00)Hobart</source>
        <translation>(GMT + 10: 00)霍巴特</translation>
    </message>
    <message id="IDS_285">
        <source>(GMT + 11: 00)Solomon Islands, New Caledonia.</source>
        <translation>(GMT + 11: 00)所罗门群岛，新喀里多尼亚</translation>
    </message>
    <message id="IDS_286">
        <source>(GMT + 11: 00)Vladivostok</source>
        <translation>(GMT + 11: 00)符拉迪沃斯托克</translation>
    </message>
    <message id="IDS_287">
        <source>(GMT + 12: 00)Coordinated Universal Time +12</source>
        <translation>(GMT + 12: 00)协调世界时+12</translation>
    </message>
    <message id="IDS_288">
        <source>(GMT + 12: 00)Auckland, Wellington</source>
        <translation>(GMT + 12: 00)奥克兰，惠灵顿</translation>
    </message>
    <message id="IDS_289">
        <source>(GMT + 12: 00)Petropavlovsk - Kamchatka</source>
        <translation>(GMT + 12: 00)彼得罗巴甫洛夫斯克-堪察加</translation>
    </message>
    <message id="IDS_290">
        <source>(GMT + 12: 00)Fiji</source>
        <translation>(GMT + 12: 00)斐济</translation>
    </message>
    <message id="IDS_291">
        <source>(GMT + 12: 00)Magadan</source>
        <translation>(GMT + 12: 00)马加丹</translation>
    </message>
    <message id="IDS_292">
        <source>(GMT + 13: 00)Nuku&apos;alofa</source>
        <translation>(GMT + 13: 00)努库阿洛法</translation>
    </message>
    <message id="IDS_293">
        <source>(GMT + 13: 00)Samoa.</source>
        <translation>(GMT + 13: 00)萨摩亚</translation>
    </message>
    <message id="IDS_294">
        <source>  Range of values: %1 to %2</source>
        <translation>  取值范围：%1 至 %2</translation>
    </message>
    <message id="IDS_295">
        <source>UVI &amp;&amp; Light</source>
        <translation>紫外线&amp;&amp;光照</translation>
    </message>
    <message id="IDS_296">
        <source>Current Device:</source>
        <translation>当前设备:</translation>
    </message>
    <message id="IDS_301">
        <source>Not Connected. Please wait..</source>
        <translation>未连接，请稍候..</translation>
    </message>
    <message id="IDS_302">
        <source>Not Connected. Check WiFi connection.</source>
        <translation>未连接，请检查WiFi连接。</translation>
    </message>
    <message id="IDD_310">
        <source>Setup</source>
        <translation>设置</translation>
    </message>
    <message id="IDD_314">
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message id="IDD_315">
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message id="IDD_316">
        <source>Factory </source>
        <translation>出厂设置 </translation>
    </message>
    <message id="IDP_1000">
        <source>Modify the device to determine the language？</source>
        <translation>确定修改设备语言？</translation>
    </message>
    <message id="IDC_310_1017">
        <source>Time Format</source>
        <translation>时间格式</translation>
    </message>
    <message id="IDC_310_1018">
        <source>Date Format</source>
        <translation>日期格式</translation>
    </message>
    <message id="IDC_310_1019">
        <source>Temperature Units</source>
        <translation>温度单位</translation>
    </message>
    <message id="IDC_310_1020">
        <source>Pres.Unit</source>
        <translation>气压单位</translation>
    </message>
    <message id="IDC_310_1021">
        <source>Wind Speed units</source>
        <translation>风速单位</translation>
    </message>
    <message id="IDC_310_1022">
        <source>Rainfall Unit</source>
        <translation>雨量单位</translation>
    </message>
    <message id="IDC_310_1023">
        <source>Light Unit</source>
        <translation>光照单位</translation>
    </message>
    <message id="IDC_310_1024">
        <source>Rainfall display</source>
        <translation>雨量显示</translation>
    </message>
    <message id="IDC_310_1025">
        <source>Pressure display</source>
        <translation>气压显示</translation>
    </message>
    <message id="IDC_310_1026">
        <source>Time graph</source>
        <translation>时间曲线</translation>
    </message>
    <message id="IDC_310_1027">
        <source>Weather threshold</source>
        <translation>天气阈值</translation>
    </message>
    <message id="IDC_310_1028">
        <source>Storm threshold</source>
        <translation>风暴阈值</translation>
    </message>
    <message id="IDC_310_1029">
        <source>Current Weather</source>
        <translation>当前天气</translation>
    </message>
    <message id="IDC_310_1030">
        <source>Rainy season</source>
        <translation>雨季</translation>
    </message>
    <message id="IDC_310_1031">
        <source>Time interval</source>
        <translation>时间间隔</translation>
    </message>
    <message id="IDC_310_1056">
        <source>Automatically adjust clock for daylight saving time</source>
        <translation>自动调整夏令时</translation>
    </message>
    <message id="IDC_310_1057">
        <source>Automatically synchronize with an Internet time server</source>
        <translation>自动与互联网时间服务器同步</translation>
    </message>
    <message id="IDC_310_1058">
        <source>Automatic control backlight</source>
        <translation>自动控制背光</translation>
    </message>
    <message id="IDC_310_1059">
        <source>Automatically adjust the brightness</source>
        <translation>自动调节亮度</translation>
    </message>
    <message id="IDC_314_1066">
        <source>Alarm Clock</source>
        <translation>闹钟</translation>
    </message>
    <message id="IDC_314_1079">
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message id="IDC_1081">
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message id="IDP_1081">
        <source>Determined to restore the factory Settings?</source>
        <translation>确定恢复出厂设置?</translation>
    </message>
    <message id="IDP_1084">
        <source>OK to clear the device records？</source>
        <translation>确定清除设备记录？</translation>
    </message>
    <message id="IDC_1085">
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message id="IDP_1086">
        <source>Determine the maximum and minimum Device to clear？</source>
        <translation>确定清除设备的最大最小值？</translation>
    </message>
    <message id="IDC_310_1116">
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
    <message id="IDP_318_1135">
        <source>The history data could not be read: %1</source>
        <translation>无法读取历史数据：%1</translation>
    </message>
    <message id="IDP_325_1135">
        <source>The history data could not be read: %1</source>
        <translation>无法读取历史数据：%1</translation>
    </message>
    <message id="IDC_1142">
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message id="IDP_1142">
        <source>Determine the backup data？</source>
        <translation>确定备份数据？</translation>
    </message>
    <message id="IDC_1143">
        <source>Outdoor</source>
        <translation>室外</translation>
    </message>
    <message id="IDP_1143">
        <source>Determined to re-register the outdoor transmitter？</source>
        <translation>确定重新注册室外传感器？</translation>
    </message>
    <message id="IDC_1144">
        <source>Indoor</source>
        <translation>室内</translation>
    </message>
    <message id="IDP_1144">
        <source>Determined to re-register the indoor transmitter？</source>
        <translation>确定重新注册室内传感器？</translation>
    </message>
    <message id="IDC_315_1174">
        <source>Wind direction</source>
        <translation>风向</translation>
    </message>
    <message id="IDC_315_1175">
        <source>Solar rad. gain</source>
        <translation>太阳辐射增益</translation>
    </message>
    <message id="IDC_315_1176">
        <source>UV gain</source>
        <translation>紫外线增益</translation>
    </message>
    <message id="IDC_315_1177">
        <source>Wind gain</source>
        <translation>风速增益</translation>
    </message>
    <message id="IDC_315_1178">
        <source>Rain gain</source>
        <translation>雨量增益</translation>
    </message>
    <message id="IDC_1185">
        <source>Clear history</source>
        <translation>清除历史数据</translation>
    </message>
    <message id="IDC_1186">
        <source>Clear Max/Min</source>
        <translation>清除最大/最小值</translation>
    </message>
    <message id="IDC_1187">
        <source>Restore factory settings</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message id="IDC_1188">
        <source>Backup data</source>
        <translation>备份数据</translation>
    </message>
    <message id="IDC_1189">
        <source>Device Language</source>
        <translation>设备语言</translation>
    </message>
    <message id="IDC_1190">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="IDC_310_1238">
        <source>Date/Time</source>
        <translation>日期/时间</translation>
    </message>
    <message id="IDC_310_1239">
        <source>Timezone</source>
        <translation>时区</translation>
    </message>
    <message id="IDC_310_1242">
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message id="IDC_310_1243">
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message id="IDC_310_1246">
        <source>Time Server</source>
        <translation>时间服务器</translation>
    </message>
    <message id="IDC_310_1247">
        <source>Turn on at</source>
        <translation>开启时间</translation>
    </message>
    <message id="IDC_310_1248">
        <source>Turn off at</source>
        <translation>关闭时间</translation>
    </message>
    <message id="IDC_310_1249">
        <source>Maximum brightness</source>
        <translation>最大亮度</translation>
    </message>
    <message id="IDC_310_1250">
        <source>Minimum brightness</source>
        <translation>最小亮度</translation>
    </message>
    <message id="IDC_310_1251">
        <source>Backlight</source>
        <translation>背光</translation>
    </message>
    <message id="IDC_310_1252">
        <source>Latitude</source>
        <translation>经纬度</translation>
    </message>
    <message id="IDC_310_1253">
        <source>Latitude</source>
        <translation>纬度</translation>
    </message>
    <message id="IDC_310_1254">
        <source>Longitude</source>
        <translation>经度</translation>
    </message>
    <message id="IDC_310_1255">
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message id="IDC_310_1257">
        <source>Station ID</source>
        <translation>站点ID</translation>
    </message>
    <message id="IDC_310_1258">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="IDC_310_1259">
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message id="IDC_310_1260">
        <source>Server Type</source>
        <translation>服务器类型</translation>
    </message>
    <message id="IDC_310_1261">
        <source>Upload Type</source>
        <translation>上传类型</translation>
    </message>
    <message id="IDC_310_1262">
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message id="IDC_310_1263">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="IDC_310_1286">
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message id="IDS_1301">
        <source>History</source>
        <translation>历史数据</translation>
    </message>
    <message id="IDS_1302">
        <source>Start time</source>
        <translation>开始时间</translation>
    </message>
    <message id="IDS_1303">
        <source>End time</source>
        <translation>结束时间</translation>
    </message>
    <message id="IDS_1304">
        <source>Device IP:  </source>
        <translation>设备IP:  </translation>
    </message>
    <message id="IDS_1305">
        <source>Update</source>
        <translation>查询</translation>
    </message>
    <message id="IDS_1306">
        <source>Export Data</source>
        <translation>导出数据</translation>
    </message>
    <message id="IDS_1307">
        <source>Clear Record</source>
        <translation>清除记录</translation>
    </message>
    <message id="IDS_1308">
        <source>Graph</source>
        <translation>曲线图</translation>
    </message>
    <message id="IDS_1311">
        <source>Rainfall intensity</source>
        <translation>降雨强度</translation>
    </message>
    <message id="IDS_1313">
        <source>Organization data...</source>
        <translation>正在整理数据...</translation>
    </message>
    <message id="IDS_1314">
        <source>Organization of data is completed.</source>
        <translation>数据整理完成。</translation>
    </message>
    <message id="IDS_1315">
        <source>Start time should be before the end of time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message id="IDS_1316">
        <source>Export success</source>
        <translation>导出成功</translation>
    </message>
    <message id="IDS_1317">
        <source>Are you sure to delete History data?</source>
        <translation>确定要删除历史数据吗？</translation>
    </message>
    <message id="IDS_1318">
        <source>Export pictures</source>
        <translation>导出图片</translation>
    </message>
    <message id="IDS_1319">
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message id="IDS_1320">
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message id="IDS_1321">
        <source>The file %1 could not be written: %2</source>
        <translation>无法写入文件 %1：%2</translation>
    </message>
    <message id="IDS_1322">
        <source>The history data could not be deleted: %1</source>
        <translation>无法删除历史数据：%1</translation>
    </message>
    <message id="IDS_1323">
        <source>The picture %1 could not be saved: %2</source>
        <translation>无法保存图片 %1：%2</translation>
    </message>
    <message id="IDS_1330">
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message id="IDS_1331">
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message id="IDS_1332">
        <source>Indoor temperature</source>
        <translation>室内温度</translation>
    </message>
    <message id="IDS_1333">
        <source>Indoor humidity</source>
        <translation>室内湿度</translation>
    </message>
    <message id="IDS_1334">
        <source>Outdoor temperature</source>
        <translation>室外温度</translation>
    </message>
    <message id="IDS_1335">
        <source>Outdoor humidity</source>
        <translation>室外湿度</translation>
    </message>
    <message id="IDS_1336">
        <source>Average speed</source>
        <translation>平均风速</translation>
    </message>
    <message id="IDS_1337">
        <source>Gust speed</source>
        <translation>阵风风速</translation>
    </message>
    <message id="IDS_1338">
        <source>Dewpoint</source>
        <translation>露点</translation>
    </message>
    <message id="IDS_1339">
        <source>Wind chill</source>
        <translation>风寒</translation>
    </message>
    <message id="IDS_1340">
        <source>Wind direction</source>
        <translation>风向</translation>
    </message>
    <message id="IDS_1341">
        <source>Absolute Pressure</source>
        <translation>绝对气压</translation>
    </message>
    <message id="IDS_1342">
        <source>Relative pressure</source>
        <translation>相对气压</translation>
    </message>
    <message id="IDS_1343">
        <source>Rainfall intensity</source>
        <translation>降雨强度</translation>
    </message>
    <message id="IDS_1344">
        <source>Daily rainfall</source>
        <translation>日雨量</translation>
    </message>
    <message id="IDS_1345">
        <source>Weekly rainfall</source>
        <translation>周雨量</translation>
    </message>
    <message id="IDS_1346">
        <source>Monthly rainfall</source>
        <translation>月雨量</translation>
    </message>
    <message id="IDS_1347">
        <source>Yearly rainfall</source>
        <translation>年雨量</translation>
    </message>
    <message id="IDS_1348">
        <source>Solar</source>
        <translation>光照</translation>
    </message>
    <message id="IDS_1349">
        <source>Heat Index</source>
        <translation>酷热指数</translation>
    </message>
    <message id="IDS_1350">
        <source>UVI</source>
        <translation>紫外线指数</translation>
    </message>
    <message id="IDS_7001">
        <source>The %1 port %2 cannot be used (%3). Another copy of the program may be running: close it, then start the program again.</source>
        <translation>绑定端口失败</translation>
    </message>
    <message id="IDS_9201">
        <source>The lock file %1 cannot be used: %2.</source>
        <translation>无法使用锁文件 %1：%2。</translation>
    </message>
    <message id="IDS_9202">
        <source>CalvessaNet is already running.</source>
        <translation>CalvessaNet 已在运行。</translation>
    </message>
    <message id="IDS_9203">
        <source>The data folder %1 cannot be created: %2.</source>
        <translation>无法创建数据文件夹 %1：%2。</translation>
    </message>
    <message id="IDS_9204">
        <source>The data folder %1 cannot be written: %2.</source>
        <translation>无法写入数据文件夹 %1：%2。</translation>
    </message>
    <message id="IDS_9205">
        <source>The configuration file %1 cannot be read: %2.</source>
        <translation>无法读取配置文件 %1：%2。</translation>
    </message>
    <message id="IDS_9206">
        <source>The chosen console could not be saved in %1; it stays linked until the program ends.</source>
        <translation>无法将所选设备保存到 %1；在程序结束前它仍保持连接。</translation>
    </message>
    <message id="IDS_9207">
        <source>The language could not be saved in %1; it is used until the program ends.</source>
        <translation>无法将语言保存到 %1；在程序结束前仍使用该语言。</translation>
    </message>
    <message id="IDS_9208">
        <source>The language could not be saved in %1; the program keeps its current language.</source>
        <translation>无法将语言保存到 %1；程序保持当前语言。</translation>
    </message>
    <message id="IDS_9209">
        <source>The console could not be changed: the link stayed busy. Please try again.</source>
        <translation>无法更改设备：连接一直忙碌。请重试。</translation>
    </message>
    <message id="IDS_9210">
        <source>The program could not be started again in the new language. Please start it yourself.</source>
        <translation>无法以新语言重新启动程序。请手动启动。</translation>
    </message>
    <message id="IDS_9271">
        <source>The configuration file %1 is larger than 1 MiB and is not read; the saved language and console are not used.</source>
        <translation>配置文件 %1 大于 1 MiB，未被读取；不使用已保存的语言和设备。</translation>
    </message>
    <message id="IDS_9272">
        <source>The configuration file %1 was damaged; a copy of it was kept as %2, and the file was written anew with what could be read of it.</source>
        <translation>配置文件 %1 已损坏；已将其副本保存为 %2，并已用可读取的内容重新写入该文件。</translation>
    </message>
    <message id="IDS_9273">
        <source>The records database %1 cannot be used: %2. No history is stored until it can. Restore the file from a backup, or move it out of the folder so that the program starts a new one at its next start.</source>
        <translation>无法使用记录数据库 %1：%2。在此之前不会保存任何历史数据。请从备份恢复该文件，或将其移出该文件夹，程序下次启动时会新建一个。</translation>
    </message>
    <message id="IDM_32772">
        <source>Setup</source>
        <translation>设置</translation>
    </message>
    <message id="IDM_32777">
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message id="IDM_32778">
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message id="IDM_32779">
        <source>Factory</source>
        <translation>工厂设置</translation>
    </message>
    <message id="IDM_32780">
        <source>Max/Min</source>
        <translation>最大/最小值</translation>
    </message>
    <message id="IDM_32781">
        <source>History Data</source>
        <translation>历史数据</translation>
    </message>
    <message id="IDM_32782">
        <source>Chart</source>
        <translation>图表</translation>
    </message>
    <message id="IDM_32783">
        <source>Device Connect</source>
        <translation>设备连接</translation>
    </message>
    <message id="IDM_32875">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="IDM_57664">
        <source>About CalvessaNet</source>
        <translation>关于 CalvessaNet</translation>
    </message>
    <message id="IDC_MQTT_CANCEL">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="IDC_MQTT_CA_FILE">
        <source>CA file (mqtts):</source>
        <translation>CA 文件 (mqtts):</translation>
    </message>
    <message id="IDC_MQTT_DISCOVERY">
        <source>Home Assistant discovery</source>
        <translation>Home Assistant 自动发现</translation>
    </message>
    <message id="IDC_MQTT_DISCOVERY_PREFIX">
        <source>Discovery prefix:</source>
        <translation>发现前缀:</translation>
    </message>
    <message id="IDC_MQTT_PASSWORD">
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message id="IDC_MQTT_PREFIX">
        <source>Topic prefix:</source>
        <translation>主题前缀:</translation>
    </message>
    <message id="IDC_MQTT_TEST">
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message id="IDC_MQTT_URL">
        <source>Broker URL:</source>
        <translation>代理地址:</translation>
    </message>
    <message id="IDC_MQTT_USER">
        <source>User name:</source>
        <translation>用户名:</translation>
    </message>
    <message id="IDC_WEB_CONNECTED">
        <source>Console connected</source>
        <translation>已连接主机</translation>
    </message>
    <message id="IDC_WEB_DAY">
        <source>Last day</source>
        <translation>最近一天</translation>
    </message>
    <message id="IDC_WEB_FAILED">
        <source>The records could not be read.</source>
        <translation>无法读取记录。</translation>
    </message>
    <message id="IDC_WEB_HISTORY">
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message id="IDC_WEB_LAST_SWEEP">
        <source>Last reading: %1</source>
        <translation>最后读取：%1</translation>
    </message>
    <message id="IDC_WEB_LIVE">
        <source>Live</source>
        <translation>实时</translation>
    </message>
    <message id="IDC_WEB_MENU">
        <source>Web page: %1</source>
        <translation>网页：%1</translation>
    </message>
    <message id="IDC_WEB_MONTH">
        <source>Last month</source>
        <translation>最近一月</translation>
    </message>
    <message id="IDC_WEB_NOT_CONNECTED">
        <source>No console connected</source>
        <translation>未连接主机</translation>
    </message>
    <message id="IDC_WEB_NO_RECORDS">
        <source>No records in this range</source>
        <translation>此时段无记录</translation>
    </message>
    <message id="IDC_WEB_NO_SWEEP">
        <source>No reading yet</source>
        <translation>尚无读数</translation>
    </message>
    <message id="IDC_WEB_OFFLINE">
        <source>The program cannot be reached; trying again…</source>
        <translation>无法连接程序，正在重试…</translation>
    </message>
    <message id="IDC_WEB_OTHER_RANGE">
        <source>Other range</source>
        <translation>其他时段</translation>
    </message>
    <message id="IDC_WEB_RANGE">
        <source>Range</source>
        <translation>时段</translation>
    </message>
    <message id="IDC_WEB_SIGN_IN">
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message id="IDC_WEB_TOKEN">
        <source>Access token</source>
        <translation>访问令牌</translation>
    </message>
    <message id="IDC_WEB_WEEK">
        <source>Last week</source>
        <translation>最近一周</translation>
    </message>
    <message id="IDC_WEB_WIND_DIRECTION">
        <source>Wind direction</source>
        <translation>风向</translation>
    </message>
    <message id="IDC_WEB_WRONG_TOKEN">
        <source>The access token is wrong.</source>
        <translation>访问令牌错误。</translation>
    </message>
    <message id="IDC_WEB_YEAR">
        <source>Last year</source>
        <translation>最近一年</translation>
    </message>
    <message id="IDC_WEB_ZOOM_HINT">
        <source>Drag to zoom, double-click to go back</source>
        <translation>拖动以放大，双击返回</translation>
    </message>
    <message id="IDD_MQTT">
        <source>MQTT</source>
        <translation>MQTT</translation>
    </message>
    <message id="IDM_DATA">
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message id="IDM_HELP">
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message id="IDM_MQTT">
        <source>MQTT...</source>
        <translation>MQTT...</translation>
    </message>
    <message id="IDM_SYSTEM">
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message id="IDP_316_UNCONFIRMED">
        <source>The console did not confirm the command. Check that it is connected, then try again.</source>
        <translation>设备未确认该命令。请检查设备是否已连接，然后重试。</translation>
    </message>
    <message id="IDP_318_1141_KEEPS">
        <source>The console keeps its name and its place in the download: the records it still holds are not fetched again, only those it makes from now on.</source>
        <translation>主机保留其名称和下载位置：主机中仍保存的记录不会再次下载，只下载从现在起产生的记录。</translation>
    </message>
    <message id="IDP_318_EXPORT_IN_PLACE">
        <source>The folder takes no new file, so the file was written over in place.</source>
        <translation>该文件夹无法创建新文件，因此已直接覆盖原文件。</translation>
    </message>
    <message id="IDP_MQTT_INVALID">
        <source>These settings cannot be used: %1</source>
        <translation>这些设置无法使用:%1</translation>
    </message>
    <message id="IDP_MQTT_NOT_SAVED">
        <source>The settings could not be saved in %1.</source>
        <translation>无法将设置保存到 %1。</translation>
    </message>
    <message id="IDP_MQTT_TESTING">
        <source>Testing...</source>
        <translation>正在测试...</translation>
    </message>
    <message id="IDP_MQTT_TEST_FAILED">
        <source>The broker did not take the connection: %1</source>
        <translation>代理未接受连接:%1</translation>
    </message>
    <message id="IDP_MQTT_TEST_OK">
        <source>The broker took the connection and the login.</source>
        <translation>代理已接受连接和登录。</translation>
    </message>
    <message id="IDP_REASON_DISK_ERROR">
        <source>the disk could not be read or written</source>
        <translation>无法读写磁盘</translation>
    </message>
    <message id="IDP_REASON_DISK_FULL">
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message id="IDP_REASON_IN_USE">
        <source>another program is using it</source>
        <translation>另一个程序正在使用它</translation>
    </message>
    <message id="IDP_REASON_IS_FOLDER">
        <source>it is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message id="IDP_REASON_NAME_TOO_LONG">
        <source>the name is too long</source>
        <translation>名称太长</translation>
    </message>
    <message id="IDP_REASON_NOT_FOLDER">
        <source>a part of the path is not a folder</source>
        <translation>路径中的某一部分不是文件夹</translation>
    </message>
    <message id="IDP_REASON_NOT_FOUND">
        <source>the file or folder does not exist</source>
        <translation>文件或文件夹不存在</translation>
    </message>
    <message id="IDP_REASON_NO_ACCESS">
        <source>access is not allowed</source>
        <translation>没有访问权限</translation>
    </message>
    <message id="IDP_REASON_NO_ADDRESS">
        <source>the address is not one of this computer&apos;s</source>
        <translation>该地址不属于这台计算机</translation>
    </message>
    <message id="IDP_REASON_READ_ONLY">
        <source>the disk can only be read</source>
        <translation>磁盘只读</translation>
    </message>
    <message id="IDP_SETUP_DEVICE_NAME">
        <source>Please enter the device name.</source>
        <translation>请输入设备名称。</translation>
    </message>
    <message id="IDP_SETUP_INTERVAL">
        <source>Intervals ranging from 1~240 minutes</source>
        <translation>时间间隔范围为 1~240 分钟</translation>
    </message>
    <message id="IDP_SETUP_LATITUDE">
        <source>Latitude ranges from 0.0000~90.0000</source>
        <translation>纬度范围为 0.0000~90.0000</translation>
    </message>
    <message id="IDP_SETUP_LONGITUDE">
        <source>Longitude ranges from 0.0000~180.0000</source>
        <translation>经度范围为 0.0000~180.0000</translation>
    </message>
    <message id="IDP_SETUP_NO_TIMEZONE_FILE">
        <source>The time-zone file %1 was not found, or is no file. It belongs in the data folder %2, where the program copies it from its own folder when it starts. Until then the console keeps its time zone.</source>
        <translation>未找到时区文件 %1，或它不是文件。它应位于数据文件夹 %2 中，程序启动时会从其自身文件夹复制到那里。在此之前主机保留其时区。</translation>
    </message>
    <message id="IDP_SETUP_PORT">
        <source>Port in the range of 0~65535</source>
        <translation>端口范围为 0~65535</translation>
    </message>
    <message id="IDP_TIME_SET">
        <source>Untick for no time</source>
        <translation>取消勾选表示不设时间</translation>
    </message>
    <message id="IDP_WEB_START">
        <source>The web page cannot be served: %1</source>
        <translation>无法提供网页：%1</translation>
    </message>
    <message id="IDP_WRITE_FAILED">
        <source>The console did not confirm the new settings. Please check them and save again.</source>
        <translation>主机未确认新的设置。请检查后重新保存。</translation>
    </message>
    <message id="IDP_WRITE_NOT_TAKEN">
        <source>The console did not take these settings as they were saved: %1. Please check them and save again.</source>
        <translation>主机未按保存的值接受以下设置：%1。请检查后重新保存。</translation>
    </message>
</context>
</TS>
