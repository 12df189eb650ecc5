#pragma once
#include <QUndoCommand>
#include <QVariant>

class QGraphicsItem;
class VtlDrawScene;

// A stand-alone line, polyline, free line, curve line or polygon mirrored in place. The
// command keeps the outline before and after, so undo gives back exactly what was there
// (a curve line comes out of a mirror as the polyline of its flattened curves).
class mirrorCommand : public QUndoCommand
{
public:
    // The item is the scene's one selected item. With skipRedo the caller has mirrored it
    // already and passes the outline it had before; otherwise the first redo mirrors.
    mirrorCommand(VtlDrawScene *scene, int direction, bool skipRedo = true, const QVariant &before = QVariant());
    ~mirrorCommand() override;
    void undo() override;
    void redo() override;

    // Whether the mirror changes this item: the stand-alone line kinds without an end arrow
    // and polygons.
    static bool isMirrorable(const QGraphicsItem *item);
    // Path or polygon of a mirrorable item (invalid for any other), and setting it back.
    static QVariant outline(QGraphicsItem *item);
    static void setOutline(QGraphicsItem *item, const QVariant &outline);
    // The outline reflected about the middle of the item's scene bounding rectangle
    // (direction 1 horizontally, 2 vertically); invalid for an item that is not mirrored.
    static QVariant mirrored(QGraphicsItem *item, int direction);

    VtlDrawScene *scene;
    QGraphicsItem *item = nullptr;
    int direction;
    bool skipRedo;
    QVariant oldOutline;
    QVariant newOutline;
};
