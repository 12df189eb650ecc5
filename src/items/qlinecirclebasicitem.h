#pragma once
#include "items/qlinecircleitem.h"
#include "items/qbasicgraphicsitem.h"

class QLineCircleBasicItem : public VtlBasicShape<QLineCircleItem>
{
public:
    enum { Type = QGraphicsItem::UserType + 42 };

    QLineCircleBasicItem(const QPainterPath &path, QGraphicsItem *parent);
    QLineCircleBasicItem();

    int type() const override { return Type; }
    QGraphicsItem *Clone() override;

private:
    friend QDataStream &operator<<(QDataStream &stream, QLineCircleBasicItem *item);
    friend QDataStream &operator>>(QDataStream &stream, QLineCircleBasicItem *item);
};

QDataStream &operator<<(QDataStream &stream, QLineCircleBasicItem *item);
QDataStream &operator>>(QDataStream &stream, QLineCircleBasicItem *item);
