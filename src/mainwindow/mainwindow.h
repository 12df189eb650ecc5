#pragma once
#include "core/compiledaddr.h"
#include "controls/compilestate.h"
#include "core/globals.h"
#include "macro/macrorecord.h"
#include "core/msgtype.h"
#include "core/plcaddress.h"
#include "core/reciperecords.h"
#include "plc/serialcatalogue.h"
#include "core/sysparafile.h"
#include "controllers/plc/addressusage.h"
#include "items/itemtextlist.h"
#include "plc/dialogs/addressinputdialog.h"
#include "project/projectcontext.h"

#include <QMainWindow>
#include <QMap>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QVector>

#include <memory>

class QCloseEvent;
class QThread;
class QColor;
class QDataStream;
class QFileInfo;
class QFrame;
class QScrollArea;
class QTabWidget;

class QPushButton;
class QComboBox;
class QGraphicsItem;
class QGraphicsView;
class QImage;
class QLabel;
class QLineEdit;
class QMenu;
class QProcess;
class QTabBar;
class QVBoxLayout;
class QGraphicsItem;
class QGraphicsScene;
class QTableWidget;
class QTreeWidgetItem;
class QUndoStack;

class QTreeCtrlNewScreenDlg;
class QNewWindowDlg;
class QCopyScreenDlg;
class QCopyWindowDlg;
class MidifyLogo;
class myDockWidget;
class mytreeWidget;
#include "items/qitemgroup.h"
#include "items/addressref.h"
class VtlDrawScene;
class SystemSettings;
class SystemParams;
class ProjectInfo;
class Ui_MainWindow;
class LinkActions;
class FindActions;
class TextControlAccess;
#include "project/project.h"
#include "compiler/compileresult.h"
// The screen editor's and the macros' commands (controllers/editor/, controllers/macro/).
class EditorActions;
class EditorHost;
class MacroActions;
// The project tree, screens and windows: their controllers and the window's adapters.
#include "controllers/screen/projecttree.h"
#include "controllers/screen/screenactions.h"
#include "mainwindow/screentabs.h"
#include "mainwindow/screenhostadapter.h"
#include "mainwindow/treehostadapter.h"

// The studio's one top-level window: the frame (menus, toolbars, docks, tree widget, view,
// status bar, message panel, language). It owns the open project, the compile result and the
// subsystems' controllers, and implements their hosts (docs/mainwindow.md).
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The open project and what its last compile produced; made first, as the names below
    // refer into them.
    Project *const project;
    CompileResult *const compileResult;
    std::unique_ptr<ProjectContext::Scope> projectScope;

    // --- project tree, screens and windows (controllers/screen/projecttree.*, controllers/screen/screenactions.*) ---
    // The window is their frame through the two adapters. The names after them are those of
    // their state for the code not yet moved; they go with the aliases below.
    TreeHostAdapter treeHost{this};
    ScreenHostAdapter screenHost{this};
    ProjectTree *const treeActions;
    ScreenActions *const screenActions;

    // --- project data (the open project's) ---
    static constexpr int kMaxScenes = Project::kMaxScenes;
    QGraphicsView *editView = nullptr;           // the one editing view, made with the first scene
    QVBoxLayout *editLayout = nullptr;           // tab bar above the view, on "centralWidget"
    ScreenTabWidget *screenTabs = nullptr;            // one empty page per combo entry
    // Empties the screen tab bar; its pages go with their tabs (QTabWidget::clear keeps them).
    void clearScreenTabs();


    // --- PLC addresses and the serial driver catalogue ---

    // --- window state ---
    // How the text list reaches the controls' texts: through the controls' own operations
    // (mainwindow/controladapters.h); a test lends its own.
    const TextControlAccess *controlTexts = nullptr;
    bool languageSwitchOn = false;   // guard of the toolbar's language combo
    int zoomPercent = 100;
    bool gridOn = false;
    Ui_MainWindow *ui = nullptr;

    // --- compile and transfer (compiler/, transfer/): the controllers, made with their host
    // adapters by wireCompileActions() and wireTransferActions() (mainwindow_compilehost.cpp,
    // mainwindow_transferhost.cpp) ---
    class CompileActions *compileActions = nullptr;
    class TransferActions *transferActions = nullptr;

    // --- what the last compile produced ---

    QVector<VtlDrawScene *> libraryScenes;

    // --- project commands: project/projectactions.h, the frame's side in
    // mainwindow/projecthostadapter.h, wired in mainwindow/mainwindow_projectactions.cpp ---
    class ProjectActions *projectActions = nullptr;
    class ProjectHostAdapter *projectHost = nullptr;
    // Makes both; the constructor calls it before the menus are built.
    void createProjectActions();

    // --- message panel ---
    myDockWidget *messageDock = nullptr;
    QTableWidget *messageTable = nullptr;
    QMap<int, MsgOutPut *> messageLocations;
    QMenu *messageMenu = nullptr;

    // --- frame pieces made in code ---
    QComboBox *stateCombo = nullptr;
    QLabel *stateLabel = nullptr;
    QComboBox *languageCombo = nullptr;
    QLabel *languageLabel = nullptr;
    QComboBox *screenCombo = nullptr;
    myDockWidget *projectDock = nullptr;
    QFrame *projectFrame = nullptr;
    QTabWidget *projectTabs = nullptr;
    QWidget *projectPage = nullptr;
    mytreeWidget *projectTree = nullptr;
    myDockWidget *toolboxDock = nullptr;
    QTabWidget *toolboxTabs = nullptr;
    QScrollArea *toolboxScroll = nullptr;

    // status-bar fields
    QLabel *pageMemoryLabel = nullptr;
    QLineEdit *pageMemoryEdit = nullptr;
    QLabel *controlCountLabel = nullptr;
    QLineEdit *controlCountEdit = nullptr;
    QLabel *resolutionLabel = nullptr;
    QLineEdit *resolutionEdit = nullptr;
    QLabel *itemNameLabel = nullptr;
    QLabel *positionLabel = nullptr;
    QLabel *leftLabel = nullptr;
    QLineEdit *itemXEdit = nullptr;
    QLabel *topLabel = nullptr;
    QLineEdit *itemYEdit = nullptr;
    QLabel *sizeLabel = nullptr;
    QLabel *widthLabel = nullptr;
    QLineEdit *itemWidthEdit = nullptr;
    QLabel *heightLabel = nullptr;
    QLineEdit *itemHeightEdit = nullptr;

    QMenu *spacingMenu = nullptr;
    QMenu *alignMenu = nullptr;
    QMenu *orderMenu = nullptr;
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
    QAction *recentFileActions[4] = {};

    // --- helpers used across subsystems ---
    void enableProjectActions();
    // As enableProjectActions, with Save on or off as given: on and off again within one pass, a
    // tool button laid its tool bar out again and the whole frame with it.
    void enableProjectActions(bool saveOn);
    // After every edit: the project differs from its file and needs a compile.
    void setModified();
    // The title with its screen part replaced by the given screen name.
    void composeWindowTitle(QString &title, const QString &screenName) const;
    // Makes the view show the background grid on every scene as gridOn says.
    void applySceneGrid();

    bool eventFilter(QObject *watched, QEvent *event) override;

    // --- screen editor and macros (controllers/editor/, controllers/macro/) ---
    // Their commands; made with the window's EditorHost adapter (mainwindow_editorhost.cpp)
    // and wired to the form in mainwindow_editoractions.cpp.
    EditorActions *editorActions = nullptr;
    MacroActions *macroActions = nullptr;
    EditorHost *editorHost = nullptr;
    // Makes (or, off, drops) the commands and the host.
    void installEditorActions(bool on);

    // --- screen list and project tree (controllers/screen/screenactions.*, controllers/screen/projecttree.*) ---

    // --- PLC links, addresses, find and address usage (controllers/plc/) ---
    LinkActions *linkActions = nullptr;
    FindActions *findActions = nullptr;
    // Makes both with the window as their host (mainwindow/mainwindow_plchost.cpp).
    void createPlcActions();

