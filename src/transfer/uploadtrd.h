#pragma once
#include "transfer/paneltransport.h"

#include <QAtomicInt>
#include <QByteArray>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <memory>

// Where the upload thread and its dialog meet: the dialog puts the typed password and the
// user's answer in together; the thread waits for the answer, or for a stop.
class PasswordHandover
{
public:
    enum State { Asking = 0, Accepted = 1, Cancelled = -1 };

    void reset();
    void answer(const QString &password, State state);
    // Blocks until answered or stopped; Cancelled when stopped.
    State wait(const QAtomicInt &stop, QString *password);
    void wake();

private:
    QMutex lock;
    QWaitCondition answered;
    int state = Asking;
    QString text;
};

// Reads the project archive a download left on a panel back over USB, asking for the panel's
// upload password when it wants one, and writes it to a .vtr file. Reports by signals only;
// a stop request ends it at its next block or during the password question.
class UploadTrd : public QThread
{
    Q_OBJECT
public:
    enum Outcome { NotRun, Uploaded, NotConnected, Cancelled, CommunicationError, ReadError, TooLarge, WriteError,
                   Stopped };
    static constexpr quint32 kMaxArchive = 7 * 1048576;

    explicit UploadTrd(QObject *parent = nullptr);
    ~UploadTrd() override;

    // newUsb: the NewUsb transport (entry RMX), else TransLib (entry VTL).
    void setParams(const QString &targetPath, bool newUsb);
    PasswordHandover &handover() { return passwords; }
    void requestStop();
    bool stopRequested() const { return stopFlag.loadRelaxed() != 0; }
    Outcome outcome() const { return Outcome(lastOutcome.loadRelaxed()); }

    // Replaces the file's content; false when it could not be written whole (error: the file
    // and the system's reason).
    static bool writeFile(const char *data, qint64 length, const QString &path, bool append, QString *error = nullptr);

signals:
    void information(QString text);
    void SignalPassword(QString text);
    void sendData(int value);
    void exited();

protected:
    void run() override;

private:
    enum Reply { ReadFailed, NeedPassword, NoPassword, Other };

    bool writeBlock(quint8 command, const QByteArray &params = QByteArray());
    Reply readPasswordReply();
    void sendAck();
    bool askPassword();
    void uploadProject();
    void receiveProject();
    int connectWithRetry();
    void finish(Outcome outcome);

    std::shared_ptr<PanelTransport> link;
    QString target;
    bool newUsbFamily = true;
    PasswordHandover passwords;
    QByteArray receiveBuffer;
    QAtomicInt stopFlag;
    QAtomicInt lastOutcome;
};
