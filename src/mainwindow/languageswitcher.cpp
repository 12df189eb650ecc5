/*
 * Switches the running main window between Chinese and English. The two menu slots at the end are
 * the way in: each loads a catalogue through toChinese or toEnglish, which then retranslate the
 * designed form, the texts set in code and the dialogs that are kept alive, in that order.
 * setFrameTexts holds the code-built texts with both languages side by side. englishUi changes
 * last, so the steps before it get the language as an argument. Afterwards the slots put the
 * window title back and notify the current screen.
 */
#include "mainwindow/languageswitcher.h"

#include "core/colortext.h"
#include "core/globals.h"
#include "core/langpick.h"
#include "mainwindow/mainwindow.h"
#include "newproject/midifylogo.h"
#include "mainwindow/mydockwidget.h"
#include "dialogs/screens/screendialogs.h"
#include "mainwindow/toolboxcaption.h"
#include "ui_mainwindow.h"
#include "ui_qcopyscreendlg.h"
#include "ui_qcopywindowdlg.h"
#include "editor/vtldrawscene.h"
#include "mainwindow/mygraphicsview.h"
#include "project/project.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QDebug>
#include <QFontInfo>
#include <QFontMetrics>
#include <QAbstractButton>
#include <climits>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QTranslator>
#include <QTreeWidgetItem>
#include <QUndoStack>

namespace {

// Literals of the main window's code-built texts pass through the catalogue under "mw";
// the English catalogue leaves them as they are.
constexpr LangPick pick("mw");

// Pairs entries with the menu's actions by position, so a table must list them in the order in
// which the menu holds them, and a separator would count as one. The shorter of the two ends the
// loop. In each pair the Chinese text comes first.
void setMenuTexts(QMenu *menu, bool english, const char *const title[2], const char *const (*entries)[2], int count)
{
    if (!menu)
        return;
    menu->setTitle(pick(english, title[0], title[1]));
    const QList<QAction *> actions = menu->actions();
    for (int i = 0; i < count && i < actions.size(); ++i)
        actions.at(i)->setText(pick(english, entries[i][0], entries[i][1]));
}

// Null is accepted because the caller passes on the result of findChild as it is. The entries are
// made by code, so retranslating the form does not reach them.
void refillStyleList(QComboBox *combo, bool english)
{
    if (!combo)
        return;
    combo->clear();
    ColorText::fillPatternCombo(combo, english);
}

} // namespace

void LanguageSwitcher::loadCatalogue(const char *const *files, int count)
{
    // One translator serves every switch; as a child of the application it lives as long as that
    // does.
    if (!appTranslator)
        appTranslator = new QTranslator(QCoreApplication::instance());
    // Each load replaces what the translator held; a missing catalogue leaves the
    // source texts in force.
    for (int i = 0; i < count; ++i) {
        if (!appTranslator->load(QString::fromLatin1(files[i])))
            qDebug() << "translation catalogue not loaded:" << files[i];
    }
    // Only lookups made after this see the new catalogue, which is why the callers retranslate
    // everything afterwards.
    QCoreApplication::installTranslator(appTranslator);
}

// The order matters: retranslateUi looks its texts up in the catalogue just loaded, and
// setChineseTexts must come after it because the toolbox captions are measured with their new
// words.
void LanguageSwitcher::toChinese()
{
    static const char *const files[] = {":/language/images/language/Ch.qm",
                                        ":/language/images/language/qt_zh_CN.qm"};
    loadCatalogue(files, 2);
    window.ui->retranslateUi(&window);
    setChineseTexts(&window);
    retranslateKeptDialogs(&window, false);
    englishUi = false;
}

// Same sequence as toChinese, with a single catalogue.
void LanguageSwitcher::toEnglish()
{
    static const char *const files[] = {":/language/images/language/En.qm"};
    loadCatalogue(files, 1);
    window.ui->retranslateUi(&window);
    setEnglishTexts(&window);
    retranslateKeptDialogs(&window, true);
    englishUi = true;
}

