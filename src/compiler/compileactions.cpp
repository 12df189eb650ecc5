/*
 * Starts a compile from the GUI thread and serves the worker thread while it runs. A start passes
 * state tests, a save prompt and per-screen limits, then claims the project, runs the screen,
 * macro and address checks, and touches the compile folder last, so an earlier refusal leaves the
 * previous output alone. The claim in project.compiling and the worker's compileMode are the state
 * shared between starts: a failure after the claim gives it back, and a refusal puts the mode back
 * to CompileOnly. Messages from the thread arrive queued, and its requests are passed on to the
 * host.
 */
#include "compiler/compileactions.h"
#include "format/controlpara.h"

#include "compiler/compilefiles.h"
#include "compiler/compilehost.h"
#include "compiler/compileorder.h"
#include "compiler/compileresult.h"
#include "compiler/compilethrd.h"
#include "compiler/sceneaccess.h"
#include "core/addresscontext.h"
#include "core/apppaths.h"
#include "core/claimfiles.h"
#include "core/globals.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "core/langpick.h"
#include "editor/vtldrawscene.h"
#include "format/sheetpara.h"
#include "items/qitemgroup.h"
#include "plc/addresstext.h"
#include "project/project.h"
#include "project/projectcontext.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QMessageBox>

#include <algorithm>

namespace {

constexpr LangPick pickCompileactions("CompileActions");

void refuseBox(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Information, pickCompileactions("提示", "Prompt"), text, QMessageBox::Ok, parent);
    VtlDialogs::execBox(box);
}

} // namespace

CompileActions::CompileActions(Project &project, CompileResult &result, CompileHost &host, QObject *parent)
    : QObject(parent), project(project), result(result), host(host), pictures(project, result)
{
    // Goes through the same setter as a later replacement, so the first thread gets the same
    // parent, project pointers and connections.
    setCompileThread(new CompileThrd);
    // A compile that never ended (the studio was killed) left the last good folder aside.
    CompileFiles::restoreEarlierFolder();
}

CompileActions::~CompileActions()
{
    // The thread posts to this object while it runs: it ends before this object goes.
    if (worker) {
        // The stop request has to come before the wait; otherwise the wait would last until the
        // compile ended by itself.
        worker->requestStop();
        // The thread object is not deleted here: as a child of this object it goes in the QObject
        // destructor, by which time its run has returned.
        worker->wait();
    }
}

void CompileActions::setCompileThread(CompileThrd *thread)
{
    // On the first call worker is null and the delete does nothing. A thread being replaced must
    // have finished, because Qt aborts the program when a running QThread is destroyed.
    delete worker;
    worker = thread;
    // Qt refuses a parent that lives in another thread, so the thread object must have been
    // created in the thread this object lives in.
    thread->setParent(this);
    // CompileGui is a private base, so "this" can be handed over as one only from inside this
    // class; outside callers cannot reach the overrides through a CompileActions.
    thread->project = CompileProject{&project, &result, this};
    connect(thread, &CompileThrd::SignalStartDownload, this, &CompileActions::SignalStartDownload);
    connect(thread, &CompileThrd::SignalStartsimulator, this, &CompileActions::SignalStartsimulator);
    // Queued explicitly, so the lambda touches the host from this object's thread. With "this" as
    // the context, rows still waiting are dropped once this object is gone.
    connect(thread, &CompileThrd::message, this,
            [this](const QString &text, MSG_TYPE type) { host.addMessage(text, type); }, Qt::QueuedConnection);
}

CompileThrd *CompileActions::compileThread() const
{
    return worker;
}

bool CompileActions::isRunning() const
{
    // worker is a QPointer and turns null if the thread object is deleted elsewhere, hence the
    // test.
    return worker && worker->isRunning();
}

void CompileActions::requestStop()
{
    if (worker)
        worker->requestStop();
}

