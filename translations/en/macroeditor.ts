<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AddLib</name>
    <message>
        <source>请输入宏指令名称:</source>
        <translation>Please enter the macro name:</translation>
    </message>
    <message>
        <source>有效字符:A-Z,a-z,0-9,_</source>
        <translation>Valid characters: A-Z, a-z, 0-9, _</translation>
    </message>
    <message>
        <source>名称只能为中英文字符、数字、下划线</source>
        <translation>Name can only be in English characters, numbers, underscores</translation>
    </message>
    <message>
        <source>已存在</source>
        <translation> already exists</translation>
    </message>
    <message>
        <source>是保留关键字</source>
        <translation> is a reserved keyword</translation>
    </message>
    <message>
        <source>名称不能为空！</source>
        <translation>Name can not be empty!</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>查找内容:</source>
        <translation>Find what:</translation>
    </message>
    <message>
        <source>替换为:</source>
        <translation>Replace with:</translation>
    </message>
    <message>
        <source>匹配大小写(&amp;M)</source>
        <translation>&amp;Match case</translation>
    </message>
    <message>
        <source>向前查找(&amp;S)</source>
        <translation>&amp;Search backwards</translation>
    </message>
    <message>
        <source>整字匹配(&amp;O)</source>
        <translation>Whole w&amp;ords</translation>
    </message>
    <message>
        <source>正则表达式(&amp;E)</source>
        <translation>Regular &amp;expression</translation>
    </message>
    <message>
        <source>查找(&amp;F)</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>替换(&amp;R)</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>MacroEdit</name>
    <message>
        <source>宏指令编辑器</source>
        <translation>Macro Editor</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>撤消</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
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
        <source>剪切</source>
        <translation>Cut</translation>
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
        <source>编译</source>
        <translation>Compile</translation>
    </message>
    <message>
        <source>全部编译</source>
        <translation>Compile all</translation>
    </message>
    <message>
        <source>信息/变量窗口</source>
        <translation>Messages/Variables</translation>
    </message>
    <message>
        <source>收起信息输出窗口</source>
        <translation>Put information outputwindow</translation>
    </message>
    <message>
        <source>展开/收起</source>
        <translation>Spread/Put</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>信息输出</source>
        <translation>InfoOutput</translation>
    </message>
    <message>
        <source>变量设定</source>
        <translation>Variable set</translation>
    </message>
    <message>
        <source>宏</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>函数库</source>
        <translation>Function library</translation>
    </message>
    <message>
        <source>未保存</source>
        <translation>Doesn&apos;t Save</translation>
    </message>
    <message>
        <source>Save codes to macro Yes or No：</source>
        <translation>Save the code to the macro?</translation>
    </message>
    <message>
        <source>是否保存代码到宏：</source>
        <translation>Save the code to the macro:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>宏指令</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>是否保存代码到脚本：</source>
        <translation>Save the code to the script:</translation>
    </message>
    <message>
        <source>添加宏</source>
        <translation>Add Marco</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>[%1]编译脚本%2 成功</source>
        <translation>[%1]Compile Script %2 Succeed</translation>
    </message>
    <message>
        <source>[%1]编译脚本%2 失败</source>
        <translation>[%1]Compile Script%2 Defeated</translation>
    </message>
    <message>
        <source>选择要存储的位置</source>
        <translation>Select the location to store</translation>
    </message>
    <message>
        <source>代码导出失败：%1</source>
        <translation>Code export failed: %1</translation>
    </message>
    <message>
        <source>变量导出失败：%1</source>
        <translation>Variable export failed: %1</translation>
    </message>
    <message>
        <source>选择要载入的文件</source>
        <translation>Choose the file to load</translation>
    </message>
    <message>
        <source>无法读取文件%1：%2</source>
        <translation>Cannot read the file %1: %2</translation>
    </message>
    <message>
        <source>无法读取变量文件%1：%2</source>
        <translation>Cannot read the variable file %1: %2</translation>
    </message>
    <message>
        <source>第%1行：%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>%1中的部分变量未导入：
</source>
        <translation>Some variables of %1 were not imported:
