#pragma once
#include "core/msgtype.h"

#include <QList>
#include <QString>

class QGraphicsItem;
class QGraphicsView;
class QWidget;
class VtlDrawScene;

// What the screen editor's commands need of the window's frame: the editing view and its
// current scene, the status bar's item fields, the state and language combos, the edit actions
// that follow the selection, the undo actions, the scene's context menu, the screen property
// dialogs, the message panel, the parent of the dialogs, and the project tree with the modified
// flag as the undo commands keep them (the editor's scene host forwards them here).
class EditorHost
{
public:
    virtual ~EditorHost() = default;

    virtual QWidget *dialogParent() const = 0;
    virtual QGraphicsView *view() const = 0;
    // The scene the frame shows for editing; null while there is none.
    virtual VtlDrawScene *currentScene() const = 0;
    virtual void zoomIn() = 0;
    virtual void zoomOut() = 0;

    // --- status bar ---
    virtual void showPointerText(const QString &text) = 0;
    // What the next click in the screen does while a control waits for it; empty when none
    // waits. It stays in the status bar beside the pointer's position.
    virtual void showPlacingHint(const QString &text) { Q_UNUSED(text) }
    virtual void setItemTypeText(const QString &text) = 0;
    // The type label together with the four geometry fields.
    virtual void setItemFieldsEnabled(bool on) = 0;
    enum GeometryField { FieldX, FieldY, FieldWidth, FieldHeight };
    virtual void setGeometryFields(const QString &x, const QString &y, const QString &width,
                                   const QString &height, bool cursorsHome) = 0;
    virtual QString geometryFieldText(GeometryField field) const = 0;
    // The four geometry fields alone; switched off they are emptied too.
    virtual void setGeometryFieldsEnabled(bool on) = 0;
    virtual bool geometryFieldHasFocus() const = 0;
    virtual void setItemCount(int count) = 0;

    // --- edit actions that follow the selection ---
    enum SelectionAction { MultiCopyAction, UngroupAction, MirrorHAction, MirrorVAction };
    virtual void setActionEnabled(SelectionAction action, bool on) = 0;

    // --- the state combo ---
    // Refills it without applying a state.
    virtual void fillStateCombo(int count, int index) = 0;
    virtual int stateIndex() const = 0;
    virtual int stateCount() const = 0;
    // Chooses a state; the combo's change applies it.
    virtual void setStateIndex(int index) = 0;
    virtual void clearStateCombo() = 0;

    // --- the language combo ---
    // 0 while the frame has no combo.
    virtual int languageIndex() const = 0;
    virtual int languageEntries() const = 0;

    // The undo and redo actions' texts in the interface language.
    virtual void relabelUndoActions() = 0;
    virtual void runSceneMenu(VtlDrawScene *scene) = 0;
    virtual void openScreenProperty() = 0;
    virtual void openWindowProperty() = 0;
    // A row of the message panel that may point at an item.
    virtual void showMessage(const QString &text, MSG_TYPE type, MsgOutPut *location) = 0;

    // --- the project tree and the editing view, as the undo commands keep them ---
    virtual void setModified() = 0;
    // Puts the scene into the one editing view.
    virtual void showScene(VtlDrawScene *scene) = 0;
    // Makes the scene the current one and selects its tree entry.
    virtual void setCurrentScene(VtlDrawScene *scene) = 0;
    // The same after a step that only moved items of the scene.
    virtual void setCurrentSceneAfterMoves(VtlDrawScene *scene) { setCurrentScene(scene); }
    // Adds the control entry of an item under the tree entry of its scene.
    virtual void addItemToTree(QGraphicsItem *item, VtlDrawScene *scene) = 0;
    virtual void removeItemsFromTree(const QList<QGraphicsItem *> &items) = 0;
    virtual void refreshTree() = 0;
    virtual void repaintWindow() = 0;
    // Edit actions and status fields follow the selection.
    virtual void selectionClicked() = 0;
};
