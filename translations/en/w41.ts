<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QRectDlg</name>
    <message>
        <source>透明线</source>
        <translation>Transparent Line</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>SolidLine</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>DashedLine</translation>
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
        <translation>Tpoints</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>前景色：</source>
        <translation>FG Color:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>线 型：</source>
        <translation>LineType:</translation>
    </message>
    <message>
        <source>线 宽：</source>
        <translation>LineWidth:</translation>
    </message>
    <message>
        <source>样  式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Rect</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rect</translation>
    </message>
</context>
<context>
    <name>QLineDlg</name>
    <message>
        <source>透明线</source>
        <translation>Transparent Line</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>SolidLine</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>DashedLine</translation>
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
        <translation>Tpoints</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>前景色：</source>
        <translation>FG Color:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>线 型：</source>
        <translation>LineType:</translation>
    </message>
    <message>
        <source>线 宽：</source>
        <translation>LineWidth:</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>末端箭头：</source>
        <translation>End Arrow:</translation>
    </message>
    <message>
        <source>端点形状：</source>
        <translation>End shape:</translation>
    </message>
    <message>
        <source>无形状</source>
        <translation>Shapeless</translation>
    </message>
    <message>
        <source>实心三角形</source>
        <translation>Filled Triangle</translation>
    </message>
    <message>
        <source>向右箭头</source>
        <translation> E-resize</translation>
    </message>
    <message>
        <source>折三角形</source>
        <translation>Fold Triangle</translation>
    </message>
    <message>
        <source>菱形</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>半圆</source>
        <translation>semi-circle</translation>
    </message>
</context>
<context>
    <name>RoundedRectGenDlg</name>
    <message>
        <source>透明线</source>
        <translation>Transparent Line</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>SolidLine</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>DashedLine</translation>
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
        <translation>Tpoints</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>前景色：</source>
        <translation>FG Color:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>线 型：</source>
        <translation>LineType:</translation>
    </message>
    <message>
        <source>线 宽：</source>
        <translation>LineWidth:</translation>
    </message>
    <message>
        <source>样式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>半径</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>X弯道半径：</source>
        <translation>X Bend Radius</translation>
    </message>
    <message>
        <source>Y弯道半径：</source>
        <translation>Y Bend Radius</translation>
    </message>
</context>
<context>
    <name>ArcGenDlg</name>
    <message>
        <source>透明线</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>Dashed</translation>
    </message>
    <message>
        <source>短划线</source>
        <translation>ShortDeshed</translation>
    </message>
    <message>
        <source>点划线</source>
        <translation>DotDash</translation>
    </message>
    <message>
        <source>两点划线</source>
        <translation>Crossed</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BK Color:</translation>
    </message>
    <message>
        <source>前景色：</source>
        <translation>FG Color:</translation>
    </message>
    <message>
        <source>样  式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Perproty</translation>
    </message>
    <message>
        <source>线 宽：</source>
        <translation>LineWidth:</translation>
    </message>
    <message>
        <source>线 型：</source>
        <translation>LineType</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Alpha</translation>
    </message>
</context>
<context>
    <name>TableDlg</name>
    <message>
        <source>透明线</source>
        <translation>Transparent Line</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>SolidLine</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>DashedLine</translation>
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
        <translation>Tpoints</translation>
    </message>
    <message>
        <source>横向个数：</source>
        <translation>Horizontal Number</translation>
    </message>
    <message>
        <source>纵向个数：</source>
        <translation>Vertical Number:</translation>
    </message>
    <message>
        <source>线条类型：</source>
        <translation>LineType:</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>线条颜色：</source>
        <translation>Line Color:</translation>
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
        <source>透明度：</source>
        <translation>Alpha:</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Border</translation>
    </message>
</context>
<context>
    <name>ScalesDlg</name>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>文本色：</source>
        <translation>TextColor</translation>
    </message>
    <message>
        <source>线条色：</source>
        <translation>Line Color:</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>文本方向：</source>
        <translation>Text Orientation:</translation>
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
        <source>小数位：</source>
        <translation>Fractional Digits:</translation>
    </message>
    <message>
        <source>显示刻度值</source>
        <translation>Show Primary Scale Values</translation>
    </message>
    <message>
        <source>主刻度分割数：</source>
        <translation>Primary Scale Divisions</translation>
    </message>
    <message>
        <source>副刻度分割数：</source>
        <translation>SubScale Num</translation>
    </message>
</context>
<context>
    <name>qScale</name>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>最小值不能大于最大值</source>
        <translation>The minimum value cannot be greater than the maximum</translation>
    </message>
</context>
<context>
    <name>StaticTextDlg</name>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>字 体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>字 距：</source>
        <translation>Distance:</translation>
    </message>
    <message>
        <source>大 小：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>对 齐：</source>
        <translation>Align:</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>centered</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Alignleft</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>AlignRight</translation>
    </message>
    <message>
        <source>透明度：</source>
        <translation>Alpha:</translation>
    </message>
    <message>
        <source>语 言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>颜  色：</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>前景色：</source>
        <translation>FG Color:</translation>
    </message>
    <message>
        <source>样  式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>UnderLine</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Adaptive</translation>
    </message>
    <message>
        <source>宋体</source>
        <translation>Arial</translation>
    </message>
</context>
<context>
    <name>StaticTexts</name>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>StaticText</translation>
    </message>
</context>
<context>
    <name>QFlowBlockGenDlg</name>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>流动块前景色：</source>
        <translation>FG Color:</translation>
    </message>
    <message>
        <source>流动块背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>管道前景色：</source>
        <translation>Pipe FG Color:</translation>
    </message>
    <message>
        <source>管道背景色：</source>
        <translation>Pipe BG Color</translation>
    </message>
    <message>
        <source>边  框  色：</source>
        <translation>Border Color:</translation>
    </message>
    <message>
        <source>样 式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>流动方向：</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>流动块数：</source>
        <translation>Blocks:</translation>
    </message>
    <message>
        <source>流动速度：</source>
        <translation>Flow velocity:</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>触发地址：</source>
        <translation>Trigger Addr</translation>
    </message>
    <message>
        <source>显示方式</source>
        <translation>Display Type</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>竖直</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>无边线</source>
        <translation>No Border</translation>
    </message>
</context>
<context>
    <name>qFlowBlock</name>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>FlowBlock</translation>
    </message>
</context>
<context>
    <name>QStaticPictureDlg</name>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>GIF显示器</source>
        <translation>GIF Display</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>BasicSet</translation>
    </message>
    <message>
        <source>图片属性</source>
        <translation>Picture Prop</translation>
    </message>
    <message>
        <source>选择图片：</source>
        <translation>Select Pic</translation>
    </message>
    <message>
        <source>运行测试</source>
        <translation>Run Testing</translation>
    </message>
    <message>
        <source>停止运行</source>
        <translation>Stop Running</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>控制</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>受位控制</source>
        <translation>By Bit Control</translation>
    </message>
    <message>
        <source>控制位：</source>
        <translation>Control Bit:</translation>
    </message>
    <message>
        <source>有效状态：</source>
        <translation>Valid State:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
</context>
</TS>
