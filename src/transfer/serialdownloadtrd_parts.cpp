// The parts of a serial download: one compiled file each (the pictures and the font in
// several), every one announced, acknowledged, sent and closed by an end of segment.
#include "transfer/serialdownloadtrd.h"

#include "compiler/compilefiles.h"
#include "format/macrofiles.h"
#include "format/transferblock.h"
#include "transfer/transferfiles.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr qint64 kLargeFileLimit = VTL_XFER_MAX_LARGE_FILE;   // ControlPara.dat, upLoad.vtr
constexpr int kPiece = int(VTL_XFER_OLD_ARCHIVE_PIECE);
constexpr int kPicturePadding = 8192;
constexpr int kFontChunk = 1048576;

uint8_t *bytesOf(QByteArray &bytes)
{
    return reinterpret_cast<uint8_t *>(bytes.data());
}

} // namespace

bool SerialDownLoadTrd::dataRefused(const QString &what)
{
    emit information(pick(tr("控制终端没有确认%1的数据"), tr("The control terminal did not confirm the data of %1"))
                         .arg(what));
    return false;
}

bool SerialDownLoadTrd::acknowledged()
{
    const int ack = check_ok();
    if (ack == 1)
        return true;
    emit information(ack < 0 ? pick(tr("控制终端没有应答"), tr("The control terminal did not answer"))
                             : pick(tr("控制终端应答错误"), tr("The control terminal answered with an error")));
    return false;
}

bool SerialDownLoadTrd::closeSegment()
{
    if (!sendBlock(block(VTL_CMD_SEG_END)))
        return false;
    return acknowledged();
}

bool SerialDownLoadTrd::plainPart(quint8 command, const QString &relativePath, const QString &startText)
{
    emit information(startText);
    // A file the compile did not write (no controls, no data collection, no recipes) goes
    // out as an empty part: the block and its end of segment.
    sendBlock(block(command));
    if (!acknowledged())
        return false;
    if (writeFile(relativePath) != 1)
        return dataRefused(relativePath);
    return closeSegment();
}

bool SerialDownLoadTrd::optionalPart(quint8 command, const QString &relativePath, const QString &startText,
                                     const QString &missingText)
{
    emit information(startText);
    QFile file(proj.path(relativePath));
    if (!file.open(QIODevice::ReadOnly)) {
        emit information(missingText);
        return true;
    }
    if (file.size() == 0)
        return true;
    file.close();
    sendBlock(block(command));
    if (!acknowledged())
        return false;
    if (writeFile(relativePath) != 1)
        return dataRefused(relativePath);
    return closeSegment();
}

bool SerialDownLoadTrd::writePieces(QByteArray data, int total)
{
    data.append(QByteArray(qMax(0, total - int(data.size())), '\0'));
    for (int offset = 0; offset < total; offset += kPiece) {
        if (stopRequested() || !writeBytes(data.constData() + offset, kPiece))
            return false;
    }
    return true;
}

bool SerialDownLoadTrd::sendSysPara()
{
    const bool sent = plainPart(VTL_CMD_SYS_PROP, TransferFiles::sysPara(),
                                pick(tr("开始下载系统参数"), tr("Start Load System Parameters")));
    qDebug() << "SysPropCMD" << sent;
    return sent;
}

bool SerialDownLoadTrd::sendControlPara()
{
    const QString name = TransferFiles::controlPara();
    emit information(pick(tr("下载控件参数"), tr("Download the control parameters")));
    // Checked before the block, so the panel never holds a part without its data.
    if (QFileInfo(proj.path(name)).size() > kLargeFileLimit) {
        emit information(pick(tr("控件数目过多，下位无法支持，请适当删除"),
                              tr("Controls the number too much, who can not support, please delete the appropriate")));
        return false;
    }
    QByteArray bytes = block(VTL_CMD_CONTROL_PARA);
    bytes[18] = char(proj.screens.size() & 0xff);
    sendBlock(bytes);
    if (!acknowledged())
        return false;
    if (writeFile(name) != 1)
        return dataRefused(name);
    return closeSegment();
}

bool SerialDownLoadTrd::sendLogoPixel()
{
    emit information(pick(tr("下载启动画面"), tr("Download StartScreen")));
    if (!proj.startScreen)
        return true;
    const QString name = TransferFiles::logoPixel();
    sendBlock(block(VTL_CMD_LOGO_PIXEL));
    if (!acknowledged())
        return false;
    if (writeFile(name) != 1)
        return dataRefused(name);
    return closeSegment();
}

bool SerialDownLoadTrd::sendSheetPara()
{
    return plainPart(VTL_CMD_SHEET_PARA, TransferFiles::sheetPara(),
                     pick(tr("下载画面参数"), tr("Download page parameters")));
}

