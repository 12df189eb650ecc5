#pragma once
#include "transfer/downloadproject.h"
#include "transfer/paneltransport.h"

#include <QAtomicInt>
#include <QByteArray>
#include <QStringList>
#include <QThread>

#include <memory>

// The USB download: connects, checks the panel's model and firmware version against the
// project, then sends every compiled file part by part and ends with the panel's reboot.
// It reports by signals only. A stop request is honoured between parts and between
// connection attempts; reads are bounded by the transport, so the thread always ends.
class downloadTrd : public QThread
{
    Q_OBJECT
public:
    enum Outcome { NotRun, Finished, NotConnected, ModelMismatch, VersionMismatch, Failed, Stopped };

    explicit downloadTrd(QObject *parent = nullptr);
    ~downloadTrd() override;

    // Stores the run parameters and takes the open project for the next run.
    void setParams(int mode, const QString &targetFolder, bool flag1, bool flag2);
    void setProject(const DownloadProject &project) { proj = project; }
    const DownloadProject &project() const { return proj; }

    void requestStop() { stopFlag.storeRelaxed(1); }
    bool stopRequested() const { return stopFlag.loadRelaxed() != 0; }
    Outcome outcome() const { return Outcome(lastOutcome.loadRelaxed()); }

    // --- transport: each call goes to the back end of the project's model family ---
    int usbWriteRaw(const char *data, int length);
    int usbReadRaw(char *buffer, int size);
    void usbClearOutBuffer();
    void usbDisconnect();
    void usbConnect();
    int usbIsConnected();
    void usbInit();
    int usbConnectRetry();

    // --- block exchanges ---
    int check_ok();
    bool sendSegEnd();
    bool sendDownloadEnd();
    bool sendReboot();
    int check_version();
    int check_model();
    static int byteSum(int length, const char *data);
    // One write of the whole file; a file that cannot be opened fails (with a message).
    bool sendFile(const QString &relativePath);

    // --- model rules ---
    // True on a mismatch; only a reported mismatch emits its two signals.
    bool checkModelCode(int panelCode, const QString &mismatchText, bool report = true);
    QStringList driverFileList() const;
    int maxScreensForModel() const;
    bool isLargeScreenModel() const;
    bool isSmallScreenModel() const;

    // --- parts, in the order run sends them ---
    bool initTerminal();
    bool downloadSysPara();
    bool downloadControlPara();
    bool downloadLogoPixel();
    bool downloadSheetPara();
    bool downloadMarcoVar();
    bool downloadMarcoRun();
    bool downloadAlarmPara();
    bool downloadAlarmMuti();
    bool downloadSimMessage();
    bool downloadCollect();
    bool downloadRecipe();
    bool downloadAddrPara();
    bool downloadPicLenPara();
    bool downloadCurve();
    bool downloadProjectArchive();
    bool downloadControlPixel();
    bool downloadControlPixelPerScreen();
    bool downloadSheetPixel();
    bool downloadSheetPixelPerScreen();
    bool downloadPlcDriver();
    bool downloadFont();

signals:
    void information(QString text);
    void signalProgress(int value);
    void downloadErrInfo(QString projectModel, int panelCode);

protected:
    void run() override;

private:
    QString pick(const QString &chinese, const QString &english) const;
    bool newPlatform() const;
    std::shared_ptr<PanelTransport> transport() const;

    // One block: zeroed, tag, command, then parameters at byte 18 on.
    static QByteArray block(quint8 command, const QByteArray &params = QByteArray());
    bool writeBlock(const QByteArray &block);
    // Block, acknowledgement, data in one write (nothing for empty data), end of segment.
    bool sendPart(const QByteArray &block, const QByteArray &data);
    // The whole file, or false with a message when it cannot be read.
    bool readWhole(const QString &relativePath, QByteArray *data);
    // A plain part: info text, then block, ack, the file, end of segment.
    bool plainPart(quint8 command, const QString &relativePath, const QString &infoText);
    // An optional part: a missing file is reported and skipped, an empty one skipped.
    bool optionalPart(quint8 command, const QString &relativePath, const QString &infoText,
                      const QString &missingText);
    // New platform: the data in numbered 524,288-byte segments.
    bool sendSegmented(quint8 command, const QByteArray &data, int lengthInBlock);
    // Pictures and font: numbered chunks, with the chunk length at bytes 20-23 when asked.
    bool sendChunked(quint8 command, const QByteArray &data, int chunkSize, bool withLength);
    void failWith(const QString &text);

    DownloadProject proj;
    QAtomicInt stopFlag;
    QAtomicInt lastOutcome;
    int runMode = 0;
    QString runFolder;
    bool runFlag1 = false;
    bool runFlag2 = false;
};
