// Each project hands its own host to its scenes: two projects open at once do not reach each
// other's undo stack, tree or compiling flag.
#include "common/testmain.h"
#include "editor/additemcommand.h"
#include "editor/cutitemcommand.h"
#include "editor/deletecommand.h"
#include "editor/editorhost.h"
#include "editor/groupcommand.h"
#include "editor/mirrorcommand.h"
#include "editor/modifybaseitemcommand.h"
#include "editor/multicopycommand.h"
#include "editor/pastecommand.h"
#include "editor/scenehost.h"
#include "editor/tablemovedcommand.h"
#include "editor/vtldrawscene.h"
#include "items/qitemgroup.h"
#include "items/qrectitem.h"
#include "project/project.h"

#include <QTest>
#include <QUndoStack>

namespace {

// A host that is its own frame, so one object records both sides.
struct RecordingHost : EditorHost, SceneHost
{
    RecordingHost() : SceneHost(this) {}
    QUndoStack stack;
    bool busy = false;
    int pushes = 0;
    int modified = 0;
    int repaints = 0;
    QList<QGraphicsItem *> removed;
    QList<QGraphicsItem *> added;

    void pushCommand(QUndoCommand *command) override
    {
        ++pushes;
        stack.push(command);
    }
    bool compiling() const override { return busy; }
    void setModified() override { ++modified; }
    void repaintWindow() override { ++repaints; }
    QList<int> counts() const { return {int(added.size()), int(removed.size()), repaints, modified}; }
    void removeItemsFromTree(const QList<QGraphicsItem *> &items) override { removed << items; }
    void addItemToTree(QGraphicsItem *item, VtlDrawScene *) override { added << item; }
};

QRectItem *selectedRect(VtlDrawScene *scene)
{
    auto *item = new QRectItem(QRectF(10, 10, 40, 30), nullptr);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    scene->addItemWithZ(item, -1);
    item->setSelected(true);
    return item;
}

} // namespace

class TestSceneHosts : public QObject
{
    Q_OBJECT
    enum Command { Add, Delete, Cut, Paste, MultiCopy, Group, Mirror, Replace, TableMoved };
private slots:
    void twoProjectsReachTheirOwnHosts();
    void commandsReachTheirScenesHost_data();
    void commandsReachTheirScenesHost();
    void hostFollowsTheSceneInAndOut();
};

void TestSceneHosts::twoProjectsReachTheirOwnHosts()
{
    // The hosts outlive the projects, as a window outlives its documents.
    RecordingHost firstHost, secondHost;
    Project first, second;
    // One scene joins before its project has a host, one after: both reach it.
    auto *early = new VtlDrawScene;
    first.addScene(early);
    first.setSceneHost(&firstHost);
    second.setSceneHost(&secondHost);
    auto *other = new VtlDrawScene;
    second.addScene(other);
    QCOMPARE(early->host(), &firstHost);
    QCOMPARE(other->host(), &secondHost);

    // A cut goes on its own project's stack and leaves its own tree; its undo puts the entry back.
    QRectItem *cut = selectedRect(early);
    early->cutToClipboard();
    QCOMPARE(firstHost.pushes, 1);
    QCOMPARE(firstHost.removed, QList<QGraphicsItem *>{cut});
    firstHost.stack.undo();
    QCOMPARE(firstHost.added, QList<QGraphicsItem *>{cut});
    QVERIFY(firstHost.modified > 0);
    QCOMPARE(secondHost.pushes, 0);
    QVERIFY(secondHost.removed.isEmpty() && secondHost.added.isEmpty());
    QCOMPARE(secondHost.modified, 0);

    // The second project compiling refuses its own edits, not the first's.
    secondHost.busy = true;
    QRectItem *kept = selectedRect(other);
    other->cutToClipboard();
    QCOMPARE(other->items().contains(kept), true);
    QCOMPARE(secondHost.pushes, 0);
    early->clearSelection();
    QRectItem *secondCut = selectedRect(early);
    early->cutToClipboard();
    QCOMPARE(firstHost.pushes, 2);
    QCOMPARE(firstHost.removed.last(), secondCut);
    // The commands hold items of the scenes: they go first.
    firstHost.stack.clear();
}

void TestSceneHosts::hostFollowsTheSceneInAndOut()
{
    RecordingHost host;
    Project project;
    auto *a = new VtlDrawScene;
    auto *b = new VtlDrawScene;
    project.addScene(a);
    project.addScene(b);
    project.startScene = new VtlDrawScene;
    project.setSceneHost(&host);
    QCOMPARE(a->host(), &host);
    QCOMPARE(b->host(), &host);
    QCOMPARE(project.startScene->host(), &host);

    // A scene taken out no longer reaches the project's window; put back, it does again.
    VtlDrawScene *taken = project.takeScene(0);
    QCOMPARE(taken, a);
    QCOMPARE(taken->host(), SceneHost::standAlone());
    project.insertScene(1, taken);
    QCOMPARE(taken->host(), &host);

    // A start screen made later is handed the host as it joins.
    auto *logo = new VtlDrawScene;
    project.handHost(logo);
    QCOMPARE(logo->host(), &host);

    // Without a host the scenes fall back to the stand-in, never to nothing.
    project.setSceneHost(nullptr);
    QCOMPARE(a->host(), SceneHost::standAlone());
    QCOMPARE(b->host(), SceneHost::standAlone());
    QCOMPARE(project.startScene->host(), SceneHost::standAlone());
    QCOMPARE(SceneHost::of(nullptr), SceneHost::standAlone());
    QCOMPARE(SceneHost::of(a), SceneHost::standAlone());
    project.setSceneHost(&host);
    QCOMPARE(SceneHost::of(a), &host);
    delete logo;
    delete project.startScene;
    project.startScene = nullptr;
}

