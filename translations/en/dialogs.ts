<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AlarmListDlg</name>
    <message>
        <source>宋体</source>
        <translation>Arial</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>报警显示器</source>
        <translation>AlarmDisplay</translation>
    </message>
    <message>
        <source>历史报警显示器</source>
        <translation>History AlarmDisplay</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>BasicSet</translation>
    </message>
    <message>
        <source>权限设置</source>
        <translation>permissionSet</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>AlarmList</translation>
    </message>
</context>
<context>
    <name>AlarmbarDlg</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>动态报警条</source>
        <translation>DynamicAlarm List</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>BasicSet</translation>
    </message>
    <message>
        <source>权限设置</source>
        <translation>permissionSet</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dynamic Alarm List</translation>
    </message>
</context>
<context>
    <name>ArcDlg</name>
    <message>
        <source>扇形</source>
        <translation>Arc</translation>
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
        <translation>Short dashes</translation>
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
        <translation>Property</translation>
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
    <name>BitWidget</name>
    <message>
        <source>地址</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>位地址：</source>
        <translation>Bit Addr</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Operate</translation>
    </message>
    <message>
        <source>置位</source>
        <translation>Set ON</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>Set OFF</translation>
    </message>
    <message>
        <source>点动</source>
        <translation>Dot</translation>
    </message>
    <message>
        <source>交替</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>操作类型：</source>
        <translation>Operate Type</translation>
    </message>
    <message>
        <source>写入地址</source>
        <translation>Write Address</translation>
    </message>
</context>
<context>
    <name>DataGroupGenDlg</name>
    <message>
        <source>触发地址</source>
        <translation>Trigger Addr</translation>
    </message>
    <message>
        <source>读取地址</source>
        <translation>Read addr</translation>
    </message>
    <message>
        <source>采样地址</source>
        <translation>Sample address</translation>
    </message>
    <message>
        <source>通道设置</source>
        <translation>Channel Settings</translation>
    </message>
    <message>
        <source>当前通道：</source>
        <translation>current Channel:</translation>
    </message>
    <message>
        <source>通道总数：</source>
        <translation>Channel Total:</translation>
    </message>
    <message>
        <source>最 小 值：</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>最 大 值：</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>线    型：</source>
        <translation>LineType:</translation>
    </message>
    <message>
        <source>显示颜色：</source>
        <translation>Display Color:</translation>
    </message>
    <message>
        <source>从左到右</source>
        <translation>Left to Right</translation>
    </message>
    <message>
        <source>从右到左</source>
        <translation>Right to Left</translation>
    </message>
    <message>
        <source>画点标记</source>
        <translation>Draw Point Marker</translation>
    </message>
    <message>
        <source>画连接线</source>
        <translation>Draw Connected Line</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>触发地址：</source>
        <translation>Trigger Addr</translation>
    </message>
    <message>
        <source>读取地址：</source>
        <translation>ReadAddress:</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>底  色：</source>
        <translation>Btm color</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>DataType:</translation>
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
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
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
        <source>采样方式：</source>
        <translation>Sample mode:</translation>
    </message>
    <message>
        <source>常量</source>
        <translation>Const</translation>
    </message>
    <message>
        <source>采样点数：</source>
        <translation>Sampling Count:</translation>
    </message>
    <message>
        <source>采样地址：</source>
        <translation>Sample address:</translation>
    </message>
</context>
<context>
    <name>DialogKit</name>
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
        <source>%1（不存在）</source>
        <translation>%1 (missing)</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (missing)</translation>
    </message>
</context>
<context>
    <name>ChartPageParts</name>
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
        <translation>Data Property</translation>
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
    <name>DonutDlg</name>
    <message>
        <source>监控字地址</source>
        <translation>Monitor word address</translation>
    </message>
    <message>
        <source>数据属性</source>
        <translation>Data Property</translation>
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
        <translation>Start angle</translation>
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
    <name>DropDownListDlg</name>
    <message>
        <source>基本属性</source>
        <translation>General</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>总项目数：</source>
        <translation>Items:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>对   齐：</source>
        <translation>Align:</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>AlignLeft</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>字地址：</source>
        <translation>Word address:</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>DataType:</translation>
    </message>
    <message>
        <source>下拉列表</source>
        <translation>Drop-down list</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>项目资料</source>
        <translation>Project information</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>字地址</source>
        <translation>word addr</translation>
    </message>
    <message>
        <source>状态值</source>
        <translation>State value</translation>
    </message>
    <message>
        <source>超出范围</source>
        <translation>out of range</translation>
    </message>
    <message>
        <source>文本色：</source>
        <translation>TextColor</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>AlignRight</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>centered</translation>
    </message>
    <message>
        <source>方  向：</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>向下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>向上</source>
        <translation>Up</translation>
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
        <source>宏指令</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>使用宏指令</source>
        <translation>Use Macro</translation>
    </message>
    <message>
        <source>写宏</source>
        <translation>Write Macro</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Data</translation>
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
        <source>权限设置</source>
        <translation>PermissionSet</translation>
    </message>
    <message>
        <source>下拉框</source>
        <translation>DropDownList</translation>
    </message>
    <message>
        <source>添加宏</source>
        <translation>Add Macro</translation>
    </message>
    <message>
        <source>请选择一个已编译的宏</source>
        <translation>Choose a compiled macro</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ExteriorWidget</name>
    <message>
        <source>文本属性</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>输入文本</source>
        <translation>Enter Text</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>centered</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>AlignRight</translation>
    </message>
    <message>
        <source>对齐：</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>文本色：</source>
        <translation>TextColor</translation>
    </message>
    <message>
        <source>字体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>大小：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>从0状态复制文字</source>
        <translation>Copy text from 0 states</translation>
    </message>
    <message>
        <source>外形属性</source>
        <translation>Shape prop</translation>
    </message>
    <message>
        <source>从0状态复制外形</source>
        <translation>Copy shape from 0 states</translation>
    </message>
    <message>
        <source>从图库导入图片</source>
        <translation>Import pictures from the gallery</translation>
    </message>
    <message>
        <source>从文件导入图片</source>
        <translation>Imported pictures from file</translation>
    </message>
    <message>
        <source>不使用图片</source>
        <translation>No Pic</translation>
    </message>
    <message>
        <source>终端3D按钮效果</source>
        <translation>Terminal 3d button effect</translation>
    </message>
    <message>
        <source>图库路径：</source>
        <translation>Gallery path</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>透明度：</source>
        <translation>Alpha:</translation>
    </message>
    <message>
        <source>选择状态</source>
        <translation>Select State</translation>
    </message>
    <message>
        <source>文本闪烁</source>
        <translation>Twinkling</translation>
    </message>
    <message>
        <source>语 言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>宋体</source>
        <translation>Arial</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
