#include "qroundedrectbasic.h"

QRoundedRectBasic::QRoundedRectBasic() = default;

QGraphicsItem *QRoundedRectBasic::Clone()
{
    auto *copy = new QRoundedRectBasic();
    cloneInto(copy);
    copy->setSecurityInfo(m_security);
    return copy;
}

void QRoundedRectBasic::compileItem(int a, void *b, int c)
{
    QRoundedRect::compileItem(a, b, c);
    QBasicGraphicsItem::compileItem(a, b, c);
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
