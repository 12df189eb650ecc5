// The frame pieces the main window builds in code around its form: toolbar combos, the
// status-bar fields, the docks, the flat toolbox buttons, the view toggles, the edit
// actions and menus, and the enabling of actions by whether a project is open.
#include "mainwindow/mainwindow.h"

#include "mainwindow/aboutdlg.h"
#include "core/apppaths.h"
#include "mainwindow/helptopic.h"
#include "mainwindow/mydockwidget.h"
#include "mainwindow/mytreewidget.h"
#include "ui_mainwindow.h"
#include "controllers/editor/editoractions.h"
#include "editor/vtldrawscene.h"
#include "core/vtldialogs.h"
#include "core/vtlstream.h"
#include "project/projecttitle.h"
#include "project/scenestream.h"
#include "transfer/currentversiondlg.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWheelEvent>

// Needs the project's undo stack and editorActions, and must run before createToolbarCombos, which
// puts both actions on the standard toolbar. The stack keeps their enabled state and text up to
// date by itself.
void MainWindow::createEditActions()
{
    undoAction = project->undoStack->createUndoAction(this, tr("撤销"));
    undoAction->setStatusTip(tr("撤销所做操作"));
    undoAction->setIcon(QIcon(QStringLiteral(":/standardtool/images/standardtool/undoa.ico")));
    undoAction->setObjectName(QStringLiteral("action_undo"));
    // Given a standard key, setShortcuts installs the platform's whole list of bindings for it,
    // not one fixed key.
    undoAction->setShortcuts(QKeySequence::Undo);

    redoAction = project->undoStack->createRedoAction(this, tr("恢复"));
    redoAction->setStatusTip(tr("恢复撤销操作"));
    redoAction->setIcon(QIcon(QStringLiteral(":/standardtool/images/standardtool/redoa.ico")));
    redoAction->setObjectName(QStringLiteral("action_redo"));
    redoAction->setShortcuts(QKeySequence::Redo);

    // Tool buttons show the icon text. Once set it no longer follows text(), so the buttons keep
    // the short word while the stack adds command names to the text.
    if (englishUi) {
        undoAction->setIconText(tr("Undo"));
        redoAction->setIconText(tr("Redo"));
    } else {
        undoAction->setIconText(QStringLiteral("\n撤销"));
        redoAction->setIconText(QStringLiteral("\n恢复"));
    }
    // Either text can change without the other, so both signals lead to the same slot.
    connect(project->undoStack, &QUndoStack::undoTextChanged, editorActions, &EditorActions::HandleRedoUndo);
    connect(project->undoStack, &QUndoStack::redoTextChanged, editorActions, &EditorActions::HandleRedoUndo);

    // The reference to the pointer matters: a plain copy would leave the array itself unfilled.
    // The entries start hidden because they have no file to show yet.
    for (QAction *&recent : recentFileActions) {
        recent = new QAction(this);
        recent->setVisible(false);
    }
}

