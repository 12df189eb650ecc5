#include "mainwindow/mainwindow.h"

#include "core/addresscontext.h"
#include "core/apppaths.h"
#include "core/systemparams.h"
#include "compiler/compilethrd.h"
#include "transfer/downloadtrd.h"
#include "mainwindow/languageswitcher.h"
#include "newproject/midifylogo.h"
#include "mainwindow/mydockwidget.h"
#include "mainwindow/controladapters.h"
#include "mainwindow/projectadapters.h"
#include "mainwindow/screendialogs.h"
#include "ui_mainwindow.h"
#include "core/vtldialogs.h"

#include <QCloseEvent>
#include <QDebug>
#include <QCoreApplication>
#include <QTranslator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTabBar>
#include <QTreeWidgetItem>
#include <QUndoStack>

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), ui(new Ui_MainWindow)
{
    openFolder = QDir::homePath();
    macroVariableList.clear();
    libraryScenes.clear();
    undoStack = new QUndoStack(this);
    currentView = nullptr;
    screenTabs = new QTabBar;
    screenTabs->setMaximumHeight(20);
    screenBranch = new QTreeWidgetItem(0);
    windowBranch = new QTreeWidgetItem(0);

    screenDialog = new QTreeCtrlNewScreenDlg(this);
    logoDialog = new MidifyLogo(this);
    windowDialog = new QNewWindowDlg(this);
    copyScreenDialog = new QCopyScreenDlg(this);
    copyWindowDialog = new QCopyWindowDlg(this);

    ui->setupUi(this);

    for (QAction *toggle : {ui->action_36, ui->action_37, ui->action_38, ui->action_39, ui->action_40,
                            ui->action_41, ui->action_42}) {
        toggle->setCheckable(true);
        toggle->setChecked(true);
    }
    ui->action_tool->setCheckable(true);
    ui->action_tool->setChecked(false);

    noProject = true;
    currentScene = 0;
    pwnd = this;
    ProjectAdapters::install(this);

    createEditActions();
    addMenuActions();
    createToolbarCombos();
    createStatusBar();
    buildProjectTree();
    createMessageDock();
    initCompileBuffers();

    QFile::remove(AppPaths::inProgramFolder(QStringLiteral("gEKip")));

    createDocks();

    projectVersion = kProjectVersion;
    zoomPercent = 100;
    gridOn = false;
    pendingControl = nullptr;

    wireActions();

    ui->action_chinese->setCheckable(true);
    ui->action_english->setCheckable(true);
    ui->action_chinese->setChecked(true);
    connect(ui->action_H, &QAction::triggered, this, &MainWindow::LoadProjectHelp);

    loadLibraryScenes();

    compileThread = new CompileThrd;
    compileThread->setParent(this);
    connect(compileThread, &CompileThrd::SignalStartDownload, this, &MainWindow::StartDownload);
    connect(compileThread, &CompileThrd::SignalStartsimulator, this, &MainWindow::StartSimulator_off);
    connect(compileThread, &CompileThrd::message, this, &MainWindow::MessageOut, Qt::QueuedConnection);
    connect(compileThread, &CompileThrd::SignalCompileEnd, this, &MainWindow::SignalCompileEnd);
    connect(compileThread, &CompileThrd::WriteLogoScreenMap, this, &MainWindow::writeLogoBitmap);
    connect(compileThread, &CompileThrd::WriteScreenMap, this, &MainWindow::writeSheetBitmap);
    connect(compileThread, &CompileThrd::RenderItem, this, &MainWindow::RenderWidget);
    connect(compileThread, &CompileThrd::ItemChangeAll, this, &MainWindow::RedrawItemChange);
    connect(compileThread, &CompileThrd::ItemChangePic, this, &MainWindow::RedrawItemPicChange);

    usbDownloadThread = new downloadTrd(this);
    serialDownloadThread = new SerialDownLoadTrd(this);

    connect(this, &MainWindow::SignalInformation, this, &MainWindow::MessageOut);

    if (englishUi) {
        LanguageSwitcher().toEnglish();
        ui->action_english->setChecked(true);
        ui->action_chinese->setChecked(false);
    } else {
        LanguageSwitcher().toChinese();
        ui->action_chinese->setChecked(true);
        ui->action_english->setChecked(false);
    }

    QDir().mkpath(AppPaths::inProgramFolder(QStringLiteral("compile")));

    controlCountEdit->setEnabled(true);
    pageMemoryEdit->setEnabled(true);
    for (QWidget *field : std::initializer_list<QWidget *>{itemNameLabel, itemXEdit, itemYEdit, itemWidthEdit,
                                                           itemHeightEdit})
        field->setEnabled(false);
    for (QLineEdit *edit : {itemXEdit, itemYEdit, itemWidthEdit, itemHeightEdit, pageMemoryEdit})
        edit->clear();
    itemNameLabel->clear();

    languageSwitchOn = true;
    loadSerialCatalogue();
    makeToolButtonsFlat();
    setWindowTitle(QStringLiteral("VantrelStudio"));
    ControlAdapters::install();
    wireProjectActions();
}

