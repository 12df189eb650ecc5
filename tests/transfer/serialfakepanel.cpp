/*
 * Plays a panel at the far end of a serial line, using a pseudo-terminal: a worker thread reads
 * the master side while the studio opens the slave by its path. The bytes arrive as one stream, so
 * take() has to split it into blocks and data, by a known part length or by searching for the tag.
 * onBlock() answers commands, and ackData() answers data once it is complete or the line has gone
 * quiet. The lock guards the state shared with the test's thread; the accessors copy under it, so
 * they can be called while the worker runs.
 */
#include "serialfakepanel.h"

#include "format/transferblock.h"

#include <QElapsedTimer>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The length is given explicitly so that the search compares exactly the tag's bytes.
const QByteArray kTag(VTL_XFER_TAG, VTL_XFER_TAG_LEN);

// Parameter bytes (from 18) that each command of a serial panel defines; the rest stays zero.
int definedParamEnd(quint8 command)
{
    switch (command) {
    case VTL_CMD_CONTROL_PARA: return 19;
    case VTL_CMD_SHEET_PIXEL:
    case VTL_CMD_FONT: return 20;
    case VTL_CMD_CONTROL_PIXEL: return 24;
    case VTL_CMD_DRIVER_FILE1:
    case VTL_CMD_DRIVER_FILE2: return 22;
    case VTL_CMD_CHECK_MODEL: return 29;
    case VTL_CMD_CHECK_PASSWORD: return 28;
    case VTL_CMD_FIRMWARE_BEGIN: return 29;
    default: return 18;
    }
}

// Parts whose data the panel takes without an answer: they end with their end of segment.
bool dataUnanswered(quint8 command)
{
    return command == VTL_CMD_MARCO_RUN || command == VTL_CMD_PROJECT_ARCHIVE;
}

// speed_t holds termios codes, which need not equal the rate, hence the table. A code not listed
// comes back as its raw value.
int baudOf(speed_t speed)
{
    switch (speed) {
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    case B230400: return 230400;
    case B460800: return 460800;
    case B921600: return 921600;
    default: return int(speed);
    }
}

} // namespace

SerialFakePanel::SerialFakePanel()
{
    char name[128] = {};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        // With both descriptors at -1, start() does nothing and the destructor closes nothing.
        master = slave = -1;
        return;
    }
    slavePath = QString::fromLocal8Bit(name);
    // Raw until the studio sets the line up, so nothing the panel sends is echoed back.
    termios settings{};
    // The slave stays open here for the panel's whole life. It lets the panel read the line
    // settings the studio makes, and it keeps the master from seeing a hang-up while the studio
    // has its own end closed.
    tcgetattr(slave, &settings);
    cfmakeraw(&settings);
    tcsetattr(slave, TCSANOW, &settings);
    // Without O_NONBLOCK a read or write on the master could hold the worker, and stop() would
    // wait for it without end.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
}

SerialFakePanel::~SerialFakePanel()
{
    // The worker has to be joined before the descriptors are closed, as it still polls and reads
    // the master.
    stop();
    if (master >= 0)
        ::close(master);
    if (slave >= 0)
        ::close(slave);
}

void SerialFakePanel::injectFault(Fault fault, quint8 command, int occurrence, Target target)
{
    QMutexLocker locker(&lock);
    faults << Injected{fault, command, occurrence, target};
}

void SerialFakePanel::start()
{
    // exchange() sets the flag and tells whether it was set already, so a second call can't start
    // a second thread.
    if (master < 0 || running.exchange(true))
        return;
    worker = std::thread([this] { loop(); });
}

void SerialFakePanel::stop()
{
    running = false;
    // joinable() makes repeated calls harmless, such as a test's own stop() followed by the
    // destructor's. It also joins a worker whose loop already ended after an Unplug.
    if (worker.joinable())
        worker.join();
}

