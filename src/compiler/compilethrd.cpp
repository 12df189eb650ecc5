// The compile thread: the order of the passes, their messages and the state each outcome
// leaves.
#include "compiler/compilethrd.h"

#include "compiler/compilefiles.h"
#include "compiler/sceneaccess.h"
#include "core/addresscontext.h"
#include "core/apppaths.h"
#include "core/claimfiles.h"
#include "controls/compilestate.h"
#include "core/filewrite.h"
#include "core/globals.h"
#include "core/safewrite.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "editor/vtldrawscene.h"
#include "macro/macrocmptrd.h"
#include "compiler/compileresult.h"
#include "project/project.h"
#include "project/projectcontext.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QScopeGuard>
#include <QSemaphore>
#include <QMessageBox>
#include "core/vtldialogs.h"

#include <deque>
#include <memory>
#include <utility>

namespace {
int macroWaitMs = 300000;
}

void CompileThrd::setMacroWaitMs(int ms) { macroWaitMs = ms; }

CompileThrd::CompileThrd()
{
    qRegisterMetaType<QItemGroup *>("QItemGroup*");
    qRegisterMetaType<MSG_TYPE>("MSG_TYPE");
    connect(this, &QThread::finished, this, &CompileThrd::threadfinished);
}

CompileThrd::~CompileThrd()
{
    requestStop();
    wait();
}

void CompileThrd::info(const QString &chinese, const QString &english)
{
    emit message(englishUi ? english : chinese, MSG_INFO);
}

void CompileThrd::fail(const QString &text)
{
    emit message(text, MSG_ERROR);
}

bool CompileThrd::newPlatform() const
{
    return doc().isNewPlatformModel() != 0;
}

void CompileThrd::post(std::function<void()> fn)
{
    // The GUI thread does the compile's part for the compiled project, whichever it edits.
    if (project.gui)
        QMetaObject::invokeMethod(project.gui->receiver(), [owner = project.project, fn = std::move(fn)] {
            const ProjectContext::Scope working(*owner);
            fn();
        }, Qt::QueuedConnection);
}

std::shared_ptr<CompileThrd::GuiRequest> CompileThrd::request(std::function<void()> fn)
{
    if (stopWasRequested() || !project.gui)
        return nullptr;
    // Posted like the picture requests, so it runs after every request posted before it.
    // The GUI thread never waits here: a close that stops the compile while a request is
    // pending finds the thread leaving within a few milliseconds.
    auto request = std::make_shared<GuiRequest>();
    QMetaObject::invokeMethod(project.gui->receiver(), [owner = project.project, request, fn = std::move(fn)] {
        const ProjectContext::Scope working(*owner);
        if (!request->cancelled.loadRelaxed())
            fn();
        request->done.release();
    }, Qt::QueuedConnection);
    return request;
}

bool CompileThrd::waitFor(GuiRequest &request)
{
    while (!request.done.tryAcquire(1, 10)) {
        if (stopWasRequested()) {
            request.cancelled.storeRelaxed(1);
            return false;
        }
    }
    return true;
}

bool CompileThrd::onGui(std::function<void()> fn)
{
    const std::shared_ptr<GuiRequest> r = request(std::move(fn));
    return r && waitFor(*r);
}

bool CompileThrd::writeCompileFile(const QString &relative, const QByteArray &bytes)
{
    QString error;
    return written(safeWriteFile(CompileFiles::path(relative), bytes, &error), error);
}

bool CompileThrd::writeCompileFile(const QString &relative, const QByteArrayList &pieces)
{
    QString error;
    return written(safeWriteFile(CompileFiles::path(relative), pieces, &error), error);
}

bool CompileThrd::written(bool ok, const QString &error)
{
    if (!ok)
        fail(tr2("文件写入失败，编译失败：%1", "File write failed, compile failed: %1").arg(error));
    return ok;
}