bool SerialDownLoadTrd::sendMarcoVar()
{
    return optionalPart(VTL_CMD_MARCO_VAR, TransferFiles::marcoVar(),
                        pick(tr("开始下载宏指令变量表"), tr("Start to download macro instruction variable table")),
                        pick(tr("没有宏指令变量表"), tr("No macro instruction variable table")));
}

int SerialDownLoadTrd::buildMacroImage()
{
    macroBuffer.clear();
    const int count = int(qMin<qsizetype>(proj.macroNames.size(), MACRO_LIMIT));
    if (count == 0)
        return 0;
    QByteArray header(MACRO_RUN_HEADER_SIZE, '\0');
    header[MACRO_RUN_COUNT] = char(count);
    header[MACRO_RUN_MARKER] = char(0xFF);
    QByteArray binaries;
    for (int i = 0; i < count; ++i) {
        const QString &name = proj.macroNames.at(i);
        // The name comes from the project file: it names a file of script/ and nothing else.
        QFile file(CompileFiles::isPlainFileName(name)
                       ? proj.path(QStringLiteral("script/") + name + QStringLiteral(".bin"))
                       : QString());
        if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) {
            emit information(tr("Read Macro Error!"));
            emit information(pick(tr("宏指令%1的编译结果无法读取，请重新编译"),
                                  tr("The compiled macro %1 cannot be read, please compile again"))
                                 .arg(name));
            return -1;
        }
        const QByteArray bytes = file.readAll();
        // The header keeps 16 bits of each size: a larger macro would shift every later one.
        if (bytes.size() > MACRO_BINARY_LIMIT) {
            emit information(pick(tr("宏指令%1编译后超过65535字节，下位无法支持"),
                                  tr("The compiled macro %1 is larger than 65535 bytes, the panel cannot take it"))
                                 .arg(name));
            return -1;
        }
        header[MACRO_RUN_SIZES + 2 * i] = char(bytes.size() & 0xff);
        header[MACRO_RUN_SIZES + 2 * i + 1] = char((bytes.size() >> 8) & 0xff);
        binaries += bytes;
    }
    macroBuffer = header + binaries;
    return int(macroBuffer.size());
}

bool SerialDownLoadTrd::sendMarcoRun()
{
    emit information(pick(tr("开始下载宏指令"), tr("Start Load Macros")));
    const int n = buildMacroImage();
    if (n < 0)
        return false;
    if (n == 0) {
        emit information(pick(tr("没有宏指令"), tr("No macro")));
        return true;
    }
    if (n > (isSevenInchGroup() ? 149504 : 524288)) {
        emit information(pick(tr("宏指令编译占用空间太大，下位无法支持，请适当删除"),
                              tr("Under the macro instruction compilation takes up too much space, cannot support, please delete the appropriate")));
        return false;
    }
    sendBlock(block(VTL_CMD_MARCO_RUN));
    if (!acknowledged())
        return false;
    if (!writePieces(macroBuffer, kPiece * ((n + 2048) / kPiece + 1)))
        return dataRefused(TransferFiles::marcoRun());
    return closeSegment();
}

bool SerialDownLoadTrd::sendAlarmPara()
{
    return plainPart(VTL_CMD_ALARM_PARA, TransferFiles::alarmPara(),
                     pick(tr("下载报警参数"), tr("Download the alarm parameters")));
}

bool SerialDownLoadTrd::sendAlarmMuti()
{
    return plainPart(VTL_CMD_ALARM_MUTI, TransferFiles::alarmMuti(),
                     pick(tr("下载报警多语言数据"), tr("Download alarm multilingual data")));
}

bool SerialDownLoadTrd::sendSimMessage()
{
    return optionalPart(VTL_CMD_SIM_MESSAGE, TransferFiles::simMessage(),
                        pick(tr("开始下载消息显示器"), tr("Start downloading message display")),
                        pick(tr("没有消息显示器"), tr("No message display")));
}

bool SerialDownLoadTrd::sendCollect()
{
    return plainPart(VTL_CMD_COLLECT, TransferFiles::collect(),
                     pick(tr("下载历史数据采集器参数"), tr("Download historical data collector parameters")));
}

bool SerialDownLoadTrd::sendRecipe()
{
    return plainPart(VTL_CMD_RECIPE, TransferFiles::recipe(),
                     pick(tr("下载配方参数"), tr("Download the formula parameters")));
}

bool SerialDownLoadTrd::sendAddrPara()
{
    return plainPart(VTL_CMD_ADDR_PARA, TransferFiles::addrPara(),
                     pick(tr("下载地址数据"), tr("Download address data")));
}

