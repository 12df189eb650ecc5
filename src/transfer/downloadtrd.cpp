/*
 * Runs a project download over USB in its own thread. A run connects, checks the model code and
 * then the version, has the system parameters rewritten, initialises the terminal, lets
 * DownloadPlan send the parts back through this line, and closes with the download end and the
 * reboot. The platform of the project taken last picks the transport back end and decides whether
 * acknowledgements are read. Each way out of run() stores an outcome, which is how the caller
 * learns what happened.
 */
#include "transfer/downloadtrd.h"

#include "format/transferblock.h"

#include <QDebug>

downloadTrd::downloadTrd(const TransferHooks &hooks, QObject *parent)
    : DownloadThread(hooks, parent)
{
}

downloadTrd::~downloadTrd()
{
    // Without the request, wait() would block until the whole download had run its course.
    requestStop();
    wait();
}

bool downloadTrd::newPlatform() const
{
    return proj.isNewPlatform();
}

// --- transport ---

std::shared_ptr<PanelTransport> downloadTrd::transport() const
{
    // Looked up afresh for each call, so a project of the other platform taken by prepareRun()
    // switches the back end with nothing to reset here.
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
    // A line that is already up is left alone; the transport's own non-zero state is handed back.
    if (const int state = usbIsConnected())
        return state;
    for (int attempt = 1; attempt <= 50; ++attempt) {
        // A stop returns 0 just as an absent panel does, so run() asks stopRequested() to tell the
        // two apart.
        if (stopRequested())
            return 0;
        usbClearOutBuffer();
        usbInit();
        usbConnect();
        usbClearOutBuffer();
        PanelTransports::retrySleep(100);
        // The last attempt counts too: a panel that shows up there is connected.
        if (const int state = usbIsConnected())
            return state;
    }
    return 0;
}

// --- block exchanges ---

bool downloadTrd::writeBlock(const QByteArray &bytes)
{
    return usbWriteRaw(bytes.constData(), int(bytes.size())) == 1;
}

int downloadTrd::check_ok()
{
    // Answering 1 without a read lets callers test for 1 on both platforms.
    if (!newPlatform())
        return 1;
    char ack[VTL_XFER_ACK_SIZE] = {};
    // Gives 1 for the OK byte, 0 for another byte and -1 when nothing was read; callers go on only
    // with 1. The cast matters because char may be signed, and a byte above 0x7F would then
    // compare as negative.
    if (usbReadRaw(ack, VTL_XFER_ACK_SIZE) > 0)
        return quint8(ack[0]) == VTL_XFER_ACK_OK ? 1 : 0;
    qDebug() << "check_ok error";
    return -1;
}

bool downloadTrd::sendSegEnd()
{
    return writeBlock(DownloadPlan::block(VTL_CMD_SEG_END)) && check_ok() == 1;
}

bool downloadTrd::sendDownloadEnd()
{
    return writeBlock(DownloadPlan::block(VTL_CMD_DOWNLOAD_END)) && check_ok() == 1;
}

bool downloadTrd::sendReboot()
{
    return writeBlock(DownloadPlan::block(VTL_CMD_REBOOT)) && check_ok() == 1;
}

int downloadTrd::check_version()
{
    emit information(pick(tr("正在检查版本是否匹配"), tr("Is checking for version matching")));
    return askVersion();
}

int downloadTrd::check_model()
{
    return askModelCode();
}

bool downloadTrd::sendQuestion(const QByteArray &block)
{
    return writeBlock(block);
}

int downloadTrd::readAnswer(char *buffer, int capacity, int)
{
    return usbReadRaw(buffer, capacity);
}

// --- the line ---

bool downloadTrd::openPart(const QByteArray &bytes)
{
    // The stop is tested before a part opens, so a part under way is not cut off here. The false
    // it returns looks like a failed write; failWith() sorts them out later.
    return !stopRequested() && writeBlock(bytes) && check_ok() == 1;
}

