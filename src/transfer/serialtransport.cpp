/*
 * Maps the studio's COM numbers to device paths kept in QSettings, and moves bytes over one
 * QSerialPort with bounded waits. SerialTransport::connect() creates the port object, and
 * disconnect() destroys it. In between, the reading, writing and clearing methods first ask
 * usable(), so they turn into failures or no-ops once the line is gone. The wait times live in one
 * process-wide Timing value behind a mutex, read by writeRaw() and readReply() while they run.
 */
#include "transfer/serialtransport.h"

#include "core/vtldialogs.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QMutex>
#include <QSerialPort>
#include <QSettings>

namespace SerialPorts {
namespace {

QString settingsKey(int comNumber)
{
    return QStringLiteral("serialPorts/COM%1").arg(comNumber);
}

// A function-local static is built on first use, and the language makes that first use safe
// between threads.
QMutex &timingLock()
{
    static QMutex mutex;
    return mutex;
}

Timing &timingValue()
{
    static Timing value;
    return value;
}

} // namespace

QString devicePath(int comNumber)
{
    // COM1 gives /dev/ttyS0 and COM5 gives /dev/ttyS4. Zero or a negative number is held at
    // /dev/ttyS0.
    const QString fallback = QStringLiteral("/dev/ttyS%1").arg(qMax(0, comNumber - 1));
    return QSettings().value(settingsKey(comNumber), fallback).toString();
}

void setDevicePath(int comNumber, const QString &path)
{
    QSettings settings;
    settings.setValue(settingsKey(comNumber), path);
    // Writes the choice out now instead of when Qt next gets round to it.
    settings.sync();
}

bool askDevicePath(QWidget *parent, int comNumber, bool englishUi)
{
    QInputDialog dialog(parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setObjectName(QStringLiteral("SerialDeviceDlg"));
    dialog.setWindowTitle(englishUi ? QCoreApplication::translate("SerialPorts", "Serial port")
                                    : QCoreApplication::translate("SerialPorts", "串口设置"));
    dialog.setLabelText(englishUi
                            ? QCoreApplication::translate("SerialPorts", "Device of COM%1 (/dev/ttyS*, /dev/ttyUSB*):")
                                  .arg(comNumber)
                            : QCoreApplication::translate("SerialPorts", "COM%1 对应的设备（/dev/ttyS*、/dev/ttyUSB*）：")
                                  .arg(comNumber));
    dialog.setTextValue(devicePath(comNumber));
    if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
        return false;
    const QString path = dialog.textValue().trimmed();
    // An empty answer counts as a cancel. If it were stored, it would replace the /dev/ttyS
    // fallback, which applies only while the key is absent.
    if (path.isEmpty())
        return false;
    setDevicePath(comNumber, path);
    return true;
}

Timing timing()
{
    // The whole struct is copied under the lock, so a caller gets four values that belong together
    // even while setTiming() runs.
    QMutexLocker locker(&timingLock());
    return timingValue();
}

void setTiming(const Timing &value)
{
    QMutexLocker locker(&timingLock());
    timingValue() = value;
}

} // namespace SerialPorts

SerialTransport::SerialTransport(const QString &devicePath)
    : path(devicePath)
{
}

SerialTransport::~SerialTransport()
{
    disconnect();
}

void SerialTransport::connect()
{
    // Every connect starts with a new QSerialPort. An earlier ResourceError would otherwise keep
    // usable() false.
    disconnect();
    port = std::make_unique<QSerialPort>();
    port->setPortName(path);
    port->setBaudRate(115200);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    if (!port->open(QIODevice::ReadWrite)) {
        qDebug() << "serial port" << path << "not opened:" << port->errorString();
        // Without a port object usable() is false and baudRate() is 0, which is how a failed open
        // shows to the caller.
        port.reset();
        return;
    }
    // Some drivers keep their own settings until the port is open.
    port->setBaudRate(115200);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    port->clear();
}

void SerialTransport::disconnect()
{
    if (!port)
        return;
    if (port->isOpen())
        port->close();
    port.reset();
}

int SerialTransport::isConnected()
{
    return usable() ? 1 : 0;
}

bool SerialTransport::usable() const
{
    // A line that went away (a USB adapter pulled, the far end hung up) reports a resource error.
    return port && port->isOpen() && port->error() != QSerialPort::ResourceError;
}

bool SerialTransport::setBaudRate(int baud)
{
    return usable() && port->setBaudRate(baud);
}

int SerialTransport::baudRate() const
{
    // Needs only the port object, not a working line, so it still answers after a resource error.
    return port ? int(port->baudRate()) : 0;
}

void SerialTransport::clearOutBuffer()
{
    if (usable())
        port->clear(QSerialPort::Output);
}

void SerialTransport::clearInput()
{
    if (!usable())
        return;
    // What the driver holds, and what QSerialPort already read into its own buffer.
    port->waitForReadyRead(0);
    port->readAll();
    port->clear(QSerialPort::Input);
}

int SerialTransport::writeRaw(const char *data, int length)
{
    if (!usable())
        return 0;
    // Nothing to send is a success on a usable line. A dead line has already returned 0 above.
    if (length <= 0)
        return 1;
    // What an earlier write left in the driver goes out first, in order: nothing is dropped.
    if (port->write(data, length) != length)
        return 0;
    // writeTimeoutMs limits each wait, not the whole write: every time some bytes leave, the next
    // wait starts afresh. A long block on a slow line may therefore take longer than 5000 ms in
    // total.
    while (port->bytesToWrite() > 0) {
        if (!port->waitForBytesWritten(SerialPorts::timing().writeTimeoutMs) || !usable()) {
            qDebug() << "serial write stalled:" << port->errorString();
            return 0;
        }
    }
    return 1;
}

// Returns the number of bytes copied, which may be below minimum when the reads run out, the stop
// check fires or the line fails. With the default timing a silent panel costs 101 waits of 10 ms,
// about one second.
int SerialTransport::readReply(char *buffer, int size, int minimum)
{
    if (!usable() || size <= 0)
        return 0;
    const SerialPorts::Timing timing = SerialPorts::timing();
    QByteArray reply;
    // The count is read again each time, so a wait that is shortened applies to a reply under way.
    for (int read = 0; read < SerialPorts::timing().replyReads && reply.size() < minimum; ++read) {
        if (stopCheck && stopCheck())
            break;
        if (port->bytesAvailable() == 0)
            port->waitForReadyRead(timing.readWaitMs);
        if (!usable())
            break;
        // Asking only for the room that is left keeps reply within size, and the memcpy below
        // relies on that. With size 8 and 5 bytes held, at most 3 more are taken.
        reply += port->read(size - reply.size());
        if (reply.size() >= size)
            break;
    }
    if (reply.isEmpty())
        return 0;
    if (reply.size() < size && usable())
        reply += port->read(size - reply.size());
    memcpy(buffer, reply.constData(), size_t(reply.size()));
    return int(reply.size());
}
