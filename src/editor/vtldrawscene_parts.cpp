// A table-like control edited in place: its column and row lines, title and cells dragged, its
// parts' pictures fitted again.
#include "editor/vtldrawscene.h"
#include "editor/vtldrawscene_shared.h"

#include <QGraphicsSceneMouseEvent>
#include "items/qsimpletextitem.h"
#include "items/vectorpicture.h"
#include <QGraphicsView>

#include "editor/editorhost.h"
#include "editor/scenehost.h"
#include "editor/tablemovedcommand.h"
#include "items/itempropertyeditor.h"
#include "items/qitemgroup.h"
#include "items/qlineitem.h"
#include "items/qpixmapitem.h"
#include "items/vtldrawitembase.h"
#include "items/vtlitemdata.h"

using namespace VtlDrawSceneShared;

// Lets a part inside a composite control be dragged while the control stays where it is. A press
// runs compositePartHit, which finds the part, takes the movable flag off the control and saves
// the children's rectangles. Moves go to moveEditedPart, which keeps a line between its
// neighbours. The release ends the drag, restores the flag and pushes a tableMovedCommand with the
// rectangles after and before. The two snapshots are matched by their order alone, so children
// must not be added, removed or reordered during a drag.
QList<QRectF> VtlDrawScene::childRects(QGraphicsItem *item) const
{
    QList<QRectF> rects;
    if (!item)
        return rects;
    for (QGraphicsItem *child : item->childItems()) {
        // The corner is the child's origin in its parent's coordinates, while the size is that of
        // its bounding rectangle; an offset of that rectangle from the origin is not part of the
        // result.
        if (!VtlDrawItemBase::isEditorAid(child))
            rects << QRectF(child->pos(), child->boundingRect().size());
    }
    return rects;
}

void VtlDrawScene::compositePartHit()
{
    QGraphicsItem *single = singleSelectedItem();
    const int k = controlKind(single);
    if (!isTableKind(k) && k != 22)
        return;
    auto *group = static_cast<QItemGroup *>(single);
    if (isTableKind(k)) {
        editedGroupRect = group->sceneBoundingRect();
        // A press on one of the control's handles, or outside the control, does not count as a
        // press on a line.
        if (group->hitHandle(pressPos, editedGroupRect, true) > 0 || !editedGroupRect.contains(pressPos))
            return;
        // A locked control keeps its lines where they are.
        if (!(group->flags() & QGraphicsItem::ItemIsMovable))
            return;
        // The lists are filled at the press and not updated while a line moves, so the drag is
        // bounded by where the neighbouring lines stood at the press.
        columnLines.clear();
        rowLines.clear();
        cellTexts.clear();
        bool grabbed = false;
        for (QGraphicsItem *child : group->childItems()) {
            if (VtlDrawItemBase::isEditorAid(child))
                continue;
            const QPointF p = child->scenePos() + child->boundingRect().topLeft();
            const QString name = VtlItemData::name(child);
            // Taking the movable flag off keeps Qt's own dragging from carrying the whole control
            // along with the line. The value 100 under key 142 marks the grab, and endLineDrag
            // looks for it before it records a step.
            auto grab = [&](int mode, Qt::CursorShape cursor) {
                grabbed = true;
                editedGroupWasMovable = true;
                group->setFlag(QGraphicsItem::ItemIsMovable, false);
                if (QGraphicsView *view = host()->frame().view())
                    view->setCursor(cursor);
                lineDragMode = mode;
                editedGroup = group;
                group->setData(142, 100);
                // Null when a child bears the name but is not a QLineItem. moveEditedPart then
                // moves nothing, and endLineDrag still gives the control its flag back.
                draggedLine = dynamic_cast<QLineItem *>(child);
                partRectsAtPress = childRects(group);
            };
            if (name.contains(QLatin1String("VLine"))) {
                // The lower end of the range counts and the upper does not: a press at 100 takes a
                // line at 98 but not one at 102. Once a line is grabbed no other is marked, so
                // where a column and a row line cross, the earlier child wins.
                const bool hit = !grabbed && pressPos.x() - 2 <= p.x() && p.x() < pressPos.x() + 2;
                // Lines that were not hit are listed as well, because moveEditedPart needs them as
                // the bounds of the one that was.
                columnLines.append({child, p, hit});
                if (hit)
                    grab(1, Qt::SplitHCursor);
            }
            if (name.contains(QLatin1String("HLine"))) {
                const bool hit = !grabbed && pressPos.y() - 2 <= p.y() && p.y() < pressPos.y() + 2;
                rowLines.append({child, p, hit});
                if (hit)
                    grab(2, Qt::SplitVCursor);
            }
            if (name.contains(QLatin1String("mTitleRect")))
                titleRectPart = child;
            if (name.contains(QLatin1String("mCloumRect")))
                columnRectPart = child;
            if (child->type() == QSimpleTextItem::Type)
                cellTexts.append({child, p, true});
        }
        return;
    }
    for (QGraphicsItem *child : group->childItems()) {
        if (VtlItemData::name(child) != QLatin1String("mMain"))
            continue;
        const QRectF b = child->boundingRect();
        const QPointF corner = QPointF(b.right(), b.bottom()) + child->scenePos();
        // The part is caught by its bottom right corner, within 4 units each way and the limit
        // included: a corner at (200, 150) is taken by a press at (196, 154).
        if (qAbs(corner.x() - pressPos.x()) <= 4.0 && qAbs(corner.y() - pressPos.y()) <= 4.0) {
            if (QGraphicsView *view = host()->frame().view())
                view->setCursor(Qt::SizeFDiagCursor);
            // The release puts this very value back, so a locked control is still locked after its
            // main part was resized.
            resizedMainWasMovable = group->flags() & QGraphicsItem::ItemIsMovable;
            group->setFlag(QGraphicsItem::ItemIsMovable, false);
            resizedMainPart = child;
            partRectsAtPress = childRects(child);
        }
        break;
    }
}

