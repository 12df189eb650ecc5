#pragma once
#include <QGraphicsPixmapItem>

// The lock picture of a locked item: a 15 x 15 picture, a child of the item it marks.
class VtlDrawLockRect : public QGraphicsPixmapItem
{
public:
    enum { Type = 66536 };
    VtlDrawLockRect(QPointF pos, const QString &picturePath, QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }
};
