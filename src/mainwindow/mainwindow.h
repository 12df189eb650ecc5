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
#include "mainwindow/multilanguagesettings.h"
#include "mainwindow/addressusage.h"
#include "items/itemtextlist.h"
#include "plc/dialogs/addressinputdialog.h"

#include <QMainWindow>
#include <QMap>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QVector>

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

class CompileThrd;
class downloadTrd;
class SerialDownLoadTrd;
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
#include "project/project.h"
#include "compiler/compileresult.h"

// The studio's one top-level window and the owner of the whole open project.
// Its frame lives in mainwindow/; each slot that belongs to another subsystem lives in
// that subsystem's folder, in a source named mainwindow_<topic>.cpp.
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

    // --- project data (the open project's) ---
    SystemSettings *&systemSettings = project->systemSettings;
    SystemParams *&systemParams = project->systemParams;
    ProjectInfo *&projectInfo = project->projectInfo;
    static constexpr int kMaxScenes = Project::kMaxScenes;
    QVector<VtlDrawScene *> &sceneList = project->sceneList;
    int currentSceneIndex = 0;
    VtlDrawScene *&startScene = project->startScene;
    QGraphicsView *editView = nullptr;           // the one editing view, made with the first scene
    QVBoxLayout *editLayout = nullptr;           // tab bar above the view, on "centralWidget"
    QTabWidget *screenTabs = nullptr;            // one empty page per combo entry
    QMap<QString, int> screenIndexMap;           // combo entry name -> scene index
    QList<int> &itemIdList = project->itemIdList;
    bool &compileDone = project->compileDone;
    // Tree state saved by the property operations and restored by the next combo change.
    bool treeRestorePending = false;
    int savedTreeScroll = 0;
    bool savedNodeExpanded[5] = {};

    // --- the project tree (fixed nodes live as long as the window) ---
    QTreeWidgetItem *rootNode = nullptr;
    QTreeWidgetItem *linkNode = nullptr;
    QTreeWidgetItem *screenNode = nullptr;       // hidden after the first refresh
    QTreeWidgetItem *windowNode = nullptr;       // hidden after the first refresh
    QTreeWidgetItem *startScreenNode = nullptr;
    QTreeWidgetItem *systemSettingsNode = nullptr;
    QTreeWidgetItem *systemParamNode = nullptr;
    QTreeWidgetItem *panelStatusNode = nullptr;
    QTreeWidgetItem *plcControlNode = nullptr;
    QTreeWidgetItem *clockNode = nullptr;
    QTreeWidgetItem *fileProtectionNode = nullptr;
    QTreeWidgetItem *languageNode = nullptr;
    QTreeWidgetItem *cloudNode = nullptr;
    QTreeWidgetItem *hisdatalogNode = nullptr;
    QTreeWidgetItem *alarmNode = nullptr;
    QTreeWidgetItem *bitAlarmNode = nullptr;
    QTreeWidgetItem *condAlarmNode = nullptr;
    QTreeWidgetItem *macroNode = nullptr;
    QTreeWidgetItem *globalMacroNode = nullptr;
    QTreeWidgetItem *initMacroNode = nullptr;
    QTreeWidgetItem *recipeNode = nullptr;
    QTreeWidgetItem *dataTransferNode = nullptr;
    QTreeWidgetItem *sceneEntries[kMaxScenes] = {};  // slot i: scene i's entry under screenNode/windowNode
    QTreeWidgetItem *screenNodeCopy = nullptr;   // the shown copies of the two hidden branches
    QTreeWidgetItem *windowNodeCopy = nullptr;
    QTreeWidgetItem *startScreenEntry = nullptr;
    QList<QTreeWidgetItem *> controlEntries;     // hidden entries of the controls, existing ones only
    QVector<QGraphicsItem *> regroupList;        // leaves of a copied group until it is regrouped
    QVector<MacroRecord> &macros = project->macros;
    QVector<MacroVariable> &macroVariableList = project->macroVariableList;
    int &projectVersion = project->projectVersion;
    RecipeProperty &recipeRecord = project->recipeRecord;
    RecipeProperty &lastRecipe = project->lastRecipe;
    HisdatalogProperty &hisdatalogRecord = project->hisdatalogRecord;
    HisdatalogProperty &lastHisdatalog = project->lastHisdatalog;
    // The settings dialogs that edit a new recipe or data log (QDialog::DialogCode result);
    // their subsystem installs them.
    // index is the record's row, -1 for a new record.
    static int (*recipeDialogRunner)(MainWindow *w, RecipeProperty *record, int index);
    static int (*hisdatalogDialogRunner)(MainWindow *w, HisdatalogProperty *record, int index);
    // The settings editors the tree's nodes open; their subsystems install them, each on the
    // block it edits. A node whose editor is not installed opens nothing.
    enum SettingsEditor {
        SystemParamEditor, PanelStatusEditor, PlcControlEditor, ClockEditor, FileProtectionEditor,
        DataTransferEditor, BitAlarmEditor, CondAlarmEditor, GlobalMacroEditor, InitMacroEditor,
        SettingsEditorCount
    };
    static int (*settingsEditorRunners[SettingsEditorCount])(MainWindow *w);
    // False when the editor is not installed.
    bool runSettingsEditor(SettingsEditor editor);
    // Makes the scene of a screen or window entry current in the view, title and combo.
    void showSceneOfEntry(const QString &entryText, bool scrollHome);
    // The tree's context menus, one per kind of node.
    void showLinkMenu();
    void showAlarmLoginMenu();
    void showMacroNodeMenu();
    void showScreensNodeMenu();
    void showStartScreenMenu();
    void showScreenMenu();
    void showWindowsNodeMenu();
    void showWindowMenu();

    // --- PLC addresses and the serial driver catalogue ---
    PlcAddrTable &plcAddrTable = project->plcAddrTable;
    QVector<PlcRegisterList> &plcDrivers = project->plcDrivers;
    QMap<QString, SerialManufacturer> &manufacturers = project->manufacturers;
    QMap<QString, QString> &protocolNames = project->protocolNames;

    // --- window state ---
    bool &noProject = project->noProject;
    bool &saved = project->saved;
    bool &needsCompile = project->needsCompile;
    bool &compiling = project->compiling;
    bool languageSwitchOn = false;   // guard of the toolbar's language combo
    QItemGroup *pendingControl = nullptr;
    int zoomPercent = 100;
    bool gridOn = false;
    QProcess *simulatorProcess = nullptr;
    QString openFolder;
    QUndoStack *&undoStack = project->undoStack;
    Ui_MainWindow *ui = nullptr;

    // --- kept dialogs ---
    QTreeCtrlNewScreenDlg *screenDialog = nullptr;
    MidifyLogo *startScreenDialog = nullptr;
    QNewWindowDlg *windowDialog = nullptr;
    QCopyScreenDlg *copyScreenDialog = nullptr;
    QCopyWindowDlg *copyWindowDialog = nullptr;

    // --- worker threads ---
    CompileThrd *compileThread = nullptr;
    downloadTrd *usbDownloadThread = nullptr;
    SerialDownLoadTrd *serialDownloadThread = nullptr;

    // --- what the last compile produced ---
    CompileState &compileState = compileResult->compileState;
    bool &packingForCompile = compileResult->packingForCompile;
    bool &compiledOnce = compileResult->compiledOnce;
    QByteArray &sysParaImage = compileResult->sysParaImage;
    CompiledDataTransArea &dataTransArea = compileResult->dataTransArea;
    quint32 (&sheetPictureLength)[200] = compileResult->sheetPictureLength;
    quint32 (&controlPictureLengthSum)[200] = compileResult->controlPictureLengthSum;
    quint32 (&screenControlBytes)[200] = compileResult->screenControlBytes;
    int &fontOption = compileResult->fontOption;

    QVector<VtlDrawScene *> libraryScenes;

    // --- the project file and its commands (project/) ---
    int &loadedVersion = project->loadedVersion;
    QString &saveAsTarget = project->saveAsTarget;
    QString lastPicturePath = QStringLiteral("/home");
    QString resolvePicturePath(const QString &path, int kind) const;

    // --- project commands: project/projectactions.h, the frame's side in
    // mainwindow/projecthostadapter.h, wired in mainwindow/mainwindow_projectactions.cpp ---
    class ProjectActions *projectActions = nullptr;
    class ProjectHostAdapter *projectHost = nullptr;
    // Makes both; the constructor calls it before the menus are built.
    void createProjectActions();
    // Forwards to ProjectActions; goes when its callers move.
    bool saveProject();
    // Forwards to ProjectActions; goes when its callers move.
    void createsavedlg();
    // Forwards to ProjectActions; goes when its callers move.
    void createopenprodlg(QString fileName);
    // Forwards to ProjectActions (vector pictures as exportVectorAsPng says); goes when its callers move.
    bool packProject(const QString &archivePath, QString *errorText = nullptr);
    // Forwards to PictureExport; goes when its callers move.
    void collectItemPictures(QItemGroup *item, QMap<QString, QString> &pathMap);
    // Forwards to PictureExport; goes when its callers move.
    void restoreItemPictures(QItemGroup *item, const QMap<QString, QString> &pathMap);
    // Set by the compile's pack around packProject, which passes it on; goes when its callers move.
    bool exportVectorAsPng = false;
    // Cleared by the compile after its pack, which clears the archiver's own exports; goes when
    // its callers move.
    QMap<QString, QString> pictureExportMap;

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

    // The project's panel languages, kept in the system parameters (one Chinese language
    // while no project is open).
    MultiLanguageSettings projectLanguages() const;
    void setProjectLanguages(const MultiLanguageSettings &languages);

    // --- helpers used across subsystems ---
    // Colour texts and the shared combo boxes (core/).
    static QString colorToString(const QColor &color);
    static QColor stringToColor(const QString &text);
    void fillPatternCombo(QComboBox *combo);
    bool fillFontSizeCombo(QComboBox *combo);
    void enableProjectActions();
    // After every edit: the project differs from its file and needs a compile.
    void setModified();
    // Writes a block of bytes to a file; false only when the file cannot be opened.
    bool writeToFile(const char *data, int length, const QString &fileName, bool truncate);
    // The panel-model family of the project (0 to 7); non-zero selects the newer panels.
    int isNewPlatformModel() const;
    static int modelFamily(const QString &modelName);
    // Deletes the files of a folder tree and leaves its folders in place.
    void deleteFilesInFolder(const QFileInfo &info);
    // Sends a line to the message panel from any thread.
    void sendInformation(const QString &text, MSG_TYPE type);
    // The title with its screen part replaced by the given screen name.
    void composeWindowTitle(QString &title, const QString &screenName) const;
    // Makes the view show the background grid on every scene as gridOn says.
    void applySceneGrid();

    bool eventFilter(QObject *watched, QEvent *event) override;

    // --- screen editor (editor/mainwindow_editing.cpp) ---
    bool uiReady = true;              // false while the window builds itself or the click handler runs
    bool languageTextsReady = false;  // the project's multi-language texts are set up
    // The smallest free numbered control ID after the prefix, at least four digits.
    QString nextFreeItemId(const QString &prefix);
    // Refits the picture of a switch or static picture to the control's size.
    void fitItemPictures(QGraphicsItem *item);
    bool geometryFieldHasFocus() const;
    void prepareLibraryScene(int index);

    // --- control creation and property dialogs (editor/mainwindow_controls.cpp,
    // editor/mainwindow_properties.cpp) ---
    // Each control's and shape's dialog plugs in here (editor/itemdialogs.h).
    void installItemDialogs();
    // Runs the creation dialog of a control kind; its control then waits for the placing click.
    void createControlByDialog(int kind);
    bool hasDataCollection() const;
    void placePendingItem(QGraphicsItem *item);
    // Places the current scene's pasted copies; the copy when there was one, else null.
    QGraphicsItem *placePastedCopies();
    static QRectF itemLayoutRect(QGraphicsItem *item);
    void openControlDialog(QGraphicsItem *item);
    void openShapeDialog(QGraphicsItem *item);
    // Replaces the old item by a copy of the dialog's new one, fitted to the old place, as
    // one undo step; the new item stays the caller's.
    void applyEditedItem(QGraphicsItem *oldItem, QGraphicsItem *newItem);

    // --- screen list, scenes and views (mainwindow/mainwindow_screens.cpp) ---
    void createSceneAndView(int orientation, int width, int height);
    void createStartSceneAndView(int orientation, int width, int height);
    void createScreenOfModelSize();
    void createLogoScreenOfModelSize();
    void createWindowOfDialogSize();
    int nextItemId();
    bool reserveItemId(int id, bool listIsCurrent);
    void refreshScreenTabs();
    int sceneIndexOfEntry(const QString &entryText) const;
    static int treeChildIndex(QTreeWidgetItem *parent, QTreeWidgetItem *child);
    // Puts the scene into the editing view with both scroll bars at 0.
    void showSceneInView(VtlDrawScene *scene);
    VtlDrawScene *currentDrawScene() const;

    // --- project tree and its synchronisation (mainwindow/mainwindow_tree.cpp) ---
    void refreshScreenTree();
    void setCurrentScene(QGraphicsScene *scene);
    void addItemToTree(QGraphicsItem *item);
    // The same under the entry of a given scene (the undo commands run for any scene).
    void addItemToSceneTree(QGraphicsItem *item, int sceneIndex);
    void removeItemFromTree(QGraphicsItem *item);
    void removeItemsFromTree(const QList<QGraphicsItem *> &items);
    void addGroupChildrenToTree(QGraphicsItem *group);
    void addControlEntry(QGraphicsItem *item, int sceneIndex);

    // --- screen and window operations (mainwindow/mainwindow_screenops.cpp) ---
    bool isSceneNameTaken(const QString &name);
    void renameScreenReferences(const QString &oldName, const QString &newName);
    void fixScreenSwitchTargets();
    void fixScreenNumbersAfterDelete();

    // --- address and text usage indexes (plc/mainwindow_addressusage.cpp) ---
    // Emptied and rebuilt by every reader right before it reads them.
    QList<AddressUseRecord *> addressUsage;
    QVector<ItemTextList> textUsage;
    AddressUseRecord *currentUsageRecord = nullptr;
    // Kind (0 bit, 1 word) for the next address input dialog built from a record.
    int &addressInputKind = AddressInputDialog::pendingKind;
    void clearAddressUsage();
    void buildAddressUsage();
    void buildSettingsAddressUsage();
    void addSettingsAddressUse(PlcAddress *address, const QString &label, int value);
    void buildTextUsage();
    void buildSettingsTextUsage();
    // Replaces the settings texts that equal text (recipe names, alarm messages) by replacement;
    // true when one changed.
    bool replaceSettingsTexts(const QString &text, const QString &replacement);
    // Makes the target's scene current and selects its item; false, doing nothing, when the
    // item is no longer on that scene.
    bool jumpToTarget(const MsgOutPut *target);
    // Drops the row targets of the message panel (and of the lists that borrowed it).
    void clearRowTargets();

    // --- PLC links and devices of the project tree (plc/mainwindow_links.cpp) ---
    void openLink(const QString &linkText);
    void tree_Linkproperty();
    void addProtocol();
    void openProtocol(const QString &linkText, const QString &deviceText);
    void openCurProtocol();
    void delProtocol();
    void applyDriverDefaultsToLink(int position);
    // Renames the device in every address text of the project that names it ("[old]...").
    void renameDeviceInAddresses(const QString &oldName, const QString &newName);

    // address texts (plc/)
    int parseAddressText(PlcAddress *address, QString text, int kind);
    int parsePlcAddressText(PlcAddress *address, QString text, int kind);
    bool checkAddressEdit(PlcAddress *address, const QString &label, QLineEdit *edit, int kind);
    PlcAddress defaultAddress(bool bit);
    QString defaultAddressText(int kind);

