#include "project/projectactions.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QSet>
#include <QSettings>
#include <QTimer>
#include <QUndoStack>
#include <QWidget>

#include "core/apppaths.h"
#include "core/lastfolder.h"
#include "core/globals.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "core/vtlfiledialog.h"
#include "editor/vtldrawscene.h"
#include "items/classcast.h"
#include "items/vtldrawitembase.h"
#include "items/vtlitemdata.h"
#include "newproject/qnewprodlgex.h"
#include "project/compressdialog.h"
#include "project/project.h"
#include "project/projectarchive.h"
#include "project/projectfile.h"
#include "project/projecthost.h"
#include "project/projecttitle.h"
#include "format/itemkinds.h"

namespace {

const QString kRecentFiles = QStringLiteral("recentFileList");
constexpr int kRecentCount = 4;

} // namespace

ProjectActions::ProjectActions(Project &project, ProjectHost &host, QObject *parent)
    : QObject(parent), project(project), host(host), projectArchiver(new ProjectArchiver(project, this))
{
    // The archive's project file shows its boxes over the frame.
    projectArchiver->project.saveProject = [this](const QString &path) {
        return ProjectFile::write(this->project, path, 0, this->host.dialogParent());
    };
}

ProjectActions::~ProjectActions() { freeRetiredScenes(); }

bool ProjectActions::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        paintedSincePass = true;
    // A box or a dialog of the read (a password, an error) shows the frame behind it: with
    // no project open, as before the read.
    if (actionsOffPending && event->type() == QEvent::Show && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->isWindow()) {
        actionsOffPending = false;
        host.enableProjectActions();
        host.foldTree();
    }
    return QObject::eventFilter(watched, event);
}

void ProjectActions::freeRetiredScenesWhenShown()
{
    if (retiredScenes.isEmpty() || watchingLoop)
        return;
    // The open itself paints in the passes that follow it.
    paintedSincePass = true;
    passesWaited = 0;
    watchingLoop = true;
    qApp->installEventFilter(this);
    QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance();
    for (auto signal : {&QAbstractEventDispatcher::awake, &QAbstractEventDispatcher::aboutToBlock})
        loopPasses.append(connect(loop, signal, this, &ProjectActions::loopPassed));
}

void ProjectActions::loopPassed()
{
    // The window paints in several passes while its docks, tabs and tree settle; a window
    // that keeps painting (an animation) is waited for no more than a few passes.
    constexpr int kMostPasses = 16;
    if (paintedSincePass && ++passesWaited < kMostPasses) {
        paintedSincePass = false;
        return;
    }
    freeRetiredScenes();
    host.freeRetiredTreeRows();
}

void ProjectActions::retireScenes()
{
    QList<VtlDrawScene *> scenes = project.sceneList;
    if (project.startScene)
        scenes.append(project.startScene);
    project.sceneList.clear();
    project.startScene = nullptr;
    for (VtlDrawScene *scene : std::as_const(scenes)) {
        // What a deletion would do to the views at once: none shows the old screen.
        const QList<QGraphicsView *> views = scene->views();
        for (QGraphicsView *view : views)
            view->setScene(nullptr);
        retiredScenes.append(scene);
    }
}

void ProjectActions::freeRetiredScenes()
{
    // A scene deleted before its turn (by a parent) is skipped.
    const QVector<QPointer<VtlDrawScene>> scenes = std::exchange(retiredScenes, {});
    if (watchingLoop) {
        watchingLoop = false;
        qApp->removeEventFilter(this);
        for (const QMetaObject::Connection &c : std::as_const(loopPasses))
            disconnect(c);
        loopPasses.clear();
    }
    for (const QPointer<VtlDrawScene> &scene : scenes)
        delete scene.data();
}

bool ProjectActions::saveBeforeLeaving(const QString &chineseText)
{
    if (project.saved)
        return true;
    const int answer = VtlDialogs::ask(host.dialogParent(), QMessageBox::Information,
                                       englishUi ? tr("Prompt") : tr("提示"),
                                       englishUi ? tr("Is Save The Current Project ?") : chineseText,
                                       QMessageBox::Ok | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Ok)
        return saveProject();
    return answer == QMessageBox::No;
}

// --- new ---

