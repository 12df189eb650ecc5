<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DonutDlg</name>
    <message>
        <source>柱状图</source>
        <translation>Bar Graph</translation>
    </message>
    <message>
        <source>仪表</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>圆环</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>数据属性</source>
        <translation>Datap Property</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>DataType</translation>
    </message>
    <message>
        <source>监控字地址：</source>
        <translation>Monitor word address:</translation>
    </message>
    <message>
        <source>显示范围</source>
        <translation>Show Range</translation>
    </message>
    <message>
        <source>最小值：</source>
        <translation>MIN:</translation>
    </message>
    <message>
        <source>最大值：</source>
        <translation>MAX:</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>画圆环</source>
        <translation>Draw Ring</translation>
    </message>
    <message>
        <source>画圆弧</source>
        <translation>drawArc</translation>
    </message>
    <message>
        <source>线 型：</source>
        <translation>LineType</translation>
    </message>
    <message>
        <source>透明线</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>SolidLine</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>Dashed</translation>
    </message>
    <message>
        <source>短划线</source>
        <translation>Short Line</translation>
    </message>
    <message>
        <source>点划线</source>
        <translation>Point line</translation>
    </message>
    <message>
        <source>两点划线</source>
        <translation>Crossed</translation>
    </message>
    <message>
        <source>线 宽：</source>
        <translation>LineWidth:</translation>
    </message>
    <message>
        <source>圆环半径</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>圆弧起始角</source>
        <translation>stangle</translation>
    </message>
    <message>
        <source>圆弧跨度</source>
        <translation>span</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>线颜色：</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>16位整数</source>
        <translation>16-Bit Signed Int</translation>
    </message>
    <message>
        <source>32位整数</source>
        <translation>32-Bit Signed Int</translation>
    </message>
    <message>
        <source>16位BCD码</source>
        <translation>16-Bit BCD</translation>
    </message>
    <message>
        <source>32位BCD码</source>
        <translation>32-Bit BCD</translation>
    </message>
    <message>
        <source>32位浮点数</source>
        <translation>32-Bit Float</translation>
    </message>
</context>
</TS>