</context>
<context>
    <name>FunctionWdiget</name>
    <message>
        <source>清除全部历史数据</source>
        <translation>Clear all historical data</translation>
    </message>
    <message>
        <source>历史数据上移</source>
        <translation>Historical data up</translation>
    </message>
    <message>
        <source>历史数据下移</source>
        <translation>Historical data down</translation>
    </message>
    <message>
        <source>历史数据上翻页</source>
        <translation>Historical data On the page</translation>
    </message>
    <message>
        <source>历史数据下翻页</source>
        <translation>Historical data down the page</translation>
    </message>
    <message>
        <source>历史数据导出</source>
        <translation>Export historical data</translation>
    </message>
    <message>
        <source>当前配方写入PLC</source>
        <translation>The current recipe is written to PLC</translation>
    </message>
    <message>
        <source>从PLC读当前配方</source>
        <translation>Read the current recipe from PLC</translation>
    </message>
    <message>
        <source>前一个配方</source>
        <translation>The former recipe</translation>
    </message>
    <message>
        <source>后一个配方</source>
        <translation>The next recipe</translation>
    </message>
    <message>
        <source>当前配方保存</source>
        <translation>Save the current recipe</translation>
    </message>
    <message>
        <source>配方读取及保存</source>
        <translation>Read and save the recipe</translation>
    </message>
    <message>
        <source>重载配方</source>
        <translation>Overloaded Recipe</translation>
    </message>
    <message>
        <source>当前配方删除</source>
        <translation>Delete the current recipe</translation>
    </message>
    <message>
        <source>配方导出</source>
        <translation>Export recipes</translation>
    </message>
    <message>
        <source>配方导入</source>
        <translation>Import recipes</translation>
    </message>
    <message>
        <source>配方添加</source>
        <translation>Add a recipe</translation>
    </message>
    <message>
        <source>确认报警</source>
        <translation>Acknowledge alarm</translation>
    </message>
    <message>
        <source>清除报警</source>
        <translation>Clear alarms</translation>
    </message>
    <message>
        <source>报警声音开关</source>
        <translation>Alarm sound on/off</translation>
    </message>
    <message>
        <source>清除历史报警数据</source>
        <translation>Clear alarm history</translation>
    </message>
    <message>
        <source>报警控件报警上移</source>
        <translation>Alarm control alarm up</translation>
    </message>
    <message>
        <source>报警控件报警下移</source>
        <translation>Alarm control alarm down</translation>
    </message>
    <message>
        <source>报警控件报警上翻页</source>
        <translation>Alarm control up page</translation>
    </message>
    <message>
        <source>报警控件报警下翻页</source>
        <translation>Alarm control down page</translation>
    </message>
    <message>
        <source>历史报警控件报警上移</source>
        <translation>Historical alarm control alarm up</translation>
    </message>
    <message>
        <source>历史报警控件报警下移</source>
        <translation>Historical alarm control alarm down</translation>
    </message>
    <message>
        <source>历史报警控件报警上翻页</source>
        <translation>Historical alarm control alarm uppage</translation>
    </message>
    <message>
        <source>历史报警控件报警下翻页</source>
        <translation>Historical alarm control alarm downpage</translation>
    </message>
    <message>
        <source>历史报警导出</source>
        <translation>Export alarm history</translation>
    </message>
    <message>
        <source>USB下载</source>
        <translation>USB DownLoad</translation>
    </message>
    <message>
        <source>U盘下载</source>
        <translation>USB Drive Download</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Function Settings</translation>
    </message>
    <message>
        <source>功能：</source>
        <translation>Function:</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>背景灯开关</source>
        <translation>Background Light Switch</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>System Settings</translation>
    </message>
    <message>
        <source>系统重启</source>
        <translation>System Reboot</translation>
    </message>
    <message>
        <source>设置屏保时间</source>
        <translation>Setting Screensaver Time</translation>
    </message>
    <message>
        <source>触摸校正</source>
        <translation>Touch Check</translation>
    </message>
    <message>
        <source>设置系统时间</source>
        <translation>Set The System Time</translation>
    </message>
    <message>
        <source>更改用户等级</source>
        <translation>Change user level</translation>
    </message>
    <message>
        <source>注销用户等级</source>
        <translation>Cancel user level</translation>
    </message>
    <message>
        <source>触摸声音开关</source>
        <translation>Touch Voice Switch</translation>
    </message>
    <message>
        <source>历史数据操作</source>
        <translation>Historical data operation</translation>
    </message>
    <message>
        <source>配方操作</source>
        <translation>Recipe Operation</translation>
    </message>
    <message>
        <source>报警操作</source>
        <translation>Alarm Operation</translation>
    </message>
    <message>
        <source>语言切换</source>
        <translation>LangSwitcher</translation>
    </message>
    <message>
        <source>无线设置</source>
        <translation>Wifi</translation>
    </message>
    <message>
        <source>背光调节</source>
        <translation>Backlight Adjustment</translation>
    </message>
    <message>
        <source>下载方式</source>
        <translation>Download Mode</translation>
    </message>
