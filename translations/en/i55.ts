<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>SystemSettings</name>
    <message>
        <source>配方%1的第%2个配方有%3个数值，与配方长度%4不符，编译停止！</source>
        <translation>Recipe %2 of %1 has %3 values but the recipe length is %4: the compile stops!</translation>
    </message>
</context>
<context>
    <name>DataTransPropertyDialog</name>
    <message>
        <source>%1%2起的%3个数据到%4%5，超出内部地址%4%6！</source>
        <translation>%1 %3 data from %2 reach %4%5, past the internal address %4%6!</translation>
    </message>
</context>
</TS>