// Run this after createEditActions, installEditorActions(true) and the creation of screenActions
// and screenTabs, all of which it uses. The widgets are made without a parent; the layouts hand
// them to the container, which the toolbar then takes over.
void MainWindow::createToolbarCombos()
{
    auto *container = new QWidget(ui->toolBar_2);
    auto *layout = new QHBoxLayout(container);

    stateCombo = new QComboBox;
    // Without focus the combo leaves the keyboard to the widget that had it, so keys pressed after
    // a choice do not step through the combo's entries.
    stateCombo->setFocusPolicy(Qt::NoFocus);
    const QString stateText = englishUi ? tr("state") : tr("状态");
    const QString languageText = englishUi ? tr("Language") : tr("语言");
    stateLabel = new QLabel(stateText);
    stateLabel->setEnabled(true);
    auto *stateRow = new QHBoxLayout;
    stateRow->addWidget(stateLabel);
    stateRow->addWidget(stateCombo);
    layout->addLayout(stateRow);

    languageCombo = new QComboBox;
    languageCombo->setFocusPolicy(Qt::NoFocus);
    languageLabel = new QLabel(languageText);
    auto *languageRow = new QHBoxLayout;
    languageRow->addWidget(languageLabel);
    languageRow->addWidget(languageCombo);
    layout->addLayout(languageRow);

    screenCombo = new QComboBox;
    screenCombo->setFixedWidth(120);
    screenCombo->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(screenCombo);

    // A style sheet on the container also applies to the labels and combos inside it.
    container->setStyleSheet(QStringLiteral("font: 9pt '宋体';"));
    ui->toolBar_2->addWidget(container);

    // The standard toolbar ends with redo, then undo.
    ui->standardToolBar->addAction(undoAction);
    ui->standardToolBar->insertAction(undoAction, redoAction);

    // fillStateCombo breaks and remakes exactly this connection, naming its signal and slot. If
    // another slot were connected here alone, the disconnect there would miss it and two slots
    // would run after the first refill.
    connect(stateCombo, &QComboBox::currentIndexChanged, editorActions, &EditorActions::onFrmStatecmbChange);
    connect(languageCombo, &QComboBox::currentIndexChanged, editorActions, &EditorActions::onFrmLanguageChange);
    connect(screenCombo, &QComboBox::currentIndexChanged, screenActions, &ScreenActions::onScreenChange);
    connect(screenTabs, &QTabWidget::currentChanged, screenActions, &ScreenActions::pTabScreenChange);
    // The start screen is shown with the tab of the last screen still current: a click on
    // that tab brings its screen back, as a click on any other tab does.
    connect(screenTabs, &QTabWidget::tabBarClicked, screenActions, [this](int index) {
        // currentChanged is silent when the current tab is clicked, which is the case handled
        // here. For another tab this signal comes before the change: clicking tab 2 while tab 0 is
        // current fails the test, and currentChanged alone shows the screen, so it is not shown
        // twice. A click beside the tabs gives -1.
        if (index >= 0 && index == screenTabs->currentIndex())
            screenActions->pTabScreenChange(index);
    });
}

// Builds the labels and number fields with two small factories, opens the four geometry fields to
// typing, and adds everything to the bar. wireEditingActions and the editor host work with these
// fields, so this has to come before them.
void MainWindow::createStatusBar()
{
    auto label = [](const QString &text, int width) {
        auto *l = new QLabel(text);
        l->setFrameShadow(QFrame::Sunken);
        // A wider translation or item type grows the field instead of being cut.
        if (width > 0)
            l->setMinimumWidth(width);
        return l;
    };
    auto edit = [this](int width) {
        auto *e = new QLineEdit;
        // Fields start disabled and out of the Tab order; this default stays for memory, control
        // count and resolution, which only show values.
        e->setEnabled(false);
        e->setFocusPolicy(Qt::NoFocus);
        // The field is the validator's parent, so both are deleted together.
        auto *validator = new QDoubleValidator(e);
        // One decimal place at most: "12.5" can be typed, while the second 5 of "12.55" is
        // refused.
        validator->setDecimals(1);
        // Plain decimals: the scientific default takes "6e-" as typing on its way and would
        // write a fixed-up text as "6.0e+01".
        validator->setNotation(QDoubleValidator::StandardNotation);
        e->setValidator(validator);
        // The width is fixed, so a field does not shift its neighbours when its number gets
        // longer.
        e->setFixedWidth(width);
        Q_UNUSED(this)
        return e;
    };

    // Wide enough for "1024.0" in the studio's font.
    const int kFieldWidth = 56;
    // The labels take their text's width: English ones are longer, and the bar must hold
    // every field whole in a window as narrow in English as in Chinese. The item's type keeps
    // a least width, so that the fields move less as the selection changes.
    pageMemoryLabel = label(tr("页面内存"), 0);
    pageMemoryEdit = edit(kFieldWidth);
    controlCountLabel = label(tr("控件总数"), 0);
    controlCountEdit = edit(kFieldWidth);
    resolutionLabel = label(tr("分辨率"), 0);
    resolutionEdit = edit(60);
    itemNameLabel = label(tr("按钮名称"), 80);
    positionLabel = label(tr("控件坐标"), 0);
    leftLabel = label(tr("左:"), 0);
    itemXEdit = edit(kFieldWidth);
    topLabel = label(tr("上:"), 0);
    itemYEdit = edit(kFieldWidth);
    sizeLabel = label(tr("控件大小"), 0);
    widthLabel = label(tr("宽:"), 0);
    itemWidthEdit = edit(kFieldWidth);
    heightLabel = label(tr("高:"), 0);
    itemHeightEdit = edit(kFieldWidth);
    // The geometry fields are typed into: a click gives them the keys, Tab in the screen does not.
    for (QLineEdit *e : {itemXEdit, itemYEdit, itemWidthEdit, itemHeightEdit})
        e->setFocusPolicy(Qt::ClickFocus);

    // The order in this list is the order from left to right. Permanent widgets are not covered by
    // showMessage, so pointer texts and hints can change all the time without hiding the fields.
    for (QWidget *w : std::initializer_list<QWidget *>{
             pageMemoryLabel, pageMemoryEdit, controlCountLabel, controlCountEdit, resolutionLabel, resolutionEdit,
             itemNameLabel, positionLabel, leftLabel, itemXEdit, topLabel, itemYEdit, sizeLabel, widthLabel,
             itemWidthEdit, heightLabel, itemHeightEdit})
        ui->statusBar->addPermanentWidget(w, 0);

    ui->statusBar->setSizeGripEnabled(true);
    ui->statusBar->showMessage(tr("就绪"));
    // Nothing is selected at the start, so the item fields begin disabled and empty.
    // setItemFieldsEnabled and setGeometryFieldsEnabled of the editor host switch them later.
    for (QWidget *w : std::initializer_list<QWidget *>{itemNameLabel, itemWidthEdit, itemHeightEdit, itemXEdit,
                                                       itemYEdit})
        w->setEnabled(false);
    itemNameLabel->clear();
    for (QLineEdit *e : {itemWidthEdit, itemHeightEdit, itemXEdit, itemYEdit, pageMemoryEdit, resolutionEdit})
        e->clear();
}

