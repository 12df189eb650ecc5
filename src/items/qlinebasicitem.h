#pragma once
#include "items/qlineitem.h"
#include "items/qbasicgraphicsitem.h"

class QLineBasicItem : public VtlBasicShape<QLineItem>
{
public:
    enum { Type = QGraphicsItem::UserType + 37 };

    QLineBasicItem(const QPainterPath &path, QGraphicsItem *parent);
    QLineBasicItem();

    int type() const override { return Type; }
    QGraphicsItem *Clone() override;

private:
    friend QDataStream &operator<<(QDataStream &stream, QLineBasicItem *item);
    friend QDataStream &operator>>(QDataStream &stream, QLineBasicItem *item);
};

QDataStream &operator<<(QDataStream &stream, QLineBasicItem *item);
QDataStream &operator>>(QDataStream &stream, QLineBasicItem *item);
