<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CompileActions</name>
    <message>
        <source>工程管理器:显示设置 启动logo画面号错误</source>
        <translation>Project manager: display settings: the start logo screen number is wrong</translation>
    </message>
    <message>
        <source>工程管理器:显示设置 待机画面号错误</source>
        <translation>Project manager: display settings: the standby screen number is wrong</translation>
    </message>
    <message>
        <source>error:初始化宏引用了未编译通过的宏指令 %1</source>
        <translation>error:the init macro refers to the macro %1, which did not compile</translation>
    </message>
    <message>
        <source>error:初始化宏引用的宏指令 %1 不存在</source>
        <translation>error:the macro %1 the init macro refers to does not exist</translation>
    </message>
    <message>
        <source>error:全局宏引用了未编译通过的宏指令 %1</source>
        <translation>error:the global macro refers to the macro %1, which did not compile</translation>
    </message>
    <message>
        <source>error:全局宏引用的宏指令%1 不存在</source>
        <translation>error:the macro %1 the global macro refers to does not exist</translation>
    </message>
    <message>
        <source>error:画面 %1 引用了未编译通过的脚本 %2</source>
        <translation>error:screen %1 refers to the script %2, which did not compile</translation>
    </message>
    <message>
        <source>error:画面 %1 引用的脚本 %2 不存在</source>
        <translation>error:the script %2 screen %1 refers to does not exist</translation>
    </message>
</context>
</TS>
