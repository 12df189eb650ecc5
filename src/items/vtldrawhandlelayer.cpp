#include "items/vtldrawhandlelayer.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

#include "items/vtldrawitembase.h"
#include "items/vtldrawtackerrect.h"

namespace {

bool directPixels = true;

QHash<const QGraphicsScene *, VtlDrawHandleLayer *> &layers()
{
    static QHash<const QGraphicsScene *, VtlDrawHandleLayer *> map;
    return map;
}

// Which layer draws each item's handles.
QHash<const VtlDrawItemBase *, VtlDrawHandleLayer *> &drawnBy()
{
    static QHash<const VtlDrawItemBase *, VtlDrawHandleLayer *> map;
    return map;
}

const QGraphicsRectItem *squareOf(const QGraphicsItem *handle)
{
    if (!handle)
        return nullptr;
    if (handle->type() == VtlDrawTackerRect::Type)
        return static_cast<const VtlDrawTackerRect *>(handle);
    return dynamic_cast<const QGraphicsRectItem *>(handle);
}

} // namespace

VtlDrawHandleLayer::VtlDrawHandleLayer(QGraphicsScene *scene) : homeScene(scene)
{
    setFlag(ItemIsSelectable, false);
    setFlag(ItemIsMovable, false);
    // The exposed rectangle lets a small repaint skip the handles outside it.
    setFlag(ItemUsesExtendedStyleOption, true);
    setAcceptedMouseButtons(Qt::NoButton);
    setZValue(9999);
}

VtlDrawHandleLayer::~VtlDrawHandleLayer()
{
    for (const Owner &o : owners)
        drawnBy().remove(o.owner);
    if (layers().value(homeScene) == this)
        layers().remove(homeScene);
}

VtlDrawHandleLayer *VtlDrawHandleLayer::of(QGraphicsScene *scene, bool create)
{
    if (!scene)
        return nullptr;
    VtlDrawHandleLayer *layer = layers().value(scene);
    if (!layer && create) {
        layer = new VtlDrawHandleLayer(scene);
        layers().insert(scene, layer);
        // A layer someone took out of its scene still goes with the scene.
        QObject::connect(scene, &QObject::destroyed, [scene] { delete layers().value(scene); });
    }
    if (layer && create && layer->scene() != scene) {
        if (layer->scene())
            layer->scene()->removeItem(layer);
        scene->addItem(layer);
    }
    return layer;
}

VtlDrawHandleLayer *VtlDrawHandleLayer::drawing(const VtlDrawItemBase *owner)
{
    return owner ? drawnBy().value(owner) : nullptr;
}

QGraphicsScene *VtlDrawHandleLayer::sceneOf(const VtlDrawItemBase *owner)
{
    VtlDrawHandleLayer *layer = drawing(owner);
    return layer ? layer->homeScene : nullptr;
}

void VtlDrawHandleLayer::changed(const VtlDrawItemBase *owner)
{
    if (VtlDrawHandleLayer *layer = drawing(owner))
        layer->ownerChanged(owner);
}

void VtlDrawHandleLayer::moved(const VtlDrawItemBase *owner)
{
    if (VtlDrawHandleLayer *layer = drawing(owner))
        layer->ownerChanged(owner, true);
}

void VtlDrawHandleLayer::movedNow(const VtlDrawItemBase *owner)
{
    VtlDrawHandleLayer *layer = drawing(owner);
    if (!layer)
        return;
    const int i = layer->index.value(owner, -1);
    if (i < 0)
        return;
    Owner &o = layer->owners[size_t(i)];
    // Squares waiting for a read of their own are read with it; kept squares that are no
    // longer the item's, one for one, are read whole.
    if (o.dirty || !rectsRead(o)) {
        layer->ownerChanged(owner, o.dirty);
        return;
    }
    layer->geometryChanging();
}

void VtlDrawHandleLayer::shownChanged(const VtlDrawItemBase *owner)
{
    if (VtlDrawHandleLayer *layer = drawing(owner))
        layer->geometryChanging();
}

void VtlDrawHandleLayer::attach(VtlDrawItemBase *owner)
{
    if (!owner || drawing(owner) == this)
        return;
    detach(owner);
    index.insert(owner, int(owners.size()));
    owners.push_back(Owner{owner, {}, QRectF(), true});
    drawnBy().insert(owner, this);
    dirtyOwners.push_back(int(owners.size()) - 1);
    geometryChanging();
}

