#pragma once
#include "items/qarcitem.h"
#include "items/qbasicgraphicsitem.h"

class QArcBasicItem : public VtlBasicShape<QArcItem>
{
public:
    enum { Type = QGraphicsItem::UserType + 44 };

    QArcBasicItem();

    int type() const override { return Type; }
    QGraphicsItem *Clone() override;

private:
    friend QDataStream &operator<<(QDataStream &stream, QArcBasicItem *item);
    friend QDataStream &operator>>(QDataStream &stream, QArcBasicItem *item);
};

QDataStream &operator<<(QDataStream &stream, QArcBasicItem *item);
QDataStream &operator>>(QDataStream &stream, QArcBasicItem *item);
