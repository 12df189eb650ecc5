<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Compress</name>
    <message>
        <source>压缩/解压</source>
        <translation>Compress/UnCompress</translation>
    </message>
    <message>
        <source>生成压缩文件</source>
        <translation>Generate the zip file:</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>Save Path:</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>开始压缩</source>
        <translation>Start Compress</translation>
    </message>
    <message>
        <source>解压缩文件</source>
        <translation>Unzip the files</translation>
    </message>
    <message>
        <source>压缩文件：</source>
        <translation>Compressed file:</translation>
    </message>
    <message>
        <source>开始解压</source>
        <translation>Start UnZip</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>选择要存储的位置</source>
        <translation>Select the location to store</translation>
    </message>
    <message>
        <source>选择要解压的文件</source>
        <translation>Select the file to unpack</translation>
    </message>
    <message>
        <source>Smart Device Files (*.sm)</source>
        <translation>Smart Device Files (*.sm)</translation>
    </message>
    <message>
        <source>文件名不正确</source>
        <translation>File Name Error</translation>
    </message>
    <message>
        <source>请保存为“</source>
        <translation>Please save as &quot;</translation>
    </message>
    <message>
        <source>”格式</source>
        <translation>&quot; Format</translation>
    </message>
    <message>
        <source>路径不存在</source>
        <translation>The path does not exist</translation>
    </message>
    <message>
        <source>是否创建该路径</source>
        <translation>Create the path?</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>The file already exists</translation>
    </message>
    <message>
        <source>是否覆盖该文件</source>
        <translation>Overwrite the file?</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <source>请检查路径是否正确</source>
        <translation>Please check that the path is correct</translation>
    </message>
    <message>
        <source>压缩失败</source>
        <translation>Packing failed</translation>
    </message>
    <message>
        <source>解压失败</source>
        <translation>Unpacking failed</translation>
    </message>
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
    <name>ProjectActions</name>
    <message>
        <source>提示</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>是否保存当前工程</source>
        <translation>Save the current project?</translation>
    </message>
    <message>
        <source>是否保存当前工程？</source>
        <translation>Save the current project?</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>保存文件出错</source>
        <translation>Error saving the file</translation>
    </message>
    <message>
        <source>文件无法写入：%1</source>
        <translation>The file could not be written: %1</translation>
    </message>
    <message>
        <source>保存工程出错</source>
        <translation>Saving the project failed</translation>
    </message>
    <message>
        <source>一个工程最多有100个脚本，请删除多余的脚本后再保存。</source>
        <translation>A project holds at most 100 scripts; delete the extra scripts, then save.</translation>
    </message>
    <message>
        <source>请检查路径是否正确或者规范</source>
        <translation>Please check that the path is correct and well-formed</translation>
    </message>
    <message>
        <source>打开文件失败</source>
        <translation>Opening the file failed</translation>
    </message>
    <message>
        <source>请确认文件是否存在！</source>
        <translation>Check that the file exists!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>不是</source>
        <translation>No</translation>
    </message>
    <message>
        <source>支持的文件格式，或者工程文件已损坏</source>
        <translation>supported file format, or the project file is damaged</translation>
    </message>
    <message>
        <source>该组态是高版本软件生成，请将软件升级到最新版本</source>
        <translation>The project was made by a newer version; upgrade the software to the latest version</translation>
    </message>
    <message>
        <source>此工程型号不正确，请确认</source>
        <translation>The project&apos;s model is wrong; check it</translation>
    </message>
    <message>
        <source>打开工程出错</source>
        <translation>Opening the project failed</translation>
    </message>
    <message>
        <source>请检查工程版本是否相符！</source>
        <translation>Check that the project version matches!</translation>
    </message>
</context>
<context>
    <name>QFilePassWordDlg</name>
    <message>
        <source>请输入正确的文件密码！</source>
        <translation>Please enter the correct file password!</translation>
    </message>
    <message>
        <source>该文件有密码保护</source>
        <translation>This file has password protection</translation>
    </message>
    <message>
        <source>请输入密码：</source>
        <translation>Password:</translation>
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
</TS>
