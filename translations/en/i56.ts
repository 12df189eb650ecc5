<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DownLoadDlg</name>
    <message>
        <source>两次下载之间的秒数（1到86400）</source>
        <translation>Seconds between two downloads (1 to 86400)</translation>
    </message>
    <message>
        <source>下载的次数；不填则一直下载到停止</source>
        <translation>How many downloads; empty: until stopped</translation>
    </message>
    <message>
        <source>自动下载未能开始下一次下载，已停止</source>
        <translation>Automatic download could not start the next download and stopped</translation>
    </message>
    <message>
        <source>自动下载：第%1次，共%2次</source>
        <translation>Automatic download: %1 of %2</translation>
    </message>
    <message>
        <source>自动下载：第%1次</source>
        <translation>Automatic download: %1</translation>
    </message>
    <message>
        <source>下载未完成，自动下载已停止</source>
        <translation>The download did not finish, automatic download stopped</translation>
    </message>
    <message>
        <source>自动下载完成</source>
        <translation>Automatic download finished</translation>
    </message>
    <message>
        <source>自动下载已停止</source>
        <translation>Automatic download stopped</translation>
    </message>
</context>
</TS>