// Creates the project dock on the left and the tool box dock on the right. Both report their
// closing to dockWidgetClose with their dockNumber, so the numbers given here and the cases there
// must agree.
void MainWindow::createDocks()
{
    projectDock = new myDockWidget(this);
    projectDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    projectDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                             | QDockWidget::DockWidgetFloatable);
    projectDock->setWindowTitle(englishUi ? tr("Window") : tr("窗口"));
    projectDock->setFloating(false);
    projectDock->setVisible(true);

    toolboxDock = new myDockWidget(this);
    toolboxDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    toolboxDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                             | QDockWidget::DockWidgetFloatable);
    toolboxDock->setWindowTitle(tr("工具栏"));
    // Its place when the user floats it; the window's size cancels out of the old formula.
    toolboxDock->setFloating(true);
    // The move is made while the dock floats, since a docked one is placed by the window's layout.
    // A window with a size gives (1070, 175); a zero width or height gives 0 for that coordinate.
    toolboxDock->move(width() > 0 ? 1070 : 0, height() > 0 ? 175 : 0);
    toolboxDock->setMaximumWidth(335);
    toolboxDock->setMinimumWidth(235);
    toolboxDock->setMinimumHeight(450);
    toolboxDock->setFloating(false);
    // Hidden until a project is open; enableProjectActions shows it then.
    toolboxDock->setVisible(false);

    projectPage = new QWidget;
    projectFrame = new QFrame;
    projectTabs = new QTabWidget;
    projectTabs->setTabPosition(QTabWidget::North);
    projectTabs->addTab(projectPage, tr("系统参数"));
    projectTabs->setFocusPolicy(Qt::NoFocus);

    // The project tree comes from its own builder; the dock keeps a place for it.
    if (!projectTree)
        projectTree = new mytreeWidget;
    // The tree may have been made before this call, so these settings are applied to an existing
    // tree as well as to a new one.
    projectTree->setHeaderHidden(true);
    auto *pageLayout = new QVBoxLayout(projectPage);
    pageLayout->addWidget(projectTree);
    auto *frameLayout = new QVBoxLayout(projectFrame);
    frameLayout->addWidget(projectTabs);

    projectDock->setWidget(projectFrame);
    addDockWidget(Qt::LeftDockWidgetArea, projectDock, Qt::Horizontal);
    projectDock->setFocusPolicy(Qt::NoFocus);
    projectTabs->setCurrentIndex(1);   // there is only tab 0, which stays selected
    // dockWidgetClose turns 1 into action_42, the action that shows and hides this dock.
    projectDock->dockNumber = 1;
    connect(projectDock, &myDockWidget::dockWidgetClose, this, &MainWindow::dockWidgetClose);

    toolboxTabs = new QTabWidget;
    toolboxTabs->setTabPosition(QTabWidget::North);
    toolboxScroll = new QScrollArea(toolboxDock);
    toolboxScroll->setFocusPolicy(Qt::NoFocus);
    // The scroll area takes the form's widget over as its child and deletes it in the end. The ui
    // pointer stays usable, and makeToolButtonsFlat still finds the buttons through it.
    toolboxScroll->setWidget(ui->m_toolwidgetCtl);
    toolboxTabs->addTab(toolboxScroll, tr("控件"));
    toolboxTabs->setFocusPolicy(Qt::NoFocus);
    toolboxDock->setWidget(toolboxTabs);
    addDockWidget(Qt::RightDockWidgetArea, toolboxDock, Qt::Horizontal);
    // Un-floating before the dock belongs to the window's layout does not take; here it does.
    toolboxDock->setFloating(false);
    // 3 stands for action_tool in dockWidgetClose; 2 is left to action_41, which drives the
    // message dock.
    toolboxDock->dockNumber = 3;
    connect(toolboxDock, &myDockWidget::dockWidgetClose, this, &MainWindow::dockWidgetClose);
}

