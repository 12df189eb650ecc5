/*
 * Keeps what an editor shows around a drawing item: square handles with their hit tests and
 * resizing, the selection frame, arrow heads and the padlock. The squares live here in scene
 * coordinates but are painted by the scene's VtlDrawHandleLayer, so a change to them has to be
 * told to that layer. When an item only moves, shiftTrackers records one offset for all its
 * squares, and settleShift writes it into them once somebody reads them through the handle list.
 * The placed fields remember the last placement, which lets placeTrackers skip repeated work and
 * gives shiftTrackers the point it measures from.
 */
#include "items/vtldrawitembase.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

#include "items/classcast.h"
#include "items/vtldrawhandlelayer.h"
#include "items/vtldrawlineex.h"
#include "items/vtldrawlinetackerrect.h"
#include "items/vtldrawlockrect.h"
#include "items/vtldrawtackerrect.h"

// The static initializer runs the registration once, however often this is called. The macro
// declares a function of its own, so it has to be used outside any namespace.
static void initItemResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(items);
        return true;
    }();
    Q_UNUSED(done);
}

static QSet<const void *> &liveObjects()
{
    static QSet<const void *> set;
    return set;
}

// Only the address is looked up and the object is never read, so a pointer whose object is already
// gone may be asked about. Null and addresses that were never registered give false.
bool VtlDrawItemBase::isLive(const void *object)
{
    return object && liveObjects().contains(object);
}

void VtlDrawItemBase::watchLive(const void *object)
{
    liveObjects().insert(object);
}

void VtlDrawItemBase::forgetLive(const void *object)
{
    liveObjects().remove(object);
}

// Registers the address of the VtlDrawItemBase part, which can differ from the address of the same
// object as a QGraphicsItem; isLive has to be asked with the former. The flag lets the destructor
// skip the set for items that were never watched.
void VtlDrawItemBase::watchLive()
{
    if (!liveWatched) {
        liveWatched = true;
        watchLive(this);
    }
}

VtlDrawItemBase::VtlDrawItemBase() = default;

VtlDrawItemBase::~VtlDrawItemBase()
{
    // Leaves the set first, so the item no longer counts as live while its padlock and handles are
    // torn down.
    if (liveWatched)
        forgetLive(this);
    dropLockIcon();
    deleteTrackers();
}

int VtlDrawItemBase::handleCount() const
{
    return 8;
}

// Handles are numbered from 1, clockwise from the top left corner, with the even ones in the
// middle of the sides. For a rectangle at (0, 0) of 100 by 50, handle 4 is (100, 25). Other
// numbers give the origin.
QPointF VtlDrawItemBase::handlePos(int handle, const QRectF &r) const
{
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    switch (handle) {
    case 1: return QPointF(x, y);
    case 2: return QPointF(x + w / 2, y);
    case 3: return QPointF(x + w, y);
    case 4: return QPointF(x + w, y + h / 2);
    case 5: return QPointF(x + w, y + h);
    case 6: return QPointF(x + w / 2, y + h);
    case 7: return QPointF(x, y + h);
    case 8: return QPointF(x, y + h / 2);
    default: return QPointF(0, 0);
    }
}

// Opposite handles are four numbers apart and share a cursor, as both drag along the same axis.
QCursor VtlDrawItemBase::handleCursor(int handle) const
{
    switch (handle) {
    case 1: case 5: return QCursor(Qt::SizeFDiagCursor);
    case 2: case 6: return QCursor(Qt::SizeVerCursor);
    case 3: case 7: return QCursor(Qt::SizeBDiagCursor);
    case 4: case 8: return QCursor(Qt::SizeHorCursor);
    default: return QCursor(Qt::ArrowCursor);
    }
}

QRectF VtlDrawItemBase::handleRect(int handle, const QRectF &rect) const
{
    const QPointF p = handlePos(handle, rect);
    // The square reaches 3 to the left of and above the point and 2 beyond it: a handle at x = 100
    // covers 97 to 102. placeSquares uses the same numbers, so a hit test agrees with what is
    // painted only while both stay equal.
    return QRectF(p.x() - 3, p.y() - 3, 5, 5).normalized();
}

