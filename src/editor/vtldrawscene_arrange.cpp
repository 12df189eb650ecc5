// Arrangement of the selection: edges and centres lined up, equal spacing, same size,
// mirror, lock, select all and reverse selection. None of it runs while a compile reads
// the project.
#include "editor/vtldrawscene.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsItemGroup>
#include <QGraphicsRectItem>
#include <QPainterPath>
#include <QSet>
#include <QSignalBlocker>
#include <algorithm>

#include "editor/aligncommand.h"
#include "editor/mirrorcommand.h"
#include "editor/editorhost.h"
#include "editor/scenehost.h"
#include "editor/vtldrawselecttool.h"
#include "items/classcast.h"

namespace {

bool movableVtldrawscenearrange(const QGraphicsItem *item) { return item->flags() & QGraphicsItem::ItemIsMovable; }

double leftEdge(const QGraphicsItem *item) { return item->boundingRect().left() + item->scenePos().x(); }
double topEdge(const QGraphicsItem *item) { return item->boundingRect().top() + item->scenePos().y(); }
double rightEdge(const QGraphicsItem *item) { return leftEdge(item) + item->boundingRect().width(); }
double bottomEdge(const QGraphicsItem *item) { return topEdge(item) + item->boundingRect().height(); }

QList<QPointF> positionsOf(const QList<QGraphicsItem *> &items)
{
    QList<QPointF> list;
    for (QGraphicsItem *item : items)
        list << item->pos();
    return list;
}

bool refused(const VtlDrawScene *scene) { return scene->host()->compiling(); }

} // namespace

// 0 left, 1 right, 2 top, 3 bottom.
void VtlDrawScene::alignEdges(int edge)
{
    const QList<QGraphicsItem *> selected = selectedItems();
    if (refused(this) || selected.size() < 2)
        return;
    const QList<QPointF> old = positionsOf(selected);
    auto edgeOf = [edge](const QGraphicsItem *item) {
        switch (edge) {
        case 0: return leftEdge(item);
        case 1: return rightEdge(item);
        case 2: return topEdge(item);
        default: return bottomEdge(item);
        }
    };
    // Locked items set the target too.
    double target = edgeOf(selected.first());
    for (QGraphicsItem *item : selected)
        target = (edge == 0 || edge == 2) ? qMin(target, edgeOf(item)) : qMax(target, edgeOf(item));
    for (QGraphicsItem *item : selected) {
        if (!movableVtldrawscenearrange(item))
            continue;
        const QRectF b = item->boundingRect();
        switch (edge) {
        case 0: item->setX(target - b.left()); break;
        case 1: item->setX(target - b.right()); break;
        case 2: item->setY(target - b.top()); break;
        default: item->setY(target - b.bottom()); break;
        }
    }
    updateTrackers(false);
    emit itemsMoved(this, selected, old);
}

void VtlDrawScene::alignLeft() { alignEdges(0); }
void VtlDrawScene::alignRight() { alignEdges(1); }
void VtlDrawScene::alignTop() { alignEdges(2); }
void VtlDrawScene::alignBottom() { alignEdges(3); }

void VtlDrawScene::centre(bool vertical)
{
    const QList<QGraphicsItem *> selected = selectedItems();
    if (refused(this) || selected.size() < 2)
        return;
    const QList<QPointF> old = positionsOf(selected);
    // vertical: one vertical line, items move horizontally.
    double lo = vertical ? leftEdge(selected.first()) : topEdge(selected.first());
    double hi = vertical ? rightEdge(selected.first()) : bottomEdge(selected.first());
    for (QGraphicsItem *item : selected) {
        lo = qMin(lo, vertical ? leftEdge(item) : topEdge(item));
        hi = qMax(hi, vertical ? rightEdge(item) : bottomEdge(item));
    }
    for (QGraphicsItem *item : selected) {
        if (!movableVtldrawscenearrange(item))
            continue;
        const QRectF b = item->boundingRect();
        const double start = (hi - lo - (vertical ? b.width() : b.height())) * 0.5 + lo;
        if (vertical)
            item->setX(start - b.left());
        else
            item->setY(start - b.top());
    }
    updateTrackers(false);
    emit itemsMoved(this, selected, old);
}

