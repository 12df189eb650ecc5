<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ImageLibraryDialog</name>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>LoadShape</name>
    <message>
        <source>外形</source>
        <translation>Shape</translation>
    </message>
</context>
</TS>
