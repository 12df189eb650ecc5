#pragma once
#include "controllers/screen/scenekind.h"
#include "project/settingseditors.h"
#include "core/reciperecords.h"
#include "project/project.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QStringList>
#include <optional>

class QGraphicsItem;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TreeHost;
class VtlDrawScene;

// The project tree: its fixed nodes, the entries of the screens, windows and their controls,
// of the links, recipes and data logs, the context menus and the editors its nodes open. It
// works on the project and follows its scene list; the frame it needs is its host, and the
// screen commands of its menus leave as signals for the screen actions.
class ProjectTree : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxScenes = Project::kMaxScenes;

    ProjectTree(Project &project, TreeHost &host, QObject *parent = nullptr);
    ~ProjectTree() override;

    Project &project() const { return doc; }
    QTreeWidget *widget() const { return tree; }

    // Puts the fixed nodes into the frame's tree widget; called once.
    void build(QTreeWidget *treeWidget);

    // --- the nodes (fixed ones live as long as the tree) ---
    QTreeWidgetItem *rootNode = nullptr;
    QTreeWidgetItem *linkNode = nullptr;
    QTreeWidgetItem *screenNode = nullptr;       // hidden after the first refresh
    QTreeWidgetItem *windowNode = nullptr;       // hidden after the first refresh
    QTreeWidgetItem *startScreenNode = nullptr;
    QTreeWidgetItem *systemSettingsNode = nullptr;
    QTreeWidgetItem *systemParamNode = nullptr;
    QTreeWidgetItem *panelStatusNode = nullptr;
    QTreeWidgetItem *plcControlNode = nullptr;
    QTreeWidgetItem *clockNode = nullptr;
    QTreeWidgetItem *fileProtectionNode = nullptr;
    QTreeWidgetItem *languageNode = nullptr;
    QTreeWidgetItem *cloudNode = nullptr;
    QTreeWidgetItem *hisdatalogNode = nullptr;
    QTreeWidgetItem *alarmNode = nullptr;
    QTreeWidgetItem *bitAlarmNode = nullptr;
    QTreeWidgetItem *condAlarmNode = nullptr;
    QTreeWidgetItem *macroNode = nullptr;
    QTreeWidgetItem *globalMacroNode = nullptr;
    QTreeWidgetItem *initMacroNode = nullptr;
    QTreeWidgetItem *recipeNode = nullptr;
    QTreeWidgetItem *dataTransferNode = nullptr;
    QTreeWidgetItem *sceneEntries[kMaxScenes] = {};  // slot i: scene i's entry under screenNode/windowNode
    QTreeWidgetItem *screenNodeCopy = nullptr;   // the shown copies of the two hidden branches
    QTreeWidgetItem *windowNodeCopy = nullptr;
    QTreeWidgetItem *startScreenEntry = nullptr;
    QList<QTreeWidgetItem *> controlEntries;     // hidden entries of the controls, existing ones only
    // Rows a close took out of the tree and keeps, to free later (freeRetiredRows).
    QList<QTreeWidgetItem *> retiredRows;

    // --- rebuilding ---
    // Empties the start, link, screen, recipe and data-log branches.
    void clearTree();
    // Shows fresh copies of the screen and window branches, their control entries hidden.
    void upDatetreeScreenItem();
    void refreshScreenTree() { upDatetreeScreenItem(); }
    // Drops every entry and the project's scenes, the undo steps and the status fields.
    // With keepRows, the screen and window entries and the branch copies leave the tree at once
    // but are freed only by freeRetiredRows (or the next close): an open that reads right
    // after is a tenth faster without tens of thousands of rows freed just before it.
    void reTree_ScreenAndWindow(bool fold = true, bool keepRows = false);
    void freeRetiredRows();
    void foldTree();
    // Makes the entries of an opened project: scenes, controls, recipes, links, data logs.
    // numbered: the items of each screen that hold a control ID, where the caller knows them
    // (the read does); the other screens' items are each asked for their list.
    void openPro_reTreeCtl(const QHash<const VtlDrawScene *, QList<QGraphicsItem *>> &numbered = {});

    // --- entries of scenes and controls ---
    // Selects the screen entry of the scene named so.
    void selectScreenEntry(const QString &sceneName);
    // Adds the control entry of an item under the entry of a scene (none for keyboards).
    void addItemToSceneTree(QGraphicsItem *item, int sceneIndex);
    void removeItemFromTree(QGraphicsItem *item);
    void removeItemsFromTree(const QList<QGraphicsItem *> &items);
    void addControlEntry(QGraphicsItem *item, int sceneIndex);
    // The texts of the screen and window entries ("number:name"), screens first.
    QStringList sceneEntryTexts() const;
    // The texts of every item of the tree, in the tree's order.
    QStringList itemTexts() const;
    QTreeWidgetItem *currentItem() const;
    // Makes the entry of a new scene the tree's current one in the shown branch.
    void selectNewEntry(int sceneIndex, SceneKind kind);
    // The same after an undo or redo put a scene back.
    void selectRestoredEntry(int sceneIndex, const QString &sceneName, SceneKind kind);
    // The branch of a kind's entries (screenNode, windowNode), its shown copy, and the kind
    // whose branch or copy the node is, if any.
    QTreeWidgetItem *branch(SceneKind kind) const;
    QTreeWidgetItem *shownBranch(SceneKind kind) const;
    std::optional<SceneKind> branchKind(const QTreeWidgetItem *node) const;
    static int treeChildIndex(QTreeWidgetItem *parent, QTreeWidgetItem *child);

    // The expansion and scroll of the tree, kept by a property change until the next
    // change of the screen combo.
    void saveTreeState();
    void restoreTreeState();

    // False when the editor is not installed.
    bool runSettingsEditor(SettingsEditors::Editor editor);
    // After every edit: the project is modified and the save action available.
    void markModified();

    // The icons of the records' entries, each decoded once per tree.
    enum RecordIcon { RecipeIcon, LinkIcon, LogIcon };
    const QIcon &recordIcon(RecordIcon kind);

