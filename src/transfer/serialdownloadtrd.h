#pragma once
#include "transfer/downloadproject.h"

#include <QAtomicInt>
#include <QByteArray>
#include <QStringList>
#include <QThread>

#include <memory>

class SerialTransport;

// The download over a serial line: opens the COM port, checks the panel's model and firmware
// version (updating the firmware once when the version differs), sends every compiled file as
// one part, ends the download and restarts the panel. It reports by its two signals only and
// ends at the first part that fails. Only models of the raw picture layout are downloaded
// this way. A stop request ends the run at its next read or part; nothing terminates it.
//
// The steps are public: the firmware upgrade dialog drives the port and the generic steps
// from the GUI thread on an object it never starts.
class SerialDownLoadTrd : public QThread
{
    Q_OBJECT
public:
    enum Outcome { NotRun, Finished, NotConnected, ModelMismatch, VersionMismatch, Refused, Failed, Stopped };

    explicit SerialDownLoadTrd(QObject *parent = nullptr);
    ~SerialDownLoadTrd() override;

    // Index of the COM list: 0 is COM1.
    void setComPort(int index);
    int comPort() const { return comNumber; }
    // The same call as the USB download's; takes the open project for the next run.
    void setParams(int mode, const QString &folder, bool flag1, bool flag2);
    void setProject(const DownloadProject &project) { proj = project; }
    const DownloadProject &project() const { return proj; }

    void requestStop() { stopFlag.storeRelaxed(1); }
    bool stopRequested() const { return stopFlag.loadRelaxed() != 0; }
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
    static int byteSum(int length, const char *data);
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
    // The MarcoRun.dat image of the project's compiled macros in macroImage(); its size, 0
    // when the project has none, -1 when a macro cannot be sent (with a message).
    int buildMacroImage();
    const QByteArray &macroImage() const { return macroBuffer; }
    int maxScreenCount() const;

    // --- the parts, in the order run sends them ---
    bool updatePanelFirmware();
    bool sendSysPara();
    bool sendControlPara();
    bool sendLogoPixel();
    bool sendSheetPara();
    bool sendMarcoVar();
    bool sendMarcoRun();
    bool sendAlarmPara();
    bool sendAlarmMuti();
    bool sendSimMessage();
    bool sendCollect();
    bool sendRecipe();
    bool sendAddrPara();
    bool sendCurve();
    bool sendProjectArchive();
    bool sendControlPixel();
    bool sendSheetPixel();
    bool sendFont();

    // Texts in the interface language of the project taken last.
    QString pick(const QString &chinese, const QString &english) const;

signals:
    void information(QString text);
    void signalProgress(int value);

protected:
    void run() override;

private:
    static QByteArray block(quint8 command);
    bool sendBlock(const QByteArray &block);
    bool isSevenInchGroup() const;
    // Block, acknowledgement, the file, end of segment.
    bool plainPart(quint8 command, const QString &relativePath, const QString &startText);
    bool optionalPart(quint8 command, const QString &relativePath, const QString &startText,
                      const QString &missingText);
    // check_ok, with a message when the answer is missing or wrong.
    bool acknowledged();
    // writeSegEnd, with that message.
    bool closeSegment();
    // The data of a part went out but the panel did not take it.
    bool dataRefused(const QString &what);
    // 256-byte writes of data padded with zeros up to the given total.
    bool writePieces(QByteArray data, int total);
    bool runModelCheck();
    void endRun(Outcome outcome);

    std::unique_ptr<SerialTransport> port;
    int runMode = 1;
    bool runFlag1 = false;
    int comNumber = 1;
    QString runFolder;
    bool runFlag2 = false;

    DownloadProject proj;
    QByteArray macroBuffer;
    QAtomicInt stopFlag;
    QAtomicInt lastOutcome;
    bool noAnswer = false;    // the model check heard nothing
};
