<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QHistrendAttr</name>
    <message>
        <source>曲线%1：数据采集没有通道“%2”</source>
        <translation>Curve %1: the data collection has no channel &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>动态报警条</source>
        <translation>Dynamic Alarm List</translation>
    </message>
    <message>
        <source>报警显示器</source>
        <translation>AlarmDisplay</translation>
    </message>
    <message>
        <source>宋体</source>
        <translation>Arial</translation>
    </message>
    <message>
        <source>时间:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>日期:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>消息:</source>
        <translation>Message:</translation>
    </message>
    <message>
        <source>动画</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>数值显示器</source>
        <translation>Numeric display</translation>
    </message>
    <message>
        <source>数据群组</source>
        <translation>Data Group</translation>
    </message>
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
        <source>流动块</source>
        <translation>Flow Block</translation>
    </message>
    <message>
        <source>流动块--触发地址</source>
        <translation>Flow block--trigger address</translation>
    </message>
    <message>
        <source>流动块--权限地址</source>
        <translation>Flow-block--permissions addr</translation>
    </message>
    <message>
        <source>GIF显示器</source>
        <translation>GIF Display</translation>
    </message>
    <message>
        <source>GIF显示器位控制地址</source>
        <translation>GIF display bit control address</translation>
    </message>
    <message>
        <source>历史报警显示器</source>
        <translation>Historical Alarm Display</translation>
    </message>
    <message>
        <source>清除日期:</source>
        <translation>Clear date:</translation>
    </message>
    <message>
        <source>清除时间:</source>
        <translation>Clear time:</translation>
    </message>
    <message>
        <source>历史数据显示器</source>
        <translation>Historical Data Display</translation>
    </message>
    <message>
        <source>历史数据曲线</source>
        <translation>History data curve</translation>
    </message>
    <message>
        <source>键盘组件</source>
        <translation>Keyboard Components</translation>
    </message>
    <message>
        <source>留言板</source>
        <translation>Message Board</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>留言信息</source>
        <translation>Message board</translation>
    </message>
    <message>
        <source>留言信息:</source>
        <translation>Message board:</translation>
    </message>
    <message>
        <source>编号:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>消息显示器</source>
        <translation>MessageDisplay</translation>
    </message>
    <message>
        <source>消息显示器--监视地址</source>
        <translation>Message display--watch address</translation>
    </message>
    <message>
        <source>消息显示器--权限地址</source>
        <translation>Message display--permission address</translation>
    </message>
    <message>
        <source>消息显示器的%1个状态、%2种语言超过最多%3条文字</source>
        <translation>The message display&apos;s %1 states and %2 languages exceed the %3 texts allowed</translation>
    </message>
    <message>
        <source>消息显示器超过%1个</source>
        <translation>More than %1 message displays</translation>
    </message>
    <message>
        <source>消息显示器缺少文字部件</source>
        <translation>The message display lacks its text part</translation>
    </message>
    <message>
        <source>移动轨迹</source>
        <translation>Moving track</translation>
    </message>
    <message>
        <source>移动轨迹--写入地址</source>
        <translation>Move track--write address</translation>
    </message>
    <message>
        <source>移动轨迹范围设置最小值地址</source>
        <translation>Move track range minimum address</translation>
    </message>
    <message>
        <source>移动轨迹范围设置最大值地址</source>
        <translation>Move track range maximum address</translation>
    </message>
    <message>
        <source>移动轨迹--权限地址</source>
        <translation>Move track--permission address</translation>
    </message>
    <message>
        <source>图片显示器</source>
        <translation>Picture Display</translation>
    </message>
    <message>
        <source>图片显示器监视地址</source>
        <translation>Picture display watch address</translation>
    </message>
    <message>
        <source>-触控权限控制地址</source>
        <translation>-touch permission address</translation>
    </message>
    <message>
        <source>-解锁通知地址</source>
        <translation>-unlock notice address</translation>
    </message>
    <message>
        <source>-显现权限控制地址</source>
        <translation>-show permission address</translation>
    </message>
    <message>
        <source>配方选择器</source>
        <translation>Recipe Selector</translation>
    </message>
    <message>
        <source>刻度</source>
        <translation>Tick</translation>
    </message>
    <message>
        <source>时间表</source>
        <translation>Time Table</translation>
    </message>
    <message>
        <source>时间表--操作地址</source>
        <translation>Schedule--operation address</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>命令:</source>
        <translation>Command:</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>操作描述</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>旋转按钮</source>
        <translation>Rotating button</translation>
    </message>
    <message>
        <source>旋转按钮--写入地址</source>
        <translation>Rotary button--write address</translation>
    </message>
    <message>
        <source>旋转按钮--权限地址</source>
        <translation>Rotary button--permission address</translation>
    </message>
    <message>
        <source>静态文本</source>
        <translation>Static Text</translation>
    </message>
    <message>
        <source>文本内容:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>开关</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>趋势图</source>
        <translation>Trend Chart</translation>
    </message>
    <message>
        <source>清除地址</source>
        <translation>Delete addr</translation>
    </message>
    <message>
        <source>X-Y曲线</source>
        <translation>X-Y Trend</translation>
    </message>
    <message>
        <source>不是数字</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>16位二进制数</source>
        <translation>16-bit binary</translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation>Wrap lines</translation>
    </message>
    <message>
        <source>GB2312编码</source>
        <translation>GB2312 encoding</translation>
    </message>
    <message>
        <source>日期/时间显示</source>
        <translation>Date/Time Display</translation>
    </message>
    <message>
        <source>不能隐藏所有时间和星期</source>
        <translation>Time and weekday cannot all be hidden</translation>
    </message>
    <message>
        <source>有效字符:0-9</source>
        <translation>Valid characters: 0-9</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>汉字库字体</source>
        <translation>Chinese font</translation>
    </message>
    <message>
        <source>方正中等线简体</source>
        <translation>FZZhongDengXian</translation>
    </message>
    <message>
        <source>图形数据已损坏，无法读取。</source>
        <translation>The shape data are damaged and cannot be read.</translation>
    </message>
    <message>
        <source>组合图形</source>
        <translation>Composite</translation>
    </message>
    <message>
        <source>自定义键盘</source>
        <translation>Custom keyboard</translation>
    </message>
    <message>
        <source>请选择一个要删除的项</source>
        <translation>Please choose a term to delete</translation>
    </message>
    <message>
        <source>最后一个画面不可以删除</source>
        <translation>The last one screen can&apos;t be delete</translation>
    </message>
    <message>
        <source>名字中不可以有&quot;:&quot;</source>
        <translation>A name may not contain &quot;:&quot;</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>有其他组态正在编译中，继续可能会造成文件冲突，是否继续</source>
        <translation>There are other configurations are being compiled, continue to be possible to cause the file conflict, whether to continue?</translation>
    </message>
    <message>
        <source>下拉框</source>
        <translation>Drop down list button</translation>
    </message>
    <message>
        <source>下拉框--监视地址</source>
        <translation>DropDownList--monitor addr</translation>
    </message>
    <message>
        <source>下拉框--权限地址</source>
        <translation>DropDownList--limits addr</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>State</translation>
    </message>
    <message>
        <source>状态:</source>
        <translation>State:</translation>
    </message>
</context>
<context>
    <name>XYtrend</name>
    <message>
        <source>曲线表已满（9条），不显示曲线</source>
        <translation>The curve table is full (9 curves): no curve is shown</translation>
    </message>
</context>
</TS>