</context>
<context>
    <name>MFBtnDlg</name>
    <message>
        <source>多功能按钮</source>
        <translation>Multi-button</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>BasicSet</translation>
    </message>
    <message>
        <source>线圈地址设置</source>
        <translation>coil Addr Setting</translation>
    </message>
    <message>
        <source>位地址 ：</source>
        <translation>Bit address:</translation>
    </message>
    <message>
        <source>操作类型：</source>
        <translation>Operate Type</translation>
    </message>
    <message>
        <source>置位</source>
        <translation>Set ON</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>Set OFF</translation>
    </message>
    <message>
        <source>交替</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>点动</source>
        <translation>Dot</translation>
    </message>
    <message>
        <source>画面操作设置</source>
        <translation>Screen operation setting</translation>
    </message>
    <message>
        <source>跳转到指定画面</source>
        <translation>Jump To A Specified screen</translation>
    </message>
    <message>
        <source>返回上一个画面</source>
        <translation>Return on a Screen</translation>
    </message>
    <message>
        <source>打开窗口</source>
        <translation>Open Window</translation>
    </message>
    <message>
        <source>关闭窗口</source>
        <translation>Close Window</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>字地址设置</source>
        <translation>Word Address Settings</translation>
    </message>
    <message>
        <source>字地址： </source>
        <translation>Word Addr:</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>DataType:</translation>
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
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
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
        <source>用户输入</source>
        <translation>User Input</translation>
    </message>
    <message>
        <source>设置数据</source>
        <translation>Setting Data</translation>
    </message>
    <message>
        <source>数据值：</source>
        <translation>DataValue:</translation>
    </message>
    <message>
        <source>功能列表：</source>
        <translation>List Of Features:</translation>
    </message>
    <message>
        <source>添加线圈操作</source>
        <translation>Add a coil operation</translation>
    </message>
    <message>
        <source>添加画面操作</source>
        <translation>Add a screen operation</translation>
    </message>
    <message>
        <source>添加字操作</source>
        <translation>Add a word operation</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>使用宏指令</source>
        <translation>Use Macro</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>写宏</source>
        <translation>Write Macro</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>外观设置</source>
        <translation>AppearanceSet</translation>
    </message>
    <message>
        <source>权限设置</source>
        <translation>PermissionSet</translation>
    </message>
    <message>
        <source>打开画面</source>
        <translation>Open Screen</translation>
    </message>
    <message>
        <source>返回画面</source>
        <translation>Back Screen</translation>
    </message>
    <message>
        <source>Bit Addr：</source>
        <translation>Bit Addr:</translation>
    </message>
    <message>
        <source>Word Addr：</source>
        <translation>Word Addr:</translation>
    </message>
    <message>
        <source>Data Type：</source>
        <translation>Data Type:</translation>
    </message>
    <message>
        <source>线圈操作-</source>
        <translation>Coil Operation-</translation>
    </message>
    <message>
        <source>字操作-</source>
        <translation>Word Operation-</translation>
    </message>
    <message>
        <source>画面操作-</source>
        <translation>Screen Operation-</translation>
    </message>
    <message>
        <source>未知操作-</source>
        <translation>Unknown operation-</translation>
    </message>
    <message>
        <source>位地址</source>
        <translation>bit addr</translation>
    </message>
    <message>
        <source>字地址</source>
        <translation>word addr</translation>
    </message>
    <message>
        <source>添加宏</source>
        <translation>Add Macro</translation>
    </message>
</context>
<context>
    <name>Monitorwidget</name>
    <message>
        <source>启用指示灯功能</source>
        <translation>Enable Indicator Function</translation>
    </message>
    <message>
        <source>双态监视</source>
        <translation>Two-state Monitoring</translation>
    </message>
    <message>
        <source>位地址</source>
        <translation>bit addr</translation>
    </message>
    <message>
        <source>字地址</source>
        <translation>word addr</translation>
    </message>
    <message>
        <source>地址类型：</source>
        <translation>AddrType:</translation>
    </message>
    <message>
        <source>字的位：</source>
        <translation>word bits</translation>
    </message>
    <message>
        <source>与操作地址相同</source>
        <translation>Same With Operate Addr</translation>
    </message>
    <message>
        <source>监视地址：</source>
        <translation>Monitor Addr</translation>
    </message>
    <message>
        <source>多态监视</source>
        <translation>Polymorphic Monitoring</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>DataType:</translation>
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
        <source>状态</source>
        <translation>State</translation>
    </message>
    <message>
        <source>设定自定义状态值</source>
        <translation>Set Status Values</translation>
    </message>
    <message>
        <source>状态数：</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>监视地址</source>
        <translation>Monitor Addr</translation>
    </message>
</context>
<context>
    <name>QAlarmControlGenDlg</name>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>消息</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>标题填充</source>
        <translation>Title fill</translation>
    </message>
    <message>
        <source>背 景 色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>文字颜色：</source>
        <translation>Text Color:</translation>
    </message>
    <message>
        <source>字   体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>语   言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>消    息：</source>
        <translation>Message:</translation>
    </message>
    <message>
        <source>大   小：</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>文本属性</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>文 本 色：</source>
        <translation>Text Color:</translation>
    </message>
    <message>
        <source>行    数：</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>边框填充</source>
        <translation>Border pad</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>背景色:</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>时间显示</source>
        <translation>Time Display</translation>
    </message>
    <message>
        <source>时    间：</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>日期显示</source>
        <translation>Date Display</translation>
    </message>
    <message>
        <source>日    期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>宋体</source>
        <translation>Arial</translation>
    </message>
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
    <name>QChartCommon</name>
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
    <name>QChartDlg</name>
    <message>
        <source>图表</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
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
        <source>基本</source>
        <translation>BasicSet</translation>
    </message>
    <message>
        <source>外形</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>权限设置</source>
        <translation>PermissionSet</translation>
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
<context>
    <name>QChartMeter</name>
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
    <name>QCopyScreenDlg</name>
    <message>
        <source>Screen name can not empty,please input a name</source>
        <translation>The name cannot be empty: please enter a name.</translation>
    </message>
    <message>
        <source>复制到当前画面</source>
        <translation>Copy To Current Screen</translation>
    </message>
    <message>
        <source>画面名称：</source>
        <translation>Screen Name:</translation>
    </message>
    <message>
        <source> 确定 </source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>画面名字不可以为空，请输入一个名字</source>
        <translation>The name cannot be empty: please enter a name.</translation>
    </message>
