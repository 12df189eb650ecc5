/*
 * Answers the scenes' requests by forwarding each to one of three objects: the project, the
 * editor's actions or the frame. It keeps no state of its own beyond the references to them, so an
 * answer is as current as the object behind it. Two getters add a fallback for a project whose
 * parameters or info are not there. The placing of a new control is a small cycle over the
 * actions' pending control: asked for, put into the scene, cleared.
 */
#include "controllers/editor/editorscenehost.h"

#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "controllers/editor/editoractions.h"
#include "controllers/editor/editorhost.h"
#include "project/project.h"

#include <QUndoStack>

// The three are held by reference and used on later calls, so they must outlive this object.
EditorSceneHost::EditorSceneHost(EditorActions &actions, Project &project, EditorHost &host)
    : m_actions(actions), m_project(project), m_host(host)
{
}

// QUndoStack::push takes ownership of the command and runs its redo() at once, so a caller must
// neither delete the command nor apply its change beforehand.
void EditorSceneHost::pushCommand(QUndoCommand *command) { m_project.undoStack->push(command); }

bool EditorSceneHost::compiling() const { return m_project.compiling; }

int EditorSceneHost::nextItemId() { return m_project.nextItemId(); }

bool EditorSceneHost::reserveItemId(int id, bool listIsCurrent) { return m_project.reserveItemId(id, listIsCurrent); }

QString EditorSceneHost::nextFreeItemId(const QString &prefix) { return m_actions.nextFreeItemId(prefix); }

// There is no separate flag for placing: a pending control is the state, so clearPendingControl()
// turns this answer to false.
bool EditorSceneHost::placingControl() const { return m_actions.pendingControl() != nullptr; }

void EditorSceneHost::placePendingControl() { m_actions.AddItemToScene(); }

void EditorSceneHost::clearPendingControl() { m_actions.setPendingControl(nullptr); }

void EditorSceneHost::fitItemPictures(QGraphicsItem *item) { EditorActions::fitItemPictures(item); }

void EditorSceneHost::zoomIn() { m_host.zoomIn(); }

void EditorSceneHost::zoomOut() { m_host.zoomOut(); }

void EditorSceneHost::repaintWindow() { m_host.repaintWindow(); }

QGraphicsView *EditorSceneHost::currentView() const { return m_host.view(); }

VtlDrawScene *EditorSceneHost::currentScene() const { return m_host.currentScene(); }

void EditorSceneHost::showPointerText(const QString &text) { m_host.showPointerText(text); }

void EditorSceneHost::setItemTypeText(const QString &text) { m_host.setItemTypeText(text); }

void EditorSceneHost::setItemTypeEnabled(bool on) { m_host.setItemFieldsEnabled(on); }

void EditorSceneHost::setGeometryFields(const QString &x, const QString &y, const QString &width,
                                        const QString &height, bool cursorsHome)
{
    m_host.setGeometryFields(x, y, width, height, cursorsHome);
}

void EditorSceneHost::setItemCount(int count) { m_host.setItemCount(count); }

bool EditorSceneHost::geometryFieldHasFocus() const { return m_host.geometryFieldHasFocus(); }

void EditorSceneHost::enableMultiCopy(bool on) { m_host.setActionEnabled(EditorHost::MultiCopyAction, on); }

// One way only: through this method a scene can switch ungrouping on but not off.
void EditorSceneHost::enableUngroup() { m_host.setActionEnabled(EditorHost::UngroupAction, true); }

void EditorSceneHost::fillStateCombo(int count, int index) { m_host.fillStateCombo(count, index); }

int EditorSceneHost::stateComboIndex() const { return m_host.stateIndex(); }

// Without system parameters the answer is 1, not 0, so a caller that loops over or divides by the
// languages still has one.
int EditorSceneHost::languageCount() const
{
    return m_project.systemParams ? m_project.systemParams->nLanguageCount : 1;
}

// Gives an empty string when the project has no info; a caller cannot tell that from an empty
// model name.
QString EditorSceneHost::modelName() const
{
    return m_project.projectInfo ? m_project.projectInfo->sModelName : QString();
}

void EditorSceneHost::openItemProperty(QGraphicsItem *item) { m_actions.SlotItemDBClick(item); }

void EditorSceneHost::runSceneMenu(VtlDrawScene *scene) { m_host.runSceneMenu(scene); }

void EditorSceneHost::setModified() { m_host.setModified(); }

void EditorSceneHost::showScene(VtlDrawScene *scene) { m_host.showScene(scene); }

void EditorSceneHost::setCurrentScene(VtlDrawScene *scene) { m_host.setCurrentScene(scene); }
void EditorSceneHost::setCurrentSceneAfterMoves(VtlDrawScene *scene) { m_host.setCurrentSceneAfterMoves(scene); }

void EditorSceneHost::addItemToTree(QGraphicsItem *item, VtlDrawScene *scene) { m_host.addItemToTree(item, scene); }

void EditorSceneHost::removeItemsFromTree(const QList<QGraphicsItem *> &items) { m_host.removeItemsFromTree(items); }

void EditorSceneHost::refreshTree() { m_host.refreshTree(); }

void EditorSceneHost::selectionClicked() { m_host.selectionClicked(); }
