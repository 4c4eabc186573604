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
    <message id="IDS_64">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="IDS_124">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="IDS_128">
        <source>Calvessa</source>
        <translation>Calvessa</translation>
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
    <message id="IDM_SYSTEM">
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message id="IDM_32783">
        <source>Device Connect</source>
        <translation>设备连接</translation>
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
    <message id="IDM_DATA">
        <source>Data</source>
        <translation>数据</translation>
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
    <message id="IDM_32875">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="IDM_HELP">
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message id="IDM_57664">
        <source>About CalvessaNet</source>
        <translation>关于 CalvessaNet</translation>
    </message>
    <message id="IDS_7001">
        <source>The %1 port %2 cannot be used (%3). Another copy of the program may be running: close it, then start the program again.</source>
        <translation>绑定端口失败</translation>
    </message>
</context>
</TS>
