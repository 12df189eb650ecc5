// Creating, copying, deleting and re-propertying screens and windows, the start screen, and
// the screen references of controls that follow renames and deletions.
#include "mainwindow/mainwindow.h"

#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/projectinfo.h"
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "mainwindow/mytreewidget.h"
#include "mainwindow/scenecommands.h"
#include "mainwindow/screendialogs.h"
#include "newproject/midifylogo.h"

#include <QGraphicsView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QUndoStack>

namespace {

// Runs the screen and window commands, leaving the change itself to whatever is connected to the
// signals they emit. Additions and deletions mark the project modified, capture a
// SceneReferenceState, emit, rebuild tree and tabs, and push an undo command only if sceneList
// changed by exactly one. The capture has to come before the emit, or undo would be handed
// references already changed. Screens and windows share sceneList and currentSceneIndex, and each
// kind has a hidden tree branch and a shown copy. The last functions keep the scene names and
// numbers stored in controls in step.
constexpr int kControlListMin = 20;

QString nameField(QWidget *dialog, const char *objectName)
{
    auto *edit = dialog ? dialog->findChild<QLineEdit *>(QLatin1String(objectName)) : nullptr;
    return edit ? edit->text() : QString();
}

// Entries read number:name, so "3:Main" gives "Main"; text without a colon gives an empty string,
// and "3:A:B" gives only "A".
QString namePart(const QString &entryText) { return entryText.section(QLatin1Char(':'), 1, 1); }

// Sets entry i of a list when it exists; a shorter list has no such entry to change.
bool setEntry(QStringList &list, int i, const QString &value)
{
    if (i < 0 || i >= list.size())
        return false;
    list[i] = value;
    return true;
}

QString entry(const QStringList &list, int i) { return i >= 0 && i < list.size() ? list.at(i) : QString(); }

} // namespace

// Every screen and window shares the 200 tree slots; a 201st would write past them.
static bool refuseWhenFull(MainWindow *w)
{
    if (w->sceneList.size() < MainWindow::kMaxScenes)
        return false;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("VantrelStudio"),
                    englishUi ? MainWindow::tr("A project holds at most 200 screens and windows")
                              : MainWindow::tr("一个工程最多只能有200个画面和窗口"),
                    QMessageBox::NoButton, w);
    box.addButton(englishUi ? MainWindow::tr("Ok") : MainWindow::tr("确定"), QMessageBox::AcceptRole);
    VtlDialogs::execBox(box);
    return true;
}

// Has to run before values are put into the dialog, because a spin box clamps a value to the range
// it has at that moment. Without systemParams the limits are 800 by 600.
static void limitWindowSize(MainWindow *w)
{
    const int width = w->systemParams ? w->systemParams->nScreenWidth : 800;
    const int height = w->systemParams ? w->systemParams->nScreenHeight : 600;
    if (auto *spin = w->windowDialog->findChild<QSpinBox *>(QStringLiteral("spinBox_w")))
        spin->setRange(0, width);
    if (auto *spin = w->windowDialog->findChild<QSpinBox *>(QStringLiteral("spinBox_h")))
        spin->setRange(0, height);
}