protected:
    void closeEvent(QCloseEvent *event) override;

signals:
    void InitScreenDlg();
    void ModifyLogoScreenDlg();
    void InitWindowDlg();
    void InitScreenPropertyDlg();
    void InitWindowPropertyDlg();
    void newscreen_Assign();
    void newwindow_Assign();
    void screenProperty_assign();
    void windowProperty_assign();
    void copyScreen();
    void copyWindow();
    void deleteScreen();
    void deleteWindow();
    void showNumDlg(QString, QTreeWidgetItem *);
    void upDate_treeScreenItem();
    void reTreeScreenAndWindow();
    void openProreTreeCtl();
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
    void VersionDlg();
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

    // compiler (compiler/)
    bool StartCompileThread();
    void SignalCompileEnd();
    void writeLogoBitmap();
    void writeSheetBitmap(int index);
    void RenderWidget(QItemGroup *item, int a, int b, bool c);

public:
    // Pre-compile checks and their located rows (compiler/mainwindow_compile.cpp).
    bool checkProjectBeforeCompile();
    bool checkDisplayScreens();
    bool checkMacroReferences();
    bool isAddressTextValid(const QString &text, int wordFlag);
    void addMessageRow(const QString &text, QGraphicsItem *item, int row, int screenIndex);
    // Makes scene i the current one: index, screen combo and tab bar.
    void selectSceneForCompile(int index);
    // The project's archive for the panel's upload (compile/upLoad.vtr).
    bool packProjectForCompile(const QString &target, QString *errorText = nullptr);
    // A picture as the panel's RGB565 bytes, and the same compressed for the new platform.
    static QByteArray imageToRgb565(const QImage &image);
    static QByteArray compressPicture(const QByteArray &raw);
    bool isArcDonut(QGraphicsItem *item) const;

