#include "transfer/downloadtrd.h"

#include "core/gbtext.h"
#include "core/globals.h"
#include "format/transferblock.h"
#include "transfer/transferfiles.h"

#include <QDebug>
#include <algorithm>
#include <QFile>
#include <QFileInfo>

downloadTrd::downloadTrd(QObject *parent)
    : QThread(parent)
{
    proj = DownloadProject::current();
    // A removable-disk download leaves its packed project behind.
    QFile::remove(proj.path(TransferFiles::packedProject()));
}

downloadTrd::~downloadTrd()
{
    requestStop();
    wait();
}

void downloadTrd::setParams(int mode, const QString &targetFolder, bool flag1, bool flag2)
{
    runMode = mode;
    runFolder = targetFolder;
    runFlag1 = flag1;
    runFlag2 = flag2;
    proj = DownloadProject::current();
    stopFlag.storeRelaxed(0);
}

QString downloadTrd::pick(const QString &chinese, const QString &english) const
{
    return proj.englishUi ? english : chinese;
}

bool downloadTrd::newPlatform() const
{
    return proj.isNewPlatform();
}

// --- transport ---

std::shared_ptr<PanelTransport> downloadTrd::transport() const
{
    return PanelTransports::forFamily(newPlatform() ? PanelTransports::NewPlatform
                                                    : PanelTransports::OldPlatform);
}

int downloadTrd::usbWriteRaw(const char *data, int length) { return transport()->writeRaw(data, length); }
int downloadTrd::usbReadRaw(char *buffer, int size) { return transport()->readRaw(buffer, size); }
void downloadTrd::usbClearOutBuffer() { transport()->clearOutBuffer(); }
void downloadTrd::usbDisconnect() { transport()->disconnect(); }
void downloadTrd::usbConnect() { transport()->connect(); }
int downloadTrd::usbIsConnected() { return transport()->isConnected(); }
void downloadTrd::usbInit() { transport()->init(); }

int downloadTrd::usbConnectRetry()
{
    if (const int state = usbIsConnected())
        return state;
    for (int attempt = 1; attempt <= 50; ++attempt) {
        if (stopRequested())
            return 0;
        usbClearOutBuffer();
        usbInit();
        usbConnect();
        usbClearOutBuffer();
        PanelTransports::retrySleep(100);
        if (attempt < 50) {
            if (const int state = usbIsConnected())
                return state;
        }
    }
    return 0;
}

// --- block exchanges ---

QByteArray downloadTrd::block(quint8 command, const QByteArray &params)
{
    QByteArray bytes(VTL_XFER_BLOCK_SIZE, '\0');
    vtl_xfer_block_init(reinterpret_cast<uint8_t *>(bytes.data()), command);
    bytes.replace(VTL_XFER_OFF_PARAM, qMin<int>(params.size(), VTL_XFER_PARAM_LEN),
                  params.left(VTL_XFER_PARAM_LEN));
    return bytes;
}

bool downloadTrd::writeBlock(const QByteArray &bytes)
{
    return usbWriteRaw(bytes.constData(), int(bytes.size())) == 1;
}

int downloadTrd::check_ok()
{
    if (!newPlatform())
        return 1;
    char ack[VTL_XFER_ACK_SIZE] = {};
    if (usbReadRaw(ack, VTL_XFER_ACK_SIZE) > 0)
        return quint8(ack[0]) == VTL_XFER_ACK_OK ? 1 : 0;
    qDebug() << "check_ok error";
    return -1;
}

bool downloadTrd::sendSegEnd()
{
    return writeBlock(block(VTL_CMD_SEG_END)) && check_ok() == 1;
}

bool downloadTrd::sendDownloadEnd()
{
    return writeBlock(block(VTL_CMD_DOWNLOAD_END)) && check_ok() == 1;
}

bool downloadTrd::sendReboot()
{
    return writeBlock(block(VTL_CMD_REBOOT)) && check_ok() == 1;
}

