// The compile command of the main window: the checks before a compile, its start, and the
// pictures the compile thread asks the GUI thread to render.
#include "mainwindow/mainwindow.h"
#include "plc/actions/addressusage.h"
#include "ui_mainwindow.h"

#include "ui_mainwindow.h"

#include "compiler/compilefiles.h"
#include "compiler/compileorder.h"
#include "compiler/compilethrd.h"
#include "compiler/sceneaccess.h"
#include "controls/picturefacts.h"
#include "core/addresscontext.h"
#include "core/apppaths.h"
#include "core/globals.h"
#include "core/safewrite.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "mainwindow/mydockwidget.h"
#include "mainwindow/mytreewidget.h"

#include <QDebug>
#include <QDir>
#include "core/projectinfo.h"
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidgetItem>
#include <QUndoStack>
#include <QComboBox>
#include <QLineEdit>

#include <lzo/lzo1x.h>

namespace {

// Chooses the source text by englishUi, then looks it up in the "MainWindow" translation context,
// so an installed translation can still replace either wording. Without one the chosen text comes
// back unchanged.
QString pick(const char *chinese, const char *english)
{
    return QCoreApplication::translate("MainWindow", englishUi ? english : chinese);
}

void refuseBox(MainWindow *w, const QString &text)
{
    QMessageBox box(QMessageBox::Information, pick("提示", "Prompt"), text, QMessageBox::Ok, w);
    VtlDialogs::execBox(box);
}

// Fits CompileOrder::isSeparateControl to the one-argument test that the scene rendering takes.
// The language count comes from the global window and falls back to 1 while that window or its
// parameters are null.
bool isSeparate(QGraphicsItem *item)
{
    return CompileOrder::isSeparateControl(item, pwnd && pwnd->systemParams ? pwnd->systemParams->nLanguageCount : 1);
}

} // namespace

void MainWindow::wireCompileActions()
{
    connect(ui->action_compile, &QAction::triggered, this, [this] { StartCompileThread(); });
}

namespace {

// What the compile thread reaches of this window's project.
void bindCompileProject(MainWindow *w)
{
    CompileProject &p = w->compileThread->project;
    // The binding is made once per window. Later starts return here, so whatever changes between
    // compiles must be reached through a pointer or a lambda, or be set in StartCompileThread.
    if (p.gui == w)
        return;
    p.gui = w;
    // Addresses of the window's members, not copies: edits made between compiles are seen without
    // binding again, and the window has to outlive their use.
    p.scenes = &w->sceneList;
    p.macros = &w->macros;
    p.plcAddrUses = &w->plcAddrTable;
    p.state = &w->compileState;
    p.dataTrans = &w->dataTransArea;
    p.sheetPictureLength = w->sheetPictureLength;
    p.controlPictureLengthSum = w->controlPictureLengthSum;
    p.screenControlBytes = w->screenControlBytes;
    p.fontOption = &w->fontOption;
    p.needsCompile = &w->needsCompile;
    p.compiledOnce = &w->compiledOnce;
    p.packingForCompile = &w->packingForCompile;
    // The records are replaced when a project is opened: read them afresh at each use.
    p.newPlatform = [w] { return w->isNewPlatformModel() != 0; };
    p.compileSettings = [w] { return w->systemSettings && w->systemSettings->compile(); };
    p.packProject = [w](const QString &target, QString *error) { return w->packProjectForCompile(target, error); };
    p.deleteFiles = [w](const QString &folder) { w->deleteFilesInFolder(QFileInfo(folder)); };
    p.selectScene = [w](int index) { w->selectSceneForCompile(index); };
    // Pairs the item with its scene index in a heap-allocated MsgOutPut, the record type that
    // messageLocations also holds for the rows of the message table.
    p.locatedMessage = [w](const QString &text, MSG_TYPE type, QGraphicsItem *item, int scene) {
        w->MessageOutEx(text, type, new MsgOutPut{item, scene});
    };
    // Takes the enabled state of both actions from the undo stack itself, so it can be called at
    // any time. A missing stack or action is skipped.
    p.refreshUndo = [w] {
        if (!w->undoStack)
            return;
        if (w->undoAction)
            w->undoAction->setEnabled(w->undoStack->canUndo());
        if (w->redoAction)
            w->redoAction->setEnabled(w->undoStack->canRedo());
    };
    p.currentScene = [w] { return w->currentSceneIndex; };
    p.setScreenSize = [w](const QString &text) {
        if (w->pageMemoryEdit)
            w->pageMemoryEdit->setText(text);
    };
}

} // namespace