// Every undo command keeps the window of its own scene's project, and only that one: the
// modified flag, the tree entries of what it adds or takes away, and the repaint.
void TestSceneHosts::commandsReachTheirScenesHost_data()
{
    QTest::addColumn<int>("command");
    // After redo, then after undo: tree entries added, removed, repaints, modified marks.
    QTest::addColumn<QList<int>>("afterRedo");
    QTest::addColumn<QList<int>>("afterUndo");
    QTest::newRow("add") << int(Add) << QList<int>{1, 0, 1, 1} << QList<int>{1, 1, 2, 2};
    QTest::newRow("delete") << int(Delete) << QList<int>{0, 2, 1, 1} << QList<int>{2, 2, 3, 2};
    QTest::newRow("cut") << int(Cut) << QList<int>{0, 2, 1, 1} << QList<int>{2, 2, 3, 2};
    QTest::newRow("paste") << int(Paste) << QList<int>{2, 0, 2, 1} << QList<int>{2, 2, 3, 2};
    QTest::newRow("multi copy") << int(MultiCopy) << QList<int>{2, 0, 2, 1} << QList<int>{2, 2, 3, 2};
    QTest::newRow("group") << int(Group) << QList<int>{0, 0, 0, 1} << QList<int>{0, 0, 0, 2};
    QTest::newRow("mirror") << int(Mirror) << QList<int>{0, 0, 0, 1} << QList<int>{0, 0, 0, 2};
    QTest::newRow("table moved") << int(TableMoved) << QList<int>{0, 0, 0, 1} << QList<int>{0, 0, 0, 2};
    QTest::newRow("replace") << int(Replace) << QList<int>{0, 0, 0, 1} << QList<int>{0, 0, 0, 2};
}

void TestSceneHosts::commandsReachTheirScenesHost()
{
    QFETCH(int, command);
    QFETCH(QList<int>, afterRedo);
    QFETCH(QList<int>, afterUndo);
    RecordingHost host, other;
    Project project, second;
    project.setSceneHost(&host);
    second.setSceneHost(&other);
    auto *scene = new VtlDrawScene;
    project.addScene(scene);
    second.addScene(new VtlDrawScene);
    QRectItem *a = selectedRect(scene);
    QRectItem *b = selectedRect(scene);

    QUndoCommand *step = nullptr;
    switch (command) {
    case Add:
        scene->removeItem(b);
        delete b;
        scene->removeItem(a);
        step = new addItemToScence(scene, a, false);
        break;
    case Delete:
        step = new DeleteCommand(scene);
        break;
    case Cut:
        step = new cutItemCommand(scene, {a, b}, false);
        break;
    case Paste:
        scene->removeItem(a);
        scene->removeItem(b);
        step = new pasteCommand(scene, {a, b}, false);
        break;
    case MultiCopy:
        scene->removeItem(a);
        scene->removeItem(b);
        step = new multiCopyCommand(scene, {a, b}, selectedRect(scene), false);
        break;
    case Group:
        step = new groupCommand(scene);
        break;
    case Mirror:
        scene->clearSelection();
        a->setSelected(true);
        step = new mirrorCommand(scene, 0, false);
        break;
    case TableMoved: {
        // A column line dragged: the command is pushed with the edit already on screen.
        auto *table = new QItemGroup;
        table->addToGroup(new QRectItem(QRectF(0, 0, 10, 10), nullptr));
        scene->addItemWithZ(table, -1);
        step = new tableMovedCommand(scene, table, {QRectF(0, 0, 10, 10)}, {QRectF(5, 5, 20, 10)}, 0);
        break;
    }
    case Replace:
        step = new ModifyBaseItemCommand(scene, a, new QRectItem(QRectF(0, 0, 5, 5), nullptr));
        break;
    }
    host.stack.push(step);
    const QList<int> redone = host.counts();
    host.stack.undo();
    const QList<int> undone = host.counts();
    QCOMPARE(redone, afterRedo);
    QCOMPARE(undone, afterUndo);
    QCOMPARE(other.counts(), QList<int>({0, 0, 0, 0}));
    host.stack.clear();
}

VTL_TEST_MAIN(TestSceneHosts)
#include "tst_scenehosts.moc"
