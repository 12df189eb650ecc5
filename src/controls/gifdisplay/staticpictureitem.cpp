/*
 * Presents a GIF control as a single QPixmapItem child, and names, lists and copies the control.
 * The frame count and the state switch both go through GifFrames with para.gifPath, so a state
 * number here counts the same evenly spread frames as gifFrameCount. A state switch replaces the
 * picture child instead of altering it, and the new child takes over the old one's place, size and
 * name.
 */
#include "controls/gifdisplay/staticpictureitem.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QObject>
#include <QPixmap>

#include "controls/controlclone.h"
#include "controls/gifdisplay/gifframes.h"
#include "core/globals.h"
#include "items/qpixmapitem.h"
#include "items/vtlitemdata.h"

QStaticPictureItem::QStaticPictureItem(QGraphicsItem *parent) : QVisableItem(parent) {}

int QStaticPictureItem::gifFrameCount() const { return GifFrames::usedFrameCount(para.gifPath); }

void QStaticPictureItem::changeState(int state, int)
{
    if (state < 0 || para.gifPath.isEmpty())
        return;
    QGraphicsItem *old = nullptr;
    for (QGraphicsItem *child : childItems()) {
        if (child->type() == QPixmapItem::Type) {
            old = child;
            break;
        }
    }
    if (!old)
        return;
    // Taken in scene coordinates while the old picture is still in place; the new one gets this
    // size with fractions cut off.
    const QRectF r = old->sceneBoundingRect();
    // value() yields a null image for a state past the last used frame, so such a state leaves the
    // old picture standing.
    const QImage frame = GifFrames::stateFrames(para.gifPath).value(state);
    if (frame.isNull()) {
        qDebug() << "null gif pix";
        return;
    }
    auto *picture = new QPixmapItem(QPixmap::fromImage(frame), QSize(int(r.width()), int(r.height())));
    // Taking off the origin of the bounding rectangle puts the visible corner, not the item's
    // origin, at r: with r.x() 100 and an origin of -2 the position is 102.
    picture->setPos(r.x() - picture->boundingRect().x(), r.y() - picture->boundingRect().y());
    picture->setData(VtlItemData::Name, old->data(VtlItemData::Name));
    picture->setFlag(QGraphicsItem::ItemIsSelectable, false);
    removeFromGroup(old);
    if (old->scene())
        old->scene()->removeItem(old);
    delete old;
    addToGroup(picture);
}

QString QStaticPictureItem::typeName() const
{
    return englishUi ? QObject::tr("GIF-display") : QObject::tr("GIF显示器");
}

QVector<AddressRef> QStaticPictureItem::addressList()
{
    const QVector<AddressRef> access = QVisableItem::addressList();
    m_addressCache.clear();
    if (para.bitControl == 1)
        m_addressCache.append({&para.controlAddress,
                               englishUi ? QObject::tr("GIF-display bit-monitor addr") : QObject::tr("GIF显示器位控制地址"),
                               0});
    // The control address stands ahead of the base class's addresses. It is held as a pointer into
    // para, so the list is good only while this item lives.
    m_addressCache += access;
    return m_addressCache;
}

QGraphicsItem *QStaticPictureItem::Clone()
{
    auto *copy = new QStaticPictureItem();
    cloneControlChildren(this, copy);
    copy->setData(VtlItemData::Name, VtlItemData::name(this));
    copy->setData(VtlItemData::Kind, VtlItemData::kind(this));
    copy->para = para;
    copy->gifWidth = gifWidth;
    copy->gifHeight = gifHeight;
    copy->setSecurityInfo(m_security);
    copy->itemId = itemId;
    return copy;
}