void ProjectActions::resetProjectData()
{
    host.releaseSimulator();
    // Scenes of an earlier project (a close keeps them) go with its records.
    if (!project.sceneList.isEmpty() || project.startScene)
        host.resetScreenTree();
    auto *params = new SystemParams;
    params->linkSettings.append(LinkSetting());
    QStringList linkNames;
    for (int n = 0; n < 2; ++n) {
        PlcLink link;
        link.nLinkNo = n;
        link.sLinkName = n == 0 ? tr("COM1") : tr("COM2");
        link.nPort = n;
        linkNames << link.sLinkName;
        params->plcLinks.append(link);
    }
    project.replaceRecords(params, new SystemSettings, new ProjectInfo);
    project.projectVersion = kProjectVersion;
    host.setLinkEntries(linkNames);
    host.setTitle(QStringLiteral("VantrelStudio"));
    project.macros.clear();
    project.macroVariableList.clear();
    project.itemIdList.clear();
    project.loadedVersion = kProjectVersion;
    // A save-as target belongs to the project it was chosen for.
    project.saveAsTarget.clear();
    project.notifyReset();
}

void ProjectActions::createprodlg()
{
    if (project.compiling)
        return;
    if (treeIsActive) {
        // Cancel, or a project that could not be saved, keeps everything as it was.
        if (!saveBeforeLeaving(tr("是否保存当前工程")))
            return;
        host.clearTree();
        project.noProject = true;
        treeIsActive = false;
        host.enableProjectActions();
        host.resetScreenTree();
        host.clearMessages();
        host.resetCurrentScene();
        host.setTitle(QStringLiteral("VantrelStudio"));
        resetProjectData();
        host.showLanguages(project.systemParams->languageNames);
    } else {
        host.clearTree();
        resetProjectData();
        host.showLanguages(project.systemParams->languageNames);
        treeIsActive = true;
    }

    host.clearScreenTabs();

    qNewProDlgEx dialog(&host.newProjectHost(), host.dialogParent(), &project.lastPicturePath);
    if (VtlDialogs::execDialog(dialog) != QDialog::Accepted) {
        host.setLinkEntries({});
        treeIsActive = false;
        return;
    }
    treeIsActive = true;

    // The first device of the link the dialog chose.
    const ProjectInfo *info = project.projectInfo;
    SystemParams *params = project.systemParams;
    PlcProtocol device;
    device.sDeviceName = info->sPortField;
    const QString makerText = info->sPortChoice1;
    const int paren = int(makerText.lastIndexOf(QLatin1Char('(')));
    device.sMaker = paren < 0 ? makerText : makerText.left(paren);
    device.sProtocol = info->sPortChoice2;
    device.nStation = 1;
    device.nTimeout = 1000;
    device.nMaxLength = 32;
    device.nRetry = 3;
    device.nInterval = 10;
    device.nCycleTime = 1;
    device.driver = PlcDriverInfo();
    for (const PlcRegisterList &maker : std::as_const(project.plcDrivers)) {
        if (maker.sMakerKey != device.sMaker)
            continue;
        for (const PlcDriverInfo &d : maker.drivers) {
            if (d.sDriverName != device.sProtocol)
                continue;
            device.driver = d;
            device.nStation = d.DefaultStation;
            device.nTimeout = d.DefaultTimeout;
            device.nMaxLength = d.DefaultMaxRwLen;
            device.nRetry = d.DefaultRetryTimes;
            device.nInterval = d.DefaultIntervalTime;
            device.nCycleTime = d.DefaultCollectRate;
            break;
        }
        break;
    }
    device.sExtraText1 = QStringLiteral("192.168.1.100");
    device.nExtraValue1 = 12345;
    device.bExtraFlag = false;
    device.nExtraValue2 = 0;
    device.sExtraText2 = QStringLiteral("LW0");

    const QString port = info->sPortName;
    const int linkIndex = port == QLatin1String("COM1") ? 0 : port == QLatin1String("COM2") ? 1 : -1;
    if (linkIndex >= 0 && linkIndex < params->plcLinks.size()) {
        host.addLinkDevice(linkIndex, device.sDeviceName);
        params->plcLinks[linkIndex].protocols.append(device);
        host.applyDriverDefaultsToLink(linkIndex);
    }
    const QString ports = params->sComPortsText;
    for (int i = 0; i < 2; ++i)
        host.setLinkEntryEnabled(i, ports.contains(i == 0 ? QLatin1String("COM1") : QLatin1String("COM2")));

    host.refreshScreenTabs();
    host.scrollViewToStart();
    host.showResolution(params->sResolutionText);
    // The title names the new project's file as after an open.
    if (!project.sceneList.isEmpty())
        host.setTitle(ProjectTitle::windowTitle(project, project.sceneList.first()->sceneName));
    qDebug() << "bExist !!!" << params->sResolutionText;
    project.needsCompile = true;
}

// --- open ---

void ProjectActions::createopenprodlg()
{
    if (project.compiling)
        return;
    createopenprodlg(QString());
}

