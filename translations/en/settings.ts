<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BitAlarmDialog</name>
    <message>
        <source>数位地址报警</source>
        <translation>MulBit address alarm</translation>
    </message>
    <message>
        <source>类 型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>连续位</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>连续字的位</source>
        <translation>Bits of word</translation>
    </message>
    <message>
        <source>字的值</source>
        <translation>value of word</translation>
    </message>
    <message>
        <source>读取地址：</source>
        <translation>ReadAddress:</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>语言选择：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>报警条数：</source>
        <translation>Alarm count:</translation>
    </message>
    <message>
        <source>扫描时间：</source>
        <translation>ScanTime:</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>位    号：</source>
        <translation>Bit:</translation>
    </message>
    <message>
        <source>报警消息：</source>
        <translation>Alarm message:</translation>
    </message>
    <message>
        <source>报警触发时跳转画面：</source>
        <translation>jump the screen when Alarm is triggered</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>No Use</translation>
    </message>
    <message>
        <source>报警清除时跳回画面：</source>
        <translation>clear the screen when Alarm is triggered</translation>
    </message>
    <message>
        <source>MulBit address alarm</source>
        <translation>MulBit address alarm</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>AlarmMessage</source>
        <translation>AlarmMessage</translation>
    </message>
    <message>
        <source>报警消息</source>
        <translation>AlarmMessage</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Jump</translation>
    </message>
    <message>
        <source>跳转画面</source>
        <translation>Jump</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>跳回画面</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>No Use</source>
        <translation>No Use</translation>
    </message>
    <message>
        <source>BitNum</source>
        <translation>BitNum</translation>
    </message>
    <message>
        <source>位号</source>
        <translation>BitNum</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Addr</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Reduce the alarm zone size will lead to lose some alarm definition</source>
        <translation>Reduce the alarm zone size will lead to lose some alarm definition</translation>
    </message>
    <message>
        <source>减小报警区大小将会导致丢失一些报警定义</source>
        <translation>Reduce the alarm zone size will lead to lose some alarm definition</translation>
    </message>
</context>
<context>
    <name>ClockPropertyDialog</name>
    <message>
        <source>时钟</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>下载系统时钟到HMI</source>
        <translation>Download system clock to HMI</translation>
    </message>
    <message>
        <source>写时间到PLC</source>
        <translation>Write Time/Data To PLC</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>DataType</translation>
    </message>
    <message>
        <source>16位BCD</source>
        <translation>16-bits-BCD</translation>
    </message>
    <message>
        <source>长    度：</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>写入地址：</source>
        <translation>WriteAddress</translation>
    </message>
    <message>
        <source>启动方式</source>
        <translation>StartMethod</translation>
    </message>
    <message>
        <source>计时</source>
        <translation>Timed</translation>
    </message>
    <message>
        <source>间隔：</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>触发</source>
        <translation>Triggered</translation>
    </message>
    <message>
        <source>触发位：</source>
        <translation>Trig Bit</translation>
    </message>
    <message>
        <source>与PLC时间同步</source>
        <translation>Time synchronization with PLC</translation>
    </message>
    <message>
        <source>读取地址：</source>
        <translation>ReadAddress:</translation>
    </message>
    <message>
        <source>写入触发地址：</source>
        <translation>Write Triggered Address</translation>
    </message>
    <message>
        <source>读取触发地址：</source>
        <translation>Read trigger address:</translation>
    </message>