void MainWindow::wireActions()
{
    struct Wire { QAction *action; void (MainWindow::*slot)(); };
    const Wire wires[] = {
        {ui->action_new_pro, &MainWindow::createprodlg},
        {ui->action_open_pro, qOverload<>(&MainWindow::createopenprodlg)},
        {ui->action_save, &MainWindow::createsavedlg},
        {ui->action_close, &MainWindow::closeProject},
    };
    for (const Wire &w : wires)
        connect(w.action, &QAction::triggered, this, w.slot);

    // Right after the close action: enable by noProject and make the toolbar menus.
    enableProjectActions();
    createAlignMenus();

    const Wire more[] = {
        {ui->action_compile, &MainWindow::StartCompileThread},
        {ui->action_offline_simulation, &MainWindow::ExecuteOffLineMonitor},
        {ui->action_USBdownload, &MainWindow::USB_DownLoad},
        {ui->action_upgrade, &MainWindow::UpGrade},
        {ui->action_usbdriver, &MainWindow::setUsbDriver},
        {ui->action_upload, &MainWindow::OnCreatUploadDlg},
        {ui->action_Vantrel, &MainWindow::RunAboutDlg},
        {ui->action_version, &MainWindow::VersionDlg},
        {ui->action_english, &MainWindow::ChangetoEnglish},
        {ui->action_chinese, &MainWindow::ChangetoChinese},
        {ui->action_waring, &MainWindow::tree_digitAlarm},
        {ui->action_conalarm, &MainWindow::handleCondAlarm},
        {ui->action_rep, &MainWindow::handleCreateRecipe},
        {ui->action_datasamp, &MainWindow::handleCreateHisdatalog},
        {ui->action_script, &MainWindow::slotOpenMacro},
        // controls
        {ui->action_bitbutton, &MainWindow::createbitbtndlg},
        {ui->action_MFbtn, &MainWindow::createMFbtndlg},
        {ui->action_GIFoutput, &MainWindow::createstaticpicturedlg},
        {ui->action_trendchart, &MainWindow::createtrendchartdlg},
        {ui->action_arlamcontrol, &MainWindow::createalarmcontroldlg},
        {ui->action_dynamicarlarm, &MainWindow::createdynalarmbar},
        {ui->action_histotyarlarm, &MainWindow::createhisalarm},
        {ui->action_chart, &MainWindow::createchart},
        {ui->graphicsitem, &MainWindow::createchart},
        {ui->action_value, &MainWindow::createvalue},
        {ui->dataplay, &MainWindow::createvalue},
        {ui->action_image, &MainWindow::createimage},
        {ui->pictruedisplay, &MainWindow::createimage},
        {ui->action_historyrecord, &MainWindow::createhisrecord},
        {ui->action_messagedisplay, &MainWindow::createmsgdisplay},
        {ui->action_flow_block, &MainWindow::createflowblock},
        {ui->action_X_Y, &MainWindow::createXYtrend},
        {ui->action_DatagroupDisplay, &MainWindow::createHisTrenddlg},
        {ui->action_dataGroup, &MainWindow::createDataGroupdlg},
        {ui->action_droplist, &MainWindow::createDropListdlg},
        {ui->action_moveTrack, &MainWindow::createMoveTrack},
        {ui->action_table, &MainWindow::OnCreateTable},
        {ui->action_mark, &MainWindow::OnCreateScales},
        // drawing tools
        {ui->action_rect, &MainWindow::OnDrawRect},
        {ui->action_line, &MainWindow::OnDrawLine},
        {ui->action_ellipse, &MainWindow::OnDrawEllipse},
        {ui->action_polygon, &MainWindow::OnDrawPolygon},
        {ui->action_foldline, &MainWindow::OnDrawFoldLine},
        {ui->action_freeline, &MainWindow::OnDrawFreeLine},
        {ui->action_blight_circle, &MainWindow::onDrawBlightCircle},
        {ui->action_text, &MainWindow::onDrawText},
        {ui->action_RoundedRect, &MainWindow::OnCreateRoundedRect},
        {ui->action_ArcItem, &MainWindow::OnCreateArc},
        // editing
        {ui->action_checkall, &MainWindow::SlecetALL},
        {ui->action_reverse_selection, &MainWindow::Reverse_selection},
        {ui->action_group, &MainWindow::OnGroupItem},
        {ui->action_split, &MainWindow::OnDisGroupItem},
        {ui->action_delete, &MainWindow::OnDeleteItem},
        {ui->action_copy, &MainWindow::OnCopyItem},
        {ui->action_cut, &MainWindow::OnCutItem},
        {ui->action_paste, &MainWindow::OnPasteItem},
        {ui->action_lock, &MainWindow::OnLockItem},
        {ui->action_delock, &MainWindow::OnUnLockItem},
        {ui->action_widthsame, &MainWindow::onWidthSame},
        {ui->action_heightsame, &MainWindow::onHeightSame},
        {ui->action_widthheightsame, &MainWindow::onWidthHeightSame},
        {ui->action_left, &MainWindow::OnSetLeft},
        {ui->action_right, &MainWindow::OnSetRight},
        {ui->action_top, &MainWindow::OnSetTop},
        {ui->action_under, &MainWindow::OnSetButtom},
        {ui->action_hcenter, &MainWindow::OnSetHCenter},
        {ui->action_vcenter, &MainWindow::OnSetVCenter},
        {ui->action_horizontal, &MainWindow::OnSetHSpacingAlign},
        {ui->action_vertcal, &MainWindow::OnSetVSpacingAlign},
        {ui->action_h, &MainWindow::OnSetHMirror},
        {ui->action_v, &MainWindow::OnSetVMirror},
        {ui->action_stateon, &MainWindow::SetONState},
        {ui->action_state0, &MainWindow::SetOFFState},
        {ui->action_copym, &MainWindow::MultiCopyDlg},
        {ui->action_openpropertiset, &MainWindow::OnOpenPropertyDlg},
        // screens and view
        {ui->action_new_screen, &MainWindow::OnAddNewScreen},
        {ui->action_upscreen, &MainWindow::OnSetTheFrontScreen},
        {ui->action_nextscreen, &MainWindow::OnSetTheNextScreen},
        {ui->action_zoonbig, &MainWindow::OnSetZoomEnlarge},
        {ui->action_zoonfit, &MainWindow::OnSetZoomFit},
        {ui->action_zoonsmall, &MainWindow::OnSetZoomSmall},
        {ui->action_grid, &MainWindow::OnSetSceneGrid},
        {ui->action_panview, &MainWindow::OnSetDagViewModel},
        {ui->action_arrow, &MainWindow::OnSetDagViewModelArrow},
        // tools
        {ui->action_address_find, &MainWindow::OnFindAddressDlg},
        {ui->action_TextView, &MainWindow::OnTextViewDlg},
        {ui->action_address_table, &MainWindow::OnDisplayAddrUseDlg},
        {ui->action_items_table, &MainWindow::OnFindItemsDlg},
    };
    for (const Wire &w : more)
        connect(w.action, &QAction::triggered, this, w.slot);

    struct Click { QPushButton *button; void (MainWindow::*slot)(); };
    const Click clicks[] = {
        {ui->btn_switch, &MainWindow::createbitbtndlg},
        {ui->btn_MF, &MainWindow::createMFbtndlg},
        {ui->btn_gif, &MainWindow::createstaticpicturedlg},
        {ui->btn_trend, &MainWindow::createtrendchartdlg},
        {ui->btn_alarmDisplay, &MainWindow::createalarmcontroldlg},
        {ui->btn_alarmbar, &MainWindow::createdynalarmbar},
        {ui->btn_hisalarmDisplay, &MainWindow::createhisalarm},
        {ui->btn_metre, &MainWindow::createchart},
        {ui->btn_dataDisplay, &MainWindow::createvalue},
        {ui->btn_picture, &MainWindow::createimage},
        {ui->btn_hisdataDisplay, &MainWindow::createhisrecord},
        {ui->btn_messageDisplay, &MainWindow::createmsgdisplay},
        {ui->btn_flow, &MainWindow::createflowblock},
        {ui->btn_XYtrend, &MainWindow::createXYtrend},
        {ui->btn_dataGroup, &MainWindow::createDataGroupdlg},
        {ui->btn_droplist, &MainWindow::createDropListdlg},
        {ui->btn_moveTrack, &MainWindow::createMoveTrack},
        {ui->btn_table, &MainWindow::OnCreateTable},
        {ui->btn_scale, &MainWindow::OnCreateScales},
        {ui->btn_rect, &MainWindow::OnDrawRect},
        {ui->btn_line, &MainWindow::OnDrawLine},
        {ui->btn_elipse, &MainWindow::OnDrawEllipse},
        {ui->btn_polygon, &MainWindow::OnDrawPolygon},
        {ui->btn_foldline, &MainWindow::OnDrawFoldLine},
        {ui->btn_freeline, &MainWindow::OnDrawFreeLine},
        {ui->btn_linecycle, &MainWindow::onDrawBlightCircle},
        {ui->btn_text, &MainWindow::onDrawText},
        {ui->btn_roundrect, &MainWindow::OnCreateRoundedRect},
        {ui->btn_arc, &MainWindow::OnCreateArc},
    };
    for (const Click &c : clicks)
        connect(c.button, &QPushButton::clicked, this, c.slot);

    connect(this, &MainWindow::InitScreenDlg, screenDialog, &QTreeCtrlNewScreenDlg::InitScreenDlg);
    connect(this, &MainWindow::InitScreenPropertyDlg, screenDialog, &QTreeCtrlNewScreenDlg::InitScreenPropertyDlg);
    connect(this, &MainWindow::newscreen_Assign, screenDialog, &QTreeCtrlNewScreenDlg::newscreen_Assign);
    connect(this, &MainWindow::screenProperty_assign, screenDialog, &QTreeCtrlNewScreenDlg::screenProperty_assign);
    connect(this, &MainWindow::copyScreen, screenDialog, &QTreeCtrlNewScreenDlg::copyScreen);
    connect(this, &MainWindow::deleteScreen, screenDialog, &QTreeCtrlNewScreenDlg::deleteScreen);
    connect(this, &MainWindow::ModifyLogoScreenDlg, logoDialog, &MidifyLogo::ModifyLogoScreenDlg);
    connect(this, &MainWindow::InitWindowDlg, windowDialog, &QNewWindowDlg::InitWindowDlg);
    connect(this, &MainWindow::InitWindowPropertyDlg, windowDialog, &QNewWindowDlg::InitWindowPropertyDlg);
    connect(this, &MainWindow::newwindow_Assign, windowDialog, &QNewWindowDlg::newwindow_Assign);
    connect(this, &MainWindow::windowProperty_assign, windowDialog, &QNewWindowDlg::windowProperty_assign);
    connect(this, &MainWindow::copyWindow, windowDialog, &QNewWindowDlg::copyWindow);
    connect(this, &MainWindow::deleteWindow, windowDialog, &QNewWindowDlg::deleteWindow);

    connect(this, &MainWindow::showNumDlg, this, &MainWindow::showNumDlg_ScreenAndWindow);
    connect(this, &MainWindow::upDate_treeScreenItem, this, &MainWindow::upDatetreeScreenItem);
    connect(this, &MainWindow::reTreeScreenAndWindow, this, &MainWindow::reTree_ScreenAndWindow);
    connect(this, &MainWindow::openProreTreeCtl, this, &MainWindow::openPro_reTreeCtl);

    connect(itemXEdit, &QLineEdit::editingFinished, this, &MainWindow::changeItem_x);
    connect(itemYEdit, &QLineEdit::editingFinished, this, &MainWindow::changeItem_y);
    connect(itemWidthEdit, &QLineEdit::editingFinished, this, &MainWindow::changeItem_w);
    connect(itemHeightEdit, &QLineEdit::editingFinished, this, &MainWindow::changeItem_h);
}

