#pragma once
#include <QGraphicsRectItem>

// Square handle of an item; a scene item of its own, never a child of the item it serves.
class VtlDrawTackerRect : public QGraphicsRectItem
{
public:
    enum { Type = 66535 };
    explicit VtlDrawTackerRect(QPointF centre, QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }
};
