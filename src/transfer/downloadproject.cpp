#include "transfer/downloadproject.h"

#include "core/apppaths.h"
#include "core/globals.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "editor/vtldrawscene.h"
#include "mainwindow/mainwindow.h"

#include <QDir>

QString DownloadProject::path(const QString &relative) const
{
    return QDir(folder).filePath(relative);
}

DownloadProject DownloadProject::fromMainWindow(const MainWindow *window)
{
    DownloadProject project;
    project.folder = AppPaths::programFolder();
    project.englishUi = ::englishUi;
    if (!window)
        return project;
    project.projectVersion = window->projectVersion;
    project.fontOption = window->fontOption;
    if (const SystemParams *params = window->systemParams) {
        project.modelName = params->sModelName;
        project.startScreen = params->bStartScreen && !params->sStartScreenPicture.isEmpty();
        for (const PlcLink &link : params->plcLinks) {
            LinkDevice device;
            if (!link.protocols.isEmpty()) {
                device.hasDevice = true;
                device.maker = link.protocols.first().sMaker;
                device.driverName = link.protocols.first().driver.sDriverName;
            }
            project.links << device;
        }
    }
    project.family = MainWindow::modelFamily(project.modelName);
    if (const SystemSettings *settings = window->systemSettings) {
        project.hasDataLogs = !settings->vHisdatalog.isEmpty();
        project.needUpload = settings->bNeedUpLoad;
        project.highLevelPassword = settings->bHighLevelPWD;
        project.uploadPassword = settings->bUploadPWD;
        project.uploadPasswordText = settings->sUploadPWD;
        SystemSettings *writable = window->systemSettings;
        project.rewriteSysPara = [writable] { return writable->writeSysPara(); };
    }
    for (int i = 0; i < window->scenes.size(); ++i) {
        Screen screen;
        if (const VtlDrawScene *scene = window->scenes.at(i)) {
            screen.name = scene->sceneName;
            screen.width = int(scene->width());
            screen.height = int(scene->height());
        }
        if (i < 200) {
            screen.sheetPictureLength = window->sheetPictureLength[i];
            screen.controlPictureLengthSum = window->controlPictureLengthSum[i];
            screen.screenControlBytes = window->screenControlBytes[i];
        }
        project.screens << screen;
    }
    return project;
}