</context>
<context>
    <name>CondAlarmDialog</name>
    <message>
        <source>条件报警</source>
        <translation>Conditional alarm</translation>
    </message>
    <message>
        <source>读取地址：</source>
        <translation>ReadAddress:</translation>
    </message>
    <message>
        <source>大    小：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>扫描时间：</source>
        <translation>ScanTime:</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>语言选择：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>类比警报</source>
        <translation>Analog alarm</translation>
    </message>
    <message>
        <source>地 址：</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>种 类：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>数据类别：</source>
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
        <source>16位BCD正整数</source>
        <translation>16-Bit Unsigned BCD</translation>
    </message>
    <message>
        <source>32位BCD正整数</source>
        <translation>32-Bit Unsigned BCD</translation>
    </message>
    <message>
        <source>32位浮点数</source>
        <translation>32-Bit Float</translation>
    </message>
    <message>
        <source>界 限：</source>
        <translation>limit:</translation>
    </message>
    <message>
        <source>报警消息：</source>
        <translation>Alarm message:</translation>
    </message>
    <message>
        <source>Conditional alarm</source>
        <translation>Conditional alarm</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>使用</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>报警消息</source>
        <translation>AlarmMessage</translation>
    </message>
    <message>
        <source>有效字符:0-9</source>
        <translation>Valid character: 0-9</translation>
    </message>
    <message>
        <source>低低</source>
        <translation>Low-low</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>高高</source>
        <translation>High-high</translation>
    </message>
    <message>
        <source>Low-low</source>
        <translation>Low-low</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>High-high</source>
        <translation>High-high</translation>
    </message>
</context>
<context>
    <name>DataTransDialog</name>
    <message>
        <source>资料传输</source>
        <translation>Data Transmission</translation>
    </message>
    <message>
        <source>源地址</source>
        <translation>Source Addr</translation>
    </message>
    <message>
        <source>目标地址</source>
        <translation>Target Addr</translation>
    </message>
    <message>
        <source>传输方式</source>
        <translation>Transmission Mode</translation>
    </message>
    <message>
        <source>触发方式</source>
        <translation>Trigger mode</translation>
    </message>
    <message>
        <source>长度</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>更改</source>
        <translation>Change</translation>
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
        <source>bit</source>
        <translation>bit</translation>
    </message>
    <message>
        <source>word</source>
        <translation>word</translation>
    </message>
    <message>
        <source>Dword</source>
        <translation>Dword</translation>
    </message>
    <message>
        <source>位</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>字</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>双字</source>
        <translation>Double Word</translation>
    </message>
    <message>
        <source>Address the trigger：addr = %1</source>
        <translation>Address the trigger: addr = %1</translation>
    </message>
    <message>
        <source>地址触发：地址 = %1</source>
        <translation>Address the trigger: addr = %1</translation>
    </message>
    <message>
        <source>Time to trigger: frequency = %1sec</source>
        <translation>Time to trigger: frequency = %1sec</translation>
    </message>
    <message>
        <source>时间触发：频率 = %1秒</source>
        <translation>Time to trigger: frequency = %1sec</translation>
    </message>
    <message>
        <source>The panel runs at most %1 data transfers.</source>
        <translation>The panel runs at most %1 data transfers.</translation>
    </message>
    <message>
        <source>触摸屏最多执行%1条资料传输！</source>
        <translation>The panel runs at most %1 data transfers.</translation>
    </message>
</context>
<context>
    <name>DataTransPropertyDialog</name>
    <message>
        <source>%1%2起的%3个数据到%4%5，超出内部地址%4%6！</source>
        <translation>%1 %3 data from %2 reach %4%5, past the internal address %4%6!</translation>
    </message>
    <message>
        <source>资料传输项</source>
        <translation>Data transmission Item</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>计时</source>
        <translation>Timed</translation>
    </message>
    <message>
        <source>间隔：</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>触发</source>
        <translation>Triggered</translation>
    </message>
    <message>
        <source>触发位：</source>
        <translation>Trig Bit</translation>
    </message>
    <message>
        <source>传输方式：</source>
        <translation>Transmission Mode:</translation>
    </message>
    <message>
        <source>位</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>字</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>双字</source>
        <translation>Double Word</translation>
    </message>
    <message>
        <source>长  度：</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>源地址：</source>
        <translation>Source Addr:</translation>
    </message>
    <message>
        <source>目标地址：</source>
        <translation>TargetAddr:</translation>
    </message>
    <message>
        <source>Trigger Addr:</source>
        <translation>Trigger Addr:</translation>
    </message>
    <message>
        <source>触发地址：</source>
        <translation>Trigger Addr:</translation>
    </message>
    <message>
        <source>The length must be between 1 and 64</source>
        <translation>The length must be between 1 and 64</translation>
    </message>
    <message>
        <source>长度要在1-64之间</source>
        <translation>The length must be between 1 and 64</translation>
    </message>
