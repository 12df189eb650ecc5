<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AddressInputDialog</name>
    <message>
        <source>地址输入</source>
        <translation>Addr entry</translation>
    </message>
    <message>
        <source>输入类型：</source>
        <translation>InputType</translation>
    </message>
    <message>
        <source>10进制</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>地址范围：</source>
        <translation>AddressRange</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>离开</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Address Entry</translation>
    </message>
    <message>
        <source>内部存储器</source>
        <translation>Internal memory</translation>
    </message>
    <message>
        <source>8进制</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>16进制</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Address value is out of range！</source>
        <translation>Address value is out of range!</translation>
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
        <source>输入地址不能为空！</source>
        <translation>Input address can not be empty!</translation>
    </message>
    <message>
        <source>没有添加该连接口！</source>
        <translation>No add connection interface!</translation>
    </message>
    <message>
        <source>输入格式错误！</source>
        <translation>Input format error!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>AddressUsage</name>
    <message>
        <source>时钟写入控制地址</source>
        <translation>Clock write control address</translation>
    </message>
    <message>
        <source>时钟写入触发地址</source>
        <translation>Clock write trigger address</translation>
    </message>
    <message>
        <source>时钟读取控制地址</source>
        <translation>Clock read control address</translation>
    </message>
    <message>
        <source>时钟读取触发地址</source>
        <translation>Clock read trigger address</translation>
    </message>
    <message>
        <source>宏指令</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>控制地址</source>
        <translation>Control address</translation>
    </message>
</context>
<context>
    <name>DisplayAddressUse</name>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>地址一览表导出失败：%1</source>
        <translation>The address list could not be exported: %1</translation>
    </message>
    <message>
        <source>地址使用一览表</source>
        <translation>Address Table</translation>
    </message>
    <message>
        <source>显示类别</source>
        <translation>Display Type</translation>
    </message>
    <message>
        <source>显示全部画面</source>
        <translation>Display Screens</translation>
    </message>
    <message>
        <source>显示指定画面</source>
        <translation>Display Assign Screen</translation>
    </message>
    <message>
        <source>自定义显示</source>
        <translation>customShow</translation>
    </message>
    <message>
        <source>显示指定寄存器</source>
        <translation>Dis Register</translation>
    </message>
    <message>
        <source>显示指定地址</source>
        <translation>Dis assign address</translation>
    </message>
    <message>
        <source>地址值：</source>
        <translation>Address value:</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>工程管理器</source>
        <translation>Project Manager</translation>
    </message>
    <message>
        <source>画面名称</source>
        <translation>Screen name</translation>
    </message>
    <message>
        <source>控件名称</source>
        <translation>Control name</translation>
    </message>
    <message>
        <source>所用地址</source>
        <translation>Used addresses</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>格式出错</source>
        <translation>Wrong format</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Cannot open the file</translation>
    </message>
    <message>
        <source>文件的地址行数少于所用地址数</source>
        <translation>The file has fewer address rows than addresses in use</translation>
    </message>
    <message>
        <source>第%1行</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>地址格式出错</source>
        <translation>Wrong address format</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Please select the file</translation>
    </message>
</context>
<context>
    <name>FindActions</name>
    <message>
        <source>正在查找 &apos;</source>
        <translation>Searching for &apos;</translation>
    </message>
    <message>
        <source>工程管理器 </source>
        <translation>Project Manager </translation>
    </message>
    <message>
        <source>位置: </source>
        <translation>Position: </translation>
    </message>
    <message>
        <source>语言:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>文本内容:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>替换: </source>
        <translation>Replace: </translation>
    </message>
    <message>
        <source> 个结果被替换</source>
        <translation> results replaced</translation>
    </message>
    <message>
        <source> 个结果被找到</source>
        <translation> results found</translation>
    </message>
    <message>
        <source>没有找到地址 </source>
        <translation>Address not found: </translation>
    </message>
    <message>
        <source>没有找到文本 </source>
        <translation>Text not found: </translation>
    </message>
</context>
<context>
    <name>FindAddrDlg</name>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>查找内容：</source>
        <translation>Find content</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>The Letter Requested Case-sensitive</translation>
    </message>
    <message>
        <source>完全匹配</source>
        <translation>Perfectly Matched</translation>
    </message>
    <message>
        <source>查找类型</source>
        <translation>Find Type</translation>
    </message>
    <message>
        <source>地址查找</source>
        <translation>Find Addr</translation>
    </message>
    <message>
        <source>文本查找</source>
        <translation>Find Text</translation>
    </message>
    <message>
        <source>文本替换</source>
        <translation>Text replace</translation>
    </message>
    <message>
        <source>替换内容：</source>
        <translation>Replace content:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>替换时查找内容不能为空</source>
        <translation>Enter the text to replace</translation>
    </message>
</context>
<context>
    <name>LinkActions</name>
    <message>
        <source>以太网</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>CAN总线</source>
        <translation>CAN bus</translation>
    </message>
    <message>
        <source>唯一一条协议不能删除</source>
        <translation>The only protocol cannot be deleted</translation>
    </message>
    <message>
        <source>第一条协议不能删除</source>
        <translation>Can&apos;t delete the first Protocol</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>是否确定删除协议</source>
        <translation>Whether or not sure delete the Protocol</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>NewPLCCtrl</name>
    <message>
        <source>连接设置</source>
        <translation>Link settings</translation>
    </message>
    <message>
        <source>连接编号</source>
        <translation>Link number</translation>
    </message>
    <message>
        <source>连接名称</source>
        <translation>Link name</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>触摸屏站号</source>
        <translation>Panel station</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>数据位</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>校验</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>停止位</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>通信模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>连接名称不能为空</source>
        <translation>The link name may not be empty</translation>
    </message>
    <message>
        <source>该端口已被其他连接使用</source>
        <translation>Another link uses this port</translation>
    </message>
</context>
<context>
    <name>ProtocolDlg</name>
    <message>
        <source>协议设置</source>
        <translation>Protocol settings</translation>
    </message>
    <message>
        <source>设备名称</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>PLC型号</source>
        <translation>PLC model</translation>
    </message>
    <message>
        <source>PLC站号</source>
        <translation>PLC station</translation>
    </message>
    <message>
        <source>超时时间</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>最大读写长度</source>
        <translation>Max read/write length</translation>
    </message>
    <message>
        <source>重试次数</source>
        <translation>Retries</translation>
    </message>
    <message>
        <source>通信间隔</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>采集周期</source>
        <translation>Sample period</translation>
    </message>
    <message>
        <source>设备名称不能为空，也不能含有方括号或空格</source>
        <translation>A device name may not be empty or contain brackets or spaces</translation>
    </message>
    <message>
        <source>设备名称已存在</source>
        <translation>The device name already exists</translation>
    </message>
    <message>
        <source>请选择PLC型号</source>
        <translation>Choose the PLC model</translation>
    </message>
</context>
<context>
    <name>Vtl_FindItemsDlg</name>
    <message>
        <source>控件一览表</source>
        <translation>Control Table</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>控件编号</source>
        <translation>Control ID</translation>
    </message>
    <message>
        <source>控件类型</source>
        <translation>Control type</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
