/*
 * Carries out the project commands' requests on the main window's widgets, tree and helper
 * objects, mostly as one-line forwards. The longer methods guard against tree nodes or edit fields
 * that may be null, and keep related state in step. Link rows are addressed by position, so
 * setLinkEntries has to fill the branch before addLinkDevice or setLinkEntryEnabled can reach a
 * row. The language list and the editing view are shared across opens: showLanguages holds back
 * the language switch until applyLanguage, and dropSceneView leaves a null pointer from which
 * showFirstScene builds a new view.
 */
#include "mainwindow/projecthostadapter.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <utility>

#include "editor/vtldrawscene.h"
#include "mainwindow/mainwindow.h"
#include "plc/plclinks.h"
#include "core/systemparams.h"
#include "controllers/editor/editoractions.h"
#include "mainwindow/mydockwidget.h"
#include "mainwindow/mygraphicsview.h"
#include "controllers/screen/projecttree.h"
#include "transfer/transferactions.h"
#include "ui_mainwindow.h"

namespace {

// takeChildren detaches the rows before they are deleted, so the node itself stays and can be
// filled again. A null node is accepted.
void dropNodeChildren(QTreeWidgetItem *node)
{
    if (node)
        qDeleteAll(node->takeChildren());
}

} // namespace

// The window is the QObject parent and so deletes this adapter; the nested new-project adapter
// works on the same window.
ProjectHostAdapter::ProjectHostAdapter(MainWindow *window) : QObject(window), w(window), newProject(window) {}

QWidget *ProjectHostAdapter::dialogParent() { return w; }

void ProjectHostAdapter::setTitle(const QString &title) { w->setWindowTitle(title); }

void ProjectHostAdapter::enableProjectActions() { w->enableProjectActions(); }

void ProjectHostAdapter::enableSavedProjectActions() { w->enableProjectActions(false); }

void ProjectHostAdapter::setSaveEnabled(bool on) { w->ui->action_save->setEnabled(on); }

