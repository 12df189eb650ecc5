<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutDlg</name>
    <message>
        <source>Dialog</source>
        <translation>About VantrelStudio</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>本软件版权归Vantrel所有</source>
        <translation>This software is copyright of Vantrel</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;宋体&apos;; font-size:9pt;&quot;&gt;
&lt;p style=&quot;margin:0px;&quot;&gt;警告：本软件受著作权法保护，未经授权不得复制本软件的全部或部分。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;SimSun&apos;; font-size:9pt;&quot;&gt;
&lt;p style=&quot;margin:0px;&quot;&gt;Warning: this software is protected by copyright law; no part of it may be copied without permission.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>关于 </source>
        <translation>About </translation>
    </message>
    <message>
        <source>Vantrel科技 版权所有</source>
        <translation>Copyright Vantrel Technology</translation>
    </message>
    <message>
        <source>警告：本软件受著作权法保护，未经授权不得复制本软件的全部或部分。</source>
        <translation>Warning: this software is protected by copyright law; no part of it may be copied without permission.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>以下控件仍切换到此画面：</source>
        <translation>These controls still switch to it:</translation>
    </message>
    <message>
        <source>输入地址不能为空！</source>
        <translation>Input address can not be empty!</translation>
    </message>
    <message>
        <source>新建工程(&amp;N)...</source>
        <translation>New Project(&amp;N)</translation>
    </message>
    <message>
        <source>新建工程(N)</source>
        <translation>New Project(N)</translation>
    </message>
    <message>
        <source>新建工程</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>打开工程(&amp;O)...</source>
        <translation>Open Project(&amp;O)</translation>
    </message>
    <message>
        <source>打开
工程</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <source>打开工程(O)</source>
        <translation>Open Project(O)</translation>
    </message>
    <message>
        <source>新建画面</source>
        <translation>New Screen</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>Save(&amp;S)</translation>
    </message>
    <message>
        <source>
保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存(S)</source>
        <translation>Save(S)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>退出(&amp;Q)</source>
        <translation>Exit(&amp;Q)</translation>
    </message>
    <message>
        <source>退出(Q)</source>
        <translation>Exit(Q)</translation>
    </message>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>Cut(&amp;T)</translation>
    </message>
    <message>
        <source>
剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>剪切(T)</source>
        <translation>Cut(T)</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>Copy(&amp;C)</translation>
    </message>
    <message>
        <source>
复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>复制(C)</source>
        <translation>Copy(C)</translation>
    </message>
    <message>
        <source>多重复制(&amp;D)</source>
        <translation>MultiCopy(&amp;D)</translation>
    </message>
    <message>
        <source>多重复制(D)</source>
        <translation>MultiCopy(D)</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>Paste(&amp;P)</translation>
    </message>
    <message>
        <source>
粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>粘贴(P)</source>
        <translation>Paste(P)</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>Delete(&amp;D)</translation>
    </message>
    <message>
        <source>删除(D)</source>
        <translation>Delete(D)</translation>
    </message>
    <message>
        <source>全选(&amp;A)</source>
        <translation>All Select</translation>
    </message>
    <message>
        <source>平移视图</source>
        <translation>Pan View</translation>
    </message>
    <message>
        <source>
平移</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>
网格</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>边框刻度</source>
        <translation>Border Scale</translation>
    </message>
    <message>
        <source>边框宽度</source>
        <translation>Border Width</translation>
    </message>
    <message>
        <source>上一幅画面</source>
        <translation>The Forward Screen</translation>
    </message>
    <message>
        <source>下一幅画面</source>
        <translation>The BackWard Screen</translation>
    </message>
    <message>
        <source>下一幅
