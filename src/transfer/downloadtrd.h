#pragma once
#include "transfer/downloadthread.h"
#include "transfer/paneltransport.h"

#include <QByteArray>
#include <QStringList>

#include <memory>

// The USB download: connects, checks the panel's model and firmware version against the
// project, then sends every compiled file part by part and ends with the panel's reboot.
// It reports by signals only. A stop request is honoured between parts and between
// connection attempts; reads are bounded by the transport, so the thread always ends.
// The parts are the download plan's; this is the USB line that carries them.
class downloadTrd : public DownloadThread
{
    Q_OBJECT
public:
    enum Outcome { NotRun, Finished, NotConnected, ModelMismatch, VersionMismatch, Failed, Stopped };

    explicit downloadTrd(const TransferHooks &hooks = {}, QObject *parent = nullptr);
    ~downloadTrd() override;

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
    static int byteSum(int length, const char *data) { return DownloadPlan::byteSum(length, data); }

    // --- model rules ---
    // True on a mismatch; only a reported mismatch emits its two signals.
    bool checkModelCode(int panelCode, const QString &mismatchText, bool report = true);
    QStringList driverFileList() const;
    int maxScreensForModel() const;

    // --- parts of the plan, one at a time ---
    bool initTerminal();
    bool downloadControlPara();
    bool downloadMarcoRun();
    bool downloadControlPixel();
    bool downloadSheetPixel();
    bool downloadFont();

signals:
    void downloadErrInfo(QString projectModel, int panelCode);

protected:
    void run() override;

private:
    bool newPlatform() const;
    std::shared_ptr<PanelTransport> transport() const;
    bool writeBlock(const QByteArray &block);
    void failWith(const QString &text);

    // DownloadLine: no acknowledgement on the old platform; the data of a part in one write,
    // the old platform's archive in 256-byte pieces.
    Kind lineKind() const override { return Usb; }
    bool openPart(const QByteArray &block) override;
    bool sendData(const QByteArray &data, Payload payload, const QString &file) override;
    bool closePart() override { return sendSegEnd(); }
    bool sendQuestion(const QByteArray &block) override;
    int readAnswer(char *buffer, int capacity, int minimum) override;

};
