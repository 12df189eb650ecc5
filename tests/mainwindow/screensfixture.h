/*
 * Lets tests drive the project tree and the screen actions against real Qt widgets without a main
 * window. ScreensFrame answers both host interfaces: it carries screen lists and scenes into its
 * widgets and records other requests in plain fields that a test can read. ScreensFixture derives
 * from it, hands itself to ProjectTree and ScreenActions as their host, and connects the combo and
 * tab signals back to the actions, so a change of index travels the full circle. Its constructor
 * fills the project with scenes, and its destructor detaches what the project only borrowed.
 */
#pragma once
// A project with its tree and screen actions in a small frame of their own: a tree widget,
// a combo and a tab bar wired as the main window wires them, a view made with the first
// scene, and a record of what the actions asked of the frame. No main window is made.
#include "common/testenv.h"
#include "core/modelcatalogue.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"
#include "controllers/screen/projecttree.h"
#include "controllers/screen/screenactions.h"
#include "controllers/screen/screenhost.h"
#include "controllers/screen/treehost.h"
#include "plc/addresstext.h"
#include "project/project.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QUndoStack>
#include <memory>

class ScreensFrame : public TreeHost, public ScreenHost
{
public:
    // --- what the actions asked ---
    QString title = QStringLiteral("VantrelStudio--demo.sm");
    bool saveEnabled = false;
    bool ungroupEnabled = false;
    int selectionClicks = 0;
    // -1 means no count is shown, which keeps a cleared field distinct from a count of 0.
    int controlCount = -1;
    QString pageMemory;
    QList<VtlDrawScene *> wired;
    QStringList calls;              // the link and macro commands, by name
    QStringList refusedAddresses;   // trigger address texts the PLC check refused

    QComboBox combo;
    QTabWidget tabs;
    // Null until the first showNewScene call; hasView and showsScene report that state.
    std::unique_ptr<QGraphicsView> view;
    // Not owned. It stays null until the ScreensFixture constructor sets it, so currentScene
    // checks it first.
    const ScreenActions *actions = nullptr;

    // --- TreeHost and ScreenHost ---
    QWidget *dialogParent() const override { return nullptr; }
    void enableSave() override { saveEnabled = true; }
    VtlDrawScene *currentScene() const override { return actions ? actions->currentDrawScene() : nullptr; }
    void setControlCount(int count) override { controlCount = count; }
    void clearItemFields() override
    {
        controlCount = -1;
        pageMemory.clear();
        calls << QStringLiteral("clearItemFields");
    }
    void openLink(const QString &linkText) override { calls << QStringLiteral("openLink ") + linkText; }
    void openProtocol(const QString &linkText, const QString &deviceText) override
    {
        calls << QStringLiteral("openProtocol %1/%2").arg(linkText, deviceText);
    }
    void editCurrentLink() override { calls << QStringLiteral("editCurrentLink"); }
    void addProtocol() override { calls << QStringLiteral("addProtocol"); }
    void openCurrentProtocol() override { calls << QStringLiteral("openCurrentProtocol"); }
    void deleteProtocol() override { calls << QStringLiteral("deleteProtocol"); }
    void addMacro() override { calls << QStringLiteral("addMacro"); }
    void openMacroEditor() override { calls << QStringLiteral("openMacroEditor"); }

    void showNewScene(VtlDrawScene *scene) override
    {
        if (!view) {
            view = std::make_unique<QGraphicsView>();
            // The scene area is far larger than the 400 by 300 view, which gives the scroll bars a
            // range and makes a scroll home observable.
            view->setSceneRect(0, 0, 1920, 1080);
            view->resize(400, 300);
        }
        view->setScene(scene);
    }
    void showScene(VtlDrawScene *scene, bool scrollHome) override
    {
        if (!view)
            return;
        view->setScene(scene);
        if (scrollHome) {
            view->horizontalScrollBar()->setValue(0);
            view->verticalScrollBar()->setValue(0);
        }
    }
    bool showsScene(const VtlDrawScene *scene) const override { return view && view->scene() == scene; }
    bool hasView() const override { return view != nullptr; }
    void applySceneGrid() override {}
    void repaint() override {}
    void showSceneInTitle(const QString &sceneName) override
    {
        // Cuts at the first ".sm" so that an earlier scene name is replaced, not extended:
        // "demo.sm--Main" shown with "Popup" becomes "demo.sm--Popup".
        title = title.split(QStringLiteral(".sm")).first() + QStringLiteral(".sm--") + sceneName;
    }
    void setTitle(const QString &text) override { title = text; }
    void clearScreenList() override
    {
        combo.clear();
        tabs.clear();
    }
    void appendScreen(const QString &name) override
    {
        // The first item added to an empty combo becomes current and emits currentIndexChanged, so
        // a connected handler runs before the matching tab exists.
        combo.addItem(name);
        tabs.addTab(new QLabel, name);
    }
    void placeScreenTabs() override {}
    int findScreen(const QString &name, Qt::MatchFlags flags) const override { return combo.findText(name, flags); }
    int screenIndex() const override { return combo.currentIndex(); }
    void setScreenIndex(int position) override { combo.setCurrentIndex(position); }
    void setScreenTabIndex(int position) override { tabs.setCurrentIndex(position); }
    QString screenText(int position) const override { return combo.itemText(position); }
    QString screenTabText(int position) const override { return tabs.tabText(position); }
    void setPageMemoryText(const QString &text) override { pageMemory = text; }
    quint32 compiledPictureBytes(int) const override { return 0; }
    void wireScene(VtlDrawScene *scene) override { wired << scene; }
    void selectionClicked() override { ++selectionClicks; }
    void enableUngroup() override { ungroupEnabled = true; }
    // The PLC subsystem's check, without its message box.
    bool checkAddressEdit(PlcAddress *address, const QString &, QLineEdit *edit, int kind) override
    {
        // Parsed against an empty link list. Only a result of 1 accepts the text: the kind is then
        // stored and the edit is rewritten to the parsed form. A refused text stays in the edit as
        // typed and is recorded.
        if (AddressText::parse(address, edit->text(), kind, {}) == 1) {
            address->bWordAddr = qint8(kind);
            edit->setText(address->sShowAddr);
            return true;
        }
        refusedAddresses << edit->text();
        return false;
    }
};

