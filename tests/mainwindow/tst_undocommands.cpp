// Every item command of the one undo stack, run do, undo, redo, undo on a small project with
// its tree and screen actions as the commands' host: the whole project (items of every
// scene, their handles, the tree, the screen references) is what it was before after each
// undo, and what the edit made after each redo.
#include "core/globals.h"
#include "common/testmain.h"
#include "core/startup.h"
#include "editor/additemcommand.h"
#include "editor/aligncommand.h"
#include "editor/cutitemcommand.h"
#include "editor/deletecommand.h"
#include "editor/editcommand.h"
#include "editor/groupcommand.h"
#include "editor/lineitemcommand.h"
#include "editor/modifyitemcommand.h"
#include "editor/movescommand.h"
#include "editor/multicopycommand.h"
#include "editor/pastecommand.h"
#include "editor/polygonitemcommand.h"
#include "editor/mirrorcommand.h"
#include "editor/sizecommand.h"
#include "editor/tablemovedcommand.h"
#include "editor/vtldrawscene.h"
#include "editor/zordercommand.h"
#include "items/itempropertyeditor.h"
#include "items/qitemgroup.h"
#include "items/qlinebasicitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qrectbasicitem.h"
#include "items/vtldrawhandlelayer.h"
#include "mainwindow/screensfixture.h"

#include <QGraphicsView>
#include <QTreeWidgetItemIterator>
#include <QUndoStack>
#include <QtTest>
#include <functional>

namespace {

// Property list of 60 entries, all empty but entry 19, which holds the control's ID. describeItem
// prints the whole list joined with "|", so a command that changes or loses any entry shows up in
// the compared text.
QStringList controlList(const QString &id)
{
    QStringList list;
    for (int i = 0; i < 60; ++i)
        list << QString();
    list[19] = id;
    return list;
}

// The returned group has no parent and is in no scene until the caller adds it to one. Its one
// child is a 40 by 20 rectangle, which is also the part that the table row drags.
QItemGroup *makeControl(const QString &id, QPointF at)
{
    auto *control = new QItemGroup;
    control->addToGroup(new QRectBasicItem(QRectF(0, 0, 40, 20), nullptr));
    control->setData(66537, controlList(id));
    control->setPos(at);
    control->setFlag(QGraphicsItem::ItemIsSelectable, true);
    control->setFlag(QGraphicsItem::ItemIsMovable, true);
    return control;
}

// The text holds the item's address, so an undo that puts back an equal copy instead of the same
// object counts as a difference. It also means that texts can be compared only within one run. A
// rank of 0 or more replaces the z value; the recursion passes none, so children print their z
// value as a number in both modes.
QString describeItem(QGraphicsItem *item, int depth, int rank = -1)
{
    QString text = QStringLiteral("%1%2 t%3 pos(%4,%5) z%6 rect(%7,%8,%9,%10) vis%11 id[%12]")
                       .arg(QString(depth * 2, QLatin1Char(' ')))
                       .arg(quintptr(item), 0, 16)
                       .arg(item->type())
                       .arg(item->pos().x()).arg(item->pos().y())
                       .arg(rank >= 0 ? QStringLiteral("#%1").arg(rank) : QString::number(item->zValue()))
                       .arg(item->sceneBoundingRect().x()).arg(item->sceneBoundingRect().y())
                       .arg(item->sceneBoundingRect().width()).arg(item->sceneBoundingRect().height())
                       .arg(item->isVisible())
                       .arg(item->data(66537).toStringList().join(QLatin1Char('|')));
    // The bounding rectangle alone would miss a vertex that moves inside it, so each point is
    // listed.
    if (auto *polygon = dynamic_cast<QGraphicsPolygonItem *>(item)) {
        for (QPointF p : polygon->polygon())
            text += QStringLiteral(" p(%1,%2)").arg(p.x()).arg(p.y());
    }
    // A line from (0,0) to (40,40) and its mirror image from (0,40) to (40,0) fill the same
    // rectangle; only the path elements tell them apart.
    if (auto *path = dynamic_cast<QGraphicsPathItem *>(item)) {
        const QPainterPath pp = path->path();
        for (int i = 0; i < pp.elementCount(); ++i)
            text += QStringLiteral(" e(%1,%2)").arg(pp.elementAt(i).x).arg(pp.elementAt(i).y);
    }
    if (VtlDrawItemBase *base = VtlDrawScene::drawBase(item)) {
        // Handles count only if the handle layer places them in the item's own scene; otherwise
        // the item is listed with 0. Only top-level items get the number, so a member of a group
        // adds nothing here.
        const int inScene = VtlDrawHandleLayer::sceneOf(base) == item->scene() ? int(base->handles.size()) : 0;
        if (depth == 0)
            text += QStringLiteral(" handles%1").arg(inScene);
    }
    text += QLatin1Char('\n');
    const QList<QGraphicsItem *> children = item->childItems();
    // childItems() comes in stacking order and is not sorted here, so a changed order among the
    // members of a group is a difference too.
    for (QGraphicsItem *child : children) {
        // The lock picture is the editor's mark on a locked item, no part of the screen.
        if (!VtlDrawItemBase::isEditorAid(child))
            text += describeItem(child, depth + 1);
    }
    return text;
}

// Control entries are hidden IDs whose order carries no meaning: they are listed sorted.
QString describeTreeItem(QTreeWidgetItem *item, int depth)
{
    QString text = QString(depth * 2, QLatin1Char(' ')) + item->text(0)
                   + (item->isHidden() ? QStringLiteral(" (hidden)") : QString()) + QLatin1Char('\n');
    QStringList children;
    for (int i = 0; i < item->childCount(); ++i)
        children << describeTreeItem(item->child(i), depth + 1);
    // Only the children of entries at depth 2 or deeper are sorted; the order of the levels above
    // is part of the state. Each string holds a whole subtree, so sorting moves an entry together
    // with its children and its hidden mark.
    if (depth >= 2)
        children.sort();
    return text + children.join(QString());
}

// Two screens: the second holds seven top-level items, two plain rectangles, a line, a polygon,
// two controls and a group of two controls, and the first holds one control. The member pointers
// let a row name its items directly, and each test builds its own fixture, so no edit carries over
// to the next.
class EditFixture : public ScreensFixture
{
public:
    VtlDrawScene *s0 = nullptr, *s1 = nullptr;
    QRectBasicItem *rect = nullptr, *rect2 = nullptr;
    QLineBasicItem *line = nullptr;
    QPolygonBasicItem *polygon = nullptr;
    QItemGroup *button = nullptr, *other = nullptr, *userGroup = nullptr;

