#include "settings/ui/timezone_labels.h"

namespace calvessa {

QStringList TimeZoneLabels() {
    return {
        //% "(GMT-12:00)Dateline West"
        qtTrId("IDS_190"),
        //% "(GMT-11:00)Coordinated Time -11"
        qtTrId("IDS_191"),
        //% "(GMT-10:00)Hawaii"
        qtTrId("IDS_192"),
        //% "(GMT-09:00)Alaska"
        qtTrId("IDS_193"),
        //% "(GMT-08:00)Baja California."
        qtTrId("IDS_194"),
        //% "(GMT-08:00)Pacific Time (US and Canada)."
        qtTrId("IDS_195"),
        //% "(GMT-07:00)Arizona"
        qtTrId("IDS_196"),
        //% "(GMT-07:00)Chihuahua, La Paz, Mazatlan (new)"
        qtTrId("IDS_197"),
        //% "(GMT-07:00)Chihuahua, La Paz, Mazatlan (old)"
        qtTrId("IDS_198"),
        //% "(GMT-07:00)United States and Canada."
        qtTrId("IDS_199"),
        //% "(GMT-06:00)Central America."
        qtTrId("IDS_200"),
        //% "(GMT-06:00)Central Time (US and Canada)."
        qtTrId("IDS_201"),
        //% "(GMT-06:00)Guadalajara, Mexico City, Monterrey (new)"
        qtTrId("IDS_202"),
        //% "(GMT-06:00)Guadalajara, Mexico City, Monterrey (old)"
        qtTrId("IDS_203"),
        //% "(GMT-06:00)Saskatchewan"
        qtTrId("IDS_204"),
        //% "(GMT-05:00)Eastern Time (US and Canada)."
        qtTrId("IDS_205"),
        //% "(GMT-05:00)Indiana (East)"
        qtTrId("IDS_206"),
        //% "(GMT-05:00)Bogota, Lima, Quito"
        qtTrId("IDS_207"),
        //% "(GMT-04:30)Caracas"
        qtTrId("IDS_208"),
        //% "(GMT-04:00)Georgetown, La Paz, Manaus, San Juan."
        qtTrId("IDS_209"),
        //% "(GMT-04:00)Asuncion"
        qtTrId("IDS_210"),
        //% "(GMT-04:00)Santiago"
        qtTrId("IDS_211"),
        //% "(GMT-04:00)Atlantic Time (Canada)."
        qtTrId("IDS_212"),
        //% "(GMT-04:00)Cuiaba"
        qtTrId("IDS_213"),
        //% "(GMT-03:30)Newfoundland"
        qtTrId("IDS_214"),
        //% "(GMT-03:00)Cayenne, Fortaleza"
        qtTrId("IDS_215"),
        //% "(GMT-03:00)Brasilia"
        qtTrId("IDS_216"),
        //% "(GMT-03:00)Buenos Aires"
        qtTrId("IDS_217"),
        //% "(GMT-03:00)Greenland"
        qtTrId("IDS_218"),
        //% "(GMT-03:00)in El Salvador."
        qtTrId("IDS_219"),
        //% "(GMT-03:00)Montevideo"
        qtTrId("IDS_220"),
        //% "(GMT-02:00)in the Atlantic."
        qtTrId("IDS_221"),
        //% "(GMT-02:00)Coordinated Universal Time -02"
        qtTrId("IDS_222"),
        //% "(GMT-01:00)Azores"
        qtTrId("IDS_223"),
        //% "(GMT-01:00)Cape Verde Islands"
        qtTrId("IDS_224"),
        //% "(GMT)Coordinated Universal Time"
        qtTrId("IDS_225"),
        //% "(GMT)Casablanca"
        qtTrId("IDS_226"),
        //% "(GMT)Greenwich Mean Time: Dublin, Edinburgh, London, Lisbon."
        qtTrId("IDS_227"),
        //% "(GMT)Monrovia, Reykjavik"
        qtTrId("IDS_228"),
        //% "(GMT+01:00)Western Africa"
        qtTrId("IDS_229"),
        //% "(GMT+01:00)Brussels, Copenhagen, Madrid, Paris"
        qtTrId("IDS_230"),
        //% "(GMT+01:00)Windhoek"
        qtTrId("IDS_231"),
        //% "(GMT+01:00)Sarajevo, Skopje, Warsaw, Zagreb"
        qtTrId("IDS_232"),
        //% "(GMT+01:00)Belgrade, Bratislava, Budapest, Ljubljana, Prague"
        qtTrId("IDS_233"),
        //% "(GMT+01:00)Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna"
        qtTrId("IDS_234"),
        //% "(GMT+02:00)Eastern Europe."
        qtTrId("IDS_235"),
        //% "(GMT+02:00)Istanbul"
        qtTrId("IDS_236"),
        //% "(GMT+02:00)Harare, Pretoria"
        qtTrId("IDS_237"),
        //% "(GMT+02:00)Damascus"
        qtTrId("IDS_238"),
        //% "(GMT+02:00)Amman"
        qtTrId("IDS_239"),
        //% "(GMT+02:00)Cairo"
        qtTrId("IDS_240"),
        //% "(GMT+02:00)Jerusalem"
        qtTrId("IDS_241"),
        //% "(GMT+02:00)Beirut"
        qtTrId("IDS_242"),
        //% "(GMT+02:00)Helsinki, Kiev, Riga, Sofia, Tallinn, Vilnius."
        qtTrId("IDS_243"),
        //% "(GMT+02:00)Athens, Bucharest"
        qtTrId("IDS_244"),
        //% "(GMT + 03: 00)in Nairobi."
        qtTrId("IDS_245"),
        //% "(GMT + 03: 00)Gary Stalingrad, Minsk"
        qtTrId("IDS_246"),
        //% "(GMT + 03: 00)Baghdad"
        qtTrId("IDS_247"),
        //% "(GMT + 03: 00)Kuwait, Riyadh"
        qtTrId("IDS_248"),
        //% "(GMT + 03: 30)Tehran"
        qtTrId("IDS_249"),
        //% "(GMT + 04: 00)Yerevan"
        qtTrId("IDS_250"),
        //% "(GMT + 04: 00)Baku"
        qtTrId("IDS_251"),
        //% "(GMT + 04: 00)Tbilisi"
        qtTrId("IDS_252"),
        //% "(GMT + 04: 00)Moscow, St. Petersburg, Volgograd"
        qtTrId("IDS_253"),
        //% "(GMT + 04: 00)Port Louis"
        qtTrId("IDS_254"),
        //% "(GMT + 04: 00)Abu Dhabi, Muscat"
        qtTrId("IDS_255"),
        //% "(GMT + 04: 00)Caucasus Standard Time."
        qtTrId("IDS_256"),
        //% "(GMT + 04: 00)in Kabul."
        qtTrId("IDS_257"),
        //% "(GMT + 05: 00)Islamabad, Karachi"
        qtTrId("IDS_258"),
        //% "(GMT + 05: 00)Tashkent"
        qtTrId("IDS_259"),
        //% "(GMT + 05: 30)Silihaya China Denniston Pula"
        qtTrId("IDS_260"),
        //% "(GMT + 05: 30)Madras, Calcutta, Bombay, New Delhi"
        qtTrId("IDS_261"),
        //% "(GMT + 05: 45)Kathmandu"
        qtTrId("IDS_262"),
        //% "(GMT + 06: 00)Yekaterinburg"
        qtTrId("IDS_263"),
        //% "(GMT + 06: 00)Dhaka"
        qtTrId("IDS_264"),
        //% "(GMT + 06: 00)Astana"
        qtTrId("IDS_265"),
        //% "(GMT + 06: 30)Yangon"
        qtTrId("IDS_266"),
        //% "(GMT + 07: 00)Novosibirsk"
        qtTrId("IDS_267"),
        //% "(GMT + 07: 00)Bangkok, Hanoi, Jakarta"
        qtTrId("IDS_268"),
        //% "(GMT + 08: 00)Ulaanbaatar"
        qtTrId("IDS_269"),
        //% "(GMT + 08: 00)Krasnoyarsk"
        qtTrId("IDS_270"),
        //% "(GMT + 08: 00)Beijing, Chongqing, Hong Kong, Urumqi"
        qtTrId("IDS_271"),
        //% "(GMT + 08: 00)in Taipei."
        qtTrId("IDS_272"),
        //% "(GMT + 08: 00)Kuala Lumpur, Singapore"
        qtTrId("IDS_273"),
        //% "(GMT + 08: 00)Perth"
        qtTrId("IDS_274"),
        //% "(GMT + 09: 00)Irkutsk"
        qtTrId("IDS_275"),
        //% "(GMT + 09: 00)Osaka, Sapporo, Tokyo"
        qtTrId("IDS_276"),
        //% "(GMT + 09: 00)Seoul"
        qtTrId("IDS_277"),
        //% "(GMT + 09: 30)Darwin"
        qtTrId("IDS_278"),
        //% "(GMT + 09: 30)Adelaide"
        qtTrId("IDS_279"),
        //% "(GMT + 10: 00)Guam, Port Moresby."
        qtTrId("IDS_280"),
        //% "(GMT + 10: 00)Canberra, Moore, Sydney."
        qtTrId("IDS_281"),
        //% "(GMT + 10: 00)Brisbane"
        qtTrId("IDS_282"),
        //% "(GMT + 10: 00)Yakutsk"
        qtTrId("IDS_283"),
        //% "(GMT + 10: 00)Hobart"
        qtTrId("IDS_284"),
        //% "(GMT + 11: 00)Solomon Islands, New Caledonia."
        qtTrId("IDS_285"),
        //% "(GMT + 11: 00)Vladivostok"
        qtTrId("IDS_286"),
        //% "(GMT + 12: 00)Coordinated Universal Time +12"
        qtTrId("IDS_287"),
        //% "(GMT + 12: 00)Auckland, Wellington"
        qtTrId("IDS_288"),
        //% "(GMT + 12: 00)Petropavlovsk - Kamchatka"
        qtTrId("IDS_289"),
        //% "(GMT + 12: 00)Fiji"
        qtTrId("IDS_290"),
        //% "(GMT + 12: 00)Magadan"
        qtTrId("IDS_291"),
        //% "(GMT + 13: 00)Nuku'alofa"
        qtTrId("IDS_292"),
        //% "(GMT + 13: 00)Samoa."
        qtTrId("IDS_293"),
    };
}

}  // namespace calvessa