// Stores the index before moving the two widgets, so a slot that reacts to their index change
// already reads the new value. Either widget may be missing.
void MainWindow::selectSceneForCompile(int index)
{
    currentSceneIndex = index;
    if (screenCombo)
        screenCombo->setCurrentIndex(index);
    if (screenTabs)
        screenTabs->setCurrentIndex(index);
}

// Runs the checks in order of cost to the user: running compile, unsaved project, controls per
// screen, then the claim and the project checks. It returns true only after the thread was
// started. Nothing in the output folders is touched before all the checks have passed.
bool MainWindow::StartCompileThread()
{
    bindCompileProject(this);
    // Shared exit for a refused start: it puts compileMode back to 1, so a mode set for this start
    // does not carry over to the next one.
    const auto refuse = [this] {
        compileThread->compileMode = 1;
        return false;
    };
    // A second start while a compile runs belongs to that compile: its flags, its mode and
    // the marker of the transfer it leads to stay as they are.
    if (compileThread->isRunning() || compiling) {
        qDebug() << "thread->isRunning()";
        return false;
    }
    // Both records are dereferenced without further tests below and in the check methods, so this
    // test has to stay ahead of them.
    if (!systemParams || !systemSettings)
        return refuse();
    if (!saved) {
        QMessageBox box(QMessageBox::Information, pick("提示", "Prompt"),
                        pick("编译之前要保存当前工程，是否保存？", "need to save current project before compiled,yes or no?"),
                        QMessageBox::Ok | QMessageBox::Cancel, this);
        // Any answer but Ok ends the start here, before anything was claimed, cleared or deleted.
        if (VtlDialogs::execBox(box) != QMessageBox::Ok)
            return refuse();
        createsavedlg();
    }

    const int languages = systemParams->nLanguageCount;
    // The count starts again at zero for each scene, and only group items that get a picture of
    // their own are counted. Plain drawing items and groups that are not separate do not use up
    // the limit.
    for (int i = 0; i < sceneList.size(); ++i) {
        int count = 0;
        for (QGraphicsItem *item : SceneAccess::topLevelItems(sceneList.at(i))) {
            if (item->type() != QItemGroup::Type)
                continue;
            const int kind = static_cast<QItemGroup *>(item)->kind();
            if (!CompileOrder::isSeparateControl(item, languages))
                continue;
            // Counted before the comparison, so a screen with exactly SHEET_CONTROL_LIMIT separate
            // controls passes and the next one refuses. RenderWidget depends on the same limit: it
            // accepts control indexes from 0 to SHEET_CONTROL_LIMIT - 1.
            ++count;
            QString text;
            if (count > SHEET_CONTROL_LIMIT)
                text = pick("一个画面控件不能大于100个,请删除一些控件", "One screen can't have more than 100 items,please delete some item");
            else if ((kind == 32 || kind == 47) && systemSettings->vHisdatalog.isEmpty())
                text = pick("数据采集没有建立，不能使用历史数据显示器和历史趋势图，请删除后重试",
                            "Data collection is not established, and historical data displays and historical trend graphs cannot be used. Please delete and retry.");
            if (!text.isEmpty()) {
                refuseBox(this, text);
                QFile::remove(AppPaths::inProgramFolder(QStringLiteral("gEKip")));
                // Brings the screen with the offending control to the front, so the user sees
                // where the message applies.
                selectSceneForCompile(i);
                return refuse();
            }
        }
    }

    // From here on the claim is held, and an early exit has to release it. When the claim fails,
    // compileMode is left alone because it belongs to whoever holds the claim. A successful start
    // returns with the claim still held.
    if (!CompilingClaim::tryClaim())
        return false;
    if (!messageDock->isVisible()) {
        messageDock->show();
        ui->action_41->setChecked(true);
    }
    messageTable->clearContents();
    messageTable->setRowCount(0);
    if (!checkProjectBeforeCompile()) {
        CompilingClaim::release();
        return refuse();
    }
    // Old output is cleared only now, after the last check, so a refused start leaves the files of
    // the previous compile in place.
    for (const char *folder : {"compile", "Fonts", "resource"})
        deleteFilesInFolder(QFileInfo(AppPaths::inProgramFolder(QLatin1String(folder))));
    // Set at each start and not in bindCompileProject, which returns early once bound: these two
    // records are replaced when a project is opened. They must be in place before start(), since
    // the thread may read them at once.
    compileThread->project.params = systemParams;
    compileThread->project.settings = systemSettings;
    compileThread->start(QThread::InheritPriority);
    return true;
}