// findChildren searches nested widgets too, but sees just the buttons that exist at the time of
// the call. A button added later needs its own addFlatHoverMachine.
void MainWindow::makeToolButtonsFlat()
{
    const QList<QPushButton *> buttons = ui->m_toolwidgetCtl->findChildren<QPushButton *>();
    for (QPushButton *button : buttons)
        addFlatHoverMachine(button);
}

namespace {
// Two states on a button's "flat" property: flat until the mouse enters, raised until
// it leaves again.
class FlatHoverMachine : public QObject
{
public:
    // The owner deletes this object, and Qt removes an event filter by itself when either side is
    // destroyed, so button and filter may go in either order.
    FlatHoverMachine(QPushButton *button, QObject *owner) : QObject(owner), button(button)
    {
        // The button starts flat because no Enter event has come yet.
        button->setProperty("flat", true);
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == button) {
            if (event->type() == QEvent::Enter)
                button->setProperty("flat", false);
            else if (event->type() == QEvent::Leave)
                button->setProperty("flat", true);
        }
        // The event is passed on in both cases, so the button still does its own hover and click
        // handling.
        return false;
    }

private:
    QPushButton *button;
};
} // namespace

void MainWindow::addFlatHoverMachine(QPushButton *button)
{
    // The result is not kept because the window, passed as owner, deletes it.
    new FlatHoverMachine(button, this);
}

// Unticks the view action of a dock the user has closed. The handlers below copy the tick to the
// dock, so with a stale tick the next click would untick the action and hide a hidden dock, and a
// second click would be needed to show it. setChecked does not emit triggered, so no handler runs
// from here.
void MainWindow::dockWidgetClose(int id)
{
    switch (id) {
    case 1:
        ui->action_42->setChecked(false);
        break;
    case 2:
        ui->action_41->setChecked(false);
        break;
    case 3:
        ui->action_tool->setChecked(false);
        break;
    default:
        break;
    }
}

// These names follow the on_object_signal pattern by which Qt connects slots by name, so an action
// in the form and its method here must be renamed together. By the time triggered arrives a
// checkable action has already flipped, so isChecked() is the state wanted.
void MainWindow::on_action_36_triggered() { ui->standardToolBar->setVisible(ui->action_36->isChecked()); }
void MainWindow::on_action_37_triggered() { ui->mapToolBar->setVisible(ui->action_37->isChecked()); }
void MainWindow::on_action_38_triggered() {}
void MainWindow::on_action_39_triggered() {}
void MainWindow::on_action_40_triggered() { ui->statusBar->setVisible(ui->action_40->isChecked()); }
void MainWindow::on_action_41_triggered() { messageDock->setVisible(ui->action_41->isChecked()); }
void MainWindow::on_action_42_triggered() { projectDock->setVisible(ui->action_42->isChecked()); }
void MainWindow::on_action_tool_triggered() { toolboxDock->setVisible(ui->action_tool->isChecked()); }
// This action and the next flip what is on screen at the moment instead of reading a tick.
void MainWindow::on_action_information_output_triggered() { messageDock->setVisible(!messageDock->isVisible()); }
void MainWindow::on_action_project_manager_triggered() { projectDock->setVisible(!projectDock->isVisible()); }