// The screen and start screen dialogs may not have been made yet and are skipped when null. The
// window dialog and the two copy dialogs are used directly, so they must exist before the first
// switch.
void LanguageSwitcher::retranslateKeptDialogs(MainWindow *w, bool english)
{
    if (w->screenActions->screenDialog)
        w->screenActions->screenDialog->retranslateUi();
    if (w->screenActions->startScreenDialog)
        w->screenActions->startScreenDialog->retranslateUi();
    w->screenActions->windowDialog->retranslateUi();

    if (w->screenActions->screenDialog)
        refillStyleList(w->screenActions->screenDialog->findChild<QComboBox *>(QStringLiteral("newscreen_style_combobox")),
                        english);

    // The context is given by hand because these texts are filed under the dialogs' class names,
    // not under this class. The Chinese literals are the lookup keys, so changing one here loses
    // its translation.
    auto tr = [](const char *context, const char *text) { return QCoreApplication::translate(context, text); };
    QCopyScreenDlg *cs = w->screenActions->copyScreenDialog;
    cs->setWindowTitle(tr("QCopyScreenDlg", "复制到当前画面"));
    cs->ui->label->setText(tr("QCopyScreenDlg", "画面名称："));
    cs->ui->pushButton_ok->setText(tr("QCopyScreenDlg", " 确定 "));
    cs->ui->pushButton_cancle->setText(tr("QCopyScreenDlg", "取消"));
    QCopyWindowDlg *cw = w->screenActions->copyWindowDialog;
    cw->setWindowTitle(tr("QCopyWindowDlg", "复制到当前窗口"));
    cw->ui->label->setText(tr("QCopyWindowDlg", "窗口名称："));
    cw->ui->pushButton_ok->setText(tr("QCopyWindowDlg", "确定"));
    cw->ui->pushButton_cancle->setText(tr("QCopyWindowDlg", "取消"));
}

void LanguageSwitcher::setChineseTexts(MainWindow *w) { setFrameTexts(w, false); }

void LanguageSwitcher::setEnglishTexts(MainWindow *w) { setFrameTexts(w, true); }

namespace {
// The horizontal centre of the button a caption stands under (buttons are 60 apart, so
// cells of 58 centred on them never cover each other); the caption's own without one.
int buttonCentre(const QLabel *caption)
{
    const QRect c = caption->geometry();
    // The caption's own centre is the answer if no button qualifies.
    int best = c.center().x();
    int bestDistance = INT_MAX;
    for (const QAbstractButton *b : caption->parentWidget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
        const QRect r = b->geometry();
        // Keeps buttons whose lower edge lies between 30 above and 4 below the caption's top: for
        // a caption at 100, those ending from 70 to 104.
        if (r.bottom() > c.top() + 4 || c.top() - r.bottom() > 30)
            continue;
        const int distance = qAbs(r.center().x() - c.center().x());
        // On a tie the button found first wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = r.center().x();
        }
    }
    return best;
}

