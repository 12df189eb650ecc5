#include "items/vectorpicture.h"

#include <QHash>
#include <QPainter>
#include <QPaintDevice>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOptionGraphicsItem>
#include <QSvgRenderer>
#include <QTextStream>
#include <QWidget>

// Qt's own outline of a selected item, the one its SVG item draws.
void qt_graphicsItem_highlightSelected(QGraphicsItem *item, QPainter *painter, const QStyleOptionGraphicsItem *option);

namespace {
// One renderer with nothing to draw for every picture whose file could not be had.
QSvgRenderer *noPicture()
{
    static auto *none = new QSvgRenderer;   // never destroyed: items may outlive statics
    return none;
}

// A number for what a renderer draws: a new one whenever it loads anew, so no picture drawn
// before can be taken for it, not even one of a deleted renderer at the same address.
quint64 drawingStamp(QSvgRenderer *renderer)
{
    static auto *stamps = new QHash<const QSvgRenderer *, quint64>;   // never destroyed, as above
    static quint64 last = 0;
    const auto found = stamps->constFind(renderer);
    if (found != stamps->constEnd())
        return found.value();
    stamps->insert(renderer, ++last);
    QObject::connect(renderer, &QSvgRenderer::repaintNeeded, [renderer] { stamps->insert(renderer, ++last); });
    QObject::connect(renderer, &QObject::destroyed, [renderer] { stamps->remove(renderer); });
    return last;
}

} // namespace

VectorPicture::VectorPicture(const QString &source, QSvgRenderer *renderer)
    : source(source), drawer(renderer ? renderer : noPicture())
{
    // Measured as Qt's SVG item measures a shared renderer: one that cannot draw gives
    // (0, 0, -1, -1); with none the rectangle stays empty.
    if (renderer)
        bounds = QRectF(QPointF(0, 0), renderer->defaultSize());
}

void VectorPicture::drawVectors(QPainter *painter, const QStyleOptionGraphicsItem *option)
{
    drawer->render(painter, bounds);
    if (option->state & QStyle::State_Selected)
        qt_graphicsItem_highlightSelected(this, painter, option);
}

// Kept as pixels at the view's scale, as Qt's SVG item keeps them (a device coordinate cache):
// drawing the vectors again at every repaint costs more than copying them. The pixels are made
// as that cache makes them, but kept by what they show rather than by item, so the many
// controls of a screen that show one picture at one size draw it once between them.
void VectorPicture::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    if (!drawer->isValid() || bounds.isEmpty())
        return;
    const QTransform world = painter->worldTransform();
    QRect deviceRect = world.mapRect(bounds).toRect().adjusted(-1, -1, 1, 1);
    if (deviceRect.isEmpty())
        return;
    const QRect viewRect = widget ? widget->rect() : QRect();
    if (widget && !viewRect.intersects(deviceRect))
        return;
    // A picture well beyond the view is kept only where the view shows it (whole pixels away
    // from the rest, so the pixels are the same).
    if (!viewRect.isNull() && !viewRect.contains(deviceRect)
        && (viewRect.width() * 1.2 < deviceRect.width() || viewRect.height() * 1.2 < deviceRect.height()))
        deviceRect &= viewRect;

    QTransform itemToPixmap = world;
    if (!deviceRect.topLeft().isNull())
        itemToPixmap *= QTransform::fromTranslate(-deviceRect.left(), -deviceRect.top());
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const bool selected = option->state & QStyle::State_Selected;
    QString key;
    QTextStream(&key) << "vtl-picture:" << drawingStamp(drawer) << ':' << deviceRect.width() << 'x'
                      << deviceRect.height() << ':' << ratio << ':' << int(painter->renderHints()) << ':'
                      << qSetRealNumberPrecision(17) << itemToPixmap.m11() << ',' << itemToPixmap.m12() << ','
                      << itemToPixmap.m13() << ',' << itemToPixmap.m21() << ',' << itemToPixmap.m22() << ','
                      << itemToPixmap.m23() << ',' << itemToPixmap.m31() << ',' << itemToPixmap.m32() << ','
                      << itemToPixmap.m33() << ':'
                      << (selected ? option->palette.windowText().color().rgba() : 0u) << ':' << selected;
    QPixmap pix;
    if (!QPixmapCache::find(key, &pix)) {
        pix = QPixmap(deviceRect.size() * ratio);
        pix.fill(Qt::transparent);
        QPainter into(&pix);
        into.setRenderHints(painter->renderHints());
        into.setWorldTransform(itemToPixmap);
        drawVectors(&into, option);
        into.end();
        QPixmapCache::insert(key, pix);
    }
    pix.setDevicePixelRatio(ratio);
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(deviceRect.topLeft(), pix);
    painter->setWorldTransform(world);
}