// In handle mode, returns the number of the handle hit, or 0. Otherwise the answer is 1 or 0 for
// inside or outside the rectangle.
int VtlDrawItemBase::hitHandle(QPointF pos, const QRectF &rect, bool handleMode) const
{
    if (!handlesEnabled)
        return 0;
    if (handleMode) {
        const int n = handleCount();
        // Both edges of a square count as hit. On a small item the squares overlap, and the lowest
        // number wins.
        for (int i = 1; i <= n; ++i) {
            const QRectF r = handleRect(i, rect);
            if (r.x() <= pos.x() && pos.x() <= r.x() + r.width()
                && r.y() <= pos.y() && pos.y() <= r.y() + r.height())
                return i;
        }
        return 0;
    }
    // The right and bottom edges are outside here, so a point on the border of two touching
    // rectangles belongs to one of them.
    return (rect.x() <= pos.x() && pos.x() < rect.x() + rect.width()
            && rect.y() <= pos.y() && pos.y() < rect.y() + rect.height()) ? 1 : 0;
}

// Moves the sides the handle controls to the pointer and leaves the opposite ones where they are.
// Dragging past the opposite side gives a negative width or height, which normalizeRect can turn
// round.
QRectF VtlDrawItemBase::resizeByHandle(int handle, QPointF pos, const QRectF &rect, bool square)
{
    qreal x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    const qreal px = pos.x(), py = pos.y();
    switch (handle) {
    case 1:
        // The width has to be corrected while x is still the old left edge. Rectangle (10, 10,
        // 100, 50) dragged by handle 1 to (20, 15) becomes (20, 15, 90, 45), with its right and
        // bottom edges still at 110 and 60.
        w -= px - x; x = px;
        h -= py - y; y = py;
        // The shorter side grows to the longer one, away from the fixed corner. The 90 by 45
        // result above gets height 90 and y = -30, so the bottom edge stays at 60.
        if (square) {
            if (w < h) { x -= h - w; w = h; }
            else if (w > h) { y -= w - h; h = w; }
        }
        break;
    case 2:
        h -= py - y; y = py;
        // A side handle drives one dimension and the other copies it. x is untouched, so the
        // square grows or shrinks at its right edge.
        if (square) w = h;
        break;
    case 3:
        w = px - x;
        h -= py - y; y = py;
        if (square) {
            if (w < h) w = h;
            else if (w > h) { y -= w - h; h = w; }
        }
        break;
    case 4:
        w = px - x;
        if (square) h = w;
        break;
    case 5:
        w = px - x; h = py - y;
        if (square) {
            if (w < h) w = h;
            else if (w > h) h = w;
        }
        break;
    case 6:
        h = py - y;
        if (square) w = h;
        break;
    case 7:
        w -= px - x; x = px;
        h = py - y;
        if (square) {
            if (w < h) { x -= h - w; w = h; }
            else if (w > h) h = w;
        }
        break;
    case 8:
        w -= px - x; x = px;
        if (square) h = w;
        break;
    default:
        break;
    }
    return QRectF(x, y, w, h);
}

// Makes width and height positive over the same area and tells which were turned: 1 for the width,
// 16 for the height, 17 for both. (10, 10, -4, -6) becomes (6, 4, 4, 6) and returns 17.
int VtlDrawItemBase::normalizeRect(QRectF &rect)
{
    int flags = 0;
    if (rect.width() < 0) {
        rect = QRectF(rect.x() + rect.width(), rect.y(), -rect.width(), rect.height());
        flags = 1;
    }
    if (rect.height() < 0) {
        rect = QRectF(rect.x(), rect.y() + rect.height(), rect.width(), -rect.height());
        flags += 16;
    }
    return flags;
}

double VtlDrawItemBase::aspectRatio() const
{
    return 1.0;
}

