#pragma once
#include <QGraphicsRectItem>

class VtlDrawItemBase;

// Square handle of an item (scene coordinates, pen, fill), drawn by the scene's handle layer
// and never put into a scene itself. The item owns it; one deleted first leaves the list.
class VtlDrawTackerRect : public QGraphicsRectItem
{
public:
    enum { Type = 66535 };
    explicit VtlDrawTackerRect(QPointF centre, QGraphicsItem *parent = nullptr);
    ~VtlDrawTackerRect() override;
    int type() const override { return Type; }

    VtlDrawItemBase *owner = nullptr;
};
