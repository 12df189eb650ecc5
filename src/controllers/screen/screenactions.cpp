/*
 * Carries out what the user does with a project's screens, windows and start screen: creating,
 * copying, deleting, renaming, showing and stepping through them. Most operations work on one
 * shared piece of state, currentSceneIndex, an index into doc.sceneList, so a scene has to be made
 * current before controls are put into it or its tree row is read. A change usually runs from a
 * dialog through a step that alters the scene list and the tree, then refreshScreenTabs, then an
 * undo command pushed after the fact. References to the start screen's name and to switch targets
 * are captured before the step, so that undo can put them back. The frame's combo, tabs, title and
 * view are reached through host, and undo commands come back in through TreeSide.
 */
#include "controllers/screen/screenactions.h"

#include "editor/editorhost.h"
#include "items/vtlitemdata.h"
#include "items/controlids.h"
#include "editor/editcommand.h"
#include "core/helprequest.h"

#include "core/apppaths.h"
#include "core/globals.h"
#include "core/modelcatalogue.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "controls/screentargets.h"
#include "items/itemtools.h"
#include "items/qitemgroup.h"
#include "dialogs/multicopy/multicopydialog.h"
#include "controllers/screen/projecttree.h"
#include "controllers/screen/scenecommands.h"
#include "controllers/screen/screenhost.h"
#include "newproject/midifylogo.h"
#include "project/projecttitle.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTreeWidget>
#include <QUndoStack>
#include <functional>
#include <vector>
#include "format/itemkinds.h"

namespace {

// The texts keep the catalogue context of the code they came from.
QString mw(const char *text) { return QCoreApplication::translate("MainWindow", text); }
QString screenDlgTr(const char *text) { return QCoreApplication::translate("QTreeCtrlNewScreenDlg", text); }
QString sceneDlgTr(const char *text) { return QCoreApplication::translate("SceneDialogBase", text); }

// The ID sits at index 19, so a list needs at least 20 entries before it can be read.
constexpr int kControlListMin = 20;

// Calls visit with every control of the screens and windows (a custom keyboard's controls name
// no screen), its attribute list and its ID; visit sets the list back on the item where it
// changes it.
template <class Visit>
void forEachSceneControl(const QList<VtlDrawScene *> &scenes, Visit visit)
{
    for (VtlDrawScene *scene : scenes) {
        if (scene->nSceneKind == 2)
            continue;
        const QList<QGraphicsItem *> items = scene->items();
        for (QGraphicsItem *item : items) {
            // This is a copy of the item's data; changing it has no effect on the item until
            // setData stores it again.
            QStringList list = item->data(VtlItemData::Addresses).toStringList();
            if (list.size() < kControlListMin)
                continue;
            const QString id = list.at(19);
            visit(item, list, id);
        }
    }
}

// Gives an empty string when the dialog is null or has no line edit of that name, so callers need
// no check of their own.
QString nameField(QWidget *dialog, const char *objectName)
{
    auto *edit = dialog ? dialog->findChild<QLineEdit *>(QLatin1String(objectName)) : nullptr;
    return edit ? edit->text() : QString();
}

// The name field of a copy dialog; the dialogs always have it.
QLineEdit *copyNameEdit(QDialog *dialog) { return dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit")); }

// Entries read "number:name": "3:Main" gives "Main", and a text without a colon gives an empty
// string.
QString namePart(const QString &entryText) { return entryText.section(QLatin1Char(':'), 1, 1); }

// Sets entry i of a list when it exists; a shorter list has no such entry to change.
bool setEntry(QStringList &list, int i, const QString &value)
{
    if (i < 0 || i >= list.size())
        return false;
    list[i] = value;
    return true;
}

// An index outside the list reads as an empty string, so callers may compare entries of lists of
// differing length without a size check.
QString entry(const QStringList &list, int i) { return i >= 0 && i < list.size() ? list.at(i) : QString(); }

using EditCommand::isUserGroup;

void plainBox(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
    VtlDialogs::execBox(box);
}

void warningBox(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("VantrelStudio"), text, QMessageBox::NoButton, parent);
    box.addButton(englishUi ? mw("Ok") : mw("确定"), QMessageBox::AcceptRole);
    VtlDialogs::execBox(box);
}

// 0 landscape, 1 portrait: the parameters' stored code, the same in either interface language.
int projectOrientation(const SystemParams *params)
{
    // Missing parameters and every stored code other than 2 count as landscape.
    return params && params->nOrientation == 2 ? 1 : 0;
}

// Width and height of a model's "width*height" text; a part that is no number gives 0.
bool modelResolution(const SystemParams *params, int &width, int &height)
{
    // On false, width and height are left untouched: there are no parameters, or the catalogue
    // does not know the model.
    if (!params)
        return false;
    const QMap<QString, ModelInfo> &models = ModelCatalogue::instance().models();
    const auto it = models.constFind(params->sModelName);
    if (it == models.constEnd())
        return false;
    const QString pixels = it.value().pixels();
    const int star = pixels.indexOf(QLatin1Char('*'));
    // "800*480" gives 800 and 480. Without a star both parts are the whole text, so "800" would
    // give 800 by 800.
    const QString w = star < 0 ? pixels : pixels.left(star);
    const QString h = star < 0 ? pixels : pixels.mid(star + 1);
    width = w.toInt();
    height = h.toInt();
    return true;
}

// A copy's controls get IDs of their own: the prefix (the ID without its trailing digits, or
// the control's family) and the smallest four-digit number no control of the project uses,
// nor one given earlier in the same copy (a group's leaves are numbered before they join a scene).
void renewId(Project &project, QGraphicsItem *item, QSet<QString> &given)
{
    // An item without a renewal prefix keeps the ID it has, and nothing is added to given.
    const QString prefix = ControlIds::renewalPrefix(item);
    if (prefix.isEmpty())
        return;
    // Numbers are gathered over the whole project, not just the scene being copied into, because
    // an ID has to be unique across scenes.
    QSet<int> used;
    for (const VtlDrawScene *scene : std::as_const(project.sceneList))
        ControlIds::collectUsed(scene->items(), prefix, used, item);
    for (const QString &id : std::as_const(given)) {
        bool ok = false;
        // With prefix "SB", a given "SB0003" marks 3 as used. An ID with another prefix, or with
        // something other than a number after it, leaves ok false and is passed over.
        const int n = id.startsWith(prefix) ? id.mid(prefix.size()).toInt(&ok, 10) : 0;
        if (ok)
            used.insert(n);
    }
    const QString fresh = ControlIds::firstFree(prefix, used);
    // Recorded at once, so the next leaf of the same copy gets another number even though this one
    // may not be in any scene yet.
    given.insert(fresh);
    ControlIds::setId(item, fresh);
}

} // namespace

// The undo commands' view of the project's tree and editing view.
class ScreenActions::TreeSide : public EditorHost
{
public:
    explicit TreeSide(ScreenActions &screens) : screens(screens) {}