// Gives slope k and intercept b of the line through both points, and in sx and sy the direction
// from p1 to p2 as 1 or -1 (1 when equal). From (0, 0) to (10, 5), k is 0.5, b is 0 and both signs
// are 1.
void VtlDrawItemBase::lineEquation(QPointF p1, QPointF p2, double &k, double &b, double &sx, double &sy)
{
    k = 0;
    b = 0;
    sx = p2.x() >= p1.x() ? 1 : -1;
    sy = p2.y() >= p1.y() ? 1 : -1;
    const double dx = p1.x() - p2.x();
    if (dx >= -0.5 && dx <= 0.5) {
        // Points at most half a unit apart in x count as vertical. This k marks that case and
        // arrowHead tests for it, so both places have to use the same number.
        k = 99999;
        return;
    }
    b = (p1.x() * p2.y() - p2.x() * p1.y()) / dx;
    const double dy = p1.y() - p2.y();
    if (dy >= -0.5 && dy <= 0.5)
        return;
    k = dy / dx;
}

void VtlDrawItemBase::arrowPoints(const double &k, const QPointF &end, QPointF out[6], double sx, double sy)
{
    // The arctangent loses which way the line runs: its cosine is never negative. The sign
    // therefore comes from sx and sy, and the sine is taken without its own.
    const double a = qAtan(k);
    const QPointF p0(end.x() - 12 * qCos(a) * sx, end.y() - 12 * qAbs(qSin(a)) * sy);
    const double b = qAtan(-1 / k);
    // Unit vector across the line; the wings lie 6 to either side of p0, which is 12 back from the
    // end.
    const QPointF n(qCos(b), qSin(b));
    const QPointF m = (p0 + end) / 2;
    out[0] = p0;
    out[1] = p0 - 6 * n;
    out[2] = p0 + 6 * n;
    out[3] = m - 12 * n;
    out[4] = m + 12 * n;
    out[5] = (p0 + m) / 2;
}

// Builds the head at p2, pointing away from p1; a code without a head gives an empty path. For a
// line from (0, 0) to (100, 0), the base a is (88, 0) and the wings are (88, -6) and (88, 6).
QPainterPath VtlDrawItemBase::arrowHead(int code, QPointF p1, QPointF p2, int penWidth)
{
    QPainterPath head;
    if (!hasArrowHead(code))
        return head;
    double k, b, sx, sy;
    lineEquation(p1, p2, k, b, sx, sy);
    QPointF a, w1, w2;
    if (k >= 99999) {
        a = QPointF(p2.x(), p2.y() - 12 * sy);
        w1 = QPointF(p2.x() + 6, a.y());
        w2 = QPointF(p2.x() - 6, a.y());
    } else if (k == 0 || qAbs(k) < 0.01) {
        a = QPointF(p2.x() - 12 * sx, p2.y());
        w1 = QPointF(a.x(), p2.y() - 6);
        w2 = QPointF(a.x(), p2.y() + 6);
    } else {
        QPointF pts[6];
        arrowPoints(k, p2, pts, sx, sy);
        a = pts[0];
        w1 = pts[1];
        w2 = pts[2];
    }
    // A quarter of the way from the base to the tip, (91, 0) in the example; code 3 uses it to cut
    // into the back of the head.
    const QPointF notch = (3 * a + p2) / 4;
    switch (code) {
    case 1: head.addPolygon(QPolygonF({p2, w1, w2, p2})); break;
    // Runs out to each wing and back, so the path encloses no area and shows as two strokes.
    case 2: head.addPolygon(QPolygonF({p2, w1, p2, w2, p2})); break;
    case 3: head.addPolygon(QPolygonF({w1, p2, w2, notch, w1})); break;
    // The third point is the tip mirrored through the middle of the base, (76, 0) in the example,
    // which makes a diamond 24 long.
    case 4: head.addPolygon(QPolygonF({p2, w1, w1 + w2 - p2, w2, p2})); break;
    case 5: {
        // Half the pen width is added so that the circle stands out by 6 from a line of any
        // thickness.
        const double r = 0.5 * penWidth + 6;
        head.addEllipse(QRectF(p2.x() - r, p2.y() - r, 2 * r, 2 * r));
        break;
    }
    default: break;
    }
    return head;
}

