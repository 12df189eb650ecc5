#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>
#include <thread>

// A panel on the far side of a pseudo-terminal, written from the transfer protocol as a
// serial panel speaks it: it finds blocks in the byte stream by their tag, checks that every
// byte a command does not define is zero, answers the model and version queries, acknowledges
// blocks with 'O' and the data of a part once all of it came (dataLength) or, where its length
// is not known, once the line has been quiet for idleMs, stores what every part carried, and can
// inject faults. The studio opens devicePath() as its COM port.
class SerialFakePanel
{
public:
    struct Part
    {
        quint8 command = 0;
        QByteArray block;
        QByteArray data;
        qsizetype expected = -1;   // the data's length from dataLength, -1 unknown
        int dataAcks = 0;
        bool closed = false;
    };
    enum Fault {
        NoFault,
        NoAck,      // the block (or the data) gets no answer
        WrongAck,   // answered with 'E'
        CutFile,    // the line dies half way through the part's data: nothing is read any more
        Silent,     // from here on the panel reads but never answers
        Unplug,     // the cable is pulled: the far end of the line goes away
    };
    enum Target { Block, Data };

    SerialFakePanel();
    ~SerialFakePanel();

    // Before start():
    QList<int> modelCodes{'n'};   // answers to the model query in turn; the last one repeats
    qint64 version = 113;         // -1: the version query gets no answer
    QByteArray versionText;       // the reply to the version text query
    int idleMs = 5;
    // The length of the data that follows the n-th block (from 1) of a command, -1 when not known.
    // A known length is waited for, however long the studio takes: a loaded machine can pause
    // the writer longer than any quiet time, and an early answer would be read as the next one.
    std::function<qsizetype(quint8 command, const QByteArray &block, int occurrence)> dataLength;
    // Called on the panel's thread each time it leaves something unanswered that the studio waits
    // for, so a test can shorten the studio's wait for a reply that will not come.
    std::function<void()> onWithheld;
    // The fault hits the n-th block (from 1) with this command, or that part's data.
    void injectFault(Fault fault, quint8 command, int occurrence = 1, Target target = Block);

    bool isOpen() const { return master >= 0; }
    QString devicePath() const { return slavePath; }
    void start();
    void stop();

    // What the panel saw (safe to read while it runs).
    QVector<QByteArray> blocks() const;
    QVector<Part> parts() const;
    QVector<Part> partsOf(quint8 command) const;
    QByteArray payload(quint8 command) const;
    QList<quint8> commandOrder() const;   // commands of the blocks, ends of segment left out
    QStringList errors() const;
    QList<int> blockBauds() const;        // the line's speed when each block arrived
    qint64 bytesReceived() const;
    // Nothing the studio wrote waits unread or half handled on the panel's side.
    bool caughtUp() const;

private:
    void loop();
    void take(const QByteArray &bytes);
    void onBlock(const QByteArray &block);
    void reply(const QByteArray &bytes);
    void ackData();
    void withheld();
    Fault faultFor(quint8 command, Target target);
    int lineBaud() const;

    struct Injected { Fault fault; quint8 command; int occurrence; Target target; };

    int master = -1;
    int slave = -1;
    QString slavePath;
    std::thread worker;
    std::atomic<bool> running{false};
    std::atomic<bool> reading{false};

    mutable QMutex lock;
    QList<Injected> faults;
    QMap<quint8, int> seenBlocks;
    QMap<quint8, int> seenData;
    QVector<QByteArray> seen;
    QVector<Part> received;
    QStringList problems;
    QList<int> bauds;
    QByteArray pending;
    qint64 total = 0;
    int openPart = -1;
    bool dataWaiting = false;
    Fault dataFault = NoFault;
    bool silent = false;
    bool stalled = false;
    int modelQueries = 0;
};