public slots:
    void treeItemLDclick(QTreeWidgetItem *item, int column);
    void SlotItemClicked(QTreeWidgetItem *item, int column);
    void tree_digitAlarm();
    void handleCondAlarm();
    void handleCreateRecipe();
    void handleCreateHisdatalog();
    // With no index, the row comes from the triggering menu entry.
    void handleDeleteRecipe(int index = -1);
    void handleDeleteHisdatalog(int index = -1);
    void handleOpenRecipe(int index = -1);
    void handleOpenHisdatalog(int index = -1);

signals:
    // A screen or window entry was opened or chosen; its scene becomes the current one.
    void sceneEntryActivated(const QString &entryText, bool scrollHome);
    void startScreenActivated();
    // The screen and window entries of the menus.
    void newSceneRequested(SceneKind kind);
    void openSceneRequested(SceneKind kind);
    void deleteSceneRequested(SceneKind kind);
    void scenePropertyRequested(SceneKind kind);
    void copySceneRequested(SceneKind kind);
    void startScreenRequested();

private:
    void fillRecordBranches();
    // New copies of the screen and window branches in the tree, shown, the real ones hidden.
    void showBranchCopies();
    void hideCopiedControlEntries();
    void onSceneAdded(int index);
    void onSceneRemoved(int index);
    void onSceneRenamed(int index);
    void showLinkMenu();
    void showDelMenu();
    void showAlarmLoginMenu();
    void showMacroNodeMenu();
    // The menu of the screens' or windows' branch, and of one of its entries.
    void showBranchMenu(SceneKind kind);
    void showSceneMenu(SceneKind kind);
    void showStartScreenMenu();

    Project &doc;
    TreeHost &host;
    QTreeWidget *tree = nullptr;
    bool treeRestorePending = false;
    int savedTreeScroll = 0;
    bool savedNodeExpanded[5] = {};
    QIcon recordIcons[3];
};