int downloadTrd::check_version()
{
    emit information(pick(tr("正在检查版本是否匹配"), tr("Is checking for version matching")));
    if (!writeBlock(block(VTL_CMD_CHECK_VERSION)))
        return -1;
    char reply[VTL_XFER_REPLY_MAX] = {};
    if (usbReadRaw(reply, VTL_XFER_REPLY_MAX) <= 0)
        return -1;
    return int(vtl_xfer_get_be32(reinterpret_cast<const uint8_t *>(reply)));
}

int downloadTrd::check_model()
{
    QByteArray params(11, '\0');
    params[0] = char(proj.needUpload && proj.highLevelPassword ? 1 : (proj.uploadPassword ? 1 : 0));
    if (proj.uploadPassword) {
        const QByteArray password = GbText::encode(proj.uploadPasswordText).left(VTL_XFER_PASSWORD_LEN);
        params.replace(1, int(password.size()), password);
    }
    if (!writeBlock(block(VTL_CMD_CHECK_MODEL, params)))
        return -1;
    char reply[VTL_XFER_REPLY_MAX] = {};
    if (usbReadRaw(reply, VTL_XFER_REPLY_MAX) <= 0)
        return -1;
    return int(qint8(reply[0]));
}

int downloadTrd::byteSum(int length, const char *data)
{
    quint32 sum = 0;
    for (int i = 0; i < length; ++i)
        sum += quint8(data[i]);
    return int(sum);
}

bool downloadTrd::readWhole(const QString &relativePath, QByteArray *data)
{
    QFile file(proj.path(relativePath));
    if (!file.open(QIODevice::ReadOnly)) {
        emit information(pick(tr("文件%1无法打开，请重新编译"), tr("Cannot open the file %1, please compile again"))
                             .arg(relativePath));
        return false;
    }
    *data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        emit information(pick(tr("文件%1读取失败"), tr("Failed to read the file %1")).arg(relativePath));
        return false;
    }
    return true;
}

bool downloadTrd::sendFile(const QString &relativePath)
{
    QByteArray data;
    if (!readWhole(relativePath, &data))
        return false;
    if (data.isEmpty())
        return true;
    return usbWriteRaw(data.constData(), int(data.size())) == 1;
}

bool downloadTrd::sendPart(const QByteArray &bytes, const QByteArray &data)
{
    if (stopRequested() || !writeBlock(bytes) || check_ok() != 1)
        return false;
    if (!data.isEmpty() && usbWriteRaw(data.constData(), int(data.size())) != 1)
        return false;
    return sendSegEnd();
}

bool downloadTrd::plainPart(quint8 command, const QString &relativePath, const QString &infoText)
{
    emit information(infoText);
    QByteArray data;
    return readWhole(relativePath, &data) && sendPart(block(command), data);
}

bool downloadTrd::optionalPart(quint8 command, const QString &relativePath, const QString &infoText,
                               const QString &missingText)
{
    emit information(infoText);
    QFile file(proj.path(relativePath));
    if (!file.open(QIODevice::ReadOnly)) {
        emit information(missingText);
        return true;
    }
    const QByteArray data = file.readAll();
    if (data.isEmpty())
        return true;
    return sendPart(block(command), data);
}

bool downloadTrd::sendSegmented(quint8 command, const QByteArray &data, int lengthInBlock)
{
    const qsizetype segment = VTL_XFER_SEGMENT;
    for (qsizetype offset = 0, n = 0; offset < data.size(); offset += segment, ++n) {
        QByteArray params(6, '\0');
        uint8_t *p = reinterpret_cast<uint8_t *>(params.data());
        if (lengthInBlock >= 0) {
            vtl_xfer_put_le32(p, quint32(lengthInBlock));
            vtl_xfer_put_digits(p + 4, unsigned(n));
        } else {
            vtl_xfer_put_digits(p, unsigned(n));
        }
        if (!sendPart(block(command, params), data.mid(offset, segment)))
            return false;
    }
    return true;
}

