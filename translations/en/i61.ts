<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MainWindow</name>
    <message>
        <source>以下控件仍切换到此画面：</source>
        <translation>These controls still switch to it:</translation>
    </message>
</context>
<context>
    <name>VtlDrawScene</name>
    <message>
        <source>目标画面“%1”不存在</source>
        <translation>The target screen "%1" does not exist</translation>
    </message>
    <message>
        <source>%1个控件的目标画面不存在，编译失败...</source>
        <translation>%1 controls switch to screens that do not exist, compile failed...</translation>
    </message>
</context>
<context>
    <name>SystemPropertyDialog</name>
    <message>
        <source>用户等级%1</source>
        <translation>user level %1</translation>
    </message>
    <message>
        <source>最高权限</source>
        <translation>the highest level</translation>
    </message>
    <message>
        <source>%1的密码必须是不大于2147483647的数字！</source>
        <translation>The password of %1 must be a number of at most 2147483647.</translation>
    </message>
</context>
<context>
    <name>DownLoadDlg</name>
    <message>
        <source>系统设置编译失败，下载停止</source>
        <translation>The system settings did not compile: download stopped</translation>
    </message>
</context>
<context>
    <name>downloadTrd</name>
    <message>
        <source>系统参数文件未能重新生成，下载停止</source>
        <translation>The system parameter file could not be made again: download stopped</translation>
    </message>
</context>
</TS>