void VtlDrawItemBase::highlightSelected(QGraphicsItem *item, QPainter *painter,
                                        const QStyleOptionGraphicsItem *option, Outline outline)
{
    // A transform that flattens a unit square to nothing, or an item under one pixel in either
    // direction, leaves no room for a frame.
    const QRectF murect = painter->transform().mapRect(QRectF(0, 0, 1, 1));
    if (qFuzzyIsNull(qMax(murect.width(), murect.height())))
        return;
    const QRectF mbrect = painter->transform().mapRect(item->boundingRect());
    if (qMin(mbrect.width(), mbrect.height()) < qreal(1.0))
        return;
    if (outline == Outline::Hidden)
        return; // the shapes of this kind show their selection by the editor's handles only
    const qreal pad = 0.5;
    const QColor fgcolor = option->palette.windowText().color();
    // Each channel goes to the extreme opposite the text colour. The solid frame in this colour
    // lies under the dashed one, so the gaps between the dashes stay visible on any background.
    const QColor bgcolor(fgcolor.red() > 127 ? 0 : 255, fgcolor.green() > 127 ? 0 : 255,
                         fgcolor.blue() > 127 ? 0 : 255);
    const QRectF r = item->boundingRect().adjusted(pad, pad, -pad, -pad);
    painter->setPen(QPen(bgcolor, 0, Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r);
    painter->setPen(QPen(option->palette.windowText(), 0, Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r);
}

QCursor VtlDrawItemBase::sizeAllCursor()
{
    initItemResources();
    // The image comes from the compiled-in resources, which have to be registered first. A hot
    // spot of -1 puts it at the centre of the pixmap.
    return QCursor(QPixmap(QStringLiteral(":cursor/images/cursor/sizeall.ico")), -1, -1);
}

QGraphicsItem *VtlDrawItemBase::graphicsItem()
{
    // A cast across to the other base, asked for each of thousands of locks at an open.
    return classCast<QGraphicsItem>(this);
}

bool VtlDrawItemBase::isEditorAid(const QGraphicsItem *item)
{
    // Null counts as type 0, which is below the range.
    const int t = item ? item->type() : 0;
    // Edit points, guides, handles and padlocks hold the four types from the edit point up.
    static_assert(VtlDrawLineEx::Type == VtlDrawLineTackerRect::Type + 1
                  && VtlDrawHandleLayer::Type == VtlDrawLineTackerRect::Type + 2
                  && VtlDrawLockRect::Type == VtlDrawLineTackerRect::Type + 3);
    return t >= VtlDrawLineTackerRect::Type && t <= VtlDrawLockRect::Type;
}

// Settles the shift first, so that a reader sees the squares where they are shown. Code in this
// class that must not trigger this goes to the inner list directly.
QGraphicsItem *VtlHandleList::at(qsizetype i) const
{
    owner->settleShift();
    return list.at(i);
}

VtlHandleList::const_iterator VtlHandleList::begin() const
{
    owner->settleShift();
    return list.begin();
}

void VtlDrawItemBase::appendHandle(QGraphicsItem *handle)
{
    if (!handle)
        return;
    if (handle->type() == VtlDrawTackerRect::Type)
        static_cast<VtlDrawTackerRect *>(handle)->owner = this;
    // The first handle of a new set makes the set visible, even if the previous one was hidden.
    if (handles.list.isEmpty())
        handlesShown = true;
    dropShift();
    // The new square was not part of the last placement: the next placeTrackers has to go through
    // all squares, and shiftTrackers refuses until then.
    placedValid = false;
    handles.list.append(handle);
    VtlDrawHandleLayer::changed(this);
}

void VtlDrawItemBase::detachTrackers()
{
    VtlDrawHandleLayer::detach(this);
}

void VtlDrawItemBase::reattachTrackers(QGraphicsScene *scene)
{
    // Attaching also takes the item out of another scene's layer, so an item is drawn by one layer
    // at a time.
    if (!scene || handles.list.isEmpty() || VtlDrawHandleLayer::sceneOf(this) == scene)
        return;
    VtlDrawHandleLayer::of(scene)->attach(this);
}

void VtlDrawItemBase::deleteTrackers()
{
    // The layer reads this item's handles and keeps pointers to the squares, so it has to let go
    // before they are deleted.
    detachTrackers();
    placedValid = false;
    shift = QPointF();
    // The list is emptied before the first delete, and each square loses its pointer back, so
    // nothing reached during the deletes finds a half-deleted set.
    const QVector<QGraphicsItem *> old = handles.list;
    handles.list.clear();
    for (QGraphicsItem *handle : old) {
        if (handle && handle->type() == VtlDrawTackerRect::Type)
            static_cast<VtlDrawTackerRect *>(handle)->owner = nullptr;
        delete handle;
    }
}

void VtlDrawItemBase::dropLockIcon()
{
    auto *lock = static_cast<VtlDrawLockRect *>(lockIcon);
    // Cleared before the padlock goes, so an item change sent during its removal finds no padlock
    // in followSceneChange.
    lockIcon = nullptr;
    if (!lock)
        return;
    lock->release();
    delete lock;
    // The scene position is told only while a padlock follows it.
    if (QGraphicsItem *self = graphicsItem(); self && sendsScenePositionForLock)
        self->setFlag(QGraphicsItem::ItemSendsScenePositionChanges, false);
    sendsScenePositionForLock = false;
}

void VtlDrawItemBase::followSceneChange(QGraphicsItem *self, QGraphicsItem::GraphicsItemChange change,
                                        const QVariant &value)
{
    // This change arrives before the move, so scene() is still the old scene. The squares are
    // kept; reattachTrackers gives them to the new scene's layer later.
    if (change == QGraphicsItem::ItemSceneChange && value.value<QGraphicsScene *>() != self->scene())
        detachTrackers();
    // Either a child has left this item or the item itself has become a top-level one; a scene
    // that keeps track of top-level items is told.
    if (change == QGraphicsItem::ItemChildRemovedChange
        || (change == QGraphicsItem::ItemParentHasChanged && !value.value<QGraphicsItem *>())) {
        if (auto *keeper = dynamic_cast<TopLevelKeeper *>(self->scene()))
            keeper->partReleased();
    }
    if (!lockIcon)
        return;
    auto *lock = static_cast<VtlDrawLockRect *>(lockIcon);
    switch (change) {
    case QGraphicsItem::ItemSceneHasChanged:
    case QGraphicsItem::ItemScenePositionHasChanged:
        lock->follow();
        break;
    case QGraphicsItem::ItemVisibleHasChanged:
        lock->followVisibility();
        break;
    default:
        break;
    }
}

void VtlDrawItemBase::createTrackers(int kind, QGraphicsScene *scene, const QRectF &rect)
{
    // Without a scene or with handles disabled, existing squares stay. Past this point they are
    // deleted, and a kind other than 1 or 2 makes no new ones.
    if (!scene || !handlesEnabled)
        return;
    deleteTrackers();
    if (kind != 1 && kind != 2)
        return;
    const int n = handleCount();
    for (int i = 1; i <= n; ++i)
        appendHandle(new VtlDrawTackerRect(handlePos(i, rect)));
    reattachTrackers(scene);
}

void VtlDrawItemBase::placeTrackers(const QRectF &rect, QGraphicsScene *scene)
{
    if (!handlesEnabled)
        return;
    if (handles.list.isEmpty()) {
        // Made in plain colours and placed nowhere yet: an anchor's are coloured below.
        createTrackers(1, scene, rect);
    } else {
        reattachTrackers(scene);
        if (!shift.isNull()) {
            // Every square is placed below, unless some lie beyond the handles the item counts.
            if (handles.list.size() > handleCount()) {
                settleShift();
            } else {
                // The squares still lie at placedRect, so clearing the shift is enough; moving
                // them to shiftRect would be wasted, as they are placed anew below.
                shift = QPointF();
                VtlDrawHandleLayer::shownChanged(this);
            }
        }
    }
    if (placedValid && placedRect == rect && placedAnchor == anchor && placedCount == handles.list.size())
        return;
    // Squares last placed by this in the same colours keep them: only their rectangles move.
    const bool coloured = placedValid && placedAnchor == anchor && placedCount == handles.list.size();
    // Has to be set before placeSquares, which picks the colours by it.
    placedAnchor = anchor;
    placeSquares(rect, coloured);
    // Where the handles do not follow the rectangle, the placement is not remembered: the next
    // call places them again and shiftTrackers declines.
    placedValid = handlesFollowRect();
    placedRect = rect;
    placedCount = int(handles.list.size());
}

// Returns 2 when a colour changed, 1 when only rectangles did, 0 when nothing did; settleShift
// uses this to see whether the layer has been told.
int VtlDrawItemBase::placeSquares(const QRectF &rect, bool keepColours) const
{
    // Colours are written only when they change, and the layer hears only of a change, so a
    // placement that moves nothing repaints nothing.
    const QColor fill = placedAnchor ? Qt::black : Qt::white;
    bool changed = false;
    bool recoloured = false;
    const int n = qMin(handleCount(), int(handles.list.size()));
    for (int i = 1; i <= n; ++i) {
        QGraphicsItem *h = handles.list.at(i - 1);
        QGraphicsRectItem *handle = h && h->type() == VtlDrawTackerRect::Type ? static_cast<VtlDrawTackerRect *>(h)
                                                                              : dynamic_cast<QGraphicsRectItem *>(h);
        if (!handle)
            continue;
        const QPointF p = handlePos(i, rect);
        const QRectF square(p.x() - 3, p.y() - 3, 5, 5);
        if (handle->rect() != square) {
            handle->setRect(square);
            changed = true;
        }
        if (!keepColours && handle->brush().color() != fill) {
            QPen pen = handle->pen();
            pen.setColor(placedAnchor ? Qt::white : Qt::black);
            handle->setPen(pen);
            handle->setBrush(QBrush(fill));
            recoloured = true;
        }
    }
    // A full read covers moved rectangles too, so one call is enough. With movement alone the
    // layer reads just the rectangles, at once.
    if (recoloured)
        VtlDrawHandleLayer::changed(this);
    else if (changed)
        VtlDrawHandleLayer::movedNow(this);
    return recoloured ? 2 : changed ? 1 : 0;
}

// Moves all handles by one offset without touching a square. False means that the size, anchor
// state or number of squares no longer matches the last placement, or that there is none to rely
// on, and the squares have to be placed instead.
bool VtlDrawItemBase::shiftTrackers(const QRectF &rect)
{
    if (!handlesEnabled || !placedValid || placedCount != handles.list.size() || placedAnchor != anchor
        || rect.size() != placedRect.size())
        return false;
    // Measured from the last placement, not from the previous shift, so steps do not add up:
    // placed at x = 10, moves to 15 and then 18 give 5 and then 8.
    const QPointF by = rect.topLeft() - placedRect.topLeft();
    shiftRect = rect;
    if (by != shift) {
        shift = by;
        VtlDrawHandleLayer::shownChanged(this);
    }
    return true;
}

void VtlDrawItemBase::settleShift() const
{
    if (shift.isNull())
        return;
    const QPointF by = shift;
    // Cleared before the squares move, or the layer would add the offset to squares that already
    // contain it.
    shift = QPointF();
    // Squares past the handles the item counts went along with the shift.
    bool extras = false;
    // Handle i lies at index i - 1, so the extras start at handleCount(): with 8 handles and 10
    // squares, indexes 8 and 9 are translated here and the rest placed below.
    for (qsizetype i = qMax(handleCount(), 0); i < handles.list.size(); ++i) {
        if (auto *square = dynamic_cast<QGraphicsRectItem *>(handles.list.at(i))) {
            square->setRect(square->rect().translated(by));
            extras = true;
        }
    }
    // In the colours the layer showed them in, which the anchor may have changed since.
    const int placed = placeSquares(shiftRect, true);
    placedRect = shiftRect;
    if (extras)
        VtlDrawHandleLayer::changed(this);
    else if (!placed)
        VtlDrawHandleLayer::shownChanged(this);
}

void VtlDrawItemBase::setTrackersVisible(bool on)
{
    if (handlesShown == on)
        return;
    handlesShown = on;
    VtlDrawHandleLayer::shownChanged(this);
}

void VtlDrawItemBase::updateLockIcon(QPointF pos, QGraphicsScene *scene, bool locked)
{
    Q_UNUSED(scene)
    if (!handlesEnabled || !lockIconEnabled || (!locked && !lockIcon))
        return;
    QGraphicsItem *self = graphicsItem();
    if (!self)
        return;
    if (locked) {
        initItemResources();
        // Kept in the item's own coordinates, so the padlock's place goes along with the item.
        const QPointF local = self->mapFromScene(pos);
        if (lockIcon) {
            static_cast<VtlDrawLockRect *>(lockIcon)->setLocal(local);
        } else {
            // Remembers whether the flag was set here, so dropLockIcon does not take it from an
            // item that had it for other reasons.
            if (!(self->flags() & QGraphicsItem::ItemSendsScenePositionChanges)) {
                self->setFlag(QGraphicsItem::ItemSendsScenePositionChanges, true);
                sendsScenePositionForLock = true;
            }
            lockIcon = new VtlDrawLockRect(this, self, local);
        }
    } else {
        dropLockIcon();
    }
}

// Vertex handles are green, or black with a white outline on an anchor. The layer is not told from
// here; placeVertexHandles does that once after its loop.
void VtlDrawItemBase::colourVertexHandle(QGraphicsItem *handle) const
{
    dropShift();
    placedValid = false;
    auto *shape = dynamic_cast<QAbstractGraphicsShapeItem *>(handle);
    if (!shape)
        return;
    const QColor fill = anchor ? QColor(Qt::black) : QColor(Qt::green);
    const QColor line = anchor ? QColor(Qt::white) : QColor(Qt::black);
    if (shape->brush().color() == fill)
        return;
    QPen pen = shape->pen();
    pen.setColor(line);
    shape->setPen(pen);
    shape->setBrush(QBrush(fill));
}

void VtlDrawItemBase::addVertexHandles(const QGraphicsItem *owner, QGraphicsScene *scene,
                                       const QPolygonF &points)
{
    for (const QPointF &p : points)
        appendHandle(new VtlDrawTackerRect(owner->mapToScene(p)));
    reattachTrackers(scene);
    VtlDrawHandleLayer::changed(this);
}

void VtlDrawItemBase::placeVertexHandles(const QGraphicsItem *owner, const QPolygonF &points) const
{
    dropShift();
    placedValid = false;
    // Surplus handles or points are left alone when the two counts differ.
    const int n = qMin(handles.list.size(), qsizetype(points.size()));
    for (int i = 0; i < n; ++i) {
        auto *handle = dynamic_cast<QGraphicsRectItem *>(handles.list.at(i));
        if (!handle)
            continue;
        const QPointF &p = points.at(i);
        // The square is built in the item's coordinates and then mapped, so it scales with the
        // item. For an unscaled item at (100, 0), point (10, 20) gives a square at (107, 17).
        handle->setRect(owner->mapRectToScene(QRectF(p.x() - 3, p.y() - 3, 5, 5)));
        colourVertexHandle(handle);
    }
    VtlDrawHandleLayer::changed(this);
}

// The index counts from 0, unlike handle numbers, and the position is already in scene
// coordinates, so the square is 5 by 5 at any item scale.
void VtlDrawItemBase::moveVertexHandle(int index, QPointF scenePos) const
{
    if (index < 0 || index >= handles.list.size())
        return;
    dropShift();
    placedValid = false;
    auto *handle = dynamic_cast<QGraphicsRectItem *>(handles.list.at(index));
    if (handle) {
        handle->setRect(QRectF(scenePos.x() - 3, scenePos.y() - 3, 5, 5));
        VtlDrawHandleLayer::changed(this);
    }
}