void VtlDrawHandleLayer::detach(VtlDrawItemBase *owner)
{
    VtlDrawHandleLayer *layer = drawing(owner);
    if (!layer)
        return;
    layer->removeOwner(owner);
    drawnBy().remove(owner);
    layer->geometryChanging();
}

void VtlDrawHandleLayer::removeOwner(const VtlDrawItemBase *owner)
{
    const int i = index.value(owner, -1);
    if (i < 0)
        return;
    index.remove(owner);
    const int last = int(owners.size()) - 1;
    // The last item takes the freed place; a dirty mark on either place stays right, as a
    // collect passes over places beyond the end and collects a clean item twice at worst.
    if (i != last) {
        owners[size_t(i)] = std::move(owners[size_t(last)]);
        owners[size_t(i)].dirty = true;
        owners[size_t(i)].movedOnly = false;
        dirtyOwners.push_back(i);
        index.insert(owners[size_t(i)].owner, i);
    }
    owners.pop_back();
}

bool VtlDrawHandleLayer::draws(const VtlDrawItemBase *owner) const
{
    return index.contains(owner);
}

void VtlDrawHandleLayer::ownerChanged(const VtlDrawItemBase *owner, bool movedOnly)
{
    const int i = index.value(owner, -1);
    if (i < 0)
        return;
    Owner &o = owners[size_t(i)];
    if (!o.dirty) {
        o.dirty = true;
        o.movedOnly = movedOnly;
        dirtyOwners.push_back(i);
    } else if (!movedOnly) {
        o.movedOnly = false;
    }
    geometryChanging();
}

void VtlDrawHandleLayer::handlesChanged()
{
    for (size_t i = 0; i < owners.size(); ++i) {
        if (!owners[i].dirty)
            dirtyOwners.push_back(int(i));
        owners[i].dirty = true;
        owners[i].movedOnly = false;
    }
    geometryChanging();
}

void VtlDrawHandleLayer::geometryChanging()
{
    // One geometry change per batch: the bounds are summed again when next asked.
    if (boundsDirty)
        return;
    prepareGeometryChange();
    boundsDirty = true;
}

namespace {

bool isPlainHandleStyle(const QPen &pen, const QBrush &brush)
{
    return pen.style() == Qt::SolidLine && pen.widthF() == 1.0 && pen.brush().style() == Qt::SolidPattern
           && brush.style() == Qt::SolidPattern;
}

} // namespace

// The rectangles alone read again, when the squares kept are still the item's squares, one
// for one; false when they are not (the caller reads everything then).
bool VtlDrawHandleLayer::rectsRead(Owner &o)
{
    const QVector<QGraphicsItem *> &handles = o.owner->handles.unsettled();
    if (size_t(handles.size()) != o.squares.size())
        return false;
    QRectF all;
    for (size_t k = 0; k < o.squares.size(); ++k) {
        ShownSquare &square = o.squares[k];
        if (handles.at(qsizetype(k)) != square.item || !square.item->isVisible())
            return false;
        square.rect = square.item->rect();
        all |= square.rect.adjusted(-square.pad, -square.pad, square.pad, square.pad);
    }
    o.bounds = all;
    return true;
}

void VtlDrawHandleLayer::collectSquares() const
{
    for (const int i : dirtyOwners) {
        if (size_t(i) >= owners.size())
            continue;
        Owner &o = owners[size_t(i)];
        if (!o.dirty)
            continue;
        o.dirty = false;
        QRectF all;
        if (o.movedOnly && rectsRead(o))
            continue;
        o.squares.clear();
        for (const QGraphicsItem *handle : o.owner->handles.unsettled()) {
            const QGraphicsRectItem *square = squareOf(handle);
            if (!square || !square->isVisible())
                continue;
            const QPen pen = square->pen();
            const QBrush brush = square->brush();
            const QRectF r = square->rect();
            const qreal pad = qMax<qreal>(pen.widthF(), 1.0);
            all |= r.adjusted(-pad, -pad, pad, pad);
            o.squares.push_back(ShownSquare{r, square, pen.color().rgba(), brush.color().rgba(), pad,
                                            isPlainHandleStyle(pen, brush)});
        }
        o.bounds = all;
    }
    dirtyOwners.clear();
    QRectF all;
    for (const Owner &o : owners) {
        if (o.owner->trackersShown())
            all |= o.bounds.translated(o.owner->trackerShift());
    }
    bounds = all;
    boundsDirty = false;
}

QRectF VtlDrawHandleLayer::boundingRect() const
{
    if (boundsDirty || !dirtyOwners.empty())
        collectSquares();
    return bounds;
}