void SerialFakePanel::loop()
{
    QElapsedTimer quiet;
    quiet.start();
    QByteArray buffer(65536, Qt::Uninitialized);
    while (running) {
        bool readable = false;
        {
            QMutexLocker locker(&lock);
            if (master < 0)
                break;
            // A stalled panel no longer reads, so later bytes stay in the line as they would with
            // a hung device.
            if (!stalled) {
                pollfd fd{master, POLLIN, 0};
                // The lock is released before the wait, so the test's thread isn't held up by
                // polling.
                locker.unlock();
                readable = ::poll(&fd, 1, 1) > 0 && (fd.revents & POLLIN);
            }
        }
        if (readable) {
            // Set before the read and cleared after take(), so caughtUp() can't report true while
            // bytes have left the line but are not yet handled.
            reading = true;
            const ssize_t n = ::read(master, buffer.data(), size_t(buffer.size()));
            if (n > 0) {
                take(buffer.left(int(n)));
                reading = false;
                quiet.restart();
                continue;
            }
            reading = false;
        }
        // The poll normally paces the loop; it is skipped when stalled, and without this sleep the
        // thread would spin.
        if (stalled)
            QThread::msleep(1);
        QMutexLocker locker(&lock);
        // Data of unknown length has no visible end, so idleMs without new bytes counts as its
        // end. Each successful read restarts the clock.
        if (dataWaiting && quiet.elapsed() >= idleMs)
            ackData();
    }
}

void SerialFakePanel::take(const QByteArray &bytes)
{
    QMutexLocker locker(&lock);
    total += bytes.size();
    pending += bytes;
    // Takes n bytes off the front of pending and books them to the open part. They are removed
    // even if no part is open, so stray bytes are reported and parsing goes on.
    auto toData = [this](qsizetype n) {
        if (n <= 0)
            return;
        if (openPart >= 0 && !stalled) {
            Part &part = received[openPart];
            if (dataFault == CutFile) {
                // Half of what came is all the panel ever gets.
                part.data += pending.left(qMax<qsizetype>(1, n / 2));
                stalled = true;
                withheld();
            } else {
                if (part.expected >= 0 && part.data.size() >= part.expected)
                    problems << QStringLiteral("command 0x%1: %2 data bytes beyond the %3 of the part")
                                    .arg(part.command, 2, 16, QLatin1Char('0'))
                                    .arg(n)
                                    .arg(part.expected);
                part.data += pending.left(n);
                // Only data of unknown length waits for the quiet line; a known length is answered
                // as soon as it is whole.
                dataWaiting = part.expected < 0;
            }
        } else if (openPart < 0) {
            problems << QStringLiteral("%1 data bytes outside a part").arg(n);
        }
        pending.remove(0, n);
    };
    while (!pending.isEmpty() && !stalled && master >= 0) {
        if (openPart >= 0 && received[openPart].expected >= 0) {
            // Data of a known length is data, whatever its bytes look like; once whole it is answered.
            const qsizetype missing = received[openPart].expected - received[openPart].data.size();
            if (missing > 0) {
                // With 5000 expected, 4000 received and 1500 pending, 1000 bytes complete the part
                // and are answered. The other 500 go on to the tag search.
                toData(qMin(missing, pending.size()));
                if (!stalled && received[openPart].data.size() == received[openPart].expected)
                    ackData();
                continue;
            }
        }
        const qsizetype at = pending.indexOf(kTag);
        if (at < 0) {
            // A tag may be on its way: keep what could be its start.
            toData(pending.size() - qMin<qsizetype>(pending.size(), VTL_XFER_TAG_LEN - 1));
            break;
        }
        toData(at);
        // A block that is not yet whole stays in pending until the next read brings the rest.
        if (stalled || pending.size() < VTL_XFER_BLOCK_SIZE)
            break;
        const QByteArray block = pending.left(VTL_XFER_BLOCK_SIZE);
        pending.remove(0, VTL_XFER_BLOCK_SIZE);
        onBlock(block);
    }
}

SerialFakePanel::Fault SerialFakePanel::faultFor(quint8 command, Target target)
{
    // Blocks and data are counted apart, so a fault on the data of a command's second part doesn't
    // depend on how blocks are counted.
    QMap<quint8, int> &counts = target == Block ? seenBlocks : seenData;
    const int n = ++counts[command];
    for (const Injected &f : std::as_const(faults)) {
        if (f.command == command && f.occurrence == n && f.target == target)
            return f.fault;
    }
    return NoFault;
}