    void setModified() override { screens.markModified(); }
    void showScene(VtlDrawScene *scene) override
    {
        // A command may hand over null; the view then stays as it is.
        if (scene)
            screens.host.showScene(scene, false);
    }
    void setCurrentScene(VtlDrawScene *scene) override { screens.setCurrentScene(scene); }
    void setCurrentSceneAfterMoves(VtlDrawScene *scene) override { screens.setCurrentSceneAfterMoves(scene); }
    void addItemToTree(QGraphicsItem *item, VtlDrawScene *scene) override
    {
        screens.tree.addItemToSceneTree(item, int(screens.doc.sceneList.indexOf(scene)));
    }
    void removeItemsFromTree(const QList<QGraphicsItem *> &items) override { screens.tree.removeItemsFromTree(items); }
    void refreshTree() override { screens.tree.upDatetreeScreenItem(); }
    void repaintWindow() override { screens.PreviewWindow(); }
    void selectionClicked() override { screens.host.selectionClicked(); }
    void setActionEnabled(SelectionAction action, bool on) override
    {
        // Only switching Ungroup on is passed to the frame; requests for other actions, or to
        // switch Ungroup off, do nothing here.
        if (action == UngroupAction && on)
            screens.host.enableUngroup();
    }

private:
    ScreenActions &screens;
};

// TreeSide is given this object while it is still being constructed. That works because its
// constructor just stores the reference; it must not call into ScreenActions there.
ScreenActions::ScreenActions(Project &project, ProjectTree &tree, ScreenHost &host, QObject *parent)
    : QObject(parent), doc(project), tree(tree), host(host), commandsTree(new TreeSide(*this))
{
    QWidget *parentWidget = host.dialogParent();
    screenDialog = new QTreeCtrlNewScreenDlg(doc, *this, parentWidget);
    startScreenDialog = new MidifyLogo(parentWidget);
    // The parameters are fetched from the project at each request, not handed over once, so the
    // dialog follows a project whose systemParams pointer changes.
    startScreenDialog->setParamsSource([this] { return doc.systemParams; });
    connect(startScreenDialog, &MidifyLogo::helpRequested, this, &HelpRequest::show);
    windowDialog = new QNewWindowDlg(doc, *this, parentWidget);
    copyScreenDialog = new QCopyScreenDlg(*this, parentWidget);
    copyWindowDialog = new QCopyWindowDlg(*this, parentWidget);
    // The destructor goes through this list by QPointer, which turns null when the parent widget
    // has deleted a dialog first; deleting null then does nothing.
    ownedDialogs = {screenDialog, startScreenDialog, windowDialog, copyScreenDialog, copyWindowDialog};

    // However a scene comes into the project, it is wired here once.
    connect(&doc, &Project::sceneAdded, this, &ScreenActions::onSceneAdded);
    // The index and the name map both refer to places in the old scene list, so they are dropped
    // together when the project is reset.
    connect(&doc, &Project::reset, this, [this] {
        currentSceneIndex = 0;
        screenIndexMap.clear();
    });
}

ScreenActions::~ScreenActions()
{
    delete commandsTree;
    // The dialogs belong to their parent widget when they have one; whoever goes first
    // takes them.
    for (const QPointer<QDialog> &dialog : std::as_const(ownedDialogs))
        delete dialog.data();
}

QWidget *ScreenActions::dialogParent() const { return host.dialogParent(); }

EditorHost &ScreenActions::treeSide() { return *commandsTree; }

// The project's flag and the frame's save action are set together; calling doc.setModified alone
// would leave the action as it was.
void ScreenActions::markModified()
{
    doc.setModified();
    host.enableSave();
}

void ScreenActions::onSceneAdded(int index)
{
    // value() gives null for an index outside the list, in which case nothing is wired.
    if (VtlDrawScene *scene = doc.sceneList.value(index))
        host.wireScene(scene);
}

// --- the current scene and the view ---

VtlDrawScene *ScreenActions::currentDrawScene() const
{
    // The index may lie outside the list, for instance in an empty project or just after the last
    // scene was taken out. Callers get null then and have to check for it.
    if (currentSceneIndex < 0 || currentSceneIndex >= doc.sceneList.size())
        return nullptr;
    return doc.sceneList.at(currentSceneIndex);
}

// Without a view or a scene this does nothing; currentSceneIndex is not touched in either case.
void ScreenActions::showSceneInView(VtlDrawScene *scene, bool scrollHome)
{
    if (!host.hasView() || !scene)
        return;
    host.showScene(scene, scrollHome);
}

void ScreenActions::showCurrentSceneInTitle()
{
    if (VtlDrawScene *scene = currentDrawScene())
        host.showSceneInTitle(scene->sceneName);
}

