#pragma once
#include "items/qfoldlineitem.h"
#include "items/qbasicgraphicsitem.h"

class QFoldLineBasicItem : public VtlBasicShape<QFoldLineItem>
{
public:
    enum { Type = QGraphicsItem::UserType + 39 };

    QFoldLineBasicItem(const QPainterPath &path, QGraphicsItem *parent);
    QFoldLineBasicItem();

    int type() const override { return Type; }
    QGraphicsItem *Clone() override;

private:
    friend QDataStream &operator<<(QDataStream &stream, QFoldLineBasicItem *item);
    friend QDataStream &operator>>(QDataStream &stream, QFoldLineBasicItem *item);
};

QDataStream &operator<<(QDataStream &stream, QFoldLineBasicItem *item);
QDataStream &operator>>(QDataStream &stream, QFoldLineBasicItem *item);
