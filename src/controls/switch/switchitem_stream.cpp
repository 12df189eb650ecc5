// The switch's stream: the control base block, then the switch's own fields, some of them
// only above the project-file version that added them.
#include "controls/switch/switchitem.h"
#include "core/fieldrun.h"

#include <QDataStream>

#include "controls/controlcontext.h"
#include "controls/buttonparts.h"
#include "controls/controlparts.h"
#include "core/blockreader.h"
#include "core/boundedread.h"
#include "items/itemstream.h"

namespace {

// A count of states (or of their values, texts or pictures) from the stream: at most a
// switch's states, and no more than the bytes left hold.
bool readStates(QDataStream &in, qint32 *count, int minRecordSize)
{
    return ControlParts::readCount(in, count, minRecordSize, SwitchItem::kMaxStates);
}

}

// Writes the fields in the order in which load reads them, so a change to one needs the same
// change in the other. The qint32 casts fix the width in the stream, since QDataStream writes as
// many bytes as the operand's type has.
void SwitchItem::save(QDataStream &out)
{
    const int v = projectVersionInForce();
    QVisableItem::save(out);
    out << qint32(nOperationType);
    // The operation number goes out first because it tells load which block follows. A number
    // without a case, such as 4, is followed directly by the common fields.
    switch (nOperationType) {
    case 0:
        out << bitOp.addrWrite << qint32(bitOp.nOperation) << bitOp.bReservedA << bitOp.bReservedB
            << qint32(bitOp.nReservedC);
        break;
    case 1:
        out << wordOp.addrWrite << qint32(wordOp.nDataType) << qint32(wordOp.nOperation) << wordOp.dConstant
            << wordOp.bReservedA << wordOp.dMax << wordOp.dMin << wordOp.bSecondAddr;
        // The second address is in the stream only when the flag just written is true; load tests
        // the same flag before it reads one.
        if (wordOp.bSecondAddr)
            out << wordOp.addrSecond;
        // The digit fields exist from version 101 on: at version 100 the word block ends with the
        // optional second address.
        if (v > 100)
            out << qint32(wordOp.nTotalDigits) << qint32(wordOp.nDecimals);
        break;
    case 2:
        out << qint32(screenOp.nScreenIndex) << screenOp.sScreenName << qint32(screenOp.nOperation)
            << screenOp.bLoginIfLevelLow << qint32(screenOp.nReservedA);
        if (v > 106)
            out << screenOp.bChangeLevel << qint32(screenOp.nNewLevel);
        break;
    case 3:
        out << qint32(functionOp.nFunction) << qint32(functionOp.nSubOperation) << functionOp.sReservedA
            << functionOp.bReservedB << functionOp.bReservedC;
        break;
    case 5: {
        // The state count and its values always agree in the stream, whatever the list holds.
        out << qint32(multiOp.nMode) << multiOp.bSameAddress << multiOp.addrMonitor << multiOp.addrWrite
            << qint32(multiOp.nDataType) << qint32(multiOp.nStateCount);
        // Exactly nStateCount values follow the count. With a count of 4 and a list of 2, the two
        // listed values are written and then 0.0 twice.
        for (int i = 0; i < multiOp.nStateCount; ++i)
            out << (i < multiOp.values.size() ? multiOp.values.at(i) : 0.0);
        break;
    }
    default: break;
    }
    out << bSpareA << bUseMacro << sMacroName << sMacroEntry << bSpareB << sSpareMacro;
    ButtonParts::writeMonitor(out, monitor);
    // The monitor's nReservedA travels outside the monitor block, so it has to be written here,
    // right after writeMonitor, where load expects it.
    out << qint32(monitor.nReservedA) << qint32(nCurrentState) << qint32(nSpare);
    ButtonParts::writeStateTexts(out, texts);
    ButtonParts::writeStatePictures(out, pictures);
    // The limits rise toward the end of the stream, so each newer field comes after all the older
    // ones. Version 112, for example, writes the 3D flag and both language fields but not
    // bCloudUpload.
    if (v > 102)
        out << b3DEffect;
    if (v > 111)
        out << qint32(nCurrentLanguage) << qint32(nLanguageCount);
    if (v > 112)
        out << bCloudUpload;
}

