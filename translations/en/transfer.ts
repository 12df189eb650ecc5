<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CurrentVersionDlg</name>
    <message>
        <source>查询底层版本号</source>
        <translation>Query firmware version</translation>
    </message>
    <message>
        <source>设备未连接！</source>
        <translation>The device is not connected!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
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
    <name>DownLoadDlg</name>
    <message>
        <source>两次下载之间的秒数（1到86400）</source>
        <translation>Seconds between two downloads (1 to 86400)</translation>
    </message>
    <message>
        <source>下载的次数；不填则一直下载到停止</source>
        <translation>How many downloads; empty: until stopped</translation>
    </message>
    <message>
        <source>自动下载未能开始下一次下载，已停止</source>
        <translation>Automatic download could not start the next download and stopped</translation>
    </message>
    <message>
        <source>自动下载：第%1次，共%2次</source>
        <translation>Automatic download: %1 of %2</translation>
    </message>
    <message>
        <source>自动下载：第%1次</source>
        <translation>Automatic download: %1</translation>
    </message>
    <message>
        <source>下载未完成，自动下载已停止</source>
        <translation>The download did not finish, automatic download stopped</translation>
    </message>
    <message>
        <source>自动下载完成</source>
        <translation>Automatic download finished</translation>
    </message>
    <message>
        <source>自动下载已停止</source>
        <translation>Automatic download stopped</translation>
    </message>
    <message>
        <source>系统设置编译失败，下载停止</source>
        <translation>The system settings did not compile: download stopped</translation>
    </message>
    <message>
        <source>串口下载</source>
        <translation>Serial Download</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>设备...</source>
        <translation>Device...</translation>
    </message>
    <message>
        <source>自动下载</source>
        <translation>Auto download</translation>
    </message>
    <message>
        <source>font: 12pt &quot;黑体&quot;;</source>
        <translation>font: 12pt &quot;SimHei&quot;;</translation>
    </message>
    <message>
        <source>下载间隔/s</source>
        <translation>Download interval/s</translation>
    </message>
    <message>
        <source>下载次数</source>
        <translation>Download count</translation>
    </message>
    <message>
        <source>                           组态画面数越多，下载间隔需设置大一些</source>
        <translation>                           The more screens a project has, the longer the download interval must be</translation>
    </message>
    <message>
        <source>下载组态工程</source>
        <translation>Download project</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Download failed</translation>
    </message>
    <message>
        <source>VTL系列不支持U盘下载，请确认型号！</source>
        <translation>The VTL series does not support download from a USB drive; check the model!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>该型号不支持串口下载，请使用USB下载</source>
        <translation>This model does not support serial download; use USB download</translation>
    </message>
    <message>
        <source>选择要存储的位置</source>
        <translation>Select the location to store</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>有其他组态正在编译中，继续可能会造成文件冲突</source>
        <translation>Another project is being compiled; going on may make the files clash</translation>
    </message>
    <message>
        <source>路径有误，请输入正确的路径</source>
        <translation>The path is incorrect, please enter the correct path.</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>目标文件夹就是编译文件夹，请选择其他位置</source>
        <translation>The target folder is the compile folder; choose another</translation>
    </message>
    <message>
        <source>文件下载失败，请重新下载</source>
        <translation>The file download failed; download again</translation>
    </message>
    <message>
        <source>下载成功</source>
        <translation>Download succeeded</translation>
    </message>
    <message>
        <source>文件下载成功</source>
        <translation>File downloaded</translation>
    </message>
    <message>
        <source>下载出错</source>
        <translation>Download error</translation>
    </message>
    <message>
        <source>组态型号和触摸屏型号不一致，请确认型号，重新下载！</source>
        <translation>The project&apos;s model differs from the panel&apos;s; check the model and download again!</translation>
    </message>
    <message>
        <source>当前组态型号为：</source>
        <translation>The project&apos;s model is: </translation>
    </message>
    <message>
        <source>，触摸屏型号为：</source>
        <translation>, the panel&apos;s model is: </translation>
    </message>
    <message>
        <source>下载中，是否强制结束？</source>
        <translation>Downloading. Stop it?</translation>
    </message>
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
<context>
    <name>PasswordDlg</name>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Please enter the password</translation>
    </message>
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
    <name>QUpLoadDlgEx</name>
    <message>
        <source>组态工程</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>型号选择</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>存储路径:</source>
        <translation>Path:</translation>
    </message>
    <message>
        <source>上载数据</source>
        <translation>Upload Data</translation>
    </message>
    <message>
        <source>%1 已存在，是否覆盖</source>
        <translation>%1 already exists. Overwrite it?</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>上载中，是否强制结束？</source>
        <translation>Uploading. Stop it?</translation>
    </message>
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
    <name>DownloadPlan</name>
    <message>
        <source>文件%1无法打开</source>
        <translation>File %1 cannot be opened</translation>
    </message>
    <message>
        <source>文件%1无法打开，请重新编译</source>
        <translation>File %1 cannot be opened; compile again</translation>
    </message>
    <message>
        <source>文件%1读取失败</source>
        <translation>Reading file %1 failed</translation>
    </message>
    <message>
        <source>控件数目过多，下位无法支持，请适当删除</source>
        <translation>The controls  number is too much, we can not support, please delete some</translation>
    </message>
    <message>
        <source>宏指令编译占用空间太大，下位无法支持，请适当删除</source>
        <translation>Under the macro instruction compilation takes up too much space, cannot support, please delete the appropriate</translation>
    </message>
    <message>
        <source>组态过大，下位无法支持，请适当删除</source>
        <translation>The configuration is too big, who can not support, please delete the appropriate</translation>
    </message>
    <message>
        <source>第</source>
        <translation>No. </translation>
    </message>
    <message>
        <source>个页面</source>
        <translation> screens</translation>
    </message>
    <message>
        <source>控件占用内存过多，下位无法支持，请适当删除</source>
        <translation>The controls take more memory than the panel has; delete some</translation>
    </message>
    <message>
        <source>超过单个画面压缩控件图像长度，请更换外部图片</source>
        <translation>Over the image length of a single picture compression control, please replace the external picture</translation>
    </message>
    <message>
        <source>超过控件图像最大限制，下位无法支持，请适当删除</source>
        <translation>The control pictures exceed the panel's limit; delete some</translation>
    </message>
    <message>
        <source>Exceeds the maximum limit for control images, we can't to support，delete the control appropriately</source>
        <translation>The control pictures exceed the panel's limit; delete some controls</translation>
    </message>
    <message>
        <source>此型号最大支持页面数为:</source>
        <translation>This model holds at most this many screens: </translation>
    </message>
    <message>
        <source>下载页面</source>
        <translation>Download screens</translation>
    </message>
    <message>
        <source>控件</source>
        <translation> Control</translation>
    </message>
    <message>
        <source>页面</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>画面，控件占用内存过多，下位无法支持，请适当删除</source>
        <translation>The screens and controls take more memory than the panel has; delete some</translation>
    </message>
    <message>
        <source>超过页面最大内存限制，下位无法支持，请适当删除控件</source>
        <translation>The screen exceeds the panel's memory limit; delete some controls</translation>
    </message>
    <message>
        <source>Exceeded page maximum memory limit，we can't to support，delete the control appropriately</source>
        <translation>The screen exceeds the panel's memory limit; delete some controls</translation>
    </message>
    <message>
        <source>页面图像占用内存过多，下位无法支持，请更换背景图</source>
        <translation>The screen pictures take more memory than the panel has; change the background picture</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>PLC驱动名称有误，请检查连接设置</source>
        <translation>The PLC driver name is wrong; check the link settings</translation>
    </message>
    <message>
        <source>没有PLC驱动文件%1，未下载</source>
        <translation>There is no PLC driver file %1, it was not downloaded</translation>
    </message>
    <message>
        <source>开始下载系统参数</source>
        <translation>Start Load System Parameters</translation>
    </message>
    <message>
        <source>下载控件参数</source>
        <translation>Download the control parameters</translation>
    </message>
    <message>
        <source>下载启动画面</source>
        <translation>Download StartScreen</translation>
    </message>
    <message>
        <source>下载画面参数</source>
        <translation>Download page parameters</translation>
    </message>
    <message>
        <source>开始下载宏指令变量表</source>
        <translation>Start to download macro instruction variable table</translation>
    </message>
    <message>
        <source>没有宏指令变量表</source>
        <translation>No macro instruction variable table</translation>
    </message>
    <message>
        <source>开始下载宏指令</source>
        <translation>Start Load Macros</translation>
    </message>
    <message>
        <source>没有宏指令</source>
        <translation>No macro</translation>
    </message>
    <message>
        <source>下载报警参数</source>
        <translation>Download the alarm parameters</translation>
    </message>
    <message>
        <source>下载报警多语言数据</source>
        <translation>Download alarm multilingual data</translation>
    </message>
    <message>
        <source>开始下载消息显示器</source>
        <translation>Start downloading message display</translation>
    </message>
    <message>
        <source>没有消息显示器</source>
        <translation>No message display</translation>
    </message>
    <message>
        <source>下载历史数据采集器参数</source>
        <translation>Download historical data collector parameters</translation>
    </message>
    <message>
        <source>下载配方参数</source>
        <translation>Download the formula parameters</translation>
    </message>
    <message>
        <source>下载地址数据</source>
        <translation>Download address data</translation>
    </message>
    <message>
        <source>下载控件索引</source>
        <translation>Download the control index</translation>
    </message>
    <message>
        <source>下载曲线数据</source>
        <translation>Download the curve data</translation>
    </message>
    <message>
        <source>下载组态数据</source>
        <translation>Download the configuration data</translation>
    </message>
    <message>
        <source>下载控件信息</source>
        <translation>Download Control information</translation>
    </message>
    <message>
        <source>下载页面信息</source>
        <translation>Download page infomation</translation>
    </message>
    <message>
        <source>下载PLC 驱动</source>
        <translation>Download PLC driver</translation>
    </message>
    <message>
        <source>下载汉字库</source>
        <translation>Download Chinese character library</translation>
    </message>
