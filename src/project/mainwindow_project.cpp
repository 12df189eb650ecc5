// Project file commands of the main window: open, save, save as, close and the recent files.
#include "mainwindow/mainwindow.h"

#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "core/apppaths.h"
#include "core/globals.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "project/projectdialogs.h"
#include "project/qfilepassworddlg.h"
#include "items/vtldrawitembase.h"
#include "items/vtlitemdata.h"
#include "mainwindow/mydockwidget.h"
#include "mainwindow/mygraphicsview.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace {
// While this is empty, chooseFile uses the Qt file dialogs; once set, it answers for both opening
// and saving, across the whole program.
ProjectDialogs::FileChooser g_chooser;
}

// Passing an empty chooser brings the Qt dialogs back.
void ProjectDialogs::setFileChooser(FileChooser chooser) { g_chooser = std::move(chooser); }

// The callers here take an empty result as a cancelled choice, so a replacement chooser has to
// follow that too.
QString ProjectDialogs::chooseFile(bool save, QWidget *parent, const QString &caption, const QString &folder,
                                   const QString &filter)
{
    if (g_chooser)
        return g_chooser(save, parent, caption, folder, filter);
    return save ? QFileDialog::getSaveFileName(parent, caption, folder, filter)
                : QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

// The menu and openRecentFile come in here. The empty name lets the other overload pick between a
// pending recent file and the file dialog.
void MainWindow::createopenprodlg()
{
    if (compiling)
        return;
    createopenprodlg(QString());
}

// Anything but Accepted, such as closing the dialog, counts as a refusal.
bool MainWindow::projectPasswordAccepted(const QString &password)
{
    QFilePassWordDlg dialog(password, this);
    return VtlDialogs::execDialog(dialog) == QDialog::Accepted;
}

namespace {

void dropChildren(QTreeWidgetItem *node)
{
    if (node)
        qDeleteAll(node->takeChildren());
}

} // namespace

// Empties the three branches but keeps their nodes. Opening calls it again on its early exits,
// because resetProjectData has by then refilled the link branch.
void MainWindow::dropProjectBranches()
{
    dropChildren(linkNode);
    dropChildren(hisdatalogNode);
    dropChildren(recipeNode);
}

// Opens a project in a fixed order: settle the old project, clear its data, find the path, read
// the file, then build the view and the fields around the loaded scenes. The old project is let go
// before a file is chosen, so a cancelled choice or an unreadable file ends with no project open.
void MainWindow::createopenprodlg(QString fileName)
{
    // Stays false while the scenes and the language box are being rebuilt, and turns true near the
    // end, before onFrmLanguageChange is called.
    languageViewReady = false;
    if (pageMemoryEdit)
        pageMemoryEdit->clear();
    if (!noProject) {
        if (!saved) {
            const int answer = VtlDialogs::ask(this, QMessageBox::Information, englishUi ? tr("Prompt") : tr("提示"),
                                               englishUi ? tr("Is Save The Current Project ?") : tr("是否保存当前工程？"),
                                               QMessageBox::Ok | QMessageBox::No | QMessageBox::Cancel);
            if (answer == QMessageBox::Ok) {
                if (!saveProject()) {
                    // Has to be cleared on the early exits too; otherwise the next plain Open
                    // would take recentOpenPath instead of showing the file dialog.
                    recentOpenPending = false;
                    return;
                }
            } else if (answer != QMessageBox::No) {
                recentOpenPending = false;
                return;
            }
        }
        noProject = true;
        treeActive = false;
        enableProjectActions();
        reTree_ScreenAndWindow();
        languageCombo->clear();
    }
    dropProjectBranches();
    const QDir exports(AppPaths::inProgramFolder(QStringLiteral("resource")));
    if (exports.exists()) {
        // entryList gives bare names, so filePath adds the folder back. Hidden and system files
        // are removed as well, while subfolders stay. This runs before the read, so leftovers of
        // the last project are gone by then.
        for (const QString &entry : exports.entryList(QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(exports.filePath(entry));
    }
    // Must follow the save question, as saveProject still uses the old projectInfo and save-as
    // target.
    resetProjectData();
    setWindowTitle(QStringLiteral("VantrelStudio"));
    clearMessage();

    QString path;
    // A pending recent file wins over the argument, and the dialog appears when there is neither.
    // The flag is used up here, so it serves one opening.
    if (recentOpenPending) {
        path = recentOpenPath;
        recentOpenPending = false;
    } else if (!fileName.isEmpty()) {
        path = fileName;
    } else {
        path = ProjectDialogs::chooseFile(false, this, tr("打开文件"), openFolder, QStringLiteral("*.sm"));
        if (path.isEmpty()) {
            dropProjectBranches();
            return;
        }
        // Keeps the slash at the end: "D:/work/a.sm" gives "D:/work/". Without a slash the index
        // is -1, the length 0 and the folder empty.
        openFolder = path.left(int(path.lastIndexOf(QLatin1Char('/'))) + 1);
    }
    if (!readProjectFile(path)) {
        // Nothing of the file stays: no project is open.
        dropProjectBranches();
        enableProjectActions();
        return;
    }
    // Reached after a successful read, so a path that failed to load is not added by this attempt.
    addRecentFile(path);

    currentSceneIndex = 0;
    // closeProject may have deleted the view and set the pointer to null, so it is made again when
    // needed.
    if (!editView)
        editView = new myGraphicsView;
    editView->setSceneRect(0, 0, 1920, 1080);
    // first() needs a non-empty list, so a true result from readProjectFile has to mean at least
    // one scene; the window title and the control count below rely on it as well.
    editView->setScene(sceneList.first());
    editView->setDragMode(QGraphicsView::RubberBandDrag);
    editView->setMouseTracking(true);
    editView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (!editLayout)
        editLayout = new QVBoxLayout;
    // The view is taken out before it is added, so that opening a second project does not list it
    // twice in the layout.
    editLayout->removeWidget(editView);
    editLayout->addWidget(editView);
    if (ui->centralWidget->layout() != editLayout)
        ui->centralWidget->setLayout(editLayout);
    editView->verticalScrollBar()->installEventFilter(this);

    undoStack->clear();
    noProject = false;
    enableProjectActions();
    treeActive = true;
    previewsActive = true;
    saved = true;
    needsCompile = true;
    // Comes after enableProjectActions, so Save starts disabled for a project that has just been
    // loaded.
    ui->action_save->setEnabled(false);
    openPro_reTreeCtl();

    // Name and folder come from where the file was opened, so a moved project is saved at its new
    // place. "D:/work/demo.sm" gives the name "demo" and the folder "D:\work\", which saveProject
    // joins again with ".sm".
    QString backslashed = path;
    backslashed.replace(QLatin1Char('/'), QLatin1Char('\\'));
    QStringList parts = backslashed.split(QLatin1Char('\\'));
    QString name = parts.takeLast();
    if (name.endsWith(QLatin1String(".sm")))
        name.chop(3);
    projectInfo->sProjectName = name;
    projectInfo->sProjectFolder = parts.join(QLatin1Char('\\')) + QLatin1Char('\\');
    setWindowTitle(QStringLiteral("VantrelStudio--%1--%2").arg(backslashed, sceneList.first()->sceneName));

    languageCombo->clear();
    for (const QString &language : std::as_const(systemParams->languageNames))
        languageCombo->addItem(language);
    languageCombo->setCurrentIndex(languageCombo->currentIndex());
    languageCombo->setEnabled(true);

    qDebug() << "open:start";
    refreshScreenTabs();
    for (VtlDrawScene *scene : std::as_const(sceneList)) {
        const QList<QGraphicsItem *> items = scene->items();
        for (QGraphicsItem *item : items) {
            const QRectF box = item->sceneBoundingRect();
            // Items of kind 100 with neither width nor height have no area to show or click, so
            // they are dropped. removeItem gives ownership back to the caller, which is why the
            // delete follows it.
            if (VtlItemData::kind(item) == 100 && box.width() == 0 && box.height() == 0) {
                qDebug() << "error static picture!";
                scene->removeItem(item);
                delete item;
            }
        }
        // Runs after the removals, so the ids of dropped items are not reserved. Items inside a
        // group are not top-level and are not visited here.
        for (QGraphicsItem *item : scene->topLevelItems()) {
            if (auto *base = dynamic_cast<VtlDrawItemBase *>(item))
                reserveItemId(base->itemId, true);
        }
        // Locked items show their lock once selected; the trackers follow the loaded items.
        scene->updateTrackers(false);
    }
    messageDock->hide();
    ui->action_41->setChecked(false);
    toolboxDock->show();
    ui->action_tool->setChecked(true);
    projectVersion = kProjectVersion;
    editView->horizontalScrollBar()->setValue(1);
    editView->verticalScrollBar()->setValue(1);
    QFile::remove(AppPaths::inProgramFolder(QStringLiteral("mlmacro/ml/ml.jar")));
    qDebug() << "open:end";
    languageViewReady = true;
    if (controlCountEdit)
        controlCountEdit->setText(QString::number(sceneList.first()->topLevelItems().size()));
    if (resolutionEdit)
        resolutionEdit->setText(systemParams->sResolutionText);
    onFrmLanguageChange(0);
}

// Hands the path over through recentOpenPath and its flag instead of an argument. When no QAction
// is the sender, the path already stored is used.
void MainWindow::openRecentFile()
{
    if (compiling)
        return;
    if (auto *action = qobject_cast<QAction *>(sender()))
        recentOpenPath = action->data().toString();
    qDebug() << "openRecentFile: " << recentOpenPath;
    recentOpenPending = true;
    createopenprodlg();
}

void MainWindow::createsavedlg() { saveProject(); }

// Returns false when there is no project or the file was not written. The new, open and close
// commands rely on this to keep a project whose save failed.
bool MainWindow::saveProject()
{
    if (!projectInfo)
        return false;
    QString path;
    if (saveAsPending) {
        // The path is turned to backslashes for the window title and then set back to the chosen
        // target for the write.
        path = saveAsTarget;
        path.replace(QLatin1Char('/'), QLatin1Char('\\'));
        setWindowTitle(QStringLiteral("VantrelStudio--%1").arg(path));
        path = saveAsTarget;
    } else {
        // The folder needs a closing separator before the name is added: "D:\work" and "demo" give
        // "D:\work\demo.sm", written as "D:/work/demo.sm".
        if (!projectInfo->sProjectFolder.endsWith(QLatin1Char('\\')) && !projectInfo->sProjectFolder.endsWith(QLatin1Char('/')))
            projectInfo->sProjectFolder += QLatin1Char('\\');
        // A target chosen by an earlier save-as goes before the project's own folder and name.
        path = !saveAsTarget.isEmpty() ? saveAsTarget
                                       : projectInfo->sProjectFolder + projectInfo->sProjectName + QStringLiteral(".sm");
    }
    // The folder is kept with backslashes; the file system here takes slashes.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return SaveProjectToFile(path, 1);
}

// Asks first and changes nothing until the answer is known, so a cancel or a failed save leaves
// the project as it was.
void MainWindow::closeProject()
{
    if (compiling)
        return;
    // Turns true once unsaved changes have been saved or discarded, and the edit view then
    // survives the close. With nothing unsaved, the view is deleted below.
    bool keepView = false;
    if (!saved) {
        const int answer = VtlDialogs::ask(this, QMessageBox::Information, englishUi ? tr("Prompt") : tr("提示"),
                                           englishUi ? tr("Is Save The Current Project ?") : tr("是否保存当前工程"),
                                           QMessageBox::Ok | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Ok) {
            if (!saveProject())
                return;
        } else if (answer != QMessageBox::No) {
            return;
        }
        keepView = true;
    }
    noProject = true;
    enableProjectActions();
    treeActive = false;
    previewsActive = false;
    screenTabs->clear();
    languageCombo->clear();
    languageCombo->setEnabled(false);
    reTree_ScreenAndWindow();
    if (!keepView) {
        setModified();
        delete editView;
        // createopenprodlg and createprodlg test this pointer, so it must not keep the address of
        // the deleted view.
        editView = nullptr;
    }
    ui->action_tool->setChecked(false);
    clearMessage();
    setWindowTitle(tr("VantrelStudio"));
    dropProjectBranches();
    if (rootNode)
        rootNode->setExpanded(false);
    saveAsTarget.clear();
    saveAsPending = false;
}

void MainWindow::on_action_save_as_triggered()
{
    qDebug() << "save as::::::::::";
    saveAsTarget = ProjectDialogs::chooseFile(true, nullptr, englishUi ? tr("Save As") : tr("另存为"), openFolder,
                                              tr("VantrelStudio (*.sm)"));
    if (saveAsTarget.isEmpty())
        return;
    // Makes saveProject write to the new target and show it in the title. The target stays in
    // force for later saves until the project is closed or its data is reset.
    saveAsPending = true;
    createsavedlg();
}

void MainWindow::addMenuActions()
{
    for (QAction *recent : recentFileActions) {
        if (recent)
            ui->menu_recentFile->addAction(recent);
    }
    updateRecentFileActions();
}

// Call it once: a second call would connect the actions again and run a command twice per click.
void MainWindow::wireProjectActions()
{
    connect(ui->action_new_pro, &QAction::triggered, this, &MainWindow::createprodlg);
    // createopenprodlg has two overloads; the empty qOverload picks the one without a parameter,
    // which holds the compile check.
    connect(ui->action_open_pro, &QAction::triggered, this, qOverload<>(&MainWindow::createopenprodlg));
    connect(ui->action_save, &QAction::triggered, this, &MainWindow::createsavedlg);
    connect(ui->action_close, &QAction::triggered, this, &MainWindow::closeProject);
}
