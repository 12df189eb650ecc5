<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>XYtrend</name>
    <message>
        <source>曲线表已满（9条），不显示曲线</source>
        <translation>The curve table is full (9 curves): no curve is shown</translation>
    </message>
</context>
</TS>