// A toolbox caption reads whole in either language: it takes the 58 x 30 cell under its
// button and wraps onto two lines, and its font gets smaller until the text fits the cell.
void fitToolboxCaptions(QWidget *toolbox)
{
    if (!toolbox)
        return;
    constexpr int kCellWidth = 58, kCellHeight = 30;
    const QList<QLabel *> captions = toolbox->findChildren<QLabel *>();
    for (QLabel *caption : captions) {
        // The centre is stored on the first run because the geometry changes below. A cell cut at
        // the left edge has a different middle from the one it was placed by, so measuring it
        // again could shift the caption at each switch.
        const int centre = caption->property("vtlCaptionCentre").isValid()
                               ? caption->property("vtlCaptionCentre").toInt()
                               : buttonCentre(caption);
        caption->setProperty("vtlCaptionCentre", centre);
        // A cell cut by the toolbox's left edge loses its left part rather than reaching into
        // its neighbour's.
        const int left = centre - kCellWidth / 2;
        // For a centre of 20, left is -9: the cell starts at 0 and is 49 wide, so its right edge
        // stays where the full cell's would be.
        const int cellWidth = left < 0 ? kCellWidth + left : kCellWidth;
        caption->setGeometry(qMax(0, left), caption->y(), cellWidth, kCellHeight);
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Starts from the toolbox's font, not the caption's, so a caption shrunk for one language
        // can return to full size in the other.
        QFont font = toolbox->font();
        // pointSizeF() is not positive for a font sized in pixels; QFontInfo then supplies the
        // size in points.
        const qreal start = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
        // From 9 points this tries 9, 8.5 and so on down to 5.5. If none fits, the last size tried
        // stays set and the height is adjusted below.
        for (qreal points = start; points > 5; points -= 0.5) {
            font.setPointSizeF(points);
            if (captionFits(font, caption->text(), cellWidth, kCellHeight))
                break;
        }
        caption->setFont(font);
        // What the smallest size still cannot hold grows the cell downwards rather than being cut.
        const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, cellWidth, 10000),
                                                             Qt::TextWordWrap | Qt::AlignHCenter, caption->text());
        if (needed.height() > kCellHeight)
            caption->resize(cellWidth, needed.height());
    }
}
} // namespace

QString LanguageSwitcher::stateText(int index, bool english)
{
    return english ? QStringLiteral("St%1").arg(index) : QStringLiteral("状态%1").arg(index);
}

