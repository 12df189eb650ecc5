#pragma once
#include "transfer/paneltransport.h"

#include <QString>

#include <functional>
#include <memory>

class QSerialPort;
class QWidget;

// The panel's COM ports on this machine: "COMn" of the studio names a device (a /dev/ttyS*
// or /dev/ttyUSB* line) that the user sets once; the choice is kept in the settings store.
namespace SerialPorts {

// The device of COMn (n from 1); /dev/ttyS<n-1> until the user sets another.
QString devicePath(int comNumber);
void setDevicePath(int comNumber, const QString &path);
// Asks the user for the device of COMn; false when cancelled.
bool askDevicePath(QWidget *parent, int comNumber, bool englishUi);

// How long the line waits. A reply is looked for replyReads times, each read waiting at most
// readWaitMs; pictures and the font pause chunkPauseMs before their acknowledgement; a write
// that makes no progress for writeTimeoutMs has failed. Tests shorten the waits; a change applies
// from the next read or write wait on, also within a reply or a write under way.
struct Timing
{
    int readWaitMs = 10;
    int replyReads = 101;
    int chunkPauseMs = 1000;
    int writeTimeoutMs = 5000;
};
Timing timing();
void setTiming(const Timing &timing);

} // namespace SerialPorts

// One serial line to a panel, 8N1 without flow control, used by one thread at a time (the
// thread that opened it). Writes wait until the bytes left the port; reads are bounded by the
// timing above and by the stop check, so no call blocks for ever.
class SerialTransport : public PanelTransport
{
public:
    explicit SerialTransport(const QString &devicePath);
    ~SerialTransport() override;

    // Checked between reads: a stopped download does not wait out a silent panel.
    void setStopCheck(std::function<bool()> check) { stopCheck = std::move(check); }

    bool setBaudRate(int baud);
    int baudRate() const;
    // Throws away whatever the panel sent that nobody read, so the next reply is the answer
    // to the next block.
    void clearInput();
    // Reads until at least minimum bytes came (or the reads ran out), then takes what is
    // already there, up to size. Bytes beyond size stay for clearInput.
    int readReply(char *buffer, int size, int minimum);

    // PanelTransport
    int writeRaw(const char *data, int length) override;
    int readRaw(char *buffer, int size) override { return readReply(buffer, size, 1); }
    void clearOutBuffer() override;
    void disconnect() override;
    void connect() override;
    int isConnected() override;
    void init() override {}

private:
    bool usable() const;

    QString path;
    std::unique_ptr<QSerialPort> port;
    std::function<bool()> stopCheck;
};