void CompileThrd::run()
{
    // This thread works for the compiled project alone, whatever the GUI thread opens.
    const ProjectContext::Scope working(doc());
    runSucceeded = false;
    doc().needsCompile = true;
    info(tr2("开始编译...", "Start Compile..."), tr2("开始编译...", "Start Compile..."));
    const bool ok = compileProject();
    if (ok) {
        if (compileMode == CompileThenDownload)
            emit SignalStartDownload();
        else if (compileMode == CompileThenSimulator)
            emit SignalStartsimulator();
        doc().needsCompile = false;
    } else {
        if (!stopWasRequested())
            fail(tr2("编译失败...", "Compile Fail..."));
        // The download or the simulator that claimed the program folder for this compile
        // never comes: the next one would be told another compile is running.
        if (compileMode != CompileOnly)
            QFile::remove(ClaimFiles::transfer());
    }
    runSucceeded = ok;
    compileMode = CompileOnly;
}

bool CompileThrd::waitForMacros(MacroCmptrd *macroThread)
{
    const QDeadlineTimer deadline(macroWaitMs);
    while (!macroThread->wait(QDeadlineTimer(qMin<qint64>(50, deadline.remainingTime())))) {
        if (deadline.hasExpired() || stopWasRequested()) {
            // Never leave it running behind the compile: it would still be reading the
            // project (and writing script/) after the compile has ended.
            macroThread->requestInterruption();
            macroThread->wait();
            if (!stopWasRequested())
                fail(tr2("编译宏指令超时", "Compile Macro Time out"));
            return false;
        }
    }
    // The macro tables follow what was built now (the editor is locked while compiling).
    const QVector<MacroRecord> &built = macroThread->compiledList();
    QVector<MacroRecord> &macros = doc().macros;
    for (int i = 0; i < built.size() && i < macros.size(); ++i) {
        if (macros.at(i).sName == built.at(i).sName && macros.at(i).isMacro) {
            macros[i].bCompiled = built.at(i).bCompiled;
            macros[i].md5 = built.at(i).md5;
        }
    }
    if (!macroThread->resultOk()) {
        fail(tr2("编译宏指令:%1 出错...", "Compile Macro :%1 Error...").arg(macroThread->failedMacro()));
        return false;
    }
    return true;
}

