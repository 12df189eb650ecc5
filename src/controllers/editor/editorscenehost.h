#pragma once
#include "editor/scenehost.h"

class EditorActions;
class EditorHost;
class Project;

// The editor's commands as the scenes' host: the project gives the undo stack, item IDs and
// the compiling flag, the commands place and edit items, the frame shows the rest and keeps
// the project tree. The editor's actions hand it to their project, which hands it to its scenes.
class EditorSceneHost : public SceneHost
{
public:
    EditorSceneHost(EditorActions &actions, Project &project, EditorHost &host);

    void pushCommand(QUndoCommand *command) override;
    bool compiling() const override;
    int nextItemId() override;
    bool reserveItemId(int id, bool listIsCurrent) override;
    QString nextFreeItemId(const QString &prefix) override;
    bool placingControl() const override;
    void placePendingControl() override;
    void clearPendingControl() override;
    void fitItemPictures(QGraphicsItem *item) override;
    void zoomIn() override;
    void zoomOut() override;
    void repaintWindow() override;
    QGraphicsView *currentView() const override;
    VtlDrawScene *currentScene() const override;
    void showPointerText(const QString &text) override;
    void setItemTypeText(const QString &text) override;
    void setItemTypeEnabled(bool on) override;
    void setGeometryFields(const QString &x, const QString &y, const QString &width, const QString &height,
                           bool cursorsHome) override;
    void setItemCount(int count) override;
    bool geometryFieldHasFocus() const override;
    void enableMultiCopy(bool on) override;
    void enableUngroup() override;
    void fillStateCombo(int count, int index) override;
    int stateComboIndex() const override;
    int languageCount() const override;
    QString modelName() const override;
    void openItemProperty(QGraphicsItem *item) override;
    void runSceneMenu(VtlDrawScene *scene) override;
    void setModified() override;
    void showScene(VtlDrawScene *scene) override;
    void setCurrentScene(VtlDrawScene *scene) override;
    void setCurrentSceneAfterMoves(VtlDrawScene *scene) override;
    void addItemToTree(QGraphicsItem *item, VtlDrawScene *scene) override;
    void removeItemsFromTree(const QList<QGraphicsItem *> &items) override;
    void refreshTree() override;
    void selectionClicked() override;

private:
    EditorActions &m_actions;
    Project &m_project;
    EditorHost &m_host;
};
