#pragma once
#include "qlineitem.h"
#include "qbasicgraphicsitem.h"

class QLineBasicItem : public QLineItem, public QBasicGraphicsItem
{
public:
    enum { Type = QGraphicsItem::UserType + 37 };

    QLineBasicItem(const QPainterPath &path, QGraphicsItem *parent);
    QLineBasicItem();

    int type() const override { return Type; }
    QGraphicsItem *Clone() override;
    // One function replaces both the line's compile hook and the mix-in's.
    void compileItem(int a, void *b, int c) override;

private:
    friend QDataStream &operator<<(QDataStream &stream, QLineBasicItem *item);
    friend QDataStream &operator>>(QDataStream &stream, QLineBasicItem *item);
};

QDataStream &operator<<(QDataStream &stream, QLineBasicItem *item);
QDataStream &operator>>(QDataStream &stream, QLineBasicItem *item);
