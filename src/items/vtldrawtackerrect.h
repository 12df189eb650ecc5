#pragma once
#include <QGraphicsRectItem>

class VtlDrawItemBase;

// Square handle of an item; a scene item of its own, never a child of the item it serves.
// The item owns it; a handle deleted first (by its scene) takes itself off the item's list.
class VtlDrawTackerRect : public QGraphicsRectItem
{
public:
    enum { Type = 66535 };
    explicit VtlDrawTackerRect(QPointF centre, QGraphicsItem *parent = nullptr);
    ~VtlDrawTackerRect() override;
    int type() const override { return Type; }

    VtlDrawItemBase *owner = nullptr;
};