// Sets every text here from a Chinese and English pair chosen by e rather than by englishUi, which
// still holds the old language during a switch.
void LanguageSwitcher::setFrameTexts(MainWindow *w, bool e)
{
    // Measures the words the captions hold now, so the form must already have been retranslated.
    fitToolboxCaptions(w->ui->m_toolwidgetCtl);
    w->projectDock->setWindowTitle(pick(e, "窗口", "Window"));
    w->projectPage->setWindowTitle(pick(e, "系统参数", "System Parameters"));
    w->projectTabs->setTabText(0, pick(e, "系统参数", "System Parameters"));
    w->toolboxDock->setWindowTitle(pick(e, "工具栏", "ToolBar"));
    w->toolboxTabs->setTabText(0, pick(e, "控件", " Control"));
    w->messageDock->setWindowTitle(pick(e, "信息输出", "InfoOutput"));
    w->undoAction->setText(pick(e, "撤销", "Undo"));
    w->undoAction->setStatusTip(pick(e, "撤销所做操作", "Undo the last operation"));
    w->redoAction->setText(pick(e, "恢复", "Redo"));
    w->redoAction->setStatusTip(pick(e, "恢复撤销操作", "Redo the last operation"));
    w->pageMemoryLabel->setText(pick(e, "页面内存", "Page Memory"));
    w->controlCountLabel->setText(pick(e, "控件总数", "Controls"));
    w->resolutionLabel->setText(pick(e, "分辨率", "Resolution"));
    w->itemNameLabel->setText(pick(e, "按钮名称", "Control Name"));
    w->positionLabel->setText(pick(e, "控件坐标:", "Coordinates:"));
    w->topLabel->setText(pick(e, "上:", "Top:"));
    w->leftLabel->setText(pick(e, "左:", "Left:"));
    w->sizeLabel->setText(pick(e, "控件大小:", "Size:"));
    w->widthLabel->setText(pick(e, "宽:", "Width:"));
    w->heightLabel->setText(pick(e, "高:", "Height:"));
    w->ui->statusBar->showMessage(pick(e, "就绪", "Ready"));
    w->stateLabel->setText(pick(e, " 状态", "State"));
    // The entries stay as they are (count, choice): only their words follow the switch.
    for (int i = 0; i < w->stateCombo->count(); ++i)
        w->stateCombo->setItemText(i, stateText(i, e));
    w->languageLabel->setText(pick(e, " 语言", "Language"));

    static const char *const spacingTitle[2] = {"间距", "Spacing"};
    static const char *const spacing[][2] = {{"宽度相同", "Make Same Width"},
                                             {"高度相同", "Make Same Height"},
                                             {"宽度高度都相同", "Make Same Width And Height"},
                                             {"水平等间距", "Horizontal Equal Inteval"},
                                             {"垂直等间距", "Vertical Equal Inteval"}};
    static const char *const alignTitle[2] = {"对齐", "Align"};
    static const char *const align[][2] = {{"左对齐", "Left"},          {"右对齐", "Right"},
                                           {"上对齐", "Top"},           {"下对齐", "Bottom"},
                                           {"水平居中", "Horizontal Center"}, {"垂直居中", "Vertical Center"}};
    static const char *const orderTitle[2] = {"层次", "Layer"};
    static const char *const order[][2] = {{"移到最上层", "Moved To The Top"},
                                           {"移到最下层", "Send To Bottom"},
                                           {"移到上一层", "Bring Forward"},
                                           {"移到下一层", "Send Behind"}};
    // The last argument is the row count of the table above, so adding or removing a row means
    // changing it too.
    setMenuTexts(w->spacingMenu, e, spacingTitle, spacing, 5);
    setMenuTexts(w->alignMenu, e, alignTitle, align, 6);
    setMenuTexts(w->orderMenu, e, orderTitle, order, 4);

    MainWindow *n = w;
    // Unlike the menu tables this one is not static: it holds the tree's current node pointers,
    // which have to be read afresh at each call.
    const struct { QTreeWidgetItem *node; const char *chinese; const char *english; } nodes[] = {
        {n->treeActions->rootNode, "设置", "Settings"},
        {n->treeActions->linkNode, "连接设置", "Connection Settings"},
        {n->treeActions->screenNode, "画面", "Screen"},
        {n->treeActions->windowNode, "窗口", "Window"},
        // The copies the tree shows in place of the two branches once a project is open.
        {n->treeActions->screenNodeCopy, "画面", "Screen"},
        {n->treeActions->windowNodeCopy, "窗口", "Window"},
        {n->treeActions->startScreenNode, "启动画面", "StartScreen"},
        {n->treeActions->systemSettingsNode, "系统设置", "System Settings"},
        {n->treeActions->systemParamNode, "参数设置", "sysProp"},
        {n->treeActions->panelStatusNode, "HMI状态", "HMI Status"},
        {n->treeActions->plcControlNode, "PLC控制", "plcCtrl"},
        {n->treeActions->clockNode, "时钟", " clockSetting"},
        {n->treeActions->fileProtectionNode, "文件保护", " File Protect"},
        {n->treeActions->languageNode, "语言设置", " Language"},
        {n->treeActions->cloudNode, "无线设置", " WIFI"},
        {n->treeActions->hisdatalogNode, "数据采集", "Data Collection"},
        {n->treeActions->alarmNode, "报警登录", "Alarm Login"},
        {n->treeActions->bitAlarmNode, "数位地址报警", "bitAlarm"},
        {n->treeActions->condAlarmNode, "条件报警", "condAlarm"},
        {n->treeActions->macroNode, "宏指令", "Macro"},
        {n->treeActions->globalMacroNode, "全局宏", "GlobalMacro"},
        {n->treeActions->initMacroNode, "初始化宏", "InitMacro"},
        {n->treeActions->recipeNode, "配方", "Recipe"},
        {n->treeActions->dataTransferNode, "资料传输", "Data Transfer"},
    };
    for (const auto &node : nodes) {
        // A node that is null is passed over.
        if (node.node)
            node.node->setText(0, pick(e, node.chinese, node.english));
    }
    // The start screen's entry is a fixed text too, named as when it is made in that language.
    if (n->treeActions->startScreenEntry)
        n->treeActions->startScreenEntry->setText(0, pick(e, "启动", "Start"));
    // Only a list of exactly five entries has the two fixed ones at positions 3 and 4; with any
    // other count the children keep their texts. The first three are left alone in either case.
    if (n->treeActions->linkNode && n->treeActions->linkNode->childCount() == 5) {
        n->treeActions->linkNode->child(3)->setText(0, pick(e, "以太网", "Ethernet"));
        n->treeActions->linkNode->child(4)->setText(0, pick(e, "CAN总线", "CAN Bus"));
    }
}

