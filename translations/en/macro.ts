<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MacroActions</name>
    <message>
        <source>添加宏指令</source>
        <translation>AddMacro</translation>
    </message>
    <message>
        <source>添加函数库</source>
        <translation>Add FuncLib</translation>
    </message>
    <message>
        <source>正在查找宏指令 &apos;%1&apos;...</source>
        <translation>Finding macro &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>位置: %1-画面宏指令 第%2项</source>
        <translation>Place: %1 - screen macro, entry %2</translation>
    </message>
    <message>
        <source>位置: %1-%2 (%3,%4)</source>
        <translation>Place: %1 - %2 (%3,%4)</translation>
    </message>
    <message>
        <source>位置: 全局宏 第%1项</source>
        <translation>Place: global macros, entry %1</translation>
    </message>
    <message>
        <source>位置: 初始化宏 第%1项</source>
        <translation>Place: init macros, entry %1</translation>
    </message>
    <message>
        <source>没有找到宏指令 &apos;%1&apos; 的使用</source>
        <translation>No use of macro &apos;%1&apos; found</translation>
    </message>
    <message>
        <source>%1 个结果被找到</source>
        <translation>%1 found</translation>
    </message>
</context>
</TS>
