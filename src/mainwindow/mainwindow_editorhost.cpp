// The window's frame as the host of the screen editor's commands.
#include "mainwindow/mainwindow.h"
#include "mainwindow/languageswitcher.h"
#include "controllers/screen/screenactions.h"

#include "core/globals.h"
#include "controllers/editor/editoractions.h"
#include "editor/editorhost.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"
#include "controllers/macro/macroactions.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>

namespace {

// The window's form actions and menus, by their object names.
QAction *windowAction(QObject *w, const char *name)
{
    // One shared action, connected to nothing, is returned for a name the window does not have.
    // Callers can therefore chain setEnabled or addAction without a null test; a wrong name shows
    // up as an empty menu entry or as an enabling without effect, not as a crash.
    static QAction dummy;
    QAction *a = w->findChild<QAction *>(QLatin1String(name));
    return a ? a : &dummy;
}

// Unlike windowAction this returns null for an unknown name, so the caller has to test it before
// adding the menu.
QMenu *windowMenu(QObject *w, const char *name)
{
    return w->findChild<QMenu *>(QLatin1String(name));
}

// Gives the editor commands access to the window. Status bar, combos and view are reached through
// w, while scene and tree changes are passed on to the host that screenActions supplies. The one
// state kept here is the placing hint. The object lives from installEditorActions(true) to
// installEditorActions(false).
class MainWindowEditorHost : public EditorHost
{
public:
    explicit MainWindowEditorHost(MainWindow *window) : w(window) {}

    // Asked for at each call and not stored, so nothing here goes stale; screenActions must exist
    // by the first call that touches the tree.
    EditorHost &tree() const { return w->screenActions->treeSide(); }
    QWidget *dialogParent() const override { return w; }
    QGraphicsView *view() const override { return w->editView; }
    VtlDrawScene *currentScene() const override { return w->screenActions->currentDrawScene(); }
    void zoomIn() override { w->OnSetZoomEnlarge(); }
    void zoomOut() override { w->OnSetZoomSmall(); }

    void showPointerText(const QString &text) override
    {
        // The status bar shows one message at a time, so a pointer move would wipe out the placing
        // hint. While a hint is set it is put in front: the hint "Click" and the text "10, 20"
        // show as "Click    10, 20".
        w->statusBar()->showMessage(placingHint.isEmpty() ? text : placingHint + QStringLiteral("    ") + text);
    }
    void showPlacingHint(const QString &text) override
    {
        // Kept for showPointerText to repeat. An empty text ends the hint.
        placingHint = text;
        w->statusBar()->showMessage(text);
    }
    void setItemTypeText(const QString &text) override { w->itemNameLabel->setText(text); }
    void setItemFieldsEnabled(bool on) override
    {
        w->itemNameLabel->setEnabled(on);
        for (QLineEdit *edit : fields())
            edit->setEnabled(on);
    }
    void setGeometryFields(const QString &x, const QString &y, const QString &width, const QString &height,
                           bool cursorsHome) override
    {
        w->itemXEdit->setText(x);
        w->itemYEdit->setText(y);
        w->itemWidthEdit->setText(width);
        w->itemHeightEdit->setText(height);
        // setText leaves the cursor at the end, which scrolls a long number in these narrow
        // fields; position 0 brings its first digits into view.
        if (cursorsHome) {
            for (QLineEdit *edit : fields())
                edit->setCursorPosition(0);
        }
    }
    // The enum value is the index into fields(), so GeometryField must keep the order x, y, width,
    // height.
    QString geometryFieldText(GeometryField field) const override { return fields().at(field)->text(); }
    // Differs from setItemFieldsEnabled in two ways: the type label is left alone, and switching
    // off also empties the fields, so no numbers of a former selection stay visible.
    void setGeometryFieldsEnabled(bool on) override
    {
        for (QLineEdit *edit : fields()) {
            edit->setEnabled(on);
            if (!on)
                edit->clear();
        }
    }
    bool geometryFieldHasFocus() const override
    {
        for (const QLineEdit *edit : fields()) {
            if (edit && edit->hasFocus())
                return true;
        }
        return false;
    }
    void setItemCount(int count) override
    {
        if (w->controlCountEdit)
            w->controlCountEdit->setText(QString::number(count));
    }

    void setActionEnabled(SelectionAction action, bool on) override
    {
        // Indexed by SelectionAction, so the order of the names must match the enum: value 1 picks
        // action_split. A new enum value needs its name here, or the index runs past the array.
        static const char *const names[] = {"action_copym", "action_split", "action_h", "action_v"};
        windowAction(w, names[action])->setEnabled(on);
    }

