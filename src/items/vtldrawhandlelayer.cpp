#include "items/vtldrawhandlelayer.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QHash>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QVarLengthArray>

#include "items/vtldrawitembase.h"
#include "items/vtldrawtackerrect.h"

namespace {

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
    for (VtlDrawItemBase *owner : std::as_const(owners))
        drawnBy().remove(owner);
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
        layer->handlesChanged();
}

void VtlDrawHandleLayer::attach(VtlDrawItemBase *owner)
{
    if (!owner || drawing(owner) == this)
        return;
    detach(owner);
    owners.insert(owner);
    drawnBy().insert(owner, this);
    handlesChanged();
}

void VtlDrawHandleLayer::detach(VtlDrawItemBase *owner)
{
    VtlDrawHandleLayer *layer = drawing(owner);
    if (!layer)
        return;
    layer->owners.remove(owner);
    drawnBy().remove(owner);
    layer->handlesChanged();
}

bool VtlDrawHandleLayer::draws(const VtlDrawItemBase *owner) const
{
    return owners.contains(const_cast<VtlDrawItemBase *>(owner));
}

void VtlDrawHandleLayer::handlesChanged()
{
    // One geometry change per batch: the bounds are summed again when next asked.
    if (boundsDirty)
        return;
    prepareGeometryChange();
    boundsDirty = true;
}

QRectF VtlDrawHandleLayer::boundingRect() const
{
    if (boundsDirty) {
        QRectF all;
        for (const VtlDrawItemBase *owner : owners) {
            for (const QGraphicsItem *handle : owner->handles) {
                const QGraphicsRectItem *square = squareOf(handle);
                if (!square || !square->isVisible())
                    continue;
                const qreal pad = qMax<qreal>(square->pen().widthF(), 1.0);
                all |= square->rect().adjusted(-pad, -pad, pad, pad);
            }
        }
        bounds = all;
        boundsDirty = false;
    }
    return bounds;
}

QGraphicsItem *VtlDrawHandleLayer::ownerAt(const QGraphicsScene *scene, QPointF pos)
{
    const VtlDrawHandleLayer *layer = layers().value(scene);
    if (!layer)
        return nullptr;
    for (VtlDrawItemBase *owner : layer->owners) {
        for (const QGraphicsItem *handle : std::as_const(owner->handles)) {
            const QGraphicsRectItem *square = squareOf(handle);
            if (square && square->isVisible() && square->rect().contains(pos))
                return owner->graphicsItem();
        }
    }
    return nullptr;
}

int VtlDrawHandleLayer::handleCount(bool shownOnly) const
{
    int n = 0;
    for (const VtlDrawItemBase *owner : owners) {
        for (const QGraphicsItem *handle : owner->handles)
            n += handle && (!shownOnly || handle->isVisible()) ? 1 : 0;
    }
    return n;
}

namespace {

// A square of a solid one-pixel outline and a solid fill, unscaled, is drawn as the whole
// pixels its stroke and fill cover: two batches of filled rectangles for all squares of one
// pair of colours, many times as fast as stroking thousands of squares one by one.
struct PlainRun {
    QRgb line = 0;
    QRgb fill = 0;
    QList<QRect> outer;
    QList<QRect> inner;
};

bool isPlain(const QPen &pen, const QBrush &brush, const QTransform &t)
{
    return t.type() <= QTransform::TxTranslate && pen.style() == Qt::SolidLine && pen.widthF() == 1.0
           && pen.brush().style() == Qt::SolidPattern && brush.style() == Qt::SolidPattern;
}

} // namespace

void VtlDrawHandleLayer::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const QRectF exposed = option->exposedRect.adjusted(-2, -2, 2, 2);
    const QTransform device = painter->worldTransform();
    QVarLengthArray<PlainRun, 2> plain;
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
    for (const VtlDrawItemBase *owner : std::as_const(owners)) {
        for (const QGraphicsItem *handle : owner->handles) {
            const QGraphicsRectItem *square = squareOf(handle);
            if (!square || !square->isVisible())
                continue;
            const QRectF r = square->rect();
            if (!exposed.intersects(r))
                continue;
            const QPen pen = square->pen();
            const QBrush brush = square->brush();
            if (isPlain(pen, brush, device)) {
                const QRgb line = pen.color().rgba(), fill = brush.color().rgba();
                PlainRun *to = nullptr;
                for (PlainRun &p : plain) {
                    if (p.line == line && p.fill == fill)
                        to = &p;
                }
                if (!to) {
                    plain.append(PlainRun{line, fill, {}, {}});
                    to = &plain.last();
                }
                const QRectF s = r.translated(device.dx(), device.dy()).adjusted(-0.5, -0.5, 0.5, 0.5);
                const QRect outer(QPoint(qRound(s.left()), qRound(s.top())),
                                  QPoint(qRound(s.right()) - 1, qRound(s.bottom()) - 1));
                to->outer.append(outer);
                to->inner.append(outer.adjusted(1, 1, -1, -1));
                continue;
            }
            if (pen != runPen || brush != runBrush) {
                flush();
                runPen = pen;
                runBrush = brush;
            }
            run.append(r);
        }
    }
    flush();
    if (plain.isEmpty())
        return;
    painter->save();
    painter->resetTransform();
    painter->setPen(Qt::NoPen);
    for (const PlainRun &p : plain) {
        painter->setBrush(QColor::fromRgba(p.line));
        painter->drawRects(p.outer.constData(), int(p.outer.size()));
        painter->setBrush(QColor::fromRgba(p.fill));
        painter->drawRects(p.inner.constData(), int(p.inner.size()));
    }
    painter->restore();
}