</context>
<context>
    <name>FileProtectionDialog</name>
    <message>
        <source>保护文件</source>
        <translation>Protect File</translation>
    </message>
    <message>
        <source>使用密码保护文件</source>
        <translation>Use Password To Protect File</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>设置密码后，在本软件中打开该文件需要输入密码，请牢记您的密码。（密码区分大小写）注意：密码只是打开文件时的一把锁，文件本身并未加密。</source>
        <translation>After a password is set, opening the file in this program asks for it; please remember your password (passwords are case sensitive). Note: the password is only a lock on opening the file; the file itself is not encrypted.</translation>
    </message>
    <message>
        <source>密码输入错误！</source>
        <translation>Password Enter Error!</translation>
    </message>
</context>
<context>
    <name>HMIStatusDialog</name>
    <message>
        <source>HMI状态</source>
        <translation>HMI State</translation>
    </message>
    <message>
        <source>HMI信息写入PLC</source>
        <translation>HMI Information Write To PLC</translation>
    </message>
    <message>
        <source>当前画面序号</source>
        <translation>Screen Index</translation>
    </message>
    <message>
        <source>当前配方序号</source>
        <translation>Recipe Index</translation>
    </message>
    <message>
        <source>当前用户等级</source>
        <translation>User Level</translation>
    </message>
    <message>
        <source>画面地址</source>
        <translation>Screen Addr</translation>
    </message>
    <message>
        <source>Recipe Addr</source>
        <translation>Recipe Addr</translation>
    </message>
    <message>
        <source>配方地址</source>
        <translation>Recipe Addr</translation>
    </message>
    <message>
        <source>User Level</source>
        <translation>User Level</translation>
    </message>
    <message>
        <source>用户等级</source>
        <translation>User Level</translation>
    </message>
</context>
<context>
    <name>HisdatalogPropertyDialog</name>
    <message>
        <source>数据采集</source>
        <translation>Data Collect</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>General</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>内存</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>取样长度：</source>
        <translation>Sample Length:</translation>
    </message>
    <message>
        <source>取样总数：</source>
        <translation>Number of Sampling:</translation>
    </message>
    <message>
        <source>所需内存：</source>
        <translation>Required memory</translation>
    </message>
    <message>
        <source>备注：单位是字节，所需内存 = （20 + 取样长度 * 2）* 取样总数
      20是存储的时间和日期(年月日时分秒)
      型号为7.0寸的触摸屏：数据采集内存总数不能超过512kbyte</source>
        <translation>Note: in bytes, memory needed = (20 + sample length * 2) * sample count
      20 holds the stored date and time (year month day hour minute second)
      7.0-inch panels: the data collection memory must not exceed 512 kbyte</translation>
    </message>
    <message>
        <source>取样地址：</source>
        <translation>Sample Addr</translation>
    </message>
    <message>
        <source>取满处理</source>
        <translation>Sample Full Processing</translation>
    </message>
    <message>
        <source>停止取样</source>
        <translation>Stop Sampling</translation>
    </message>
    <message>
        <source>通知</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>满界限</source>
        <translation>Full Limit</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>取样方式</source>
        <translation>Sample Method</translation>
    </message>
    <message>
        <source>计时</source>
        <translation>Timed</translation>
    </message>
    <message>
        <source>触发</source>
        <translation>Triggered</translation>
    </message>
    <message>
        <source>整点</source>
        <translation>Clocked</translation>
    </message>
    <message>
        <source>时距</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>触发位</source>
        <translation>Trigger Bit</translation>
    </message>
    <message>
        <source>于</source>
        <translation>At</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>数据项</source>
        <translation>Data Item</translation>
    </message>
    <message>
        <source>数据项属性</source>
        <translation>Data Item Property</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Addr:</translation>
    </message>
    <message>
        <source>数据类别：</source>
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
        <source>32位浮点数</source>
        <translation>32-Bit Float</translation>
    </message>
    <message>
        <source>显示类别：</source>
        <translation>Display Type:</translation>
    </message>
    <message>
        <source>十进制</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>八进制</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>总位数：</source>
        <translation>Total Digits:</translation>
    </message>
    <message>
        <source>小数位数：</source>
        <translation>Fractional Digits:</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>增  益：</source>
        <translation>Gain:</translation>
    </message>
    <message>
        <source>偏移量：</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>数据长度越界</source>
        <translation>Data length out of range</translation>
    </message>
    <message>
        <source>Data collection name cannot be empty</source>
        <translation>Data collection name cannot be empty</translation>
    </message>
    <message>
        <source>数据采集名称不能为空</source>
        <translation>Data collection name cannot be empty</translation>
    </message>
    <message>
        <source>数据采集‘%1’已经存在。</source>
        <translation>Data collection &apos;%1&apos; already exists.</translation>
    </message>
    <message>
        <source>触发位地址：</source>
        <translation>Trigger bit Addr</translation>
    </message>
    <message>
        <source>取满通知地址：</source>
        <translation>Take full notice address:</translation>
    </message>
