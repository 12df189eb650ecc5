#pragma once
#include <QList>
#include <QString>
#include <functional>

class QComboBox;
class QMenu;
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QUndoCommand;
class QUndoStack;
class VtlDrawScene;

// What the scene, the drawing tools and the undo commands need of the window that owns the
// project: the undo stack, item IDs, the status bar, the compiling flag, the project tree and
// a few of its commands. The project hands its host to every scene that joins it; a scene
// without one (tests of the editor alone) still runs its commands on a stack of the stand-in's
// own and leaves the window's parts alone.
class SceneHost
{
public:
    virtual ~SceneHost() = default;

    // Every gesture's undo step goes through here (pushing runs its first redo).
    virtual void pushCommand(QUndoCommand *command);
    virtual bool compiling() const { return false; }
    virtual int nextItemId() { return ++lastId; }
    virtual bool reserveItemId(int, bool) { return true; }
    // The smallest free numbered ID text after the prefix, at least four digits.
    virtual QString nextFreeItemId(const QString &prefix) { return prefix + QStringLiteral("0000"); }
    virtual bool placingControl() const { return false; }
    virtual void placePendingControl() {}
    // Esc drops the control that waited to be placed.
    virtual void clearPendingControl() {}
    virtual void fitItemPictures(QGraphicsItem *) {}
    virtual void zoomIn() {}
    virtual void zoomOut() {}
    virtual void repaintWindow() {}
    virtual QGraphicsView *currentView() const { return nullptr; }
    virtual VtlDrawScene *currentScene() const { return nullptr; }
    virtual void showPointerText(const QString &) {}
    // The status bar's type label and the four geometry fields.
    virtual void setItemTypeText(const QString &) {}
    virtual void setItemTypeEnabled(bool) {}
    virtual void setGeometryFields(const QString &, const QString &, const QString &, const QString &,
                                   bool cursorsHome) { Q_UNUSED(cursorsHome) }
    virtual void setItemCount(int) {}
    virtual bool geometryFieldHasFocus() const { return false; }
    virtual void enableMultiCopy(bool) {}
    virtual void enableUngroup() {}
    // Refills the state combo without applying a state.
    virtual void fillStateCombo(int, int) {}
    virtual int stateComboIndex() const { return 0; }
    virtual int languageCount() const { return 1; }
    virtual QString modelName() const { return QString(); }
    virtual void openItemProperty(QGraphicsItem *) {}
    virtual void runSceneMenu(VtlDrawScene *) {}

    // --- the project tree and the editing view, as the undo commands keep them ---
    virtual void setModified() {}
    // Puts the scene into the one editing view.
    virtual void showScene(VtlDrawScene *) {}
    // Makes the scene the current one and selects its tree entry.
    virtual void setCurrentScene(VtlDrawScene *) {}
    // The same after a step that only moved items of the scene.
    virtual void setCurrentSceneAfterMoves(VtlDrawScene *scene) { setCurrentScene(scene); }
    // Adds the control entry of an item under the tree entry of its scene.
    virtual void addItemToTree(QGraphicsItem *, VtlDrawScene *) {}
    virtual void removeItemsFromTree(const QList<QGraphicsItem *> &) {}
    virtual void refreshTree() {}
    // Edit actions and status fields follow the selection.
    virtual void selectionClicked() {}

    // Runs a context menu at the pointer; tests replace the runner, so none waits in a menu.
    static void runMenu(QMenu &menu);
    static void setMenuRunner(std::function<void(QMenu &)> runner);

    // The stack the commands go on while no window is installed.
    static QUndoStack *standAloneStack();

    // The host of the scene (a VtlDrawScene's own, else the stand-in); never null.
    static SceneHost *of(const QGraphicsScene *scene);
    // What a scene without a host of its own reaches.
    static SceneHost *standAlone();

private:
    int lastId = 0;
};
