#pragma once
#include <QGraphicsEllipseItem>

class VtlDrawGuideOwner;

// Round handle on the control point of a curve segment being edited.
class VtlDrawLineTackerRect : public QGraphicsEllipseItem
{
public:
    enum { Type = 66533 };
    explicit VtlDrawLineTackerRect(QPointF centre, QGraphicsItem *parent = nullptr);
    ~VtlDrawLineTackerRect() override;
    int type() const override { return Type; }

    VtlDrawGuideOwner *guideOwner = nullptr;
};
