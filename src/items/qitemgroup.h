#pragma once
#include <QGraphicsItemGroup>

// The item group: base of composite figures and of every panel control. The drawing item
// model completes it.
class QItemGroup : public QGraphicsItemGroup
{
public:
    using QGraphicsItemGroup::QGraphicsItemGroup;
    enum { Type = UserType + 23 };
    int type() const override { return Type; }
};
