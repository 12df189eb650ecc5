// The screen compile: the record of every separately compiled control joins ControlPara.dat,
// then each screen macro call, then the scene's record joins SheetPara.dat.
#include "compiler/compilethrd.h"

#include "compiler/compileresult.h"
#include "project/project.h"
#include "compiler/compilefiles.h"
#include "compiler/sceneaccess.h"
#include "core/addresscontext.h"
#include "controls/compilestate.h"
#include "controls/controlrecords.h"
#include "controls/screentargets.h"
#include "format/controlpara.h"
#include "format/sheetpara.h"
#include "core/filewrite.h"
#include "core/gbtext.h"
#include "core/globals.h"
#include "core/lebuffer.h"
#include "core/systemparams.h"
#include "editor/vtldrawscene.h"
#include "core/systemsettings.h"
#include "core/langpick.h"
#include "macro/macrorecord.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// Checks that screen switches lead to existing screens, then turns each screen into binary
// records. For one screen compileItems has to run before compileScene, since both append to
// controlParaBytes and the macro calls belong behind the controls. writeControlPara empties that
// buffer in batches, so a last call with all set is needed for the remainder. compileScene also
// adds the screen's own record to sheetParaBytes, from which checkControlArea takes the total once
// all screens are done.
constexpr LangPick sceneTr("VtlDrawScene");

} // namespace

// Goes through all screens before failing, so one run lists every missing target. The unsorted
// item list is enough to find out whether a screen has any, and the sorted one is fetched only for
// a screen that does.
bool CompileThrd::checkScreenTargets()
{
    int missing = 0;
    for (int i = 0; i < doc().sceneList.size(); ++i) {
        VtlDrawScene *scene = doc().sceneList.at(i);
        // The stacking order only orders the rows of a screen that has a missing target.
        const QList<ScreenTargets::Target> targets = ScreenTargets::used(VtlDrawScene::unsortedItems(scene));
        if (std::all_of(targets.cbegin(), targets.cend(), [this](const ScreenTargets::Target &t) {
                return doc().sceneIndexByName(ScreenTargets::name(t)) >= 0;
            }))
            continue;
        const QString sceneName = SceneAccess::name(scene);
        for (const ScreenTargets::Target &t : ScreenTargets::used(scene->items())) {
            const QString target = ScreenTargets::name(t);
            if (doc().sceneIndexByName(target) >= 0)
                continue;
            ++missing;
            const QString text = QStringLiteral("[") + sceneName + QStringLiteral("]:[")
                                 + ScreenTargets::describe(t.control) + QStringLiteral("] ")
                                 + sceneTr("目标画面“%1”不存在", "The target screen \"%1\" does not exist").arg(target);
            // Everything is captured by value, as the call may run after the loop has moved on.
            post([gui = project.gui, text, control = t.control, i] { gui->locatedMessage(text, MSG_ERROR, control, i); });
        }
    }
    if (missing == 0)
        return true;
    fail(sceneTr("%1个控件的目标画面不存在，编译失败...", "%1 controls switch to screens that do not exist, compile failed...")
             .arg(missing));
    return false;
}

// Compiles the controls in order and stops at the first one with an error. Messages are gathered
// along the way and posted only after writeControlPara has accepted the records. The result is
// true only if no control stopped the loop.
bool CompileThrd::compileItems(VtlDrawScene *scene, const QList<QItemGroup *> &controls, int screenIndex, int located,
                               int &errorCount)
{
    const QRectF sceneRect = scene->sceneRect();
    const QString sceneName = SceneAccess::name(scene);
    struct Message
    {
        int control;
        QString text;
        MSG_TYPE type;
    };
    QVector<Message> messages;
    const auto note = [&](int n, const QString &text, MSG_TYPE type) {
        messages.append(Message{n, QStringLiteral("[") + sceneName + QStringLiteral("]:[") + controls.at(n)->typeName()
                                       + QStringLiteral("] ") + text,
                                type});
    };
    // The records join those not yet in ControlPara.dat, which grows by batches
    // (writeControlPara): a file opened, grown and closed for each screen cost the compile
    // thread more than the records themselves.
    QByteArray &records = controlParaBytes;
    int stoppedAt = -1;
    bool unwritten = false;
    // From here until the call with nullptr, records land in the shared buffer. The loop leaves by
    // break and never by return, so that the redirection is always ended.
    ControlRecords::collectInto(&records);
    for (int n = 0; n < controls.size(); ++n) {
        QItemGroup *control = controls.at(n);
        // A count that compileItem itself raises means the record was not stored. Errors a control
        // reports as text are added to the count only further down, so the two cases stay apart.
        const int errorsBefore = errorCount;
        control->compileItem(doc().context(), screenIndex, &errorCount, n);
        // A file that cannot be written refuses every record of it: the first one names it.
        if (controlParaRefusal.isEmpty() && !records.isEmpty())
            controlParaRefusal = recordRefusal(sceneName, control->typeName());
        // A control whose record did not reach the file counts one error.
        if (errorCount != errorsBefore) {
            stoppedAt = n;
            unwritten = true;
            break;
        }
        CompileState &state = result().compileState;
        // Taking the list also empties it, so the next control does not report these errors again.
        const QStringList errors = std::exchange(state.errors, QStringList());
        for (const QString &error : errors)
            note(n, error, MSG_ERROR);
        if (!errors.isEmpty()) {
            errorCount += int(errors.size());
            stoppedAt = n;
            break;
        }
        for (const QString &warning : std::exchange(state.warnings, QStringList()))
            note(n, warning, MSG_WARNING);
        const QRectF r = control->sceneBoundingRect();
        // One unit of tolerance is allowed: on a scene whose right edge is 480, a control ending
        // at 481 passes and one ending at 481.5 gets the warning. It does not stop the compile.
        if (r.x() + r.width() > sceneRect.right() + 1 || r.y() + r.height() > sceneRect.bottom() + 1)
            note(n, sceneTr("超出画面", "Beyond the screen"), MSG_WARNING);
    }
    ControlRecords::collectInto(nullptr);
    // Each control's messages wait for its record: none when the file refused the records.
    if (!writeControlPara(false))
        return false;
    for (const Message &m : std::as_const(messages)) {
        post([gui = project.gui, text = m.text, type = m.type, control = controls.at(m.control), located] {
            gui->locatedMessage(text, type, control, located);
        });
    }
    if (unwritten) {
        fail(recordRefusal(sceneName, controls.at(stoppedAt)->typeName()));
        return false;
    }
    return stoppedAt < 0;
}

