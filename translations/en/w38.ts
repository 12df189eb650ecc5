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
<context>
    <name>QChartCommon</name>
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
    <message>
        <source>监控字地址：</source>
        <translation>Monitor word address:</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>DataType:</translation>
    </message>
    <message>
        <source>显示范围</source>
        <translation>Show Range</translation>
    </message>
    <message>
        <source>最小值：</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>最大值：</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>源范围</source>
        <translation>Source Range</translation>
    </message>
    <message>
        <source>常量</source>
        <translation>Const</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>范围类型：</source>
        <translation>RangeType:</translation>
    </message>
    <message>
        <source>两极柱</source>
        <translation>Bipolar Bar</translation>
    </message>
    <message>
        <source>中点:</source>
        <translation>middle</translation>
    </message>
    <message>
        <source>有效字符:0-9</source>
        <translation>Valid characters: 0-9</translation>
    </message>
    <message>
        <source>监控字地址</source>
        <translation>Monitor word address</translation>
    </message>
    <message>
        <source>最小值地址</source>
        <translation>Minimum address</translation>
    </message>
    <message>
        <source>最大值地址</source>
        <translation>Maximum address</translation>
    </message>
</context>
<context>
    <name>QChartCmColor</name>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>向上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>向下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>向左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>向右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>图  案：</source>
        <translation>Figure:</translation>
    </message>
    <message>
        <source>图案色：</source>
        <translation>Figure Color:</translation>
    </message>
    <message>
        <source>方  向：</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>mShowRect</source>
        <translation>mShowRect</translation>
    </message>
</context>
<context>
    <name>QChartMeter</name>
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
    <message>
        <source>监控字地址：</source>
        <translation>Monitor word address:</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>DataType:</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>显示方向：</source>
        <translation>DisplayDirection:</translation>
    </message>
    <message>
        <source>顺时针</source>
        <translation>Clockwise</translation>
    </message>
    <message>
        <source>逆时针</source>
        <translation>Anticlockwise</translation>
    </message>
    <message>
        <source>显示范围</source>
        <translation>Show Range</translation>
    </message>
    <message>
        <source>最小值：</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>最大值：</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>写入地址</source>
        <translation>Write address</translation>
    </message>
</context>
<context>
    <name>QChartMeColor</name>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>显示颜色：</source>
        <translation>Display Color:</translation>
    </message>
    <message>
        <source>背景颜色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>细直线</source>
        <translation>Thin Line</translation>
    </message>
    <message>
        <source>粗直线</source>
        <translation>Wide Line</translation>
    </message>
    <message>
        <source>菱形</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>三角形</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>指针类型：</source>
        <translation>NeedleType:</translation>
    </message>
    <message>
        <source>形状：</source>
        <translation>Shape:</translation>
    </message>
    <message>
        <source>半圆指针向上</source>
        <translation>Pointer of semi-circle up</translation>
    </message>
    <message>
        <source>全圆指针向上</source>
        <translation>Pointer of circle up</translation>
    </message>
    <message>
        <source>全圆指针向下</source>
        <translation>Pointer of circle down</translation>
    </message>
    <message>
        <source>四分之三圆指针向上</source>
        <translation>Pointer of three-fourths circle up</translation>
    </message>
    <message>
        <source>标尺颜色：</source>
        <translation>Scale Color:</translation>
    </message>
    <message>
        <source>显示主刻度</source>
        <translation>Show Primary Scale</translation>
    </message>
    <message>
        <source>主刻度分割数：</source>
        <translation>Primary Scale Divisions</translation>
    </message>
    <message>
        <source>显示刻度值</source>
        <translation>Show Scale Values</translation>
    </message>
    <message>
        <source>显示次刻度</source>
        <translation>Show secondary Scale</translation>
    </message>
    <message>
        <source>次刻度分割数：</source>
        <translation>Secondary Scale Divisions</translation>
    </message>
</context>
</TS>