bool downloadTrd::sendData(const QByteArray &data, Payload payload, const QString &)
{
    // Empty data counts as sent without touching the transport.
    if (payload != Payload::Archive || newPlatform())
        return data.isEmpty() || usbWriteRaw(data.constData(), int(data.size())) == 1;
    // The old platform takes the archive in 256-byte pieces, zero-filled past its end.
    const int piece = int(VTL_XFER_OLD_ARCHIVE_PIECE);
    // Rounds up so that at least 2048 zero bytes follow the archive: 1000 bytes give (3048 / 256 +
    // 1) * 256 = 3072, which is 12 pieces with 2072 zeros. An exact multiple gets one more piece
    // too: 256 bytes become 2560.
    const int total = piece * (int(data.size() + 2048) / piece + 1);
    const QByteArray padded = data + QByteArray(total - int(data.size()), '\0');
    for (int offset = 0; offset < total; offset += piece) {
        if (usbWriteRaw(padded.constData() + offset, piece) != 1)
            return false;
    }
    return true;
}

// --- parts ---

bool downloadTrd::initTerminal()
{
    emit information(pick(tr("初始化控制终端数据"), tr("Initialization control terminal data")));
    // Writes the block and no more; run() reads the acknowledgement and sends the segment end.
    return writeBlock(DownloadPlan::block(VTL_CMD_INIT_TERMINAL));
}

bool downloadTrd::downloadControlPara() { return DownloadPlan(*this).controlPara(); }
bool downloadTrd::downloadMarcoRun() { return DownloadPlan(*this).macros(); }
bool downloadTrd::downloadControlPixel() { return DownloadPlan(*this).controlPixel(); }
bool downloadTrd::downloadSheetPixel() { return DownloadPlan(*this).sheetPixel(); }
bool downloadTrd::downloadFont() { return DownloadPlan(*this).font(); }

// --- the run ---

void downloadTrd::failWith(const QString &text)
{
    // The stop is looked at first because it makes the steps return false like real errors; a
    // user's stop must not be shown as a download error.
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
    // Clears the result of the previous run, so outcome() cannot show an old Finished while this
    // one is going on.
    lastOutcome.storeRelaxed(NotRun);
    emit information(pick(tr("开始下载"), tr("Start DownLoad")));
    emit signalProgress(0);

    const QString mismatchText = pick(tr("上下位型号不一致，请确认型号，重新下载"),
                                      tr("The upper and lower models are inconsistent. Please confirm the models and download again"));
    // One repeat of the model check after reconnecting; only the last answer is reported.
    for (bool repeated = false;; repeated = true) {
        // Both rounds begin with a dropped and initialised line, so the repeat does not lean on
        // the connection that gave the first answer.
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
        // A missing answer arrives as -1 and is compared like a code, so a silent panel also gets
        // the second round.
        const int code = check_model();
        emit signalProgress(10);
        // The flag doubles as the report switch: a mismatch in the first round stays quiet and
        // leads to the reconnect, one in the second emits its signals and ends the run.
        if (!checkModelCode(code, mismatchText, repeated))
            break;
        if (repeated) {
            lastOutcome.storeRelaxed(ModelMismatch);
            return;
        }
    }
    emit information(pick(tr("控制终端型号正确"), tr("Control terminal model is correct")));

    // An unanswered question gives -1, which differs from a version such as 113 and so ends here
    // as well.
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
    if (!DownloadPlan(*this).sendParts([this](int value) { progress(value); }))
        return failWith(QString());

    // Done only once the panel took the end of the download and the restart.
    const bool ended = sendDownloadEnd();
    // The restart is sent only after the panel has taken the end block.
    const bool rebooted = ended && sendReboot();
    if (!rebooted)
        return failWith(pick(tr("下载结束命令未被确认"), tr("The panel did not confirm the end of the download")));
    emit information(pick(tr("下载完成"), tr("Download Finished")));
    emit signalProgress(100);
    // Stored after the last signals, so outcome() is settled when the thread has finished, not yet
    // at progress 100.
    lastOutcome.storeRelaxed(Finished);
}