QString CompileThrd::recordRefusal(const QString &screen, const QString &control)
{
    return sceneTr("画面%1的控件%2的记录未能写入，编译失败...",
                   "The record of control %2 of screen %1 could not be written, compile failed...")
        .arg(screen, control);
}

// Appends the waiting records to ControlPara.dat and empties the buffer. Whoever adds records must
// have set controlParaRefusal before, because that is the text shown when the write fails.
bool CompileThrd::writeControlPara(bool all)
{
    // The first records make the file at once; then a batch waits for enough records, so a
    // compile of thousands appends a few times, and none of it is synced to the disk on the
    // way to the end of the run.
    constexpr qsizetype kBatch = 64 * 1024;
    // With nothing written yet, 2000 waiting bytes go out at once. After that, 2000 bytes wait
    // until the buffer reaches 65536, unless all is set.
    if (controlParaBytes.isEmpty() || (!all && controlParaMade && controlParaBytes.size() < kBatch))
        return true;
    if (!writeBytesToFile(controlParaBytes.constData(), int(controlParaBytes.size()),
                          CompileFiles::path(CompileFiles::ControlPara), false)) {
        fail(controlParaRefusal);
        return false;
    }
    controlParaMade = true;
    controlParaBytes.truncate(0);
    controlParaRefusal.clear();
    return true;
}

