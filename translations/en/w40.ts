<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>状态</source>
        <translation>State</translation>
    </message>
    <message>
        <source>状态:</source>
        <translation>State:</translation>
    </message>
</context>
</TS>
