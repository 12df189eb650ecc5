#pragma once

class QGraphicsItem;

// Copies any drawn item by its type code through its own class's Clone, and carries its
// name, kind and address list over to the copy. The copy has no parent; the caller owns it.
class ItemTools
{
public:
    // out is null when the type code names no class that can be copied.
    static void cloneItem(QGraphicsItem *&out, QGraphicsItem *src);
    // The same for the plain shapes, groups and pictures only; a stand-alone shape gives null.
    static void clonePartItem(QGraphicsItem *&out, QGraphicsItem *src);
};