    EditFixture() : ScreensFixture({0, 0})
    {
        s0 = scene(0);
        s1 = scene(1);

        rect = add(s1, new QRectBasicItem(QRectF(10, 10, 50, 30), nullptr));
        rect2 = add(s1, new QRectBasicItem(QRectF(100, 10, 20, 60), nullptr));
        QPainterPath path(QPointF(0, 0));
        path.lineTo(40, 40);
        line = add(s1, new QLineBasicItem(path, nullptr));
        line->setPos(200, 200);
        polygon = add(s1, new QPolygonBasicItem(QPolygonF({QPointF(0, 0), QPointF(30, 0), QPointF(15, 20)})));
        polygon->setPos(50, 50);
        button = add(s1, makeControl(QStringLiteral("SB0001"), QPointF(300, 100)));
        other = add(s1, makeControl(QStringLiteral("MF0002"), QPointF(300, 200)));
        // A user group of two controls, as the group command makes it.
        userGroup = new QItemGroup;
        userGroup->addToGroup(makeControl(QStringLiteral("SB0003"), QPointF(500, 100)));
        userGroup->addToGroup(makeControl(QStringLiteral("SB0004"), QPointF(500, 200)));
        // The same mark is expected on a group made by groupCommand, see
        // groupingKeepsTreeAndLocksOpen.
        userGroup->setData(66536, 199);
        userGroup->setFlag(QGraphicsItem::ItemIsSelectable, true);
        add(s1, userGroup);
        // With an item on the first screen too, a command that touches the wrong scene changes the
        // state text.
        add(s0, makeControl(QStringLiteral("SB0005"), QPointF(10, 10)));

        // addItemToTree is given no screen, so the current index is set to the screen of the items
        // before the calls and put back to 0 afterwards.
        screens.currentSceneIndex = 1;
        for (QItemGroup *control : {button, other})
            screens.addItemToTree(control);
        // The members of the group get tree entries, the group itself does not.
        for (QGraphicsItem *member : userGroup->childItems())
            screens.addItemToTree(member);
        screens.currentSceneIndex = 0;
        screens.addItemToTree(s0->topLevelItems().first());
        tree.upDatetreeScreenItem();
        // The editor shows the first screen; the edits happen on the second.
        view->setScene(s0);
        // Tests count the steps on the stack, so it has to start empty.
        project.undoStack->clear();
    }

