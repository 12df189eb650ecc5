<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
    <name>WordWidget</name>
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
    <name>ScreenWidget</name>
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
    <name>FunctionWdiget</name>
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
    <name>QMStateBtn</name>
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
    <name>QMultiStateGenelCunstomDlg</name>
    <message>
        <source>Dialog</source>
        <translation>MultiStateGenelCunstom</translation>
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
        <translation>Alignleft</translation>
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
</TS>
