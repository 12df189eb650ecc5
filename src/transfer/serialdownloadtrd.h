#pragma once
#include "transfer/downloadthread.h"

#include <QByteArray>
#include <QStringList>

#include <memory>

class SerialTransport;

// The download over a serial line: opens the COM port, checks the panel's model and firmware
// version (updating the firmware once when the version differs), sends every compiled file as
// one part, ends the download and restarts the panel. It reports by its two signals only and
// ends at the first part that fails. Only models of the raw picture layout are downloaded
// this way. A stop request ends the run at its next read or part; nothing terminates it.
//
// The parts are the download plan's; this is the serial line that carries them. Its steps are
// public: the firmware upgrade dialog drives the port and the generic steps from the GUI
// thread on an object it never starts.
class SerialDownLoadTrd : public DownloadThread
{
    Q_OBJECT
public:
    enum Outcome { NotRun, Finished, NotConnected, ModelMismatch, VersionMismatch, Refused, Failed, Stopped };

    explicit SerialDownLoadTrd(const TransferHooks &hooks = {}, QObject *parent = nullptr);
    ~SerialDownLoadTrd() override;

    // Index of the COM list: 0 is COM1.
    void setComPort(int index);
    int comPort() const { return comNumber; }
    Outcome outcome() const { return Outcome(lastOutcome.loadRelaxed()); }

    // --- the port ---
    void openPort();
    void closePort();
    bool isPortOpen() const;
    bool setBaudRate(int baud);
    int baudRate() const;

    // --- generic steps ---
    // Clears what the panel left unread, then writes; false when the port refused the bytes.
    bool writeBytes(const char *data, int length);
    // Reply bytes copied into buffer; 0 when none came.
    int readReply(char *buffer, int capacity, int minimum = 1);
    // 1 for 'O', 0 for another reply, -1 when nothing came.
    int check_ok();
    // 1 when the whole file went out and was acknowledged. A file that cannot be opened or is
    // empty sends nothing and gives 1; missing tells which.
    int writeFile(const QString &relativePath, bool *missing = nullptr);
    bool writeSegEnd();
    // In pieces of 4096 bytes, then the pause, then the acknowledgement.
    bool writeInChunks(const char *data, int length);
    static int byteSum(int length, const char *data) { return DownloadPlan::byteSum(length, data); }
    // The panel's model code, -1 without an answer.
    // answered: false when no reply came at all (-1 is also the code of a reply byte 0xFF).
    int check_model(bool *answered = nullptr);
    // The panel's firmware version, -1 without an answer.
    int check_version();
    // Switches to 921600 baud and sends the initialise block; true when it was written.
    bool initTerminal();
    bool sendDownloadEnd();
    bool rebootPanel();
    QStringList driverFileList() const;
    bool sendPlcDrivers();
    int maxScreenCount() const;

    // --- parts outside the plan, and one of it ---
    bool updatePanelFirmware();
    bool sendControlPixel();


protected:
    void run() override;

private:
    static QByteArray block(quint8 command) { return DownloadPlan::block(command); }
    bool sendBlock(const QByteArray &block);
    bool sendQuestion(const QByteArray &block) override;
    int readAnswer(char *buffer, int capacity, int minimum) override;
    // check_ok, with a message when the answer is missing or wrong.
    bool acknowledged();
    // writeSegEnd, with that message.
    bool closeSegment();
    // The data of a part went out but the panel did not take it.
    bool dataRefused(const QString &what);
    // 256-byte writes of data padded with zeros up to the given total.
    bool writePieces(QByteArray data, int total);
    bool runModelCheck();
    // A text that lays the failure at the panel's door; a stop cuts the line's waits short, and
    // what then goes missing is the stop's doing, so nothing is said.
    void blame(const QString &text);
    // why: said first, unless the run was stopped.
    void endRun(Outcome outcome, const QString &why = QString());

    // DownloadLine: a block's write shows in its acknowledgement; a file is acknowledged once it
    // is whole, pictures in 4096-byte writes after a pause, the archive and macros in 256-byte
    // pieces without; a stop request ends the part at its end of segment.
    Kind lineKind() const override { return Serial; }
    bool openPart(const QByteArray &block) override;
    bool sendData(const QByteArray &data, Payload payload, const QString &file) override;
    bool closePart() override { return closeSegment() && !stopRequested(); }

    std::unique_ptr<SerialTransport> port;
    int comNumber = 1;

    bool noAnswer = false;    // the model check heard nothing
};