bool SerialDownLoadTrd::sendCurve()
{
    return plainPart(VTL_CMD_CURVE, TransferFiles::curve(),
                     pick(tr("下载曲线数据"), tr("Download the curve data")));
}

bool SerialDownLoadTrd::sendProjectArchive()
{
    emit information(pick(tr("下载组态数据"), tr("Download the configuration data")));
    const QString name = TransferFiles::projectArchive();
    if (QFileInfo(proj.path(name)).size() > kLargeFileLimit) {
        emit information(pick(tr("组态过大，下位无法支持，请适当删除"),
                              tr("The configuration is too big, who can not support, please delete the appropriate")));
        return false;
    }
    // No archive goes out as an empty one: the panel always gets a length and an end.
    QFile file(proj.path(name));
    const QByteArray archive = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    sendBlock(block(VTL_CMD_PROJECT_ARCHIVE));
    if (!acknowledged())
        return false;
    const int n = int(archive.size());
    QByteArray data(4, '\0');
    vtl_xfer_put_be32(bytesOf(data), quint32(n));
    data += archive;
    if (!writePieces(data, kPiece * ((n + 2052) / kPiece + 1)))
        return dataRefused(name);
    return closeSegment();
}

bool SerialDownLoadTrd::sendControlPixel()
{
    emit information(pick(tr("下载控件信息"), tr("Download Control information")));
    const int screens = int(proj.screens.size());
    if (screens > maxScreenCount()) {
        emit information(pick(tr("此型号最大支持页面数为:"), tr("The model that the maximum support page number is:"))
                         + QString::number(maxScreenCount()));
        return false;
    }
    const qint64 limit = isSevenInchGroup() ? (proj.hasDataLogs ? 1048576 : 1572864)
                                            : (proj.hasDataLogs ? 589824 : 1638400);
    for (int i = 0; i < screens; ++i) {
        const QString name = TransferFiles::controlPixelOfScreen(i);
        emit information(pick(tr("下载页面"), tr("Download Page")) + QString::number(i) + pick(tr("控件"), tr("control")));
        const qint64 size = QFileInfo(proj.path(name)).size();
        if (size > limit) {
            emit information(pick(tr("页面"), tr("Page")) + QString::number(i)
                             + pick(tr("控件占用内存过多，下位无法支持，请适当删除"),
                                    tr("Under control too much memory, unable to support, please delete the appropriate")));
            return false;
        }
        QByteArray bytes = block(VTL_CMD_CONTROL_PIXEL);
        vtl_xfer_put_digits(bytesOf(bytes) + 18, unsigned(i));
        vtl_xfer_put_be32(bytesOf(bytes) + 20, quint32(size));
        sendBlock(bytes);
        if (!acknowledged())
        return false;
        if (writeFile(name) != 1)
            return dataRefused(name);
        if (!closeSegment())
            return false;
        if (stopRequested())
            return false;
    }
    return true;
}

bool SerialDownLoadTrd::sendSheetPixel()
{
    emit information(pick(tr("下载页面信息"), tr("Download page information")));
    const QString name = TransferFiles::sheetPixel();
    QFile file(proj.path(name));
    if (!file.open(QIODevice::ReadOnly)) {
        emit information(pick(tr("文件%1无法打开，请重新编译"), tr("Cannot open the file %1, please compile again"))
                             .arg(name));
        return false;
    }
    const QByteArray pictures = file.readAll();
    qint64 offset = 0;
    for (int i = 0; i < proj.screens.size(); ++i) {
        const DownloadProject::Screen &screen = proj.screens.at(i);
        QByteArray bytes = block(VTL_CMD_SHEET_PIXEL);
        vtl_xfer_put_digits(bytesOf(bytes) + 18, unsigned(i));
        sendBlock(bytes);
        if (!acknowledged())
        return false;
        emit information(pick(tr("下载页面"), tr("Download page")) + QString::number(i) + pick(tr("信息"), tr("information")));
        const qint64 size = 2 * qint64(qMax(0, screen.width)) * qMax(0, screen.height);
        QByteArray chunk = offset < pictures.size() ? pictures.mid(offset, size) : QByteArray();
        offset += size;
        chunk.append(QByteArray(kPicturePadding, '\0'));
        if (!writeInChunks(chunk.constData(), int(chunk.size())))
            return dataRefused(name);
        if (!closeSegment())
            return false;
        if (stopRequested())
            return false;
    }
    return true;
}