</context>
<context>
    <name>QCopyWindowDlg</name>
    <message>
        <source>复制到当前窗口</source>
        <translation>Copy To Current Window</translation>
    </message>
    <message>
        <source>窗口名称：</source>
        <translation>Window Name:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>画面名字不可以为空，请输入一个名字</source>
        <translation>The name cannot be empty: please enter a name.</translation>
    </message>
</context>
<context>
    <name>QDataGroup</name>
    <message>
        <source>数据群组</source>
        <translation>Data Group</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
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
</context>
<context>
    <name>QDataGroupChartXYDlg</name>
    <message>
        <source>最大值地址</source>
        <translation>Maximum address</translation>
    </message>
    <message>
        <source>X轴</source>
        <translation>X axis</translation>
    </message>
    <message>
        <source>显示刻度</source>
        <translation>Show Scale</translation>
    </message>
    <message>
        <source>显示格线</source>
        <translation>Show grid lines</translation>
    </message>
    <message>
        <source>轴/刻度颜色：</source>
        <translation>Axis/Tick Color:</translation>
    </message>
    <message>
        <source>格 线 颜 色：</source>
        <translation>Grid color</translation>
    </message>
    <message>
        <source>主 分 隔 数：</source>
        <translation>Primary partition number</translation>
    </message>
    <message>
        <source>次 分 隔 数：</source>
        <translation>Sub partition number</translation>
    </message>
    <message>
        <source>显示刻度标示</source>
        <translation>Show Scale Labels</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>最 小 值：</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>最 大 值：</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>总 位 数：</source>
        <translation>Total digits:</translation>
    </message>
    <message>
        <source>小数位数：</source>
        <translation>Fractional Digits:</translation>
    </message>
    <message>
        <source>Y轴</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>范 围 类 型：</source>
        <translation>Range type:</translation>
    </message>
    <message>
        <source>常量</source>
        <translation>Const</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Addr</translation>
    </message>
</context>
<context>
    <name>QDynAlarmBarGenDlg</name>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>移动速度：</source>
        <translation>Move Speed:</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>向右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>向左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>报警排序</source>
        <translation>Alarm Sort</translation>
    </message>
    <message>
        <source>按时间顺序</source>
        <translation>Time sequence</translation>
    </message>
    <message>
        <source>按时间逆序</source>
        <translation>By Time Reversal</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>文 本 色：</source>
        <translation>Text Color:</translation>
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
        <source>样  式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>前景色：</source>
        <translation>FG Color:</translation>
    </message>
</context>
<context>
    <name>QFlowBlockGenDlg</name>
    <message>
        <source>向左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>向右</source>
        <translation>Right</translation>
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
        <source>触发地址</source>
        <translation>Trigger Addr</translation>
    </message>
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
    <name>QHisTrendDisplayDlg</name>
    <message>
        <source>历史趋势图</source>
        <translation>Historic Trend Display</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>General</translation>
    </message>
    <message>
        <source>XY轴</source>
        <translation>XY axes</translation>
    </message>
    <message>
        <source>权限设置</source>
        <translation>PermissionSet</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
</context>
<context>
    <name>QHisTrendDisplayGenDlg</name>
    <message>
        <source>数据收集：</source>
        <translation>DataCollection:</translation>
    </message>
    <message>
        <source>曲线总数：</source>
        <translation>Curve Total:</translation>
    </message>
    <message>
        <source>通道设置</source>
        <translation>Channel Settings</translation>
    </message>
    <message>
        <source>当前通道：</source>
        <translation>current Channel:</translation>
    </message>
    <message>
        <source>数据来源：</source>
        <translation>Data Source:</translation>
    </message>
    <message>
        <source>线    型：</source>
        <translation>LineType:</translation>
    </message>
    <message>
        <source>颜    色：</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>底    色：</source>
        <translation>Btm Colour:</translation>
    </message>
    <message>
        <source>背 景 色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>显示范围</source>
        <translation>Show Range</translation>
    </message>
    <message>
        <source>最 小 值：</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>最 大 值：</source>
        <translation>Max:</translation>
    </message>
</context>
<context>
    <name>QHisTrendDisplayXYDlg</name>
    <message>
        <source>Y轴最小值大于最大值！</source>
        <translation>The minimum value of the Y axis is greater than the maximum value!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>X轴</source>
        <translation>X axis</translation>
    </message>
    <message>
        <source>Y轴</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>显示刻度</source>
        <translation>Show Scale</translation>
    </message>
    <message>
        <source>显示格线</source>
        <translation>Show grid lines</translation>
    </message>
    <message>
        <source>主 分 隔 数：</source>
        <translation>Primary partition number</translation>
    </message>
    <message>
        <source>次 分 隔 数：</source>
        <translation>Sub partition number</translation>
    </message>
    <message>
        <source>轴/刻度颜色：</source>
        <translation>Axis/Tick Color:</translation>
    </message>
    <message>
        <source>格 线 颜 色：</source>
        <translation>Grid color</translation>
    </message>
    <message>
        <source>显示时间</source>
        <translation>DisplayTime</translation>
    </message>
    <message>
        <source>格    式：</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>时间范围</source>
        <translation>TimeRange</translation>
    </message>
    <message>
        <source>  小时：</source>
        <translation>Hour:</translation>
    </message>
    <message>
        <source>  分钟：</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>    秒：</source>
        <translation>Sec:</translation>
    </message>
    <message>
        <source>最 大 值：</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>最 小 值：</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>刻度</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>显示刻度标示</source>
        <translation>Show Scale Labels</translation>
    </message>
    <message>
        <source>总 位 数：</source>
        <translation>Total digits:</translation>
    </message>
    <message>
        <source>小数位数：</source>
        <translation>Fractional Digits:</translation>
    </message>