    // Puts an item into a scene with its handles and hands it back with its own type. The
    // selectable flag matters to select(): Qt ignores setSelected(true) on an item without it. The
    // handles are made once the item is in the scene.
    template<typename T>
    T *add(VtlDrawScene *scene, T *item)
    {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        scene->addItemWithZ(item, -1);
        EditCommand::createTrackers(item, scene);
        return item;
    }

    // Many of the commands are given only the scene and find their items through its selection, so
    // this has to run before such a command is built. The selection is not part of state().
    void select(VtlDrawScene *scene, const QList<QGraphicsItem *> &items)
    {
        scene->clearSelection();
        for (QGraphicsItem *item : items)
            item->setSelected(true);
    }

    // exactZ: z values as numbers; otherwise the stacking rank of each top-level item, since
    // putting an item back on top may give it another number for the same place.
    QString state(bool exactZ = true) const
    {
        QString text;
        // Every scene is described, not just the edited one, so side effects on the other screen
        // are caught.
        for (VtlDrawScene *scene : project.sceneList) {
            text += QStringLiteral("scene %1\n").arg(scene->sceneName);
            int owned = 0;
            const VtlDrawHandleLayer *layer = VtlDrawHandleLayer::of(scene, false);
            // A scene without a handle layer has no handles and counts as 0.
            const int handles = layer ? layer->handleCount() : 0;
            const QList<QGraphicsItem *> top = scene->topLevelItems();
            // Items are listed by address so that a line keeps its place when the stacking
            // changes. The rank still comes from the unsorted list, where index 0 is the topmost
            // item: an item found at index 2 prints "#2" wherever its line ends up.
            QList<QGraphicsItem *> sorted = top;
            std::sort(sorted.begin(), sorted.end());
            for (QGraphicsItem *item : sorted) {
                text += describeItem(item, 0, exactZ ? -1 : int(top.indexOf(item)));
                if (VtlDrawItemBase *base = VtlDrawScene::drawBase(item)) {
                    // A handle left behind by a removed item raises the count of the layer but not
                    // this sum, so the two numbers in the text drift apart.
                    owned += VtlDrawHandleLayer::sceneOf(base) == scene ? int(base->handles.size()) : 0;
                }
            }
            // No handle is left in a scene without its item.
            text += QStringLiteral("handles in scene %1, of its items %2\n").arg(handles).arg(owned);
        }
        text += describeTreeItem(tree.rootNode, 0);
        QSet<QTreeWidgetItem *> live;
        // The iterator wants a non-const widget, while state() is const; the walk only reads.
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(&treeWidget)); *it; ++it)
            live.insert(*it);
        int stale = 0;
        // Entries are looked up by address and never dereferenced, so one that was already deleted
        // is counted as stale instead of crashing the test.
        for (QTreeWidgetItem *entry : tree.controlEntries)
            stale += live.contains(entry) ? 0 : 1;
        text += QStringLiteral("control entries %1, stale %2\n").arg(tree.controlEntries.size()).arg(stale);
        return text;
    }
};

