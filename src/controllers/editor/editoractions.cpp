// The editor's commands as a whole: their life as the scenes' host, the wiring of a scene, the
// drawing tools and the editing commands, which take the current scene and forward to it.
// Nothing that changes items runs while a compile reads the project.
#include "controllers/editor/editoractions.h"

#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "editor/editorhost.h"
#include "editor/groupcommand.h"
#include "editor/vtldrawscene.h"
#include "editor/vtldrawtools.h"
#include "editor/zordercommand.h"
#include "format/controlpara.h"
#include "items/qitemgroup.h"
#include "items/vtlitemdata.h"
#include "project/project.h"

#include <QGraphicsView>
#include <QUndoStack>
#include "format/itemkinds.h"

// Carries out menu and toolbar commands on the scene the frame currently shows, and answers the
// scenes' requests for undo steps, IDs and project settings. Construction registers the object
// with the project as scene host; wireScene then connects a scene's signals to the slots here.
// Drawing commands meet in pickTool, which sets the tool in the state shared through tools().
// Grouping and restacking take their scene from editedScene() and push undo commands, while
// alignment, sizing, locking and clipboard commands are handed to the scene's own methods.
EditorActions::EditorActions(Project &project, EditorHost &host, QObject *parent)
    : QObject(parent), SceneHost(&host), m_project(project)
{
    m_project.setSceneHost(this);
}

EditorActions::~EditorActions()
{
    // Another host may have been set since construction; it must stay registered when this one
    // goes.
    if (m_project.sceneHost() == this)
        m_project.setSceneHost(nullptr);
    // A control still waiting for its click belongs to this object, so it goes too. Once placed,
    // releasePendingControl has cleared the field and the scene's item is left alone.
    delete m_pendingControl;
}

// QUndoStack::push runs the command's redo() at once and takes ownership, so the caller must
// neither apply the change again nor delete the command.
void EditorActions::pushCommand(QUndoCommand *command) { m_project.undoStack->push(command); }

bool EditorActions::compiling() const { return m_project.compiling; }

int EditorActions::nextItemId() { return m_project.nextItemId(); }

bool EditorActions::reserveItemId(int id, bool listIsCurrent) { return m_project.reserveItemId(id, listIsCurrent); }

int EditorActions::languageCount() const
{
    // A project without system parameters counts as having one language, so a scene can ask at any
    // time.
    return m_project.systemParams ? m_project.systemParams->nLanguageCount : 1;
}

QString EditorActions::modelName() const
{
    return m_project.projectInfo ? m_project.projectInfo->sModelName : QString();
}

void EditorActions::wireScene(VtlDrawScene *scene)
{
    if (!scene)
        return;
    // Qt refuses a second identical connection with this flag. Without it, wiring a scene twice
    // would run each slot twice per signal, for example pushing two undo steps for one move. The
    // flag works with member function slots but not with lambdas, so the handlers must stay
    // methods.
    const auto once = Qt::UniqueConnection;
    connect(scene, &VtlDrawScene::DoubleClickItem, this, &EditorActions::SlotItemDBClick, once);
    // The click's fields and actions; the scene then has its host place what waits for the click.
    connect(scene, &VtlDrawScene::SingleClickItem, this, &EditorActions::OnSingleClickItem, once);
    connect(scene, &VtlDrawScene::itemResize, this, &EditorActions::itemResize, once);
    connect(scene, &VtlDrawScene::Messageout, this, &EditorActions::sceneMessage, once);
    connect(scene, &VtlDrawScene::itemsMoved, this, &EditorActions::itemsMoved, once);
    connect(scene, &VtlDrawScene::lineItemDrag, this, &EditorActions::lineItemchanged, once);
    connect(scene, &VtlDrawScene::polygonDrag, this, &EditorActions::polygonchanged, once);
}

void EditorActions::sceneMessage(QString text, MSG_TYPE type, MsgOutPut *location)
{
    frame().showMessage(text, type, location);
}

// Null has two causes, a running compile and a frame without a current scene; callers treat both
// as nothing to do.
VtlDrawScene *EditorActions::editedScene() const
{
    return m_project.compiling ? nullptr : frame().currentScene();
}