void ScreenActions::setCurrentScene(QGraphicsScene *graphicsScene)
{
    // Null and scenes of another type end here, with the current scene unchanged.
    auto *scene = qobject_cast<VtlDrawScene *>(graphicsScene);
    if (!scene)
        return;
    const QString name = scene->sceneName;
    const int index = int(doc.sceneList.indexOf(scene));
    // A scene that is not in the list, such as the start screen, leaves currentSceneIndex, title
    // and tabs alone; just the tree selection and the scene's own selection handling follow.
    if (index >= 0) {
        currentSceneIndex = index;
        // An undo on another screen brings that screen's title and tab with its canvas.
        host.showSceneInTitle(name);
        // Matched exactly and with case, so that "Main" and "main" lead to different entries.
        const int position = host.findScreen(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (position >= 0 && host.screenIndex() != position) {
            host.setScreenIndex(position);
            host.setScreenTabIndex(position);
        }
    }
    tree.selectScreenEntry(name);
    scene->selItemsChanged();
}

// A move adds, removes and selects nothing: on the screen that is current and in view already,
// its title, tab, handles and state combo stay as they are, and only the fields are news. Done
// in full, it cost an undo of a drag of 2,000 controls a walk and a sort of them all.
void ScreenActions::setCurrentSceneAfterMoves(VtlDrawScene *scene)
{
    // The short way needs a scene that is both current and in the view. If either is missing,
    // title, tab and selection may belong to another scene, and the full switch is needed.
    if (!scene || scene != currentDrawScene() || !host.showsScene(scene)) {
        setCurrentScene(scene);
        return;
    }
    tree.selectScreenEntry(scene->sceneName);
    scene->refreshItemStatus();
}

// The entry goes under the current scene, whichever scene the item itself is in, so the caller has
// to make the target scene current first.
void ScreenActions::addItemToTree(QGraphicsItem *item) { tree.addItemToSceneTree(item, currentSceneIndex); }

// Moves the controls of a group, at any depth, into the current scene and the tree, and returns
// them in child order. A group holding A and an inner group of B and C gives A, B, C. The group
// shells are neither added nor deleted; that is left to the caller. Without a group or a current
// scene the result is empty.
QVector<QGraphicsItem *> ScreenActions::addGroupChildrenToTree(QGraphicsItem *group)
{
    QVector<QGraphicsItem *> leaves;
    VtlDrawScene *scene = currentDrawScene();
    if (!group || !scene)
        return leaves;
    std::function<void(QGraphicsItem *)> addLeaves = [&](QGraphicsItem *g) {
        // childItems() returns a list of its own, so the loop stays valid when adding a child to
        // the scene takes it out of its group.
        const QList<QGraphicsItem *> children = g->childItems();
        for (QGraphicsItem *child : children) {
            if (isUserGroup(child)) {
                // An inner group is only walked through; it gets no tree entry and does not appear
                // in the result.
                addLeaves(child);
                continue;
            }
            scene->addItemWithZ(child, -1.0);
            addItemToTree(child);
            tree.upDatetreeScreenItem();
            leaves.append(child);
        }
    };
    addLeaves(group);
    return leaves;
}

void ScreenActions::PreviewWindow() { host.repaint(); }

// --- creating scenes ---

void ScreenActions::createSceneAndView(int orientation, int width, int height)
{
    // The scene goes to the end of the list. currentSceneIndex is not moved here; assignNew and
    // finishCopy do that.
    auto *scene = new VtlDrawScene;
    doc.addScene(scene);
    host.showNewScene(scene);
    // The sizes come in as for landscape, and orientation 1 swaps them: 800 and 480 give a scene
    // 480 wide and 800 high.
    if (orientation == 0)
        scene->setScreenRect(QRectF(0, 0, width, height));
    else if (orientation == 1)
        scene->setScreenRect(QRectF(0, 0, height, width));
    host.applySceneGrid();
}

void ScreenActions::createStartSceneAndView(int orientation, int width, int height)
{
    // The previous pointer is overwritten, not deleted, so a caller that still needs the old start
    // scene must keep it beforehand, as tree_modifylogoscreen does. The start scene never enters
    // sceneList here, which is why it is given its host separately.
    doc.startScene = new VtlDrawScene;
    doc.handHost(doc.startScene);
    host.showNewScene(doc.startScene);
    if (orientation == 0)
        doc.startScene->setScreenRect(QRectF(0, 0, width, height));
    else if (orientation == 1)
        doc.startScene->setScreenRect(QRectF(0, 0, height, width));
}

void ScreenActions::createScreenOfModelSize()
{
    int width = 0, height = 0;
    // For an unknown model no scene is added. assignNew and copyCurrent notice this by comparing
    // the list's size before and after.
    if (!modelResolution(doc.systemParams, width, height))
        return;
    createSceneAndView(projectOrientation(doc.systemParams), width, height);
}

void ScreenActions::createLogoScreenOfModelSize()
{
    int width = 0, height = 0;
    // On this early return doc.startScene keeps its value; tree_modifylogoscreen clears it
    // beforehand so that it can tell a failure from a new scene.
    if (!modelResolution(doc.systemParams, width, height))
        return;
    createStartSceneAndView(projectOrientation(doc.systemParams), width, height);
    VtlDrawScene *start = doc.startScene;
    if (!start)
        return;
    start->sceneName = englishUi ? mw("Start") : mw("启动");
    start->sceneNumber = mw("000");
    if (doc.projectInfo) {
        start->backColor = doc.projectInfo->cScreenColor1;
        start->frontColor = doc.projectInfo->cScreenColor2;
    }
    start->fillPattern = 0;
    start->picturePath = doc.systemParams->sStartScreenPicture;
    start->pictureDirty = true;
    start->nSceneKind = 0;
    start->backgroundMode = 1;
    start->closeButton = false;
    start->startScreen = true;
    start->sceneValues[0] = start->sceneValues[1] = start->sceneValues[2] = 1;
    start->macroTriggers.clear();
}

void ScreenActions::createWindowOfDialogSize()
{
    // A spin box that is not found counts as size 0. Passing orientation 0 below keeps the two
    // numbers from being swapped.
    auto *w = windowDialog->findChild<QSpinBox *>(QStringLiteral("spinBox_w"));
    auto *h = windowDialog->findChild<QSpinBox *>(QStringLiteral("spinBox_h"));
    // A window's size is the dialog's as typed, in either orientation.
    createSceneAndView(0, w ? w->value() : 0, h ? h->value() : 0);
}

// --- combo and tab bar ---

void ScreenActions::refreshScreenTabs(bool scrollHome)
{
    // showNamedEntry below makes the first entry's scene current, so the real index is kept here
    // and put back at the end.
    const int remembered = currentSceneIndex;
    screenIndexMap.clear();
    // The frame refills the combo and the tabs at once, without their signals: the first
    // entry is shown once they are in, as it was when it became the current one on the way.
    host.clearScreenList();

    // Rows with exactly these texts are headings of the tree; they are skipped even if a scene has
    // the same name.
    const QStringList captions{mw("画面"), mw("窗口"), mw("自定义键盘"), mw("窗口&画面")};
    // A name's tab leads to the first scene of that name. Looked up, not searched: the tree
    // holds an entry for every control too, and most of those differ from every name in length.
    QHash<QString, int> firstOfName;
    // Element n is true when some scene name has n characters. It turns away most rows by their
    // length alone, before any string is cut or hashed.
    std::vector<bool> nameLength;
    // Walked from the end because insert overwrites: with the names A, B, A the entry for A is
    // written as 2 and then as 0, so the first scene of a name wins.
    for (int i = doc.sceneList.size() - 1; i >= 0; --i) {
        const QString &name = doc.sceneList.at(i)->sceneName;
        firstOfName.insert(name, i);
        if (size_t(name.size()) >= nameLength.size())
            nameLength.resize(size_t(name.size()) + 1);
        nameLength[size_t(name.size())] = true;
    }
    QString firstName;
    bool placed = false;
    // Every row of the tree in its order, as its iterator walks them (a control's row may
    // carry a screen's name too), without a list of their texts.
    const auto visit = [&](const QTreeWidgetItem *row) {
        const QString text = row->text(0);
        // The last field after a colon, as section(':', -1) gives it, without splitting the
        // text: most texts (the controls' IDs) have no colon and stay as they are.
        const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
        // For "12:Main" this is 7 - 2 - 1 = 4. Without a colon lastIndexOf gives -1 and the length
        // is that of the whole text: "SB0001" gives 6.
        const qsizetype length = text.size() - colon - 1;
        if (size_t(length) >= nameLength.size() || !nameLength[size_t(length)])
            return;
        const QString name = colon < 0 ? text : text.mid(colon + 1);
        const auto found = firstOfName.constFind(name);
        if (found == firstOfName.constEnd() || captions.contains(text))
            return;
        // A name is listed once, at its first place in the tree, so combo, tabs and screenIndexMap
        // hold the same distinct names.
        if (!screenIndexMap.contains(name)) {
            if (screenIndexMap.isEmpty())
                firstName = name;
            screenIndexMap.insert(name, found.value());
            host.appendScreen(name);
        }
        placed = true;
    };
    // The lambda takes itself as an argument because it cannot name itself while it is being
    // defined. Each row is visited before its children, which gives the order seen in the fully
    // opened tree.
    const auto walk = [&visit](const auto &self, const QTreeWidgetItem *parent) -> void {
        for (int i = 0, n = parent->childCount(); i < n; ++i) {
            const QTreeWidgetItem *row = parent->child(i);
            visit(row);
            self(self, row);
        }
    };
    if (QTreeWidget *widget = tree.widget())
        walk(walk, widget->invisibleRootItem());
    host.screenListFilled();
    if (placed) {
        // Must come after screenListFilled, when the combo and the tabs hold their entries.
        showNamedEntry(firstName, scrollHome);
        tree.restoreTreeState();
    }
    if (placed && host.hasView())
        host.placeScreenTabs();

    // Showing the first entry made its scene the current one.
    currentSceneIndex = remembered;
    if (VtlDrawScene *scene = currentDrawScene()) {
        const int position = host.findScreen(scene->sceneName, Qt::MatchFixedString);
        host.setScreenIndex(position);
        host.setScreenTabIndex(position);
    }
    VtlDrawScene *scene = currentDrawScene();
    // Counted for the remembered scene again, since showing the first entry has set the count of
    // that one.
    host.setControlCount(scene ? scene->topLevelCount() : 0);
}

// Steps shared by the combo and the tab bar once an entry name is chosen.
void ScreenActions::showNamedEntry(const QString &name, bool scrollHome)
{
    // A name that is not in the map changes nothing, so stale or empty texts from the combo or the
    // tabs do no harm to the current index.
    const auto it = screenIndexMap.constFind(name);
    if (it == screenIndexMap.constEnd())
        return;
    currentSceneIndex = it.value();
    VtlDrawScene *scene = currentDrawScene();
    if (!scene)
        return;
    showSceneInView(scene, scrollHome);
    host.showSceneInTitle(scene->sceneName);
    host.setControlCount(scene->topLevelCount());
    // Page sizes exist only after a compile; until then the memory text is left alone.
    if (!doc.compileDone)
        return;
    const int index = currentSceneIndex;
    if (doc.isNewPlatformModel()) {
        // The index is checked against kMaxScenes before the frame is asked, and a scene beyond it
        // shows 0.
        const quint32 bytes = index >= 0 && index < kMaxScenes ? host.compiledPictureBytes(index) : 0;
        // Whole kilobytes, rounded down: 5000 bytes read as 4KB, and anything under 1024 as 0KB.
        host.setPageMemoryText(QString::number(bytes / 1024) + mw("KB"));
    } else {
        // The file is numbered by the scene's place in the list, not by its sceneNumber. If it
        // does not exist, the text shown before stays.
        const QFileInfo file(AppPaths::inProgramFolder(QStringLiteral("compile/ControlPixel%1.dat").arg(index)));
        if (file.exists())
            host.setPageMemoryText(QString::number(file.size() / 1024) + mw("KB"));
    }
}

void ScreenActions::onScreenChange(int index)
{
    // Qt reports -1 when a combo loses its current entry, for instance when it is emptied.
    if (index < 0)
        return;
    // The chosen index is set on both the combo and the tab bar, whose entries stand in the same
    // order.
    host.setScreenIndex(index);
    host.setScreenTabIndex(index);
    showNamedEntry(host.screenText(index));
    tree.restoreTreeState();
}

void ScreenActions::pTabScreenChange(int index)
{
    // The start screen's tab leads to the start screen, shown already.
    if (index < 0 || host.isStartTab(index))
        return;
    // The combo is moved only when it stands elsewhere, which spares a needless change when the
    // tab followed the combo in the first place.
    if (host.screenIndex() != index)
        host.setScreenIndex(index);
    showNamedEntry(host.screenTabText(index));
}

// --- stepping through the list ---

void ScreenActions::OnSetTheNextScreen()
{
    // For an empty list last is -1, so the test below returns before anything is read.
    const int last = int(doc.sceneList.size()) - 1;
    if (currentSceneIndex >= last)
        return;
    int i = currentSceneIndex + 1;
    // Scenes of kind 2, the custom keyboards, are stepped over. With the kinds 0, 2, 1 the step
    // from index 0 leads to 2. When only keyboards follow, the current scene stays, because the
    // index is written after the search.
    while (i <= last && doc.sceneList.at(i)->nSceneKind == 2)
        ++i;
    if (i > last)
        return;
    currentSceneIndex = i;
    VtlDrawScene *scene = doc.sceneList.at(i);
    showSceneInView(scene);
    host.setTitle(ProjectTitle::windowTitle(doc, scene->sceneName));
}

void ScreenActions::OnSetTheFrontScreen()
{
    // An index at or beyond the end returns here too, so the loop below starts within the list.
    if (currentSceneIndex <= 0 || currentSceneIndex >= doc.sceneList.size())
        return;
    int i = currentSceneIndex - 1;
    while (i >= 0 && doc.sceneList.at(i)->nSceneKind == 2)
        --i;
    if (i < 0)
        return;
    currentSceneIndex = i;
    VtlDrawScene *scene = doc.sceneList.at(i);
    showSceneInView(scene);
    host.showSceneInTitle(scene->sceneName);
}

void ScreenActions::openScene()
{
    markModified();
    VtlDrawScene *scene = currentDrawScene();
    if (!scene)
        return;
    showSceneInView(scene);
    host.showSceneInTitle(scene->sceneName);
}

int ScreenActions::sceneIndexOfEntry(const QString &entryText) const
{
    // Only the name after the colon is looked up, and the number before it is ignored. A text that
    // does not split into exactly two parts, or an unknown name, gives 0, so the caller falls back
    // to the first scene and cannot tell this from a match there.
    const QStringList parts = entryText.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return 0;
    for (int i = 0; i < doc.sceneList.size(); ++i) {
        if (doc.sceneList.at(i)->sceneName == parts.at(1))
            return i;
    }
    return 0;
}

void ScreenActions::showSceneOfEntry(const QString &entryText, bool scrollHome)
{
    if (doc.sceneList.isEmpty() || !host.hasView())
        return;
    // The list is not empty here, so the fallback index 0 of sceneIndexOfEntry leads to a real
    // scene.
    currentSceneIndex = sceneIndexOfEntry(entryText);
    VtlDrawScene *scene = doc.sceneList.value(currentSceneIndex);
    if (!scene)
        return;
    if (scrollHome)
        showSceneInView(scene);
    else
        host.showScene(scene, false);
    host.showSceneInTitle(scene->sceneName);
    host.setScreenIndex(host.findScreen(scene->sceneName, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void ScreenActions::showStartScreen()
{
    if (host.hasView() && doc.startScene)
        host.showScene(doc.startScene, false);
}

// --- new, copy, delete and property of screens and windows ---

bool ScreenActions::refuseWhenFull()
{
    // Scenes of every kind count, custom keyboards included. The limit also matters for
    // tree.sceneEntries, which is indexed by scene number in the list: assignNew and finishCopy
    // write to it without a check of their own and rely on this test having run.
    if (doc.sceneList.size() < kMaxScenes)
        return false;
    warningBox(dialogParent(), englishUi ? mw("A project holds at most 200 screens and windows")
                                         : mw("一个工程最多只能有200个画面和窗口"));
    return true;
}

void ScreenActions::limitWindowSize()
{
    // Without system parameters the limit is 800 by 600. setRange also pulls a value outside the
    // new range back into it, so this runs before the dialog's fields are filled.
    const int width = doc.systemParams ? doc.systemParams->nScreenWidth : 800;
    const int height = doc.systemParams ? doc.systemParams->nScreenHeight : 600;
    if (auto *spin = windowDialog->findChild<QSpinBox *>(QStringLiteral("spinBox_w")))
        spin->setRange(0, width);
    if (auto *spin = windowDialog->findChild<QSpinBox *>(QStringLiteral("spinBox_h")))
        spin->setRange(0, height);
}

int ScreenActions::currentTreeRow(SceneKind kind) const
{
    // Gives the row below the kind's own branch, for the undo command to put the entry back at. It
    // is -1 when there is no branch or entry, or when the current scene's entry lies under another
    // branch.
    QTreeWidgetItem *branch = tree.branch(kind);
    const int i = currentSceneIndex;
    if (!branch || i < 0 || i >= kMaxScenes || !tree.sceneEntries[i])
        return -1;
    return branch->indexOfChild(tree.sceneEntries[i]);
}

void ScreenActions::pushAddition(SceneKind kind, int countBefore, const SceneReferenceState &before)
{
    // A step that added nothing, for instance because the model is unknown, gets no undo command.
    // Otherwise the step must have made the new scene current, because the command takes the
    // scene, its index and its tree row from currentSceneIndex.
    if (doc.sceneList.size() != countBefore + 1 || !doc.undoStack)
        return;
    doc.undoStack->push(new SceneListCommand(*this, kind, SceneListCommand::Addition,
                                             doc.sceneList.at(currentSceneIndex), currentSceneIndex,
                                             currentTreeRow(kind), true, before));
}

SceneDialogBase *ScreenActions::sceneDialog(SceneKind kind) const
{
    if (kind == SceneKind::Window)
        return windowDialog;
    return screenDialog;
}

QDialog *ScreenActions::copyDialog(SceneKind kind) const
{
    if (kind == SceneKind::Window)
        return copyWindowDialog;
    return copyScreenDialog;
}

// The object name of the name field of the kind's dialog.
const char *ScreenActions::nameFieldOf(SceneKind kind)
{
    return kind == SceneKind::Window ? "lineEdit_name" : "newscreen_name_lineedit";
}

// The dialog, and on OK the step that adds a scene of the kind, then the tabs, the new
// entry chosen and the undo step.
template <class Step>
void ScreenActions::addThroughDialog(SceneKind kind, QDialog &dialog, Step step)
{
    // Cancelling leaves before the project is marked modified or anything is captured.
    if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
        return;
    markModified();
    // Has to be taken before step runs, since the step may rewrite control lists; taken later,
    // undo would put the changed lists back.
    const SceneReferenceState before = SceneReferenceState::capture(doc);
    const int count = doc.sceneList.size();
    step();
    // refreshScreenTabs shows the first entry on its way but restores currentSceneIndex at the
    // end, so the next two calls still mean the new scene.
    refreshScreenTabs();
    tree.selectNewEntry(currentSceneIndex, kind);
    pushAddition(kind, count, before);
}

void ScreenActions::OnAddNewScreen() { newScene(SceneKind::Screen); }

void ScreenActions::newScene(SceneKind kind)
{
    if (refuseWhenFull())
        return;
    if (kind == SceneKind::Window) {
        // The range is set first, so that the values the dialog then fills in are held to the
        // project's screen size.
        limitWindowSize();
        windowDialog->InitWindowDlg();
    } else {
        screenDialog->InitScreenDlg();
        screenDialog->setWindowTitle(englishUi ? mw("NewScreen") : mw("新建画面"));
    }
    SceneDialogBase *dialog = sceneDialog(kind);
    addThroughDialog(kind, *dialog, [&] {
        // assignNew makes the new scene current, so currentDrawScene below returns that scene, or
        // the old one if none could be created.
        assignNew(kind);
        tree.upDatetreeScreenItem();
        VtlDrawScene *scene = currentDrawScene();
        if (kind == SceneKind::Screen && scene)
            renameScreenReferences(scene->sceneName, nameField(dialog, nameFieldOf(kind)));
    });
}

void ScreenActions::copyScene(SceneKind kind)
{
    if (refuseWhenFull())
        return;
    QDialog *dialog = copyDialog(kind);
    // The dialog object is reused, so the name typed for the previous copy has to be removed.
    copyNameEdit(dialog)->clear();
    if (kind == SceneKind::Window)
        copyNameEdit(dialog)->setFocus(Qt::ActiveWindowFocusReason);
    addThroughDialog(kind, *dialog, [&] {
        copyCurrent(kind);
        tree.upDatetreeScreenItem();
        PreviewWindow();
        if (kind == SceneKind::Screen && tree.widget()) {
            tree.widget()->collapseAll();
            tree.widget()->expandAll();
        }
    });
}

void ScreenActions::deleteScene(SceneKind kind)
{
    if (kind == SceneKind::Screen) {
        QTreeWidgetItem *current = tree.currentItem();
        QTreeWidgetItem *parent = current ? current->parent() : nullptr;
        // This counts the entries of the screen branch: a project with one screen and three
        // windows still refuses to delete the screen. deleteCurrent would let it pass, since it
        // compares with the length of the whole list.
        if (parent && tree.branchKind(parent) == SceneKind::Screen && parent->childCount() == 1) {
            QMessageBox box(QMessageBox::Information, englishUi ? mw("refer") : mw("提示"),
                            englishUi ? mw("The last one screen can't be delete") : mw("最后一个画面不可以删除"),
                            QMessageBox::NoButton, dialogParent());
            box.addButton(englishUi ? mw("Yes") : mw("是"), QMessageBox::AcceptRole);
            VtlDialogs::execBox(box);
            return;
        }
    }
    markModified();
    // Scene, name, index and row are read before deleteCurrent, because afterwards
    // currentSceneIndex stands for a neighbouring scene.
    VtlDrawScene *scene = currentDrawScene();
    const QString name = scene ? scene->sceneName : QString();
    const int count = doc.sceneList.size();
    const int index = currentSceneIndex;
    const int row = currentTreeRow(kind);
    const SceneReferenceState before = SceneReferenceState::capture(doc);
    deleteCurrent(kind);
    tree.upDatetreeScreenItem();
    refreshScreenTabs();
    // The list did not shrink by one: the deletion was refused or answered with No, and there is
    // nothing to undo.
    if (doc.sceneList.size() != count - 1)
        return;
    // The setting must not go on naming a screen that is gone. The picture in before was taken
    // while the name was still there, so undo can bring it back.
    if (kind == SceneKind::Screen && doc.systemSettings && name == doc.systemSettings->sFirstScene)
        doc.systemSettings->sFirstScene.clear();
    doc.undoStack->push(
        new SceneListCommand(*this, kind, SceneListCommand::Removal, scene, index, row, true, before));
}

void ScreenActions::sceneProperty(SceneKind kind)
{
    VtlDrawScene *scene = currentDrawScene();
    if (!scene)
        return;
    host.showSceneInTitle(scene->sceneName);
    if (kind == SceneKind::Window) {
        limitWindowSize();
        windowDialog->InitWindowPropertyDlg();
    } else {
        screenDialog->InitScreenPropertyDlg();
    }
    SceneDialogBase *dialog = sceneDialog(kind);
    if (VtlDialogs::execDialog(*dialog) == QDialog::Accepted) {
        // A copy, because assignProperty writes the new name into the scene; the old one is needed
        // for the comparison and for the undo command.
        const QString oldName = scene->sceneName;
        renameScreenReferences(oldName, nameField(dialog, nameFieldOf(kind)));
        markModified();
        assignProperty(kind);
        // Only a change of name becomes an undo step here; a change of the other fields just marks
        // the project modified.
        if (scene->sceneName != oldName && doc.sceneList.contains(scene)) {
            const QList<ScreenTargets::Target> changed = retargetReferences(oldName, scene->sceneName);
            // The command gets the very targets that were renamed, so undo need not search by name
            // and cannot catch a control that was given the new name on its own.
            doc.undoStack->push(new RenameSceneCommand(*this, scene, oldName, scene->sceneName, changed));
        }
        tree.upDatetreeScreenItem();
        PreviewWindow();
    }
    // Runs after Cancel as well.
    refreshScreenTabs();
}

void ScreenActions::tree_modifylogoscreen()
{
    startScreenDialog->ModifyLogoScreenDlg();
    // The dialog's result is read back from systemParams, once before it opens and once after OK.
    // The two copies become the before and after settings of the undo command.
    const auto settingsNow = [this] {
        StartScreenSettings settings;
        if (const SystemParams *p = doc.systemParams)
            settings = {p->bStartScreen, p->sStartScreenPicture, p->nStartScreenTime};
        return settings;
    };
    const StartScreenSettings before = settingsNow();
    // The start screen counts as present only when it is switched on and has a picture; the same
    // test after OK decides whether a new scene is built.
    const bool enabled = before.on && !before.picture.isEmpty();
    startScreenDialog->setWindowTitle(enabled ? (englishUi ? mw("Modify/delete start screen") : mw("修改/删除启动画面"))
                                              : (englishUi ? mw("Add StartScreen") : mw("添加启动画面")));
    if (VtlDialogs::execDialog(*startScreenDialog) != QDialog::Accepted)
        return;
    const StartScreenSettings after = settingsNow();
    VtlDrawScene *old = doc.startScene;
    VtlDrawScene *fresh = nullptr;
    if (after.on && !after.picture.isEmpty()) {
        // The creating function reports through doc.startScene. It is cleared first so that fresh
        // stays null if no scene could be made, and the old pointer is put back because
        // placeStartScene has to see which scene is leaving the view.
        doc.startScene = nullptr;
        createLogoScreenOfModelSize();
        fresh = doc.startScene;
        doc.startScene = old;
    }
    // The old scene stays with the command: the undo stack may still hold edits made on it.
    placeStartScene(fresh);
    markModified();
    doc.undoStack->push(new StartScreenCommand(*this, old, before, fresh, after));
}

void ScreenActions::placeStartScene(VtlDrawScene *scene)
{
    // The view lets go of the outgoing start scene before the pointer is changed; nothing else
    // here would take it off the canvas when there is no new one. The scene itself is not deleted.
    if (doc.startScene && host.hasView() && host.showsScene(doc.startScene))
        host.showScene(nullptr, false);
    // takeChildren detaches the rows and leaves them to the caller to delete. startScreenEntry
    // pointed to one of them, so it is cleared right after.
    qDeleteAll(tree.startScreenNode->takeChildren());
    tree.startScreenEntry = nullptr;
    doc.startScene = scene;
    if (scene) {
        tree.startScreenEntry = new QTreeWidgetItem(tree.startScreenNode, QStringList(scene->sceneName));
        if (host.hasView())
            host.showScene(scene, true);
    } else {
        // With no start screen left, the view falls back to the current scene.
        showSceneInView(currentDrawScene());
    }
}

// --- what the dialogs' OK leads to ---

void ScreenActions::createScene(SceneKind kind)
{
    if (kind == SceneKind::Window)
        createWindowOfDialogSize();
    else
        createScreenOfModelSize();
}

// The dialog's fields on the scene; a window's size and place are the dialog's too.
void ScreenActions::writeDialogFields(SceneKind kind, VtlDrawScene *s)
{
    // The fields shared by both kinds are written by the dialog itself; a screen is done after its
    // kind is set, and only a window goes on to size and place.
    sceneDialog(kind)->writeFields(s);
    s->nSceneKind = int(kind);
    if (kind != SceneKind::Window)
        return;
    QNewWindowDlg *d = windowDialog;
    s->closeButton = d->closeCheck->isChecked();
    s->centered = d->centerRadio->isChecked();
    s->setScreenRect(QRectF(0, 0, d->widthSpin->value(), d->heightSpin->value()));
    // A centred window keeps the windowPos it had before; the position fields are not read for it.
    if (!s->centered)
        s->windowPos = QPoint(d->xSpin->value(), d->ySpin->value());
}

void ScreenActions::assignNew(SceneKind kind)
{
    const int before = doc.sceneList.size();
    createScene(kind);
    // No scene was added, so the last one in the list is an older scene and must not be
    // overwritten with the dialog's fields.
    if (doc.sceneList.size() == before)
        return;
    currentSceneIndex = int(doc.sceneList.size()) - 1;
    VtlDrawScene *s = doc.sceneList.last();
    writeDialogFields(kind, s);
    // Number "3" and name "Main" give the row "3:Main". The form matters: sceneIndexOfEntry,
    // namePart and removeCurrent take it apart at the colon. Giving the branch as parent appends
    // the row to it.
    tree.sceneEntries[currentSceneIndex] =
        new QTreeWidgetItem(tree.branch(kind), QStringList(s->sceneNumber + QLatin1Char(':') + s->sceneName));
    host.showSceneInTitle(s->sceneName);
}

void ScreenActions::assignProperty(SceneKind kind)
{
    VtlDrawScene *s = currentDrawScene();
    if (!s)
        return;
    writeDialogFields(kind, s);
    doc.notifySceneRenamed(currentSceneIndex);
    // Saved here because refreshScreenTabs, called at the end of sceneProperty, restores the
    // tree's state.
    tree.saveTreeState();
}

void ScreenActions::copyCurrent(SceneKind kind)
{
    // Creating the copy appends a scene but leaves currentSceneIndex alone, so the source stays
    // current until finishCopy moves on.
    VtlDrawScene *src = currentDrawScene();
    if (!src)
        return;
    const int before = doc.sceneList.size();
    createScene(kind);
    if (doc.sceneList.size() == before)
        return;
    VtlDrawScene *cp = doc.sceneList.last();
    if (kind == SceneKind::Window) {
        // The copy keeps its source's size, and the window dialog shows it.
        const int width = int(src->sceneRect().width()), height = int(src->sceneRect().height());
        // createScene gave the window the size standing in the dialog, which may be that of
        // another window, so the source's size replaces it.
        cp->setScreenRect(QRectF(0, 0, width, height));
        windowDialog->widthSpin->setValue(width);
        windowDialog->heightSpin->setValue(height);
    }
    cp->sceneName = copyNameEdit(copyDialog(kind))->text();
    copySceneFields(src, cp, kind);
    // Name and number are the copy's own: the name from the copy dialog, the number from those
    // still free. finishCopy builds the tree row from both, so they must be set before it.
    cp->sceneNumber = SceneDialogBase::numberText(sceneDialog(kind)->freeNumber());
    finishCopy(src, cp, tree.branch(kind));
}

// What a copy takes over from its source: the fields of every scene, and those of its kind.
void ScreenActions::copySceneFields(const VtlDrawScene *src, VtlDrawScene *cp, SceneKind kind)
{
    // Only plain fields are copied here; name, number, size, background brush and items are
    // handled by copyCurrent and finishCopy.
    cp->backColor = src->backColor;
    cp->frontColor = src->frontColor;
    cp->fillPattern = src->fillPattern;
    cp->picturePath = src->picturePath;
    cp->backgroundMode = src->backgroundMode;
    cp->closeButton = src->closeButton;
    cp->macroTriggers = src->macroTriggers;
    cp->sceneFlag = src->sceneFlag;
    if (kind == SceneKind::Window) {
        cp->nSceneKind = src->nSceneKind;
        cp->centered = src->centered;
        cp->windowPos = src->windowPos;
        cp->windowFlag = src->windowFlag;
    } else {
        cp->nSceneKind = int(SceneKind::Screen);
        cp->pictureDirty = src->pictureDirty;
        cp->startScreen = src->startScreen;
        cp->sceneValues[0] = src->sceneValues[0];
        cp->sceneValues[1] = src->sceneValues[1];
    }
}

// The copy, last in the list, gets its tree entry under the node, its background and items,
// and becomes the scene shown.
void ScreenActions::finishCopy(VtlDrawScene *src, VtlDrawScene *cp, QTreeWidgetItem *node)
{
    const int k = int(doc.sceneList.size()) - 1;
    tree.sceneEntries[k] = new QTreeWidgetItem(node, QStringList(cp->sceneNumber + QLatin1Char(':') + cp->sceneName));
    // Must precede copyItems: addItemToTree and addGroupChildrenToTree put controls into the
    // current scene, and with the old index they would land in the source.
    currentSceneIndex = k;
    cp->setBackgroundBrush(src->backgroundBrush());
    copyItems(src, cp);
    showSceneInView(cp);
    cp->clearSelection();
    host.showSceneInTitle(cp->sceneName);
}

void ScreenActions::deleteCurrent(SceneKind kind)
{
    const int n = doc.sceneList.size();
    // An empty list counts as outside for any index, so the message asks for a choice and does not
    // speak of the last screen.
    const bool outside = currentSceneIndex >= n || currentSceneIndex < 0;
    if (outside || n == 1) {
        // A window is refused without a word.
        if (kind == SceneKind::Window)
            return;
        plainBox(screenDialog, outside ? (englishUi ? screenDlgTr("Please choose a term to delete")
                                                    : screenDlgTr("请选择一个要删除的项"))
                                       : (englishUi ? screenDlgTr("The last one screen can't be delete")
                                                    : screenDlgTr("最后一个画面不可以删除")));
        return;
    }
    if (kind == SceneKind::Window)
        removeCurrent(englishUi ? QStringLiteral("Is delete the select window?")
                                : QStringLiteral("是否删除所选窗口?"));
    else
        removeCurrent(englishUi ? screenDlgTr("Whether delete choose screen?") : screenDlgTr("是否删除所选画面？"));
}

void ScreenActions::copyItems(VtlDrawScene *source, VtlDrawScene *copy)
{
    const QList<QGraphicsItem *> top = source->topLevelItems();
    // Shared by all items of this copy, so that leaves numbered before they are in a scene do not
    // get the same ID twice.
    QSet<QString> given;
    for (QGraphicsItem *item : top) {
        QGraphicsItem *clone = nullptr;
        ItemTools::cloneItem(clone, item);
        if (!clone)
            continue;
        // The z value is cut to a whole number: 2.7 becomes 2. It is set on the copy after
        // addItemWithZ, so the source's value is the one that remains.
        const int z = int(item->zValue());
        QGraphicsItem *placed = clone;
        if (isUserGroup(item)) {
            // Every leaf of the copy is a control of its own: fresh IDs before they enter the tree.
            std::function<void(QGraphicsItem *)> renewLeaves = [&](QGraphicsItem *g) {
                const QList<QGraphicsItem *> children = g->childItems();
                for (QGraphicsItem *child : children) {
                    if (isUserGroup(child))
                        renewLeaves(child);
                    else
                        renewId(doc, child, given);
                }
            };
            renewLeaves(clone);
            // The leaves come back as one flat list and go into a single new group, so inner
            // groups are not rebuilt: a group of A and an inner group of B and C is copied as a
            // group of A, B and C.
            const QVector<QGraphicsItem *> leaves = addGroupChildrenToTree(clone);
            auto *group = new QItemGroup;
            for (QGraphicsItem *leaf : leaves)
                group->addToGroup(leaf);
            copy->addItemWithZ(group, -1);
            group->setData(VtlItemData::Kind, KIND_USER_GROUP);
            group->setZValue(z);
            // Numbered once the group is in the screen, where the next free ID counts its members.
            for (QGraphicsItem *leaf : leaves)
                doc.giveNewItemId(leaf);
            // A QGraphicsItem deletes its children with it, so the emptied clone, with any inner
            // group shells, may go only after the leaves have moved to the new group.
            delete clone;
            placed = group;
        } else {
            copy->addItemWithZ(clone, -1);
            clone->setZValue(z);
            doc.giveNewItemId(clone);
            // The ID is settled before the control enters the tree, so the entry made next is
            // built from the final one.
            renewId(doc, clone, given);
            addItemToTree(clone);
            tree.upDatetreeScreenItem();
        }
        placed->setFlag(QGraphicsItem::ItemIsMovable, true);
        placed->setFlag(QGraphicsItem::ItemIsSelectable, true);
    }
}

bool ScreenActions::removeCurrent(const QString &question)
{
    const int index = currentSceneIndex;
    // Controls that still jump to the screen keep its name: the user is told which ones.
    QString text = question;
    // The screen itself is left out of the search: its own controls go with it, and naming them
    // would only confuse the user.
    const VtlDrawScene *leaving = currentDrawScene();
    const QStringList targeting = leaving ? controlsTargeting(leaving->sceneName, leaving) : QStringList();
    if (!targeting.isEmpty())
        text += QLatin1Char('\n')
                + (englishUi ? mw("These controls still switch to it:") : mw("以下控件仍切换到此画面："))
                + QLatin1Char('\n') + targeting.join(QLatin1Char('\n'));
    QMessageBox box(QMessageBox::Information, QStringLiteral("VantrelStudio"), text,
                    QMessageBox::Ok | QMessageBox::No, dialogParent());
    box.button(QMessageBox::Ok)->setText(englishUi ? sceneDlgTr("Yes") : sceneDlgTr("是"));
    box.button(QMessageBox::No)->setText(englishUi ? sceneDlgTr("No") : sceneDlgTr("否"));
    // Escape and closing the box count as No, so nothing is deleted without a clear answer.
    box.setEscapeButton(QMessageBox::No);
    if (VtlDialogs::execBox(box) != QMessageBox::Ok)
        return false;
    // The switch targets follow the number the deleted entry carried.
    QTreeWidgetItem *deleted = index < kMaxScenes ? tree.sceneEntries[index] : nullptr;
    // "7:Main" gives 7. It is read before the scene is taken out, while entry and scene still
    // belong together. Without an entry the number is not used and the switch targets stay as they
    // are.
    const int deletedNumber = deleted ? deleted->text(0).section(QLatin1Char(':'), 0, 0).toInt() : -1;
    doc.takeScene(index);
    if (deleted)
        fixScreenSwitchTargets(deletedNumber);
    // Needed after takeScene: currentSceneIndex now stands for the scene that moved up, or lies
    // one past the end.
    fixScreenNumbersAfterDelete();
    if (VtlDrawScene *now = currentDrawScene()) {
        // The title is not changed to a custom keyboard's name if one has become current.
        if (now->nSceneKind != 2)
            host.showSceneInTitle(now->sceneName);
    }
    return true;
}

// --- references to screens ---

QStringList ScreenActions::controlsTargeting(const QString &screenName, const VtlDrawScene *except) const
{
    QStringList out;
    for (const VtlDrawScene *scene : std::as_const(doc.sceneList)) {
        if (scene == except)
            continue;
        QSet<QGraphicsItem *> seen;
        for (const ScreenTargets::Target &t : ScreenTargets::used(scene->items())) {
            // A control can hold several targets on the same screen; seen makes it appear in the
            // message once.
            if (ScreenTargets::name(t) != screenName || seen.contains(t.control))
                continue;
            seen.insert(t.control);
            out << QStringLiteral("[%1] %2").arg(scene->sceneName, ScreenTargets::describe(t.control));
        }
    }
    return out;
}

QList<ScreenTargets::Target> ScreenActions::retargetReferences(const QString &oldName, const QString &newName)
{
    QList<ScreenTargets::Target> changed;
    // Equal names return an empty list and write nothing.
    if (oldName == newName)
        return changed;
    // The targets are collected from every scene first and renamed afterwards, so the search by
    // the old name is finished before any name changes. Custom keyboards are searched too, unlike
    // in forEachSceneControl.
    for (const VtlDrawScene *scene : std::as_const(doc.sceneList))
        changed << ScreenTargets::naming(scene->items(), oldName);
    changed << ScreenTargets::naming(doc.systemSettings, oldName);
    for (const ScreenTargets::Target &t : std::as_const(changed))
        ScreenTargets::setName(t, newName);
    return changed;
}

QStringList ScreenActions::sceneEntryTexts() const { return tree.sceneEntryTexts(); }

bool ScreenActions::checkAddressEdit(PlcAddress *address, const QString &label, QLineEdit *edit, int kind)
{
    return host.checkAddressEdit(address, label, edit, kind);
}

// Tells the user itself when the name is taken, so the caller need only stay in its dialog on
// true. The comparison heeds case: "Main" and "main" are two names.
bool ScreenActions::isSceneNameTaken(const QString &name)
{
    QStringList names;
    const QStringList texts = tree.sceneEntryTexts();
    for (const QString &text : texts)
        names << namePart(text);
    if (!names.contains(name))
        return false;
    warningBox(dialogParent(),
               englishUi ? mw("Name already exists, please re-enter") : mw("名字已经存在，请重新输入"));
    return true;
}

void ScreenActions::renameScreenReferences(const QString &oldName, const QString &newName)
{
    // Works on the raw attribute lists: SB controls keep the screen's name at index 56, MF
    // controls at 94. A list too short for an entry is left alone, as setEntry then returns false.
    forEachSceneControl(doc.sceneList, [&](QGraphicsItem *item, QStringList &list, const QString &id) {
        if (id.startsWith(QLatin1String("SB"))) {
            // Entry 57, like 93 for MF below, is set to 0 on each such control, whether or not it
            // names the old screen; only the name depends on a match.
            if (setEntry(list, 57, QStringLiteral("0")))
                item->setData(VtlItemData::Addresses, list);
            if (entry(list, 56) == oldName && setEntry(list, 56, newName))
                item->setData(VtlItemData::Addresses, list);
        } else if (id.startsWith(QLatin1String("MF"))) {
            if (setEntry(list, 93, QStringLiteral("0")))
                item->setData(VtlItemData::Addresses, list);
            if (entry(list, 94) == oldName && setEntry(list, 94, newName))
                item->setData(VtlItemData::Addresses, list);
        }
    });
}

void ScreenActions::fixScreenSwitchTargets(int deletedNumber)
{
    QString replacement;
    // The first remaining screen or window stands in for the deleted one; if there is none, the
    // name becomes empty.
    for (VtlDrawScene *scene : std::as_const(doc.sceneList)) {
        if (scene->nSceneKind == 0 || scene->nSceneKind == 1) {
            replacement = scene->sceneName;
            break;
        }
    }
    forEachSceneControl(doc.sceneList, [&](QGraphicsItem *item, QStringList &list, const QString &id) {
        // More than 56 entries covers both indexes used here, 48 for the number and 56 for the
        // name.
        if (id.startsWith(QLatin1String("SB")) && list.size() > 56) {
            const int target = list.at(48).toInt();
            // After screen 3 is deleted, a target 3 becomes 0 with the replacement's name, 5
            // becomes 4 because the later numbers move down, and 2 stays. Running this twice for
            // one deletion would shift the numbers twice.
            if (target == deletedNumber) {
                list[48] = QStringLiteral("0");
                list[56] = replacement;
                item->setData(VtlItemData::Addresses, list);
            } else if (target > deletedNumber) {
                list[48] = QString::number(target - 1);
                item->setData(VtlItemData::Addresses, list);
            }
        } else if (id.startsWith(QLatin1String("MF")) && list.size() > 120) {
            const int actions = list.at(120).toInt();
            for (int k = 0; k < actions; ++k) {
                // Actions are stored as pairs from index 101 on: action 0 at 101 and 102, action 1
                // at 103 and 104. Only kind 4 carries a screen number; the parameters of other
                // kinds must not be shifted.
                const int kindAt = 101 + 2 * k, paramAt = 102 + 2 * k;
                if (paramAt >= list.size() || list.at(kindAt).toInt() != 4)
                    continue;
                const QString p = list.at(paramAt);
                // These two parameters are letters, not numbers; toInt would turn them into 0, and
                // they could be taken for a screen of that number.
                if (p == QLatin1String("f") || p == QLatin1String("p"))
                    continue;
                const int m = p.toInt();
                if (m == deletedNumber) {
                    list[paramAt] = QStringLiteral("0");
                    // Index 94 is one name for the whole control, not one for each action.
                    list[94] = replacement;
                    item->setData(VtlItemData::Addresses, list);
                } else if (m > deletedNumber) {
                    list[paramAt] = QString::number(m - 1);
                    item->setData(VtlItemData::Addresses, list);
                }
            }
        }
    });
}

void ScreenActions::fixScreenNumbersAfterDelete()
{
    const int d = currentSceneIndex;
    // Deleting the last of five scenes leaves the index at 4 with a size of 4, so it steps back to
    // 3. In any other place the index stays and now means the scene that followed the deleted one.
    if (d == doc.sceneList.size())
        currentSceneIndex = d - 1;
    showSceneInView(currentDrawScene());
}

// --- the Edit menu's multiple copy ---

void ScreenActions::MultiCopyDlg()
{
    // The dialog works on the scene current when it opens and lives only for this call; its result
    // is not evaluated here.
    QMultiCopy dialog(doc, currentDrawScene(), dialogParent());
    VtlDialogs::execDialog(dialog);
}
