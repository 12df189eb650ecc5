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
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "project/projectdialogs.h"
#include "project/qfilepassworddlg.h"
#include "ui_mainwindow.h"

namespace {
ProjectDialogs::FileChooser g_chooser;
}

void ProjectDialogs::setFileChooser(FileChooser chooser) { g_chooser = std::move(chooser); }

QString ProjectDialogs::chooseFile(bool save, QWidget *parent, const QString &caption, const QString &folder,
                                   const QString &filter)
{
    if (g_chooser)
        return g_chooser(save, parent, caption, folder, filter);
    return save ? QFileDialog::getSaveFileName(parent, caption, folder, filter)
                : QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

void MainWindow::createprodlg() {}

void MainWindow::createopenprodlg()
{
    if (compiling)
        return;
    createopenprodlg(QString());
}

bool MainWindow::projectPasswordAccepted(const QString &password)
{
    QFilePassWordDlg dialog(password, this);
    return VtlDialogs::execDialog(dialog) == QDialog::Accepted;
}

void MainWindow::createopenprodlg(QString fileName)
{
    languageViewReady = false;
    if (!noProject && !saved) {
        const int answer = VtlDialogs::ask(this, QMessageBox::Information, englishUi ? tr("Prompt") : tr("提示"),
                                           englishUi ? tr("Is Save The Current Project ?") : tr("是否保存当前工程？"),
                                           QMessageBox::Ok | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Ok) {
            if (!saveProject())
                return;
        } else if (answer != QMessageBox::No) {
            recentOpenPending = false;
            return;
        }
    }
    QString path;
    if (recentOpenPending) {
        path = recentOpenPath;
        recentOpenPending = false;
    } else if (!fileName.isEmpty()) {
        path = fileName;
    } else {
        path = ProjectDialogs::chooseFile(false, this, tr("打开文件"), openFolder, QStringLiteral("*.sm"));
        if (path.isEmpty())
            return;
        openFolder = path.left(int(path.lastIndexOf(QLatin1Char('/'))) + 1);
    }
    noProject = true;
    // A save-as target belongs to the project it was chosen for.
    saveAsTarget.clear();
    saveAsPending = false;
    setWindowTitle(QStringLiteral("VantrelStudio"));
    if (!readProjectFile(path)) {
        enableProjectActions();
        return;
    }
    addRecentFile(path);
    noProject = false;
    enableProjectActions();
    treeActive = true;
    previewsActive = true;
    saved = true;
    needsCompile = true;
    ui->action_save->setEnabled(false);
    QString backslashed = path;
    backslashed.replace(QLatin1Char('/'), QLatin1Char('\\'));
    QStringList parts = backslashed.split(QLatin1Char('\\'));
    QString name = parts.takeLast();
    if (name.endsWith(QLatin1String(".sm")))
        name.chop(3);
    projectInfo->sProjectName = name;
    projectInfo->sProjectFolder = parts.join(QLatin1Char('\\')) + QLatin1Char('\\');
    setWindowTitle(QStringLiteral("VantrelStudio--%1--%2")
                       .arg(backslashed, sceneList.isEmpty() ? QString() : sceneList.first()->sceneName));
    languageViewReady = true;
}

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

bool MainWindow::saveProject()
{
    if (!projectInfo)
        return false;
    QString path;
    if (saveAsPending) {
        path = saveAsTarget;
        path.replace(QLatin1Char('/'), QLatin1Char('\\'));
        setWindowTitle(QStringLiteral("VantrelStudio--%1").arg(path));
        path = saveAsTarget;
    } else {
        if (!projectInfo->sProjectFolder.endsWith(QLatin1Char('\\')) && !projectInfo->sProjectFolder.endsWith(QLatin1Char('/')))
            projectInfo->sProjectFolder += QLatin1Char('\\');
        path = !saveAsTarget.isEmpty() ? saveAsTarget
                                       : projectInfo->sProjectFolder + projectInfo->sProjectName + QStringLiteral(".sm");
    }
    // The folder is kept with backslashes; the file system here takes slashes.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return SaveProjectToFile(path, 1);
}

void MainWindow::closeProject()
{
    if (compiling)
        return;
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
    }
    noProject = true;
    enableProjectActions();
    treeActive = false;
    previewsActive = false;
    saveAsTarget.clear();
    saveAsPending = false;
    setWindowTitle(tr("VantrelStudio"));
}

void MainWindow::on_action_save_as_triggered()
{
    qDebug() << "save as::::::::::";
    saveAsTarget = ProjectDialogs::chooseFile(true, nullptr, englishUi ? tr("Save As") : tr("另存为"), openFolder,
                                              tr("VantrelStudio (*.sm)"));
    if (saveAsTarget.isEmpty())
        return;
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

void MainWindow::wireProjectActions()
{
    connect(ui->action_new_pro, &QAction::triggered, this, &MainWindow::createprodlg);
    connect(ui->action_open_pro, &QAction::triggered, this, qOverload<>(&MainWindow::createopenprodlg));
    connect(ui->action_save, &QAction::triggered, this, &MainWindow::createsavedlg);
    connect(ui->action_close, &QAction::triggered, this, &MainWindow::closeProject);
}
