/*
 * Declares the polygon wrapped in VtlBasicShape, with its own type number, Clone and stream
 * operators.
 */
#pragma once
#include "items/qpolygonitem.h"
#include "items/qbasicgraphicsitem.h"

class QPolygonBasicItem : public VtlBasicShape<QPolygonItem>
{
public:
    enum { Type = QGraphicsItem::UserType + 38 };

    explicit QPolygonBasicItem(const QPolygonF &polygon);
    QPolygonBasicItem();

    int type() const override { return Type; }
    QGraphicsItem *Clone() override;

private:
    friend QDataStream &operator<<(QDataStream &stream, QPolygonBasicItem *item);
    friend QDataStream &operator>>(QDataStream &stream, QPolygonBasicItem *item);
};

/* The overload follows the static pointer type: through a QPolygonItem * the plain polygon's
   operator runs instead. */
QDataStream &operator<<(QDataStream &stream, QPolygonBasicItem *item);
QDataStream &operator>>(QDataStream &stream, QPolygonBasicItem *item);