// The lines in which two states differ, for a readable failure.
QString difference(const QString &actual, const QString &expected)
{
    // Lines are compared by index, counted from 0. If one text has an extra line, the lines after
    // it are shifted and may be listed as well.
    const QStringList a = actual.split(QLatin1Char('\n')), e = expected.split(QLatin1Char('\n'));
    QString text;
    for (int i = 0; i < qMax(a.size(), e.size()); ++i) {
        // value() gives an empty string past the end, so surplus lines of the longer text are
        // shown against nothing.
        const QString x = a.value(i), y = e.value(i);
        // Both texts go in with one arg(x, y) call: a percent sign followed by a digit inside the
        // first is then not taken for a place marker of the second.
        if (x != y)
            text += QStringLiteral("\n  line %1\n    actual:   %2\n    expected: %3").arg(i).arg(x, y);
    }
    return text;
}

// QFAIL returns from the function it stands in, so this has to be used directly in a test
// function; inside a helper it would end only the helper. Each argument is evaluated once.
#define COMPARE_STATE(actual, expected) \
    do { \
        const QString a_ = (actual), e_ = (expected); \
        if (a_ != e_) \
            QFAIL(qPrintable(difference(a_, e_))); \
    } while (false)

// Makes the editor's change and returns the command it pushes.
using Edit = std::function<QUndoCommand *(EditFixture &)>;

} // namespace

// Lets QVariant carry the function, which the data column and QFETCH need. It has to stand outside
// the anonymous namespace because it specializes a Qt template.
Q_DECLARE_METATYPE(Edit)

class TestUndoCommands : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each data row.
    void init()
    {
        englishUi = false;
        Startup::registerMetaTypes();
    }
    void doUndoRedoUndo_data();
    void doUndoRedoUndo();
    void moveRedoComparesFuzzily();
    void zOrderRestoresExactValues();
    void groupingKeepsTreeAndLocksOpen();
    void polygonKeepsItsPlaceAfterMove();
};