bool CompileActions::StartCompileThread()
{
    const ProjectContext::Scope working(project);
    // Puts the mode back, so that a refused download or simulator start does not leave its mode
    // behind for the next plain compile.
    const auto refuse = [this] {
        worker->compileMode = CompileOnly;
        return false;
    };
    // A second start while a compile runs belongs to that compile: its flags, its mode and
    // the marker of the transfer it leads to stay as they are.
    if (worker->isRunning() || project.compiling) {
        qDebug() << "thread->isRunning()";
        return false;
    }
    // This test also covers the checks further down, which use both pointers without testing them
    // again.
    if (!project.systemParams || !project.systemSettings)
        return refuse();
    if (!project.saved) {
        QMessageBox box(QMessageBox::Information, pickCompileactions("提示", "Prompt"),
                        pickCompileactions("编译之前要保存当前工程，是否保存？", "need to save current project before compiled,yes or no?"),
                        QMessageBox::Ok | QMessageBox::Cancel, host.parentWidget());
        if (VtlDialogs::execBox(box) != QMessageBox::Ok)
            return refuse();
        host.saveProject();
    }

    const int languages = project.systemParams->nLanguageCount;
    for (int i = 0; i < project.sceneList.size(); ++i) {
        // The count starts again for each screen. It is raised before it is compared, so a screen
        // with exactly SHEET_CONTROL_LIMIT separate controls passes and the next one is refused.
        int count = 0;
        for (QGraphicsItem *item : SceneAccess::topLevelItems(project.sceneList.at(i))) {
            if (item->type() != QItemGroup::Type)
                continue;
            const int kind = static_cast<QItemGroup *>(item)->kind();
            if (!CompileOrder::isSeparateControl(item, languages))
                continue;
            ++count;
            QString text;
            if (count > SHEET_CONTROL_LIMIT)
                text = pickCompileactions("一个画面控件不能大于100个,请删除一些控件", "One screen can't have more than 100 items,please delete some item");
            else if ((kind == KIND_HISTORY_DATA || kind == KIND_HISTORY_TREND) && project.systemSettings->vHisdatalog.isEmpty())
                text = pickCompileactions("数据采集没有建立，不能使用历史数据显示器和历史趋势图，请删除后重试",
                            "Data collection is not established, and historical data displays and historical trend graphs cannot be used. Please delete and retry.");
            if (!text.isEmpty()) {
                // The first control that breaks a limit ends the start: its screen is selected
                // once the box is closed, and later controls and screens are not looked at.
                refuseBox(host.parentWidget(), text);
                QFile::remove(ClaimFiles::transfer());
                host.selectScene(i);
                return refuse();
            }
        }
    }

    // The flag was read at the top but is taken here, after the dialogs. When another start holds
    // it, this one leaves without resetting the mode, since the mode then belongs to the holder.
    // From here on a failing path must release the claim; a successful start leaves it held for
    // the running compile.
    if (!CompilingClaim::tryClaim(project.compiling))
        return false;
    host.showMessages();
    // Runs before the folder is set aside, so a project with errors does not disturb compile/.
    if (!checkProjectBeforeCompile()) {
        CompilingClaim::release(project.compiling);
        return refuse();
    }
    QString folderError;
    if (!CompileFiles::beginFreshFolder(&folderError)) {
        host.addMessage(pickCompileactions("编译目录无法准备：", "The compile folder cannot be prepared: ") + folderError, MSG_ERROR);
        CompilingClaim::release(project.compiling);
        return refuse();
    }
    // Empties both folders of files before the thread starts; the folders themselves stay.
    for (const char *folder : {"Fonts", "resource"})
        CompileFiles::removeFilesBelow(AppPaths::inProgramFolder(QLatin1String(folder)));
    worker->start(QThread::InheritPriority);
    return true;
}

bool CompileActions::startCompileFor(CompileMode mode)
{
    worker->compileMode = mode;
    // The result is ignored on purpose: it is also false when a compile already runs, which counts
    // as success here. The state tested below decides instead.
    StartCompileThread();
    // A refused start leaves no compile behind; a compile already running keeps its mode.
    if (!worker->isRunning() && !project.compiling) {
        worker->compileMode = CompileOnly;
        return false;
    }
    return true;
}

