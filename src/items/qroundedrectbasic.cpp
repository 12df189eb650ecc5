/*
 * Copies and streams the stand-alone rounded rectangle through QRoundedRect::cloneInto and the
 * stream helpers of QBasicGraphicsItem.
 */
#include "items/qroundedrectbasic.h"

QRoundedRectBasic::QRoundedRectBasic() = default;

QGraphicsItem *QRoundedRectBasic::Clone()
{
    auto *copy = new QRoundedRectBasic();
    cloneInto(copy);
    // The security info lies outside what QRoundedRect::cloneInto copies.
    copy->setSecurityInfo(m_security);
    return copy;
}

QDataStream &operator<<(QDataStream &stream, QRoundedRectBasic *item)
{
    QBasicGraphicsItem::writeStream<QRoundedRect>(stream, item);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QRoundedRectBasic *item)
{
    QBasicGraphicsItem::readStream<QRoundedRect>(stream, item);
    return stream;
}