// Swallows the wheel event only for the view's vertical scroll bar and only with Ctrl as the sole
// modifier: Ctrl+Shift+wheel still scrolls. Returning true stops the event; everything else goes
// to the base class. The test of editView comes first because the view may not exist yet.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+wheel zooms the scene; it must not scroll the view as well.
    if (editView && watched == editView->verticalScrollBar() && event->type() == QEvent::Wheel
        && static_cast<QWheelEvent *>(event)->modifiers() == Qt::ControlModifier)
        return true;
    return QMainWindow::eventFilter(watched, event);
}

// Without an argument, saving is allowed whenever a project is open.
void MainWindow::enableProjectActions() { enableProjectActions(!project->noProject); }

// Sets the whole window to the state with or without a project; call it after project->noProject
// has changed. Saving has its own flag, so a caller can leave it off for an unchanged project, and
// the Project::modified connection in wireDrawingActions turns it on at the first change.
void MainWindow::enableProjectActions(bool saveOn)
{
    const bool on = !project->noProject;
    Ui_MainWindow *f = ui;
    f->action_save->setEnabled(saveOn);
    // An action missing from these lists keeps its enabled state when the project closes, so a new
    // action that needs a project belongs in one of them.
    for (QAction *a : {f->action_new_screen, f->action_close, f->action_save_as, f->action_cut,
                       f->action_copy, f->action_copym, f->action_paste, f->action_delete, f->action_checkall,
                       f->action_panview, f->action_grid, f->action_frame_mark, f->action_upscreen,
                       f->action_nextscreen, f->action_open_proprerty, f->action_macro_find, f->action_macro_admin,
                       f->action_line, f->action_foldline, f->action_blight_circle, f->action_freeline,
                       f->action_line_link, f->action_blight_link, f->action_rect, f->action_ellipse,
                       f->action_polygon, f->action_text, f->action_table, f->action_mark, f->action_tool,
                       f->action_bitbutton, f->action_MFbtn, f->action_GIFoutput, f->action_trendchart,
                       f->action_dynamiccircle, f->action_dynamicrect, f->action_arlamcontrol,
                       f->action_dynamicarlarm, f->action_histotyarlarm, f->action_chart, f->action_value,
                       f->action_image, f->action_historyrecord, f->action_messagedisplay, f->action_flow_block,
                       f->dataplay, f->pictruedisplay, f->graphicsitem})
        a->setEnabled(on);

    // Must come before the three menus are used, since their pointers are null until the first
    // call; later calls create nothing. The entries are connected to editorActions, which
    // therefore has to exist by then.
    createAlignMenus();
    // A QMenu passes its enabled state on to its menuAction, so the toolbar button greys out with
    // it. The form's own actions for the same commands are separate objects and are set in the
    // loop that follows.
    spacingMenu->setEnabled(on);
    for (QAction *a : {f->action_horizontal, f->action_vertcal, f->action_widthsame, f->action_heightsame,
                       f->action_widthheightsame})
        a->setEnabled(on);
    alignMenu->setEnabled(on);
    for (QAction *a : {f->action_top, f->action_under, f->action_vcenter, f->action_left, f->action_right,
                       f->action_hcenter})
        a->setEnabled(on);
    orderMenu->setEnabled(on);
    for (QAction *a : {f->action_bringtop, f->action_bringforward, f->action_sengtoback, f->action_bringback,
                       f->action_group, f->action_zoonbig, f->action_zoonfit,
                       f->action_zoonsmall, f->action_h, f->action_v, f->action_lock, f->action_delock,
                       f->action_address_find, f->action_TextView, f->action_address_table,
                       f->action_items_table, f->action_openpropertiset, f->action_online_simulation,
                       f->action_GlobalMacro, f->action_InitMacro})
        a->setEnabled(on);
    // The combo may not exist yet: this can run before createToolbarCombos.
    if (stateCombo)
        stateCombo->setEnabled(on);
    for (QAction *a : {f->action_Animation, f->action_Keyboard, f->action_messageboard, f->actionRecipeChoice,
                       f->action_recipetable, f->action_RoundedRect, f->action_ArcItem, f->action_P,
                       f->action_R_2, f->action_M, f->action_offline_simulation, f->action_USBdownload,
                       f->action_compile, f->action_compile_download, f->action_upgrade, f->action_version,
                       f->action_arrow, f->action_droplist, f->action_moveTrack, f->action_DatagroupDisplay,
                       f->action_X_Y, f->action_dataGroup, f->action_scheduler, f->action_bargraph,
                       f->action_menu, f->action_akTab, f->action_rollkey, f->action_Pie,
                       f->action_User_Keybaor, f->action_datasamp, f->action_waring, f->action_conalarm,
                       f->action_rep, f->action_script, f->action_reverse_selection})
        a->setEnabled(on);
    // Ungroup waits for a group to be selected.
    f->action_split->setEnabled(false);
    // The tool box follows the project and not the user's last choice: a call with a project open
    // also shows a tool box that was closed by hand.
    if (toolboxDock)
        toolboxDock->setVisible(on);
}