// Runs three checks, and a failing group stops the later ones: display screens, macro references,
// then addresses. Within a group the errors are all collected, so the user can fix them in one go.
// The location records of the previous run are owned by messageLocations and are deleted first.
bool MainWindow::checkProjectBeforeCompile()
{
    qDeleteAll(messageLocations);
    messageLocations.clear();
    messageTable->clearContents();
    messageTable->setRowCount(0);
    buildAddressUsage();
    messageTable->setColumnCount(1);
    messageTable->setColumnWidth(0, messageDock->width());
    if (!checkDisplayScreens())
        return false;
    if (!checkMacroReferences())
        return false;

    bool ok = true;
    // Rows can start at 0 because the table was emptied above and checkMacroReferences adds rows
    // only when it fails, in which case this point is not reached.
    int row = 0;
    for (const AddressUseRecord *use : qAsConst(addressUsage)) {
        const AddressUseRecord &record = *use;
        for (const AddressRef &ref : record.uses) {
            if (!ref.pAddress)
                continue;
            const QString text = ref.pAddress->sShowAddr;
            // An empty address is an error just like one that does not parse. A use without an
            // address object was skipped above and is not an error.
            if (!text.isEmpty() && isAddressTextValid(text, ref.pAddress->bWordAddr))
                continue;
            QString location;
            QString type;
            // A use with an item lies on a screen and is located by scene name and control type.
            // The generic word for a screen remains only when the scene index is out of range. A
            // use without an item belongs to the project settings.
            if (record.pItem) {
                location = pick("画面", "Screen");
                if (record.nSceneIndex >= 0 && record.nSceneIndex < sceneList.size())
                    location = SceneAccess::name(sceneList.at(record.nSceneIndex));
                if (record.pItem->type() == QItemGroup::Type)
                    type = static_cast<QItemGroup *>(record.pItem)->typeName();
            } else if (!englishUi) {
                location = QStringLiteral("工程管理器 ");
            } else {
                location = text.isEmpty() ? QStringLiteral("Project supervisor") : QStringLiteral("ProManerger ");
            }
            // With the English texts, scene "Main", type "Switch" and label "Address" give
            // "error:Main-SwitchAddressInput error". For a use without an item the type stays
            // empty, so the label follows the dash directly.
            const QString rowText = pick("error:", "error:") + location + QStringLiteral("-") + type + ref.sLabel
                + pick("输入有误", "Input error");
            messageTable->insertRow(row);
            messageTable->setRowHeight(row, 20);
            auto *cell = new QTableWidgetItem(rowText);
            cell->setBackground(QBrush(QColor(255, 0, 0)));
            messageTable->setItem(row, 0, cell);
            messageTable->setCurrentCell(row, 0);
            auto *where = new MsgOutPut{record.pItem, record.nSceneIndex};
            // Inserting over an existing key would drop the old pointer without freeing it. take()
            // yields null for a row that has no record, and deleting null does nothing.
            delete messageLocations.take(row);
            messageLocations.insert(row, where);
            ++row;
            ok = false;
        }
    }
    return ok;
}