// Each row stores a function instead of a finished command, because the rows are built before any
// fixture exists. The function may already change the items and then hands over a command not yet
// pushed; the first push calls its redo.
void TestUndoCommands::doUndoRedoUndo_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("changesItems");
    // Whether undo and redo bring the scene they change into the view; an edit made in place
    // (the mirror, a table's parts) leaves the view as it is.
    QTest::addColumn<bool>("showsItsScene");

    // The items are moved before the command exists, so it is given the old positions: the button
    // goes from (300,100) to (315,105), and the command gets (300,100).
    QTest::newRow("move") << Edit([](EditFixture &p) -> QUndoCommand * {
        const QList<QGraphicsItem *> items{p.rect, p.button};
        const QList<QPointF> old{p.rect->pos(), p.button->pos()};
        p.rect->moveBy(15, 5);
        p.button->moveBy(15, 5);
        return new MovesCommand(p.s1, items, old);
    }) << true << true;
    // Size and corner are read before the width changes; afterwards the old values would be gone.
    QTest::newRow("size") << Edit([](EditFixture &p) -> QUndoCommand * {
        const QSizeF size = p.rect->sceneBoundingRect().size();
        const QPointF at = p.rect->sceneBoundingRect().topLeft();
        ItemPropertyEditor(p.rect).setWidth(90);
        return new SizeCommand(p.s1, p.rect, size, at);
    }) << true << true;
    // Both items are handed over, though only the second is resized, so undo also has to leave an
    // unchanged item as it was.
    QTest::newRow("align") << Edit([](EditFixture &p) -> QUndoCommand * {
        const QList<QGraphicsItem *> items{p.rect, p.rect2};
        const QList<QSizeF> sizes{p.rect->sceneBoundingRect().size(), p.rect2->sceneBoundingRect().size()};
        const QList<QPointF> at{p.rect->sceneBoundingRect().topLeft(), p.rect2->sceneBoundingRect().topLeft()};
        ItemPropertyEditor(p.rect2).setWidth(p.rect->boundingRect().width());
        return new AlignCommand(p.s1, items, sizes, at);
    }) << true << true;
    // The end point goes from (40,40) to (80,10) in the line's own coordinates; its position
    // (200,200) is not touched.
    QTest::newRow("line") << Edit([](EditFixture &p) -> QUndoCommand * {
        const QPainterPath old = p.line->path();
        QPainterPath path(QPointF(0, 0));
        path.lineTo(80, 10);
        p.line->setPath(path);
        return new LineItemCommand(p.s1, p.line, old, path);
    }) << true << true;
    // Moving the third point from (15,20) to (15,60) makes the polygon taller, so its scene
    // rectangle changes with its points.
    QTest::newRow("polygon") << Edit([](EditFixture &p) -> QUndoCommand * {
        const QPolygonF old = p.polygon->polygon();
        QPolygonF moved = old;
        moved[2] = QPointF(15, 60);
        p.polygon->setPolygon(moved);
        return new PolygonItemCommand(p.s1, p.polygon, old, moved);
    }) << true << true;
    // The row takes the old rectangle out of the scene but does not add the copy itself; both are
    // handed to the command.
    QTest::newRow("modify") << Edit([](EditFixture &p) -> QUndoCommand * {
        QGraphicsItem *copy = p.rect->Clone();
        copy->setPos(p.rect->pos());
        p.s1->removeItemAndTrackers(p.rect);
        copy->setSelected(true);
        return new ModifyItemCommand(p.rect, copy, p.s1);
    }) << true << true;
    // A shape without a tree entry, a single control and a group whose entries belong to its
    // members: the delete has to handle all three at once.
    QTest::newRow("delete") << Edit([](EditFixture &p) -> QUndoCommand * {
        p.select(p.s1, {p.rect, p.button, p.userGroup});
        return new DeleteCommand(p.s1);
    }) << true << true;
    QTest::newRow("add shape") << Edit([](EditFixture &p) -> QUndoCommand * {
        auto *shape = new QRectBasicItem(QRectF(0, 0, 10, 10), nullptr);
        p.add(p.s1, shape);
        return new addItemToScence(p.s1, shape, true);
    }) << true << true;
    // Unlike addItemToTree, this call is told the screen, so the current index can stay at 0.
    QTest::newRow("place control") << Edit([](EditFixture &p) -> QUndoCommand * {
        QItemGroup *control = makeControl(QStringLiteral("SB0009"), QPointF(600, 300));
        p.add(p.s1, control);
        p.tree.addItemToSceneTree(control, 1);
        p.tree.upDatetreeScreenItem();
        return new addItemToScence(p.s1, control, true);
    }) << true << true;
    // The items are already out of scene and tree when the command gets them. The line is passed
    // to removeItemsFromTree as well, though it has no entry there.
    QTest::newRow("cut") << Edit([](EditFixture &p) -> QUndoCommand * {
        const QList<QGraphicsItem *> items{p.button, p.userGroup, p.line};
        for (QGraphicsItem *item : items)
            p.s1->removeItemAndTrackers(item);
        p.tree.removeItemsFromTree(items);
        return new cutItemCommand(p.s1, items, true);
    }) << true << true;
    QTest::newRow("paste") << Edit([](EditFixture &p) -> QUndoCommand * {
        QItemGroup *a = makeControl(QStringLiteral("SB0010"), QPointF(20, 300));
        QItemGroup *b = makeControl(QStringLiteral("MF0011"), QPointF(80, 300));
        p.screens.currentSceneIndex = 1;
        for (QItemGroup *item : {a, b}) {
            p.add(p.s1, item);
            p.screens.addItemToTree(item);
        }
        // The index has to be back at 0 before the push: doUndoRedoUndo expects undo to set it to
        // 1, and would prove nothing if it were 1 already.
        p.screens.currentSceneIndex = 0;
        p.tree.upDatetreeScreenItem();
        return new pasteCommand(p.s1, {a, b}, true);
    }) << true << true;
    QTest::newRow("multiple copy") << Edit([](EditFixture &p) -> QUndoCommand * {
        QList<QGraphicsItem *> copies;
        // The copies get the IDs SB0020 to SB0022 and stand at x = 20, 70 and 120.
        for (int i = 0; i < 3; ++i) {
            QItemGroup *copy = makeControl(QStringLiteral("SB00%1").arg(20 + i), QPointF(20 + 50 * i, 400));
            p.add(p.s1, copy);
            p.tree.addItemToSceneTree(copy, 1);
            copies << copy;
        }
        p.tree.upDatetreeScreenItem();
        return new multiCopyCommand(p.s1, copies, p.button, true);
    }) << true << true;
    QTest::newRow("bring to top") << Edit([](EditFixture &p) -> QUndoCommand * {
        p.select(p.s1, {p.rect});
        return new bringtopCommand(p.s1);
    }) << true << true;
    QTest::newRow("send to bottom") << Edit([](EditFixture &p) -> QUndoCommand * {
        p.select(p.s1, {p.userGroup});
        return new bringBottomCommand(p.s1);
    }) << true << true;
    // This needs an item above the selected one. On the topmost item the same command changes
    // nothing, as zOrderRestoresExactValues checks.
    QTest::newRow("one up") << Edit([](EditFixture &p) -> QUndoCommand * {
        p.select(p.s1, {p.rect2});
        return new zValueUpChangeCommand(p.s1);
    }) << true << true;
    QTest::newRow("one down") << Edit([](EditFixture &p) -> QUndoCommand * {
        p.select(p.s1, {p.button});
        return new zValueDownChangeCommand(p.s1);
    }) << true << true;
    // With two items selected the command is expected to leave the whole state alone, hence the
    // two false columns.
    QTest::newRow("z order without one selection") << Edit([](EditFixture &p) -> QUndoCommand * {
        p.select(p.s1, {p.rect, p.rect2});
        return new bringtopCommand(p.s1);
    }) << false << false;
    QTest::newRow("group") << Edit([](EditFixture &p) -> QUndoCommand * {
        p.select(p.s1, {p.button, p.rect, p.other});
        return new groupCommand(p.s1);
    }) << true << true;
    // A single item is not worth a group: the state has to stay the same.
    QTest::newRow("group of one") << Edit([](EditFixture &p) -> QUndoCommand * {
        p.select(p.s1, {p.button});
        return new groupCommand(p.s1);
    }) << false << false;
    QTest::newRow("ungroup") << Edit([](EditFixture &p) -> QUndoCommand * {
        p.select(p.s1, {p.userGroup});
        return new disgroupCommand(p.s1);
    }) << true << true;
    // The third argument is false here because the line has not been mirrored yet; the first redo,
    // run by the push, does it.
    QTest::newRow("mirror a line, mirrored by the first redo") << Edit([](EditFixture &p) -> QUndoCommand * {
        p.select(p.s1, {p.line});
        return new mirrorCommand(p.s1, 1, false);
    }) << true << false;
    QTest::newRow("mirror a polygon, mirrored before") << Edit([](EditFixture &p) -> QUndoCommand * {
        p.select(p.s1, {p.polygon});
        // The outline has to be taken before the points are flipped, since undo needs the shape
        // from before.
        const QVariant before = mirrorCommand::outline(p.polygon);
        QPolygonF flipped = p.polygon->polygon();
        // The polygon is 20 high, so y becomes 20 - y: (15,20) turns into (15,0) and (0,0) into
        // (0,20), and the shape stays within the same rectangle.
        for (QPointF &point : flipped)
            point.setY(20 - point.y());
        p.polygon->setPolygon(flipped);
        return new mirrorCommand(p.s1, 16, true, before);
    }) << true << false;
    QTest::newRow("table parts dragged") << Edit([](EditFixture &p) -> QUndoCommand * {
        QList<QRectF> old, moved;
        // The rectangles hold each part's position within the control, not in the scene. Both
        // lists are filled in the same loop, so old and new match by index.
        for (QGraphicsItem *part : p.button->childItems()) {
            old << QRectF(part->pos(), part->boundingRect().size());
            part->moveBy(7, 3);
            moved << QRectF(part->pos(), part->boundingRect().size());
        }
        return new tableMovedCommand(p.s1, p.button, moved, old, 1);
    }) << true << false;
}

