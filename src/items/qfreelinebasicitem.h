#pragma once
#include "items/qfreelineitem.h"
#include "items/qbasicgraphicsitem.h"

class QFreeLineBasicItem : public VtlBasicShape<QFreeLineItem>
{
public:
    enum { Type = QGraphicsItem::UserType + 40 };

    QFreeLineBasicItem(const QPainterPath &path, QGraphicsItem *parent);
    QFreeLineBasicItem();

    int type() const override { return Type; }
    QGraphicsItem *Clone() override;

private:
    friend QDataStream &operator<<(QDataStream &stream, QFreeLineBasicItem *item);
    friend QDataStream &operator>>(QDataStream &stream, QFreeLineBasicItem *item);
};

QDataStream &operator<<(QDataStream &stream, QFreeLineBasicItem *item);
QDataStream &operator>>(QDataStream &stream, QFreeLineBasicItem *item);