// Builds each toolbar menu at the first call and keeps it, so enableProjectActions can call this
// every time without adding entries twice.
void MainWindow::createAlignMenus()
{
    // Texts are stored untranslated: QT_TR_NOOP only marks them for the translation files, and
    // build() calls tr() on them. The slots must take no arguments; Qt drops the checked flag of
    // triggered for them.
    struct Entry { const char *text; const char *icon; void (EditorActions::*slot)(); };
    const QString iconFolder = QStringLiteral(":/standardtool/images/standardtool/");
    // A menu whose toolbar button, clicked outside its arrow, runs the first slot given.
    auto build = [&](const char *title, const char *icon, std::initializer_list<Entry> entries,
                     void (EditorActions::*button)()) {
        auto *menu = new QMenu(tr(title), ui->mapToolBar);
        menu->setIcon(QIcon(iconFolder + QLatin1String(icon)));
        for (const Entry &e : entries) {
            QAction *a = menu->addAction(QIcon(iconFolder + QLatin1String(e.icon)), tr(e.text));
            connect(a, &QAction::triggered, editorActions, e.slot);
        }
        connect(menu->menuAction(), &QAction::triggered, editorActions, button);
        // Needed for the first state only; enableProjectActions sets it again at each call.
        menu->setEnabled(!project->noProject);
        return menu;
    };

    if (!spacingMenu) {
        spacingMenu = build(QT_TR_NOOP("间距"), "makesamewihi.ico",
                            {{QT_TR_NOOP("宽度相同"), "makesamewidth.ico", &EditorActions::onWidthSame},
                             {QT_TR_NOOP("高度相同"), "makesameheight.ico", &EditorActions::onHeightSame},
                             {QT_TR_NOOP("宽度高度都相同"), "makesamewihi.ico", &EditorActions::onWidthHeightSame},
                             {QT_TR_NOOP("水平等间距"), "vertical.ico", &EditorActions::OnSetHSpacingAlign},
                             {QT_TR_NOOP("垂直等间距"), "horizontal.ico", &EditorActions::OnSetVSpacingAlign}},
                            &EditorActions::onWidthHeightSame);
        // insertAction puts the new action in front of the one named first. Spacing goes before
        // action_v, align before spacing, and order again directly before action_v, which gives
        // align, spacing, order, action_v.
        ui->mapToolBar->insertAction(ui->action_v, spacingMenu->menuAction());
    }
    if (!alignMenu) {
        alignMenu = build(QT_TR_NOOP("对齐"), "leftalign.ico",
                          {{QT_TR_NOOP("左对齐"), "leftalign.ico", &EditorActions::OnSetLeft},
                           {QT_TR_NOOP("右对齐"), "rightalign.ico", &EditorActions::OnSetRight},
                           {QT_TR_NOOP("上对齐"), "topalign.ico", &EditorActions::OnSetTop},
                           {QT_TR_NOOP("下对齐"), "bottomalign.ico", &EditorActions::OnSetButtom},
                           {QT_TR_NOOP("水平居中"), "vercenalign.ico", &EditorActions::OnSetHCenter},
                           {QT_TR_NOOP("垂直居中"), "horcenalign.ico", &EditorActions::OnSetVCenter}},
                          &EditorActions::OnSetLeft);
        // Placed relative to spacingMenu, so that menu has to be built before this one.
        ui->mapToolBar->insertAction(spacingMenu->menuAction(), alignMenu->menuAction());
    }
    if (!orderMenu) {
        orderMenu = build(QT_TR_NOOP("层次"), "bringtotopa.ico",
                          {{QT_TR_NOOP("移到最上层"), "bringtotopa.ico", &EditorActions::on_action_bringtop_triggered},
                           {QT_TR_NOOP("移到最下层"), "sendtobottom.ico", &EditorActions::on_action_sengtoback_triggered},
                           {QT_TR_NOOP("移到上一层"), "bringforwarda.ico",
                            &EditorActions::on_action_bringforward_triggered},
                           {QT_TR_NOOP("移到下一层"), "bringbackwarda.ico",
                            &EditorActions::on_action_bringback_triggered}},
                          &EditorActions::on_action_bringtop_triggered);
        ui->mapToolBar->insertAction(ui->action_v, orderMenu->menuAction());
    }
}

