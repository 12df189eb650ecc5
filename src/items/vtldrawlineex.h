#pragma once
#include <QGraphicsLineItem>

class VtlDrawGuideOwner;

// Dotted guide line of a curve segment being edited.
class VtlDrawLineEx : public QGraphicsLineItem
{
public:
    enum { Type = 66534 };
    explicit VtlDrawLineEx(QLineF line, QGraphicsItem *parent = nullptr);
    ~VtlDrawLineEx() override;
    int type() const override { return Type; }

    VtlDrawGuideOwner *guideOwner = nullptr;
};
