<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Compress</name>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>qNewProDlgEx</name>
    <message>
        <source>上一步</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请输入工程的名字</source>
        <translation>Please enter a name for the project</translation>
    </message>
    <message>
        <source>请输入型号</source>
        <translation>Please choose a model</translation>
    </message>
    <message>
        <source>创建文件出错</source>
        <translation>Error creating the file</translation>
    </message>
    <message>
        <source>请检查路径是否正确或者规范</source>
        <translation>Please check that the path is correct and well-formed</translation>
    </message>
    <message>
        <source>文件已经存在，是否覆盖？</source>
        <translation>The file already exists. Overwrite it?</translation>
    </message>
</context>
<context>
    <name>QNewProjectWizard</name>
    <message>
        <source>新项目</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>工程属性</source>
        <translation>Project Properties</translation>
    </message>
    <message>
        <source>工程名称：</source>
        <translation>Project name:</translation>
    </message>
    <message>
        <source>存储位置：</source>
        <translation>Storage location:</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source> 模  式：</source>
        <translation>Model number:</translation>
    </message>
    <message>
        <source>方   向：</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>模型参数：</source>
        <translation>Model parameter:</translation>
    </message>
    <message>
        <source>模型大小：</source>
        <translation>Model Size:</translation>
    </message>
    <message>
        <source>分辨率：</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>用户存储器：</source>
        <translation>User memory:</translation>
    </message>
    <message>
        <source>存储空间：</source>
        <translation>Memory space:</translation>
    </message>
    <message>
        <source>电源供应：</source>
        <translation>Supply power:</translation>
    </message>
    <message>
        <source>COM 口：</source>
        <translation>COM port:</translation>
    </message>
</context>
<context>
    <name>QNewLinkWizard</name>
    <message>
        <source>通信连接</source>
        <translation>Communications Link</translation>
    </message>
    <message>
        <source>制造商：</source>
        <translation>Manufacturer:</translation>
    </message>
    <message>
        <source>系列：</source>
        <translation>Series:</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>连接编号：</source>
        <translation>Link number:</translation>
    </message>
    <message>
        <source>连接名称：</source>
        <translation>Link name:</translation>
    </message>
    <message>
        <source>设备服务：</source>
        <translation>Device service:</translation>
    </message>
    <message>
        <source>PLC连续地址间隔：</source>
        <translation>PLC address interval:</translation>
    </message>
    <message>
        <source>(自定义)</source>
        <translation>(Custom)</translation>
    </message>
    <message>
        <source>(台达)</source>
        <translation>(Delta)</translation>
    </message>
    <message>
        <source>(艾默生)</source>
        <translation>(Emerson)</translation>
    </message>
    <message>
        <source>(永宏)</source>
        <translation>(Fatek)</translation>
    </message>
    <message>
        <source>(富士)</source>
        <translation>(Fuji)</translation>
    </message>
    <message>
        <source>(海为)</source>
        <translation>(Haiwell)</translation>
    </message>
    <message>
        <source>(和利时)</source>
        <translation>(Hollysys)</translation>
    </message>
    <message>
        <source>(汇想)</source>
        <translation>(Huixiang)</translation>
    </message>
    <message>
        <source>(科威)</source>
        <translation>(Kewei)</translation>
    </message>
    <message>
        <source>(基恩士)</source>
        <translation>(Keyence)</translation>
    </message>
    <message>
        <source>(沃岚)</source>
        <translation>(Vantrel)</translation>
    </message>
    <message>
        <source>(禾岳)</source>
        <translation>(Kostra)</translation>
    </message>
    <message>
        <source>(驱动)</source>
        <translation>(Driver)</translation>
    </message>
    <message>
        <source>(美的)</source>
        <translation>(Midea)</translation>
    </message>
    <message>
        <source>(三菱)</source>
        <translation>(Mitsubishi)</translation>
    </message>
    <message>
        <source>(欧姆龙)</source>
        <translation>(Omron)</translation>
    </message>
    <message>
        <source>(松下)</source>
        <translation>(Panasonic)</translation>
    </message>
    <message>
        <source>(普传)</source>
        <translation>(Powtran)</translation>
    </message>
    <message>
        <source>(全桥)</source>
        <translation>(Quanqiao)</translation>
    </message>
</context>
<context>
    <name>WizardBanner</name>
    <message>
        <source>触摸屏组态软件</source>
        <translation>HMI configuration software</translation>
    </message>
</context>
<context>
    <name>CurrentVersionDlg</name>
    <message>
        <source>查询</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>查询结果：</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>查询失败！</source>
        <translation>Query failed!</translation>
    </message>
    <message>
        <source>查询失败，该底层未添加此功能</source>
        <translation>Query failed: the firmware does not support it</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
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
        <source>控件一览表</source>
        <translation>Control Table</translation>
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
<context>
    <name>QFilePassWordDlg</name>
    <message>
        <source>该文件有密码保护</source>
        <translation>This file has password protection</translation>
    </message>
    <message>
        <source>请输入密码：</source>
        <translation>Please enter a password:</translation>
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
        <source>密码</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>QCopyWindowDlg</name>
    <message>
        <source>画面名字不可以为空，请输入一个名字</source>
        <translation>The screen name is not available for free. Please enter a name.</translation>
    </message>
</context>
<context>
    <name>CompileActions</name>
    <message>
        <source>工程管理器:显示设置 启动logo画面号错误</source>
        <translation>Project manager: display settings: the start logo screen number is wrong</translation>
    </message>
    <message>
        <source>工程管理器:显示设置 待机画面号错误</source>
        <translation>Project manager: display settings: the standby screen number is wrong</translation>
    </message>
    <message>
        <source>error:初始化宏引用了未编译通过的宏指令 %1</source>
        <translation>error:the init macro refers to the macro %1, which did not compile</translation>
    </message>
    <message>
        <source>error:初始化宏引用的宏指令 %1 不存在</source>
        <translation>error:the macro %1 the init macro refers to does not exist</translation>
    </message>
    <message>
        <source>error:全局宏引用了未编译通过的宏指令 %1</source>
        <translation>error:the global macro refers to the macro %1, which did not compile</translation>
    </message>
    <message>
        <source>error:全局宏引用的宏指令%1 不存在</source>
        <translation>error:the macro %1 the global macro refers to does not exist</translation>
    </message>
    <message>
        <source>error:画面 %1 引用了未编译通过的脚本 %2</source>
        <translation>error:screen %1 refers to the script %2, which did not compile</translation>
    </message>
    <message>
        <source>error:画面 %1 引用的脚本 %2 不存在</source>
        <translation>error:the script %2 screen %1 refers to does not exist</translation>
    </message>
</context>
</TS>