// The frame, the project (records the fixture owns, a model of the catalogue) and scenes
// named and numbered in list order: kind 0 "Screen<i>", 1 "Window<i>", 2 "Keyboard<i>".
struct ScreensFixture : ScreensFrame
{
    TestEnv env;
    SystemSettings settings;
    SystemParams params;
    ProjectInfo info;
    Project project;
    QTreeWidget treeWidget;
    // Member order matters from here: the tree needs the project, the screens need the tree, and
    // the scene host needs the screens. Destruction runs in reverse, and the frame's widgets,
    // being in the base class, outlive them all.
    ProjectTree tree{project, *this};
    ScreenActions screens{project, tree, *this};
    // The scenes show themselves in the screens' tree side alone.
    SceneHost treeHost{&screens.treeSide()};

    explicit ScreensFixture(const QList<int> &kinds = {}, bool openTree = true)
    {
        // Copied before the catalogue is first asked for its models here; with no models the name
        // is left unset, since firstKey needs a non-empty map.
        env.copyFromProgramDir(QStringLiteral("model.dat"));
        if (!ModelCatalogue::instance().models().isEmpty())
            params.sModelName = ModelCatalogue::instance().models().firstKey();
        project.systemSettings = &settings;
        project.systemParams = &params;
        project.projectInfo = &info;
        project.noProject = false;
        actions = &screens;
        tree.build(&treeWidget);
        // Connected before any scene is made, so index changes during creation already reach the
        // actions.
        QObject::connect(&combo, &QComboBox::currentIndexChanged, &screens, &ScreenActions::onScreenChange);
        QObject::connect(&tabs, &QTabWidget::currentChanged, &screens, &ScreenActions::pTabScreenChange);
        project.setSceneHost(&treeHost);
        for (int i = 0; i < kinds.size(); ++i) {
            // Every scene is created with 0 as its first argument and gets its kind, number and
            // name afterwards; the tree is opened after the loop, once these are final.
            screens.createSceneAndView(0, 800, 480);
            VtlDrawScene *s = project.sceneList.last();
            s->nSceneKind = kinds.at(i);
            s->sceneNumber = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
            // The number is the place in the whole list, not within a kind: kinds {0, 1, 1} give
            // Screen0, Window1 and Window2. Any kind other than 0 or 1 is named Keyboard.
            s->sceneName = (kinds.at(i) == 0   ? QStringLiteral("Screen%1")
                            : kinds.at(i) == 1 ? QStringLiteral("Window%1")
                                               : QStringLiteral("Keyboard%1"))
                               .arg(i);
        }
        if (openTree)
            tree.openPro_reTreeCtl();
    }
    ~ScreensFixture()
    {
        // The scene host is destroyed before the project, so the project must let go of it first.
        project.setSceneHost(nullptr);
        project.undoStack->clear();
        // These records are members of the fixture, not heap objects, so they are detached before
        // the project is destroyed.
        project.systemSettings = nullptr;
        project.systemParams = nullptr;
        project.projectInfo = nullptr;
    }
    // The index must lie within the scene list; there is no fallback for a missing scene.
    VtlDrawScene *scene(int i) const { return project.sceneList.at(i); }
};

// Lists the first-column texts of the direct children only, in tree order; a null node gives an
// empty list.
inline QStringList childTexts(QTreeWidgetItem *node)
{
    QStringList texts;
    for (int i = 0; node && i < node->childCount(); ++i)
        texts << node->child(i)->text(0);
    return texts;
}