</context>
<context>
    <name>QHistoryDataShow</name>
    <message>
        <source>一般</source>
        <translation>General</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>权限设置</source>
        <translation>PermissionSet</translation>
    </message>
    <message>
        <source>历史数据显示器</source>
        <translation>Historical Data Display</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>请至少显示时间、日期或一个通道</source>
        <translation>Show at least the time, the date or one channel</translation>
    </message>
    <message>
        <source>最多只能显示%1列</source>
        <translation>At most %1 columns can be shown</translation>
    </message>
    <message>
        <source>行数至少为1</source>
        <translation>At least one row</translation>
    </message>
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
</context>
<context>
    <name>QImageShowDlg</name>
    <message>
        <source>图片显示器</source>
        <translation>Picture Display</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>BasicSet</translation>
    </message>
    <message>
        <source>显示类型</source>
        <translation>Display Type</translation>
    </message>
    <message>
        <source>静态图片</source>
        <translation>Static Picture</translation>
    </message>
    <message>
        <source>多幅切换</source>
        <translation>Multiple Switch</translation>
    </message>
    <message>
        <source>状态切换条件</source>
        <translation> state-switch conditions</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>位</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>受控设置</source>
        <translation>Controlled Settings</translation>
    </message>
    <message>
        <source>总状态数：</source>
        <translation>Total state number:</translation>
    </message>
    <message>
        <source>监视地址：</source>
        <translation>Monitor Addr:</translation>
    </message>
    <message>
        <source>间隔时间：</source>
        <translation>Interval Time:</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>外形属性</source>
        <translation>Shape prop</translation>
    </message>
    <message>
        <source>删除该状态图片</source>
        <translation>Delete Picture</translation>
    </message>
    <message>
        <source>选择外部图片</source>
        <translation>Extern Picture</translation>
    </message>
    <message>
        <source>选择图库</source>
        <translation>System Library</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>权限设置</source>
        <translation>PermissionSet</translation>
    </message>
    <message>
        <source>闪烁状态</source>
        <translation>Flicker State</translation>
    </message>
    <message>
        <source>Flicker State</source>
        <translation>Flicker State</translation>
    </message>
    <message>
        <source>位地址</source>
        <translation>bit addr</translation>
    </message>
    <message>
        <source>bit addr</source>
        <translation>bit addr</translation>
    </message>
    <message>
        <source>写入地址</source>
        <translation>Write address</translation>
    </message>
    <message>
        <source>Write address</source>
        <translation>Write address</translation>
    </message>
    <message>
        <source>没有选择图片!</source>
        <translation>No choice pictures!</translation>
    </message>
    <message>
        <source>No choice pictures!</source>
        <translation>No choice pictures!</translation>
    </message>
    <message>
        <source>图片有误，请重新选择!</source>
        <translation>Picture is wrong, please choose!</translation>
    </message>
    <message>
        <source>Picture is wrong, please choose!</source>
        <translation>Picture is wrong, please choose!</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>PermissionSet</source>
        <translation>PermissionSet</translation>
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
        <translation>Dash dot dot</translation>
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
    <name>QMStateBtn</name>
    <message>
        <source>保持</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>键盘输入</source>
        <translation>Keyboard entry</translation>
    </message>
    <message>
        <source>递增</source>
        <translation>increase </translation>
    </message>
    <message>
        <source>递减</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>递增（绕回）</source>
        <translation>Increase (back)</translation>
    </message>
    <message>
        <source>递减（绕回）</source>
        <translation>Decline(back)</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Data</translation>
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
        <source>数据类别：</source>
        <translation>Data Type:</translation>
    </message>
    <message>
        <source>写入地址：</source>
        <translation>Write Address:</translation>
    </message>
    <message>
        <source>LW0</source>
        <translation>LW0</translation>
    </message>
    <message>
        <source>监视地址：</source>
        <translation>Monitor Addr:</translation>
    </message>
    <message>
        <source>总状态数：</source>
        <translation>Total state number:</translation>
    </message>
    <message>
        <source>写入地址和监视地址相同</source>
        <translation>Monitor Address Identical to Write Address</translation>
    </message>
    <message>
        <source>监控地址</source>
        <translation>Monitor Address</translation>
    </message>
    <message>
        <source>写入地址</source>
        <translation>Write Address</translation>
    </message>
</context>
<context>
    <name>QMultiCopy</name>
    <message>
        <source>多重复制</source>
        <translation>MultiCopy</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>间隔型</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>X方向属性</source>
        <translation>X direction Property</translation>
    </message>
    <message>
        <source>X方向数量：</source>
        <translation>X direction Count:</translation>
    </message>
    <message>
        <source>X方向间隔：</source>
        <translation>x Interval</translation>
    </message>
    <message>
        <source>Y方向属性</source>
        <translation>Y Property</translation>
    </message>
    <message>
        <source>Y方向数量：</source>
        <translation>Y direction Count:</translation>
    </message>
    <message>
        <source>Y方向间隔：</source>
        <translation>Y Interval</translation>
    </message>
    <message>
        <source>地址设置</source>
        <translation>Addr Setting</translation>
    </message>
    <message>
        <source>是否地址递增</source>
        <translation>Addr Increase?</translation>
    </message>
    <message>
        <source>地址右增</source>
        <translation>Addr RightIncrease</translation>
    </message>
    <message>
        <source>地址下增</source>
        <translation>Addr DownIncrease</translation>
    </message>
    <message>
        <source>地址递增间隔：</source>
        <translation>Addr Increase Interval</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QMultiStateGenelCunstomDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Multi-state texts</translation>
    </message>
    <message>
        <source>值</source>
        <translation>value</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>往上移</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>往下移</source>
        <translation>down</translation>
    </message>
    <message>
        <source>设定值：</source>
        <translation>setValue:</translation>
    </message>