bool CompileActions::checkProjectBeforeCompile()
{
    // Clears the rows of the previous run first, so the panel shows what this check finds.
    host.clearMessages();
    const QVector<CompileAddressUse> addressUses = host.addressUses();
    // Screen errors end the check before the macros, and macro errors end it before the addresses.
    // Within each stage the scan goes on after an error and reports the rest too.
    if (!checkDisplayScreens())
        return false;
    if (!checkMacroReferences())
        return false;

    bool ok = true;
    for (const CompileAddressUse &record : addressUses) {
        for (const AddressRef &ref : record.uses) {
            if (!ref.pAddress)
                continue;
            const QString text = ref.pAddress->sShowAddr;
            // An empty text is an error by itself and is not passed to the parser.
            if (!text.isEmpty() && isAddressTextValid(text, ref.pAddress->bWordAddr))
                continue;
            QString location;
            QString type;
            // A record with an item comes from a control and one without from the project
            // settings. In the English UI, label "Write" on a "Lamp" of screen "Main" gives
            // "error:Main-LampWriteInput error"; a bad settings address gives "error:Project
            // manager -WriteInput error", as type stays empty.
            if (record.item) {
                location = pickCompileactions("画面", "Screen");
                // An index outside the scene list keeps the general word for a screen as the
                // location.
                if (record.sceneIndex >= 0 && record.sceneIndex < project.sceneList.size())
                    location = SceneAccess::name(project.sceneList.at(record.sceneIndex));
                if (record.item->type() == QItemGroup::Type)
                    type = static_cast<QItemGroup *>(record.item)->typeName();
            } else if (!englishUi) {
                location = QStringLiteral("工程管理器 ");
            } else {
                location = text.isEmpty() ? QStringLiteral("Project supervisor") : QStringLiteral("Project manager ");
            }
            host.addMarkedMessage(pickCompileactions("error:", "error:") + location + QStringLiteral("-") + type + ref.sLabel
                                      + pickCompileactions("输入有误", "Input error"),
                                  record.item, record.sceneIndex);
            ok = false;
        }
    }
    return ok;
}

// Needs project.systemSettings to be set. Apart from checking, it may also write sFirstScene.
bool CompileActions::checkDisplayScreens()
{
    SystemSettings *settings = project.systemSettings;
    QStringList screens;
    for (const VtlDrawScene *scene : qAsConst(project.sceneList)) {
        // Screens of another kind are left out, so naming one as the start or standby screen is
        // reported as an error.
        if (SceneAccess::kind(scene) == 0)
            screens << SceneAccess::name(scene);
    }
    bool ok = true;
    if (settings->bInitScene && !screens.contains(settings->sFirstScene)) {
        host.addMessage(tr("工程管理器:显示设置 启动logo画面号错误"), MSG_ERROR);
        ok = false;
    }
    if (settings->bScreensaver && !screens.contains(settings->sScreensaver)) {
        host.addMessage(tr("工程管理器:显示设置 待机画面号错误"), MSG_ERROR);
        ok = false;
    }
    // The default is filled in after the tests, so an empty name with bInitScene set is judged as
    // it was; the name stored here counts from the next check on. Without a screen in the tree it
    // stays empty.
    if (settings->sFirstScene.isEmpty()) {
        const QString first = host.firstScreenInTree();
        if (!first.isEmpty())
            settings->sFirstScene = first;
    }
    return ok;
}