// --- drawing tools: each picks its tool, unless a shape of several points is being clicked in ---

void EditorActions::pickTool(int type)
{
    // The order matters: refuseWhilePlacing shows the placing hint as a side effect, which a
    // running compile skips.
    if (m_project.compiling || refuseWhilePlacing())
        return;
    // Half a polygon must not change its tool between two clicks: asking for Rect then leaves
    // Polygon in force, and only the window is activated below.
    if (tools().multiPointActive == 0)
        tools().currentType = type;
    // Keys go to the scene the tool draws on.
    if (QGraphicsView *view = frame().view())
        view->activateWindow();
}

void EditorActions::OnDrawRect() { pickTool(VtlDrawTool::Rect); }

void EditorActions::OnDrawLine() { pickTool(VtlDrawTool::Line); }

void EditorActions::OnDrawEllipse() { pickTool(VtlDrawTool::Ellipse); }

void EditorActions::OnDrawPolygon() { pickTool(VtlDrawTool::Polygon); }

void EditorActions::OnDrawFoldLine() { pickTool(VtlDrawTool::FoldLine); }

void EditorActions::OnDrawFreeLine() { pickTool(VtlDrawTool::FreeLine); }

void EditorActions::onDrawBlightCircle() { pickTool(VtlDrawTool::LineCircle); }

// Text is built in a dialog and placed by a click like a control, so it does not go through
// pickTool.
void EditorActions::onDrawText()
{
    // createControlByDialog refuses these two cases as well; returning here also keeps the window
    // from being activated for nothing.
    if (tools().multiPointActive || m_project.compiling)
        return;
    createControlByDialog(KIND_STATIC_TEXT);
    if (QGraphicsView *view = frame().view())
        view->activateWindow();
}

void EditorActions::OnCreateRoundedRect() { pickTool(VtlDrawTool::RoundedRect); }

void EditorActions::OnCreateArc() { pickTool(VtlDrawTool::Arc); }

// --- editing ---

void EditorActions::SlecetALL()
{
    if (VtlDrawScene *scene = frame().currentScene())
        scene->selectAllItems();
}

void EditorActions::Reverse_selection()
{
    if (VtlDrawScene *scene = frame().currentScene())
        scene->reverseSelection();
}

void EditorActions::OnGroupItem()
{
    VtlDrawScene *scene = editedScene();
    if (!scene)
        return;
    // A group needs at least two items. With fewer, no command is pushed, so the undo history gets
    // no empty step and the redo history survives.
    if (scene->selectedItems().size() > 1)
        m_project.undoStack->push(new groupCommand(scene));
    frame().setActionEnabled(EditorHost::MultiCopyAction, true);
}

void EditorActions::OnDisGroupItem()
{
    VtlDrawScene *scene = editedScene();
    if (!scene)
        return;
    QGraphicsItem *item = scene->singleSelectedItem();
    // Only groups of the kind KIND_USER_GROUP are taken apart. Controls are item groups too, but
    // have other kinds and stay whole.
    if (!item || VtlItemData::kind(item) != KIND_USER_GROUP)
        return;
    m_project.undoStack->push(new disgroupCommand(scene));
    frame().setActionEnabled(EditorHost::MultiCopyAction, false);
}

void EditorActions::OnCopyItem()
{
    if (VtlDrawScene *scene = frame().currentScene())
        scene->copyToClipboard();
}

void EditorActions::OnCutItem()
{
    if (VtlDrawScene *scene = frame().currentScene()) {
        // The cut comes first, because the call after it looks at what is still selected.
        scene->cutToClipboard();
        clearFieldsOfRemovedSelection(scene);
    }
}

// The status bar's fields and the selection's actions named the items just taken away.
void EditorActions::clearFieldsOfRemovedSelection(VtlDrawScene *scene)
{
    // Items still selected after the cut keep their fields, which go on describing them.
    if (!scene->selectedItems().isEmpty())
        return;
    // The click handler is reused with nothing selected, so fields and actions follow the same
    // path as a click on empty ground; the item type text is set apart from it.
    OnSingleClickItem();
    frame().setItemTypeText(QString());
}