void ProjectActions::openRecentFile(const QString &path)
{
    if (project.compiling)
        return;
    recentOpenPath = path;
    qDebug() << "openRecentFile: " << recentOpenPath;
    recentOpenPending = true;
    createopenprodlg();
}

void ProjectActions::createopenprodlg(const QString &fileName)
{
    if (!project.noProject && !saveBeforeLeaving(tr("是否保存当前工程？"))) {
        recentOpenPending = false;
        return;
    }
    QString path;
    if (recentOpenPending) {
        path = recentOpenPath;
        recentOpenPending = false;
    } else if (!fileName.isEmpty()) {
        path = fileName;
    } else {
        // The open starts where the newest recent project lies.
        const QStringList recent = recentFiles();
        if (!recent.isEmpty())
            LastFolder::set(LastFolder::folderOf(QFileInfo(recent.first()).absoluteFilePath()));
        path = VtlDialogs::openFileName(host.dialogParent(), tr("打开文件"), startFolder(), QStringLiteral("*.sm"));
        // No file chosen: the project that is open stays open, as it was.
        if (path.isEmpty())
            return;
        LastFolder::set(LastFolder::folderOf(path));
    }

    host.clearPageMemory();
    freeRetiredScenes();
    if (!project.noProject) {
        project.noProject = true;
        treeIsActive = false;
        // The actions go off only when the frame is seen without a project: a box of the read
        // or a read that failed. Off and on again within one pass of the event loop, they
        // repainted every toolbar button and the toolbox (nearly the whole window).
        actionsOffPending = true;
        retireScenes();
        host.resetScreenTreeUnfolded();
        host.clearLanguages();
    }
    host.dropProjectBranches();
    const QDir exports(AppPaths::inProgramFolder(QStringLiteral("resource")));
    if (exports.exists()) {
        for (const QString &entry : exports.entryList(QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(exports.filePath(entry));
    }
    resetProjectData();
    host.setTitle(QStringLiteral("VantrelStudio"));
    host.clearMessages();

    if (QFileInfo(path).isFile())
        project.lastPicturePath = Project::firstPicturePath();
    const bool watchShows = actionsOffPending;
    if (watchShows)
        qApp->installEventFilter(this);
    QHash<const VtlDrawScene *, OpenedScreen> surveys;
    NumberedItems numbered;
    const auto survey = [&surveys, &numbered](VtlDrawScene *scene, const QList<QGraphicsItem *> &withIds) {
        surveys.insert(scene, surveyOpenedScreen(scene));
        numbered.insert(scene, withIds);
    };
    const ProjectFile::ReadResult read = ProjectFile::read(project, path, host.dialogParent(), {}, survey);
    // Told while the shows are still watched, as a box of the read itself would be.
    if (read.hasBox())
        VtlDialogs::ask(host.dialogParent(), read.icon, read.title, read.text, QMessageBox::Ok);
    if (watchShows)
        qApp->removeEventFilter(this);
    const bool unseen = std::exchange(actionsOffPending, false);
    if (!read) {
        // Nothing of the file stays: no project is open, and the tree shows it folded.
        if (unseen)
            host.foldTree();
        freeRetiredScenes();
        host.freeRetiredTreeRows();
        host.dropProjectBranches();
        host.enableProjectActions();
        return;
    }
    addRecentFile(path);
    // A new project's folder is first looked for beside the one opened.
    LastFolder::chose(LastFolder::Kind::Project, path);

    VtlDrawScene *first = project.sceneList.first();
    host.resetCurrentScene();
    host.showFirstScene(first);
    project.undoStack->clear();
    project.noProject = false;
    host.enableSavedProjectActions();
    treeIsActive = true;
    project.setSaved(true);
    project.needsCompile = true;
    host.setSaveEnabled(false);
    host.showOpenedProjectTree(numbered);

    // The description keeps the folder with backslashes, as the project file stores it.
    QString backslashed = path;
    backslashed.replace(QLatin1Char('/'), QLatin1Char('\\'));
    QStringList parts = backslashed.split(QLatin1Char('\\'));
    QString name = parts.takeLast();
    if (name.endsWith(QLatin1String(".sm")))
        name.chop(3);
    project.projectInfo->sProjectName = name;
    project.projectInfo->sProjectFolder = parts.join(QLatin1Char('\\')) + QLatin1Char('\\');
    host.setTitle(ProjectTitle::windowTitle(project, first->sceneName));
    host.showLanguages(project.systemParams->languageNames);

    qDebug() << "open:start";
    host.refreshScreenTabs();
    tidyOpenedScenes(surveys);
    host.showEditingDocks();
    project.projectVersion = kProjectVersion;
    host.scrollViewToStart();
    QFile::remove(AppPaths::inProgramFolder(QStringLiteral("mlmacro/ml/ml.jar")));
    qDebug() << "open:end";
    host.showControlCount(int(first->topLevelItems().size()));
    host.showResolution(project.systemParams->sResolutionText);
    host.applyLanguage(0);
    // The old screens go when the event loop has shown the new ones.
    freeRetiredScenesWhenShown();
}

namespace {
// Whether the item's own transforms keep a box from going flat: each one invertible.
bool ownTransformsKeepSize(const QGraphicsItem *item)
{
    return item->scale() != 0 && item->transform().isInvertible() && item->transformations().isEmpty();
}

// The outermost pictures at or below item whose box in the scene is empty: one deleted takes
// its parts with it, and one inside another goes with that one. A box can be empty in the
// scene only if it is empty itself or a transform on its way there flattens it; only those
// are asked their kind, a look-up in Qt's table of every item's data. Walked from the top
// down, each item's transforms are looked at once, not again for every part below it.
void collectEmptyPictures(QGraphicsItem *item, bool aboveKeepSize, QList<QGraphicsItem *> &found)
{
    const bool keeps = aboveKeepSize && ownTransformsKeepSize(item);
    const QRectF own = item->boundingRect();
    if (!keeps || (own.width() == 0 && own.height() == 0)) {
        const QRectF box = item->sceneBoundingRect();
        if (box.width() == 0 && box.height() == 0 && VtlItemData::kind(item) == KIND_GROUP) {
            found << item;
            return;
        }
    }
    const QList<QGraphicsItem *> parts = item->childItems();
    for (QGraphicsItem *part : parts)
        collectEmptyPictures(part, keeps, found);
}
} // namespace

ProjectActions::OpenedScreen ProjectActions::surveyOpenedScreen(VtlDrawScene *scene)
{
    OpenedScreen survey;
    // Topmost first, as topLevelItems lists them: a scene just read holds no editor aids,
    // and the kept list spares a walk over every part of every control.
    QList<QGraphicsItem *> tops = VtlDrawScene::stackedTopLevelButAids(scene, Qt::DescendingOrder);
    for (QGraphicsItem *top : std::as_const(tops))
        collectEmptyPictures(top, true, survey.emptyPictures);
    // Decided before any goes.
    if (!survey.emptyPictures.isEmpty()) {
        const QSet<QGraphicsItem *> going(survey.emptyPictures.cbegin(), survey.emptyPictures.cend());
        tops.removeIf([&going](QGraphicsItem *top) { return going.contains(top); });
    }
    survey.ids.reserve(tops.size());
    for (QGraphicsItem *item : std::as_const(tops)) {
        if (auto *base = classCast<VtlDrawItemBase>(item))
            survey.ids.append(base->itemId);
    }
    return survey;
}

void ProjectActions::tidyOpenedScenes(const QHash<const VtlDrawScene *, OpenedScreen> &surveys)
{
    // The IDs of the controls, in the order reserveItemId would have kept them, gathered
    // screen by screen; looked up in a set afterwards, sized once: the list's own search made
    // an open of thousands of numbered items quadratic.
    QList<int> ids;
    for (VtlDrawScene *scene : std::as_const(project.sceneList)) {
        // The read surveyed every screen of the list.
        const OpenedScreen survey = surveys.value(scene);
        for (QGraphicsItem *item : survey.emptyPictures) {
            qDebug() << "error static picture!";
            scene->removeItem(item);
            delete item;
        }
        ids += survey.ids;
        // A locked item shows its lock from the open on, as it did when it was locked: at
        // once on the screen shown, on the others when they are first shown.
        scene->showLocksWhenViewed();
        // The trackers follow the loaded items.
        scene->updateTrackers(false);
    }
    QSet<int> reserved;
    reserved.reserve(project.itemIdList.size() + ids.size());
    for (int id : std::as_const(project.itemIdList))
        reserved.insert(id);
    for (int id : std::as_const(ids)) {
        if (!reserved.contains(id)) {
            reserved.insert(id);
            project.itemIdList.append(id);
        }
    }
}

// --- save ---

void ProjectActions::createsavedlg() { saveProject(); }

bool ProjectActions::saveProject()
{
    ProjectInfo *info = project.projectInfo;
    // After a close the records stay but no screen does: there is nothing to save.
    if (!info || project.noProject)
        return false;
    if (!info->sProjectFolder.endsWith(QLatin1Char('\\')) && !info->sProjectFolder.endsWith(QLatin1Char('/')))
        info->sProjectFolder += QLatin1Char('\\');
    return writeProject(!project.saveAsTarget.isEmpty() ? project.saveAsTarget
                                                        : info->sProjectFolder + info->sProjectName + QStringLiteral(".sm"));
}

bool ProjectActions::writeProject(QString path)
{
    // The folder is kept with backslashes; the file system here takes slashes.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!ProjectFile::write(project, path, 1, host.dialogParent()))
        return false;
    host.setSaveEnabled(false);
    addRecentFile(path);
    return true;
}

void ProjectActions::saveAs()
{
    if (project.noProject)
        return;
    QString target = VtlDialogs::saveFileName(nullptr, englishUi ? tr("Save As") : tr("另存为"), startFolder(),
                                              tr("VantrelStudio (*.sm)"), {true, true});
    // Cancelled or not written, the project stays with the file it has: the title, the next
    // Save and the modified state all go on naming it.
    if (target.isEmpty())
        return;
    LastFolder::set(LastFolder::folderOf(target));
    // The recent list and the open dialog show project files by their suffix only.
    if (!target.endsWith(QLatin1String(".sm")))
        target += QStringLiteral(".sm");
    if (!project.projectInfo || !writeProject(target))
        return;
    // Every later save of the project goes there.
    project.saveAsTarget = target;
    LastFolder::chose(LastFolder::Kind::Project, target);
    host.setTitle(QStringLiteral("VantrelStudio--%1").arg(ProjectTitle::filePath(project)));
}

// --- close ---

void ProjectActions::closeProject()
{
    if (project.compiling)
        return;
    const bool keepView = !project.saved;
    if (!saveBeforeLeaving(tr("是否保存当前工程")))
        return;
    project.noProject = true;
    host.enableProjectActions();
    treeIsActive = false;
    host.clearScreenTabs();
    host.clearLanguages();
    host.setLanguagesEnabled(false);
    host.resetScreenTree();
    if (!keepView)
        host.dropSceneView();
    host.setToolboxChecked(false);
    host.clearMessages();
    host.setTitle(tr("VantrelStudio"));
    host.dropProjectBranches();
    host.collapseTree();
    project.saveAsTarget.clear();
    project.notifyReset();
}

// --- archive ---

bool ProjectActions::packProject(const QString &archivePath, QString *errorText, bool vectorsAsPng)
{
    const ProjectArchive::Result result = projectArchiver->packProject(archivePath, vectorsAsPng);
    if (errorText)
        *errorText = result.error;
    return result.ok;
}

bool ProjectActions::unpackProject(const QString &archivePath, const QString &projectPath, QString *errorText)
{
    const ProjectArchive::Result result = projectArchiver->unpackProject(archivePath, projectPath);
    if (errorText)
        *errorText = result.error;
    return result.ok;
}

void ProjectActions::compress()
{
    Compress dialog(projectArchiver, host.dialogParent());
    // The compile packs the same scenes and folders: never both at once.
    dialog.setPackingDisabled(project.noProject || project.compiling);
    VtlDialogs::execDialog(dialog);
}

// --- recent files ---

QString ProjectActions::startFolder()
{
    // The folder every file dialog shares; before any was chosen, the newest recent project's.
    if (!LastFolder::get().isEmpty() && QDir(LastFolder::get()).exists())
        return LastFolder::get();
    const QStringList recent = recentFiles();
    if (!recent.isEmpty()) {
        const QString folder = LastFolder::folderOf(QFileInfo(recent.first()).absoluteFilePath());
        if (QDir(folder).exists())
            return folder;
    }
    return QDir::homePath();
}

namespace {
QStringList projectFilesOf(const QStringList &stored)
{
    QStringList files;
    for (const QString &f : stored) {
        if (f.endsWith(QLatin1String(".sm")))
            files << f;
    }
    return files.mid(0, kRecentCount);
}
} // namespace

QStringList ProjectActions::recentFiles()
{
    QSettings settings;
    return projectFilesOf(settings.value(kRecentFiles).toStringList());
}

void ProjectActions::addRecentFile(const QString &path)
{
    QSettings settings;
    const QStringList stored = settings.value(kRecentFiles).toStringList();
    QStringList files = stored;
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kRecentCount)
        files.removeLast();
    // Opening the newest recent project again leaves the settings file as it is; the menu
    // shows the list just stored, without reading the file back.
    if (files != stored)
        settings.setValue(kRecentFiles, files);
    host.showRecentFiles(projectFilesOf(files));
}

void ProjectActions::updateRecentFiles() { host.showRecentFiles(recentFiles()); }
