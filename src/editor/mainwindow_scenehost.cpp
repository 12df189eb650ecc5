// The open project as the host of the screen editor's scenes and tools.
#include "mainwindow/mainwindow.h"

#include "core/globals.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"

#include <QComboBox>
#include <QCursor>
#include <QGraphicsView>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QUndoStack>

namespace {

// The window's form actions and menus, by their object names.
QAction *windowAction(QObject *w, const char *name)
{
    // Stands in for an action that is not found, so the menu code below can add or enable the
    // result without a null test.
    static QAction dummy;
    QAction *a = w->findChild<QAction *>(QLatin1String(name));
    return a ? a : &dummy;
}

QMenu *windowMenu(QObject *w, const char *name)
{
    // Unlike windowAction() this can return null, so callers test the result before adding the
    // menu.
    return w->findChild<QMenu *>(QLatin1String(name));
}

// Adapter through which scenes and tools reach the window without knowing its class. Most members
// forward straight to it. They use w unchecked, so they may be called only while
// installSceneHost() has a window set.
class MainWindowSceneHost : public SceneHost
{
public:
    MainWindow *w = nullptr;

    void pushCommand(QUndoCommand *command) override { w->undoStack->push(command); }
    bool compiling() const override { return w->compiling; }
    int nextItemId() override { return w->nextItemId(); }
    bool reserveItemId(int id, bool listIsCurrent) override { return w->reserveItemId(id, listIsCurrent); }
    QString nextFreeItemId(const QString &prefix) override { return w->nextFreeItemId(prefix); }
    bool placingControl() const override { return w->pendingControl != nullptr; }
    void placePendingControl() override
    {
        // The placing of controls is its own step of the window, made with the controls.
        const int slot = w->metaObject()->indexOfSlot("AddItemToScene()");
        if (slot >= 0)
            w->metaObject()->method(slot).invoke(w);
    }
    void clearPendingControl() override
    {
        delete w->pendingControl;
        // placingControl() tests this pointer, so it must be null once the control is gone.
        // Calling this with nothing pending does no harm, as deleting null is allowed.
        w->pendingControl = nullptr;
    }
    void fitItemPictures(QGraphicsItem *item) override { w->fitItemPictures(item); }
    void zoomIn() override { w->OnSetZoomEnlarge(); }
    void zoomOut() override { w->OnSetZoomSmall(); }
    void previewWindow() override { w->PreviewWindow(); }
    QGraphicsView *currentView() const override { return w->editView; }
    VtlDrawScene *currentScene() const override { return w->currentDrawScene(); }
    void showPointerText(const QString &text) override { w->statusBar()->showMessage(text); }
    void setItemTypeText(const QString &text) override { w->itemNameLabel->setText(text); }
    void setItemTypeEnabled(bool on) override
    {
        w->itemNameLabel->setEnabled(on);
        for (QLineEdit *edit : {w->itemXEdit, w->itemYEdit, w->itemWidthEdit, w->itemHeightEdit})
            edit->setEnabled(on);
    }
    void setGeometryFields(const QString &x, const QString &y, const QString &width, const QString &height,
                           bool cursorsHome) override
    {
        w->itemXEdit->setText(x);
        w->itemYEdit->setText(y);
        w->itemWidthEdit->setText(width);
        w->itemHeightEdit->setText(height);
        // setText() leaves the cursor at the end, which can scroll a long number's leading digits
        // out of view; position 0 shows them again.
        if (cursorsHome) {
            for (QLineEdit *edit : {w->itemXEdit, w->itemYEdit, w->itemWidthEdit, w->itemHeightEdit})
                edit->setCursorPosition(0);
        }
    }
    void setItemCount(int count) override { w->controlCountEdit->setText(QString::number(count)); }
    bool geometryFieldHasFocus() const override { return w->geometryFieldHasFocus(); }
    void enableMultiCopy(bool on) override { windowAction(w, "action_copym")->setEnabled(on); }
    void enableUngroup() override { windowAction(w, "action_split")->setEnabled(true); }
    void fillStateCombo(int count, int index) override
    {
        QComboBox *combo = w->stateCombo;
        // clear(), the first addItem() and setCurrentIndex() all can emit currentIndexChanged.
        // With the slot connected, refilling the list would change the state of the selected
        // controls, and an index of -1 would empty the combo. The connect() at the end must name
        // the same signal and slot, or the next call would not detach it.
        QObject::disconnect(combo, qOverload<int>(&QComboBox::currentIndexChanged), w,
                            &MainWindow::onFrmStatecmbChange);
        combo->clear();
        combo->setEnabled(true);
        // Entries count from 0, so a count of 3 gives St0, St1 and St2, and the entry's row is the
        // state number.
        for (int i = 0; i < count; ++i)
            combo->addItem(englishUi ? QStringLiteral("St%1").arg(i) : QStringLiteral("状态%1").arg(i));
        combo->setCurrentIndex(index);
        QObject::connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), w,
                         &MainWindow::onFrmStatecmbChange);
    }
    int stateComboIndex() const override { return w->stateCombo->currentIndex(); }
    // Without system parameters one language is assumed, so callers get a count of at least 1 in
    // that case.
    int languageCount() const override { return w->systemParams ? w->systemParams->nLanguageCount : 1; }
    QString modelName() const override { return w->projectInfo ? w->projectInfo->sModelName : QString(); }
    void openItemProperty(QGraphicsItem *item) override
    {
        // The argument type in this text has to match the Q_ARG below, or the call is not made.
        const int slot = w->metaObject()->indexOfSlot("SlotItemDBClick(QGraphicsItem*)");
        if (slot >= 0)
            w->metaObject()->method(slot).invoke(w, Q_ARG(QGraphicsItem *, item));
    }
    void runSceneMenu(VtlDrawScene *scene) override;
};