</context>
<context>
    <name>PLCControlDialog</name>
    <message>
        <source>PLC控制</source>
        <translation>PLC Control</translation>
    </message>
    <message>
        <source>控制画面切换</source>
        <translation>Control Screen Switch</translation>
    </message>
    <message>
        <source>控制更改配方</source>
        <translation>Control Change into Recipe</translation>
    </message>
    <message>
        <source>控制写入配方</source>
        <translation>Control Write into Recipe</translation>
    </message>
    <message>
        <source>控制当前权限等级</source>
        <translation>Control Current PermissionLevel</translation>
    </message>
    <message>
        <source>控制当前用户权限等级</source>
        <translation>Control Current UserPermissionLevel</translation>
    </message>
</context>
<context>
    <name>RecipePropertyDialog</name>
    <message>
        <source>配方</source>
        <translation>Recipe</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>General</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>描述：</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>配方长度：</source>
        <translation>RecipeLen</translation>
    </message>
    <message>
        <source>配方总数：</source>
        <translation>RecipeTotal</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>DataType</translation>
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
        <source>32位浮点数</source>
        <translation>32-Bit Float</translation>
    </message>
    <message>
        <source>写配方到PLC</source>
        <translation>Write Recipe to PLC</translation>
    </message>
    <message>
        <source>写入地址：</source>
        <translation>WriteAddress</translation>
    </message>
    <message>
        <source>从PLC读取配方</source>
        <translation>Read Recipe from PLC</translation>
    </message>
    <message>
        <source>读取地址与写入地址相同</source>
        <translation>Read Address Identical to Write Address</translation>
    </message>
    <message>
        <source>读取地址：</source>
        <translation>ReadAddress:</translation>
    </message>
    <message>
        <source>配方记忆体</source>
        <translation>Recipe Memory</translation>
    </message>
    <message>
        <source>地址范围：</source>
        <translation>AddressRange</translation>
    </message>
    <message>
        <source>当前配方</source>
        <translation>Current Recipe</translation>
    </message>
    <message>
        <source>配方编号寄存器：</source>
        <translation>Recipe Number Register:</translation>
    </message>
    <message>
        <source>导出配方</source>
        <translation>Export Recipe</translation>
    </message>
    <message>
        <source>导入配方</source>
        <translation>Import Recipe</translation>
    </message>
    <message>
        <source>数据项</source>
        <translation>Data Item</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;语言：&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Language:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>数据：</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>源配方编号：</source>
        <translation>Source recipe number:</translation>
    </message>
    <message>
        <source>目标配方编号：</source>
        <translation>Target recipe number:</translation>
    </message>
    <message>
        <source>配方数据复制</source>
        <translation>Copy Recipe Data </translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>有效字符:0-9</source>
        <translation>Valid character: 0-9</translation>
    </message>
    <message>
        <source>Recipe name cannot be empty</source>
        <translation>Recipe name cannot be empty</translation>
    </message>
    <message>
        <source>配方名称不能为空。</source>
        <translation>Recipe name cannot be empty</translation>
    </message>
    <message>
        <source>Recipe‘%1 have existed。</source>
        <translation>Recipe &apos;%1&apos; already exists.</translation>
    </message>
    <message>
        <source>配方‘%1’已经存在。</source>
        <translation>Recipe &apos;%1&apos; already exists.</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>描述:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>配方长度:</source>
        <translation>RecipeLength:</translation>
    </message>
    <message>
        <source>配方总数:</source>
        <translation>Recipe count:</translation>
    </message>
    <message>
        <source>数据类型:</source>
        <translation>Data type:</translation>
    </message>
    <message>
        <source>是否写配方到PLC:</source>
        <translation>Whether to write the recipe into PLC:</translation>
    </message>
    <message>
        <source>写入地址:</source>
        <translation>Write address:</translation>
    </message>
    <message>
        <source>是否从PLC中读配方:</source>
        <translation>Whether to read the recipe from PLC:</translation>
    </message>
    <message>
        <source>是否与写地址相同:</source>
        <translation>Is the same as the write address:</translation>
    </message>
    <message>
        <source>读取地址:</source>
        <translation>Read address:</translation>
    </message>
    <message>
        <source>Recipe export failed: %1</source>
        <translation>Recipe export failed: %1</translation>
    </message>
    <message>
        <source>配方导出失败：%1</source>
        <translation>Recipe export failed: %1</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>数据导入失败</source>
        <translation>Data Import Failed</translation>
    </message>
    <message>
        <source>Data import is successful</source>
        <translation>Data import is successful</translation>
    </message>
    <message>
        <source>数据导入成功</source>
        <translation>Data import is successful</translation>
    </message>
    <message>
        <source>第%1行：</source>
        <translation>Line %1: </translation>
    </message>
    <message>
        <source>第%1行第%2列：</source>
        <translation>Line %1, column %2: </translation>
    </message>
    <message>
        <source>名称有误，数据导入失败！</source>
        <translation>Name error, data import failed!</translation>
    </message>
    <message>
        <source>配方名称输入过长！</source>
        <translation>Recipe name input is too long!</translation>
    </message>
    <message>
        <source>描述有误，数据导入失败！</source>
        <translation>Description error, data import failed!</translation>
    </message>
    <message>
        <source>描述过长，数据导入失败！</source>
        <translation>Description is too long, data import failed!</translation>
    </message>
    <message>
        <source>配方总数有误，数据导入失败！</source>
        <translation>Formula is wrong, the total data import failed!</translation>
    </message>
    <message>
        <source>数据类别有误，数据导入失败！</source>
        <translation>Data classification is wrong, data import failed!</translation>
    </message>
    <message>
        <source>文件损坏，数据导入失败！</source>
        <translation>File is damaged, data import failed!</translation>
    </message>