QGraphicsItem *VtlDrawHandleLayer::ownerAt(const QGraphicsScene *scene, QPointF pos)
{
    const VtlDrawHandleLayer *layer = layers().value(scene);
    if (!layer)
        return nullptr;
    for (const Owner &o : layer->owners) {
        if (!o.owner->trackersShown())
            continue;
        const QPointF at = pos - o.owner->trackerShift();
        for (const QGraphicsItem *handle : o.owner->handles.unsettled()) {
            const QGraphicsRectItem *square = squareOf(handle);
            if (square && square->isVisible() && square->rect().contains(at))
                return o.owner->graphicsItem();
        }
    }
    return nullptr;
}

int VtlDrawHandleLayer::handleCount(bool shownOnly) const
{
    int n = 0;
    for (const Owner &o : owners) {
        const bool shown = o.owner->trackersShown();
        for (const QGraphicsItem *handle : o.owner->handles.unsettled())
            n += handle && (!shownOnly || (shown && handle->isVisible())) ? 1 : 0;
    }
    return n;
}

// A square of a solid one-pixel outline and a solid fill, unscaled, is drawn as the whole
// pixels its stroke and fill cover: two batches of filled rectangles for all squares of one
// pair of colours, many times as fast as stroking thousands of squares one by one.
void VtlDrawHandleLayer::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    if (boundsDirty || !dirtyOwners.empty())
        collectSquares();
    const QRectF exposed = option->exposedRect.adjusted(-2, -2, 2, 2);
    const QTransform device = painter->worldTransform();
    const bool unscaled = device.type() <= QTransform::TxTranslate;
    for (PlainRun &p : plainRuns) {
        p.outer.clear();
        p.inner.clear();
    }
    size_t runsUsed = 0;
    // Any other square is stroked and filled as its own item would be; squares of one pen and
    // fill go to the painter together.
    QVarLengthArray<QRectF, 64> run;
    QPen runPen;
    QBrush runBrush;
    auto flush = [&] {
        if (run.isEmpty())
            return;
        painter->setPen(runPen);
        painter->setBrush(runBrush);
        painter->drawRects(run.constData(), int(run.size()));
        run.clear();
    };
    for (const Owner &o : owners) {
        const QPointF shift = o.owner->trackerShift();
        if (!o.owner->trackersShown() || !exposed.intersects(o.bounds.translated(shift)))
            continue;
        for (const ShownSquare &square : o.squares) {
            const QRectF r = square.rect.translated(shift);
            if (!exposed.intersects(r))
                continue;
            if (square.plain && unscaled) {
                PlainRun *to = nullptr;
                for (size_t i = 0; i < runsUsed && !to; ++i) {
                    if (plainRuns[i].line == square.line && plainRuns[i].fill == square.fill)
                        to = &plainRuns[i];
                }
                if (!to) {
                    if (runsUsed == plainRuns.size())
                        plainRuns.emplace_back();
                    to = &plainRuns[runsUsed++];
                    to->line = square.line;
                    to->fill = square.fill;
                }
                const QRectF s = r.translated(device.dx(), device.dy()).adjusted(-0.5, -0.5, 0.5, 0.5);
                const QRect outer(QPoint(qRound(s.left()), qRound(s.top())),
                                  QPoint(qRound(s.right()) - 1, qRound(s.bottom()) - 1));
                to->outer.push_back(outer);
                to->inner.push_back(outer.adjusted(1, 1, -1, -1));
                continue;
            }
            const QPen pen = square.item->pen();
            const QBrush brush = square.item->brush();
            if (pen != runPen || brush != runBrush) {
                flush();
                runPen = pen;
                runBrush = brush;
            }
            run.append(r);
        }
    }
    flush();
    if (runsUsed == 0)
        return;
    painter->save();
    painter->resetTransform();
    if (fillPlainDirectly(painter, runsUsed)) {
        painter->restore();
        return;
    }
    painter->setPen(Qt::NoPen);
    for (size_t i = 0; i < runsUsed; ++i) {
        const PlainRun &p = plainRuns[i];
        painter->setBrush(QColor::fromRgba(p.line));
        painter->drawRects(p.outer.data(), int(p.outer.size()));
        painter->setBrush(QColor::fromRgba(p.fill));
        painter->drawRects(p.inner.data(), int(p.inner.size()));
    }
    painter->restore();
}

bool VtlDrawHandleLayer::setDirectPixels(bool on)
{
    const bool was = directPixels;
    directPixels = on;
    return was;
}

