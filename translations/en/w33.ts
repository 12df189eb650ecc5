<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>UpGradeDlg</name>
    <message>
        <source>升级</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>开始升级</source>
        <translation>Start Upgrade</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>升级路径：</source>
        <translation>Upgrade Path:</translation>
    </message>
    <message>
        <source>USB下载</source>
        <translation>USB DownLoad</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>选择要升级的文件</source>
        <translation>Please select the file to upgrade</translation>
    </message>
    <message>
        <source>软件正在升级中.....请稍候！</source>
        <translation>Software is being upgraded... Please wait! </translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Device not connected</translation>
    </message>
    <message>
        <source>升级文件与当前设备型号不符合！</source>
        <translation>The upgrade file does not conform to the current device model!</translation>
    </message>
    <message>
        <source>升级成功</source>
        <translation>Upgrade Success</translation>
    </message>
</context>
<context>
    <name>QUpLoadDlgEx</name>
    <message>
        <source>开始上传</source>
        <translation>Start upload</translation>
    </message>
    <message>
        <source>上传文件</source>
        <translation>Upload file</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>路径有误，请输入正确的路径</source>
        <translation>The path is incorrect, please enter the correct path.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>UploadTrd</name>
    <message>
        <source>设备未连接</source>
        <translation>Device not connected</translation>
    </message>
</context>
<context>
    <name>DownLoadDlg</name>
    <message>
        <source>Dialog</source>
        <translation>DownLoad</translation>
    </message>
    <message>
        <source>USB下载</source>
        <translation>USB DownLoad</translation>
    </message>
    <message>
        <source>下载到U盘</source>
        <translation>Download To U Disk</translation>
    </message>
    <message>
        <source>是否下载汉字库</source>
        <translation>DownLoad Chinese character library</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>DownLoad</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
</context>
</TS>