</context>
<context>
    <name>QNewWindowDlg</name>
    <message>
        <source>新建窗口</source>
        <translation>New Window</translation>
    </message>
    <message>
        <source>脚本函数</source>
        <translation>Macro Function</translation>
    </message>
    <message>
        <source>执行频率</source>
        <translation>Run Frequency</translation>
    </message>
    <message>
        <source>执行次数</source>
        <translation>Run Times</translation>
    </message>
    <message>
        <source>受控类型</source>
        <translation>Controlled Type</translation>
    </message>
    <message>
        <source>受控地址</source>
        <translation>Address Trigger</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>change</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>编号：</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>BG</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Bitmap</translation>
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
        <source>样式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>窗口显示大小</source>
        <translation>Window size</translation>
    </message>
    <message>
        <source>窗口宽度：</source>
        <translation>Window width:</translation>
    </message>
    <message>
        <source>窗口高度：</source>
        <translation>Window height:</translation>
    </message>
    <message>
        <source>窗口显示位置</source>
        <translation>Window position</translation>
    </message>
    <message>
        <source>屏幕居中显示</source>
        <translation>Centre on the screen</translation>
    </message>
    <message>
        <source>指定坐标位置</source>
        <translation>Given position</translation>
    </message>
    <message>
        <source>关闭按钮</source>
        <translation>Close button</translation>
    </message>
    <message>
        <source>坐标X位置：</source>
        <translation>X position:</translation>
    </message>
    <message>
        <source>坐标Y位置：</source>
        <translation>Y position:</translation>
    </message>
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
        <source>窗口属性</source>
        <translation>Window Properties</translation>
    </message>
    <message>
        <source>请选择一张图片！</source>
        <translation>Please choose a picture!</translation>
    </message>
    <message>
        <source>X输入超过范围</source>
        <translation>X is out of range</translation>
    </message>
    <message>
        <source>Y输入超过范围</source>
        <translation>Y is out of range</translation>
    </message>
    <message>
        <source>画面和窗口编号不能重复</source>
        <translation>Screen and window number can not be repeated</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
</context>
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
        <translation>Dash dot dot</translation>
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
    <name>QStaticPictureDlg</name>
    <message>
        <source>权限设置</source>
        <translation>PermissionSet</translation>
    </message>
    <message>
        <source>GIF大小超过1M，无法添加！</source>
        <translation>GIF size exceeds 1M, can not be added!</translation>
    </message>
    <message>
        <source>没有选择图片!</source>
        <translation>No choice pictures!</translation>
    </message>
    <message>
        <source>控制位地址</source>
        <translation>Control bit address</translation>
    </message>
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
    <message>
        <source>GIF文件无法读取，或其画布超过每边%1像素、共%2像素，无法添加！</source>
        <translation>The GIF file cannot be read, or its canvas is over %1 pixels a side or %2 pixels in all; it cannot be added!</translation>
    </message>
</context>
<context>
    <name>QTreeCtrlNewScreenDlg</name>
    <message>
        <source>新建画面</source>
        <translation>New Screen</translation>
    </message>
    <message>
        <source>脚本函数</source>
        <translation>Macro Function</translation>
    </message>
    <message>
        <source>执行频率</source>
        <translation>Run Frequency</translation>
    </message>
    <message>
        <source>执行次数</source>
        <translation>Run Times</translation>
    </message>
    <message>
        <source>受控类型</source>
        <translation>Controlled Type</translation>
    </message>
    <message>
        <source>受控地址</source>
        <translation>Address Trigger</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>change</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>编号：</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>BG</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Bitmap</translation>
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
        <source>画面属性</source>
        <translation>Screen Properties</translation>
    </message>
    <message>
        <source>画面名字不可以位空，请输入一个名字</source>
        <translation>The screen name is not available. Please enter a name.</translation>
    </message>
    <message>
        <source>请选择一张图片！</source>
        <translation>Please choose a picture!</translation>
    </message>
    <message>
        <source>画面和窗口编号不能重复</source>
        <translation>Screen and window number can not be repeated</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
</context>
<context>
    <name>QTrend</name>
    <message>
        <source>趋势图</source>
        <translation>Trend Chart</translation>
    </message>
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
</context>
<context>
    <name>QValueDlg</name>
    <message>
        <source>数据显示器</source>
        <translation>Data display</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>BasicSet</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>权限设置</source>
        <translation>PermissionSet</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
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
        <source>矢量图的宽度或高度为零：</source>
        <translation>A vector picture has zero width or height: </translation>
    </message>
</context>
<context>
    <name>QXYTrendChartXYDlg</name>
    <message>
        <source>X轴</source>
        <translation>X axis</translation>
    </message>
    <message>
        <source>Y轴</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>显示刻度</source>
        <translation>Show Scale</translation>
    </message>
    <message>
        <source>显示格线</source>
        <translation>Show grid lines</translation>
    </message>
    <message>
        <source>轴/刻度颜色：</source>
        <translation>Axis/Tick Color:</translation>
    </message>
    <message>
        <source>格 线 颜 色：</source>
        <translation>Grid color</translation>
    </message>
    <message>
        <source>主 分 隔 数：</source>
        <translation>Primary partition number</translation>
    </message>
    <message>
        <source>次 分 隔 数：</source>
        <translation>Sub partition number</translation>
    </message>
    <message>
        <source>显示刻度标示</source>
        <translation>Show Scale Labels</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>最 小 值：</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>最 大 值：</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>总 位 数：</source>
        <translation>Total digits:</translation>
    </message>
    <message>
        <source>小数位数：</source>
        <translation>Fractional Digits:</translation>
    </message>
</context>
<context>
    <name>RoundedRectDlg</name>
    <message>
        <source>圆角矩形</source>
        <translation>Round Rect</translation>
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
        <translation>Dash dot dot</translation>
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
        <translation>X radius:</translation>
    </message>
    <message>
        <source>Y弯道半径：</source>
        <translation>Y radius:</translation>
    </message>
</context>
<context>
    <name>ScalesDlg</name>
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
    <name>SceneDialogBase</name>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>画面名字不可以位空，请输入一个名字</source>
        <translation>The screen name is not available. Please enter a name.</translation>
    </message>
    <message>
        <source>字地址</source>
        <translation>word addr</translation>
    </message>
    <message>
        <source>位地址</source>
        <translation>bit addr</translation>
    </message>
