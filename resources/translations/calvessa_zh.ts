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
    <message id="IDS_7001">
        <source>The %1 port %2 cannot be used (%3). Another copy of the program may be running: close it, then start the program again.</source>
        <translation>绑定端口失败</translation>
    </message>
    <message id="IDS_9210">
        <source>The program could not be started again in the new language. Please start it yourself.</source>
        <translation>无法以新语言重新启动程序。请手动启动。</translation>
    </message>
</context>
</TS>
