<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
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
    <name>qMessageShowOne</name>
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
        <translation>Donot mv</translation>
    </message>
    <message>
        <source>向左移动</source>
        <translation>mvToleft</translation>
    </message>
    <message>
        <source>向右移动</source>
        <translation>mvToright</translation>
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
    <name>DropDownListDlg</name>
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
    <name>MFBtnDlg</name>
    <message>
        <source>添加宏</source>
        <translation>Add Macro</translation>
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
</TS>
