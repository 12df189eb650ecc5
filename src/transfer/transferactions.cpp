/*
 * Runs the studio's transfer commands and guards the shared compile folder with a marker file. The
 * offline simulation and the download claim the marker first, then ask the host for a compile that
 * ends in the wanted step; a download whose project is up to date goes straight to
 * StartDownload(). The simulator is started as a separate process and remembered here, so that the
 * next start or dropSimulator() can end it. Dialogs and threads see the project through hooks,
 * which build a new DownloadProject at each request.
 */
#include "transfer/transferactions.h"

#include "compiler/compileresult.h"
#include "core/apppaths.h"
#include "core/claimfiles.h"
#include "core/globals.h"
#include "core/panelmodel.h"
#include "core/safewrite.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "core/langpick.h"
#include "editor/vtldrawscene.h"
#include "format/transferblock.h"
#include "project/project.h"
#include "project/projectcontext.h"
#include "transfer/currentversiondlg.h"
#include "transfer/downloaddlg.h"
#include "transfer/downloadproject.h"
#include "transfer/downloadtrd.h"
#include "transfer/serialdownloadtrd.h"
#include "transfer/simulatorlaunch.h"
#include "transfer/transferfiles.h"
#include "transfer/transferhost.h"
#include "transfer/upgradedlg.h"
#include "transfer/uploaddlg.h"

#include <QDebug>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

namespace {

// Called with the Chinese text first and the English one second.
constexpr LangPick pickTransferactions;

// A box with one button of the given text.
void warnWithButton(QWidget *parent, const QString &title, const QString &text, const QString &button)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    box.addButton(button, QMessageBox::AcceptRole);
    VtlDialogs::execBox(box);
}

// Flattens the open project and the compile result into one value. Missing system parameters or
// settings are tolerated: their fields keep the defaults of DownloadProject, and the family is
// then derived from an empty model name.
DownloadProject projectOf(const Project &open, const CompileResult &result)
{
    DownloadProject project;
    project.folder = AppPaths::programFolder();
    project.englishUi = englishUi;
    project.projectVersion = open.projectVersion;
    project.fontOption = result.fontOption;
    if (const SystemParams *params = open.systemParams) {
        project.modelName = params->sModelName;
        project.startScreen = params->bStartScreen && !params->sStartScreenPicture.isEmpty();
        project.orientation = params->nOrientation;
        // Every link adds an entry, even one without a protocol, so positions in project.links
        // match those in plcLinks. Only the first protocol of a link supplies the maker and the
        // driver.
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
    project.family = PanelModel::series(project.modelName);
    if (SystemSettings *settings = open.systemSettings) {
        project.hasDataLogs = !settings->vHisdatalog.isEmpty();
        project.needUpload = settings->bNeedUpLoad;
        project.highLevelPassword = settings->bHighLevelPWD;
        project.uploadPassword = settings->bUploadPWD;
        project.uploadPasswordText = settings->sUploadPWD;
        // Holds a pointer to the project's context, not a copy, so the function must not be called
        // after that context is gone.
        project.rewriteSysPara = [context = &open.context()] { return context->writeSysPara(); };
    }
    for (const MacroRecord &macro : open.macros)
        project.macroNames << macro.sName;
    // A null scene still adds a blank entry. Screen i of the download is thereby always scene i of
    // the project.
    for (int i = 0; i < open.sceneList.size(); ++i) {
        DownloadProject::Screen screen;
        if (const VtlDrawScene *scene = open.sceneList.at(i)) {
            screen.name = scene->sceneName;
            screen.width = int(scene->width());
            screen.height = int(scene->height());
        }
        // The compile result is read for indexes 0 to 199 only. Screen 200 and later ones are
        // listed with name and size, but their lengths keep the defaults.
        if (i < 200) {
            screen.sheetPictureLength = result.sheetPictureLength[i];
            screen.controlPictureLengthSum = result.controlPictureLengthSum[i];
            screen.screenControlBytes = result.screenControlBytes[i];
        }
        project.screens << screen;
    }
    return project;
}

// Asks before going on when another compile or download is being prepared; else marks one.
bool claimMarker(QWidget *parent)
{
    // The existence of the file is the whole signal; its content is empty and is not read here.
    if (QFile::exists(ClaimFiles::transfer())) {
        const int answer = VtlDialogs::ask(
            parent, QMessageBox::Information, pickTransferactions(QObject::tr("提示"), QObject::tr("Prompt")),
            pickTransferactions(QObject::tr("有其他组态正在编译中，继续可能会造成文件冲突，是否继续"),
                 QObject::tr("There are other configurations are being compiled, continue to be possible to cause the file conflict, whether to continue?")),
            QMessageBox::Ok | QMessageBox::Cancel);
        // After Ok the command goes on under the marker already present and writes none of its
        // own. Later steps that remove the marker remove that same file.
        return answer == QMessageBox::Ok;
    }
    safeWriteFile(ClaimFiles::transfer(), QByteArray());
    return true;
}

} // namespace