void VtlDrawScene::alignHCenter() { centre(false); }
void VtlDrawScene::alignVCenter() { centre(true); }

void VtlDrawScene::distribute(bool vertical)
{
    const QList<QGraphicsItem *> selected = selectedItems();
    if (refused(this) || selected.size() <= 2)
        return;
    struct Entry { double edge; double extent; QGraphicsItem *item; };
    QVector<Entry> entries;
    // At most 200 items take part; the gap is shared among those laid out.
    for (QGraphicsItem *item : selected.mid(0, 200))
        entries.append({vertical ? topEdge(item) : leftEdge(item),
                        vertical ? item->boundingRect().height() : item->boundingRect().width(), item});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.edge < b.edge; });
    const int n = entries.size();
    const QList<QPointF> old = positionsOf(selected);
    double middle = 0;
    for (int i = 1; i < n - 1; ++i)
        middle += entries.at(i).extent;
    const double gap = (entries.last().edge - (entries.first().edge + entries.first().extent) - middle) / (n - 1);
    double next = entries.first().edge + entries.first().extent + gap;
    for (int i = 1; i < n - 1; ++i) {
        QGraphicsItem *item = entries.at(i).item;
        // A locked item keeps its place but still takes its slot.
        if (movableVtldrawscenearrange(item)) {
            if (vertical)
                item->setY(next - item->boundingRect().top());
            else
                item->setX(next - item->boundingRect().left());
        }
        next += entries.at(i).extent + gap;
    }
    updateTrackers(false);
    emit itemsMoved(this, selected, old);
}

void VtlDrawScene::distributeHorizontally() { distribute(false); }
void VtlDrawScene::distributeVertically() { distribute(true); }

void VtlDrawScene::sameSize(int mode)
{
    const QList<QGraphicsItem *> selected = selectedItems();
    if (refused(this) || selected.size() < 2)
        return;
    QList<QSizeF> oldSizes;
    QList<QPointF> oldPositions;
    for (QGraphicsItem *item : selected) {
        oldSizes << item->boundingRect().size();
        oldPositions << item->sceneBoundingRect().topLeft();
    }
    VtlDrawSelectTool::makeSameSize(mode, this);
    // Without an anchor, or with every size already the reference's, nothing changed: no step.
    bool changed = false;
    for (int i = 0; i < selected.size() && !changed; ++i)
        changed = selected.at(i)->boundingRect().size() != oldSizes.at(i)
                  || selected.at(i)->sceneBoundingRect().topLeft() != oldPositions.at(i);
    if (!changed)
        return;
    updateTrackers(false);
    update(QRectF());
    host()->pushCommand(new AlignCommand(this, selected, oldSizes, oldPositions));
}

void VtlDrawScene::sameWidthHeight() { sameSize(17); }
void VtlDrawScene::sameHeight() { sameSize(16); }
void VtlDrawScene::sameWidth() { sameSize(1); }

void VtlDrawScene::mirrorItem(int mode)
{
    QGraphicsItem *item = singleSelectedItem();
    if (refused(this) || !item || !mirrorCommand::isMirrorable(item))
        return;
    const QVariant before = mirrorCommand::outline(item);
    mirrorCommand::setOutline(item, mirrorCommand::mirrored(item, mode));
    host()->pushCommand(new mirrorCommand(this, mode, true, before));
    updateTrackers(false);
}

void VtlDrawScene::lockSelection(bool locked)
{
    if (refused(this))
        return;
    const QList<QGraphicsItem *> selected = selectedItems();
    for (QGraphicsItem *item : selected)
        item->setFlag(QGraphicsItem::ItemIsMovable, !locked);
    updateTrackers(false);
    // The flag is saved with the project.
    if (!selected.isEmpty())
        host()->frame().setModified();
}