// A pseudo-terminal carries bytes at any speed, so the rate the studio chose can only be seen in
// the slave's settings.
int SerialFakePanel::lineBaud() const
{
    termios settings{};
    if (tcgetattr(slave, &settings) != 0)
        return 0;
    return baudOf(cfgetospeed(&settings));
}

void SerialFakePanel::withheld()
{
    // This runs on the worker thread with the lock held, so the callback must not call stop(),
    // which would wait for that same thread.
    if (onWithheld)
        onWithheld();
}

bool SerialFakePanel::caughtUp() const
{
    int unread = 0;
    {
        // After an Unplug there is no master to ask; unread stays 0 and only the reading flag
        // decides.
        QMutexLocker locker(&lock);
        if (master >= 0 && ::ioctl(master, FIONREAD, &unread) != 0)
            return false;
    }
    // In that order: bytes already taken off the line are handled once reading is false.
    return unread == 0 && !reading;
}

void SerialFakePanel::reply(const QByteArray &bytes)
{
    if (master < 0)
        return;
    // Empty bytes count as no answer, so an empty versionText leaves the version query unanswered.
    // Once silent is set, no later reply goes out either.
    if (silent || bytes.isEmpty()) {
        withheld();
        return;
    }
    qsizetype done = 0;
    // A write may take only part of the bytes, so the rest is offered again until all are out or
    // the line refuses.
    while (done < bytes.size()) {
        const ssize_t n = ::write(master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

void SerialFakePanel::ackData()
{
    // What waited for a tag that never came is data too.
    if (!pending.isEmpty() && !kTag.startsWith(pending) && openPart >= 0 && received[openPart].expected < 0) {
        received[openPart].data += pending;
        pending.clear();
    }
    dataWaiting = false;
    if (openPart < 0)
        return;
    Part &part = received[openPart];
    if (dataUnanswered(part.command))
        return;
    // Counts the answers that fell due, including those a fault then withholds or spoils.
    ++part.dataAcks;
    const Fault fault = dataFault;
    // The fault is used up here, so later data of the same part is answered normally; only Silent
    // lasts, through its own flag.
    dataFault = NoFault;
    if (fault == NoAck || fault == Silent) {
        silent = silent || fault == Silent;
        withheld();
        return;
    }
    if (fault == Unplug) {
        ::close(master);
        // With master at -1 the loop ends at its next turn, and the destructor doesn't close the
        // descriptor twice.
        master = -1;
        withheld();
        return;
    }
    QByteArray ack(6, '\0');
    ack[0] = fault == WrongAck ? 'E' : char(VTL_XFER_ACK_OK);
    reply(ack);
}

void SerialFakePanel::onBlock(const QByteArray &block)
{
    const quint8 command = quint8(block.at(VTL_XFER_OFF_CMD));
    seen << block;
    // One rate is noted per block, so entry i here belongs to entry i of seen. This shows at which
    // block the studio changed speed.
    bauds << lineBaud();
    for (int i = definedParamEnd(command); i < VTL_XFER_BLOCK_SIZE; ++i) {
        if (block.at(i) != 0) {
            problems << QStringLiteral("command 0x%1: byte %2 not zero").arg(command, 2, 16, QLatin1Char('0')).arg(i);
            break;
        }
    }
    termios settings{};
    if (tcgetattr(slave, &settings) == 0
        && ((settings.c_cflag & CSIZE) != CS8 || (settings.c_cflag & (PARENB | CSTOPB | CRTSCTS)) != 0))
        problems << QStringLiteral("the line is not 8N1 without flow control");

    const Fault fault = faultFor(command, Block);
    if (fault == Unplug) {
        ::close(master);
        master = -1;
        withheld();
        return;
    }
    if (fault == Silent)
        silent = true;
    // Replies to a block go through here so that NoAck and WrongAck work alike for
    // acknowledgements, model codes and version texts.
    auto answer = [&](QByteArray bytes) {
        if (fault == NoAck) {
            withheld();
            return;
        }
        if (fault == WrongAck)
            bytes[0] = 'E';
        reply(bytes);
    };
    QByteArray ack(6, '\0');
    ack[0] = char(VTL_XFER_ACK_OK);

    if (command == VTL_CMD_SEG_END) {
        if (openPart >= 0)
            received[openPart].closed = true;
        openPart = -1;
        // Clearing this keeps the quiet-line rule from sending a second acknowledgement after the
        // end of segment.
        dataWaiting = false;
        answer(ack);
        return;
    }
    // Only a part that received data needs an end of segment; a command without data may be
    // followed directly by the next one.
    if (openPart >= 0 && !received[openPart].data.isEmpty() && !received[openPart].closed)
        problems << QStringLiteral("command 0x%1 after the data of 0x%2 without an end of segment")
                        .arg(command, 2, 16, QLatin1Char('0'))
                        .arg(received[openPart].command, 2, 16, QLatin1Char('0'));
    openPart = -1;
    dataWaiting = false;
    switch (command) {
    case VTL_CMD_CHECK_MODEL: {
        QByteArray code(VTL_XFER_REPLY_MAX, '\0');
        code[0] = char(modelCodes.value(qMin(modelQueries++, int(modelCodes.size()) - 1)));
        answer(code);
        return;
    }
    case VTL_CMD_CHECK_VERSION: {
        if (version < 0) {
            withheld();
            return;
        }
        QByteArray number(VTL_XFER_REPLY_MAX, '\0');
        vtl_xfer_put_be32(reinterpret_cast<uint8_t *>(number.data()), quint32(version));
        answer(number);
        return;
    }
    case VTL_CMD_VERSION_QUERY:
        answer(versionText);
        return;
    case VTL_CMD_REBOOT:
    case VTL_CMD_DOWNLOAD_END:
        answer(ack);
        return;
    case VTL_CMD_FIRMWARE_END:
        return;   // the panel restarts without a word
    default:
        break;
    }
    Part part;
    part.command = command;
    part.block = block;
    // The length callback decides how the data is answered: zero or more means by count, negative
    // means by tag or quiet line. It gets the block and its occurrence, so the length can depend
    // on the parameters.
    if (dataLength)
        part.expected = dataLength(command, block, seenBlocks.value(command));
    received << part;
    openPart = int(received.size()) - 1;
    // Chosen anew for each part, so a data fault that never struck doesn't carry over to the next
    // one.
    dataFault = faultFor(command, Data);
    answer(ack);
}

QVector<QByteArray> SerialFakePanel::blocks() const
{
    QMutexLocker locker(&lock);
    return seen;
}

QVector<SerialFakePanel::Part> SerialFakePanel::parts() const
{
    QMutexLocker locker(&lock);
    return received;
}

QVector<SerialFakePanel::Part> SerialFakePanel::partsOf(quint8 command) const
{
    QVector<Part> found;
    // parts() takes the lock and returns a copy, so the loop runs without holding up the worker.
    for (const Part &part : parts()) {
        if (part.command == command)
            found << part;
    }
    return found;
}

QByteArray SerialFakePanel::payload(quint8 command) const
{
    QByteArray all;
    for (const Part &part : partsOf(command))
        all += part.data;
    return all;
}

QList<quint8> SerialFakePanel::commandOrder() const
{
    QList<quint8> order;
    for (const QByteArray &block : blocks()) {
        const quint8 command = quint8(block.at(VTL_XFER_OFF_CMD));
        if (command != VTL_CMD_SEG_END && (order.isEmpty() || order.last() != command))
            order << command;
    }
    return order;
}

QStringList SerialFakePanel::errors() const
{
    QMutexLocker locker(&lock);
    return problems;
}

QList<int> SerialFakePanel::blockBauds() const
{
    QMutexLocker locker(&lock);
    return bauds;
}

qint64 SerialFakePanel::bytesReceived() const
{
    QMutexLocker locker(&lock);
    // Counts all bytes read off the line, blocks as well as data, before they are sorted; bytes
    // left unread by a stalled panel are not included.
    return total;
}