</context>
<context>
    <name>ScreenWidget</name>
    <message>
        <source>窗口名称：</source>
        <translation>Window Name:</translation>
    </message>
    <message>
        <source>操作设置</source>
        <translation>Operate Set</translation>
    </message>
    <message>
        <source>用户等级不足时要求登录</source>
        <translation>User level is less required to log in</translation>
    </message>
    <message>
        <source>画面名称：</source>
        <translation>Screen Name:</translation>
    </message>
    <message>
        <source>跳转到指定画面</source>
        <translation>Jump To A Specified screen</translation>
    </message>
    <message>
        <source>返回上一个画面</source>
        <translation>Return on a Screen</translation>
    </message>
    <message>
        <source>打开窗口</source>
        <translation>Open Window</translation>
    </message>
    <message>
        <source>关闭窗口</source>
        <translation>Close Window</translation>
    </message>
    <message>
        <source>操作类型：</source>
        <translation>operation Type:</translation>
    </message>
    <message>
        <source>改变用户等级</source>
        <translation>Change User Level</translation>
    </message>
    <message>
        <source>新用户等级</source>
        <translation>New User Level</translation>
    </message>
</context>
<context>
    <name>SecurityWidget</name>
    <message>
        <source>触控有效</source>
        <translation>Touch Availability</translation>
    </message>
    <message>
        <source>受位控制</source>
        <translation>By Bit Control</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>有效状态：</source>
        <translation>Valid State:</translation>
    </message>
    <message>
        <source>受用户等级控制</source>
        <translation>By user level control</translation>
    </message>
    <message>
        <source>有效最低等级</source>
        <translation>Effective minimum level</translation>
    </message>
    <message>
        <source>通知</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>通知位</source>
        <translation>Notice Bit</translation>
    </message>
    <message>
        <source>状态：</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>显现</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>显现状态：</source>
        <translation>Show State:</translation>
    </message>
    <message>
        <source>触控控制地址</source>
        <translation>Trigger Control Addr</translation>
    </message>
    <message>
        <source>显现控制地址</source>
        <translation>Show Control Addr</translation>
    </message>
    <message>
        <source>解锁通知地址</source>
        <translation>Unlock Notice Addr</translation>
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
        <translation>Align left</translation>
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
        <source>外观设置</source>
        <translation>AppearanceSet</translation>
    </message>
    <message>
        <source>权限设置</source>
        <translation>PermissionSet</translation>
    </message>
    <message>
        <source>静态文本</source>
        <translation>Static Text</translation>
    </message>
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
    <name>SwitchDlg</name>
    <message>
        <source>开关</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>指示灯设置</source>
        <translation>IndicatorSet</translation>
    </message>
    <message>
        <source>外观设置</source>
        <translation>AppearanceSet</translation>
    </message>
    <message>
        <source>权限设置</source>
        <translation>PermissionSet</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>General setting</translation>
    </message>
    <message>
        <source>位按钮</source>
        <translation>Bit Button</translation>
    </message>
    <message>
        <source>字按钮</source>
        <translation>Word Button</translation>
    </message>
    <message>
        <source>画面按钮</source>
        <translation>Screen Button</translation>
    </message>
    <message>
        <source>功能按钮</source>
        <translation>Function Button</translation>
    </message>
    <message>
        <source>指示灯</source>
        <translation>Indicator</translation>
    </message>
    <message>
        <source>多态按钮</source>
        <translation>MultiState Button</translation>
    </message>
    <message>
        <source>云端上传</source>
        <translation>Upload Cloud</translation>
    </message>
    <message>
        <source>宏指令</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>使用宏 </source>
        <translation>Use Macro</translation>
    </message>
    <message>
        <source>写宏</source>
        <translation>Write Macro</translation>
    </message>
    <message>
        <source>添加宏</source>
        <translation>Add Marco</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>preview</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>外观设置</source>
        <translation>AppearanceSet</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Table</translation>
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
        <translation>Dash dot dot</translation>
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
    <name>TextViewer</name>
    <message>
        <source>Dialog</source>
        <translation>TextViewer</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>文本一览表</source>
        <translation>List text</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>双击修改文本</source>
        <translation>Double click modify text</translation>
    </message>
    <message>
        <source>选择要存储的位置</source>
        <translation>Select the location to store</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>文本一览表导出失败：%1</source>
        <translation>Text list export failed: %1</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Please select the file</translation>
    </message>
</context>
<context>
    <name>Vtl_MulLanguageDlg</name>
    <message>
        <source>语言设置</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>语言总数：</source>
        <translation>total:</translation>
    </message>
    <message>
        <source>当前语言：</source>
        <translation>current:</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>WordWidget</name>
    <message>
        <source>递增绕回</source>
        <translation>Increase and wrap</translation>
    </message>
    <message>
        <source>递减绕回</source>
        <translation>Decrease and wrap</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>字地址： </source>
        <translation>Word Addr:</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>DataType:</translation>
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
        <source>操作</source>
        <translation>Operate</translation>
    </message>
    <message>
        <source>设置常数</source>
        <translation>Set Const</translation>
    </message>
    <message>
        <source>数值输入</source>
        <translation>Digit Input</translation>
    </message>
    <message>
        <source>密码输入</source>
        <translation>Password Input</translation>
    </message>
    <message>
        <source>数值加</source>
        <translation>Incremented</translation>
    </message>
    <message>
        <source>数值减</source>
        <translation>Decremented</translation>
    </message>
    <message>
        <source>操作类型：</source>
        <translation>operation Type:</translation>
    </message>
    <message>
        <source>常  数：</source>
        <translation>Const:</translation>
    </message>
    <message>
        <source>最小值： </source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>最大值： </source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>总位数： </source>
        <translation>Total Digits:</translation>
    </message>
    <message>
        <source>小数位： </source>
        <translation>Fractional Digits:</translation>
    </message>
    <message>
        <source>写入地址</source>
        <translation>Write Addr</translation>
    </message>
</context>
<context>
    <name>TrendDialog</name>
    <message>
        <source>通道设置</source>
        <translation>Channel Settings</translation>
    </message>
    <message>
        <source>显示设置</source>
        <translation>Display settings</translation>
    </message>
    <message>
        <source>权限设置</source>
        <translation>PermissionSet</translation>
    </message>
