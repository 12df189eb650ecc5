#pragma once
#include "transfer/downloadplan.h"
#include "core/langpick.h"
#include "transfer/downloadproject.h"

#include <QAtomicInt>
#include <QThread>

// What the USB and the serial download threads share: the project taken for the next run, the
// dialog's run parameters, the stop request, how the last run ended and the two signals by
// which a run reports. A thread must stop and wait in its own destructor: its run uses its
// own members.
class DownloadThread : public QThread, protected DownloadLine
{
    Q_OBJECT
public:
    // Takes the open project; a removable-disk download leaves its packed project behind, and
    // a new download thread throws it away.
    explicit DownloadThread(const TransferHooks &hooks = {}, QObject *parent = nullptr);

    // Takes the open project for the next run and clears a stop asked of the last one.
    void prepareRun();
    void setProject(const DownloadProject &project) { proj = project; }
    const DownloadProject &project() const override { return proj; }

    void requestStop() { stopFlag.storeRelaxed(1); }
    bool stopRequested() const override { return stopFlag.loadRelaxed() != 0; }

signals:
    void information(QString text);
    void signalProgress(int value);

protected:
    void say(const QString &text) override { emit information(text); }
    void progress(int value) { emit signalProgress(value); }

    // The panel's model code (the first byte of its answer, signed) and its firmware version
    // (the first four bytes, big-endian); -1 when the question or the answer did not go
    // through. answered: false when no answer came (-1 is also the code of a byte 0xFF).
    int askModelCode(bool *answered = nullptr);
    int askVersion();
    // The line's way to put a question and read the answer: bytes read, 0 when none came.
    virtual bool sendQuestion(const QByteArray &block) = 0;
    virtual int readAnswer(char *buffer, int capacity, int minimum) = 0;

    // Where each run takes the open project from.
    const TransferHooks hooks;
    DownloadProject proj;
    // Texts in the interface language of the project taken last.
    const LangPick pick{nullptr, &proj.englishUi};
    QAtomicInt stopFlag;
    QAtomicInt lastOutcome;
};