// Compares exact z values after each undo, but only stacking ranks after the redo. The second undo
// catches a command whose redo leaves it with other data than the first push did.
void TestUndoCommands::doUndoRedoUndo()
{
    QFETCH(Edit, edit);
    QFETCH(bool, changesItems);
    QFETCH(bool, showsItsScene);
    EditFixture p;
    const QString before = p.state();

    // Each step on its own marks the project, from a saved state: a step that does not is
    // lost on close without a question.
    p.project.setSaved(true);
    // push() runs redo at once, so the state read next is the one after the first redo.
    p.project.undoStack->push(edit(p));
    const QString done = p.state(false);
    QCOMPARE(p.state() != before, changesItems);
    // (A step that changes nothing is never pushed by the editor: its flag is not held.)
    QVERIFY(!changesItems || !p.project.saved);

    p.project.setSaved(true);
    p.project.undoStack->undo();
    COMPARE_STATE(p.state(), before);
    QVERIFY2(!changesItems || !p.project.saved, "undo marks the project");
    if (changesItems && showsItsScene) {
        // The step was made on the second screen while the first was shown.
        QCOMPARE(p.view->scene(), p.s1);
        QCOMPARE(p.screens.currentSceneIndex, 1);
        // View and index go back to the first screen, so that the redo has to switch by itself;
        // otherwise the check after it would pass without any switch.
        p.view->setScene(p.s0);
        p.screens.currentSceneIndex = 0;
    }
    p.project.setSaved(true);
    p.project.undoStack->redo();
    COMPARE_STATE(p.state(false), done);
    QVERIFY2(!changesItems || !p.project.saved, "redo marks the project");
    if (changesItems && showsItsScene)
        QCOMPARE(p.view->scene(), p.s1);
    p.project.setSaved(true);
    p.project.undoStack->undo();
    COMPARE_STATE(p.state(), before);
    QVERIFY(!changesItems || !p.project.saved);
}