// The painter's own drawRects of 32,000 rectangles (a select-all of 2,000 controls) took a
// release's repaint a sixth of its time; five by five pixels written as words take a tenth of
// that. Only where the pixels come out the same: a raster engine on an image of 32-bit pixels,
// no scale, full opacity, plain source-over, opaque colours and a clip of one rectangle at most.
bool VtlDrawHandleLayer::fillPlainDirectly(QPainter *painter, size_t runsUsed) const
{
    QPaintEngine *engine = painter->paintEngine();
    if (!directPixels || !engine || engine->type() != QPaintEngine::Raster)
        return false;
    QPaintDevice *device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return false;
    auto *image = static_cast<QImage *>(device);
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied)
        return false;
    if (painter->opacity() != 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    // With the world transform reset, what is left maps the painter's coordinates to the
    // image's: a whole-pixel offset, or no drawing of ours.
    const QTransform toDevice = painter->deviceTransform();
    if (toDevice.type() > QTransform::TxTranslate || toDevice.dx() != std::floor(toDevice.dx())
        || toDevice.dy() != std::floor(toDevice.dy()))
        return false;
    const QPoint offset(int(toDevice.dx()), int(toDevice.dy()));
    for (size_t i = 0; i < runsUsed; ++i) {
        if (qAlpha(plainRuns[i].line) != 255 || qAlpha(plainRuns[i].fill) != 255)
            return false;
    }
    QRect clip = image->rect();
    const QRegion system = engine->systemClip();
    if (!system.isEmpty()) {
        if (system.rectCount() != 1)
            return false;
        clip &= system.boundingRect();
    }
    if (painter->hasClipping()) {
        const QRegion own = painter->clipRegion();
        if (own.rectCount() > 1)
            return false;
        clip &= own.boundingRect().translated(offset);
    }
    if (clip.isEmpty())
        return true;
    uchar *bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    const int clipLeft = clip.left(), clipTop = clip.top(), clipRight = clip.right(), clipBottom = clip.bottom();
    // Each rectangle, clipped and in the image's pixels, goes to the bands of rows it covers;
    // the bands are filled one after the other, each in the painter's order (a run's outlines,
    // then its fills). Every pixel ends as the painter leaves it, and a band's rows stay in the
    // cache while it is filled (the squares of a select-all cover megabytes of rows twice).
    constexpr int kBandRows = 32;
    const size_t lists = runsUsed * 2;
    const size_t bandCount = size_t((clipBottom - clipTop) / kBandRows + 1);
    if (bandRects.size() < bandCount * lists)
        bandRects.resize(bandCount * lists);
    for (size_t i = 0; i < bandCount * lists; ++i)
        bandRects[i].clear();
    auto add = [&](const QRect &square, size_t list) {
        // What the painter fills of a rectangle: its normalized form, clipped.
        const QRect n = square.right() < square.left() - 1 || square.bottom() < square.top() - 1 ? square.normalized()
                                                                                                 : square;
        const int l = qMax(n.left() + offset.x(), clipLeft);
        const int r = qMin(n.right() + offset.x(), clipRight);
        const int t = qMax(n.top() + offset.y(), clipTop);
        const int b = qMin(n.bottom() + offset.y(), clipBottom);
        if (l > r || t > b)
            return;
        for (int band = (t - clipTop) / kBandRows; band <= (b - clipTop) / kBandRows; ++band)
            bandRects[size_t(band) * lists + list].push_back(QRect(QPoint(l, t), QPoint(r, b)));
    };
    for (size_t i = 0; i < runsUsed; ++i) {
        for (const QRect &r : plainRuns[i].outer)
            add(r, 2 * i);
        for (const QRect &r : plainRuns[i].inner)
            add(r, 2 * i + 1);
    }
    for (size_t band = 0; band < bandCount; ++band) {
        const int top = clipTop + int(band) * kBandRows;
        const int bottom = top + kBandRows - 1;
        for (size_t list = 0; list < lists; ++list) {
            const QRgb colour = list % 2 ? plainRuns[list / 2].fill : plainRuns[list / 2].line;
            for (const QRect &r : bandRects[band * lists + list]) {
                const int last = qMin(r.bottom(), bottom);
                for (int y = qMax(r.top(), top); y <= last; ++y) {
                    auto *row = reinterpret_cast<QRgb *>(bits + y * stride);
                    for (int x = r.left(); x <= r.right(); ++x)
                        row[x] = colour;
                }
            }
        }
    }
    return true;
}