bool CompileActions::checkMacroReferences()
{
    bool ok = true;
    // -1 missing, 0 not compiled, 1 fine.
    const auto status = [this](const QString &name) {
        // The first macro with the name decides; a later one of the same name is not looked at.
        // The comparison is case-sensitive.
        for (const MacroRecord &macro : qAsConst(project.macros)) {
            if (macro.sName == name)
                return macro.bCompiled ? 1 : 0;
        }
        return -1;
    };
    // Clears ok through the reference capture and lets the loops go on, so one run lists the
    // broken references together.
    const auto report = [&](const QString &text, QGraphicsItem *item, int screen) {
        host.addLocatedMessage(text, MSG_ERROR, item, screen);
        ok = false;
    };
    for (const InitScript &init : qAsConst(project.systemParams->initMacros)) {
        const int s = status(init.sMacroName);
        if (s == 0)
            report(tr("error:初始化宏引用了未编译通过的宏指令 %1").arg(init.sMacroName), nullptr, 0);
        else if (s < 0)
            report(tr("error:初始化宏引用的宏指令 %1 不存在").arg(init.sMacroName), nullptr, 0);
    }
    for (const GlobalScript &global : qAsConst(project.systemParams->globalMacros)) {
        const int s = status(global.sMacroName);
        if (s == 0)
            report(tr("error:全局宏引用了未编译通过的宏指令 %1").arg(global.sMacroName), nullptr, 0);
        else if (s < 0)
            report(tr("error:全局宏引用的宏指令%1 不存在").arg(global.sMacroName), nullptr, 0);
    }
    for (int i = 0; i < project.sceneList.size(); ++i) {
        VtlDrawScene *scene = project.sceneList.at(i);
        const QString sceneName = SceneAccess::name(scene);
        for (const MacroTrigger &trigger : SceneAccess::macroTriggers(scene)) {
            const int s = status(trigger.sMacroName);
            if (s == 0)
                report(tr("error:画面 %1 引用了未编译通过的脚本 %2").arg(sceneName, trigger.sMacroName), nullptr, i);
            else if (s < 0)
                report(tr("error:画面 %1 引用的脚本 %2 不存在").arg(sceneName, trigger.sMacroName), nullptr, i);
        }
        // The stacking order only orders the rows of a screen with a control whose script is
        // missing or not compiled. The kept list holds the top-level items alone.
        const QList<QGraphicsItem *> items = scene->keptTopLevel();
        // Stops at the first control whose script is not fine. A screen without items passes too,
        // because all_of is true for an empty range.
        if (std::all_of(items.cbegin(), items.cend(), [this](QGraphicsItem *item) {
                QString name;
                return item->type() != QItemGroup::Type
                       || static_cast<QItemGroup *>(item)->checkMacro(project.context(), name) == 1;
            }))
            continue;
        for (QGraphicsItem *item : SceneAccess::topLevelItems(scene)) {
            if (item->type() != QItemGroup::Type)
                continue;
            auto *control = static_cast<QItemGroup *>(item);
            QString name;
            // Read like status above: 1 is fine, 0 is not compiled, and another value counts as
            // missing. The name filled in here appears just in the "not compiled" row.
            const int s = control->checkMacro(project.context(), name);
            if (s == 1)
                continue;
            if (s == 0)
                report((englishUi ? QStringLiteral("error:%1-%2Quote not compile the script%3")
                                  : QStringLiteral("error:%1-%2引用了未编译通过的脚本%3"))
                           .arg(sceneName, control->typeName(), name),
                       item, i);
            else
                report((englishUi ? QStringLiteral("error:%1-%2Refer to the script does not exist")
                                  : QStringLiteral("error:%1-%2引用的脚本不存在"))
                           .arg(sceneName, control->typeName()),
                       item, i);
        }
    }
    return ok;
}

bool CompileActions::isAddressTextValid(const QString &text, int wordFlag) const
{
    // Parses into a scratch address that is thrown away; a result other than 1 counts as invalid.
    // The project's PLC links take part, so the same text can be judged differently after they
    // change.
    PlcAddress address;
    return AddressText::parse(&address, text, wordFlag, project.context().plcLinks()) == 1;
}

// --- the compile thread's requests, in the GUI thread ---

void CompileActions::changeItemState(QItemGroup *item, int state, int language)
{
    host.redrawItemState(item, state, language);
}

void CompileActions::changeItemPicture(QItemGroup *item, int state, int language)
{
    host.redrawItemPicture(item, state, language);
}

bool CompileActions::packArchive(const QString &target, QString *error)
{
    return host.packArchive(target, error);
}

void CompileActions::locatedMessage(const QString &text, MSG_TYPE type, QGraphicsItem *item, int sceneIndex)
{
    host.addLocatedMessage(text, type, item, sceneIndex);
}

void CompileActions::selectScene(int index)
{
    host.selectScene(index);
}

void CompileActions::refreshUndo()
{
    host.refreshUndoActions();
}

int CompileActions::currentScene()
{
    return host.currentSceneIndex();
}

void CompileActions::showPageSize(const QString &text)
{
    host.showPageSize(text);
}
