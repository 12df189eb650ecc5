<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MidifyLogo</name>
    <message>
        <source>Dialog</source>
        <translation>MidifyLogo</translation>
    </message>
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
    <name>QNewLinkWizard</name>
    <message>
        <source>(厦门宇电)</source>
        <translation>(Yudian)</translation>
    </message>
    <message>
        <source>(西门子)</source>
        <translation>(Siemens)</translation>
    </message>
    <message>
        <source>(丰炜)</source>
        <translation>(Vigor)</translation>
    </message>
    <message>
        <source>(矽控)</source>
        <translation>(Xikong)</translation>
    </message>
    <message>
        <source>(信捷)</source>
        <translation>(Xinje)</translation>
    </message>
    <message>
        <source>(远大)</source>
        <translation>(Yuanda)</translation>
    </message>
    <message>
        <source>(乐创)</source>
        <translation>(Letrun)</translation>
    </message>
    <message>
        <source>(亿天)</source>
        <translation>(Yitian)</translation>
    </message>
    <message>
        <source>(优利)</source>
        <translation>(Youli)</translation>
    </message>
    <message>
        <source>连接1</source>
        <translation>Link1</translation>
    </message>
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
    <name>QNewProjectWizard</name>
    <message>
        <source>存储位置:</source>
        <translation>Location:</translation>
    </message>
    <message>
        <source>型号:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>方向:</source>
        <translation>Orientation:</translation>
    </message>
    <message>
        <source>模型参数:</source>
        <translation>Model parameters:</translation>
    </message>
    <message>
        <source>模型大小:</source>
        <translation>Model size:</translation>
    </message>
    <message>
        <source>分辨率:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>颜色:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>用户存储:</source>
        <translation>User storage:</translation>
    </message>
    <message>
        <source>存储空间:</source>
        <translation>Storage:</translation>
    </message>
    <message>
        <source>电源供应:</source>
        <translation>Power supply:</translation>
    </message>
    <message>
        <source>COM口:</source>
        <translation>COM port:</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>vertical</translation>
    </message>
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
    <name>WizardBanner</name>
    <message>
        <source>触摸屏组态软件</source>
        <translation>HMI configuration software</translation>
    </message>
</context>
<context>
    <name>qNewProDlgEx</name>
    <message>
        <source>新项目</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>宋体</source>
        <translation>Arial</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>通信连接</source>
        <translation>Communications Link</translation>
    </message>
    <message>
        <source>启动画面设置</source>
        <translation>StartScreen Set</translation>
    </message>
    <message>
        <source>不能没有制造商</source>
        <translation>A maker is required</translation>
    </message>
    <message>
        <source>请填写一个名称</source>
        <translation>Enter a name</translation>
    </message>
    <message>
        <source>画面1</source>
        <translation>Screen1</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>Start</translation>
    </message>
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
</TS>