bool SerialDownLoadTrd::sendFont()
{
    if (!proj.fontOption)
        return true;
    emit information(pick(tr("下载汉字库"), tr("Download Chinese character library")));
    const QString name = TransferFiles::fontLarge();
    QFile file(proj.path(name));
    if (!file.open(QIODevice::ReadOnly)) {
        emit information(pick(tr("文件%1无法打开"), tr("Cannot open the file %1")).arg(name));
        return false;
    }
    const QByteArray font = file.readAll();
    for (qsizetype offset = 0, k = 0; offset < font.size(); ++k) {
        QByteArray bytes = block(VTL_CMD_FONT);
        vtl_xfer_put_digits(bytesOf(bytes) + 18, unsigned(k));
        sendBlock(bytes);
        if (!acknowledged())
        return false;
        QByteArray chunk = font.mid(offset, kFontChunk);
        offset += chunk.size();
        chunk.append(QByteArray(kPicturePadding, '\0'));
        if (!writeInChunks(chunk.constData(), int(chunk.size())))
            return dataRefused(name);
        if (!closeSegment())
            return false;
        if (stopRequested())
            return false;
    }
    return true;
}

bool SerialDownLoadTrd::updatePanelFirmware()
{
    emit information(pick(tr("更新下位程序"), tr("Update lower program")));
    const QString &model = proj.modelName;
    QString name;
    if (model.contains(QLatin1String("035")) || model.contains(QLatin1String("3.5")))
        name = QStringLiteral("Firmware/RMX035.bin");
    else if (model.contains(QLatin1String("043")) || model.contains(QLatin1String("4.3")))
        name = QStringLiteral("Firmware/RMX043.bin");
    else if (model.contains(QLatin1String("070")) || model.contains(QLatin1String("7.0")))
        name = QStringLiteral("Firmware/RMX070.bin");
    // Without the model's firmware the panel keeps the version the project does not run on.
    QFile file(name.isEmpty() ? QString() : proj.path(name));
    if (name.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        emit information(name.isEmpty() ? pick(tr("没有此型号的下位程序"), tr("There is no panel program for this model"))
                                        : pick(tr("文件%1无法打开"), tr("Cannot open the file %1")).arg(name));
        return false;
    }
    const QByteArray firmware = file.readAll();
    file.close();
    const quint32 sum = quint32(byteSum(int(firmware.size()), firmware.constData()));
    qDebug() << "firmware" << name << firmware.size() << sum;
    QByteArray bytes = block(VTL_CMD_FIRMWARE_BEGIN);
    vtl_xfer_put_le32(bytesOf(bytes) + 21, quint32(firmware.size()));
    vtl_xfer_put_le32(bytesOf(bytes) + 25, sum);
    sendBlock(bytes);
    // The panel answers the start block too; left unread it would pass for the data's answer.
    if (!acknowledged())
        return false;
    if (writeFile(name) != 1)
        return dataRefused(name);
    return closeSegment();
}

bool SerialDownLoadTrd::sendPlcDrivers()
{
    emit information(pick(tr("下载PLC 驱动"), tr("Download PLC driver")));
    const QStringList files = driverFileList();
    const quint8 commands[2] = {VTL_CMD_DRIVER_FILE1, VTL_CMD_DRIVER_FILE2};
    for (int i = 0; i < files.size() && i < 2; ++i) {
        const QString &name = files.at(i);
        // The maker and driver come from the project file: they name a file under Link/serial/ only.
        const QStringList parts = name.split(QLatin1Char('/'));
        const bool safe = parts.size() == 4 && !name.contains(QLatin1Char('\\'))
                          && std::none_of(parts.begin(), parts.end(), [](const QString &part) {
                                 return part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..");
                             });
        if (!safe) {
            emit information(pick(tr("PLC驱动名称有误，请检查连接设置"),
                                  tr("The PLC driver name is invalid, please check the link settings")));
            return false;
        }
        const QFileInfo info(proj.path(name));
        qDebug() << "driver" << name << info.size();
        // A driver the studio does not have is not sent at all.
        if (!info.isFile())
            continue;
        QByteArray bytes = block(commands[i]);
        vtl_xfer_put_le32(bytesOf(bytes) + 18, quint32(info.size()));
        sendBlock(bytes);
        if (!acknowledged())
        return false;
        if (writeFile(name) != 1)
            return dataRefused(name);
        if (!closeSegment())
            return false;
    }
    return true;
}

QStringList SerialDownLoadTrd::driverFileList() const
{
    QStringList files;
    const bool small = isSevenInchGroup();
    for (const DownloadProject::LinkDevice &link : proj.links) {
        if (!link.hasDevice)
            continue;
        const bool later = !files.isEmpty();
        const QString suffix = QLatin1String(small ? "_Small" : "") + QLatin1String(later ? ".vs2" : ".vs1");
        files << QStringLiteral("Link/serial/") + link.maker + QLatin1Char('/') + link.driverName + suffix;
    }
    return files;
}