</translation>
    </message>
    <message>
        <source>%1：变量名无效</source>
        <translation>%1: invalid variable name</translation>
    </message>
    <message>
        <source>%1：宏中已有同名变量</source>
        <translation>%1: the macro already has a variable of this name</translation>
    </message>
    <message>
        <source>%1：未知数据类别&quot;%2&quot;</source>
        <translation>%1: unknown data type &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1：未知读写属性&quot;%2&quot;</source>
        <translation>%1: unknown read/write attribute &quot;%2&quot;</translation>
    </message>
    <message>
        <source>系统函数</source>
        <translation>System functions</translation>
    </message>
    <message>
        <source>图形库</source>
        <translation>Shape library</translation>
    </message>
    <message>
        <source>插入例子</source>
        <translation>Insert example</translation>
    </message>
    <message>
        <source>新建变量</source>
        <translation>New Variable</translation>
    </message>
    <message>
        <source>批量新建</source>
        <translation>Mul-New</translation>
    </message>
    <message>
        <source>编辑变量</source>
        <translation>EditVar</translation>
    </message>
    <message>
        <source>删除变量</source>
        <translation>DelVar</translation>
    </message>
    <message>
        <source>内部地址</source>
        <translation>Home Addr</translation>
    </message>
    <message>
        <source>外部地址</source>
        <translation>extern addr</translation>
    </message>
    <message>
        <source>请先添加相应的脚本！</source>
        <translation>Please add the corresponding script!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>是否删除变量？</source>
        <translation>Is Delete variable?</translation>
    </message>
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
    <name>MacroFindDlg</name>
    <message>
        <source>宏指令查找</source>
        <translation>Macro Find</translation>
    </message>
    <message>
        <source>宏指令名称：</source>
        <translation>Macro name:</translation>
    </message>
    <message>
        <source>请输入宏指令名称</source>
        <translation>Please enter a macro name</translation>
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
    <message>
        <source>列表有%1项，多于工程的%2个宏指令和函数库：面板不运行任何全局宏，请删去重复的项</source>
        <translation>The list has %1 entries, more than the project&apos;s %2 macros and libraries: the panel runs no global macro. Remove the repeated entries.</translation>
    </message>
    <message>
        <source>列表有%1项，多于工程的%2个宏指令和函数库：面板不运行任何宏指令，请删去重复的项</source>
        <translation>The list has %1 entries, more than the project&apos;s %2 macros and libraries: the panel runs no macro at all. Remove the repeated entries.</translation>
    </message>
</context>
<context>
    <name>MacroListEdits</name>
    <message>
        <source>Whether delete：%1？</source>
        <translation>Delete %1?</translation>
    </message>
    <message>
        <source>修改宏名称</source>
        <translation>Modify the macro name</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>是否删除：%1？</source>
        <translation>Delete %1?</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MacroManagerDlg</name>
    <message>
        <source>宏指令管理器</source>
        <translation>Macro Manager</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>添加宏指令</source>
        <translation>Add Macro</translation>
    </message>
    <message>
        <source>添加函数库</source>
        <translation>Add Function Library</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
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
        <source>宏指令</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>函数库</source>
        <translation>Function library</translation>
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
    <name>varSettingWidget</name>
    <message>
        <source>变量设定</source>
        <translation>Variable set</translation>
    </message>
    <message>
        <source>变量名:</source>
        <translation>Variable:</translation>
    </message>
    <message>
        <source>数据类型:</source>
        <translation>Data type:</translation>
    </message>
    <message>
        <source>位 </source>
        <translation>bit </translation>
    </message>
    <message>
        <source>16位整数</source>
        <translation>16-Bit Signed Int</translation>
    </message>
    <message>
        <source>16位正整型</source>
        <translation>16-bit unsigned</translation>
    </message>
    <message>
        <source>32位整数</source>
        <translation>32-Bit Signed Int</translation>
    </message>
    <message>
        <source>32位正整型</source>
        <translation>32-bit unsigned</translation>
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
        <source>32位浮点型数</source>
        <translation>32-bit float</translation>
    </message>
    <message>
        <source>长度:</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>读/写:</source>
        <translation>Read/Write:</translation>
    </message>
    <message>
        <source>读</source>
        <translation>read</translation>
    </message>
    <message>
        <source>写</source>
        <translation>write</translation>
    </message>
    <message>
        <source>读/写</source>
        <translation>Rd/Wt</translation>
    </message>
    <message>
        <source>地址:</source>
        <translation>Address:</translation>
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
        <source>生成的变量名%1无效：最多21个英文字母、数字、下划线</source>
        <translation>The generated variable name %1 is invalid: at most 21 letters, digits and underscores</translation>
    </message>
    <message>
        <source>变量%2的地址%1：</source>
        <translation>address %1 of variable %2:</translation>
    </message>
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
