#include "mainwindow.h"

#include "apppaths.h"
#include "compilethrd.h"
#include "downloadtrd.h"
#include "midifylogo.h"
#include "mydockwidget.h"
#include "screendialogs.h"
#include "ui_mainwindow.h"
#include "vtldialogs.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTabBar>
#include <QTreeWidgetItem>
#include <QUndoStack>

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), ui(new Ui_MainWindow)
{
    openFolder = QStringLiteral("c:\\");
    undoStack = new QUndoStack(this);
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
    pwnd = this;

    createMessageDock();
    QFile::remove(AppPaths::inProgramFolder(QStringLiteral("gEKip")));

    compileThread = new CompileThrd;
    usbDownloadThread = new downloadTrd;
    serialDownloadThread = new SerialDownLoadTrd;
    connect(this, &MainWindow::SignalInformation, this, &MainWindow::MessageOut);

    QDir().mkpath(AppPaths::inProgramFolder(QStringLiteral("compile")));
    loadSerialCatalogue();
    setWindowTitle(QStringLiteral("VantrelStudio"));
}

MainWindow::~MainWindow()
{
    usbDownloadThread->deleteLater();
    usbDownloadThread = nullptr;
    qDeleteAll(libraryScenes);
    libraryScenes.clear();
    qDeleteAll(messageLocations);
    delete ui;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    writeLanguageIni();
}

void MainWindow::writeLanguageIni()
{
    QSettings ini(AppPaths::inProgramFolder(QStringLiteral("language.ini")), QSettings::IniFormat);
    ini.setValue(QStringLiteral("language/language"), englishUi ? QStringLiteral("english") : QStringLiteral("chinese"));
    ini.sync();
}

void MainWindow::enableProjectActions() {}
void MainWindow::createUndoRedoActions() {}
void MainWindow::createToolbarCombos() {}
void MainWindow::createStatusBar() {}
void MainWindow::initCompileBuffers() {}
void MainWindow::createDocks() {}
void MainWindow::makeToolButtonsFlat() {}
void MainWindow::createAlignMenus() {}
void MainWindow::loadLibraryScenes(const QString &) {}
void MainWindow::wireActions() {}

void MainWindow::dockWidgetClose(int) {}
void MainWindow::on_action_36_triggered() {}
void MainWindow::on_action_37_triggered() {}
void MainWindow::on_action_38_triggered() {}
void MainWindow::on_action_39_triggered() {}
void MainWindow::on_action_40_triggered() {}
void MainWindow::on_action_41_triggered() {}
void MainWindow::on_action_42_triggered() {}
void MainWindow::on_action_tool_triggered() {}
void MainWindow::on_action_information_output_triggered() {}
void MainWindow::on_action_project_manager_triggered() {}
void MainWindow::on_action_quit_triggered() { close(); }
void MainWindow::RunAboutDlg() {}
void MainWindow::VersionDlg() {}
void MainWindow::LoadProjectHelp() {}
void MainWindow::ChangetoEnglish() {}
void MainWindow::ChangetoChinese() {}
