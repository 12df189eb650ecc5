#pragma once
#include <QList>

class QGraphicsItem;
class QGraphicsScene;
class VtlDrawScene;

// What the undo commands need of the window that owns the project: the modified flag, the
// editing view, the current scene and the project tree. The main window installs itself;
// without a host (tests of the editor alone) every call does nothing.
class EditHost
{
public:
    virtual ~EditHost() = default;

    virtual void setModified() = 0;
    // Puts the scene into the one editing view.
    virtual void showScene(VtlDrawScene *scene) = 0;
    // Makes the scene the current one and selects its tree entry.
    virtual void setCurrentScene(VtlDrawScene *scene) = 0;
    // Adds the control entry of an item under the tree entry of its scene.
    virtual void addItemToTree(QGraphicsItem *item, VtlDrawScene *scene) = 0;
    virtual void removeItemsFromTree(const QList<QGraphicsItem *> &items) = 0;
    virtual void refreshTree() = 0;
    virtual void repaintWindow() = 0;
    // Edit actions and status fields follow the selection.
    virtual void selectionClicked() = 0;
    virtual void enableUngroup() = 0;

    static EditHost *current();
    static void install(EditHost *host);
};
