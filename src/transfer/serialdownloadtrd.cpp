#include "transfer/serialdownloadtrd.h"

#include "core/panelmodel.h"
#include "format/transferblock.h"
#include "transfer/serialtransport.h"

#include <QDebug>
#include <QFile>

#include <algorithm>

namespace {

constexpr int kLineBaud = 115200;
constexpr int kDataBaud = 921600;
constexpr int kMaxMismatches = 100;

} // namespace

SerialDownLoadTrd::SerialDownLoadTrd(const TransferHooks &hooks, QObject *parent)
    : DownloadThread(hooks, parent)
{
}

SerialDownLoadTrd::~SerialDownLoadTrd()
{
    requestStop();
    wait();
    closePort();
}

void SerialDownLoadTrd::setComPort(int index)
{
    comNumber = index + 1;
}

// --- the port ---

void SerialDownLoadTrd::openPort()
{
    closePort();
    port = std::make_unique<SerialTransport>(SerialPorts::devicePath(comNumber));
    port->setStopCheck([this] { return stopRequested(); });
    port->connect();
}

void SerialDownLoadTrd::closePort()
{
    if (port) {
        port->disconnect();
        port.reset();
    }
}

bool SerialDownLoadTrd::isPortOpen() const
{
    return port && port->isConnected();
}

bool SerialDownLoadTrd::setBaudRate(int baud)
{
    return port && port->setBaudRate(baud);
}

int SerialDownLoadTrd::baudRate() const
{
    return port ? port->baudRate() : 0;
}

// --- generic steps ---

bool SerialDownLoadTrd::writeBytes(const char *data, int length)
{
    if (!port)
        return false;
    // A late or doubled reply must not pass for the answer to what goes out now.
    port->clearInput();
    return port->writeRaw(data, length) == 1;
}

int SerialDownLoadTrd::readReply(char *buffer, int capacity, int minimum)
{
    return port ? port->readReply(buffer, capacity, minimum) : 0;
}

int SerialDownLoadTrd::check_ok()
{
    char ack[VTL_XFER_ACK_SIZE] = {};
    if (readReply(ack, VTL_XFER_ACK_SIZE) <= 0) {
        qDebug() << "check_ok: no reply";
        return -1;
    }
    return quint8(ack[0]) == VTL_XFER_ACK_OK ? 1 : 0;
}

bool SerialDownLoadTrd::sendBlock(const QByteArray &bytes)
{
    return writeBytes(bytes.constData(), int(bytes.size()));
}

int SerialDownLoadTrd::writeFile(const QString &relativePath, bool *missing)
{
    QFile file(proj.path(relativePath));
    if (missing)
        *missing = false;
    if (!file.open(QIODevice::ReadOnly)) {
        if (missing)
            *missing = true;
        return 1;
    }
    const QByteArray data = file.readAll();
    file.close();
    qDebug() << "writeFile" << relativePath << data.size();
    if (data.isEmpty())
        return 1;
    if (!writeBytes(data.constData(), int(data.size())))
        return 0;
    return check_ok() == 1 ? 1 : 0;
}

bool SerialDownLoadTrd::writeSegEnd()
{
    return sendBlock(block(VTL_CMD_SEG_END)) && check_ok() == 1;
}

bool SerialDownLoadTrd::writeInChunks(const char *data, int length)
{
    constexpr int piece = 4096;
    for (int offset = 0; offset < length; offset += piece) {
        if (!writeBytes(data + offset, qMin(piece, length - offset)))
            return false;
    }
    const int pause = SerialPorts::timing().chunkPauseMs;
    for (int slept = 0; slept < pause && !stopRequested(); slept += 50)
        QThread::msleep(qMin(50, pause - slept));
    return check_ok() == 1;
}

int SerialDownLoadTrd::check_model(bool *answered)
{
    emit information(pick(tr("正在检查机型是否匹配"), tr("Is checking the model matching")));
    return askModelCode(answered);
}

int SerialDownLoadTrd::check_version()
{
    emit information(pick(tr("正在检查版本是否匹配"), tr("Is checking for version matching")));
    const int version = askVersion();
    qDebug() << "check_version" << version;
    return version;
}

bool SerialDownLoadTrd::sendQuestion(const QByteArray &block)
{
    return sendBlock(block);
}

int SerialDownLoadTrd::readAnswer(char *buffer, int capacity, int minimum)
{
    return readReply(buffer, capacity, minimum);
}

bool SerialDownLoadTrd::initTerminal()
{
    emit information(pick(tr("初始化控制终端数据"), tr("Initialization control terminal data")));
    setBaudRate(kDataBaud);
    return sendBlock(block(VTL_CMD_INIT_TERMINAL));
}

bool SerialDownLoadTrd::sendDownloadEnd()
{
    return sendBlock(block(VTL_CMD_DOWNLOAD_END)) && check_ok() == 1;
}