MainWindow::~MainWindow()
{
    // Nothing may reach the project through a window that is gone.
    if (pwnd == this)
        pwnd = nullptr;
    ProjectAdapters::uninstall(this);
    ControlAdapters::uninstall();
    // The worker threads are the window's children; one destroyed while it runs would
    // abort the studio, so each is stopped and waited for first.
    if (compileThread) {
        compileThread->requestStop();
        compileThread->wait();
    }
    for (QThread *thread : std::initializer_list<QThread *>{usbDownloadThread, serialDownloadThread}) {
        if (thread)
            thread->wait();
    }
    // Built without a parent; whoever later places them in the tree or a layout owns them.
    if (screenTabs && !screenTabs->parent())
        delete screenTabs;
    for (QTreeWidgetItem *branch : {screenBranch, windowBranch}) {
        if (branch && !branch->parent() && !branch->treeWidget())
            delete branch;
    }
    for (QMenu **menu : {&spacingMenu, &alignMenu, &orderMenu}) {
        delete *menu;
        *menu = nullptr;
    }
    for (QComboBox **combo : {&languageCombo, &stateCombo, &screenCombo}) {
        delete *combo;
        *combo = nullptr;
    }
    qDeleteAll(libraryScenes);
    libraryScenes.clear();
    qDeleteAll(messageLocations);
    delete ui;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (noProject) {
        event->accept();
        writeLanguageIni();
        return;
    }

    if (compileThread && compileThread->isRunning()) {
        const int answer = VtlDialogs::ask(
            this, QMessageBox::Information, englishUi ? tr("Prompt") : tr("提示"),
            englishUi ? tr("The compiler is in the middle of the process, whether to force the closure")
                      : tr("编译正在进行中，是否强制关闭"),
            QMessageBox::Ok | QMessageBox::No);
        if (answer != QMessageBox::Ok) {
            event->ignore();
            return;
        }
        // Killing the thread could leave compile/ half written: stop it at its next check
        // point and wait, then treat the project like any other.
        compileThread->requestStop();
        compileThread->wait();
    }

    if (!saved) {
        const int answer = VtlDialogs::ask(
            this, QMessageBox::Information, englishUi ? tr("Prompt") : tr("提示"),
            englishUi ? tr("Is Save The Current Project ?") : tr("是否保存当前工程"),
            QMessageBox::Ok | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Ok) {
            // A failed save must not throw the project away.
            if (!saveProject()) {
                event->ignore();
                return;
            }
        } else if (answer != QMessageBox::No) {
            event->ignore();
            return;
        }
    }

    event->accept();
    writeLanguageIni();
}

void MainWindow::writeLanguageIni()
{
    QSettings ini(AppPaths::inProgramFolder(QStringLiteral("language.ini")), QSettings::IniFormat);
    ini.setValue(QStringLiteral("language/language"),
                 ui->action_chinese->isChecked() ? QStringLiteral("chinese") : QStringLiteral("english"));
    ini.sync();
}

// The serial driver catalogue comes with the PLC links.