// The new scene's entry becomes the tree's current entry in the shown branch.
static void selectNewEntry(MainWindow *w, QTreeWidgetItem *branch)
{
    const int current = w->currentSceneIndex;
    if (!branch || current < 0 || current >= MainWindow::kMaxScenes || !w->sceneEntries[current])
        return;
    const QString name = namePart(w->sceneEntries[current]->text(0));
    // currentSceneIndex counts screens and windows together, so child(current) may be another row
    // or null; the loop below then finds the entry by its name.
    w->projectTree->setCurrentItem(branch->child(current));
    w->projectTree->setFocus();
    for (int i = 0; i < branch->childCount(); ++i) {
        if (namePart(branch->child(i)->text(0)) == name) {
            w->projectTree->setCurrentItem(branch->child(i), 0,
                                           QItemSelectionModel::Select | QItemSelectionModel::Current);
            w->projectTree->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
}

// The row of the current scene's entry under its hidden branch, -1 when it is not there.
static int currentTreeRow(MainWindow *w, QTreeWidgetItem *branch)
{
    const int i = w->currentSceneIndex;
    if (!branch || i < 0 || i >= MainWindow::kMaxScenes || !w->sceneEntries[i])
        return -1;
    return branch->indexOfChild(w->sceneEntries[i]);
}

template <class Command>
static void pushAddition(MainWindow *w, QTreeWidgetItem *branch, int countBefore, const SceneReferenceState &before)
{
    // With 4 scenes before, only 5 now counts as an addition; when nothing was added, no undo step
    // is left behind.
    if (w->sceneList.size() != countBefore + 1 || !w->undoStack)
        return;
    // currentSceneIndex has to point at the new scene by now, since both the scene and its place
    // are taken from it. push calls the command's redo at once, when the scene is already in the
    // list.
    w->undoStack->push(new Command(w, w->sceneList.at(w->currentSceneIndex), w->currentSceneIndex,
                                   currentTreeRow(w, branch), true, before));
}

void MainWindow::OnAddNewScreen() { tree_newscreen(); }

void MainWindow::tree_newscreen()
{
    if (refuseWhenFull(this))
        return;
    emit InitScreenDlg();
    screenDialog->setWindowTitle(englishUi ? tr("NewScreen") : tr("新建画面"));
    if (VtlDialogs::execDialog(*screenDialog) != QDialog::Accepted)
        return;
    setModified();
    const SceneReferenceState before = SceneReferenceState::capture(this);
    const int count = sceneList.size();
    emit newscreen_Assign();
    upDatetreeScreenItem();
    if (VtlDrawScene *scene = currentDrawScene())
        renameScreenReferences(scene->sceneName, nameField(screenDialog, "newscreen_name_lineedit"));
    refreshScreenTabs();
    selectNewEntry(this, screenNodeCopy);
    pushAddition<AddSceneCommand>(this, screenNode, count, before);
}

void MainWindow::tree_newWindow()
{
    if (refuseWhenFull(this))
        return;
    limitWindowSize(this);
    emit InitWindowDlg();
    if (VtlDialogs::execDialog(*windowDialog) != QDialog::Accepted)
        return;
    setModified();
    const SceneReferenceState before = SceneReferenceState::capture(this);
    const int count = sceneList.size();
    emit newwindow_Assign();
    upDatetreeScreenItem();
    refreshScreenTabs();
    selectNewEntry(this, windowNodeCopy);
    pushAddition<AddWindowCommand>(this, windowNode, count, before);
}

void MainWindow::newscreen_copy()
{
    if (refuseWhenFull(this))
        return;
    if (auto *edit = copyScreenDialog->findChild<QLineEdit *>(QStringLiteral("lineEdit")))
        edit->clear();
    if (VtlDialogs::execDialog(*copyScreenDialog) != QDialog::Accepted)
        return;
    setModified();
    const SceneReferenceState before = SceneReferenceState::capture(this);
    const int count = sceneList.size();
    emit copyScreen();
    upDatetreeScreenItem();
    PreviewWindow();
    projectTree->collapseAll();
    projectTree->expandAll();
    refreshScreenTabs();
    selectNewEntry(this, screenNodeCopy);
    pushAddition<AddSceneCommand>(this, screenNode, count, before);
}

void MainWindow::newswindow_copy()
{
    if (refuseWhenFull(this))
        return;
    if (auto *edit = copyWindowDialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"))) {
        edit->clear();
        edit->setFocus(Qt::ActiveWindowFocusReason);
    }
    if (VtlDialogs::execDialog(*copyWindowDialog) != QDialog::Accepted)
        return;
    setModified();
    const SceneReferenceState before = SceneReferenceState::capture(this);
    const int count = sceneList.size();
    emit copyWindow();
    upDatetreeScreenItem();
    PreviewWindow();
    refreshScreenTabs();
    selectNewEntry(this, windowNodeCopy);
    pushAddition<AddWindowCommand>(this, windowNode, count, before);
}

void MainWindow::newscreen_delete()
{
    QTreeWidgetItem *current = projectTree->currentItem();
    QTreeWidgetItem *parent = current ? current->parent() : nullptr;
    // Counts the siblings of the tree's current entry, in either screen branch. It comes before
    // setModified so that a refused deletion leaves the project unmarked.
    if (parent && (parent == screenNodeCopy || parent == screenNode) && parent->childCount() == 1) {
        QMessageBox box(QMessageBox::Information, englishUi ? tr("refer") : tr("提示"),
                        englishUi ? tr("The last one screen can't be delete") : tr("最后一个画面不可以删除"),
                        QMessageBox::NoButton, this);
        box.addButton(englishUi ? tr("Yes") : tr("是"), QMessageBox::AcceptRole);
        VtlDialogs::execBox(box);
        return;
    }
    setModified();
    // Scene, name, index and row are read now because the deletion may move currentSceneIndex and
    // change the tree. The undo command is handed this scene pointer afterwards, so the scene has
    // to outlive its removal from the list.
    VtlDrawScene *scene = currentDrawScene();
    const QString name = scene ? scene->sceneName : QString();
    const int count = sceneList.size();
    const int index = currentSceneIndex;
    const int row = currentTreeRow(this, screenNode);
    const SceneReferenceState before = SceneReferenceState::capture(this);
    emit deleteScreen();
    upDatetreeScreenItem();
    refreshScreenTabs();
    // Any other count means that no single screen was removed, so the start screen and the undo
    // stack are left alone.
    if (sceneList.size() != count - 1)
        return;
    if (systemSettings && name == systemSettings->sFirstScene)
        systemSettings->sFirstScene.clear();
    undoStack->push(new DeleteSceneCommand(this, scene, index, row, true, before));
}

void MainWindow::newswindow_delete()
{
    // Unlike screens, the last window may be deleted, so no sibling count comes first.
    setModified();
    VtlDrawScene *scene = currentDrawScene();
    const int count = sceneList.size();
    const int index = currentSceneIndex;
    const int row = currentTreeRow(this, windowNode);
    const SceneReferenceState before = SceneReferenceState::capture(this);
    emit deleteWindow();
    upDatetreeScreenItem();
    refreshScreenTabs();
    if (sceneList.size() == count - 1)
        undoStack->push(new DeleteWindowCommand(this, scene, index, row, true, before));
}

void MainWindow::newscreen_property()
{
    runScenePropertyDialog(screenDialog, "newscreen_name_lineedit", &MainWindow::InitScreenPropertyDlg,
                           &MainWindow::screenProperty_assign, false);
}

void MainWindow::newswindow_property()
{
    runScenePropertyDialog(windowDialog, "lineEdit_name", &MainWindow::InitWindowPropertyDlg,
                           &MainWindow::windowProperty_assign, true);
}

// Serves screens and windows alike: the two signals arrive as member pointers, which works because
// a signal is an ordinary member function and emit is only a marker. init is sent before the
// dialog opens, assign only once it is accepted.
void MainWindow::runScenePropertyDialog(QDialog *dialog, const char *nameFieldName, void (MainWindow::*init)(),
                                        void (MainWindow::*assign)(), bool isWindow)
{
    VtlDrawScene *scene = currentDrawScene();
    if (!scene)
        return;
    QString title;
    composeWindowTitle(title, scene->sceneName);
    setWindowTitle(title);
    if (isWindow)
        limitWindowSize(this);
    emit(this->*init)();
    if (VtlDialogs::execDialog(*dialog) == QDialog::Accepted) {
        // assign may change sceneName, so the old name is saved first; the new one is read from
        // the dialog's field because the scene does not have it yet.
        const QString oldName = scene->sceneName;
        renameScreenReferences(oldName, nameField(dialog, nameFieldName));
        setModified();
        emit(this->*assign)();
        // The start screen is kept by name: it follows a rename.
        if (systemSettings && systemSettings->sFirstScene == oldName && sceneList.contains(scene))
            systemSettings->sFirstScene = scene->sceneName;
        upDatetreeScreenItem();
        PreviewWindow();
    }
    refreshScreenTabs();
}

// Once the dialog is accepted, the old entry and scene are thrown away in either case and made
// anew only if bStartScreen is set and a picture is named; otherwise the start branch is emptied.
// Cancelling returns before any of this.
void MainWindow::tree_modifylogoscreen()
{
    emit ModifyLogoScreenDlg();
    const bool enabled = systemParams && systemParams->bStartScreen && !systemParams->sStartScreenPicture.isEmpty();
    startScreenDialog->setWindowTitle(enabled ? (englishUi ? tr("Modify/delete start screen") : tr("修改/删除启动画面"))
                                              : (englishUi ? tr("Add StartScreen") : tr("添加启动画面")));
    if (VtlDialogs::execDialog(*startScreenDialog) != QDialog::Accepted)
        return;
    setModified();
    // Deleting a tree item also takes it out of its parent, so the branch keeps no dangling entry;
    // the pointer is nulled so that a later run cannot delete it twice.
    delete startScreenEntry;
    startScreenEntry = nullptr;
    // The old start scene is referenced by nothing else once it is replaced or removed.
    if (editView && editView->scene() == startScene)
        editView->setScene(nullptr);
    delete startScene;
    startScene = nullptr;
    if (systemParams && systemParams->bStartScreen && !systemParams->sStartScreenPicture.isEmpty()) {
        const QString text = englishUi ? tr("Start") : tr("启动");
        startScreenEntry = new QTreeWidgetItem(startScreenNode, QStringList(text));
        createLogoScreenOfModelSize();
        if (startScene) {
            startScene->sceneName = text;
            startScene->sceneNumber = tr("000");
            startScene->nSceneKind = 0;
        }
        return;
    }
    qDeleteAll(startScreenNode->takeChildren());
    // The view may have been left without a scene above, so the current one is shown again.
    showSceneInView(currentDrawScene());
    setModified();
}

// Screens and windows share one set of names, compared whole and case-sensitively: with "2:Main"
// in the tree, "Main" is taken and "main" is free. The warning is shown here, so a caller only has
// to act on the result.
bool MainWindow::isSceneNameTaken(const QString &name)
{
    QStringList names;
    for (QTreeWidgetItem *branch : {screenNode, windowNode}) {
        for (int i = 0; branch && i < branch->childCount(); ++i)
            names << namePart(branch->child(i)->text(0));
    }
    if (!names.contains(name))
        return false;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("VantrelStudio"),
                    englishUi ? tr("Name already exists, please re-enter") : tr("名字已经存在，请重新输入"),
                    QMessageBox::NoButton, this);
    box.addButton(englishUi ? tr("Ok") : tr("确定"), QMessageBox::AcceptRole);
    VtlDialogs::execBox(box);
    return true;
}

// Looks at the controls of scenes other than kind 2 and goes by the prefix in entry 19: SB keeps
// the screen name at 56, MF at 94. Whole names are compared, so renaming "Main" to "Home" leaves
// "Main2" alone. Entry 57 or 93 is set to "0" even when the name does not match.
void MainWindow::renameScreenReferences(const QString &oldName, const QString &newName)
{
    for (VtlDrawScene *scene : std::as_const(sceneList)) {
        if (scene->nSceneKind == 2)
            continue;
        const QList<QGraphicsItem *> items = scene->items();
        for (QGraphicsItem *item : items) {
            QStringList list = item->data(66537).toStringList();
            // Entry 19 is read next, so 20 entries are the least needed; an item without such data
            // gives an empty list and is skipped.
            if (list.size() < kControlListMin)
                continue;
            const QString id = list.at(19);
            if (id.startsWith(QLatin1String("SB"))) {
                if (setEntry(list, 57, QStringLiteral("0")))
                    item->setData(66537, list);
                if (entry(list, 56) == oldName && setEntry(list, 56, newName))
                    item->setData(66537, list);
            } else if (id.startsWith(QLatin1String("MF"))) {
                // Each index is checked on its own: a list of 94 entries gets entry 93 reset but
                // has no entry 94 to rename. The list is a copy, so only setData makes the change
                // last.
                if (setEntry(list, 93, QStringLiteral("0")))
                    item->setData(66537, list);
                if (entry(list, 94) == oldName && setEntry(list, 94, newName))
                    item->setData(66537, list);
            }
        }
    }
}

// With number 3 deleted, a target of 3 becomes 0 and takes the replacement name, 5 becomes 4, and
// 2 stays. This has to run while sceneEntries still holds the deleted scene's entry at
// currentSceneIndex, because the number is read from its text.
void MainWindow::fixScreenSwitchTargets()
{
    if (currentSceneIndex < 0 || currentSceneIndex >= kMaxScenes || !sceneEntries[currentSceneIndex])
        return;
    const int deletedNumber = sceneEntries[currentSceneIndex]->text(0).section(QLatin1Char(':'), 0, 0).toInt();
    QString replacement;
    for (VtlDrawScene *scene : std::as_const(sceneList)) {
        if (scene->nSceneKind == 0 || scene->nSceneKind == 1) {
            replacement = scene->sceneName;
            break;
        }
    }
    const int count = sceneList.size();
    for (int s = 0; s < count; ++s) {
        VtlDrawScene *scene = sceneList.at(s);
        if (scene->nSceneKind == 2)
            continue;
        const QList<QGraphicsItem *> items = scene->items();
        for (QGraphicsItem *item : items) {
            QStringList list = item->data(66537).toStringList();
            if (list.size() < kControlListMin)
                continue;
            const QString id = list.at(19);
            if (id.startsWith(QLatin1String("SB")) && list.size() > 56) {
                const int target = list.at(48).toInt();
                if (target == deletedNumber) {
                    list[48] = QStringLiteral("0");
                    list[56] = replacement;
                    item->setData(66537, list);
                } else if (target > deletedNumber) {
                    list[48] = QString::number(target - 1);
                    item->setData(66537, list);
                }
            } else if (id.startsWith(QLatin1String("MF")) && list.size() > 120) {
                // Entry 120 tells how many pairs to look at. Pair k lies at 101 + 2k and 102 + 2k,
                // so k = 2 uses entries 105 and 106.
                const int actions = list.at(120).toInt();
                for (int k = 0; k < actions; ++k) {
                    const int kindAt = 101 + 2 * k, paramAt = 102 + 2 * k;
                    // Checking the larger index covers kindAt as well; pairs whose first entry is
                    // not 4 are left as they are.
                    if (paramAt >= list.size() || list.at(kindAt).toInt() != 4)
                        continue;
                    const QString p = list.at(paramAt);
                    // toInt would read these letters as 0, which could then be mistaken for a
                    // scene number.
                    if (p == QLatin1String("f") || p == QLatin1String("p"))
                        continue;
                    const int m = p.toInt();
                    if (m == deletedNumber) {
                        list[paramAt] = QStringLiteral("0");
                        list[94] = replacement;
                        item->setData(66537, list);
                    } else if (m > deletedNumber) {
                        list[paramAt] = QString::number(m - 1);
                        item->setData(66537, list);
                    }
                }
            }
        }
    }
}

// Has to run after the scene has left sceneList. Deleting the last of five leaves d = 4 and a size
// of 4, so the index drops to 3; deleting from the middle keeps the index, which now means the
// scene that followed.
void MainWindow::fixScreenNumbersAfterDelete()
{
    const int d = currentSceneIndex;
    if (d == sceneList.size())
        currentSceneIndex = d - 1;
    showSceneInView(currentDrawScene());
}