// Keeps references to the project, the result and the host, so all three must outlive this object.
// The lambdas need this-> because the constructor's parameters hide the members of the same name
// and are not captured.
TransferActions::TransferActions(Project &project, CompileResult &result, TransferHost &host, QObject *parent)
    : QObject(parent), project(project), result(result), host(host)
{
    // The download dialog and threads read the open project through the hooks, taken
    // afresh at each use: opening a project replaces its records.
    hooks.project = [this] { return projectOf(this->project, this->result); };
    hooks.setFontOption = [this](int option) { this->result.fontOption = option; };
    hooks.compileSettings = [this] {
        // A project without system settings has nothing to compile here, which counts as success.
        return !this->project.systemSettings || this->project.context().compileSettings();
    };
    hooks.mainWindow = [this] { return this->host.parentWidget(); };

    // The hooks must be filled in before this point, since both threads are handed them on
    // construction.
    usbDownloadThread = new downloadTrd(hooks, this);
    serialDownloadThread = new SerialDownLoadTrd(hooks, this);
}

TransferActions::~TransferActions()
{
    // A simulator started from here keeps running on its own when the studio goes.
}

void TransferActions::dropSimulator()
{
    if (simulator) {
        // deleteLater() leaves the destruction to the event loop, and destroying a QProcess kills
        // a program still running in it. The pointer is cleared at once, so simulatorProcess()
        // does not hand out a dying object.
        simulator->deleteLater();
        simulator = nullptr;
    }
}

void TransferActions::ExecuteOffLineMonitor()
{
    if (!claimMarker(host.parentWidget()))
        return;
    if (!project.saved) {
        const int answer = VtlDialogs::ask(host.parentWidget(), QMessageBox::Information, pickTransferactions(tr("提示"), tr("Prompt")),
                                           pickTransferactions(tr("运行离线模拟之前要保存工程，是否保存?"),
                                                tr("To save the project before running offline simulation, save?")),
                                           QMessageBox::Ok | QMessageBox::Cancel);
        if (answer != QMessageBox::Ok) {
            // The marker was claimed before the question, so declining the save has to give it
            // back. Otherwise the next transfer would warn about a compile that does not exist.
            QFile::remove(ClaimFiles::transfer());
            return;
        }
        host.saveProject();
    }
    // A refused start leaves no compile behind; a compile already running keeps its marker.
    if (!host.compileThen(CompileThenSimulator))
        QFile::remove(ClaimFiles::transfer());
}

void TransferActions::USB_DownLoad()
{
    if (!claimMarker(host.parentWidget()))
        return;
    // Compiled files that are up to date are used as they are, and the marker claimed above stays
    // in place while StartDownload() runs.
    if (!project.needsCompile) {
        StartDownload();
        return;
    }
    // A refused start leaves no compile behind; a compile already running keeps its marker.
    if (!host.compileThen(CompileThenDownload))
        QFile::remove(ClaimFiles::transfer());
}

void TransferActions::UpGrade()
{
    // The upgrade, the upload and the version query claim no marker and start no compile. Each
    // dialog runs modally and is then left to the event loop to delete.
    auto *dialog = new UpGradeDlg(hooks, host.parentWidget());
    VtlDialogs::execDialog(*dialog);
    dialog->deleteLater();
}

void TransferActions::OnCreatUploadDlg()
{
    auto *dialog = new QUpLoadDlgEx(host.parentWidget());
    VtlDialogs::execDialog(*dialog);
    dialog->deleteLater();
}

void TransferActions::VersionDlg()
{
    auto *dialog = new CurrentVersionDlg(hooks, host.parentWidget());
    VtlDialogs::execDialog(*dialog);
    dialog->deleteLater();
}

void TransferActions::setUsbDriver()
{
    // The installer is looked for in the program folder only, never along PATH.
    const QString program = AppPaths::inProgramFolder(QStringLiteral("vtlusb"));
    // The second argument carries the language: 1 for English, 0 for Chinese.
    const QStringList arguments{QStringLiteral("0"), QString::number(englishUi ? 1 : 0)};
    // Success here means that the installer was launched. It runs detached, so how it ends is not
    // known to the studio.
    if (QFileInfo(program).isExecutable()
        && QProcess::startDetached(program, arguments, AppPaths::programFolder()))
        return;
    if (englishUi)
        warnWithButton(host.parentWidget(), QStringLiteral("VantrelStudio"),
                       tr("Update usb driver %1 failed,please Update operation again").arg(QStringLiteral("vtlusb.exe")),
                       tr("Ensure"));
    else
        warnWithButton(host.parentWidget(), QStringLiteral("VantrelStudio"),
                       tr("更新usb驱动 %1 失败，请重新更新操作！").arg(QStringLiteral("vtlusb.exe")), tr("确定"));
}

