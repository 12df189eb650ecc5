// Transfer commands of the main window: download, offline simulation, the driver installer.
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "compiler/compilethrd.h"
#include "core/apppaths.h"
#include "core/globals.h"
#include "core/safewrite.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "format/transferblock.h"
#include "transfer/downloaddlg.h"
#include "transfer/downloadproject.h"
#include "transfer/simulatorlaunch.h"
#include "transfer/transferfiles.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>

namespace {

QString markerFile()
{
    return AppPaths::inProgramFolder(QStringLiteral("gEKip"));
}

QString pick(const QString &chinese, const QString &english)
{
    return englishUi ? english : chinese;
}

// A box with one button of the given text.
void warnWithButton(QWidget *parent, const QString &title, const QString &text, const QString &button)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    box.addButton(button, QMessageBox::AcceptRole);
    VtlDialogs::execBox(box);
}

DownloadProject projectOf(const MainWindow *window)
{
    DownloadProject project;
    project.folder = AppPaths::programFolder();
    project.englishUi = englishUi;
    if (!window)
        return project;
    project.projectVersion = window->projectVersion;
    project.fontOption = window->fontOption;
    if (const SystemParams *params = window->systemParams) {
        project.modelName = params->sModelName;
        project.startScreen = params->bStartScreen && !params->sStartScreenPicture.isEmpty();
        for (const PlcLink &link : params->plcLinks) {
            DownloadProject::LinkDevice device;
            if (!link.protocols.isEmpty()) {
                device.hasDevice = true;
                device.maker = link.protocols.first().sMaker;
                device.driverName = link.protocols.first().driver.sDriverName;
            }
            project.links << device;
        }
    }
    project.family = MainWindow::modelFamily(project.modelName);
    if (SystemSettings *settings = window->systemSettings) {
        project.hasDataLogs = !settings->vHisdatalog.isEmpty();
        project.needUpload = settings->bNeedUpLoad;
        project.highLevelPassword = settings->bHighLevelPWD;
        project.uploadPassword = settings->bUploadPWD;
        project.uploadPasswordText = settings->sUploadPWD;
        project.rewriteSysPara = [settings] { return settings->writeSysPara(); };
    }
    for (int i = 0; i < window->sceneList.size(); ++i) {
        DownloadProject::Screen screen;
        if (const VtlDrawScene *scene = window->sceneList.at(i)) {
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

} // namespace

// Asks before going on when another compile or download is being prepared; else marks one.
static bool claimMarker(QWidget *parent)
{
    if (QFile::exists(markerFile())) {
        const int answer = VtlDialogs::ask(
            parent, QMessageBox::Information, pick(QObject::tr("提示"), QObject::tr("Prompt")),
            pick(QObject::tr("有其他组态正在编译中，继续可能会造成文件冲突，是否继续"),
                 QObject::tr("There are other configurations are being compiled, continue to be possible to cause the file conflict, whether to continue?")),
            QMessageBox::Ok | QMessageBox::Cancel);
        return answer == QMessageBox::Ok;
    }
    safeWriteFile(markerFile(), QByteArray());
    return true;
}

void MainWindow::ExecuteOffLineMonitor()
{
    if (!claimMarker(this))
        return;
    if (!saved) {
        const int answer = VtlDialogs::ask(this, QMessageBox::Information, pick(tr("提示"), tr("Prompt")),
                                           pick(tr("运行离线模拟之前要保存工程，是否保存?"),
                                                tr("To save the project before running offline simulation, save?")),
                                           QMessageBox::Ok | QMessageBox::Cancel);
        if (answer != QMessageBox::Ok) {
            QFile::remove(markerFile());
            return;
        }
        createsavedlg();
    }
    compileThread->compileMode = 3;
    StartCompileThread();
    // A refused start leaves no compile behind; a compile already running keeps its marker.
    if (!compileThread->isRunning() && !compiling) {
        QFile::remove(markerFile());
        compileThread->compileMode = 1;
    }
}

void MainWindow::USB_DownLoad()
{
    if (!claimMarker(this))
        return;
    if (!needsCompile) {
        StartDownload();
        return;
    }
    compileThread->compileMode = 2;
    StartCompileThread();
    // A refused start leaves no compile behind; a compile already running keeps its marker.
    if (!compileThread->isRunning() && !compiling) {
        QFile::remove(markerFile());
        compileThread->compileMode = 1;
    }
}

// The firmware upgrade and the upload come with their own dialogs.
void MainWindow::UpGrade() {}

void MainWindow::OnCreatUploadDlg() {}

void MainWindow::setUsbDriver()
{
    // The installer is looked for in the program folder only, never along PATH.
    const QString program = AppPaths::inProgramFolder(QStringLiteral("vtlusb"));
    const QStringList arguments{QStringLiteral("0"), QString::number(englishUi ? 1 : 0)};
    if (QFileInfo(program).isExecutable()
        && QProcess::startDetached(program, arguments, AppPaths::programFolder()))
        return;
    if (englishUi)
        warnWithButton(this, QStringLiteral("VantrelStudio"),
                       tr("Update usb driver %1 failed,please Update operation again").arg(QStringLiteral("vtlusb.exe")),
                       tr("Ensure"));
    else
        warnWithButton(this, QStringLiteral("VantrelStudio"),
                       tr("更新usb驱动 %1 失败，请重新更新操作！").arg(QStringLiteral("vtlusb.exe")), tr("确定"));
}

void MainWindow::StartDownload()
{
    qDebug() << "StartDownload";
    // The panel takes neither file above this size; say so before the dialog opens.
    const struct { QString file; QString text; } limits[] = {
        {TransferFiles::controlPara(),
         pick(tr("控件数目过多，下位无法支持，请适当删除"),
              tr("The controls  number is too much, we can not support, please delete some"))},
        {TransferFiles::projectArchive(),
         pick(tr("组态过大，下位无法支持，请适当删除"),
              tr("The configuration is too big, who can not support, please delete the appropriate"))},
    };
    for (const auto &limit : limits) {
        if (QFileInfo(AppPaths::inProgramFolder(limit.file)).size() > qint64(VTL_XFER_MAX_LARGE_FILE)) {
            QFile::remove(markerFile());
            VtlDialogs::ask(this, QMessageBox::Warning, QStringLiteral("VantrelStudio"), limit.text,
                            QMessageBox::Ok);
            return;
        }
    }
    auto *dialog = new DownLoadDlg(this);
    VtlDialogs::execDialog(*dialog);
    dialog->deleteLater();
}

void MainWindow::StartSimulator_off()
{
    QFile::remove(markerFile());
    compiling = false;
    if (systemParams && systemParams->nOrientation == 2) {
        warnWithButton(this, QStringLiteral("VantrelStudio"), tr("目前模拟器不支持垂直模拟功能!"), tr("确定"));
        return;
    }
    if (simulatorProcess)
        simulatorProcess->deleteLater();   // ends a simulator still running from it
    simulatorProcess = new QProcess;

    const QString program = SimulatorLaunch::programForModel(systemParams ? systemParams->sModelName : QString(),
                                                             isNewPlatformModel() != 0);
    // Started from the program folder by its full path, never looked up along PATH.
    const QString path = AppPaths::inProgramFolder(program);
    bool started = false;
    if (!program.isEmpty() && QFileInfo(path).isExecutable()) {
        simulatorProcess->setWorkingDirectory(AppPaths::programFolder());
        simulatorProcess->start(path, QStringList(), QIODevice::ReadWrite);
        started = simulatorProcess->waitForStarted(30000);
    }
    if (started)
        return;
    if (englishUi)
        warnWithButton(this, QStringLiteral("VantrelStudio"),
                       tr("Failed to load the file%1. Please reinstall the software！").arg(program), tr("确定"));
    else
        warnWithButton(this, QStringLiteral("VantrelStudio"), tr("载入文件 %1 失败，请重新安装软件！").arg(program),
                       tr("确定"));
}

void MainWindow::on_action_online_simulation_triggered()
{
    QMessageBox box(QMessageBox::NoIcon, QString(),
                    pick(tr("该功能暂时未开放！"), tr("functionality is temporarily not open")), QMessageBox::Ok, this);
    VtlDialogs::execBox(box);
}

void MainWindow::wireTransferActions()
{
    connect(ui->action_offline_simulation, &QAction::triggered, this, &MainWindow::ExecuteOffLineMonitor);
    connect(ui->action_USBdownload, &QAction::triggered, this, &MainWindow::USB_DownLoad);
    connect(ui->action_upgrade, &QAction::triggered, this, &MainWindow::UpGrade);
    connect(ui->action_usbdriver, &QAction::triggered, this, &MainWindow::setUsbDriver);
    connect(ui->action_upload, &QAction::triggered, this, &MainWindow::OnCreatUploadDlg);

    // The transfer reaches the open project through pwnd, which is cleared with the window.
    TransferHooks hooks;
    hooks.project = [] { return projectOf(pwnd); };
    hooks.setFontOption = [](int option) {
        if (pwnd)
            pwnd->fontOption = option;
    };
    hooks.compileSettings = [] {
        if (pwnd && pwnd->systemSettings)
            pwnd->systemSettings->compile();
    };
    hooks.mainWindow = []() -> QWidget * { return pwnd; };
    setTransferHooks(hooks);
}
