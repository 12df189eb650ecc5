<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ColorButton</name>
    <message>
        <source>更多颜色…</source>
        <translation>More Color</translation>
    </message>
</context>
<context>
    <name>PlcAddress</name>
    <message>
        <source>地址%1的设备%2不存在，按站号0编译！</source>
        <translation>The device %2 of address %1 does not exist; compiled with station 0!</translation>
    </message>
</context>
<context>
    <name>SystemParams</name>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>位报警数量%1无效，位报警未编译！</source>
        <translation>Invalid bit alarm count %1; the bit alarms were not compiled!</translation>
    </message>
    <message>
        <source>位报警的语言数%1超出面板的%2种语言，按%3种编译！</source>
        <translation>The bit alarms&apos; %1 languages exceed the panel&apos;s %2; compiled with %3!</translation>
    </message>
    <message>
        <source>位报警%1的信息</source>
        <translation>message of bit alarm %1</translation>
    </message>
    <message>
        <source>位报警最多%1条：第%2至%3条未编译！</source>
        <translation>At most %1 bit alarms: alarms %2 to %3 were not compiled!</translation>
    </message>
    <message>
        <source>条件报警数量%1无效，条件报警未编译！</source>
        <translation>Invalid condition alarm count %1; the condition alarms were not compiled!</translation>
    </message>
    <message>
        <source>条件报警的语言数%1超出面板的%2种语言，按%3种编译！</source>
        <translation>The condition alarms&apos; %1 languages exceed the panel&apos;s %2; compiled with %3!</translation>
    </message>
    <message>
        <source>条件报警%1第%2级的信息</source>
        <translation>message of level %2 of condition alarm %1</translation>
    </message>
    <message>
        <source>条件报警最多%1条：第%2至%3条未编译！</source>
        <translation>At most %1 condition alarms: alarms %2 to %3 were not compiled!</translation>
    </message>
    <message>
        <source>报警信息不全：缺少的报警按空信息编译！</source>
        <translation>Alarm messages are missing; the missing ones were compiled empty!</translation>
    </message>
    <message>
        <source>数据采集%1通道%2的名称</source>
        <translation>name of channel %2 of data collection %1</translation>
    </message>
    <message>
        <source>数据采集%1最多%2个通道：第%3至%4个通道未编译！</source>
        <translation>Data collection %1 has at most %2 channels: channels %3 to %4 were not compiled!</translation>
    </message>
    <message>
        <source>数据采集%1设定%2个通道，定义了%3个：按%4个编译！</source>
        <translation>Data collection %1 is set to %2 channels and defines %3: compiled with %4!</translation>
    </message>
    <message>
        <source>配方名称</source>
        <translation>Recipe name</translation>
    </message>
    <message>
        <source>配方%1第%2个配方的名称</source>
        <translation>name of recipe %2 of recipe group %1</translation>
    </message>
    <message>
        <source>配方%1的第%2至%3个配方超出配方存储区，未编译！</source>
        <translation>Recipes %2 to %3 of recipe group %1 exceed the recipe memory and were not compiled!</translation>
    </message>
    <message>
        <source>配方%1设定%2个配方，定义了%3个：按%4个编译！</source>
        <translation>Recipe group %1 is set to %2 recipes and defines %3: compiled with %4!</translation>
    </message>
    <message>
        <source>全局宏最多%1个，未编译：%2</source>
        <translation>At most %1 global macros; not compiled: %2</translation>
    </message>
    <message>
        <source>全局宏部分被删掉</source>
        <translation>Some global macros were removed</translation>
    </message>
    <message>
        <source>本组态工程使用全局宏.......</source>
        <translation>This project uses global macros.......</translation>
    </message>
    <message>
        <source>初始化宏最多%1个，未编译：%2</source>
        <translation>At most %1 init macros; not compiled: %2</translation>
    </message>
    <message>
        <source>初始化宏部分被删掉</source>
        <translation>Some init macros were removed</translation>
    </message>
    <message>
        <source>本组态工程使用初始化宏.......</source>
        <translation>This project uses init macros.......</translation>
    </message>
    <message>
        <source>连接%1未编译其通讯设置：最多两个连接！</source>
        <translation>The settings of link %1 were not compiled: two links at most!</translation>
    </message>
    <message>
        <source>，</source>
        <comment>list separator</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>连接%1的波特率%2不受支持！</source>
        <translation>Link %1: baud rate %2 is not supported!</translation>
    </message>
    <message>
        <source>连接%1的设备%2的厂商%3不受支持！</source>
        <translation>Link %1: the maker %3 of device %2 is not supported!</translation>
    </message>
    <message>
        <source>连接%1最多%2个设备，未编译：%3</source>
        <translation>Link %1 takes at most %2 devices; not compiled: %3</translation>
    </message>
    <message>
        <source>数据传输最多%1条：第%2至%3条未编译！</source>
        <translation>At most %1 data transfers: transfers %2 to %3 were not compiled!</translation>
    </message>
    <message>
        <source>%1“%2”含有面板字库（GB2312）没有的字符，已按“?”编译！</source>
        <translation>%1 &quot;%2&quot; contains characters that the panel&apos;s font (GB2312) lacks; they were compiled as &quot;?&quot;!</translation>
    </message>
    <message>
        <source>用户等级%1的密码必须是数字（sUser%1PWD），编译停止！</source>
        <translation>The password of user level %1 must be a number (sUser%1PWD); the compile stopped!</translation>
    </message>
    <message>
        <source>最高权限密码必须是数字（sHighLevelPWD），编译停止！</source>
        <translation>The highest level password must be a number (sHighLevelPWD); the compile stopped!</translation>
    </message>
    <message>
        <source>文件%1写入失败，编译停止！</source>
        <translation>Writing file %1 failed; the compile stopped!</translation>
    </message>
    <message>
        <source>配方%1的第%2个配方有%3个数值，与配方长度%4不符，编译停止！</source>
        <translation>Recipe %2 of %1 has %3 values but the recipe length is %4: the compile stops!</translation>
    </message>
    <message>
        <source>全局宏列表有%1项，多于工程的%2个宏指令和函数库：面板不运行任何全局宏，请删去重复的项</source>
        <translation>The global macro list has %1 entries, more than the project&apos;s %2 macros and libraries: the panel runs no global macro. Remove the repeated entries.</translation>
    </message>
    <message>
        <source>初始化宏列表有%1项，多于工程的%2个宏指令和函数库：面板不运行任何宏指令，请删去重复的项</source>
        <translation>The init macro list has %1 entries, more than the project&apos;s %2 macros and libraries: the panel runs no macro at all. Remove the repeated entries.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source> 需要以管理员身份运行</source>
        <translation> must be run as administrator</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>无法写入文件夹 %1：%2</source>
        <translation>Cannot write to the folder %1: %2</translation>
    </message>
    <message>
        <source>请把程序复制到可写的文件夹，或以对该文件夹有写权限的用户运行。</source>
        <translation>Copy the program to a folder you can write to, or run it as a user who may write to this folder.</translation>
    </message>
</context>
</TS>
