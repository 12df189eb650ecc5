#pragma once
#include "items/vtlpolylineitem.h"

class QDataStream;

class QFoldLineItem : public VtlPolylineItem
{
public:
    enum { Type = QGraphicsItem::UserType + 19 };

    QFoldLineItem(const QPainterPath &path, QGraphicsItem *parent);
    QFoldLineItem();

    int type() const override { return Type; }
    QGraphicsItem *Clone() override;
};

QDataStream &operator<<(QDataStream &stream, QFoldLineItem *item);
QDataStream &operator>>(QDataStream &stream, QFoldLineItem *item);