// Handles kind 0, a screen, and kind 1, a window; other kinds succeed without a record. The
// compile state must still describe this very screen, as takeScreenPictures replaces the control
// count and picture bytes used here for every screen.
bool CompileThrd::compileScene(VtlDrawScene *scene, int screenIndex)
{
    const int kind = SceneAccess::kind(scene);
    if (kind != 0 && kind != 1)
        return true;
    const QString name = SceneAccess::name(scene);
    if (kind == 0)
        emit message(sceneTr("开始编译画面：%1", "Start Compile Screen:%1").arg(name), MSG_INFO);
    else
        emit message(sceneTr("开始编译窗口：%1", "Start Compile window:%1").arg(name), MSG_INFO);

    const QList<MacroTrigger> triggers = SceneAccess::macroTriggers(scene);
    const CompileState &state = result().compileState;
    const int records = state.separateControlCount + triggers.size();
    // The count is stored in one byte of the sheet record: 200 controls with 55 calls just fit,
    // and one more call is refused.
    if (records > 255) {
        fail(sceneTr("画面%1的控件和宏调用共%2条，超过最多255条，编译失败...",
                     "Screen %1 has %2 controls and macro calls, more than 255, compile failed...")
                 .arg(name).arg(records));
        return false;
    }

    QByteArray calls;
    for (const MacroTrigger &trigger : triggers) {
        int index = 0;
        for (int m = 0; m < doc().macros.size(); ++m) {
            if (doc().macros.at(m).sName == trigger.sMacroName) {
                index = m;
                const MacroRecord &macro = doc().macros.at(m);
                if (macro.isMacro && macro.bCompiled) {
                    // Only enters the variables' PLC addresses into the polling table.
                    for (MacroVariable variable : macro.variables) {
                        AddrUseInfo use;
                        use.nUseKind = 4;
                        use.nDataCode = variable.nAccess == 1 ? 2 : 8;
                        compiled_addr unused;
                        variable.address.compile(unused, use, doc().context());
                    }
                }
                break;
            }
        }
        QByteArray record(CONTROL_RECORD_SIZE, '\0');
        const LeBuffer out(record);
        out.putU8(CTL_KIND, KIND_MACRO);
        out.putI16(CTL_MACRO_INDEX, index);
        out.putI16(CTL_MACRO_TRIGGER_TYPE, trigger.nMode);
        out.putI32(CTL_MACRO_RUN_RATE, trigger.nRate);
        out.putI32(CTL_MACRO_RUN_COUNT, trigger.nRunCount);
        AddrUseInfo use;
        use.nUseKind = 4;
        use.nDataCode = 8;
        // The address is compiled from a copy, since the trigger itself is constant here.
        PlcAddress address = trigger.triggerAddr;
        compiled_addr compiled;
        address.compile(compiled, use, doc().context());
        out.putAddr(CTL_MACRO_TRIGGER_ADDR, compiled);
        calls += record;
    }
    if (!calls.isEmpty()) {
        // If records of controls still wait in the buffer, their text stays, as they are the first
        // ones the write would lose.
        if (controlParaRefusal.isEmpty())
            controlParaRefusal = sceneTr("文件%1写入失败，编译失败...", "File %1 could not be written, compile failed...")
                                     .arg(CompileFiles::ControlPara);
        controlParaBytes += calls;
        if (!writeControlPara(false))
            return false;
    }

    QByteArray sheet(SHEET_RECORD_SIZE, '\0');
    const LeBuffer out(sheet);
    const QRectF rect = SceneAccess::screenRect(scene);
    out.putU8(SHEET_TYPE, quint32(kind));
    out.putU8(SHEET_RECORD_COUNT, quint32(records));
    bool numeric = false;
    // A screen number that is not a plain decimal integer is stored as 0.
    const int number = SceneAccess::number(scene).toInt(&numeric, 10);
    out.putU8(SHEET_NUMBER, numeric ? quint32(number) : 0u);
    const QByteArray nameBytes = GbText::fixedField(name, SHEET_TITLE_SIZE);
    std::memcpy(sheet.data() + SHEET_TITLE, nameBytes.constData(), SHEET_TITLE_SIZE);
    out.putI16(SHEET_WIDTH, qint32(rect.width()));
    out.putI16(SHEET_HEIGHT, qint32(rect.height()));
    // These fields are filled only for windows; in a screen's record they stay zero.
    if (kind == 1) {
        const bool centred = SceneAccess::centred(scene);
        out.putU8(SHEET_POSITION_MODE, centred ? 1 : 0);
        out.putU8(SHEET_SECOND_FLAG, SceneAccess::titleBar(scene) ? 1 : 0);
        out.putU8(SHEET_TITLE_BAR, SceneAccess::closeButton(scene) ? 1 : 0);
        QPoint pos = SceneAccess::windowPos(scene);
        // A centred window ignores its stored position. At a screen width of 800 and a window
        // width of 300, x becomes 250; the cast drops a half.
        if (centred)
            pos = QPoint(int((doc().systemParams->nScreenWidth - rect.width()) * 0.5),
                         int((doc().systemParams->nScreenHeight - rect.height()) * 0.5));
        out.putI16(SHEET_X, pos.x());
        out.putI16(SHEET_Y, pos.y());
        qDebug() << "compileWindow " << screenIndex;
        qDebug() << "Screen.item_count  " << state.separateControlCount;
        qDebug() << "Screen.IfCloseButton" << (SceneAccess::closeButton(scene) ? "true" : "false");
    }
    out.putI32(SHEET_PICTURE_BYTES, qint32(state.screenPictureBytes));
    // The record is added last, so a screen refused above leaves none, and the records stand in
    // the order in which the screens were compiled.
    sheetParaBytes += sheet;

    if (kind == 0)
        emit message(sceneTr("结束编译画面：%1", "Stop Compile Screen:%1").arg(name), MSG_INFO);
    else
        emit message(sceneTr("结束编译窗口：%1", "Stop Compile window:%1").arg(name), MSG_INFO);
    return true;
}

// Steps through the sheet records from count byte to count byte and adds them up, so 200 and 100
// give 300. Without the cast to quint8, a count above 127 could be read as negative, 200 as -56.
bool CompileThrd::checkControlArea()
{
    int records = 0;
    for (int at = SHEET_RECORD_COUNT; at < sheetParaBytes.size(); at += SHEET_RECORD_SIZE)
        records += quint8(sheetParaBytes.at(at));
    if (records <= CONTROL_AREA_RECORDS)
        return true;
    fail(sceneTr("组态的控件和宏调用共%1条，超过面板最多的%2条，编译失败...",
                 "The project has %1 controls and macro calls, more than the %2 a panel holds, compile failed...")
             .arg(records)
             .arg(int(CONTROL_AREA_RECORDS)));
    return false;
}
