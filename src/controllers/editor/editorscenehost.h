#pragma once
#include "editor/scenehost.h"

class EditorActions;
class EditorHost;
class Project;

// The editor's commands as the scenes' host: the project gives the undo stack, item IDs and
// the compiling flag, the commands place and edit items, the frame shows the rest.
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
    void previewWindow() override;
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

private:
    EditorActions &m_actions;
    Project &m_project;
    EditorHost &m_host;
};
