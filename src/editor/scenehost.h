#pragma once
#include <QString>
#include <functional>
#include <memory>

class EditorHost;
class QMenu;
class QGraphicsItem;
class QGraphicsScene;
class QUndoCommand;
class QUndoStack;
class VtlDrawScene;
class VtlDrawTools;

// The scene side of the screen editor: what a scene, its drawing tools and its undo commands
// ask of the editor that hosts them. The undo stack, item IDs, the compiling flag, the control
// that waits to be placed, the project's languages and model, the tool in force, and the frame
// the editor shows in (frame()). In the window the editor's controller is the host; the project
// hands it to every scene that joins it. A scene without one (tests of the editor alone, the
// shape pickers) still runs its commands on a stack of the stand-in's own, with a tool of its
// own, and shows nothing.
class SceneHost
{
public:
    // frame: where the scenes show themselves; null for a stand-in that shows nothing.
    explicit SceneHost(EditorHost *frame = nullptr);
    virtual ~SceneHost();
    SceneHost(const SceneHost &) = delete;
    SceneHost &operator=(const SceneHost &) = delete;

    EditorHost &frame() const { return *m_frame; }
    // The drawing tools and which one is in force, this host's own.
    VtlDrawTools &tools() const { return *m_tools; }

    // Every gesture's undo step goes through here (pushing runs its first redo).
    virtual void pushCommand(QUndoCommand *command);
    virtual bool compiling() const { return false; }
    virtual int nextItemId() { return ++lastId; }
    virtual bool reserveItemId(int, bool) { return true; }
    // The smallest free numbered ID text after the prefix, at least four digits.
    virtual QString nextFreeItemId(const QString &prefix) const { return prefix + QStringLiteral("0000"); }
    virtual bool placingControl() const { return false; }
    virtual void placePendingControl() {}
    // Esc drops the control that waited to be placed.
    virtual void clearPendingControl() {}
    // Refits the pictures of a control to its size.
    virtual void fitItemPictures(QGraphicsItem *) {}
    virtual int languageCount() const { return 1; }
    virtual QString modelName() const { return QString(); }
    virtual void openItemProperty(QGraphicsItem *) {}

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
    EditorHost *m_frame;
    std::unique_ptr<VtlDrawTools> m_tools;
    int lastId = 0;
};