public slots:

    // transfer (transfer/)
    void ExecuteOffLineMonitor();
    void USB_DownLoad();
    void UpGrade();
    void setUsbDriver();
    void OnCreatUploadDlg();
    void StartDownload();
    void StartSimulator_off();
    void on_action_online_simulation_triggered();

    // project tree, screens and windows (mainwindow/)
    void tree_digitAlarm();
    void handleCondAlarm();
    void handleCreateRecipe();
    void handleCreateHisdatalog();
    void handleDeleteRecipe(int index = -1);
    void handleDeleteHisdatalog(int index = -1);
    void handleOpenRecipe(int index = -1);
    void handleOpenHisdatalog(int index = -1);
    void showDelMenu();
    void OnAddNewScreen();
    void OnSetTheFrontScreen();
    void OnSetTheNextScreen();
    void showNumDlg_ScreenAndWindow(QString name, QTreeWidgetItem *item);
    void upDatetreeScreenItem();
    void reTree_ScreenAndWindow();
    void openPro_reTreeCtl();
    void onScreenChange(int index);
    void pTabScreenChange(int index);
    void clearTree();
    void PreviewWindow();
    void newscreen_open();
    void newswindow_open();
    void tree_newscreen();
    void tree_newWindow();
    void newscreen_copy();
    void newswindow_copy();
    void newscreen_delete();
    void newswindow_delete();
    void newscreen_property();
    void newswindow_property();
    void tree_modifylogoscreen();
    void treeItemLDclick(QTreeWidgetItem *item, int column);
    void SlotItemClicked(QTreeWidgetItem *item, int column);

    // macros (macro/)
    void slotAddMacro();
    void slotOpenMacro();
    void on_action_macro_find_triggered();
    void on_action_macro_admin_triggered();
    void on_action_GlobalMacro_triggered();
    void on_action_InitMacro_triggered();

    // controls (editor/)
    void createbitbtndlg();
    void createMFbtndlg();
    void createstaticpicturedlg();
    void createtrendchartdlg();
    void createalarmcontroldlg();
    void createdynalarmbar();
    void createhisalarm();
    void createchart();
    void createvalue();
    void createimage();
    void createhisrecord();
    void createmsgdisplay();
    void createflowblock();
    void createXYtrend();
    void createHisTrenddlg();
    void createDataGroupdlg();
    void createDropListdlg();
    void createMoveTrack();
    void OnCreateTable();
    void OnCreateScales();
    void on_btn_HisTrend_clicked();
    // Places the control or the pasted copies that wait for this click (editor/).
    void AddItemToScene();
    // Opens the property dialog of an item (editor/mainwindow_properties.cpp).
    void SlotItemDBClick(QGraphicsItem *item);

    // drawing tools (editor/)
    void OnDrawRect();
    void OnDrawLine();
    void OnDrawEllipse();
    void OnDrawPolygon();
    void OnDrawFoldLine();
    void OnDrawFreeLine();
    void onDrawBlightCircle();
    void onDrawText();
    void OnCreateRoundedRect();
    void OnCreateArc();

    // editing (editor/)
    void SlecetALL();
    void Reverse_selection();
    void OnGroupItem();
    void OnDisGroupItem();
    void OnDeleteItem();
    void OnCopyItem();
    void OnCutItem();
    void OnPasteItem();
    void OnLockItem();
    void OnUnLockItem();
    void SetONState();
    void SetOFFState();
    void MultiCopyDlg();
    void OnOpenPropertyDlg();
    void onWidthSame();
    void onHeightSame();
    void onWidthHeightSame();
    void OnSetHSpacingAlign();
    void OnSetVSpacingAlign();
    void OnSetLeft();
    void OnSetRight();
    void OnSetTop();
    void OnSetButtom();
    void OnSetHCenter();
    void OnSetVCenter();
    void OnSetHMirror();
    void OnSetVMirror();
    void on_action_bringtop_triggered();
    void on_action_sengtoback_triggered();
    void on_action_bringforward_triggered();
    void on_action_bringback_triggered();
    void changeItem_x();
    void changeItem_y();
    void changeItem_w();
    void changeItem_h();
    void RedrawItemChange(QItemGroup *item, int a, int b);
    void RedrawItemPicChange(QItemGroup *item, int a, int b);
    void onFrmStatecmbChange(int index);
    void onFrmLanguageChange(int index);
    void HandleRedoUndo();
    void OnSingleClickItem();
    // The scene's gestures, each into one undo command (editor/).
    void itemsMoved(VtlDrawScene *scene, QList<QGraphicsItem *> items, QList<QPointF> oldPositions);
    void itemResize(VtlDrawScene *scene, QGraphicsItem *item, QSizeF oldSize, QPointF oldTopLeft);
    void lineItemchanged(VtlDrawScene *scene, QGraphicsItem *item, QPainterPath oldPath, QPainterPath newPath);
    void polygonchanged(VtlDrawScene *scene, QGraphicsItem *item, QPolygonF oldPolygon, QPolygonF newPolygon);

    // PLC tools (plc/)
    void OnFindAddressDlg();
    void OnTextViewDlg();
    void OnDisplayAddrUseDlg();
    void OnFindItemsDlg();

private:
    // The screen and the window property dialogs: run, then rename references and refresh.
    void runScenePropertyDialog(QDialog *dialog, const char *nameFieldName, void (MainWindow::*init)(),
                                void (MainWindow::*assign)(), bool isWindow);
    // The window is the host of the undo commands while it exists.
    void installEditHost(bool on);
    // The window is the host of the screen editor's scenes and tools while it exists.
    void installSceneHost(bool on);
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
    // Each connects the actions of its subsystem's mainwindow_<topic>.cpp.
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
