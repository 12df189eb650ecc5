#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

class NewProjectHost;
class QGraphicsItem;
class QWidget;
class VtlDrawScene;

// What the project commands need of the frame around them: its tree, its view, its title,
// its actions and docks. The main window implements it; the commands never see its widgets.
class ProjectHost
{
public:
    virtual ~ProjectHost() = default;

    // The parent of the commands' boxes and dialogs.
    virtual QWidget *dialogParent() = 0;
    // The folder the open and save-as dialogs start in (the frame's other file dialogs share it).
    virtual void setTitle(const QString &title) = 0;
    // The actions that need an open project follow whether one is open; the save action
    // shows whether there is something to save.
    virtual void enableProjectActions() = 0;
    // As enableProjectActions, Save left off: the project is as its file holds it.
    virtual void enableSavedProjectActions() = 0;
    virtual void setSaveEnabled(bool on) = 0;
    // The recent-files menu: up to four paths, newest first; an empty list disables it.
    virtual void showRecentFiles(const QStringList &files) = 0;

    // --- the project tree ---
    // Empties the screen and window branches, which today also drops the project's scenes, and
    // folds the tree. An open that fills it again at once leaves it unfolded
    // (resetScreenTreeUnfolded) and folds it only if the window is seen without a project:
    // folded and unfolded again within one pass, the tree's scroll bar went and came back,
    // which repainted the whole dock.
    virtual void resetScreenTree() = 0;
    // The open's: its rows are freed only by freeRetiredTreeRows, once the new project is shown.
    virtual void resetScreenTreeUnfolded() = 0;
    virtual void freeRetiredTreeRows() = 0;
    virtual void foldTree() = 0;
    // Empties every project branch of the tree before a new project fills it.
    virtual void clearTree() = 0;
    // Empties the link, data-log and recipe branches.
    virtual void dropProjectBranches() = 0;
    // The link branch shows these links, without devices.
    virtual void setLinkEntries(const QStringList &names) = 0;
    virtual void addLinkDevice(int link, const QString &device) = 0;
    virtual void setLinkEntryEnabled(int link, bool on) = 0;
    // Builds the tree of a project just read; numbered: the items of each screen that hold a
    // control ID, where the read knows them (a screen not in it is asked item by item).
    virtual void showOpenedProjectTree(const QHash<const VtlDrawScene *, QList<QGraphicsItem *>> &numbered) = 0;
    virtual void collapseTree() = 0;

    // --- the editing view ---
    // Makes the view (the first time) and shows the scene in it.
    virtual void showFirstScene(VtlDrawScene *scene) = 0;
    virtual void dropSceneView() = 0;
    virtual void scrollViewToStart() = 0;
    virtual void resetCurrentScene() = 0;
    // Lists the screens and shows the first, leaving its scrolling to scrollViewToStart: a
    // scroll home on the way would repaint both scroll bars of the view at every open.
    virtual void refreshScreenTabs() = 0;
    virtual void clearScreenTabs() = 0;

    // --- toolbar, status bar, docks and message panel ---
    virtual void clearLanguages() = 0;
    // The language combo lists the project's languages and is enabled.
    virtual void showLanguages(const QVector<QString> &names) = 0;
    virtual void setLanguagesEnabled(bool on) = 0;
    // The screens show their texts in the project language of that index.
    virtual void applyLanguage(int index) = 0;
    virtual void clearPageMemory() = 0;
    virtual void showControlCount(int count) = 0;
    virtual void showResolution(const QString &text) = 0;
    // Editing layout: message dock hidden, toolbox shown, their toggles to match.
    virtual void showEditingDocks() = 0;
    virtual void setToolboxChecked(bool on) = 0;
    virtual void clearMessages() = 0;

    // --- other subsystems ---
    // Lets go of a simulator started for the project that is going.
    virtual void releaseSimulator() = 0;
    // The link takes the defaults of its first device's driver.
    virtual void applyDriverDefaultsToLink(int link) = 0;
    // What the new-project dialog reaches of the frame.
    virtual NewProjectHost &newProjectHost() = 0;
};