void VtlDrawScene::endLineDrag()
{
    if (editedGroup) {
        if (editedGroup->data(142).toInt() == 100 && editedGroupWasMovable) {
            editedGroupRect = editedGroup->sceneBoundingRect();
            editedGroup->setFlag(QGraphicsItem::ItemIsMovable, true);
            // The rectangles after the drag come first, those saved at the press second.
            host()->pushCommand(
                new tableMovedCommand(this, editedGroup, childRects(editedGroup), partRectsAtPress, 1));
        }
        editedGroup->setData(142, 0);
        // Whatever happened, the drag is over: later gestures record again.
        editedGroup = nullptr;
    }
    // The pointer is only forgotten here; the line itself remains a child of its control.
    if (draggedLine) {
        draggedLine = nullptr;
        lineDragMode = -1;
    }
}

void VtlDrawScene::refitPartPictures(QGraphicsItem *part)
{
    const QRectF r = part->sceneBoundingRect();
    for (QGraphicsItem *child : part->childItems()) {
        if (child->type() == QPixmapItem::Type) {
            auto *picture = static_cast<QPixmapItem *>(child);
            picture->placeInSceneRect(r);
            picture->setPixmapSize(r);
        } else if (child->type() == VectorPicture::Type) {
            const QRectF s = child->sceneBoundingRect();
            // The factor is combined with the scaling already there: a picture 50 wide in a part
            // 100 wide is scaled by a further 2. An empty picture is passed over, as its extent is
            // the divisor.
            if (s.width() > 0 && s.height() > 0)
                child->setTransform(QTransform::fromScale(r.width() / s.width(), r.height() / s.height()), true);
            // This follows the scaling because the mapping depends on the transform. The
            // difference between the part's corner and the child's own origin, both in the
            // parent's coordinates, is the shift that brings the origin onto the corner.
            child->setPos(child->pos() + child->mapToParent(child->mapFromScene(r.topLeft())) - child->mapToParent(QPointF(0, 0)));
        }
    }
}

bool VtlDrawScene::clampLine(double &pos, double delta, const QVector<double> &lines, int i, double lo0,
                             double hi0) const
{
    const int n = lines.size();
    double lo, hi;
    if (n == 1) {
        // A single line has no neighbours and is held between the control's edges. qBound needs lo
        // not above hi, which holds for an extent of 20 or more.
        lo = lo0 + 10;
        hi = hi0 - 10;
        pos = qBound(lo, pos, hi);
        return true;
    }
    lo = i == 0 ? lo0 + 10 : lines.at(i - 1) + 10;
    hi = i == n - 1 ? hi0 - 10 : lines.at(i + 1) - 10;
    if (pos <= lo) {
        // Both limits can be reached at once only when the neighbours are 20 or less apart; there
        // is then no room to move in.
        if (pos >= hi || delta < 0)
            return false;
        pos = lo;
    } else if (pos >= hi) {
        if (delta > 0)
            return false;
        pos = hi;
    }
    return true;
}

void VtlDrawScene::moveEditedPart(QGraphicsSceneMouseEvent *)
{
    if (draggedLine && buttonDown && (lineDragMode == 1 || lineDragMode == 2)) {
        const bool columns = lineDragMode == 1;
        const QVector<PartEntry> &entries = columns ? columnLines : rowLines;
        QVector<double> at;
        int i = -1;
        for (int k = 0; k < entries.size(); ++k) {
            at << (columns ? entries.at(k).scenePos.x() : entries.at(k).scenePos.y());
            if (i < 0 && entries.at(k).hit)
                i = k;
        }
        if (i < 0)
            return;
        double pos = columns ? pointerPos.x() : pointerPos.y();
        const double delta = columns ? pointerPos.x() - lastPointerPos.x() : pointerPos.y() - lastPointerPos.y();
        const double lo0 = columns ? editedGroupRect.left() : editedGroupRect.top();
        const double hi0 = columns ? editedGroupRect.right() : editedGroupRect.bottom();
        if (!clampLine(pos, delta, at, i, lo0, hi0))
            return;
        const QRectF b = draggedLine->sceneBoundingRect();
        if (columns) {
            // The held position replaces the pointer's, so the next move measures its direction
            // from where the line stands.
            pointerPos.setX(pos);
            // The shift runs from the line's present edge to the target, so moves that were
            // dropped in between add no error.
            draggedLine->moveBy(pos - b.left(), 0);
        } else {
            pointerPos.setY(pos);
            draggedLine->moveBy(0, pos - b.top());
        }
        return;
    }
    if (resizedMainPart && buttonDown) {
        const QRectF m = resizedMainPart->sceneBoundingRect();
        const QRectF k = topAncestor(resizedMainPart)->sceneBoundingRect();
        ItemPropertyEditor editor(resizedMainPart);
        const double h = pointerPos.y() - m.top();
        // Height and width are judged separately: a pointer below the control's bottom edge can
        // still change the width. Each side has to stay above 20.
        if (h > 20.0 && pointerPos.y() < k.bottom())
            editor.setHeight(h);
        const double w = pointerPos.x() - m.left();
        if (w > 20.0 && pointerPos.x() < k.right())
            editor.setWidth(w);
    }
}