bool CompileThrd::compileProject()
{
    CompileState &state = result().compileState;
    const QString compileDir = AppPaths::inProgramFolder(QStringLiteral("compile"));
    if (!QDir(compileDir).exists())
        QDir().mkpath(compileDir);

    if (doc().sceneList.size() > SHEET_SCREEN_LIMIT) {
        fail(tr2("画面数%1超过最多%2个，编译失败...", "%1 screens exceed the limit of %2, compile failed...")
                 .arg(doc().sceneList.size()).arg(SHEET_SCREEN_LIMIT));
        return false;
    }
    doc().plcAddrTable.clear();
    info(tr2("准备组态数据...", "Configuration data..."), tr2("准备组态数据...", "Configuration data..."));
    bool packed = false;
    QString packError;
    const bool ran = onGui([this, &packed, &packError] {
        result().packingForCompile = true;
        packed = project.gui->packArchive(CompileFiles::path(CompileFiles::UpLoad), &packError);
        result().packingForCompile = false;
    });
    CompileFiles::removeFilesBelow(AppPaths::inProgramFolder(QStringLiteral("resource")));
    if (!ran)
        return false;
    // A stale archive must never reach the panel.
    if (!packed) {
        fail(tr2("工程压缩文件生成失败：%1", "The project archive was not made: %1").arg(packError));
        return false;
    }
    info(tr2("提取控件数据...", "Extract control data..."), tr2("提取控件数据...", "Extract control data..."));

    // Every macro is built afresh: what MarcoRun.dat packs is what this compile made, never a
    // binary an earlier run or an older code left behind.
    std::unique_ptr<MacroCmptrd> macroThread;
    for (const MacroRecord &macro : qAsConst(doc().macros)) {
        if (macro.isMacro) {
            info(tr2("编译宏指令...", "Compile Macro..."), tr2("编译宏指令...", "Compile Macro..."));
            macroThread = std::make_unique<MacroCmptrd>();
            // The tool chain's messages, with their lines, go to the message panel.
            connect(macroThread.get(), &MacroCmptrd::signalOutPut, this,
                    [this](const QString &, const QString &errors) {
                        for (const QString &line : errors.split(QRegularExpression(QStringLiteral("[\\r\\n]+")),
                                                                Qt::SkipEmptyParts))
                            emit message(line, MSG_WARNING);
                    },
                    Qt::DirectConnection);
            macroThread->startCompileAll(doc().macros);
            break;
        }
    }

    // The settings compile writes the system files while the macros compile; its own
    // failures (a file not written, a password that is no number) stop the compile.
    const bool settingsOk = doc().systemSettings && doc().context().compileSettings();
    if (macroThread && !waitForMacros(macroThread.get()))
        return false;
    if (!settingsOk)
        return false;
    if (doc().systemSettings->vDataTrans.size() > CURVE_DATA_TRANS_CAPACITY) {
        fail(tr2("数据传输最多%1条，当前%2条，编译失败...", "At most %1 data transfers, the project has %2, compile failed...")
                 .arg(CURVE_DATA_TRANS_CAPACITY).arg(doc().systemSettings->vDataTrans.size()));
        return false;
    }

    if (!checkScreenTargets())
        return false;
    if (!compileMacroFile())
        return false;
    if (!compileVarTable()) {
        fail(tr2("单条宏指令最多支持25个地址变量，如果您使用了内部变量lw,lb,请删除该地址变量并使用相对应的LocalWord,LocalBit,编译失败...",
                 "A macro instruction support 25 addresses most variables,If you use the internal variables of lw, lb, please delete the address variable and use the corresponding LocalWord, LocalBit, compile failed..."));
        return false;
    }
    state.globalPlcAddrUses = doc().plcAddrTable;

    state.resetCurvesAndMessages();
    state.resetPictureTables();
    std::fill(result().sheetPictureLength, result().sheetPictureLength + SHEET_SCREEN_LIMIT, 0u);
    std::fill(result().controlPictureLengthSum, result().controlPictureLengthSum + SHEET_SCREEN_LIMIT, 0u);
    state.pictures.clear();
    addrParaRows.clear();
    sheetParaBytes.clear();
    controlParaBytes.clear();
    controlParaRefusal.clear();
    controlParaMade = false;
    std::fill(std::begin(addrCounts), std::end(addrCounts), quint8(0));

    const QString marker = ClaimFiles::logoPending();
    {
        QFile f(marker);
        f.open(QIODevice::WriteOnly);
    }

    const int sceneCount = doc().sceneList.size();
    int errors = 0;
    // A screen's messages locate the first screen of its name.
    QHash<QString, int> firstOfName;
    firstOfName.reserve(sceneCount);
    for (int i = sceneCount - 1; i >= 0; --i)
        firstOfName.insert(SceneAccess::name(doc().sceneList.at(i)), i);
    // Six screens are asked ahead and this thread, when it must wait, waits for the third: it
    // is woken once for three screens (each wake-up costs both threads a system call), and
    // the GUI thread still finds three screens waiting when it wakes, even when a busy
    // machine wakes this thread late. More would queue the compile's messages, and a close,
    // behind more renders.
    constexpr int kAhead = 6;
    constexpr int kWakeEvery = 3;
    std::deque<std::shared_ptr<ScreenPictures>> ahead;
    for (int i = 0; i < qMin(kAhead, sceneCount); ++i)
        ahead.push_back(requestScreenPictures(i));
    // Requests still waiting when the run leaves are not rendered.
    const auto dropAhead = qScopeGuard([&ahead] {
        for (const std::shared_ptr<ScreenPictures> &pictures : ahead)
            cancelScreenPictures(*pictures);
    });
    for (int i = 0; i < sceneCount; ++i) {
        VtlDrawScene *scene = doc().sceneList.at(i);
        doc().plcAddrTable.clear();
        const std::shared_ptr<ScreenPictures> pictures = ahead.front();
        if (!screenPicturesReady(*pictures)
            && !awaitScreenPictures(*ahead.at(std::min<size_t>(kWakeEvery - 1, ahead.size() - 1))))
            return false;
        ahead.pop_front();
        if (!takeScreenPictures(*pictures))
            return false;
        if (state.separateControlCount > SHEET_CONTROL_LIMIT) {
            QFile::remove(ClaimFiles::transfer());
            const QString title = tr2("注意", "Note");
            const QString text = tr2("一个画面最多只能有100个控件", "One screen can have 100 controls at most");
            CompileGui *gui = project.gui;
            post([title, text, i, gui] {
                QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
                VtlDialogs::execBox(box);
                gui->selectScene(i);
            });
            return false;
        }
        storeScreenPictures(*pictures);
        if (i + kAhead < sceneCount)
            ahead.push_back(requestScreenPictures(i + kAhead, pictures.get()));
        if (!state.pictureFailure.isEmpty()) {
            fail(state.pictureFailure);
            return false;
        }
        if (!compileItems(scene, screenControls(*pictures), i, firstOfName.value(SceneAccess::name(scene), -1), errors))
            return false;
        if (!compileScene(scene, i))
            return false;
        for (auto it = state.globalPlcAddrUses.cbegin(); it != state.globalPlcAddrUses.cend(); ++it)
            doc().plcAddrTable.insert(it.key(), it.value());
        if (!compileScreenAddrList(i))
            return false;
    }
    if (!writeControlPara(true))
        return false;
    post([gui = project.gui] { gui->writeLogoBitmap(); });
    if (!syncGui())
        return false;
    if (!state.pictureFailure.isEmpty()) {
        fail(state.pictureFailure);
        return false;
    }
    if (!checkControlArea())
        return false;
    if (!writeCompileFile(CompileFiles::SheetPara, sheetParaBytes))
        return false;
    if (!writeAddrPara())
        return false;
    if (!writeCurveFile())
        return false;
    if (!writeSimMessageFile())
        return false;
    if (!writePictureFiles())
        return false;
    if (newPlatform() && !writePicLenPara())
        return false;
    info(tr2("编译成功...", "Compile Success..."), tr2("编译成功...", "Compile Success..."));
    return true;
}