bool downloadTrd::sendChunked(quint8 command, const QByteArray &data, int chunkSize, bool withLength)
{
    for (qsizetype offset = 0, k = 0; offset < data.size(); offset += chunkSize, ++k) {
        const QByteArray chunk = data.mid(offset, chunkSize);
        QByteArray params(6, '\0');
        uint8_t *p = reinterpret_cast<uint8_t *>(params.data());
        vtl_xfer_put_digits(p, unsigned(k));
        if (withLength)
            vtl_xfer_put_be32(p + 2, quint32(chunk.size()));
        if (!sendPart(block(command, params), chunk))
            return false;
    }
    return true;
}

// --- the parts ---

bool downloadTrd::initTerminal()
{
    emit information(pick(tr("初始化控制终端数据"), tr("Initialization control terminal data")));
    return writeBlock(block(VTL_CMD_INIT_TERMINAL));
}

bool downloadTrd::downloadSysPara()
{
    return plainPart(VTL_CMD_SYS_PROP, TransferFiles::sysPara(),
                     pick(tr("开始下载系统参数"), tr("Start Load System Parameters")));
}

bool downloadTrd::downloadControlPara()
{
    const QString name = TransferFiles::controlPara();
    if (!newPlatform())
        emit information(pick(tr("下载控件参数"), tr("Download the control parameters")));
    // Checked before any block goes out, so the panel never sees a part it cannot take.
    if (QFileInfo(proj.path(name)).size() > qint64(VTL_XFER_MAX_LARGE_FILE)) {
        emit information(pick(tr("控件数目过多，下位无法支持，请适当删除"),
                              tr("The controls  number is too much, we can not support, please delete some")));
        return false;
    }
    QByteArray data;
    if (!readWhole(name, &data))
        return false;
    if (newPlatform())
        return sendSegmented(VTL_CMD_CONTROL_PARA, data, -1);
    QByteArray params(1, char(proj.screens.size() % 256));
    return sendPart(block(VTL_CMD_CONTROL_PARA, params), data);
}

bool downloadTrd::downloadLogoPixel()
{
    if (!proj.startScreen)
        return true;
    emit information(pick(tr("下载启动画面"), tr("Download StartScreen")));
    QByteArray data;
    if (!readWhole(TransferFiles::logoPixel(), &data))
        return false;
    if (newPlatform())
        return sendSegmented(VTL_CMD_LOGO_PIXEL, data, int(data.size()));
    return sendPart(block(VTL_CMD_LOGO_PIXEL), data);
}

bool downloadTrd::downloadSheetPara()
{
    return plainPart(VTL_CMD_SHEET_PARA, TransferFiles::sheetPara(),
                     pick(tr("下载画面参数"), tr("Download page parameters")));
}

bool downloadTrd::downloadMarcoVar()
{
    return optionalPart(VTL_CMD_MARCO_VAR, TransferFiles::marcoVar(),
                        pick(tr("开始下载宏指令变量表"), tr("Start to download macro instruction variable table")),
                        pick(tr("没有宏指令变量表"), tr("No macro instruction variable table")));
}

bool downloadTrd::downloadAlarmPara()
{
    return plainPart(VTL_CMD_ALARM_PARA, TransferFiles::alarmPara(),
                     pick(tr("下载报警参数"), tr("Download the alarm parameters")));
}

bool downloadTrd::downloadAlarmMuti()
{
    return plainPart(VTL_CMD_ALARM_MUTI, TransferFiles::alarmMuti(),
                     pick(tr("下载报警多语言数据"), tr("Download alarm multilingual data")));
}