画面</source>
        <translation>The BackWard Screen</translation>
    </message>
    <message>
        <source>打开属性设置</source>
        <translation>Open Property Setting</translation>
    </message>
    <message>
        <source>反向选择</source>
        <translation>Reverse Select</translation>
    </message>
    <message>
        <source>标准工具栏</source>
        <translation>Standard ToolBar</translation>
    </message>
    <message>
        <source>扩展工具栏</source>
        <translation>Extended Toolbar</translation>
    </message>
    <message>
        <source>物件工具栏</source>
        <translation>Object ToolBar</translation>
    </message>
    <message>
        <source>组态工具箱</source>
        <translation>Configuration Toolbox</translation>
    </message>
    <message>
        <source>标准状态栏</source>
        <translation>Standard Status Bar</translation>
    </message>
    <message>
        <source>信息输出窗口</source>
        <translation>Information Output Window</translation>
    </message>
    <message>
        <source>工程管理器</source>
        <translation>Project Manager</translation>
    </message>
    <message>
        <source>直线(&amp;L)</source>
        <translation>Line(&amp;L)</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>折线(&amp;B)</source>
        <translation>PolyLine(&amp;B)</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>PolyLine</translation>
    </message>
    <message>
        <source>曲线/圆弧(&amp;A)</source>
        <translation>Curve/Arc(&amp;A)</translation>
    </message>
    <message>
        <source>曲线/圆弧</source>
        <translation>Curve/Arc</translation>
    </message>
    <message>
        <source>自由直线</source>
        <translation>Free Line</translation>
    </message>
    <message>
        <source>直线连接线</source>
        <translation>Straight Cable</translation>
    </message>
    <message>
        <source>曲线连接线</source>
        <translation>Curve Cable</translation>
    </message>
    <message>
        <source>矩形(&amp;R)</source>
        <translation>Rectangle(&amp;R)</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rect</translation>
    </message>
    <message>
        <source>椭圆(&amp;E)</source>
        <translation>Ellipse(&amp;E)</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>多边形(&amp;Y)</source>
        <translation>Polygon(&amp;Y)</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>静态文本</source>
        <translation>Static Text</translation>
    </message>
    <message>
        <source>设置关状态(&quot;1&quot;)</source>
        <translation>Set OFF Status(&quot;1&quot;)</translation>
    </message>
    <message>
        <source>状态模拟变换1</source>
        <translation>Emulation Mode Change 1</translation>
    </message>
    <message>
        <source>设置开状态(&quot;0&quot;)</source>
        <translation>Set ON Status(&quot;0&quot;)</translation>
    </message>
    <message>
        <source>状态模拟变换0</source>
        <translation>Emulation Mode Change 0</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>刻度</source>
        <translation>Tick</translation>
    </message>
    <message>
        <source>开关</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>位按钮</source>
        <translation>Bit Button</translation>
    </message>
    <message>
        <source>GIF显示器</source>
        <translation>GIF Display</translation>
    </message>
    <message>
        <source>GIF显示</source>
        <translation>GIF Display</translation>
    </message>
    <message>
        <source>趋势图</source>
        <translation>Trend Chart</translation>
    </message>
    <message>
        <source>XY趋势图</source>
        <translation>XYTrend Chart</translation>
    </message>
    <message>
        <source>动态圆</source>
        <translation>Dynamic Circle</translation>
    </message>
    <message>
        <source>动态矩形</source>
        <translation>Dynamic Rectangle</translation>
    </message>
    <message>
        <source>报警控件</source>
        <translation>Alarm Control</translation>
    </message>
    <message>
        <source>报警显示</source>
        <translation>Alarm Display</translation>
    </message>
    <message>
        <source>动态报警条</source>
        <translation>Dynamic Alarm List</translation>
    </message>
    <message>
        <source>历史记录显示器</source>
        <translation>Historic Record Display</translation>
    </message>
    <message>
        <source>历史报警显示</source>
        <translation>Historical Alarm Display</translation>
    </message>
    <message>
        <source>历史报警显示器</source>
        <translation>Historical Alarm Display</translation>
    </message>
    <message>
        <source>历史数据显示器</source>
        <translation>Historical Data Display</translation>
    </message>
    <message>
        <source>消息显示</source>
        <translation>Message Display</translation>
    </message>
    <message>
        <source>画面属性(&amp;P)</source>
        <translation>Screen property(&amp;P)</translation>
    </message>
    <message>
        <source>删除画面(&amp;D)</source>
        <translation>Delete Screen(&amp;D)</translation>
    </message>
    <message>
        <source>参数设定(P)</source>
        <translation>Preference Setting(P)</translation>
    </message>
    <message>
        <source>数位报警</source>
        <translation>Bits Alarm</translation>
    </message>
    <message>
        <source>类比报警</source>
        <translation>Analog Alarm</translation>
    </message>
    <message>
        <source>配方设定(&amp;R)</source>
        <translation>Recipe Setting(&amp;R)</translation>
    </message>
    <message>
        <source>文件保护(&amp;M)</source>
        <translation>File Protection(&amp;M)</translation>
    </message>
    <message>
        <source>编译(&amp;C)</source>
        <translation>Compile(&amp;C)</translation>
    </message>
    <message>
        <source>编译</source>
        <translation>Compile</translation>
    </message>
    <message>
        <source>离线
