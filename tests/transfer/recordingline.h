#pragma once
#include "format/transferblock.h"
#include "transfer/downloadplan.h"

#include <QMap>
#include <QStringList>
#include <QVector>

// The download plan's road to a panel without a panel: each part's block, its data and whether
// its end of segment went, the texts the plan said and the progress it told; it can fail the
// block, the data or the end of segment of the n-th part of a command.
class RecordingLine : public DownloadLine
{
public:
    enum Step { Block, Data, End };
    struct Part
    {
        quint8 command = 0;
        QByteArray block;
        QByteArray data;
        Payload payload = Payload::File;
        QString file;
        bool closed = false;
    };

    RecordingLine(const DownloadProject &project, Kind kind) : proj(project), kind(kind) {}

    void failAt(quint8 command, int occurrence, Step step)
    {
        failCommand = command;
        failOccurrence = occurrence;
        failStep = step;
    }

    // The whole plan; the progress it told is kept.
    bool sendParts()
    {
        return DownloadPlan(*this).sendParts([this](int value) { progress << value; });
    }

    QVector<Part> partsOf(quint8 command) const
    {
        QVector<Part> found;
        for (const Part &part : parts) {
            if (part.command == command)
                found << part;
        }
        return found;
    }
    QByteArray payload(quint8 command) const
    {
        QByteArray all;
        for (const Part &part : partsOf(command))
            all += part.data;
        return all;
    }
    // The commands of the parts, a command's parts in a row once.
    QList<quint8> commandOrder() const
    {
        QList<quint8> order;
        for (const Part &part : parts) {
            if (order.isEmpty() || order.last() != part.command)
                order << part.command;
        }
        return order;
    }

    QVector<Part> parts;
    QStringList texts;
    QList<int> progress;

    // DownloadLine
    Kind lineKind() const override { return kind; }
    const DownloadProject &project() const override { return proj; }
    bool stopRequested() const override { return false; }
    void say(const QString &text) override { texts << text; }
    bool openPart(const QByteArray &block) override
    {
        Part part;
        part.command = quint8(block.at(VTL_XFER_OFF_CMD));
        part.block = block;
        parts << part;
        occurrence = ++seen[part.command];
        return !fails(Block);
    }
    bool sendData(const QByteArray &data, Payload payload, const QString &file) override
    {
        Part &part = parts.last();
        part.data += data;
        part.payload = payload;
        part.file = file;
        return !fails(Data);
    }
    bool closePart() override
    {
        if (fails(End))
            return false;
        parts.last().closed = true;
        return true;
    }

private:
    bool fails(Step step) const
    {
        return parts.last().command == failCommand && occurrence == failOccurrence && step == failStep;
    }

    DownloadProject proj;
    Kind kind;
    QMap<quint8, int> seen;
    int occurrence = 0;
    quint8 failCommand = 0;
    int failOccurrence = 0;
    Step failStep = Block;
};