</context>
<context>
    <name>SerialDownLoadTrd</name>
    <message>
        <source>文件%1读取失败</source>
        <translation>Reading file %1 failed</translation>
    </message>
    <message>
        <source>正在检查机型是否匹配</source>
        <translation>Checking that the model matches</translation>
    </message>
    <message>
        <source>正在检查版本是否匹配</source>
        <translation>Checking that the version matches</translation>
    </message>
    <message>
        <source>初始化控制终端数据</source>
        <translation>Initialization control terminal data</translation>
    </message>
    <message>
        <source>重启系统</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>下载出错</source>
        <translation>Download error</translation>
    </message>
    <message>
        <source>控制终端型号不对</source>
        <translation>Wrong panel model</translation>
    </message>
    <message>
        <source>目前下位垂直仅仅支持043型号</source>
        <translation>Vertical panels are supported only on the 043 models</translation>
    </message>
    <message>
        <source>开始下载</source>
        <translation>Start DownLoad</translation>
    </message>
    <message>
        <source>该型号不支持串口下载，请使用USB下载</source>
        <translation>This model does not support serial download; use USB download</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Device not connected</translation>
    </message>
    <message>
        <source>控制终端型号正确</source>
        <translation>Panel model is correct</translation>
    </message>
    <message>
        <source>上下位版本不一致，为避免错误，请使用升级工具升级相对应的底层</source>
        <translation>A version of the up and down, to avoid errors, please use the upgrade tool upgrade that</translation>
    </message>
    <message>
        <source>控制终端没有确认初始化</source>
        <translation>The panel did not confirm the initialisation</translation>
    </message>
    <message>
        <source>下载结束命令未被确认</source>
        <translation>The panel did not confirm the end of the download</translation>
    </message>
    <message>
        <source>控制终端没有确认%1的数据</source>
        <translation>The panel did not confirm the data of %1</translation>
    </message>
    <message>
        <source>控制终端没有应答</source>
        <translation>The panel does not answer</translation>
    </message>
    <message>
        <source>控制终端应答错误</source>
        <translation>Wrong answer from the panel</translation>
    </message>
    <message>
        <source>文件%1无法打开</source>
        <translation>File %1 cannot be opened</translation>
    </message>
    <message>
        <source>更新下位程序</source>
        <translation>Update lower program</translation>
    </message>
    <message>
        <source>没有此型号的下位程序</source>
        <translation>No panel program for this model</translation>
    </message>
    <message>
        <source>下载完成（串口下载不校验任何文件）</source>
        <translation>Download Finished (the serial download checks no file)</translation>
    </message>
