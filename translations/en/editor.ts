<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>EditorActions</name>
    <message>
        <source>没有建立数据采集</source>
        <translation>Haven&apos;t set up the data collection</translation>
    </message>
    <message>
        <source>尚未建立历史采集！</source>
        <translation>No data collection has been set up yet!</translation>
    </message>
    <message>
        <source>单击画面放置%1；按 Esc 放弃</source>
        <translation>Click to place the %1; Esc drops it</translation>
    </message>
</context>
<context>
    <name>VtlDrawScene</name>
    <message>
        <source>启动</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>剪贴板中的图形数据已损坏，未粘贴任何图形。</source>
        <translation>The shapes on the clipboard are damaged; nothing was pasted.</translation>
    </message>
    <message>
        <source>模拟状态</source>
        <translation>Simulation state</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>目标画面“%1”不存在</source>
        <translation>The target screen &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>%1个控件的目标画面不存在，编译失败...</source>
        <translation>%1 controls switch to screens that do not exist, compile failed...</translation>
    </message>
</context>
</TS>