// Builds the context menu anew for each call, mostly from actions the window already owns, so
// their enabled state and handlers are shared with its other menus. Both menus are local and are
// destroyed on return.
void MainWindowSceneHost::runSceneMenu(VtlDrawScene *scene)
{
    QMenu state(englishUi ? VtlDrawScene::tr("State") : VtlDrawScene::tr("模拟状态"), w);
    state.addAction(windowAction(w, "action_state0"));
    state.addAction(windowAction(w, "action_stateon"));

    QMenu menu(w);
    QAction *property = menu.addAction(englishUi ? VtlDrawScene::tr("property") : VtlDrawScene::tr("属性"));
    // With the scene as context object the connection ends if the scene is destroyed. The
    // selection is looked at when the entry is chosen: with items selected the scene opens their
    // properties, otherwise the scene's own property slot runs.
    QObject::connect(property, &QAction::triggered, scene, [this, scene] {
        if (!scene->selectedItems().isEmpty()) {
            scene->Thing_property();
            return;
        }
        const char *propertySlots[] = {"newscreen_property()", "newswindow_property()", "tree_UserKeyboardproperty()"};
        // Keeps the index inside the three slot names: -1 gives the first and 5 the last.
        const int kind = qBound(0, scene->nSceneKind, 2);
        const int slot = w->metaObject()->indexOfSlot(propertySlots[kind]);
        if (slot >= 0)
            w->metaObject()->method(slot).invoke(w);
    });
    menu.addSeparator();
    if (QMenu *controls = windowMenu(w, "menu_thing"))
        menu.addMenu(controls);
    menu.addSeparator();
    // Multi-copy works from exactly one item. The action belongs to the window, so the state set
    // here lasts after the menu closes, until something sets it again.
    windowAction(w, "action_copym")->setEnabled(scene->selectedItems().size() == 1);
    for (const char *name : {"action_cut", "action_copy", "action_copym", "action_paste", "action_delete",
                             "action_checkall"})
        menu.addAction(windowAction(w, name));
    menu.addSeparator();
    if (QMenu *sub = windowMenu(w, "menu_subalign"))
        menu.addMenu(sub);
    if (QMenu *sub = windowMenu(w, "menu_sublayout"))
        menu.addMenu(sub);
    menu.addSeparator();
    if (QMenu *sub = windowMenu(w, "menu_subgroup"))
        menu.addMenu(sub);
    menu.addSeparator();
    if (QMenu *sub = windowMenu(w, "menu_subpictureratio"))
        menu.addMenu(sub);
    menu.addSeparator();
    menu.addAction(windowAction(w, "action_grid"));
    menu.addSeparator();
    menu.addMenu(&state);
    menu.addSeparator();
    SceneHost::runMenu(menu);
}

// The single instance that installSceneHost() binds to a window; it must outlive its installation,
// which static storage ensures.
MainWindowSceneHost host;

} // namespace

void MainWindow::installSceneHost(bool on)
{
    if (on) {
        // The window is set before the host is installed, so no scene can reach a host whose w is
        // still null.
        host.w = this;
        SceneHost::install(&host);
    } else if (host.w == this) {
        // Only the window now bound may take the host away. If window A installs and then window
        // B, a later call with false from A changes nothing for B.
        host.w = nullptr;
        SceneHost::install(nullptr);
    }
}
