<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>newGlobalScriptDlg</name>
    <message>
        <source>全局宏</source>
        <translation>Global Macro</translation>
    </message>
    <message>
        <source>受位地址控制</source>
        <translation>Controlled by a bit</translation>
    </message>
    <message>
        <source>位为ON时执行</source>
        <translation>Run while the bit is ON</translation>
    </message>
    <message>
        <source>宏指令：</source>
        <translation>Macro:</translation>
    </message>
    <message>
        <source>执行频率(100ms)：</source>
        <translation>Rate (100 ms):</translation>
    </message>
    <message>
        <source>执行次数(0为一直执行)：</source>
        <translation>Run times (0 = always):</translation>
    </message>
    <message>
        <source>受控类型：</source>
        <translation>Controlled type:</translation>
    </message>
    <message>
        <source>受控地址：</source>
        <translation>Control address:</translation>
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
        <translation>Please choose a macro</translation>
    </message>
    <message>
        <source>受控地址</source>
        <translation>Control address</translation>
    </message>
</context>
<context>
    <name>newInitScriptDlg</name>
    <message>
        <source>初始化宏</source>
        <translation>Init Macro</translation>
    </message>
    <message>
        <source>宏指令：</source>
        <translation>Macro:</translation>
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
        <translation>Please choose a macro</translation>
    </message>
</context>
<context>
    <name>MacroListDialog</name>
    <message>
        <source>宏指令</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>执行频率(100ms)</source>
        <translation>Rate (100 ms)</translation>
    </message>
    <message>
        <source>执行次数</source>
        <translation>Run times</translation>
    </message>
    <message>
        <source>受控地址</source>
        <translation>Control address</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>全局宏最多%1个</source>
        <translation>At most %1 global macros</translation>
    </message>
    <message>
        <source>初始化宏最多%1个</source>
        <translation>At most %1 init macros</translation>
    </message>
    <message>
        <source>添加宏</source>
        <translation>Add macro</translation>
    </message>
    <message>
        <source>修改宏</source>
        <translation>Change macro</translation>
    </message>
    <message>
        <source>删除宏</source>
        <translation>Delete macro</translation>
    </message>
</context>
<context>
    <name>globalScriptDlg</name>
    <message>
        <source>全局宏管理器</source>
        <translation>Global Macro Manager</translation>
    </message>
</context>
<context>
    <name>initScriptDlg</name>
    <message>
        <source>初始化宏管理器</source>
        <translation>Init Macro Manager</translation>
    </message>
</context>
<context>
    <name>TransferActions</name>
    <message>
        <source>模拟器不运行宏指令的代码：宏只读取并写回它的变量</source>
        <translation>The simulator runs no macro code: a macro only reads its variables and writes them back</translation>
    </message>
</context>
</TS>
