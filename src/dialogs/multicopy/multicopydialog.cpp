/*
 * Builds the multiple copy dialog by hand and, on OK, fills a grid with copies of the selected
 * item. A clone outside the scene serves as the first cell; each line is filled from its first
 * cell, and the first cell of the next line is cloned from the source. Every copy gets new IDs and
 * tree entries as it is made. The list of copies keeps this order, which later decides the address
 * each one gets, and finally goes to the undo stack as one command.
 */
#include "dialogs/multicopy/multicopydialog.h"
#include "items/controlids.h"
#include "editor/editcommand.h"

#include "editor/multicopycommand.h"
#include "editor/editorhost.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"
#include "items/itemtools.h"
#include "items/qarcbasicitem.h"
#include "items/qitemgroup.h"
#include "items/qroundedrectbasic.h"
#include "items/vtldrawitembase.h"
#include "items/vtlitemdata.h"
#include "project/project.h"
#include "project/projectcontext.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QUndoStack>

namespace {

// Creates a child widget under the object name that the slots and findChild look for. A group box
// keeps its caption in "title", the other widgets used here in "text".
template <class W>
W *make(QWidget *parent, const char *name, const QRect &geometry, const QString &text = QString())
{
    auto *w = new W(parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(geometry);
    if (!text.isEmpty())
        w->setProperty(qobject_cast<QGroupBox *>(w) ? "title" : "text", text);
    return w;
}

QSpinBox *spin(QWidget *parent, const char *name, const QRect &geometry, int minimum, int maximum, int value)
{
    // The range comes first, because QSpinBox cuts a value to the range it has at that moment.
    auto *s = make<QSpinBox>(parent, name, geometry);
    s->setRange(minimum, maximum);
    s->setValue(value);
    return s;
}

using EditCommand::isUserGroup;

// Hands out IDs that no item of the project carries yet: the numeric item IDs and the
// text IDs of the controls (prefix and a number of at least four digits). Scanning once
// keeps a large grid from rescanning every scene for every copy.
class FreshIds
{
public:
    explicit FreshIds(Project &project) : project(project), nextNumber(project.nextItemId()) {}

    // Gives the item a new number and, if its kind has a prefix, a new text ID. Only user groups
    // are entered, at any depth; the children of other items are left as the clone made them.
    void renew(QGraphicsItem *item)
    {
        if (VtlDrawItemBase *base = VtlDrawScene::drawBase(item)) {
            base->itemId = nextNumber++;
            project.reserveItemId(base->itemId, true);
        }
        const QString prefix = ControlIds::renewalPrefix(item);
        if (!prefix.isEmpty()) {
            QSet<int> &taken = usedNumbers(prefix);
            const QString fresh = ControlIds::firstFree(prefix, taken);
            // The number is cut back out of the ID, so that no later copy gets it again: "AB0012"
            // with the prefix "AB" gives 12.
            taken.insert(fresh.mid(prefix.size()).toInt());
            ControlIds::setId(item, fresh);
        }
        if (isUserGroup(item)) {
            const QList<QGraphicsItem *> members = item->childItems();
            for (QGraphicsItem *member : members)
                renew(member);
        }
    }

private:
    // Scans the project's scenes on the first request for a prefix and answers from the hash
    // afterwards. Use the reference before asking for another prefix, since an insertion may move
    // the entries; renew is done with it before it recurses.
    QSet<int> &usedNumbers(const QString &prefix)
    {
        auto it = used.find(prefix);
        if (it != used.end())
            return *it;
        QSet<int> &numbers = used[prefix];
        for (VtlDrawScene *scene : std::as_const(project.sceneList))
            ControlIds::collectUsed(scene->items(), prefix, numbers);
        return numbers;
    }

    Project &project;
    int nextNumber;
    QHash<QString, QSet<int>> used;
};

// A user group gets no entry of its own; its members are entered instead, through nested groups
// too.
void addTreeEntries(QGraphicsItem *item, VtlDrawScene *scene)
{
    if (isUserGroup(item)) {
        const QList<QGraphicsItem *> members = item->childItems();
        for (QGraphicsItem *member : members)
            addTreeEntries(member, scene);
        return;
    }
    SceneHost::of(scene)->frame().addItemToTree(item, scene);
}

} // namespace

QMultiCopy::QMultiCopy(Project &project, VtlDrawScene *scene, QWidget *parent)
    : QDialog(parent), project(project), scene(scene)
{
    setObjectName(QStringLiteral("QMultiCopy"));
    resize(643, 344);
    auto *typeBox = make<QGroupBox>(this, "groupBox", QRect(320, 20, 281, 41), tr("类型"));
    make<QRadioButton>(typeBox, "Interval", QRect(40, 20, 91, 16), tr("间隔型"))->setChecked(true);

    auto *xBox = make<QGroupBox>(this, "groupBox_2", QRect(10, 20, 291, 121), tr("X方向属性"));
    make<QLabel>(xBox, "label", QRect(20, 30, 121, 21), tr("X方向数量："));
    Column = spin(xBox, "Column", QRect(150, 30, 121, 22), 1, 99, 5);
    make<QLabel>(xBox, "label_2", QRect(20, 70, 121, 21), tr("X方向间隔："));
    Column_Interval = spin(xBox, "Column_Interval", QRect(150, 70, 121, 22), 0, 800, 10);

    auto *yBox = make<QGroupBox>(this, "groupBox_3", QRect(10, 160, 291, 111), tr("Y方向属性"));
    make<QLabel>(yBox, "label_3", QRect(20, 30, 121, 21), tr("Y方向数量："));
    Row = spin(yBox, "Row", QRect(150, 30, 121, 22), 1, 99, 5);
    make<QLabel>(yBox, "label_4", QRect(20, 70, 121, 21), tr("Y方向间隔："));
    Row_Interval = spin(yBox, "Row_Interval", QRect(150, 70, 121, 22), 0, 480, 10);

    auto *addrBox = make<QGroupBox>(this, "groupBox_4", QRect(320, 80, 281, 191), tr("地址设置"));
    if_Increse_Address = make<QCheckBox>(addrBox, "if_Increse_Address", QRect(20, 30, 131, 16), tr("是否地址递增"));
    Increse_Right = make<QRadioButton>(addrBox, "Increse_Right", QRect(20, 60, 101, 16), tr("地址右增"));
    Increse_Right->setChecked(true);
    Increse_Down = make<QRadioButton>(addrBox, "Increse_Down", QRect(20, 90, 101, 16), tr("地址下增"));
    make<QLabel>(addrBox, "label_5", QRect(20, 120, 141, 21), tr("地址递增间隔："));
    Increse_Interval = spin(addrBox, "Increse_Interval", QRect(170, 120, 91, 21), 0, 256, 1);

    make<QPushButton>(this, "OK", QRect(400, 300, 75, 23), tr("确定"));
    make<QPushButton>(this, "cancel", QRect(530, 300, 75, 23), tr("取消"));

    // Connects the on_<object>_<signal> slots by object name, so it has to follow the creation of
    // the widgets, and renaming "OK" or "cancel" would cut the button off.
    QMetaObject::connectSlotsByName(this);
    on_if_Increse_Address_clicked(false);
    directionGroup = new QButtonGroup(this);
    directionGroup->addButton(Increse_Right, 1);
    directionGroup->addButton(Increse_Down, 2);
    setWindowTitle(tr("多重复制"));
}

void QMultiCopy::on_if_Increse_Address_clicked(bool checked)
{
    for (const char *name : {"Increse_Down", "Increse_Right", "label_5", "Increse_Interval"}) {
        if (auto *w = findChild<QWidget *>(QLatin1String(name)))
            w->setVisible(checked);
    }
}

void QMultiCopy::on_OK_clicked()
{
    // Without a scene, or with any number of selected items but one, the dialog closes and changes
    // nothing.
    const QList<QGraphicsItem *> selected = scene ? scene->selectedItems() : QList<QGraphicsItem *>();
    if (selected.size() != 1) {
        accept();
        return;
    }
    QGraphicsItem *source = selected.first();
    const int width = int(source->boundingRect().width());
    const int height = int(source->boundingRect().height());
    const int columns = Column->value();
    const int rows = Row->value();
    const int columnStep = width + Column_Interval->value();
    const int rowStep = height + Row_Interval->value();
    const double sceneWidth = scene->sceneRect().width();
    const double sceneHeight = scene->sceneRect().height();

    QGraphicsItem *first = nullptr;
    // This clone is only the template for the first line. Unlike the source, it has its geometry
    // in the form that edges() expects.
    ItemTools::cloneItem(first, source);
    if (!first) {
        accept();
        return;
    }
    // Rounded rectangles and arcs keep their place in their position; the other clones
    // carry the geometry in scene coordinates at position (0, 0).
    auto placedAtPos = [](const QGraphicsItem *item) {
        return item->type() == QRoundedRectBasic::Type || item->type() == QArcBasicItem::Type;
    };
    auto edges = [&](const QGraphicsItem *t) {
        return placedAtPos(t) ? t->sceneBoundingRect() : t->boundingRect();
    };

    FreshIds ids(project);
    QList<QGraphicsItem *> copies;
    auto makeCopy = [&](QGraphicsItem *from, double ox, double oy) -> QGraphicsItem * {
        QGraphicsItem *copy = nullptr;
        ItemTools::cloneItem(copy, from);
        if (!copy)
            return nullptr;
        scene->addItemWithZ(copy, -1.0);
        copies.append(copy);
        if (placedAtPos(copy))
            copy->setPos(copy->sceneBoundingRect().topLeft() + QPointF(ox, oy));
        else
            copy->setPos(ox, oy);
        copy->setFlag(QGraphicsItem::ItemIsMovable, true);
        copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
        // Each copy is an item of its own: its own IDs and its own tree entries, so that
        // undoing the copy never takes the source's entry with it.
        ids.renew(copy);
        addTreeEntries(copy, scene);
        return copy;
    };

    // The chosen direction sets the order in which copies are made. With 5 columns by rows, copies
    // 0 to 3 complete the first row and copy 4 starts the second; the source itself is the first
    // cell.
    const bool byRows = directionGroup->checkedId() != 2;
    QGraphicsItem *line = first;
    const int lines = byRows ? rows : columns;
    const int cells = byRows ? columns : rows;
    for (int r = 0; r < lines && line; ++r) {
        const QRectF e = edges(line);
        for (int j = 1; j < cells; ++j) {
            // A copy may touch the scene's border but not cross it: with a right edge at 150, a
            // step of 110 and a width of 800, j = 5 ends at 700 and j = 6, at 810, stops the line.
            if (byRows ? e.right() + j * columnStep > sceneWidth : e.bottom() + j * rowStep > sceneHeight)
                break;
            makeCopy(line, byRows ? j * columnStep : 0, byRows ? 0 : j * rowStep);
        }
        if (r == lines - 1)
            break;
        // For rounded rectangles and arcs, edges() gives the line's present place, so the next
        // line is one step on. For others it gives the unshifted geometry, so the distance counts
        // from the first line: with a rowStep of 60 and r = 2, 60 against 180.
        const double step = placedAtPos(line) ? 1 : r + 1;
        if (byRows ? e.bottom() + step * rowStep > sceneHeight : e.right() + step * columnStep > sceneWidth)
            break;
        line = makeCopy(source, byRows ? 0 : (r + 1) * columnStep, byRows ? (r + 1) * rowStep : 0);
    }
    // The template never entered the scene, so it has to be freed here.
    delete first;
    SceneHost::of(scene)->frame().refreshTree();

    if (if_Increse_Address->isChecked() && source->type() == QItemGroup::Type) {
        if (auto *control = dynamic_cast<QItemGroup *>(source)) {
            const QList<PlcAddress> addresses = control->multiCopyAddresses();
            // One entry per address of the source, each holding that address counted on for the
            // copies: counted[k][i] is address k of copy i.
            QList<QVector<PlcAddress>> counted;
            const QVector<PlcLink> links = project.context().plcLinks();
            for (const PlcAddress &a : addresses)
                counted.append(a.multiCopy(Increse_Interval->value(), int(copies.size()), links));
            for (int i = 0; i < copies.size() && !addresses.isEmpty(); ++i) {
                auto *copy = dynamic_cast<QItemGroup *>(copies.at(i));
                if (!copy)
                    continue;
                QList<PlcAddress> own;
                for (const QVector<PlcAddress> &v : std::as_const(counted)) {
                    if (i < v.size())
                        own.append(v.at(i));
                }
                // An address range that ran out leaves the copy with the source's addresses.
                if (own.size() == addresses.size())
                    copy->setMultiCopyAddresses(own);
            }
        }
    }

    // push() runs the command's redo at once, when the copies are already in the scene with their
    // IDs and addresses.
    project.undoStack->push(new multiCopyCommand(scene, copies, source, true));
    SceneHost::of(scene)->frame().repaintWindow();
    accept();
}
