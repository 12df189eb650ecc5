/*
 * Declares the rectangle wrapped in VtlBasicShape, with its own type number, Clone and stream
 * operators.
 */
#pragma once
#include "items/qrectitem.h"
#include "items/qbasicgraphicsitem.h"

class QRectBasicItem : public VtlBasicShape<QRectItem>
{
public:
    /* 65571 against QRectItem's 65551, so qgraphicsitem_cast to QRectItem * gives null for this
       class. */
    enum { Type = QGraphicsItem::UserType + 35 };

    QRectBasicItem(const QRectF &rect, QGraphicsItem *parent);
    QRectBasicItem();

    int type() const override { return Type; }
    QGraphicsItem *Clone() override;

private:
    friend QDataStream &operator<<(QDataStream &stream, QRectBasicItem *item);
    friend QDataStream &operator>>(QDataStream &stream, QRectBasicItem *item);
};

QDataStream &operator<<(QDataStream &stream, QRectBasicItem *item);
QDataStream &operator>>(QDataStream &stream, QRectBasicItem *item);