// --- the two entries of the language menu ---

namespace {
// The title stays as it was, but for the start screen shown: its tab and title take its name
// in the new language.
void keepTitle(MainWindow *w, const QString &title)
{
    // Retranslating the form can overwrite the title, so the slots save it before the switch and
    // hand it back here.
    w->setWindowTitle(title);
    VtlDrawScene *start = w->project->startScene;
    // The start screen is renamed only while the view is showing it; otherwise the restored title
    // stands.
    if (start && w->editView && w->editView->scene() == start)
        w->screenHost.nameShownScene(start);
}
} // namespace

// A checkable action has already flipped when this runs, so checked means Chinese was newly
// chosen. Clicking it while Chinese is in force unchecks it and lands in the else branch, which
// checks and applies English, so one of the two entries ends up checked.
void MainWindow::ChangetoChinese()
{
    const QString title = windowTitle();
    LanguageSwitcher switcher(*this);
    if (ui->action_chinese->isChecked()) {
        ui->action_english->setChecked(false);
        switcher.toChinese();
        // setFrameTexts has set the plain text; the icon text, which tool buttons show, is a
        // separate property and is set here as well.
        undoAction->setText(tr("撤销"));
        undoAction->setIconText(tr("撤销"));
        redoAction->setText(tr("恢复"));
        redoAction->setIconText(tr("恢复"));
    } else {
        // The entry of the language in force was clicked again: switch to the other one.
        ui->action_english->setChecked(true);
        switcher.toEnglish();
        undoAction->setText(tr("Undo"));
        undoAction->setIconText(tr("Undo"));
        redoAction->setText(tr("Redo"));
        redoAction->setIconText(tr("Redo"));
    }
    keepTitle(this, title);
    // The index is tested against the list before at() because it may be negative or lie past the
    // end. The call comes last, when the new language is fully in place.
    if (!project->sceneList.isEmpty() && screenActions->currentSceneIndex >= 0 && screenActions->currentSceneIndex < project->sceneList.size())
        project->sceneList.at(screenActions->currentSceneIndex)->selItemsChanged();
}

// Mirror image of ChangetoChinese: checked selects English, and a second click on the active entry
// goes back to Chinese.
void MainWindow::ChangetoEnglish()
{
    const QString title = windowTitle();
    LanguageSwitcher switcher(*this);
    if (ui->action_english->isChecked()) {
        ui->action_chinese->setChecked(false);
        switcher.toEnglish();
        undoAction->setText(tr("Undo"));
        undoAction->setIconText(tr("Undo"));
        redoAction->setText(tr("Redo"));
        redoAction->setIconText(tr("Redo"));
    } else {
        ui->action_chinese->setChecked(true);
        switcher.toChinese();
        undoAction->setText(tr("撤销"));
        undoAction->setIconText(tr("撤销"));
        redoAction->setText(tr("恢复"));
        redoAction->setIconText(tr("恢复"));
    }
    // The title was read before the switch, so this has to follow it in both branches.
    keepTitle(this, title);
    if (!project->sceneList.isEmpty() && screenActions->currentSceneIndex >= 0 && screenActions->currentSceneIndex < project->sceneList.size())
        project->sceneList.at(screenActions->currentSceneIndex)->selItemsChanged();
}

// The slots hang on triggered, which setChecked() does not raise. Each slot can therefore set the
// other entry's check mark without starting the other slot.
void MainWindow::wireLanguageActions()
{
    connect(ui->action_english, &QAction::triggered, this, &MainWindow::ChangetoEnglish);
    connect(ui->action_chinese, &QAction::triggered, this, &MainWindow::ChangetoChinese);
}