// Checks that moves of the same item stay separate steps. The command has an id, and QUndoStack
// offers merging to neighbouring commands with equal ids, so only a refused merge leaves two steps
// on the stack.
void TestUndoCommands::moveRedoComparesFuzzily()
{
    EditFixture p;
    const QPointF old = p.rect->pos();
    p.rect->setPos(old + QPointF(5, 0));
    auto *move = new MovesCommand(p.s1, {p.rect}, {old});
    QCOMPARE(move->id(), 12345);
    p.project.undoStack->push(move);
    // The old position given here is the current one, so this step moves nothing, yet it has to
    // count as a step of its own.
    p.project.undoStack->push(new MovesCommand(p.s1, {p.rect}, {p.rect->pos()}));
    // Two pushes are two steps: undoing the second leaves the first move in place.
    QCOMPARE(p.project.undoStack->count(), 2);
    p.project.undoStack->undo();
    QCOMPARE(p.rect->pos(), old + QPointF(5, 0));
    p.project.undoStack->undo();
    QCOMPARE(p.rect->pos(), old);
    // A drift of 1e-13 is no move for the redo.
    p.rect->setPos(old + QPointF(5 + 1e-13, 0));
    p.project.undoStack->redo();
    QCOMPARE(p.rect->pos().x(), old.x() + 5 + 1e-13);
}

// Works on the first scene, emptied first, with three equal rectangles that differ only in their z
// values.
void TestUndoCommands::zOrderRestoresExactValues()
{
    EditFixture p;
    VtlDrawScene *scene = p.s0;
    const QList<QGraphicsItem *> old = scene->topLevelItems();
    for (QGraphicsItem *item : old)
        scene->removeItemAndTrackers(item);
    QGraphicsItem *a = p.add(scene, new QRectBasicItem(QRectF(0, 0, 5, 5), nullptr));
    QGraphicsItem *b = p.add(scene, new QRectBasicItem(QRectF(0, 0, 5, 5), nullptr));
    QGraphicsItem *c = p.add(scene, new QRectBasicItem(QRectF(0, 0, 5, 5), nullptr));
    // Uneven values on purpose: the command renumbers from the bottom, so b, c and a get 1, 2 and
    // 3, and undo has to bring back 0.5, 7 and 7.25 instead of any whole numbers in the same
    // order.
    a->setZValue(0.5);
    b->setZValue(7);
    c->setZValue(7.25);
    p.select(scene, {a});
    p.project.undoStack->push(new bringtopCommand(scene));
    QCOMPARE(a->zValue(), 3.0);
    QCOMPARE(c->zValue(), 2.0);
    QCOMPARE(b->zValue(), 1.0);
    p.project.undoStack->undo();
    QCOMPARE(a->zValue(), 0.5);
    QCOMPARE(b->zValue(), 7.0);
    QCOMPARE(c->zValue(), 7.25);
    // One step up on the topmost item changes nothing: no step, and the project stays saved.
    p.select(scene, {c});
    p.project.undoStack->clear();
    p.project.saved = true;
    auto *up = new zValueUpChangeCommand(scene);
    // Asked before the push, because the stack deletes a command that turns out obsolete after its
    // first redo. The pointer must not be used after that; the count of 0 below shows that the
    // command was dropped.
    QVERIFY(!up->changesAnything());
    p.project.undoStack->push(up);
    QCOMPARE(c->zValue(), 7.25);
    QCOMPARE(b->zValue(), 7.0);
    QCOMPARE(p.project.undoStack->count(), 0);
    QVERIFY(p.project.saved);
}

