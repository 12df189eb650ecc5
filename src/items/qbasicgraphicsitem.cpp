#include "items/qbasicgraphicsitem.h"

void QBasicGraphicsItem::setSecurityInfo(const SecurityInfo &info) { m_security = info; }

SecurityInfo QBasicGraphicsItem::securityInfo() const { return m_security; }

void QBasicGraphicsItem::compileItem(int, void *, int) {}

void QBasicGraphicsItem::saveSecurityInfo(QDataStream &out) { writeSecurityInfo(out, m_security); }

void QBasicGraphicsItem::loadSecurityInfo(QDataStream &in) { readSecurityInfo(in, m_security); }

// The plain reader has taken the first four bytes of the access block for the item ID. They
// are the block's bool and the first three bytes of its touch mode: put them back in front of
// the mode's last byte, read the block, then the real item ID.
void QBasicGraphicsItem::readAfterPlain(QDataStream &in, int *itemId)
{
    QByteArray head;
    {
        QDataStream s(&head, QIODevice::WriteOnly);
        s.setByteOrder(in.byteOrder());
        s << qint32(*itemId);
    }
    char last = 0;
    if (in.readRawData(&last, 1) != 1) {
        in.setStatus(QDataStream::ReadPastEnd);
        return;
    }
    head.append(last);
    bool touchEnabled = false;
    qint32 touchMode = 0;
    {
        QDataStream s(head);
        s.setByteOrder(in.byteOrder());
        s >> touchEnabled >> touchMode;
    }
    readSecurityInfoTail(in, touchEnabled, touchMode, m_security);
    qint32 id = 0;
    in >> id;
    if (in.status() == QDataStream::Ok)
        *itemId = id;
}