bool downloadTrd::downloadSimMessage()
{
    return optionalPart(VTL_CMD_SIM_MESSAGE, TransferFiles::simMessage(),
                        pick(tr("开始下载消息显示器"), tr("Start downloading message display")),
                        pick(tr("没有消息显示器"), tr("No message display")));
}

bool downloadTrd::downloadCollect()
{
    return plainPart(VTL_CMD_COLLECT, TransferFiles::collect(),
                     pick(tr("下载历史数据采集器参数"), tr("Download historical data collector parameters")));
}

bool downloadTrd::downloadRecipe()
{
    return plainPart(VTL_CMD_RECIPE, TransferFiles::recipe(),
                     pick(tr("下载配方参数"), tr("Download the formula parameters")));
}

bool downloadTrd::downloadAddrPara()
{
    return plainPart(VTL_CMD_ADDR_PARA, TransferFiles::addrPara(),
                     pick(tr("下载地址数据"), tr("Download address data")));
}

bool downloadTrd::downloadPicLenPara()
{
    if (!newPlatform())
        return true;
    return plainPart(VTL_CMD_PIC_LEN_PARA, TransferFiles::picLenPara(),
                     pick(tr("下载控件索引"), tr("Download the control index")));
}

bool downloadTrd::downloadCurve()
{
    return plainPart(VTL_CMD_CURVE, TransferFiles::curve(),
                     pick(tr("下载曲线数据"), tr("Download the curve data")));
}

bool downloadTrd::downloadProjectArchive()
{
    emit information(pick(tr("下载组态数据"), tr("Download the configuration data")));
    const QString name = TransferFiles::projectArchive();
    // Checked before any block goes out, so the panel never sees a part it cannot take.
    if (QFileInfo(proj.path(name)).size() > qint64(VTL_XFER_MAX_LARGE_FILE)) {
        emit information(pick(tr("组态过大，下位无法支持，请适当删除"),
                              tr("The configuration is too big, who can not support, please delete the appropriate")));
        return false;
    }
    QByteArray file;
    if (!readWhole(name, &file))
        return false;
    const quint32 n = quint32(file.size());
    QByteArray data(4, '\0');
    vtl_xfer_put_be32(reinterpret_cast<uint8_t *>(data.data()), n);
    data += file;
    if (newPlatform())
        return sendSegmented(VTL_CMD_PROJECT_ARCHIVE, data, -1);

    if (stopRequested() || !writeBlock(block(VTL_CMD_PROJECT_ARCHIVE)) || check_ok() != 1)
        return false;
    const int piece = int(VTL_XFER_OLD_ARCHIVE_PIECE);
    const int total = piece * (int((n + 2052) / quint32(piece)) + 1);
    data.append(QByteArray(total - int(data.size()), '\0'));
    for (int offset = 0; offset < total; offset += piece) {
        if (usbWriteRaw(data.constData() + offset, piece) != 1)
            return false;
    }
    return sendSegEnd();
}

bool downloadTrd::downloadPlcDriver()
{
    emit information(pick(tr("下载PLC 驱动"), tr("Download PLC driver")));
    const QStringList files = driverFileList();
    // A project without a device on its first link has no driver to send.
    const quint8 commands[2] = {VTL_CMD_DRIVER_FILE1, VTL_CMD_DRIVER_FILE2};
    for (int i = 0; i < files.size() && i < 2; ++i) {
        const QString &name = files.at(i);
        // The maker and driver come from the project file: they name a file under Link/ only.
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
        QByteArray data;
        if (!readWhole(name, &data))
            return false;
        QByteArray params(4, '\0');
        vtl_xfer_put_le32(reinterpret_cast<uint8_t *>(params.data()), quint32(data.size()));
        if (!sendPart(block(commands[i], params), data))
            return false;
    }
    return true;
}

// --- the run ---

void downloadTrd::failWith(const QString &text)
{
    if (stopRequested()) {
        lastOutcome.storeRelaxed(Stopped);
        return;
    }
    if (!text.isEmpty())
        emit information(text);
    emit information(pick(tr("下载出错"), tr("Download error")));
    lastOutcome.storeRelaxed(Failed);
}