</context>
<context>
    <name>SettingsDialogs</name>
    <message>
        <source>%1%2个报警从%3到%4%5，超出内部地址%4%6！</source>
        <translation>%1 the %2 alarms from %3 run to %4%5, beyond the internal address %4%6!</translation>
    </message>
</context>
<context>
    <name>SystemPropertyDialog</name>
    <message>
        <source>用户等级%1</source>
        <translation>user level %1</translation>
    </message>
    <message>
        <source>最高权限</source>
        <translation>the highest level</translation>
    </message>
    <message>
        <source>%1的密码必须是不大于2147483647的数字！</source>
        <translation>The password of %1 must be a number of at most 2147483647.</translation>
    </message>
    <message>
        <source>触摸屏参数设置</source>
        <translation>Touch screen parameter settings</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Device Model</translation>
    </message>
    <message>
        <source>显示模式</source>
        <translation>Dis Model</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>启动画面</source>
        <translation>StartScreen</translation>
    </message>
    <message>
        <source>屏幕保护时间</source>
        <translation>Screen ProtectTime</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>闪烁频率</source>
        <translation>Flicker frequency</translation>
    </message>
    <message>
        <source>x0.1s</source>
        <translation>x0.1s</translation>
    </message>
    <message>
        <source>报警声音</source>
        <translation>Alarm sound</translation>
    </message>
    <message>
        <source>触摸声音</source>
        <translation>Touch sound</translation>
    </message>
    <message>
        <source>是否屏保画面</source>
        <translation>Screensavers Screen</translation>
    </message>
    <message>
        <source>上载是否需要密码</source>
        <translation>Upload Need Password?</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>*该密码与下载对话框中的密码相同</source>
        <translation>* the password is the same as the password in the download dialog.</translation>
    </message>
    <message>
        <source>用户等级密码设定</source>
        <translation>User level password setting</translation>
    </message>
    <message>
        <source>等级1</source>
        <translation>Level One</translation>
    </message>
    <message>
        <source>等级2</source>
        <translation>Level Two</translation>
    </message>
    <message>
        <source>等级3</source>
        <translation>Level Three</translation>
    </message>
    <message>
        <source>等级4</source>
        <translation>Level Four</translation>
    </message>
    <message>
        <source>等级5</source>
        <translation>Level Five</translation>
    </message>
    <message>
        <source>等级6</source>
        <translation>Level Six</translation>
    </message>
    <message>
        <source>等级7</source>
        <translation>Level Seven</translation>
    </message>
    <message>
        <source>等级8</source>
        <translation>Level eight</translation>
    </message>
    <message>
        <source>默认用户等级</source>
        <translation>Default user level</translation>
    </message>
    <message>
        <source>最高权限密码</source>
        <translation>Supreme Authority Password</translation>
    </message>
    <message>
        <source>使能上载</source>
        <translation>Enable Upload</translation>
    </message>
    <message>
        <source>权限操作</source>
        <translation>Authority</translation>
    </message>
    <message>
        <source>有效字符:0-9</source>
        <translation>Valid character: 0-9</translation>
    </message>
    <message>
        <source>The resolution &quot;%1&quot; of model %2 is not valid: the model cannot be used.</source>
        <translation>The resolution &quot;%1&quot; of model %2 is not valid: the model cannot be used.</translation>
    </message>
    <message>
        <source>型号%2的分辨率“%1”无效，不能使用该型号！</source>
        <translation>The resolution &quot;%1&quot; of model %2 is not valid: the model cannot be used.</translation>
    </message>
</context>
<context>
    <name>Vtl_CloudPropertyDlg</name>
    <message>
        <source>云端设置</source>
        <translation>cloud</translation>
    </message>
    <message>
        <source>云端协议：</source>
        <translation>protocol:</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>云协议1</source>
        <translation>protocol 1</translation>
    </message>
    <message>
        <source>云协议2</source>
        <translation>protocol 2</translation>
    </message>
    <message>
        <source>云协议3</source>
        <translation>protocol 3</translation>
    </message>
    <message>
        <source>云协议4</source>
        <translation>protocol 4</translation>
    </message>
    <message>
        <source>云协议5</source>
        <translation>protocol 5</translation>
    </message>
    <message>
        <source>云协议6</source>
        <translation>protocol 6</translation>
    </message>
</context>
</TS>
