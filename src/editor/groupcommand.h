#pragma once
#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class QGraphicsScene;
class QItemGroup;
class VtlDrawScene;

// Makes the selected items the members of one new user group (KIND_USER_GROUP).
class groupCommand : public QUndoCommand
{
public:
    explicit groupCommand(VtlDrawScene *scene);
    ~groupCommand() override;
    void undo() override;
    void redo() override;

    // The group's part after its members went in: selectable, movable, own resize handles,
    // selected, KIND_USER_GROUP, and the Ungroup action on.
    static void finishGroup(VtlDrawScene *scene, QItemGroup *group);

    QList<QGraphicsItem *> items;
    QItemGroup *group;
    VtlDrawScene *scene;
};

// Takes a user group apart again.
class disgroupCommand : public QUndoCommand
{
public:
    explicit disgroupCommand(VtlDrawScene *scene);
    ~disgroupCommand() override;
    void undo() override;
    void redo() override;

    QList<QGraphicsItem *> items;
    QList<QGraphicsItem *> children;
    VtlDrawScene *scene;
    QItemGroup *group = nullptr;
    double groupZ = 0;
    QList<double> memberZ;   // z of each member inside the group, as the last redo found it
};