protected:
    void closeEvent(QCloseEvent *event) override;

signals:
    void SignalInformation(QString, MSG_TYPE);

public slots:
    // message panel (mainwindow/)
    void MessageOut(QString text, MSG_TYPE type);
    void MessageOutEx(QString text, MSG_TYPE type, MsgOutPut *location);
    void clearMessage();
    void show_contextmenu(const QPoint &point);
    void MsgOutputListDoubleClicked(int row, int column);

    // frame, view toggles and docks (mainwindow/)
    void dockWidgetClose(int id);
    void on_action_36_triggered();
    void on_action_37_triggered();
    void on_action_38_triggered();
    void on_action_39_triggered();
    void on_action_40_triggered();
    void on_action_41_triggered();
    void on_action_42_triggered();
    void on_action_tool_triggered();
    void on_action_information_output_triggered();
    void on_action_project_manager_triggered();
    void on_action_quit_triggered();
    void RunAboutDlg();
    void LoadProjectHelp();
    void ChangetoEnglish();
    void ChangetoChinese();

    // view (mainwindow/)
    void OnSetZoomEnlarge();
    void OnSetZoomFit();
    void OnSetZoomSmall();
    void OnSetSceneGrid();
    void OnSetDagViewModel();
    void OnSetDagViewModelArrow();


private:
    // construction steps
    void createEditActions();
    void addMenuActions();
    void createToolbarCombos();
    void createStatusBar();
    void buildProjectTree();
    void createMessageDock();
    void createDocks();
    void makeToolButtonsFlat();
    void addFlatHoverMachine(QPushButton *button);
    void createAlignMenus();
    void loadLibraryScenes();
    // Reads one scene block of the shape library's stream into the scene.
    void readLibraryScene(QDataStream &in, VtlDrawScene *scene);
    // Each connects the form's actions of one controller.
    void wireProjectActions();
    void wireCompileActions();
    void wireTransferActions();
    void wireFrameActions();
    void wireLanguageActions();
    void wireTreeActions();
    void wireMacroActions();
    void wireControlActions();
    void wireDrawingActions();
    void wireEditingActions();
    void wireViewActions();
    void wireFindActions();
    bool writeLanguageIni();
    // Waits for a worker thread to end while this thread's events keep being delivered.
    static void waitWhileProcessingEvents(QThread *thread);
    // Asks the worker threads to stop and waits for them.
    void stopWorkerThreads();
    friend class LanguageSwitcher;
};