void MainWindow::readLibraryScene(QDataStream &in, VtlDrawScene *scene)
{
    SceneStream::readLibraryScene(in, scene);
}

// Fills libraryScenes once; a call with scenes already loaded returns at once. If the file cannot
// be opened or yields no scene the list stays empty, and the next call tries again.
void MainWindow::loadLibraryScenes()
{
    if (!libraryScenes.isEmpty())
        return;
    QFile file(AppPaths::inProgramFolder(QStringLiteral("android_new.nb")));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream in(&file);
    // The stream version decides how Qt types are laid out in the data, so it is set before the
    // first read.
    pinStreamVersion(in);
    libraryScenes.clear();
    // With 40 bytes left after the count, the limit below allows 40 / 4 = 10 scenes: a stored 5000
    // becomes 10, a stored -1 becomes 0, and a stored 3 stays 3.
    qint32 count = 0;
    in >> count;
    // The count comes from the file: a damaged one must not make scenes without end. A
    // scene takes its 4-byte item count at least, and one that reads nothing ends the file.
    count = qint32(qBound(qint64(0), qint64(count), (file.size() - file.pos()) / 4));
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok && !in.atEnd(); ++i) {
        // QDataStream reads from the file without a buffer of its own, so file.pos() shows exactly
        // how far the scene's reading got.
        const qint64 before = file.pos();
        auto *scene = new VtlDrawScene;
        readLibraryScene(in, scene);
        // After a failed or empty read the position of the next scene is unknown, so loading stops
        // here. The half-read scene is deleted, and the scenes read before it are kept.
        if (in.status() != QDataStream::Ok || file.pos() == before) {
            delete scene;
            break;
        }
        scene->bCtrlDragCopy = false;
        // A fixed rectangle keeps the scene from growing with its items, as a QGraphicsScene does
        // when none is set.
        scene->setSceneRect(0, 0, 618, 1000);
        libraryScenes.append(scene);
        // Called last, when the scene has its items and its rectangle.
        EditorActions::prepareLibraryScene(scene);
    }
    file.close();
}

// The title is an output: whatever the caller had in it is replaced.
void MainWindow::composeWindowTitle(QString &title, const QString &screenName) const
{
    title = ProjectTitle::windowTitle(*project, screenName);
}

// close() sends a close event, which the window can still refuse, where quitting the application
// directly would skip that step.
void MainWindow::on_action_quit_triggered() { close(); }

void MainWindow::RunAboutDlg()
{
    // The dialog is on the stack, so execDialog has to run it to its end before returning.
    AboutDlg dialog(this);
    VtlDialogs::execDialog(dialog);
}

void MainWindow::LoadProjectHelp() { showHelpTopic(this, 136); }

// The receiver is the window itself, so unlike the editor wiring this does not depend on
// installEditorActions. The two methods do not follow Qt's naming pattern for automatic connection
// and need these explicit lines.
void MainWindow::wireFrameActions()
{
    connect(ui->action_Vantrel, &QAction::triggered, this, &MainWindow::RunAboutDlg);
    connect(ui->action_H, &QAction::triggered, this, &MainWindow::LoadProjectHelp);
}
