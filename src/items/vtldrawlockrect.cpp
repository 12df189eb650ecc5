#include "items/vtldrawlockrect.h"

#include <QPixmap>

VtlDrawLockRect::VtlDrawLockRect(QPointF pos, const QString &picturePath, QGraphicsItem *parent)
    : QGraphicsPixmapItem(parent)
{
    const QPixmap picture(picturePath);
    if (!picture.isNull())
        setPixmap(picture.scaled(15, 15, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    setFlag(QGraphicsItem::ItemIsSelectable, false);
    setFlag(QGraphicsItem::ItemIsMovable, false);
    setZValue(10000);
    setPos(pos);
}
