#pragma once
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

#include <memory>

#include "core/msgtype.h"
#include "editor/scenehost.h"

class EditorHost;
class Project;
class QGraphicsItem;
class QItemGroup;
class QShortcut;
class VtlDrawScene;
class ZOrderCommand;

// The screen editor's commands: the drawing tools, control creation and placing, the editing
// and arranging commands, the status bar's geometry fields, the state and language combos and
// the property dialogs of items. They work on the project's scenes and undo stack and reach the
// frame only through its host (frame()). While they live they are the host of the project's
// scenes: the scenes' undo steps, item IDs, placing and the tool in force are theirs.
class EditorActions : public QObject, public SceneHost
{
    Q_OBJECT

public:
    EditorActions(Project &project, EditorHost &host, QObject *parent = nullptr);
    ~EditorActions() override;

    // Makes every connection a scene needs: its gestures into undo steps, its clicks into the
    // property dialogs and the placing of controls, its messages into the message panel.
    // Calling it again for the same scene connects nothing twice.
    void wireScene(VtlDrawScene *scene);

    // --- control creation (editoractions_controls.cpp) ---
    // The one place where the dialogs of the controls and shapes plug in: one line per dialog,
    // for example ItemDialogs::setControlDialog(KIND_SWITCH, runSwitchDialog).
    static void installItemDialogs();
    // Runs the creation dialog of a control kind; its control then waits for the placing click,
    // which the status bar and the cursor show. While one waits, no other creation, tool or
    // paste starts: Esc is what drops it.
    void createControlByDialog(int kind);
    // The control that waits for the placing click; null when none does.
    QItemGroup *pendingControl() const { return m_pendingControl; }
    bool placingControl() const override { return m_pendingControl != nullptr; }
    void placePendingControl() override { AddItemToScene(); }
    void clearPendingControl() override { setPendingControl(nullptr); }
    // Esc, wherever the window's keyboard focus is: the waiting control goes.
    void dropPendingControl();
    // Takes the control (null: none) in place of the one waiting, which goes.
    void setPendingControl(QItemGroup *control);
    void placePendingItem(QGraphicsItem *item);
    // Places the current scene's pasted copies; the copy when there was one, else null.
    QGraphicsItem *placePastedCopies();
    static QRectF itemLayoutRect(QGraphicsItem *item);

    // --- property dialogs (editoractions_properties.cpp) ---
    void openControlDialog(QGraphicsItem *item);
    void openShapeDialog(QGraphicsItem *item);
    // Replaces the old item by a copy of the dialog's new one, fitted to the old place, as one
    // undo step; the new item stays the caller's.
    void applyEditedItem(QGraphicsItem *oldItem, QGraphicsItem *newItem);

    // --- item IDs and pictures (editoractions_geometry.cpp) ---
    // The smallest free numbered control ID after the prefix, at least four digits.
    QString nextFreeItemId(const QString &prefix) const override;
    // Refits the picture of a switch or static picture to the control's size.
    static void fitControlPictures(QGraphicsItem *item);
    void fitItemPictures(QGraphicsItem *item) override { fitControlPictures(item); }

    // --- the scenes' host: the project's stack, IDs, flags and records ---
    void pushCommand(QUndoCommand *command) override;
    bool compiling() const override;
    int nextItemId() override;
    bool reserveItemId(int id, bool listIsCurrent) override;
    int languageCount() const override;
    QString modelName() const override;
    void openItemProperty(QGraphicsItem *item) override { SlotItemDBClick(item); }
    // Makes every item of a shape library scene fixed but selectable, unselected and without
    // its lock picture.
    static void prepareLibraryScene(VtlDrawScene *scene);

    bool languageTextsReady = false;  // the project's multi-language texts are set up

public slots:
    // drawing tools
    void OnDrawRect();
    void OnDrawLine();
    void OnDrawEllipse();
    void OnDrawPolygon();
    void OnDrawFoldLine();
    void OnDrawFreeLine();
    void onDrawBlightCircle();
    void onDrawText();
    void OnCreateRoundedRect();
    void OnCreateArc();