void ProjectHostAdapter::showRecentFiles(const QStringList &files)
{
    // Four menu slots at most: with six files n is 4 and the last two are not shown; with two
    // files slots 0 and 1 are filled and slots 2 and 3 hidden.
    const int n = qMin(int(files.size()), 4);
    if (n == 0) {
        // With no files the submenu is greyed out and its actions keep their old text, out of
        // reach until a later call enables it again.
        w->ui->menu_recentFile->setEnabled(false);
        return;
    }
    w->ui->menu_recentFile->setEnabled(true);
    for (int i = 0; i < 4; ++i) {
        QAction *action = w->recentFileActions[i];
        if (!action)
            continue;
        if (i < n) {
            // The label shows the path with the platform's separators, while the action's data
            // keeps the path as it was passed in. The number after the ampersand is the slot's
            // mnemonic, 1 to 4.
            const QString shown = QDir::toNativeSeparators(files.at(i));
            action->setText(MainWindow::tr("&%1 %2").arg(i + 1).arg(shown));
            action->setData(files.at(i));
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
}

// --- the project tree ---

void ProjectHostAdapter::resetScreenTree() { w->treeActions->reTree_ScreenAndWindow(); }

void ProjectHostAdapter::resetScreenTreeUnfolded() { w->treeActions->reTree_ScreenAndWindow(false, true); }

void ProjectHostAdapter::freeRetiredTreeRows() { w->treeActions->freeRetiredRows(); }

void ProjectHostAdapter::foldTree() { w->treeActions->foldTree(); }

void ProjectHostAdapter::clearTree() { w->treeActions->clearTree(); }

void ProjectHostAdapter::dropProjectBranches()
{
    // Only the rows below these three nodes go; the nodes stay in the tree for the next project.
    dropNodeChildren(w->treeActions->linkNode);
    dropNodeChildren(w->treeActions->hisdatalogNode);
    dropNodeChildren(w->treeActions->recipeNode);
}

void ProjectHostAdapter::setLinkEntries(const QStringList &names)
{
    // The old rows go first, so a second call replaces the list instead of adding to it. Row i
    // then stands for names[i], the position that the other link methods take as their link
    // number.
    dropNodeChildren(w->treeActions->linkNode);
    if (!w->treeActions->linkNode)
        return;
    for (const QString &name : names) {
        auto *entry = new QTreeWidgetItem(w->treeActions->linkNode, QStringList(name));
        entry->setIcon(0, w->treeActions->recordIcon(ProjectTree::LinkIcon));
    }
}

void ProjectHostAdapter::addLinkDevice(int link, const QString &device)
{
    // A link without a row is ignored: with two rows, links 0 and 1 are accepted and link 2
    // returns here.
    if (!w->treeActions->linkNode || w->treeActions->linkNode->childCount() <= link)
        return;
    QTreeWidgetItem *entry = w->treeActions->linkNode->child(link);
    auto *child = new QTreeWidgetItem(entry, QStringList(device));
    child->setIcon(0, w->treeActions->recordIcon(ProjectTree::LinkIcon));
    entry->setExpanded(true);
}

void ProjectHostAdapter::setLinkEntryEnabled(int link, bool on)
{
    // Qt's call takes the opposite sense, hence the negation. A link at or past the row count
    // changes nothing.
    if (w->treeActions->linkNode && link < w->treeActions->linkNode->childCount())
        w->treeActions->linkNode->child(link)->setDisabled(!on);
}

void ProjectHostAdapter::showOpenedProjectTree(const QHash<const VtlDrawScene *, QList<QGraphicsItem *>> &numbered)
{
    w->treeActions->openPro_reTreeCtl(numbered);
}

void ProjectHostAdapter::collapseTree()
{
    if (w->treeActions->rootNode)
        w->treeActions->rootNode->setExpanded(false);
}

// --- the editing view ---

void ProjectHostAdapter::showFirstScene(VtlDrawScene *scene)
{
    // The view is missing on the first call and after dropSceneView; otherwise the existing one is
    // reused and just given the new scene.
    if (!w->editView)
        w->editView = new myGraphicsView;
    // A fixed rectangle on the view keeps the scroll range from following the scene's items.
    w->editView->setSceneRect(0, 0, 1920, 1080);
    w->editView->setScene(scene);
    w->editView->setDragMode(QGraphicsView::RubberBandDrag);
    w->editView->setMouseTracking(true);
    // Alignment matters when the scene is smaller than the view: Qt would centre it by default.
    w->editView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (!w->editLayout)
        w->editLayout = new QVBoxLayout;
    // Taken out and put back when it is last already, it invalidated the central layout at
    // every open.
    const int at = w->editLayout->indexOf(w->editView);
    // indexOf gives -1 for a view not yet in the layout. With three entries, a view at 2 is left
    // alone and one at 0 is moved to the end.
    if (at < 0 || at != w->editLayout->count() - 1) {
        w->editLayout->removeWidget(w->editView);
        w->editLayout->addWidget(w->editView);
    }
    // After the first open the layout is already in place and this is skipped.
    if (w->ui->centralWidget->layout() != w->editLayout)
        w->ui->centralWidget->setLayout(w->editLayout);
    // Repeating this at each open is harmless: Qt moves a filter that is already installed on the
    // object instead of adding a second one.
    w->editView->verticalScrollBar()->installEventFilter(w);
}

void ProjectHostAdapter::dropSceneView()
{
    // Deleting the view does not delete the scene it shows, since a QGraphicsView does not own its
    // scene. The pointer must be cleared, because showFirstScene and scrollViewToStart test it.
    delete w->editView;
    w->editView = nullptr;
}

void ProjectHostAdapter::scrollViewToStart()
{
    if (!w->editView)
        return;
    // The scroll bar clamps the value to its range, so a bar with nothing to scroll stays at its
    // minimum.
    w->editView->horizontalScrollBar()->setValue(1);
    w->editView->verticalScrollBar()->setValue(1);
}

// Only the index changes here; the view keeps its scene and the tabs are not redrawn.
void ProjectHostAdapter::resetCurrentScene() { w->screenActions->currentSceneIndex = 0; }

void ProjectHostAdapter::refreshScreenTabs() { w->screenActions->refreshScreenTabs(false); }

void ProjectHostAdapter::clearScreenTabs() { w->clearScreenTabs(); }

// --- toolbar, status bar, docks and message panel ---

void ProjectHostAdapter::clearLanguages() { w->languageCombo->clear(); }

void ProjectHostAdapter::showLanguages(const QVector<QString> &names)
{
    // The refill makes the first entry current, which would switch every control of the
    // project: an open switches them once, when its screens are tidied (applyLanguage), and
    // a new project has none yet. After an earlier open the texts were ready, so an open
    // walked every control twice.
    const bool ready = std::exchange(w->editorActions->languageTextsReady, false);
    // Clearing changes the current index as well, so the flag has to be down before this line, not
    // just before the refill.
    w->languageCombo->clear();
    for (const QString &name : names)
        w->languageCombo->addItem(name);
    w->languageCombo->setEnabled(true);
    w->languageCombo->setCurrentIndex(0);
    // The earlier value is put back rather than true: if the texts were not ready before, they
    // stay so until applyLanguage raises the flag.
    w->editorActions->languageTextsReady = ready;
}

void ProjectHostAdapter::setLanguagesEnabled(bool on) { w->languageCombo->setEnabled(on); }

// Called once a project has been opened: its texts are in place, so the language list may
// switch the controls from now on.
void ProjectHostAdapter::applyLanguage(int index)
{
    w->editorActions->languageTextsReady = true;
    w->editorActions->onFrmLanguageChange(index);
}

void ProjectHostAdapter::clearPageMemory()
{
    if (w->pageMemoryEdit)
        w->pageMemoryEdit->clear();
}

void ProjectHostAdapter::showControlCount(int count)
{
    if (w->controlCountEdit)
        w->controlCountEdit->setText(QString::number(count));
}

void ProjectHostAdapter::showResolution(const QString &text)
{
    if (w->resolutionEdit)
        w->resolutionEdit->setText(text);
}

void ProjectHostAdapter::showEditingDocks()
{
    // Each dock is changed together with its menu action so that the check marks match what is
    // visible. setChecked does not emit triggered.
    w->messageDock->hide();
    w->ui->action_41->setChecked(false);
    w->toolboxDock->show();
    w->ui->action_tool->setChecked(true);
}

void ProjectHostAdapter::setToolboxChecked(bool on) { w->ui->action_tool->setChecked(on); }

void ProjectHostAdapter::clearMessages() { w->clearMessage(); }

// --- other subsystems ---

void ProjectHostAdapter::releaseSimulator()
{
    w->transferActions->dropSimulator();
}

// The whole link list is passed with the index, so the defaults are written into the project's own
// parameters. Without system parameters nothing happens.
void ProjectHostAdapter::applyDriverDefaultsToLink(int link) { if (w->project->systemParams)
        PlcLinks::applyDriverDefaults(w->project->systemParams->plcLinks, link); }
