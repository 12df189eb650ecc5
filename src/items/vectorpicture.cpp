#include "items/vectorpicture.h"

#include <QHash>
#include <QPainter>
#include <QPaintDevice>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOptionGraphicsItem>
#include <QSvgRenderer>
#include <QWidget>

#include <cstring>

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

QString VectorPicture::pixelsKey(quint64 stamp, const QSize &size, qreal ratio, int hints, const QTransform &toPixels,
                                 QRgb highlight, bool selected)
{
    // The fields' own bits: two keys are equal exactly when every field is (as nine doubles
    // printed to 17 digits kept them), with nothing printed at each paint. A zero of either
    // sign is one zero, as it was printed and as it draws.
    struct Fields
    {
        quint64 stamp;
        double ratio;
        double matrix[9];
        qint32 width, height, hints;
        quint32 highlight, selected;
    } f;
    static_assert(sizeof(Fields) % sizeof(QChar) == 0, "a key is whole characters");
    std::memset(&f, 0, sizeof f);
    f.stamp = stamp;
    f.ratio = ratio + 0.0;
    const double matrix[9] = {toPixels.m11() + 0.0, toPixels.m12() + 0.0, toPixels.m13() + 0.0,
                              toPixels.m21() + 0.0, toPixels.m22() + 0.0, toPixels.m23() + 0.0,
                              toPixels.m31() + 0.0, toPixels.m32() + 0.0, toPixels.m33() + 0.0};
    std::memcpy(f.matrix, matrix, sizeof matrix);
    f.width = size.width();
    f.height = size.height();
    f.hints = hints;
    f.highlight = highlight;
    f.selected = selected ? 1 : 0;
    // The pixel cache is shared with Qt's own users, whose keys are words.
    static const QString prefix = QStringLiteral("vtl-picture:");
    QString key(prefix.size() + qsizetype(sizeof f / sizeof(QChar)), Qt::Uninitialized);
    std::memcpy(static_cast<void *>(key.data()), prefix.constData(), size_t(prefix.size()) * sizeof(QChar));
    std::memcpy(static_cast<void *>(key.data() + prefix.size()), &f, sizeof f);
    return key;
}

VectorPicture::VectorPicture(const QString &source, QSvgRenderer *renderer)
    : source(source), drawer(renderer ? renderer : noPicture())
{
    // Measured as Qt's SVG item measures a shared renderer: one that cannot draw gives
    // (0, 0, -1, -1); with none the rectangle stays empty.
    bounds = boundsOf(renderer);
}

QRectF VectorPicture::boundsOf(QSvgRenderer *renderer)
{
    return renderer ? QRectF(QPointF(0, 0), renderer->defaultSize()) : QRectF();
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
    const QString key = pixelsKey(drawingStamp(drawer), deviceRect.size(), ratio, int(painter->renderHints()),
                                  itemToPixmap, selected ? option->palette.windowText().color().rgba() : 0u, selected);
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
