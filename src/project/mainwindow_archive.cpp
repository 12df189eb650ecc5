// The project archive of the main window: packing for the compile and the Compress dialog.
#include "mainwindow/mainwindow.h"

#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "project/compressdialog.h"
#include "project/projectarchive.h"

// Built on the first call and then reused, so the callbacks are wired once; the window owns it as
// QObject parent. The lambdas capture the window and look up its members when they run. They must
// not hold systemParams or projectInfo themselves, because resetProjectData deletes and replaces
// both.
ProjectArchiver *MainWindow::archiver()
{
    if (projectArchiver)
        return projectArchiver;
    projectArchiver = new ProjectArchiver(this);
    ArchiveProject &p = projectArchiver->project;
    p.scenes = [this] { return sceneList; };
    p.startScene = [this] { return startScene; };
    // Without systemParams the start screen counts as off, and its picture path reads as empty.
    p.startScreenOn = [this] { return systemParams && systemParams->bStartScreen; };
    p.startScreenPicture = [this] { return systemParams ? systemParams->sStartScreenPicture : QString(); };
    p.setStartScreenPicture = [this](const QString &path) {
        if (systemParams)
            systemParams->sStartScreenPicture = path;
    };
    p.projectName = [this] { return projectInfo ? projectInfo->sProjectName : QString(); };
    p.exportPicture = [this](const QString &source, QSizeF target) { return exportPicture(source, target); };
    p.collectItemPictures = [this](QItemGroup *item, QMap<QString, QString> &renames) {
        collectItemPictures(item, renames);
    };
    p.restoreItemPictures = [this](QItemGroup *item, const QMap<QString, QString> &renames) {
        restoreItemPictures(item, renames);
    };
    p.clearExports = [this] { pictureExportMap.clear(); };
    // values() keeps repeats, so a file stored under two keys appears twice in this list.
    p.exportedFiles = [this] { return QStringList(pictureExportMap.values()); };
    p.saveProject = [this](const QString &path) { return SaveProjectToFile(path, 0); };
    return projectArchiver;
}

// errorText may be null. When given, it is overwritten on success too, so the return value decides
// the outcome.
bool MainWindow::packProject(const QString &archivePath, QString *errorText)
{
    const ProjectArchive::Result result = archiver()->packProject(archivePath);
    if (errorText)
        *errorText = result.error;
    return result.ok;
}

bool MainWindow::unpackProject(const QString &archivePath, const QString &projectPath, QString *errorText)
{
    const ProjectArchive::Result result = archiver()->unpackProject(archivePath, projectPath);
    if (errorText)
        *errorText = result.error;
    return result.ok;
}

void MainWindow::on_actionCompress_triggered()
{
    Compress dialog(archiver(), &exportVectorAsPng, this);
    // Packing needs an open project but unpacking does not, so the dialog opens in both cases with
    // the packing group switched off.
    dialog.setPackingDisabled(noProject);
    VtlDialogs::execDialog(dialog);
}