// Both configured screens are looked up among the names of the scenes of kind 0. Neither failure
// returns early, so a wrong start screen and a wrong standby screen are reported together.
bool MainWindow::checkDisplayScreens()
{
    QStringList screens;
    for (const VtlDrawScene *scene : qAsConst(sceneList)) {
        if (SceneAccess::kind(scene) == 0)
            screens << SceneAccess::name(scene);
    }
    bool ok = true;
    if (systemSettings->bInitScene && !screens.contains(systemSettings->sFirstScene)) {
        emit SignalInformation(tr("工程管理器:显示设置 启动logo画面号错误"), MSG_ERROR);
        ok = false;
    }
    if (systemSettings->bScreensaver && !screens.contains(systemSettings->sScreensaver)) {
        emit SignalInformation(tr("工程管理器:显示设置 待机画面号错误"), MSG_ERROR);
        ok = false;
    }
    // Fills an empty first screen from the first entry of the project tree, taking the part
    // between the first and second colon: "1:Main" gives "Main". Text without a colon leaves the
    // setting empty. This changes the settings but not the result of the check.
    if (systemSettings->sFirstScene.isEmpty() && screenNode && screenNode->childCount() > 0) {
        const QStringList parts = screenNode->child(0)->text(0).split(QLatin1Char(':'));
        if (parts.size() > 1)
            systemSettings->sFirstScene = parts.at(1);
    }
    return ok;
}