// Whether the item's shape (or clip) is empty. A rectangle's or an ellipse's shape is its
// outline stroked with the pen, which is dear to build and empty exactly when the rectangle is
// null; no shape of ours of either kind has a shape of its own. A group's shape is Qt's
// default, its bounding rectangle as a path, which a null or non-finite rectangle leaves
// empty; no group of ours has a shape of its own either.
static bool hasEmptyShape(const QGraphicsItem *item)
{
    if (item->isClipped())
        return item->clipPath().isEmpty();
    if (auto *rect = classCast<const QGraphicsRectItem>(item))
        return rect->rect().isNull();
    if (auto *ellipse = classCast<const QGraphicsEllipseItem>(item))
        return ellipse->rect().isNull();
    if (classCast<const QGraphicsItemGroup>(item)) {
        const QRectF r = item->boundingRect();
        const auto finite = [](qreal v) { return qIsFinite(v) && qAbs(v) < 1e128; };
        return r.isNull() || !finite(r.x()) || !finite(r.y()) || !finite(r.width()) || !finite(r.height());
    }
    return item->shape().isEmpty();
}

// setSelectionArea clips the shape of every item against the area with QPainterPath's
// boolean operations, which costs a select-all of thousands of controls most of its time. An
// item whose bounds lie inside the rectangle is in as it stands (its shape being anything at
// all); only one across the edge has its shape tested, as there. Items are taken in the same
// order, those left out dropped afterwards, and the selection is announced once.
void VtlDrawScene::selectArea(const QRectF &area)
{
    if (selectAreaQuietly(area))
        emit selectionChanged();
}

bool VtlDrawScene::selectAreaQuietly(const QRectF &area, bool repaintWhole)
{
    QPainterPath path;
    path.addRect(area);
    const QList<QGraphicsItem *> before = selectedItems();
    QSet<QGraphicsItem *> dropped(before.cbegin(), before.cend());
    bool changed = false;
    {
        const QSignalBlocker quiet(this);
        const QList<QGraphicsItem *> near = items(area, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder);
        for (QGraphicsItem *item : near) {
            if (!(item->flags() & QGraphicsItem::ItemIsSelectable))
                continue;
            const bool hit = area.contains(item->sceneBoundingRect())
                                 ? !hasEmptyShape(item)
                                 : item->collidesWithPath(item->mapFromScene(path), Qt::IntersectsItemShape);
            if (!hit)
                continue;
            if (!item->isSelected()) {
                // Once the whole screen is to be painted again, Qt drops each item's own
                // request at once instead of walking them all for their rectangles.
                if (repaintWhole && !changed)
                    update(QRectF());
                changed = true;
            }
            dropped.remove(item);
            item->setSelected(true);
        }
        for (QGraphicsItem *item : std::as_const(dropped)) {
            if (repaintWhole && !changed)
                update(QRectF());
            item->setSelected(false);
            changed = true;
        }
    }
    selectionChangedQuietly();
    return changed;
}

// The anchor is set before the selection is announced, so the handles are placed once, in
// their final colours.
void VtlDrawScene::selectAllItems()
{
    const bool changed = selectAreaQuietly(QRectF(0, 0, sceneRect().width(), sceneRect().height()), true);
    const QList<QGraphicsItem *> selected = selection();
    QGraphicsItem *anchor = nullptr;
    QRectF a;
    for (QGraphicsItem *item : selected) {
        const QRectF r = item->sceneBoundingRect();
        if (!anchor || r.left() < a.left() || (r.left() == a.left() && r.top() < a.top())) {
            anchor = item;
            a = r;
        }
    }
    for (QGraphicsItem *item : selected)
        setAnchorItem(item, item == anchor);
    if (changed) {
        selectionKept = true;
        emit selectionChanged();
        selectionKept = false;
    } else {
        updateTrackers(false);
    }
}

void VtlDrawScene::reverseSelection()
{
    const QList<QGraphicsItem *> selected = selectedItems();
    for (QGraphicsItem *item : selected)
        item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    selectArea(QRectF(0, 0, sceneRect().width(), sceneRect().height()));
    for (QGraphicsItem *item : selected)
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
}
