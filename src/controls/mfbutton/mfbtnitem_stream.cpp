// The multi-function button's stream: the control base block, then the button's own fields,
// the last ones only above the project-file version that added them.
#include "controls/mfbutton/mfbtnitem.h"

#include <QDataStream>
#include <QDebug>

#include "controls/controlcontext.h"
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
    out << qint32(stateTexts.size());
    for (const QVector<StateText> &state : stateTexts) {
        out << qint32(state.size());
        for (const StateText &e : state)
            out << e.color << e.sFontFamily << qint32(e.nStyle) << qint32(e.nPixelSize) << e.sText;
    }
    out << qint32(statePictures.size());
    for (const StatePicture &p : statePictures)
        out << qint32(p.nKind) << p.sPath << qint32(p.nFlicker) << qint32(p.nAlpha) << p.backColor;
    out << qint32(operationList.size());
    for (const MfBtnOperation &op : operationList) {
        out << op.kind << op.bitAddress << low16(op.bitAction) << op.wordAddress << low16(op.wordAction)
            << low16(op.dataType) << op.value << low16(op.screenAction) << op.targetName << op.screenFlag
            << op.valueFromAddress;
        if (op.valueFromAddress)
            out << op.valueAddress;
        out << op.executeType;
    }
    out << indicator.addrMonitor << indicator.bWordAddress << qint32(indicator.nBitIndex) << indicator.bSameAsOperation
        << qint32(indicator.nStateCount) << qint32(indicator.nDataType) << qint32(indicator.nMode)
        << qint32(indicator.customValues.size());
    for (double value : indicator.customValues)
        out << value;
    out << qint32(indicator.nReservedA);
    out << qint32(stateIndex);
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

    qint32 count = 0;
    if (!ControlParts::readCount(in, &count, 4, kMaxStatesMfbtnitemstream))
        return;
    QVector<QVector<StateText>> texts;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint32 entries = 0;
        if (!ItemStream::readCount(in, &entries, 27))
            return;
        QVector<StateText> state;
        for (qint32 j = 0; j < entries && in.status() == QDataStream::Ok; ++j) {
            StateText e;
            in >> e.color >> e.sFontFamily >> e.nStyle >> e.nPixelSize >> e.sText;
            state.append(e);
        }
        texts.append(state);
    }
    if (!ControlParts::readCount(in, &count, 27, kMaxStatesMfbtnitemstream))
        return;
    QVector<StatePicture> pictures;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        StatePicture p;
        in >> p.nKind >> p.sPath >> p.nFlicker >> p.nAlpha >> p.backColor;
        p.sPath = resolvePicturePath(p.sPath, p.nKind);
        pictures.append(p);
    }

    // The studio writes at most eight operations; a stream announcing more than the 16 slots
    // a foreign file may fill is damage, not something to cut and misread the rest after.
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
    in >> m.addrMonitor >> m.bWordAddress >> m.nBitIndex >> m.bSameAsOperation >> m.nStateCount >> m.nDataType
        >> m.nMode;
    if (StreamGeometry::refuse(in, m.nStateCount >= 0 && m.nStateCount <= kMaxStatesMfbtnitemstream)
        || !ControlParts::readCount(in, &count, 8, kMaxStatesMfbtnitemstream))
        return;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        double value = 0;
        in >> value;
        m.customValues.append(value);
    }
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
    mPictureItem = pictureItem();
    mTextItem = textItem();
}