void downloadTrd::run()
{
    lastOutcome.storeRelaxed(NotRun);
    emit information(pick(tr("开始下载"), tr("Start DownLoad")));
    emit signalProgress(0);

    const QString mismatchText = pick(tr("上下位型号不一致，请确认型号，重新下载"),
                                      tr("The upper and lower models are inconsistent. Please confirm the models and download again"));
    // One repeat of the model check after reconnecting; only the last answer is reported.
    for (bool repeated = false;; repeated = true) {
        usbDisconnect();
        usbInit();
        if (!usbConnectRetry()) {
            if (stopRequested()) {
                lastOutcome.storeRelaxed(Stopped);
                return;
            }
            emit information(pick(tr("设备未连接"), tr("Device not connected")));
            lastOutcome.storeRelaxed(NotConnected);
            return;
        }
        const int code = check_model();
        emit signalProgress(10);
        if (!checkModelCode(code, mismatchText, repeated))
            break;
        if (repeated) {
            lastOutcome.storeRelaxed(ModelMismatch);
            return;
        }
    }
    emit information(pick(tr("控制终端型号正确"), tr("Control terminal model is correct")));

    if (check_version() != proj.projectVersion) {
        emit information(pick(tr("上下位版本不一致，为避免错误，请使用升级工具升级相对应的底层"),
                              tr("A version of the up and down, to avoid errors, please use the upgrade tool upgrade that")));
        lastOutcome.storeRelaxed(VersionMismatch);
        return;
    }

    // The time in SysPara.dat is set from the moment of the download.
    if (proj.rewriteSysPara && !proj.rewriteSysPara())
        return failWith(pick(tr("系统参数文件未能重新生成，下载停止"),
                             tr("The system parameter file could not be made again: download stopped")));

    if (initTerminal() && (check_ok() != 1 || !sendSegEnd()))
        return failWith(QString());
    emit signalProgress(20);
    if (stopRequested() || !downloadSysPara())
        return failWith(QString());

    struct Step { bool (downloadTrd::*part)(); int progress; };
    static const Step steps[] = {
        {&downloadTrd::downloadControlPara, -1},
        {&downloadTrd::downloadLogoPixel, 30},
        {&downloadTrd::downloadSheetPara, -1},
        {&downloadTrd::downloadMarcoVar, -1},
        {&downloadTrd::downloadMarcoRun, -1},
        {&downloadTrd::downloadAlarmPara, -1},
        {&downloadTrd::downloadAlarmMuti, 40},
        {&downloadTrd::downloadSimMessage, -1},
        {&downloadTrd::downloadCollect, -1},
        {&downloadTrd::downloadRecipe, -1},
        {&downloadTrd::downloadAddrPara, -1},
        {&downloadTrd::downloadPicLenPara, -1},
        {&downloadTrd::downloadCurve, 50},
        {&downloadTrd::downloadProjectArchive, 60},
        {&downloadTrd::downloadControlPixel, 70},
        {&downloadTrd::downloadSheetPixel, 80},
        {&downloadTrd::downloadPlcDriver, 90},
        {&downloadTrd::downloadFont, -1},
    };
    for (const Step &step : steps) {
        if (stopRequested() || !(this->*step.part)())
            return failWith(QString());
        if (step.progress >= 0)
            emit signalProgress(step.progress);
    }

    // Done only once the panel took the end of the download and the restart.
    const bool ended = sendDownloadEnd();
    const bool rebooted = ended && sendReboot();
    if (!rebooted)
        return failWith(pick(tr("下载结束命令未被确认"), tr("The panel did not confirm the end of the download")));
    emit information(pick(tr("下载完成"), tr("Download Finished")));
    emit signalProgress(100);
    lastOutcome.storeRelaxed(Finished);
}
