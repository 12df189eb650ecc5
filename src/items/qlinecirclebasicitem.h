#pragma once
#include "qlinecircleitem.h"
#include "qbasicgraphicsitem.h"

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
