/*
 * Fetches a panel's archive in a worker thread: run() connects, uploadProject() sends the command
 * and settles the password, and receiveProject() collects the blocks in memory and writes the file
 * only when all have arrived. Each way out passes through finish(), whose outcome the dialog
 * reads, while exited() follows success alone. PasswordHandover holds the question's state under a
 * mutex, and a stop is an atomic flag polled between steps.
 */
#include "transfer/uploadtrd.h"

#include "core/gbtext.h"
#include "core/safewrite.h"
#include "format/transferblock.h"

#include <QDebug>
#include <QFile>

namespace {

constexpr int kBlock = VTL_XFER_BLOCK_SIZE;
constexpr char kEndMarker[] = "CONFIGUREFINISH01234";
// The characters without the terminating zero, which is not part of the comparison.
constexpr int kEndMarkerLength = 20;
// The archive, its size field and the panel's trailer.
constexpr int kBufferBlocks = 229381;

} // namespace

void PasswordHandover::reset()
{
    // Has to run before the question is emitted: a leftover Accepted from a wrong password would
    // make wait() return at once, and a later reset could wipe out a quick answer.
    QMutexLocker locker(&lock);
    state = Asking;
    text.clear();
}

void PasswordHandover::answer(const QString &password, State answerState)
{
    // Text and state change under one lock, so the waiting thread cannot see Accepted with an old
    // password.
    QMutexLocker locker(&lock);
    text = password;
    state = answerState;
    answered.wakeAll();
}

PasswordHandover::State PasswordHandover::wait(const QAtomicInt &stop, QString *password)
{
    QMutexLocker locker(&lock);
    // Looping covers spurious wakeups, and the 100 ms limit has the stop flag looked at again even
    // without a wake. An answer already given wins over a stop; when stopped, *password is left
    // untouched.
    while (state == Asking) {
        if (stop.loadRelaxed())
            return Cancelled;
        answered.wait(&lock, 100);
    }
    *password = text;
    return State(state);
}

void PasswordHandover::wake()
{
    QMutexLocker locker(&lock);
    answered.wakeAll();
}

UploadTrd::UploadTrd(QObject *parent)
    : QThread(parent)
{
}

UploadTrd::~UploadTrd()
{
    // A QThread must not be destroyed while it runs; wait() returns at once if it was never
    // started.
    requestStop();
    wait();
}

void UploadTrd::setParams(const QString &targetPath, bool newUsb)
{
    // run() reads target and newUsbFamily without a lock, so they may change only between runs.
    if (isRunning())
        return;
    target = targetPath;
    newUsbFamily = newUsb;
    stopFlag.storeRelaxed(0);
}

void UploadTrd::requestStop()
{
    // The flag is set before the wake, otherwise the woken thread could find it clear and go back
    // to sleep.
    stopFlag.storeRelaxed(1);
    passwords.wake();
}

bool UploadTrd::writeFile(const char *data, qint64 length, const QString &path, bool append, QString *error)
{
    if (!append)
        return safeWriteFile(path, data, length, error);
    QFile file(path);
    if (!file.open(QIODevice::Append))
        return false;
    // write() may only have filled the buffer; flush() brings out a failure such as a full disk.
    return file.write(data, length) == length && file.flush();
}

int UploadTrd::connectWithRetry()
{
    if (const int state = link->isConnected())
        return state;
    // Up to 50 attempts, with the stop checked before each; 0 means stopped or never connected.
    for (int attempt = 1; attempt <= 50; ++attempt) {
        if (stopRequested())
            return 0;
        link->clearOutBuffer();
        link->init();
        link->connect();
        link->clearOutBuffer();
        PanelTransports::retrySleep(100);
        if (const int state = link->isConnected())
            return state;
    }
    return 0;
}

bool UploadTrd::writeBlock(quint8 command, const QByteArray &params)
{
    QByteArray bytes(kBlock, '\0');
    vtl_xfer_block_init(reinterpret_cast<uint8_t *>(bytes.data()), command);
    // params must fit between this offset and the block's end: replace() then swaps equal lengths
    // and the block stays kBlock long.
    bytes.replace(VTL_XFER_OFF_PARAM, int(params.size()), params);
    return link->writeRaw(bytes.constData(), kBlock) == 1;
}

void UploadTrd::finish(Outcome outcome)
{
    // A stop often surfaces as a cancel or a read error, so it overrides those. Uploaded stays, as
    // the file is already in place.
    lastOutcome.storeRelaxed(stopRequested() && outcome != Uploaded ? Stopped : outcome);
}

void UploadTrd::run()
{
    lastOutcome.storeRelaxed(NotRun);
    link = PanelTransports::forFamily(newUsbFamily ? PanelTransports::NewPlatform : PanelTransports::OldPlatform);
    emit information(tr("开始上载"));
    link->disconnect();
    link->init();
    if (!connectWithRetry()) {
        emit information(tr("设备未连接"));
        return finish(NotConnected);
    }
    uploadProject();
}

UploadTrd::Reply UploadTrd::readPasswordReply()
{
    // Zeroed, so that after a short read the tag is compared with zeros, not stray bytes.
    char reply[kBlock] = {};
    if (link->readRaw(reply, kBlock) <= 0)
        return ReadFailed;
    emit information(tr("正在检查是否需要密码"));
    const QByteArray tag(reply, VTL_XFER_TAG_LEN);
    qDebug() << "upload reply" << tag;
    if (tag == VTL_XFER_NEED_PASSWORD)
        return NeedPassword;
    if (tag == VTL_XFER_NO_PASSWORD)
        return NoPassword;
    return Other;
}