模拟</source>
        <translation>OffLine Simulation</translation>
    </message>
    <message>
        <source>离线模拟</source>
        <translation>OffLine Simulation</translation>
    </message>
    <message>
        <source>在线模拟</source>
        <translation>Online Simulation</translation>
    </message>
    <message>
        <source>下载工程(&amp;D)</source>
        <translation>DownLoad project(D)</translation>
    </message>
    <message>
        <source>下载
工程</source>
        <translation>DownLoad project</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>DownLoad</translation>
    </message>
    <message>
        <source>编译+下载(A)</source>
        <translation>Compile+DownLoad(A)</translation>
    </message>
    <message>
        <source>编译+下载</source>
        <translation>Compile+DownLoad</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>Help(&amp;H)</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>选择组上对齐</source>
        <translation>Group Up Align</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>选中组下对齐</source>
        <translation>Group Down Align</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>Vertical Center</translation>
    </message>
    <message>
        <source>选中组垂直居中</source>
        <translation>Group Vertical Center</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>AlignLeft</translation>
    </message>
    <message>
        <source>选中组左对齐</source>
        <translation>Group AlignLeft</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>AlignRight</translation>
    </message>
    <message>
        <source>选中组右对齐</source>
        <translation>Group AlignRight</translation>
    </message>
    <message>
        <source>水平居中</source>
        <translation>Horizontal Center</translation>
    </message>
    <message>
        <source>选中组水平居中</source>
        <translation>Group Horizontal Center</translation>
    </message>
    <message>
        <source>水平等间距</source>
        <translation>Horizontal Equal Interval</translation>
    </message>
    <message>
        <source>垂直等间距</source>
        <translation>Vertical Equal Interval</translation>
    </message>
    <message>
        <source>移到最上层(&amp;F)</source>
        <translation>Moved To Top(&amp;F)</translation>
    </message>
    <message>
        <source>对象移动到最前层</source>
        <translation>Moved To Forward</translation>
    </message>
    <message>
        <source>移到上一层</source>
        <translation>Bring Forward</translation>
    </message>
    <message>
        <source>对象移动到前一层</source>
        <translation>Bring Forward</translation>
    </message>
    <message>
        <source>移到最下层</source>
        <translation>Send To Bottom</translation>
    </message>
    <message>
        <source>对象移动最下层</source>
        <translation>Send To Bottom</translation>
    </message>
    <message>
        <source>移到下一层(&amp;B)</source>
        <translation>Send Backward(&amp;B)</translation>
    </message>
    <message>
        <source>对象移动到下一层</source>
        <translation>Send Backward</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Horizontal Rotary</translation>
    </message>
    <message>
        <source>水平
翻转</source>
        <translation>Horizontal Rotary</translation>
    </message>
    <message>
        <source>水平旋转</source>
        <translation>Horizontal Mirror</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Vertical Rotary</translation>
    </message>
    <message>
        <source>垂直旋转</source>
        <translation>Vertical Mirror</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>