// Reads what save wrote, under the same version tests. There is no marker between the blocks, so
// one field too many or too few would shift everything after it. A count that is refused ends the
// load at once, and the members read up to then keep their new values.
void SwitchItem::load(QDataStream &in)
{
    const int v = projectVersionInForce();
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    qint32 type = 0;
    in >> type;
    nOperationType = type;
    // A number without a case reads no operation block, which matches what save writes for it.
    switch (type) {
    case 0:
        in >> bitOp.addrWrite;
        FieldRun::read(in, bitOp.nOperation, bitOp.bReservedA, bitOp.bReservedB, bitOp.nReservedC);
        break;
    case 1:
        in >> wordOp.addrWrite >> wordOp.nDataType >> wordOp.nOperation >> wordOp.dConstant >> wordOp.bReservedA
            >> wordOp.dMax >> wordOp.dMin >> wordOp.bSecondAddr;
        if (wordOp.bSecondAddr)
            in >> wordOp.addrSecond;
        if (v > 100)
            in >> wordOp.nTotalDigits >> wordOp.nDecimals;
        break;
    case 2:
        in >> screenOp.nScreenIndex >> screenOp.sScreenName >> screenOp.nOperation >> screenOp.bLoginIfLevelLow
            >> screenOp.nReservedA;
        if (v > 106)
            in >> screenOp.bChangeLevel >> screenOp.nNewLevel;
        break;
    case 3:
        in >> functionOp.nFunction >> functionOp.nSubOperation >> functionOp.sReservedA >> functionOp.bReservedB
            >> functionOp.bReservedC;
        break;
    case 5: {
        in >> multiOp.nMode >> multiOp.bSameAddress >> multiOp.addrMonitor >> multiOp.addrWrite >> multiOp.nDataType;
        qint32 count = 0;
        // Each value is a double of 8 bytes, so a count is accepted only if that many fit in the
        // bytes left: with 40 bytes left, 5 values pass and 6 do not. This holds before the loop
        // starts to fill the list.
        if (!readStates(in, &count, 8))
            return;
        multiOp.nStateCount = count;
        for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            double value = 0;
            in >> value;
            multiOp.values.append(value);
        }
        break;
    }
    default: break;
    }
    FieldRun::read(in, bSpareA, bUseMacro, sMacroName, sMacroEntry, bSpareB, sSpareMacro);
    if (!ButtonParts::readMonitor(in, &monitor, kMaxStates))
        return;
    FieldRun::read(in, monitor.nReservedA, nCurrentState, nSpare);

    QVector<QVector<StateText>> readTexts;
    QVector<StatePicture> readPictures;
    // Texts and pictures are read into locals first and handed over together, so a failure in
    // either leaves both members as they were.
    if (!ButtonParts::readStateTexts(in, &readTexts, kMaxStates)
        || !ButtonParts::readStatePictures(in, &readPictures, kMaxStates, true))
        return;
    texts = readTexts;
    pictures = readPictures;
    ButtonParts::findStateParts(this);
    if (v > 102)
        in >> b3DEffect;
    if (v > 111)
        FieldRun::read(in, nCurrentLanguage, nLanguageCount);
    if (v > 112)
        in >> bCloudUpload;
    // Projects up to version 111 carry no language fields, so the item is set to language 0 of 1.
    // This test asks the item's context for the loaded version, whereas the reads above go by the
    // version in force.
    if (ControlContext::of(this).loadedVersion() <= 111) {
        nCurrentLanguage = 0;
        nLanguageCount = 1;
    }
}