// Looks up macro names from four places: the init macros, the global macros, the triggers of each
// scene and the controls on it. It goes on after an error, so one run lists them all.
bool MainWindow::checkMacroReferences()
{
    int row = 0;
    bool ok = true;
    // -1 missing, 0 not compiled, 1 fine.
    const auto status = [this](const QString &name) {
        // Names are compared exactly, including case, and the first record with the name decides
        // if there are duplicates.
        for (const MacroRecord &macro : qAsConst(macros)) {
            if (macro.sName == name)
                return macro.bCompiled ? 1 : 0;
        }
        return -1;
    };
    // The one place that advances the row and clears ok, so a reported error cannot leave the
    // result true or overwrite an earlier row.
    const auto report = [&](const QString &text, QGraphicsItem *item, int screen) {
        addMessageRow(text, item, row++, screen);
        ok = false;
    };
    // Init and global macros belong to no control, so their rows carry a null item and screen
    // index 0.
    for (const InitScript &init : qAsConst(systemParams->initMacros)) {
        const int s = status(init.sMacroName);
        if (s == 0)
            report(tr("error:初始化宏引用了未编译通过的宏指令 %1").arg(init.sMacroName), nullptr, 0);
        else if (s < 0)
            report(tr("error:初始化宏引用的宏指令 %1 不存在").arg(init.sMacroName), nullptr, 0);
    }
    for (const GlobalScript &global : qAsConst(systemParams->globalMacros)) {
        const int s = status(global.sMacroName);
        if (s == 0)
            report(tr("error:全局宏引用了未编译通过的宏指令 %1").arg(global.sMacroName), nullptr, 0);
        else if (s < 0)
            report(tr("error:全局宏引用的宏指令%1 不存在").arg(global.sMacroName), nullptr, 0);
    }
    for (int i = 0; i < sceneList.size(); ++i) {
        VtlDrawScene *scene = sceneList.at(i);
        const QString sceneName = SceneAccess::name(scene);
        for (const MacroTrigger &trigger : SceneAccess::macroTriggers(scene)) {
            const int s = status(trigger.sMacroName);
            if (s == 0)
                report(tr("error:画面 %1 引用了未编译通过的脚本 %2").arg(sceneName, trigger.sMacroName), nullptr, i);
            else if (s < 0)
                report(tr("error:画面 %1 引用的脚本 %2 不存在").arg(sceneName, trigger.sMacroName), nullptr, i);
        }
        for (QGraphicsItem *item : SceneAccess::topLevelItems(scene)) {
            if (item->type() != QItemGroup::Type)
                continue;
            auto *control = static_cast<QItemGroup *>(item);
            QString name;
            // Uses the same codes as status above: 1 is fine, 0 is not compiled, anything else is
            // missing. The script name handed back is used only in the message for 0.
            const int s = control->checkMacro(name);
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

// Only a parser result of exactly 1 counts as valid. The parsed address is thrown away, as the
// caller needs just the verdict.
bool MainWindow::isAddressTextValid(const QString &text, int wordFlag)
{
    PlcAddress address;
    return parseAddressText(&address, text, wordFlag) == 1;
}

// Adds a row and ties it to the place it reports. The table row and the key in messageLocations
// must be the same number, and the map owns the record, so one left under that row is freed first.
void MainWindow::addMessageRow(const QString &text, QGraphicsItem *item, int row, int screenIndex)
{
    auto *where = new MsgOutPut{item, screenIndex};
    messageTable->insertRow(row);
    messageTable->setRowHeight(row, 20);
    auto *cell = new QTableWidgetItem(text);
    cell->setForeground(QBrush(QColor(255, 0, 0)));
    messageTable->setItem(row, 0, cell);
    messageTable->setCurrentCell(row, 0);
    delete messageLocations.take(row);
    messageLocations.insert(row, where);
}

bool MainWindow::packProjectForCompile(const QString &target, QString *errorText)
{
    // The panel shows bitmaps only: vector pictures go into the archive as PNG renderings.
    exportVectorAsPng = true;
    const bool ok = packProject(target, errorText);
    // Reset whether packing worked or not, so a later ordinary packing keeps vector pictures as
    // they are. For that reason there must be no return between setting and clearing the flag.
    exportVectorAsPng = false;
    pictureExportMap.clear();
    return ok;
}

void MainWindow::SignalCompileEnd() {}

// --- pictures ---

QByteArray MainWindow::imageToRgb565(const QImage &image)
{
    // The renders arrive with premultiplied alpha. Converting to plain ARGB32 restores the full
    // colour values: a half-transparent red held as 0x80800000 becomes 0x80FF0000. It also
    // guarantees the 32-bit pixels that the loop reads.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width();
    const int h = argb.height();
    // Two bytes per pixel with no padding between rows, so an 800 by 480 picture takes 768000
    // bytes.
    QByteArray out(qsizetype(w) * h * 2, '\0');
    uchar *p = reinterpret_cast<uchar *>(out.data());
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // Stored low byte first, whatever the byte order of the host: a value of 0xF800
            // becomes the bytes 00 F8.
            const quint16 v = VTL_RGB565(quint32(line[x]));
            *p++ = uchar(v & 0xFF);
            *p++ = uchar(v >> 8);
        }
    }
    return out;
}

QByteArray MainWindow::compressPicture(const QByteArray &raw)
{
    // Sized to this picture: LZO1X-1 never needs more than len + len/16 + 64 + 3.
    QByteArray out(raw.size() + raw.size() / 16 + 64 + 3, '\0');
    QByteArray work(LZO1X_1_MEM_COMPRESS, '\0');
    lzo_uint length = lzo_uint(out.size());
    lzo1x_1_compress(reinterpret_cast<const lzo_bytep>(raw.constData()), lzo_uint(raw.size()),
                     reinterpret_cast<lzo_bytep>(out.data()), &length, work.data());
    // The compressor has put the packed size into length, and the spare room is cut off here. A
    // raw picture of 768000 bytes starts with a buffer of 768000 + 48000 + 67 = 816067 bytes.
    out.resize(qsizetype(length));
    return out;
}

// True only for a group of kind 11 whose facts say chart type 3 without a full circle.
// RenderWidget uses the answer to choose how the item is drawn.
bool MainWindow::isArcDonut(QGraphicsItem *item) const
{
    if (!item || item->type() != QItemGroup::Type || static_cast<QItemGroup *>(item)->kind() != 11)
        return false;
    // The facts come from a separate interface that an item may or may not implement, hence the
    // checked cast. An item without it counts as no arc donut.
    const auto *source = dynamic_cast<const ControlPictureSource *>(item);
    if (!source)
        return false;
    const ControlPictureFacts facts = source->pictureFacts();
    return facts.chartType == 3 && !facts.donutFullCircle;
}

namespace {

QImage renderScene(QGraphicsScene *scene, const QRectF &target, const QRectF &source, int w, int h)
{
    // An empty size gives a null image, as does a failed allocation below. Callers test isNull()
    // for both cases.
    if (w <= 0 || h <= 0)
        return QImage();
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    // The memory of a new QImage is uninitialised, so it has to be cleared before the scene is
    // painted over it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene->render(&painter, target, source, Qt::IgnoreAspectRatio);
    return image;
}

} // namespace

void MainWindow::writeSheetBitmap(int index)
{
    if (index < 0 || index >= sceneList.size())
        return;
    VtlDrawScene *scene = sceneList.at(index);
    const QRectF rect = SceneAccess::screenRect(scene);
    const int w = int(rect.width());
    const int h = int(rect.height());
    // Separate controls stay out of the sheet because RenderWidget delivers them as pictures of
    // their own. The restore follows directly after the render and before the null test, so a
    // failed render also leaves the scene as it was.
    SceneAccess::hideForRender(scene, isSeparate);
    const QImage image = renderScene(scene, QRectF(0, 0, w, h), QRectF(0, 0, rect.width(), rect.height()), w, h);
    SceneAccess::restoreAfterRender(scene);
    if (image.isNull()) {
        qDebug() << "writeSheetBitmap pixmap.isNull()";
        return;
    }
    const QByteArray raw = imageToRgb565(image);
    // Packed sheets vary in size and are joined into one buffer, so each length is recorded under
    // its screen index. Raw sheets need no length: it follows from width times height times 2.
    if (isNewPlatformModel()) {
        const QByteArray packed = compressPicture(raw);
        sheetPictureLength[index] = quint32(packed.size());
        compileState.pictures.sheet += packed;
    } else {
        compileState.pictures.sheet += raw;
    }
}

// Renders one control and appends it to the compile's pictures; a is the screen index and b the
// control index on that screen. Pictures are stored in the order of the calls. With c set, some
// kinds get a margin around their rectangle.
void MainWindow::RenderWidget(QItemGroup *item, int a, int b, bool c)
{
    const int i = a;
    const int n = b;
    if (!item || i < 0 || i >= SHEET_SCREEN_LIMIT || n < 0 || n >= SHEET_CONTROL_LIMIT)
        return;
    // One flat list holds the rectangles, SHEET_CONTROL_LIMIT entries per screen. With a limit of
    // 100, control 5 of screen 2 is entry 205. The range test above keeps an index from reaching
    // into another screen's entries.
    QRectF rect = compileState.controlPictureRects.at(i * SHEET_CONTROL_LIMIT + n);
    if (c) {
        int g = 0;
        const int kind = item->kind();
        if (kind == 18 || kind == 20 || kind == 32)
            g = 2;
        else if (kind == 11) {
            const auto *source = dynamic_cast<const ControlPictureSource *>(item);
            if (source && source->pictureFacts().chartType == 3)
                g = source->pictureFacts().donutLineWidth + 1;
        }
        // The margin is applied on all four sides or not at all. With g = 2, a rectangle at 10,10
        // sized 50 by 20 becomes 8,8 sized 54 by 24, while one at x = 1 stays unchanged because
        // its left edge would turn negative.
        if (g > 0 && rect.x() - g >= 0 && rect.y() - g >= 0)
            rect.adjust(-g, -g, g, g);
    }
    // Adding 0.5 before the cut rounds to the nearest pixel: 54.6 becomes 55. The same whole
    // numbers serve as source and target size below, so the control is drawn without scaling.
    const int W = quint16(int(rect.width() + 0.5));
    const int H = quint16(int(rect.height() + 0.5));
    const int X = quint16(int(rect.x() + 0.5));
    const int Y = quint16(int(rect.y() + 0.5));
    QImage image;
    if (QGraphicsScene *scene = item->scene()) {
        // An arc donut is rendered without the isolate calls. For other items the two calls form a
        // pair around the render, and both depend on this one stored answer.
        const bool arc = isArcDonut(item);
        if (!arc)
            SceneAccess::isolateItemForRender(scene, item, true);
        image = renderScene(scene, QRectF(0, 0, W, H), QRectF(X, Y, W, H), W, H);
        if (!arc)
            SceneAccess::isolateItemForRender(scene, item, false);
    } else if (W > 0 && H > 0) {
        // A control that is in no scene still gets a transparent picture of its size, so its place
        // in the sequence of pictures is kept.
        image = QImage(W, H, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    if (image.isNull()) {
        qDebug() << "RenderWidget pixmap.isNull()";
        return;
    }
    const QByteArray raw = imageToRgb565(image);
    if (isNewPlatformModel()) {
        quint32 &count = compileState.controlPictureCount[i];
        // Tested before anything is stored: a count at the maximum would write into the length
        // entries of the next screen. The picture is dropped and the reason is left in
        // pictureFailure.
        if (count >= PICLEN_CHUNKS_MAX) {
            compileState.pictureFailure = pick("画面控件图片超过1000张，编译失败...",
                                               "More than 1000 control pictures on one screen, compile failed...");
            return;
        }
        const QByteArray packed = compressPicture(raw);
        // Sum, single length, count and bytes describe the same picture and have to change
        // together. With 1000 entries per screen, the fourth picture of screen 1 puts its length
        // at 1 * 1000 + 3 = 1003.
        controlPictureLengthSum[i] += quint32(packed.size());
        compileState.controlPictureLength[i * PICLEN_CHUNKS_MAX + int(count)] = quint32(packed.size());
        ++count;
        compileState.pictures.control += packed;
    } else {
        // Here the raw pictures are kept in one buffer per screen, with no count or length
        // recorded.
        compileState.pictures.controlOf[i] += raw;
    }
}

void MainWindow::writeLogoBitmap()
{
    const QString marker = AppPaths::inProgramFolder(QStringLiteral("gSingle"));
    VtlDrawScene *scene = startScene;
    if (scene) {
        const QRectF rect = SceneAccess::screenRect(scene);
        const int w = int(rect.width());
        const int h = int(rect.height());
        // The source is the screen rectangle with its own origin, unlike writeSheetBitmap, which
        // starts at 0,0.
        const QImage image = renderScene(scene, QRectF(0, 0, w, h), rect, w, h);
        if (image.isNull()) {
            qDebug() << "writeSheetBitmap pixmap.isNull()";
        } else {
            const QByteArray raw = imageToRgb565(image);
            compileState.pictures.logo = isNewPlatformModel() ? compressPicture(raw) : raw;
            // Set only once a picture was really stored, so a missing start scene or a failed
            // render does not raise the flag.
            compileState.pictures.logoWritten = true;
        }
    }
    // The marker file is removed on every path, also when there is no start scene or the render
    // gave nothing.
    QFile::remove(marker);
}
