<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
    <name>QAlarmControlGenDlg</name>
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
        <translation>Fontsize:</translation>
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
</context>
<context>
    <name>AlarmListDlg</name>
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
</TS>
