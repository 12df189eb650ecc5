#include "mainwindow/mainwindow.h"

#include "core/helpkey.h"
#include "core/lastfolder.h"
#include "core/addresscontext.h"
#include "core/apppaths.h"
#include "core/claimfiles.h"
#include "core/safewrite.h"
#include "core/systemparams.h"
#include "compiler/compileactions.h"
#include "compiler/compilethrd.h"
#include "transfer/transferactions.h"
#include "transfer/downloadtrd.h"
#include "transfer/serialdownloadtrd.h"
#include "mainwindow/languageswitcher.h"
#include "mainwindow/mydockwidget.h"
#include "mainwindow/qmystyle.h"
#include "mainwindow/controladapters.h"
#include "project/projectactions.h"
#include "project/projectcontext.h"
#include "compiler/compilecontexts.h"
#include "ui_mainwindow.h"
#include "core/vtldialogs.h"
#include "dialogs/settings/settingsdialogs.h"
#include "mainwindow/helptopic.h"
#include "editor/vtldrawscene.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QCoreApplication>
#include <QTranslator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QTabWidget>
#include <QTreeWidgetItem>
#include <QUndoStack>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), project(new Project(this)), compileResult(new CompileResult),
      treeActions(new ProjectTree(*project, treeHost, this)),
      screenActions(new ScreenActions(*project, *treeActions, screenHost, this)), ui(new Ui_MainWindow)
{
    // A new studio has chosen no file yet: the dialogs start in the fallback folders.
    LastFolder::set(QString());
    HelpKey::install();
    project->macroVariableList.clear();
    libraryScenes.clear();
    editView = nullptr;
    screenTabs = new ScreenTabWidget;
    screenTabs->setMaximumHeight(20);

    ui->setupUi(this);
    // A menu with a style sheet of its own is drawn by the sheet, not by the style: its slate
    // frame, the one the context menus get from the style, is given as a border.
    for (QMenu *menu : ui->menuBar->findChildren<QMenu *>(Qt::FindDirectChildrenOnly)) {
        if (!menu->styleSheet().isEmpty())
            menu->setStyleSheet(menu->styleSheet()
                                + QStringLiteral("\nborder: 1px solid %1;").arg(menuFrameColour().name()));
    }

    for (QAction *toggle : {ui->action_36, ui->action_37, ui->action_38, ui->action_39, ui->action_40,
                            ui->action_41, ui->action_42}) {
        toggle->setCheckable(true);
        toggle->setChecked(true);
    }
    ui->action_tool->setCheckable(true);
    ui->action_tool->setChecked(false);

    project->noProject = true;
    screenActions->currentSceneIndex = 0;
    CompileContexts::attach(*project, *compileResult);
    // The GUI thread works for the window's project while the window lives.
    projectScope = std::make_unique<ProjectContext::Scope>(*project);
    connect(project, &Project::message, this, &MainWindow::MessageOut);
    installEditorActions(true);
    createProjectActions();

    createEditActions();
    addMenuActions();
    createToolbarCombos();
    createStatusBar();
    buildProjectTree();
    createMessageDock();

    QFile::remove(ClaimFiles::transfer());

    createDocks();

    project->projectVersion = kProjectVersion;
    zoomPercent = 100;
    gridOn = false;

    // Each subsystem's file connects its own actions.
    wireProjectActions();
    // Right after the project actions: enable by noProject and make the toolbar menus.
    enableProjectActions();
    createAlignMenus();
    wireCompileActions();
    wireTransferActions();
    wireFrameActions();
    wireLanguageActions();
    wireTreeActions();
    wireMacroActions();
    wireControlActions();
    wireDrawingActions();
    wireEditingActions();
    wireViewActions();
    createPlcActions();
    wireFindActions();

    ui->action_chinese->setCheckable(true);
    ui->action_english->setCheckable(true);
    ui->action_chinese->setChecked(true);

    loadLibraryScenes();

    connect(this, &MainWindow::SignalInformation, this, &MainWindow::MessageOut);

    if (englishUi) {
        LanguageSwitcher(*this).toEnglish();
        ui->action_english->setChecked(true);
        ui->action_chinese->setChecked(false);
    } else {
        LanguageSwitcher(*this).toChinese();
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
    project->loadSerialCatalogue();
    makeToolButtonsFlat();
    setWindowTitle(QStringLiteral("VantrelStudio"));
    controlTexts = &ControlAdapters::groupTexts();
    SettingsDialogs::registerEditors();
    project->services.showResolution = [field = QPointer<QLineEdit>(resolutionEdit)](const QString &text) {
        if (field)
            field->setText(text);
    };
    project->services.showLanguages = [combo = QPointer<QComboBox>(languageCombo)](const QStringList &names, int shown) {
        if (!combo)
            return;
        combo->clear();
        combo->addItems(names);
        combo->setCurrentIndex(shown);
    };
    project->services.setLanguageSwitch = [this](bool on) { languageSwitchOn = on; };
}

MainWindow::~MainWindow()
{
    // The worker threads first: until they have ended they may still reach the project
    // through the window's hosts and the link source, and one destroyed while it runs would
    // abort the studio.
    stopWorkerThreads();
    installEditorActions(false);
    projectScope.reset();
    CompileContexts::detach(*project);
    // Built without a parent; whoever later places them in the tree or a layout owns them.
    if (screenTabs && !screenTabs->parent())
        delete screenTabs;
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
    // The scenes may still call the window's hosts and slots while they go: they go first.
    delete project;
    delete compileResult;
    delete ui;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (project->noProject) {
        event->accept();
        writeLanguageIni();
        return;
    }

    if (compileActions && compileActions->isRunning()) {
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
        compileActions->requestStop();
        waitWhileProcessingEvents(compileActions->compileThread());
    }

    if (!project->saved) {
        const int answer = VtlDialogs::ask(
            this, QMessageBox::Information, englishUi ? tr("Prompt") : tr("提示"),
            englishUi ? tr("Is Save The Current Project ?") : tr("是否保存当前工程"),
            QMessageBox::Ok | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Ok) {
            // A failed save must not throw the project away.
            if (!projectActions->saveProject()) {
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

void MainWindow::waitWhileProcessingEvents(QThread *thread)
{
    // A worker may be waiting for a blocking queued call into this thread: waiting without
    // delivering it would never end.
    while (thread && !thread->wait(10))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void MainWindow::stopWorkerThreads()
{
    if (compileActions)
        compileActions->requestStop();
    for (QThread *thread : std::initializer_list<QThread *>{
             compileActions ? compileActions->compileThread() : nullptr,
             transferActions ? transferActions->usbThread() : nullptr,
             transferActions ? transferActions->serialThread() : nullptr})
        waitWhileProcessingEvents(thread);
}

bool MainWindow::writeLanguageIni()
{
    // QSettings reports no failed write and empties the file on a full disk, so it edits a
    // copy, and the bytes it made reach language.ini through the one safe write.
    const QString path = AppPaths::inProgramFolder(QStringLiteral("language.ini"));
    QString reason;
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("language.ini"));
    bool ok = scratch.isValid() && (!QFileInfo(path).isFile() || QFile::copy(path, copy));
    if (ok) {
        QSettings ini(copy, QSettings::IniFormat);
        ini.setValue(QStringLiteral("language/language"),
                     ui->action_chinese->isChecked() ? QStringLiteral("chinese") : QStringLiteral("english"));
        ini.sync();
        ok = ini.status() == QSettings::NoError;
    }
    QFile made(copy);
    ok = ok && made.open(QIODevice::ReadOnly);
    ok = ok && safeWriteFile(path, made.readAll(), &reason);
    if (!ok)
        VtlDialogs::ask(this, QMessageBox::Warning, englishUi ? tr("Prompt") : tr("提示"),
                        englishUi ? tr("The language setting could not be saved: %1").arg(reason.isEmpty() ? path : reason)
                                  : tr("语言设置保存失败：%1").arg(reason.isEmpty() ? path : reason),
                        QMessageBox::Ok);
    return ok;
}

// The serial driver catalogue comes with the PLC links.