// Follows a group command through do and undo, then an ungroup, and watches what the state text
// does not hold: flags, selection and the ungroup switch.
void TestUndoCommands::groupingKeepsTreeAndLocksOpen()
{
    EditFixture p;
    p.button->setFlag(QGraphicsItem::ItemIsMovable, false);   // locked
    const int entries = p.tree.controlEntries.size();
    p.select(p.s1, {p.button, p.other});
    // Cleared first, so that the check after the push shows that the command sets it.
    p.ungroupEnabled = false;
    auto *group = new groupCommand(p.s1);
    p.project.undoStack->push(group);
    QCOMPARE(group->group->data(66536).toInt(), 199);
    QVERIFY(p.ungroupEnabled);
    // Members cannot be selected on their own while they are in the group. Undo has to give the
    // flag back, or selecting them again would have no effect.
    QVERIFY(!(p.button->flags() & QGraphicsItem::ItemIsSelectable));
    QCOMPARE(group->group->handles.size(), group->group->handleCount());
    // Grouping moves controls to another parent but keeps their tree entries, so the count stays
    // the same in every step of this test.
    QCOMPARE(p.tree.controlEntries.size(), entries);
    p.project.undoStack->undo();
    // The button was locked before grouping and is movable after undo: the lock is not brought
    // back.
    QVERIFY(p.button->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(p.button->isSelected() && p.other->isSelected());
    QCOMPARE(p.tree.controlEntries.size(), entries);

    // Ungrouping brings the members out above every other item.
    p.select(p.s1, {p.userGroup});
    // The highest z value is taken before the ungroup and leaves out the group itself, which is
    // about to be dissolved.
    double top = 0;
    for (QGraphicsItem *item : p.s1->topLevelItems()) {
        if (item != p.userGroup)
            top = qMax(top, item->zValue());
    }
    p.project.undoStack->push(new disgroupCommand(p.s1));
    // topLevelItems() starts with the topmost item and the group has two members, so the first two
    // entries have to be those members.
    const QList<QGraphicsItem *> front = p.s1->topLevelItems().mid(0, 2);
    for (QGraphicsItem *member : front)
        QVERIFY(member->zValue() > top);
    QCOMPARE(p.tree.controlEntries.size(), entries);
}

// Dragging the second point from (30,0) to (40,0) widens the polygon, which stands at (50,50).
// Undo has to restore both the points and the place in the scene.
void TestUndoCommands::polygonKeepsItsPlaceAfterMove()
{
    EditFixture p;
    const QRectF placed = p.polygon->sceneBoundingRect();
    const QPolygonF old = p.polygon->polygon();
    QPolygonF dragged = old;
    dragged[1] = QPointF(40, 0);
    p.polygon->setPolygon(dragged);
    p.project.undoStack->push(new PolygonItemCommand(p.s1, p.polygon, old, dragged));
    // Several rounds, because a small shift made by each undo or redo would add up and show.
    for (int i = 0; i < 3; ++i) {
        p.project.undoStack->undo();
        QCOMPARE(p.polygon->polygon(), old);
        QCOMPARE(p.polygon->sceneBoundingRect(), placed);
        p.project.undoStack->redo();
        QCOMPARE(p.polygon->polygon(), dragged);
    }
}

VTL_TEST_MAIN(TestUndoCommands)
#include "tst_undocommands.moc"