组合</source>
        <translation>group</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>取消
组合</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>拆分</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>图像放大一倍</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>图像复原</source>
        <translation>Zoom Fit</translation>
    </message>
    <message>
        <source>恢复
原图</source>
        <translation>Zoom Fit</translation>
    </message>
    <message>
        <source>图像缩小一倍</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>宽度相同</source>
        <translation>SameWidth</translation>
    </message>
    <message>
        <source>选择组宽度相同</source>
        <translation>Group SameWidth</translation>
    </message>
    <message>
        <source>高度相同</source>
        <translation>SameHigh</translation>
    </message>
    <message>
        <source>选中组高度相同</source>
        <translation>Group SameHigh</translation>
    </message>
    <message>
        <source>宽度高度都相同</source>
        <translation>Same WidthHeight</translation>
    </message>
    <message>
        <source>选中组宽度高度都相同</source>
        <translation>GroupSame WidthHeight</translation>
    </message>
    <message>
        <source>属性设置</source>
        <translation>Property Setting</translation>
    </message>
    <message>
        <source>锁定</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>
锁定</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>解锁</source>
        <translation>UnLock</translation>
    </message>
    <message>
        <source>
解锁</source>
        <translation>UnLock</translation>
    </message>
    <message>
        <source>查找替换</source>
        <translation>FindReplace</translation>
    </message>
    <message>
        <source>查找
替换</source>
        <translation>FindReplace</translation>
    </message>
    <message>
        <source>地址一览表</source>
        <translation>Address Table</translation>
    </message>
    <message>
        <source>地址使用一览表</source>
        <translation>Address Table</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>流动块</source>
        <translation>Flow Block</translation>
    </message>
    <message>
        <source>历史趋势图</source>
        <translation>Historic Trend Display</translation>
    </message>
    <message>
        <source>宏指令
查找</source>
        <translation>Macro Find</translation>
    </message>
    <message>
        <source>宏指令查找</source>
        <translation>Macro Find</translation>
    </message>
    <message>
        <source>宏指令
管理器</source>
        <translation>Macro Manager</translation>
    </message>
    <message>
        <source>宏指令管理器</source>
        <translation>Macro Manager</translation>
    </message>
    <message>
        <source>滚动箭头</source>
        <translation>Scroll Arrow</translation>
    </message>
    <message>
        <source>多功能选择按钮</source>
        <translation>Multi-select Button</translation>
    </message>
    <message>
        <source>滑块模拟量开关</source>
        <translation>Slider Analogue Switch</translation>
    </message>
    <message>
        <source>动画</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Round Rect</translation>
    </message>
    <message>
        <source>扇形</source>
        <translation>Arc</translation>
    </message>
    <message>
        <source>键盘组件</source>
        <translation>Keyboard Components</translation>
    </message>
    <message>
        <source>添加自定义键盘</source>
        <translation>custom Keyboard</translation>
    </message>
    <message>
        <source>配方数据显示器</source>
        <translation>Recipe Data Display</translation>
    </message>
    <message>
        <source>配方选择器</source>
        <translation>Recipe Selector</translation>
    </message>
    <message>
        <source>操作日志显示器</source>
        <translation>Operation Log Display</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>数据显示</source>
        <translation>DataDisplay</translation>
    </message>
    <message>
        <source>图片显示器</source>
        <translation>Picture Display</translation>
    </message>
    <message>
        <source>添加数据采集</source>
        <translation>Add DataCollection</translation>
    </message>
    <message>
        <source>添加数位地址报警</source>
        <translation>Add BitsAlarm</translation>
    </message>
    <message>
        <source>添加报警</source>
        <translation>Add Alarm</translation>
    </message>
    <message>
        <source>添加配方</source>
        <translation>Add Recipe</translation>
    </message>
    <message>
        <source>打开宏指令编辑器</source>
        <translation>Open MacroEdit</translation>
    </message>
    <message>
        <source>层次</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>数值显示</source>
        <translation>NumDisplay</translation>
    </message>
    <message>
        <source>图片显示</source>
        <translation>Picture Show</translation>
    </message>
    <message>
        <source>多功能按钮开关</source>
        <translation>Multi-function Button</translation>
    </message>
    <message>
        <source>多功能按钮</source>
        <translation>Multi-button</translation>
    </message>
    <message>
        <source>留言板</source>
        <translation>Message Board</translation>
    </message>
    <message>
        <source>压缩/解压</source>
        <translation>Pack/Unpack</translation>
    </message>
    <message>
        <source>上载数据</source>
        <translation>Upload Data</translation>
    </message>
    <message>
        <source>查看HMI信息</source>
        <translation>View HMI Information</translation>
    </message>
    <message>
        <source>XY曲线</source>
        <translation>XY Trend</translation>
    </message>
    <message>
        <source>X-Y曲线</source>
        <translation>X-Y Trend</translation>
    </message>
    <message>
        <source>文本