</context>
<context>
    <name>XYTrendDlg</name>
    <message>
        <source>X-Y曲线</source>
        <translation>X-Y Trend</translation>
    </message>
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
</context>
<context>
    <name>XYTrendGenDlg</name>
    <message>
        <source>读取地址</source>
        <translation>Read addr</translation>
    </message>
    <message>
        <source>清除地址</source>
        <translation>Delete addr</translation>
    </message>
    <message>
        <source>通道设置</source>
        <translation>Channel Settings</translation>
    </message>
    <message>
        <source>当前通道：</source>
        <translation>current Channel:</translation>
    </message>
    <message>
        <source>通道总数：</source>
        <translation>Channel Total:</translation>
    </message>
    <message>
        <source>最 小 值：</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>最 大 值：</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>线    型：</source>
        <translation>LineType:</translation>
    </message>
    <message>
        <source>显示颜色：</source>
        <translation>Display Color:</translation>
    </message>
    <message>
        <source>从左到右</source>
        <translation>Left to Right</translation>
    </message>
    <message>
        <source>从右到左</source>
        <translation>Right to Left</translation>
    </message>
    <message>
        <source>画点标记</source>
        <translation>Draw Point Marker</translation>
    </message>
    <message>
        <source>画连接线</source>
        <translation>Draw Connected Line</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>触发地址：</source>
        <translation>Trigger Addr</translation>
    </message>
    <message>
        <source>读取地址：</source>
        <translation>ReadAddress:</translation>
    </message>
    <message>
        <source>清除地址：</source>
        <translation>Clear Addr:</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>底  色：</source>
        <translation>Btm color</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>DataType:</translation>
    </message>
    <message>
        <source>采样时间：</source>
        <translation>Sample Time:</translation>
    </message>
    <message>
        <source>（单位时间：秒）</source>
        <translation>(time: sec)</translation>
    </message>
    <message>
        <source>采样点数：</source>
        <translation>Sampling Count:</translation>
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
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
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
        <source>触发地址</source>
        <translation>Trigger Addr</translation>
    </message>
</context>
<context>
    <name>moveTrackDlg</name>
    <message>
        <source>移动轨迹</source>
        <translation>Moving track</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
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
        <source>外观设置</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>权限设置</source>
        <translation>PermissionSet</translation>
    </message>
</context>
<context>
    <name>moveTrackGeneral</name>
    <message>
        <source>范围设置</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>范围类型：</source>
        <translation>Range type:</translation>
    </message>
    <message>
        <source>常量</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>最 大 值：</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>最 小 值：</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>属性设置</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>方   向：</source>
        <translation>Direction:</translation>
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
        <source>移动距离：</source>
        <translation>Distance:</translation>
    </message>
    <message>
        <source>写入地址：</source>
        <translation>Write address:</translation>
    </message>
    <message>
        <source>选择图形：</source>
        <translation>Picture:</translation>
    </message>
    <message>
        <source>从文件导入图片</source>
        <translation>From a file</translation>
    </message>
    <message>
        <source>从图库导入图片</source>
        <translation>From the library</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>写入地址</source>
        <translation>Write address</translation>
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
    <name>qFlowBlock</name>
    <message>
        <source>外观设置</source>
        <translation>AppearanceSet</translation>
    </message>
    <message>
        <source>权限设置</source>
        <translation>PermissionSet</translation>
    </message>
    <message>
        <source>流动块</source>
        <translation>Flow Block</translation>
    </message>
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
    <name>qMessageShow</name>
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
        <source>一般</source>
        <translation>General</translation>
    </message>
    <message>
        <source>权限设置</source>
        <translation>PermissionSet</translation>
    </message>
    <message>
        <source>消息显示器</source>
        <translation>MessageDisplay</translation>
    </message>
    <message>
        <source>监视地址</source>
        <translation>Monitor Addr</translation>
    </message>
</context>
<context>
    <name>qMessageShowOne</name>
    <message>
        <source>宋体</source>
        <translation>Arial</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>总状态数：</source>
        <translation>Total state number:</translation>
    </message>
    <message>
        <source>数据类别：</source>
        <translation>Data Type:</translation>
    </message>
    <message>
        <source>监视地址：</source>
        <translation>Monitor Addr:</translation>
    </message>
    <message>
        <source>走马灯：</source>
        <translation>Marquee:</translation>
    </message>
    <message>
        <source>移动速度：</source>
        <translation>Move Speed:</translation>
    </message>
    <message>
        <source>外形</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>语 言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>字  体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>字体颜色：</source>
        <translation>Font colour:</translation>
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
        <source>边框色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>样式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>列</source>
        <translation>State</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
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
        <source>不移动</source>
        <translation>No movement</translation>
    </message>
    <message>
        <source>向左移动</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>向右移动</source>
        <translation>Move right</translation>
    </message>
</context>
<context>
    <name>qScale</name>
    <message>
        <source>外观设置</source>
        <translation>AppearanceSet</translation>
    </message>
    <message>
        <source>标尺</source>
        <translation>Ruler</translation>
    </message>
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
    <name>scriptFun</name>
    <message>
        <source>画面宏</source>
        <translation>Screen macro</translation>
    </message>
    <message>
        <source>位地址</source>
        <translation>bit addr</translation>
    </message>
    <message>
        <source>字地址</source>
        <translation>word addr</translation>
    </message>
    <message>
        <source>宏指令：</source>
        <translation>Macro:</translation>
    </message>
    <message>
        <source>执行频率(100ms)：</source>
        <translation>Period (100 ms):</translation>
    </message>
    <message>
        <source>执行次数(0为一直执行)：</source>
        <translation>Runs (0: always):</translation>
    </message>
    <message>
        <source>受控类型：</source>
        <translation>Controlled type:</translation>
    </message>
    <message>
        <source>受控地址：</source>
        <translation>Controlled address:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请选择一个宏指令</source>
        <translation>Choose a macro</translation>
    </message>
    <message>
        <source>受控地址</source>
        <translation>Address Trigger</translation>
    </message>
</context>
</TS>
