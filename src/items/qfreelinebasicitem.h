#pragma once
#include "qfreelineitem.h"
#include "qbasicgraphicsitem.h"

class QFreeLineBasicItem : public QFreeLineItem, public QBasicGraphicsItem
{
public:
    enum { Type = QGraphicsItem::UserType + 40 };

    QFreeLineBasicItem(const QPainterPath &path, QGraphicsItem *parent);
    QFreeLineBasicItem();

    int type() const override { return Type; }
    QGraphicsItem *Clone() override;
    void compileItem(int a, void *b, int c) override;

private:
    friend QDataStream &operator<<(QDataStream &stream, QFreeLineBasicItem *item);
    friend QDataStream &operator>>(QDataStream &stream, QFreeLineBasicItem *item);
};

QDataStream &operator<<(QDataStream &stream, QFreeLineBasicItem *item);
QDataStream &operator>>(QDataStream &stream, QFreeLineBasicItem *item);
