#pragma once
#include <QString>
#include <functional>

class QComboBox;
class QMenu;
class QGraphicsItem;
class QGraphicsView;
class QUndoCommand;
class QUndoStack;
class VtlDrawScene;

// What the scene and the drawing tools need of the window that owns the project: the undo
// stack, item IDs, the status bar, the compiling flag and a few of its commands. The main
// window installs itself; without a host (tests of the editor alone) commands still run on
// a stack of the host's own and the window's parts are left alone.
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
    virtual void previewWindow() {}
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

    // Runs a context menu at the pointer; tests replace the runner, so none waits in a menu.
    static void runMenu(QMenu &menu);
    static void setMenuRunner(std::function<void(QMenu &)> runner);

    // The stack the commands go on while no window is installed.
    static QUndoStack *standAloneStack();

    static SceneHost *current();
    static void install(SceneHost *host);

private:
    int lastId = 0;
};
