#pragma once
#include "transfer/paneltransport.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QVector>

#include <functional>

// A panel on the far side of the transport, written from the transfer protocol: it checks
// every block (tag, known command, zero in every byte the command does not define, the
// order block - data - end of segment), answers the model and version queries, acknowledges
// on the new platform (not the firmware's start and finish blocks), collects the data of every
// part and can inject faults.
class FakePanel : public PanelTransport
{
public:
    struct Part
    {
        quint8 command = 0;
        QByteArray block;      // the 32 bytes that opened the part
        QByteArray data;       // every data write until the end of segment
        QList<int> writeSizes; // size of each data write
        bool closed = false;
    };
    enum Fault { NoFault, RefuseAck, NoReply, CutData, FailBlockWrite };

    explicit FakePanel(bool newPlatform = true) : acks(newPlatform) {}

    // --- how the panel answers ---
    bool acks;                       // new platform: every command and end of segment is acknowledged
    QList<int> modelCodes{11};       // answers to the model query in turn; the last one repeats
    qint64 version = 113;            // -1: no answer to the version query
    int connectAfter = 0;            // connect calls before the panel shows up; -1: never
    int readTimeoutMs = 20;          // how long a read waits for an answer that never comes
    // Upload: what the panel sends from the upload request on, its replies to the request and to
    // each password and then the archive stream, one 32-byte block per read (a shorter tail is
    // a short read); past the end the panel is silent.
    QByteArray uploadReplies;
    // The stream of a whole archive as a panel sends it: size, bytes, the end marker after
    // them and zero blocks up to the count the studio reads.
    static QByteArray archiveStream(const QByteArray &archive);
    // A 32-byte reply that is only its tag (the upload's password answers).
    static QByteArray tagBlock(const char *tag);
    // The fault hits the n-th block (from 1) with this command.
    void injectFault(Fault fault, quint8 command, int occurrence = 1);
    // Called as each block arrives, with its command and which of that command's blocks it is.
    std::function<void(quint8 command, int occurrence)> onBlockSeen;

    // --- what the panel saw ---
    QVector<QByteArray> blocks;      // every block in order
    QVector<Part> parts;             // every part that carried a command with data
    QStringList errors;              // protocol violations
    int connectCalls = 0;
    int initCalls = 0;
    int clearCalls = 0;
    int disconnectCalls = 0;
    int ackReads = 0;

    QByteArray payload(quint8 command) const;         // data of every part with the command, joined
    QVector<Part> partsOf(quint8 command) const;
    QList<quint8> commandOrder() const;               // commands of the blocks, end of segment left out

    // PanelTransport
    int writeRaw(const char *data, int length) override;
    int readRaw(char *buffer, int size) override;
    void clearOutBuffer() override { ++clearCalls; }
    void disconnect() override { ++disconnectCalls; connected = false; }
    void connect() override;
    int isConnected() override { return connected ? 1 : 0; }
    void init() override { ++initCalls; }

private:
    void onBlock(const QByteArray &block);
    void queueAck(quint8 command, bool ok = true);
    Fault faultFor(quint8 command);

    struct Injected { Fault fault; quint8 command; int occurrence; };
    QList<Injected> faults;
    QList<QByteArray> replies;
    QMap<quint8, int> seen;
    Fault pendingDataFault = NoFault;
    bool connected = false;
    int modelQueries = 0;
    int openPart = -1;
};