void CompileThrd::threadfinished()
{
    const ProjectContext::Scope working(doc());
    stopRequested.storeRelaxed(0);
    CompilingClaim::release(doc().compiling);
    if (!project.gui) {
        CompileFiles::restoreEarlierFolder();
        return;
    }
    project.gui->refreshUndo();
    // The packages describe the project's records; a run started without them made nothing.
    if (!doc().systemParams || !doc().systemSettings) {
        CompileFiles::restoreEarlierFolder();
        return;
    }
    if (isFinished())
        result().compiledOnce = true;
    // Only a compile whose every file, the packages included, is written replaces the
    // earlier compile/; any other leaves that one whole.
    if (!runSucceeded || !SaveAllParas(CompileFiles::LoadBin) || !SaveAllParasUsb(CompileFiles::UsbLoadBin)
        || !zipCompileFolder()) {
        CompileFiles::restoreEarlierFolder();
        doc().needsCompile = true;
        return;
    }
    QString syncError;
    if (!CompileFiles::keepFreshFolder(&syncError)) {
        fail(tr2("文件写入失败，编译失败：%1", "File write failed, compile failed: %1").arg(syncError));
        CompileFiles::restoreEarlierFolder();
        doc().needsCompile = true;
        return;
    }
    const int n = project.gui->currentScene();
    if (n < 0 || n >= SHEET_SCREEN_LIMIT)
        return;
    if (newPlatform()) {
        project.gui->showPageSize(QString::number(result().screenControlBytes[n] / 1024) + tr2("KB", "KB"));
    } else {
        const QFileInfo file(CompileFiles::path(CompileFiles::controlPixelOf(n)));
        if (file.exists())
            project.gui->showPageSize(QString::number(file.size() / 1024) + tr2("KB", "KB"));
    }
}