一览表</source>
        <translation>Text ListTable</translation>
    </message>
    <message>
        <source>打开文本一览表</source>
        <translation>Open ListTable</translation>
    </message>
    <message>
        <source>时间表</source>
        <translation>Time Table</translation>
    </message>
    <message>
        <source>饼图</source>
        <translation>Pie</translation>
    </message>
    <message>
        <source>旋转按钮</source>
        <translation>Rotating button</translation>
    </message>
    <message>
        <source>柱状图</source>
        <translation>Bar Graph</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>选项页</source>
        <translation>Option page</translation>
    </message>
    <message>
        <source>全局宏</source>
        <translation>GlobalMacro</translation>
    </message>
    <message>
        <source>初始化宏</source>
        <translation>InitMacro</translation>
    </message>
    <message>
        <source>添加条件报警</source>
        <translation>Add condition alarm</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>upgrade</translation>
    </message>
    <message>
        <source>圆环</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>安装usb驱动</source>
        <translation>Install USB Driver</translation>
    </message>
    <message>
        <source>控件一览表</source>
        <translation>Control Table</translation>
    </message>
    <message>
        <source>下拉框</source>
        <translation>ComboBox</translation>
    </message>
    <message>
        <source>历史数据
显示器</source>
        <translation>Historical Data Display</translation>
    </message>
    <message>
        <source>多功能
按钮</source>
        <translation>Multi Button</translation>
    </message>
    <message>
        <source> X-Y
曲线</source>
        <translation>X-Y Trend</translation>
    </message>
    <message>
        <source>历史
报警显示</source>
        <translation>His Alarm display</translation>
    </message>
    <message>
        <source>圆/椭圆</source>
        <translation>Circle/Ellipse</translation>
    </message>
    <message>
        <source>绘图工具栏</source>
        <translation>Draw ToolBar</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>File(&amp;F)</translation>
    </message>
    <message>
        <source>最近打开的工程</source>
        <translation>Recent Projects</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>Edit(&amp;E)</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>图像比例</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>视图(V)</source>
        <translation>View(V)</translation>
    </message>
    <message>
        <source>控件(K)</source>
        <translation>Control(C)</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>Tool(&amp;T)</translation>
    </message>
    <message>
        <source>语言(&amp;R)</source>
        <translation>Language(&amp;L)</translation>
    </message>
    <message>
        <source>添加(A)</source>
        <translation>ADD(A)</translation>
    </message>
    <message>
        <source>信息输出</source>
        <translation>InfoOutput</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>撤销所做操作</source>
        <translation>Undo the last operation</translation>
    </message>
    <message>
        <source>恢复撤销操作</source>
        <translation>Redo the last operation</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>ToolBar</translation>
    </message>
    <message>
        <source>系统参数</source>
        <translation>System Parameters</translation>
    </message>
    <message>
        <source>控件</source>
        <translation> Control</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>移到最上层</source>
        <translation>Moved To The Top</translation>
    </message>
    <message>
        <source>移到下一层</source>
        <translation>Send Behind</translation>
    </message>
    <message>
        <source>新建