    // controls
    void createbitbtndlg();
    void createMFbtndlg();
    void createstaticpicturedlg();
    void createtrendchartdlg();
    void createalarmcontroldlg();
    void createdynalarmbar();
    void createhisalarm();
    void createchart();
    void createvalue();
    void createimage();
    void createhisrecord();
    void createmsgdisplay();
    void createflowblock();
    void createXYtrend();
    void createHisTrenddlg();
    void createDataGroupdlg();
    void createDropListdlg();
    void createMoveTrack();
    void OnCreateTable();
    void OnCreateScales();
    // The tool box's history trend button: the menu's creation with its own message text.
    void on_btn_HisTrend_clicked();
    // Places the control or the pasted copies that wait for this click.
    void AddItemToScene();
    // Opens the property dialog of an item.
    void SlotItemDBClick(QGraphicsItem *item);

    // editing
    void SlecetALL();
    void Reverse_selection();
    void OnGroupItem();
    void OnDisGroupItem();
    void OnDeleteItem();
    void OnCopyItem();
    void OnCutItem();
    void OnPasteItem();
    void OnLockItem();
    void OnUnLockItem();
    void SetONState();
    void SetOFFState();
    void OnOpenPropertyDlg();
    void onWidthSame();
    void onHeightSame();
    void onWidthHeightSame();
    void OnSetHSpacingAlign();
    void OnSetVSpacingAlign();
    void OnSetLeft();
    void OnSetRight();
    void OnSetTop();
    void OnSetButtom();
    void OnSetHCenter();
    void OnSetVCenter();
    void OnSetHMirror();
    void OnSetVMirror();
    void on_action_bringtop_triggered();
    void on_action_sengtoback_triggered();
    void on_action_bringforward_triggered();
    void on_action_bringback_triggered();
    void RedrawItemChange(QItemGroup *item, int a, int b);
    void RedrawItemPicChange(QItemGroup *item, int a, int b);

    // the status bar's fields and the toolbar's combos
    void changeItem_x();
    void changeItem_y();
    void changeItem_w();
    void changeItem_h();
    void onFrmStatecmbChange(int index);
    void onFrmLanguageChange(int index);
    void HandleRedoUndo();
    void OnSingleClickItem();

    // The scene's gestures, each into one undo command.
    void itemsMoved(VtlDrawScene *scene, QList<QGraphicsItem *> items, QList<QPointF> oldPositions);
    void itemResize(VtlDrawScene *scene, QGraphicsItem *item, QSizeF oldSize, QPointF oldTopLeft);
    void lineItemchanged(VtlDrawScene *scene, QGraphicsItem *item, QPainterPath oldPath, QPainterPath newPath);
    void polygonchanged(VtlDrawScene *scene, QGraphicsItem *item, QPolygonF oldPolygon, QPolygonF newPolygon);
    void sceneMessage(QString text, MSG_TYPE type, MsgOutPut *location);

private:
    void pickTool(int type);
    // The current scene, or null while a compile reads the project.
    VtlDrawScene *editedScene() const;
    VtlDrawScene *sceneOf(QGraphicsItem *item) const;
    // False, with the message of the data-collection controls, when the project has none.
    bool hasDataCollectionOrSay();
    void releasePendingControl(QGraphicsItem *placed);
    // True, with the status bar's hint shown again, while a control waits for its click.
    bool refuseWhilePlacing();
    void clearFieldsOfRemovedSelection(VtlDrawScene *scene);
    void showPlacingHint();
    void applyPositionField(bool horizontal);
    void applySizeField(bool horizontal);
    QString sizeRefusal(bool horizontal, double size, double now, double edge, double screen) const;
    void pushRestack(ZOrderCommand *command);

    Project &m_project;
    QItemGroup *m_pendingControl = nullptr;
    QPointer<QShortcut> m_dropKey;  // Esc of the view's window, on while a control waits
    bool m_uiReady = true;  // false while the click handler runs
};