void UploadTrd::sendAck()
{
    // Only the new family is sent acknowledgements; for the other one this does nothing.
    if (newUsbFamily)
        writeBlock(VTL_CMD_ACK);
}

bool UploadTrd::askPassword()
{
    emit information(tr("正在检查密码"));
    passwords.reset();
    emit SignalPassword(QString());
    emit information(tr("检查中....."));
    QString password;
    // False stands for a cancel, a stop or, below, a block that could not be sent; the caller
    // treats them alike and finish() singles out the stop.
    if (passwords.wait(stopFlag, &password) != PasswordHandover::Accepted)
        return false;
    // The panel compares the bytes of its own code page, cut at ten even inside a character.
    const QByteArray bytes = GbText::encode(password).left(VTL_XFER_PASSWORD_LEN);
    // Shorter passwords are padded with zeros: "abc" goes out as three bytes and seven zeros.
    QByteArray params(VTL_XFER_PASSWORD_LEN, '\0');
    params.replace(0, int(bytes.size()), bytes);
    return writeBlock(VTL_CMD_CHECK_PASSWORD, params);
}

void UploadTrd::uploadProject()
{
    if (!writeBlock(VTL_CMD_UPLOAD_PROJECT))
        return finish(CommunicationError);
    const Reply first = readPasswordReply();
    sendAck();
    if (first == NeedPassword) {
        for (;;) {
            if (!askPassword()) {
                emit information(tr("取消上载"));
                return finish(Cancelled);
            }
            const Reply reply = readPasswordReply();
            // After a password was sent, NoPassword means it was accepted and NeedPassword that it
            // was wrong, which leads to the question again.
            if (reply == NoPassword) {
                sendAck();
                break;
            }
            if (reply == NeedPassword) {
                emit information(tr("密码错误"));
                continue;
            }
            if (reply == Other) {
                emit information(tr("通信错误"));
                return finish(CommunicationError);
            }
            // finish() would record Stopped anyway; leaving here spares the user an error message.
            if (stopRequested())
                return finish(Stopped);
            // A panel gone silent after asking would have the user typing passwords forever.
            emit information(QStringLiteral("通信错误"));
            return finish(ReadError);
        }
    } else if (first != NoPassword) {
        emit information(tr("通信错误"));
        return finish(CommunicationError);
    }
    receiveProject();
    // Also runs after exited() was emitted, so the dialog's stopUpload() waits out this pause.
    PanelTransports::retrySleep(100);
}

void UploadTrd::receiveProject()
{
    emit information(tr("开始上载组态内容"));
    // Allocated on the first upload and kept for later ones. kBufferBlocks must cover the block
    // count that kMaxArchive leads to, since readRaw() writes straight into it.
    if (receiveBuffer.size() != qsizetype(kBufferBlocks) * kBlock)
        receiveBuffer = QByteArray(qsizetype(kBufferBlocks) * kBlock, '\0');
    quint32 size = 0;
    qint64 blocks = 1; // known once block 0 has named the size
    bool markerSeen = false;
    for (qint64 k = 0; k < blocks;) {
        if (stopRequested())
            return finish(Stopped);
        char *at = receiveBuffer.data() + k * kBlock;
        // Every announced byte must arrive: a short block or a failed read leaves a hole that
        // no end marker seen earlier can make good.
        if (link->readRaw(at, kBlock) != kBlock) {
            emit information(tr("读取数据错误,上载失败"));
            return finish(ReadError);
        }
        sendAck();
        if (k == 0) {
            size = vtl_xfer_get_be32(reinterpret_cast<const uint8_t *>(at));
            // Checked before blocks is set, as a larger size would carry the reads past the
            // buffer's end.
            if (size > kMaxArchive) {
                emit information(tr("文件超过7M,上载失败"));
                emit information(tr("读取数据错误,上载失败"));
                return finish(TooLarge);
            }
            // Rounded up to whole blocks; even a size of 0 has 160 bytes to read.
            blocks = (qint64(size) + 160 + kBlock - 1) / kBlock;
            qDebug() << "upload size" << size;
        }
        // Looked for only at the start of a block, and merely noted: reading goes on to the last
        // announced block.
        if (memcmp(at, kEndMarker, kEndMarkerLength) == 0)
            markerSeen = true;
        // Counted before the progress is worked out: with a size of 320000, the 100th block gives
        // 3200 * 100 / 320000 + 1 = 2.
        ++k;
        // An empty archive still has its blocks; its progress is full at once.
        emit sendData(size == 0 ? 100 : int(quint32(3200u * quint64(k) / size) + 1));
    }
    qDebug() << "upload end marker" << markerSeen;
    if (!markerSeen) {
        emit information(tr("读取数据错误,上载失败"));
        return finish(ReadError);
    }
    // The earlier file stays whole until the new one is complete.
    QString error;
    // Skips the four size bytes at the front; what follows the archive in the buffer is not
    // written.
    if (!writeFile(receiveBuffer.constData() + 4, size, target, false, &error)) {
        emit information(tr("文件写入失败，上载失败：%1").arg(error));
        return finish(WriteError);
    }
    emit information(tr("读取数据正确,上载成功"));
    // The outcome is stored before exited(), so whoever handles the signal already finds Uploaded.
    finish(Uploaded);
    emit exited();
}
