<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MidifyLogo</name>
    <message>
        <source>启动时间:</source>
        <translation>StartTime:</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>图片位置:</source>
        <translation>Picture Position:</translation>
    </message>
    <message>
        <source>需要启动画面</source>
        <translation>Need StartScreen</translation>
    </message>
    <message>
        <source>不需要启动画面</source>
        <translation>No StartScreen</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
</context>
<context>
    <name>QNewProStartScreen</name>
    <message>
        <source>WizardPage</source>
        <translation>WizardPage</translation>
    </message>
    <message>
        <source>需要启动画面</source>
        <translation>Need StartScreen</translation>
    </message>
    <message>
        <source>不需要启动画面</source>
        <translation>No StartScreen</translation>
    </message>
    <message>
        <source>图片位置</source>
        <translation>Picture Position:</translation>
    </message>
    <message>
        <source>启动延时时间</source>
        <translation>Start delay time</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
</context>
<context>
    <name>QsciScintillaEx</name>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>MacroEdit</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>找不到&quot;%1&quot;</source>
        <translation>&quot;%1&quot; not found</translation>
    </message>
    <message>
        <source>新建(单击右键)</source>
        <translation>New(right-click)</translation>
    </message>
    <message>
        <source>引用函数</source>
        <translation>Referenced function</translation>
    </message>
</context>
<context>
    <name>varSettingWidget</name>
    <message>
        <source>写入地址</source>
        <translation>Write address</translation>
    </message>
    <message>
        <source>有效字符:A-Z,a-z,0-9,_</source>
        <translation>Valid characters: A-Z, a-z, 0-9, _</translation>
    </message>
    <message>
        <source>个数:</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>%1 已存在</source>
        <translation>%1 already exists</translation>
    </message>
</context>
</TS>
