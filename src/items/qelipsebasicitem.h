#pragma once
#include "items/qelipseitem.h"
#include "items/qbasicgraphicsitem.h"

class QElipseBasicItem : public VtlBasicShape<QElipseItem>
{
public:
    enum { Type = QGraphicsItem::UserType + 36 };

    explicit QElipseBasicItem(const QRectF &rect);
    QElipseBasicItem();

    int type() const override { return Type; }
    QGraphicsItem *Clone() override;

private:
    friend QDataStream &operator<<(QDataStream &stream, QElipseBasicItem *item);
    friend QDataStream &operator>>(QDataStream &stream, QElipseBasicItem *item);
};

QDataStream &operator<<(QDataStream &stream, QElipseBasicItem *item);
QDataStream &operator>>(QDataStream &stream, QElipseBasicItem *item);