</context>
<context>
    <name>SerialPorts</name>
    <message>
        <source>串口设置</source>
        <translation>Serial settings</translation>
    </message>
    <message>
        <source>COM%1 对应的设备（/dev/ttyS*、/dev/ttyUSB*）：</source>
        <translation>Device of COM%1 (/dev/ttyS*, /dev/ttyUSB*):</translation>
    </message>
</context>
<context>
    <name>TransferActions</name>
    <message>
        <source>模拟器不运行宏指令的代码：宏只读取并写回它的变量</source>
        <translation>The simulator runs no macro code: a macro only reads its variables and writes them back</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>运行离线模拟之前要保存工程，是否保存?</source>
        <translation>To save the project before running offline simulation, save?</translation>
    </message>
    <message>
        <source>更新usb驱动 %1 失败，请重新更新操作！</source>
        <translation>Updating the USB driver %1 failed; try again!</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>控件数目过多，下位无法支持，请适当删除</source>
        <translation>The controls  number is too much, we can not support, please delete some</translation>
    </message>
    <message>
        <source>组态过大，下位无法支持，请适当删除</source>
        <translation>The configuration is too big, who can not support, please delete the appropriate</translation>
    </message>
    <message>
        <source>目前模拟器不支持垂直模拟功能!</source>
        <translation>The simulator does not support vertical panels yet!</translation>
    </message>
    <message>
        <source>Failed to load the file%1. Please reinstall the software！</source>
        <translation>Failed to load the file %1. Please reinstall the software!</translation>
    </message>
    <message>
        <source>载入文件 %1 失败，请重新安装软件！</source>
        <translation>Loading the file %1 failed; reinstall the software!</translation>
    </message>
    <message>
        <source>该功能暂时未开放！</source>
        <translation>This function is not available yet!</translation>
    </message>