bool SerialDownLoadTrd::rebootPanel()
{
    emit information(pick(tr("重启系统"), tr("Reboot system")));
    return sendBlock(block(VTL_CMD_REBOOT)) && check_ok() == 1;
}

int SerialDownLoadTrd::maxScreenCount() const
{
    return PanelModel::limits(proj.modelName, proj.hasDataLogs).screens;
}

// --- the run ---

void SerialDownLoadTrd::blame(const QString &text)
{
    if (!stopRequested())
        emit information(text);
}

void SerialDownLoadTrd::endRun(Outcome outcome, const QString &why)
{
    if (stopRequested() && outcome != Finished)
        outcome = Stopped;
    if (outcome != Stopped && !why.isEmpty())
        emit information(why);
    if (outcome == Failed)
        emit information(pick(tr("下载出错"), tr("Download error")));
    closePort();
    lastOutcome.storeRelaxed(outcome);
}

bool SerialDownLoadTrd::runModelCheck()
{
    const QList<QList<int>> accepted = PanelModel::serialPanelCodes(proj.modelName);
    const QString mismatchText = pick(tr("控制终端型号不对"), tr("Control terminal model is wrong"));
    int mismatches = 0;
    for (;;) {
        if (stopRequested())
            return false;
        bool answered = false;
        const int code = check_model(&answered);
        emit signalProgress(10);
        qDebug() << "serial model check" << proj.modelName << code << answered;
        // Silence is no model: asking a hundred times more would only repeat the wait.
        if (!answered) {
            blame(pick(tr("控制终端没有应答"), tr("The control terminal did not answer")));
            noAnswer = true;
            return false;
        }
        // True when the mismatches ran out.
        auto mismatch = [&] {
            emit information(mismatchText + (code > 0 ? QString(QChar(code)) : QStringLiteral("?")));
            return ++mismatches > kMaxMismatches;
        };
        // A name of no family can never be accepted: it counts as a mismatch, so the check ends.
        if (accepted.isEmpty() && mismatch())
            return false;
        bool matched = false;
        for (const QList<int> &codes : accepted) {
            matched = codes.contains(code);
            if (matched)
                break;
            if (mismatch())
                return false;
        }
        if (matched)
            return true;
        if (proj.orientation == 2) {
            emit information(pick(tr("目前下位垂直仅仅支持043型号"), tr("Currently under a vertical support only 043 models")));
            return false;
        }
    }
}

void SerialDownLoadTrd::run()
{
    lastOutcome.storeRelaxed(NotRun);
    emit information(pick(tr("开始下载"), tr("Start DownLoad")));
    emit signalProgress(0);

    // The serial parts send raw per-screen pictures; compressed projects have none to send.
    if (proj.isNewPlatform()) {
        emit information(pick(tr("该型号不支持串口下载，请使用USB下载"),
                              tr("This model does not support serial download, please download over USB")));
        return endRun(Refused);
    }

    openPort();
    if (!isPortOpen()) {
        emit information(pick(tr("设备未连接"), tr("Device not connected")));
        return endRun(NotConnected);
    }

    noAnswer = false;
    if (!runModelCheck())
        return endRun(noAnswer ? Failed : ModelMismatch);
    emit information(pick(tr("控制终端型号正确"), tr("Control terminal model is correct")));

    const int version = check_version();
    if (version != proj.projectVersion) {
        if (stopRequested() || !updatePanelFirmware() || !writeSegEnd())
            return endRun(VersionMismatch,
                          pick(tr("上下位版本不一致，为避免错误，请使用升级工具升级相对应的底层"),
                               tr("A version of the up and down, to avoid errors, please use the upgrade tool upgrade that")));
    }

    if (stopRequested())
        return endRun(Stopped);
    if (initTerminal() && (check_ok() != 1 || !writeSegEnd()))
        return endRun(Failed, pick(tr("控制终端没有确认初始化"), tr("The control terminal did not confirm the initialization")));
    emit signalProgress(20);

    if (!DownloadPlan(*this).sendParts([this](int value) { progress(value); }))
        return endRun(Failed);

    // Done only once the panel took the end of the download and the restart.
    const bool ended = sendDownloadEnd();
    const bool rebooted = ended && rebootPanel();
    if (!rebooted)
        return endRun(Failed, pick(tr("下载结束命令未被确认"), tr("The panel did not confirm the end of the download")));
    emit signalProgress(100);
    // No part of the serial line carries a sum the panel could hold a file against: a byte lost
    // inside any file goes unseen, and the user is told that this road cannot know it.
    emit information(pick(tr("下载完成（串口下载不校验任何文件）"),
                          tr("Download Finished (the serial download checks no file)")));
    endRun(Finished);
}
