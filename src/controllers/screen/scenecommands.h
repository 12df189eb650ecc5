#pragma once
#include <QHash>
#include <QStringList>
#include <QUndoCommand>

#include "controllers/screen/scenekind.h"
#include "controls/screentargets.h"
#include "core/reciperecords.h"

class Project;
class ProjectTree;
class QGraphicsItem;
class ScreenActions;
class VtlDrawScene;

// What adding or removing a scene changes outside the scene list: the attribute lists of the
// controls (screen targets follow renumbering) and the start screen's name. The commands keep
// one picture with the scene in the project and one without, and put the right one back, so
// an undo never leaves a target renumbered twice.
struct SceneReferenceState
{
    QHash<QGraphicsItem *, QStringList> lists;
    QString firstScene;

    static SceneReferenceState capture(const Project &project, const VtlDrawScene *extra = nullptr);
    // Puts back what still is as expected holds it; what changed since stays.
    void restore(Project &project, const VtlDrawScene *extra, const SceneReferenceState &expected) const;
};

// A screen or window that went into or out of the project. Pushed after the change: the
// first redo only marks the project modified. The scene object itself goes out and comes back.
class SceneListCommand : public QUndoCommand
{
public:
    enum Change { Addition, Removal };

    SceneListCommand(ScreenActions &screens, SceneKind kind, Change change, VtlDrawScene *scene, int sceneIndex,
                     int treeRow, bool applied, const SceneReferenceState &before);
    void undo() override;
    void redo() override;

    VtlDrawScene *scene;
    int sceneIndex;
    int treeRow;
    bool applied;

private:
    void insertStep();
    bool removeStep();

    ScreenActions &screens;
    SceneKind kind;
    bool addition;
    SceneReferenceState withScene;
    SceneReferenceState withoutScene;
};

// A screen or window renamed by its property dialog, with every control target and
// project-wide record that named it. Pushed after the change.
class RenameSceneCommand : public QUndoCommand
{
public:
    RenameSceneCommand(ScreenActions &screens, VtlDrawScene *scene, const QString &oldName, const QString &newName,
                       const QList<ScreenTargets::Target> &targets);
    void undo() override;
    void redo() override;

private:
    void rename(const QString &from, const QString &to);

    ScreenActions &screens;
    VtlDrawScene *scene;
    QString oldName;
    QString newName;
    QList<ScreenTargets::Target> targets;
    bool applied = true;
};

// The start screen's three settings as the start-screen dialog leaves them.
struct StartScreenSettings
{
    bool on = false;
    QString picture;
    qint16 seconds = 0;
};

// The start screen made, replaced or removed by the start-screen dialog. The scene that is
// out of the project lives on in the command, so the edits made on it before stay undoable.
// Pushed after the change: the first redo only marks the project modified.
class StartScreenCommand : public QUndoCommand
{
public:
    StartScreenCommand(ScreenActions &screens, VtlDrawScene *before, const StartScreenSettings &settingsBefore,
                       VtlDrawScene *after, const StartScreenSettings &settingsAfter);
    ~StartScreenCommand() override;
    void undo() override;
    void redo() override;

private:
    void put(VtlDrawScene *scene, const StartScreenSettings &settings);

    ScreenActions &screens;
    Project &project;   // the actions may go before the undo stack does
    VtlDrawScene *before;
    VtlDrawScene *after;
    StartScreenSettings settingsBefore;
    StartScreenSettings settingsAfter;
    bool applied = true;
};

// A recipe or data log deleted from the tree. The command keeps the erased record and its
// row, so undo puts back exactly what was deleted, where it was.
class DeleteRecipeCommand : public QUndoCommand
{
public:
    DeleteRecipeCommand(ProjectTree &tree, int recipeIndex, bool alreadyDeleted, const RecipeProperty *erased);
    void undo() override;
    void redo() override;

    int recipeIndex;
    bool alreadyDeleted;

private:
    ProjectTree &tree;
    bool hasRecord;
    RecipeProperty record;
};

class DeleteHisdatalogDataCommand : public QUndoCommand
{
public:
    DeleteHisdatalogDataCommand(ProjectTree &tree, int logIndex, bool alreadyDeleted, const HisdatalogProperty *erased);
    void undo() override;
    void redo() override;

    int logIndex;
    int alreadyDeleted;

private:
    ProjectTree &tree;
    bool hasRecord;
    HisdatalogProperty record;
};
