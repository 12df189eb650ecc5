// The flow block's stream: the control base block, then its settings in a fixed order that
// no file version changes.
#include "controls/flowblock/flowblockitem.h"

#include <QDataStream>

void FlowBlockItem::save(QDataStream &out)
{
    QVisableItem::save(out);
    const FlowBlockParams &p = m_params;
    out << p.reservedFlag << qint32(p.speed) << qint32(p.direction) << qint32(p.reservedInt) << qint32(p.orientation)
        << qint16(p.pattern) << p.reservedText2 << p.reservedText1 << p.pipeBackColor << p.pipeFrontColor
        << p.flowBackColor << p.flowFrontColor << qint16(p.blockCount) << p.frameColor << qint16(p.reservedWord4)
        << qint16(p.reservedWord3) << qint16(p.reservedWord1) << qint16(p.reservedWord2) << p.reservedText3
        << p.triggerAddressText << p.directionText << p.triggerAddress << p.noFrame << qint16(p.reservedWord5)
        << qint16(p.reservedWord6);
}

void FlowBlockItem::load(QDataStream &in)
{
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    FlowBlockParams p;
    in >> p.reservedFlag >> p.speed >> p.direction >> p.reservedInt >> p.orientation >> p.pattern >> p.reservedText2
        >> p.reservedText1 >> p.pipeBackColor >> p.pipeFrontColor >> p.flowBackColor >> p.flowFrontColor
        >> p.blockCount >> p.frameColor >> p.reservedWord4 >> p.reservedWord3 >> p.reservedWord1 >> p.reservedWord2
        >> p.reservedText3 >> p.triggerAddressText >> p.directionText >> p.triggerAddress >> p.noFrame
        >> p.reservedWord5 >> p.reservedWord6;
    if (in.status() != QDataStream::Ok)
        return;
    // Segment triples as the dialog offers them; a count beyond that is damage, and would
    // build tens of thousands of segments at the next rebuild.
    if (p.blockCount < 0 || p.blockCount > 30) {
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    m_params = p;
}
