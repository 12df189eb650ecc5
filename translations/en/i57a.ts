<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QAlarmControlGenDlg</name>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>清除日期：</source>
        <translation>Clear date:</translation>
    </message>
    <message>
        <source>清除时间：</source>
        <translation>Clear time:</translation>
    </message>
</context>
<context>
    <name>RecipePropertyDialog</name>
    <message>
        <source>第%1行：%2，数据导入失败！</source>
        <translation>Line %1: %2; data import failed!</translation>
    </message>
    <message>
        <source>第%1行第%2列：“%3”不是%4，数据导入失败！</source>
        <translation>Line %1, column %2: "%3" is not %4; data import failed!</translation>
    </message>
    <message>
        <source>应为“%1”及其值</source>
        <translation>"%1" and its value expected</translation>
    </message>
    <message>
        <source>“%1”不是%2到%3之间的整数</source>
        <translation>"%1" is not an integer from %2 to %3</translation>
    </message>
    <message>
        <source>“%1”应为0或1</source>
        <translation>"%1" is neither 0 nor 1</translation>
    </message>
    <message>
        <source>名称行超过20个字符</source>
        <translation>the name line is longer than 20 characters</translation>
    </message>
    <message>
        <source>描述行超过45个字符</source>
        <translation>the description line is longer than 45 characters</translation>
    </message>
    <message>
        <source>“%1”不是可选的数据类型</source>
        <translation>"%1" is not one of the data types</translation>
    </message>
    <message>
        <source>应有%1行数据，文件只有%2行</source>
        <translation>%1 data lines expected, the file has %2</translation>
    </message>
    <message>
        <source>数字</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>%1到%2之间的整数</source>
        <translation>an integer from %1 to %2</translation>
    </message>
</context>
</TS>
