#pragma once
#include "items/vtlpolylineitem.h"

class QDataStream;

class QFreeLineItem : public VtlPolylineItem
{
public:
    enum { Type = QGraphicsItem::UserType + 20 };

    QFreeLineItem(const QPainterPath &path, QGraphicsItem *parent);
    QFreeLineItem();

    int type() const override { return Type; }
    QGraphicsItem *Clone() override;
};

QDataStream &operator<<(QDataStream &stream, QFreeLineItem *item);
QDataStream &operator>>(QDataStream &stream, QFreeLineItem *item);
