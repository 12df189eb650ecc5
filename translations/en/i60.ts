<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DisplayAddressUse</name>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>地址一览表导出失败：%1</source>
        <translation>The address list could not be exported: %1</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>保存文件出错</source>
        <translation>Error saving the file</translation>
    </message>
    <message>
        <source>文件无法写入：%1</source>
        <translation>The file could not be written: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>无法写入文件夹 %1：%2</source>
        <translation>Cannot write to the folder %1: %2</translation>
    </message>
    <message>
        <source>请把程序复制到可写的文件夹，或以对该文件夹有写权限的用户运行。</source>
        <translation>Copy the program to a folder you can write to, or run it as a user who may write to this folder.</translation>
    </message>
</context>
<context>
    <name>QStaticPictureDlg</name>
    <message>
        <source>GIF文件无法读取，或其画布超过每边%1像素、共%2像素，无法添加！</source>
        <translation>The GIF file cannot be read, or its canvas is over %1 pixels a side or %2 pixels in all; it cannot be added!</translation>
    </message>
</context>
</TS>
