#pragma once
#include "core/msgtype.h"

#include <QList>
#include <QString>

class QGraphicsItem;
class QGraphicsView;
class QWidget;
class VtlDrawScene;

// The frame side of the screen editor: what the editor's controller and its scenes show in the
// window or ask of it. The editing view and its current scene, the status bar's item fields, the
// state and language combos, the edit actions that follow the selection, the undo actions, the
// scene's context menu, the screen property dialogs, the message panel, the parent of the
// dialogs, and the project tree with the modified flag as the undo commands keep them. A scene
// reaches it through its host (SceneHost::frame()); without a window every member does nothing.
class EditorHost
{
public:
    virtual ~EditorHost() = default;

    virtual QWidget *dialogParent() const { return nullptr; }
    virtual QGraphicsView *view() const { return nullptr; }
    // The scene the frame shows for editing; null while there is none.
    virtual VtlDrawScene *currentScene() const { return nullptr; }
    virtual void zoomIn() {}
    virtual void zoomOut() {}

    // --- status bar ---
    virtual void showPointerText(const QString &text) { Q_UNUSED(text) }
    // What the next click in the screen does while a control waits for it; empty when none
    // waits. It stays in the status bar beside the pointer's position.
    virtual void showPlacingHint(const QString &text) { Q_UNUSED(text) }
    virtual void setItemTypeText(const QString &text) { Q_UNUSED(text) }
    // The type label together with the four geometry fields.
    virtual void setItemFieldsEnabled(bool on) { Q_UNUSED(on) }
    enum GeometryField { FieldX, FieldY, FieldWidth, FieldHeight };
    virtual void setGeometryFields(const QString &x, const QString &y, const QString &width,
                                   const QString &height, bool cursorsHome)
    {
        Q_UNUSED(x) Q_UNUSED(y) Q_UNUSED(width) Q_UNUSED(height) Q_UNUSED(cursorsHome)
    }
    virtual QString geometryFieldText(GeometryField field) const { Q_UNUSED(field) return QString(); }
    // The four geometry fields alone; switched off they are emptied too.
    virtual void setGeometryFieldsEnabled(bool on) { Q_UNUSED(on) }
    virtual bool geometryFieldHasFocus() const { return false; }
    virtual void setItemCount(int count) { Q_UNUSED(count) }

    // --- edit actions that follow the selection ---
    enum SelectionAction { MultiCopyAction, UngroupAction, MirrorHAction, MirrorVAction };
    virtual void setActionEnabled(SelectionAction action, bool on) { Q_UNUSED(action) Q_UNUSED(on) }

    // --- the state combo ---
    // Refills it without applying a state.
    virtual void fillStateCombo(int count, int index) { Q_UNUSED(count) Q_UNUSED(index) }
    virtual int stateIndex() const { return 0; }
    virtual int stateCount() const { return 0; }
    // Chooses a state; the combo's change applies it.
    virtual void setStateIndex(int index) { Q_UNUSED(index) }
    virtual void clearStateCombo() {}

    // --- the language combo ---
    // 0 while the frame has no combo.
    virtual int languageIndex() const { return 0; }
    virtual int languageEntries() const { return 0; }

    // The undo and redo actions' texts in the interface language.
    virtual void relabelUndoActions() {}
    virtual void runSceneMenu(VtlDrawScene *scene) { Q_UNUSED(scene) }
    virtual void openScreenProperty() {}
    virtual void openWindowProperty() {}
    // A row of the message panel that may point at an item.
    virtual void showMessage(const QString &text, MSG_TYPE type, MsgOutPut *location)
    {
        Q_UNUSED(text) Q_UNUSED(type) Q_UNUSED(location)
    }

    // --- the project tree and the editing view, as the undo commands keep them ---
    virtual void setModified() {}
    // Puts the scene into the one editing view.
    virtual void showScene(VtlDrawScene *scene) { Q_UNUSED(scene) }
    // Makes the scene the current one and selects its tree entry.
    virtual void setCurrentScene(VtlDrawScene *scene) { Q_UNUSED(scene) }
    // The same after a step that only moved items of the scene.
    virtual void setCurrentSceneAfterMoves(VtlDrawScene *scene) { setCurrentScene(scene); }
    // Adds the control entry of an item under the tree entry of its scene.
    virtual void addItemToTree(QGraphicsItem *item, VtlDrawScene *scene) { Q_UNUSED(item) Q_UNUSED(scene) }
    virtual void removeItemsFromTree(const QList<QGraphicsItem *> &items) { Q_UNUSED(items) }
    virtual void refreshTree() {}
    virtual void repaintWindow() {}
    // Edit actions and status fields follow the selection.
    virtual void selectionClicked() {}
};