工程</source>
        <translation>New
Project</translation>
    </message>
    <message>
        <source>新建
画面</source>
        <translation>New
Screen</translation>
    </message>
    <message>
        <source>
删除</source>
        <translation>
Delete</translation>
    </message>
    <message>
        <source>上一幅
画面</source>
        <translation>Previous
Screen</translation>
    </message>
    <message>
        <source>多边形(Y)</source>
        <translation>Polygon(&amp;Y)</translation>
    </message>
    <message>
        <source>动态报警</source>
        <translation>Dynamic alarm</translation>
    </message>
    <message>
        <source>历史数据</source>
        <translation>History Data</translation>
    </message>
    <message>
        <source>垂直
翻转</source>
        <translation>Vertical
Flip</translation>
    </message>
    <message>
        <source>工程
管理器</source>
        <translation>Project
Manager</translation>
    </message>
    <message>
        <source>信息输
出窗口</source>
        <translation>Output
Window</translation>
    </message>
    <message>
        <source>
箭头</source>
        <translation>
Arrow</translation>
    </message>
    <message>
        <source>自动下载</source>
        <translation>Auto download</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>编译正在进行中，是否强制关闭</source>
        <translation>A compile is running. Close anyway?</translation>
    </message>
    <message>
        <source>是否保存当前工程</source>
        <translation>Save the current project?</translation>
    </message>
    <message>
        <source>语言设置保存失败：%1</source>
        <translation>Saving the language setting failed: %1</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>State</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>页面内存</source>
        <translation>Screen memory</translation>
    </message>
    <message>
        <source>控件总数</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>按钮名称</source>
        <translation>Button name</translation>
    </message>
    <message>
        <source>控件坐标</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>左:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>上:</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>控件大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>宽:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>高:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>地址值超出范围！</source>
        <translation>Address value is out of range!</translation>
    </message>
    <message>
        <source>寄存器类型与地址要求不匹配！</source>
        <translation>Register type and address does not match!</translation>
    </message>
    <message>
        <source>没有添加该协议！</source>
        <translation>This protocol has not been added!</translation>
    </message>
    <message>
        <source>输入格式错误！</source>
        <translation>Input format error!</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>连接设置</source>
        <translation>Connection Settings</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>启动画面</source>
        <translation>StartScreen</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>System Settings</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>sysProp</translation>
    </message>
    <message>
        <source>HMI状态</source>
        <translation>HMI Status</translation>
    </message>
    <message>
        <source>PLC控制</source>
        <translation>plcCtrl</translation>
    </message>
    <message>
        <source>时钟</source>
        <translation> clockSetting</translation>
    </message>
    <message>
        <source>文件保护</source>
        <translation> File Protect</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation> Language</translation>
    </message>
    <message>
        <source>云端设置</source>
        <translation> WIFI</translation>
    </message>
    <message>
        <source>数据采集</source>
        <translation>Data Collection</translation>
    </message>
    <message>
        <source>报警登录</source>
        <translation>Alarm Login</translation>
    </message>
    <message>
        <source>数位地址报警</source>
        <translation>bitAlarm</translation>
    </message>
    <message>
        <source>条件报警</source>
        <translation>condAlarm</translation>
    </message>
    <message>
        <source>宏指令</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>配方</source>
        <translation>Recipe</translation>
    </message>
    <message>
        <source>资料传输</source>
        <translation>Data Transfer</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>自定义键盘</source>
        <translation>Custom keyboard</translation>
    </message>
    <message>
        <source>窗口&amp;画面</source>
        <translation>Window&amp;Screen</translation>
    </message>
    <message>
        <source>数据群组</source>
        <translation>Data Group</translation>
    </message>
    <message>
        <source>移动轨迹</source>
        <translation>Move Track</translation>
    </message>
    <message>
        <source>底层版本号</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
</context>
</TS>