void TransferActions::StartDownload()
{
    qDebug() << "StartDownload";
    // The panel takes neither file above this size; say so before the dialog opens.
    const struct { QString file; QString text; } limits[] = {
        {TransferFiles::controlPara(),
         pickTransferactions(tr("控件数目过多，下位无法支持，请适当删除"),
              tr("The controls  number is too much, we can not support, please delete some"))},
        {TransferFiles::projectArchive(),
         pickTransferactions(tr("组态过大，下位无法支持，请适当删除"),
              tr("The configuration is too big, who can not support, please delete the appropriate"))},
    };
    for (const auto &limit : limits) {
        // The limit itself is still accepted; one byte more is refused. A missing file has size 0
        // for QFileInfo and passes this test.
        if (QFileInfo(AppPaths::inProgramFolder(limit.file)).size() > qint64(VTL_XFER_MAX_LARGE_FILE)) {
            // Given back before the box opens, so the marker does not stand while the warning
            // waits for the user.
            QFile::remove(ClaimFiles::transfer());
            VtlDialogs::ask(host.parentWidget(), QMessageBox::Warning, QStringLiteral("VantrelStudio"), limit.text,
                            QMessageBox::Ok);
            return;
        }
    }
    auto *dialog = new DownLoadDlg(hooks, host.parentWidget());
    VtlDialogs::execDialog(*dialog);
    dialog->deleteLater();
}

void TransferActions::StartSimulator_off()
{
    // Both are released ahead of every return below, so a refused or failed start does not leave
    // the project marked as compiling.
    QFile::remove(ClaimFiles::transfer());
    project.compiling = false;
    const SystemParams *params = project.systemParams;
    // Checked before the old simulator is touched: a refusal for orientation 2 leaves one that is
    // already running alone.
    if (params && params->nOrientation == 2) {
        warnWithButton(host.parentWidget(), QStringLiteral("VantrelStudio"), tr("目前模拟器不支持垂直模拟功能!"), tr("确定"));
        return;
    }
    if (simulator)
        simulator->deleteLater();   // ends a simulator still running from it
    // No parent is given on purpose of lifetime: a child would be destroyed with this object, and
    // its program killed with it.
    simulator = new QProcess;

    // Without system parameters the model name is empty. An empty program name in return means
    // that the model has no simulator, and the code then falls through to the warning.
    const QString program = SimulatorLaunch::programForModel(params ? params->sModelName : QString(),
                                                             project.isNewPlatformModel() != 0);
    // Started from the program folder by its full path, never looked up along PATH.
    const QString path = AppPaths::inProgramFolder(program);
    bool started = false;
    if (!program.isEmpty() && QFileInfo(path).isExecutable()) {
        simulator->setWorkingDirectory(AppPaths::programFolder());
        simulator->start(path, QStringList(), QIODevice::ReadWrite);
        // Blocks the calling thread until the program has started or failed, for 30 seconds at
        // most.
        started = simulator->waitForStarted(30000);
    }
    if (started) {
        // The simulator loads a macro's variables and writes them back, but runs no macro code.
        const bool hasMacros = std::any_of(project.macros.cbegin(), project.macros.cend(),
                                           [](const MacroRecord &m) { return m.isMacro; });
        // One record with isMacro set is enough for the notice, and it appears only once the
        // simulator is really up.
        if (hasMacros)
            emit project.message(tr("模拟器不运行宏指令的代码：宏只读取并写回它的变量"), MSG_WARNING);
        return;
    }
    // Reached when the model has no simulator, when the file is absent or not executable, and when
    // the start failed. In the first case the name in the message is empty.
    if (englishUi)
        warnWithButton(host.parentWidget(), QStringLiteral("VantrelStudio"),
                       tr("Failed to load the file%1. Please reinstall the software！").arg(program), tr("确定"));
    else
        warnWithButton(host.parentWidget(), QStringLiteral("VantrelStudio"),
                       tr("载入文件 %1 失败，请重新安装软件！").arg(program), tr("确定"));
}

void TransferActions::on_action_online_simulation_triggered()
{
    QMessageBox box(QMessageBox::NoIcon, QString(),
                    pickTransferactions(tr("该功能暂时未开放！"), tr("functionality is temporarily not open")), QMessageBox::Ok,
                    host.parentWidget());
    VtlDialogs::execBox(box);
}
