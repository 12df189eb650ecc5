// The multi-function button's stream: the control base block, then the button's own fields,
// the last ones only above the project-file version that added them.
#include "controls/mfbutton/mfbtnitem.h"

#include <QDataStream>
#include <QDebug>

#include "controls/controlcontext.h"
#include "controls/buttonparts.h"
#include "controls/controlparts.h"
#include "core/blockreader.h"
#include "core/boundedread.h"
#include "items/itemstream.h"

namespace {

// The button keeps one state and one picture; a few more in a foreign file are carried.
constexpr qint32 kMaxStatesMfbtnitemstream = 256;

// The smallest a stored operation can be: its numbers, flags and two empty addresses.
constexpr int kMinOperationBytes = 40;

qint16 low16(qint32 v) { return qint16(v & 0xffff); }

qint32 readShort(QDataStream &in)
{
    qint16 v = 0;
    in >> v;
    return v;
}

} // namespace

void MfBtnItem::save(QDataStream &out)
{
    const int v = projectVersionInForce();
    QVisableItem::save(out);
    out << useMacro << macroName << macroEntry << qint32(spareValue);
    ButtonParts::writeStateTexts(out, stateTexts);
    ButtonParts::writeStatePictures(out, statePictures);
    out << qint32(operationList.size());
    for (const MfBtnOperation &op : operationList) {
        out << op.kind << op.bitAddress << low16(op.bitAction) << op.wordAddress << low16(op.wordAction)
            << low16(op.dataType) << op.value << low16(op.screenAction) << op.targetName << op.screenFlag
            << op.valueFromAddress;
        if (op.valueFromAddress)
            out << op.valueAddress;
        out << op.executeType;
    }
    ButtonParts::writeMonitor(out, indicator);
    out << qint32(indicator.nReservedA) << qint32(stateIndex);
    if (v > 102)
        out << use3DEffect;
    if (v > 111)
        out << qint32(languageIndex) << qint32(languageCount);
}

void MfBtnItem::load(QDataStream &in)
{
    const int v = projectVersionInForce();
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    in >> useMacro >> macroName >> macroEntry >> spareValue;

    QVector<QVector<StateText>> texts;
    QVector<StatePicture> pictures;
    if (!ButtonParts::readStateTexts(in, &texts, kMaxStatesMfbtnitemstream)
        || !ButtonParts::readStatePictures(in, &pictures, kMaxStatesMfbtnitemstream, true))
        return;

    // The studio writes at most eight operations; a stream announcing more than the 16 slots
    // a foreign file may fill is damage, not something to cut and misread the rest after.
    qint32 count = 0;
    if (in.status() == QDataStream::Ok) {
        qint32 announced = 0;
        in >> announced;
        if (announced > kMaxStreamOperations)
            qWarning().noquote() << "MfBtnItem::load: refused a stream of" << announced << "operations";
        if (StreamGeometry::refuse(in, announced >= 0 && announced <= kMaxStreamOperations))
            return;
        count = announced;
    }
    QVector<MfBtnOperation> operations;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        MfBtnOperation op;
        in >> op.kind >> op.bitAddress;
        op.bitAction = readShort(in);
        in >> op.wordAddress;
        op.wordAction = readShort(in);
        op.dataType = readShort(in);
        in >> op.value;
        op.screenAction = readShort(in);
        in >> op.targetName >> op.screenFlag >> op.valueFromAddress;
        if (op.valueFromAddress)
            in >> op.valueAddress;
        in >> op.executeType;
        operations.append(op);
    }
    if (in.status() != QDataStream::Ok)
        return;

    MonitorParams m;
    if (!ButtonParts::readMonitor(in, &m, kMaxStatesMfbtnitemstream))
        return;
    in >> m.nReservedA >> stateIndex;
    if (v > 102)
        in >> use3DEffect;
    if (v > 111)
        in >> languageIndex >> languageCount;
    if (in.status() != QDataStream::Ok)
        return;
    stateTexts = texts;
    statePictures = pictures;
    operationList = operations;
    indicator = m;
    ButtonParts::findStateParts(this);
}
