#pragma once
#include "controllers/screen/scenekind.h"
#include "controls/screentargets.h"
#include "dialogs/screens/screendialogs.h"
#include "project/project.h"

class EditorHost;

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVector>

class MidifyLogo;
class ProjectTree;
struct SceneReferenceState;
class QGraphicsItem;
class QGraphicsScene;
class ScreenHost;
class VtlDrawScene;
class QTreeWidgetItem;

// The screen list's commands: one scene per screen, window and custom keyboard, which one
// the editing view shows, the screen combo and tab bar, making, copying, deleting and
// re-propertying screens and windows, the start screen, and the screen references of the
// controls that follow renames and deletions. It works on the project and its tree; the
// frame is its host. It keeps the screen dialogs and is their host; its tree side keeps the
// project tree as the undo commands change items (treeSide).
class ScreenActions : public QObject, public SceneDialogHost
{
    Q_OBJECT

public:
    static constexpr int kMaxScenes = Project::kMaxScenes;

    ScreenActions(Project &project, ProjectTree &tree, ScreenHost &host, QObject *parent = nullptr);
    ~ScreenActions() override;

    Project &project() const { return doc; }
    ProjectTree &projectTree() const { return tree; }
    QWidget *dialogParent() const;

    // The scene the view shows and edits, by its index in the project's list.
    int currentSceneIndex = 0;
    VtlDrawScene *currentDrawScene() const;

    // --- kept dialogs ---
    QTreeCtrlNewScreenDlg *screenDialog = nullptr;
    MidifyLogo *startScreenDialog = nullptr;
    QNewWindowDlg *windowDialog = nullptr;
    QCopyScreenDlg *copyScreenDialog = nullptr;
    QCopyWindowDlg *copyWindowDialog = nullptr;
    // The property dialog and the copy dialog of each kind.
    SceneDialogBase *sceneDialog(SceneKind kind) const;
    QDialog *copyDialog(SceneKind kind) const;

    // The project tree and editing view as the undo commands keep them: the tree part of the
    // editor's frame. The window's frame takes it from here; screens edited without the editor
    // show their scenes in it.
    EditorHost &treeSide();

    // --- scenes ---
    // Puts the scene into the editing view, with both scroll bars at 0 unless scrollHome is
    // false (the caller scrolls it).
    void showSceneInView(VtlDrawScene *scene, bool scrollHome = true);
    // Makes a scene of the given screen size (orientation 1 swaps it) and shows it.
    void createSceneAndView(int orientation, int width, int height);
    void createStartSceneAndView(int orientation, int width, int height);
    void createScreenOfModelSize();
    // The start screen of the parameters' picture, as the wizard and the tree both make it.
    void createLogoScreenOfModelSize();
    void createWindowOfDialogSize();
    // The scene (or none) becomes the start screen, with its tree entry, and is shown; the
    // one it replaces leaves the view and the tree but is not deleted.
    void placeStartScene(VtlDrawScene *scene);
    void setCurrentScene(QGraphicsScene *scene);
    void setCurrentSceneAfterMoves(VtlDrawScene *scene);
    // Adds the control entry of an item under the current scene's entry.
    void addItemToTree(QGraphicsItem *item);
    // Puts the leaves of a copied group into the current scene and the tree; the leaves in
    // the order the group is to be made again of them.
    QVector<QGraphicsItem *> addGroupChildrenToTree(QGraphicsItem *group);
    // The title shows the current scene's name.
    void showCurrentSceneInTitle();
    // The combo and tab bar list the scenes in the tree's order.
    // scrollHome: the first screen shown is scrolled to its start (the caller scrolls it
    // itself when false).
    void refreshScreenTabs(bool scrollHome = true);
    int sceneIndexOfEntry(const QString &entryText) const;

    // --- references to screens ---
    // True, after saying so, when a screen or window entry carries the name.
    bool isSceneNameTaken(const QString &name) override;
    void renameScreenReferences(const QString &oldName, const QString &newName);
    // Screen switches to the deleted screen number go to the first screen; higher numbers
    // move down one.
    void fixScreenSwitchTargets(int deletedNumber);
    void fixScreenNumbersAfterDelete();
    // "[screen] control" for each control outside the scene except that jumps to or opens
    // the named screen.
    QStringList controlsTargeting(const QString &screenName, const VtlDrawScene *except = nullptr) const;
    // Every control target and project-wide record that names oldName names newName; the
    // targets changed.
    QList<ScreenTargets::Target> retargetReferences(const QString &oldName, const QString &newName);

    // After every edit: the project is modified and the save action available.
    void markModified();

    // --- SceneDialogHost ---
    VtlDrawScene *currentScene() const override { return currentDrawScene(); }
    QStringList sceneEntryTexts() const override;
    bool checkAddressEdit(PlcAddress *address, const QString &label, QLineEdit *edit, int kind) override;

public slots:
    void onScreenChange(int index);
    void pTabScreenChange(int index);
    void OnSetTheNextScreen();
    void OnSetTheFrontScreen();
    void OnAddNewScreen();
    // The current scene shown, as the tree's Open of a screen or window entry does.
    void openScene();
    // The tree's and the menus' commands on a screen or a window: the dialog of the kind,
    // then the change and its undo step.
    void newScene(SceneKind kind);
    void copyScene(SceneKind kind);
    void deleteScene(SceneKind kind);
    void sceneProperty(SceneKind kind);
    void tree_modifylogoscreen();
    // Makes the scene of a screen or window entry current in the view, title and combo.
    void showSceneOfEntry(const QString &entryText, bool scrollHome);
    void showStartScreen();
    void MultiCopyDlg();
    void PreviewWindow();

private:
    // Every screen and window shares the tree's slots; refused, with a message, when full.
    bool refuseWhenFull();
    void limitWindowSize();
    // The row of the current scene's entry under its hidden branch, -1 when it is not there.
    int currentTreeRow(SceneKind kind) const;
    void pushAddition(SceneKind kind, int countBefore, const SceneReferenceState &before);
    template <class Step>
    void addThroughDialog(SceneKind kind, QDialog &dialog, Step step);
    static const char *nameFieldOf(SceneKind kind);
    // The steps the dialogs' OK leads to.
    void createScene(SceneKind kind);
    void writeDialogFields(SceneKind kind, VtlDrawScene *scene);
    void assignNew(SceneKind kind);
    void assignProperty(SceneKind kind);
    void copyCurrent(SceneKind kind);
    void deleteCurrent(SceneKind kind);
    // A copy of the source's items in the new current scene, with fresh IDs and tree entries.
    void copyItems(VtlDrawScene *source, VtlDrawScene *copy);
    void copySceneFields(const VtlDrawScene *src, VtlDrawScene *cp, SceneKind kind);
    void finishCopy(VtlDrawScene *src, VtlDrawScene *cp, QTreeWidgetItem *node);
    // Takes the current scene out of the list and the tree; true when it was removed.
    bool removeCurrent(const QString &question);
    void showNamedEntry(const QString &name, bool scrollHome = true);
    void onSceneAdded(int index);

    Project &doc;
    ProjectTree &tree;
    ScreenHost &host;
    QMap<QString, int> screenIndexMap;   // combo entry name -> scene index
    class TreeSide;
    TreeSide *commandsTree;
    QList<QPointer<QDialog>> ownedDialogs;
};