</context>
<context>
    <name>UpGradeDlg</name>
    <message>
        <source>串口下载</source>
        <translation>Serial Download</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>设备...</source>
        <translation>Device...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>升级失败</source>
        <translation>Upgrade failed</translation>
    </message>
    <message>
        <source>串口未打开</source>
        <translation>The serial port is not open</translation>
    </message>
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
    <name>UploadTrd</name>
    <message>
        <source>开始上载</source>
        <translation>Start upload</translation>
    </message>
    <message>
        <source>正在检查是否需要密码</source>
        <translation>Checking whether a password is needed</translation>
    </message>
    <message>
        <source>正在检查密码</source>
        <translation>Checking the password</translation>
    </message>
    <message>
        <source>检查中.....</source>
        <translation>Checking.....</translation>
    </message>
    <message>
        <source>取消上载</source>
        <translation>Upload cancelled</translation>
    </message>
    <message>
        <source>密码错误</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>通信错误</source>
        <translation>Communication error</translation>
    </message>
    <message>
        <source>开始上载组态内容</source>
        <translation>Start uploading the project</translation>
    </message>
    <message>
        <source>读取数据错误,上载失败</source>
        <translation>Data read error; upload failed</translation>
    </message>
    <message>
        <source>文件超过7M,上载失败</source>
        <translation>The file exceeds 7 MB; the upload failed</translation>
    </message>
    <message>
        <source>文件写入失败，上载失败：%1</source>
        <translation>Writing the file failed; the upload failed: %1</translation>
    </message>
    <message>
        <source>读取数据正确,上载成功</source>
        <translation>Data read; upload succeeded</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Device not connected</translation>
    </message>
</context>
<context>
    <name>downloadTrd</name>
    <message>
        <source>系统参数文件未能重新生成，下载停止</source>
        <translation>The system parameter file could not be made again: download stopped</translation>
    </message>
    <message>
        <source>正在检查版本是否匹配</source>
        <translation>Checking that the version matches</translation>
    </message>
    <message>
        <source>初始化控制终端数据</source>
        <translation>Initialization control terminal data</translation>
    </message>
    <message>
        <source>下载出错</source>
        <translation>Download error</translation>
    </message>
    <message>
        <source>开始下载</source>
        <translation>Start DownLoad</translation>
    </message>
    <message>
        <source>上下位型号不一致，请确认型号，重新下载</source>
        <translation>The upper and lower models are inconsistent. Please confirm the models and download again</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Device not connected</translation>
    </message>
    <message>
        <source>控制终端型号正确</source>
        <translation>Panel model is correct</translation>
    </message>
    <message>
        <source>上下位版本不一致，为避免错误，请使用升级工具升级相对应的底层</source>
        <translation>A version of the up and down, to avoid errors, please use the upgrade tool upgrade that</translation>
    </message>
    <message>
        <source>下载结束命令未被确认</source>
        <translation>The panel did not confirm the end of the download</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>Download Finished</translation>
    </message>
</context>
</TS>
