/*
 * Declares the object through which project commands drive the main window without touching its
 * widgets themselves. Calls arrive through the ProjectHost interface and go on to the window,
 * which is also the QObject parent and so sets this object's lifetime. The new-project steps are
 * handed to a second adapter held by value.
 */
#pragma once
#include <QObject>

#include "mainwindow/newprojecthostadapter.h"
#include "project/projecthost.h"

// A forward declaration is enough here, as the header only holds a pointer to the window.
class MainWindow;

// The main window as the project commands' host; a child of the window.
class ProjectHostAdapter : public QObject, public ProjectHost
{
public:
    explicit ProjectHostAdapter(MainWindow *window);

    QWidget *dialogParent() override;
    void setTitle(const QString &title) override;
    void enableProjectActions() override;
    void enableSavedProjectActions() override;
    void setSaveEnabled(bool on) override;
    void showRecentFiles(const QStringList &files) override;

    void resetScreenTree() override;
    void resetScreenTreeUnfolded() override;
    void freeRetiredTreeRows() override;
    void foldTree() override;
    void clearTree() override;
    void dropProjectBranches() override;
    // Replaces the rows of the link branch; the next two methods address them by position, from 0.
    void setLinkEntries(const QStringList &names) override;
    void addLinkDevice(int link, const QString &device) override;
    void setLinkEntryEnabled(int link, bool on) override;
    void showOpenedProjectTree(const QHash<const VtlDrawScene *, QList<QGraphicsItem *>> &numbered) override;
    void collapseTree() override;

    void showFirstScene(VtlDrawScene *scene) override;
    void dropSceneView() override;
    void scrollViewToStart() override;
    void resetCurrentScene() override;
    void refreshScreenTabs() override;
    void clearScreenTabs() override;

    void clearLanguages() override;
    // Refills the list without switching the controls; applyLanguage does that afterwards.
    void showLanguages(const QVector<QString> &names) override;
    void setLanguagesEnabled(bool on) override;
    void applyLanguage(int index) override;
    void clearPageMemory() override;
    void showControlCount(int count) override;
    void showResolution(const QString &text) override;
    void showEditingDocks() override;
    void setToolboxChecked(bool on) override;
    void clearMessages() override;

    void releaseSimulator() override;
    void applyDriverDefaultsToLink(int link) override;
    // The reference points to a member, so it is valid only as long as this adapter exists.
    NewProjectHost &newProjectHost() override { return newProject; }

private:
    // Set once in the constructor and used without a null check, so the window must not be null.
    MainWindow *const w;
    NewProjectHostAdapter newProject;
};