    // Refills the combo without the command noticing. Clearing a filled combo signals -1, the
    // first addItem signals 0 and setCurrentIndex(1) signals 1; connected, onFrmStatecmbChange
    // would take these for three choices of the user. The disconnect also removes the connection
    // made in createToolbarCombos, and the connect at the end puts one back.
    void fillStateCombo(int count, int index) override
    {
        QComboBox *combo = w->stateCombo;
        QObject::disconnect(combo, qOverload<int>(&QComboBox::currentIndexChanged), w->editorActions,
                            &EditorActions::onFrmStatecmbChange);
        combo->clear();
        combo->setEnabled(true);
        for (int i = 0; i < count; ++i)
            combo->addItem(LanguageSwitcher::stateText(i, englishUi));
        // An index outside the entries leaves nothing selected, and stateIndex then returns -1.
        combo->setCurrentIndex(index);
        QObject::connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), w->editorActions,
                         &EditorActions::onFrmStatecmbChange);
    }
    int stateIndex() const override { return w->stateCombo->currentIndex(); }
    int stateCount() const override { return w->stateCombo->count(); }
    void setStateIndex(int index) override
    {
        // The connection stays in place here, so a changed index does run onFrmStatecmbChange;
        // setting the index already shown signals nothing.
        if (w->stateCombo)
            w->stateCombo->setCurrentIndex(index);
    }
    void clearStateCombo() override { w->stateCombo->clear(); }

    // Before createToolbarCombos has run, the language reads as index 0 of 0 entries.
    int languageIndex() const override { return w->languageCombo ? w->languageCombo->currentIndex() : 0; }
    int languageEntries() const override { return w->languageCombo ? w->languageCombo->count() : 0; }

    void relabelUndoActions() override
    {
        // The undo stack puts the name of the next command into the text of its actions. This sets
        // the plain word again, in the language ticked in the menu.
        const bool chinese = w->ui->action_chinese->isChecked();
        if (QAction *undo = w->undoAction) {
            undo->setText(chinese ? MainWindow::tr("撤销") : MainWindow::tr("Undo"));
            // createEditActions gave the action an icon text of its own, which no longer follows
            // text(), so it has to be set as well.
            undo->setIconText(undo->text());
        }
        if (QAction *redo = w->redoAction) {
            redo->setText(chinese ? MainWindow::tr("恢复") : MainWindow::tr("Redo"));
            redo->setIconText(redo->text());
        }
    }
    void runSceneMenu(VtlDrawScene *scene) override;
    void openScreenProperty() override { w->screenActions->sceneProperty(SceneKind::Screen); }
    void openWindowProperty() override { w->screenActions->sceneProperty(SceneKind::Window); }

    // The tree side is the screen actions'.
    void setModified() override { tree().setModified(); }
    void showScene(VtlDrawScene *scene) override { tree().showScene(scene); }
    void setCurrentScene(VtlDrawScene *scene) override { tree().setCurrentScene(scene); }
    void setCurrentSceneAfterMoves(VtlDrawScene *scene) override { tree().setCurrentSceneAfterMoves(scene); }
    void addItemToTree(QGraphicsItem *item, VtlDrawScene *scene) override { tree().addItemToTree(item, scene); }
    void removeItemsFromTree(const QList<QGraphicsItem *> &items) override { tree().removeItemsFromTree(items); }
    void refreshTree() override { tree().refreshTree(); }
    void repaintWindow() override { tree().repaintWindow(); }
    void selectionClicked() override { tree().selectionClicked(); }
    void showMessage(const QString &text, MSG_TYPE type, MsgOutPut *location) override
    {
        w->MessageOutEx(text, type, location);
    }

private:
    QList<QLineEdit *> fields() const { return {w->itemXEdit, w->itemYEdit, w->itemWidthEdit, w->itemHeightEdit}; }

    MainWindow *w;
    QString placingHint;
};

// Builds the context menu anew at each call from the window's own actions and menus, so the
// entries bring their connections, shortcuts and enabled state along. Both menus made here live on
// the stack, so SceneHost::runMenu must be done with them when it returns.
void MainWindowEditorHost::runSceneMenu(VtlDrawScene *scene)
{
    // Declared before menu, so it is destroyed after it; addMenu does not take ownership of a
    // submenu.
    QMenu state(englishUi ? VtlDrawScene::tr("State") : VtlDrawScene::tr("模拟状态"), w);
    state.addAction(windowAction(w, "action_state0"));
    state.addAction(windowAction(w, "action_stateon"));

    QMenu menu(w);
    QAction *property = menu.addAction(englishUi ? VtlDrawScene::tr("property") : VtlDrawScene::tr("属性"));
    // The scene is the context object, so the connection ends with it. Selected items take
    // precedence over the scene: their own dialog opens, and only an empty selection leads to the
    // window or screen properties.
    QObject::connect(property, &QAction::triggered, scene, [this, scene] {
        if (!scene->selectedItems().isEmpty())
            scene->Thing_property();
        else if (scene->nSceneKind == 1)
            w->screenActions->sceneProperty(SceneKind::Window);
        else if (scene->nSceneKind == 0)
            w->screenActions->sceneProperty(SceneKind::Screen);
    });
    // A custom keyboard has no property dialog of its own: only its items have.
    property->setEnabled(!scene->selectedItems().isEmpty() || scene->nSceneKind == 0 || scene->nSceneKind == 1);
    menu.addSeparator();
    // A submenu the form lacks is left out. The separators around it then meet, and QMenu draws
    // neighbouring separators as one.
    if (QMenu *controls = windowMenu(w, "menu_thing"))
        menu.addMenu(controls);
    menu.addSeparator();
    // This is the window's own action, not a copy, so the state set here remains after the menu
    // closes: with two items selected it stays disabled in the main menu too.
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

} // namespace

// Calling it twice with the same value is harmless: on keeps the existing objects, and off deletes
// null pointers. project must be set before switching on, because it is dereferenced for both
// command objects.
void MainWindow::installEditorActions(bool on)
{
    if (on && !editorActions) {
        // The host comes first because EditorActions is given a reference to it.
        editorHost = new MainWindowEditorHost(this);
        editorActions = new EditorActions(*project, *editorHost, this);
        macroActions = new MacroActions(*project, this);
        return;
    }
    if (!on) {
        // The commands go first: until then the scenes may reach the frame through them.
        delete editorActions;
        // Cleared so that a later switch on passes the test above and builds a new set.
        editorActions = nullptr;
        delete macroActions;
        macroActions = nullptr;
        // The host was given no parent to delete it, unlike the two command objects, so it is
        // deleted here.
        delete editorHost;
        editorHost = nullptr;
    }
}