void EditorActions::OnPasteItem()
{
    // A control and pasted copies wait for the same click, so a paste cannot start while a control
    // is waiting.
    if (refuseWhilePlacing())
        return;
    if (VtlDrawScene *scene = frame().currentScene())
        scene->pasteFromClipboard();
}

void EditorActions::OnLockItem()
{
    if (VtlDrawScene *scene = frame().currentScene())
        scene->lockSelection(true);
}

void EditorActions::OnUnLockItem()
{
    if (VtlDrawScene *scene = frame().currentScene())
        scene->lockSelection(false);
}

void EditorActions::onWidthSame()
{
    if (VtlDrawScene *scene = frame().currentScene())
        scene->sameWidth();
}

void EditorActions::onHeightSame()
{
    if (VtlDrawScene *scene = frame().currentScene())
        scene->sameHeight();
}

void EditorActions::onWidthHeightSame()
{
    if (VtlDrawScene *scene = frame().currentScene())
        scene->sameWidthHeight();
}

void EditorActions::OnSetHSpacingAlign()
{
    if (VtlDrawScene *scene = frame().currentScene())
        scene->distributeHorizontally();
}

void EditorActions::OnSetVSpacingAlign()
{
    if (VtlDrawScene *scene = frame().currentScene())
        scene->distributeVertically();
}

void EditorActions::OnSetLeft()
{
    if (VtlDrawScene *scene = frame().currentScene())
        scene->alignLeft();
}

void EditorActions::OnSetRight()
{
    if (VtlDrawScene *scene = frame().currentScene())
        scene->alignRight();
}

void EditorActions::OnSetTop()
{
    if (VtlDrawScene *scene = frame().currentScene())
        scene->alignTop();
}

void EditorActions::OnSetButtom()
{
    if (VtlDrawScene *scene = frame().currentScene())
        scene->alignBottom();
}

void EditorActions::OnSetHCenter()
{
    if (VtlDrawScene *scene = frame().currentScene())
        scene->alignHCenter();
}

void EditorActions::OnSetVCenter()
{
    if (VtlDrawScene *scene = frame().currentScene())
        scene->alignVCenter();
}

void EditorActions::OnSetHMirror()
{
    // The argument selects the direction: 1 mirrors horizontally, 2 in OnSetVMirror vertically.
    if (VtlDrawScene *scene = frame().currentScene())
        scene->mirrorItem(1);
}

void EditorActions::OnSetVMirror()
{
    if (VtlDrawScene *scene = frame().currentScene())
        scene->mirrorItem(2);
}

// Takes ownership of the command in both branches, so callers pass a fresh one and forget it.
// changesAnything() is asked before redo() has ever run, so a command must already know its
// outcome once it is constructed.
void EditorActions::pushRestack(ZOrderCommand *command)
{
    // A step that restacks nothing is not pushed: the push would drop the redo history too.
    if (command->changesAnything())
        m_project.undoStack->push(command);
    else
        delete command;
}

void EditorActions::on_action_bringtop_triggered()
{
    // The command is created only when there is a scene to edit, so the constructors of the four
    // restacking commands never receive null.
    if (VtlDrawScene *scene = editedScene())
        pushRestack(new bringtopCommand(scene));
}

void EditorActions::on_action_sengtoback_triggered()
{
    if (VtlDrawScene *scene = editedScene())
        pushRestack(new bringBottomCommand(scene));
}

void EditorActions::on_action_bringforward_triggered()
{
    if (VtlDrawScene *scene = editedScene())
        pushRestack(new zValueUpChangeCommand(scene));
}

void EditorActions::on_action_bringback_triggered()
{
    if (VtlDrawScene *scene = editedScene())
        pushRestack(new zValueDownChangeCommand(scene));
}

// Changes the item directly and pushes no undo step, as does RedrawItemPicChange; a null item is
// ignored by both.
void EditorActions::RedrawItemChange(QItemGroup *item, int a, int b)
{
    if (item)
        item->changeState(a, b);
}

void EditorActions::RedrawItemPicChange(QItemGroup *item, int a, int b)
{
    if (item)
        item->changeStatePicture(a, b);
}
