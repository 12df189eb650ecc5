#pragma once
#include <QMap>
#include <QUndoCommand>

class QGraphicsItem;
class VtlDrawScene;

// Restacks the one selected item among the scene's top-level items; undo gives every
// top-level item back the z value it had at construction.
class ZOrderCommand : public QUndoCommand
{
public:
    ZOrderCommand(VtlDrawScene *scene, int mode);
    ~ZOrderCommand() override;
    // Whether the step would restack anything: false without a single item, or for an item
    // already where the step puts it. Ask before the push, which drops the redo history.
    bool changesAnything() const;
    void undo() override;
    void redo() override;

    VtlDrawScene *scene;
    QGraphicsItem *item = nullptr;
    QMap<QGraphicsItem *, double> oldZValues;

private:
    int mode;
    int place = -1;    // the item's index from the top at construction
    int topLevels = 0;
};

// To the top.
class bringtopCommand : public ZOrderCommand
{
public:
    explicit bringtopCommand(VtlDrawScene *scene) : ZOrderCommand(scene, 4) {}
};

// To the bottom.
class bringBottomCommand : public ZOrderCommand
{
public:
    explicit bringBottomCommand(VtlDrawScene *scene) : ZOrderCommand(scene, 1) {}
};

// One step up.
class zValueUpChangeCommand : public ZOrderCommand
{
public:
    explicit zValueUpChangeCommand(VtlDrawScene *scene) : ZOrderCommand(scene, 3) {}
};

// One step down.
class zValueDownChangeCommand : public ZOrderCommand
{
public:
    explicit zValueDownChangeCommand(VtlDrawScene *scene) : ZOrderCommand(scene, 2) {}
};
