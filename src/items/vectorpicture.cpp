#include "items/vectorpicture.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionGraphicsItem>
#include <QSvgRenderer>

// Qt's own outline of a selected item, the one its SVG item draws.
void qt_graphicsItem_highlightSelected(QGraphicsItem *item, QPainter *painter, const QStyleOptionGraphicsItem *option);

namespace {
// One renderer with nothing to draw for every picture whose file could not be had.
QSvgRenderer *noPicture()
{
    static auto *none = new QSvgRenderer;   // never destroyed: items may outlive statics
    return none;
}
} // namespace

VectorPicture::VectorPicture(const QString &source, QSvgRenderer *renderer)
    : source(source), drawer(renderer ? renderer : noPicture())
{
    // Kept as pixels at the view's scale, as Qt's SVG item is: drawing the vectors again at
    // every repaint costs more than copying them.
    setCacheMode(DeviceCoordinateCache);
    // Measured as Qt's SVG item measures a shared renderer: one that cannot draw gives
    // (0, 0, -1, -1); with none the rectangle stays empty.
    if (renderer)
        bounds = QRectF(QPointF(0, 0), renderer->defaultSize());
}

void VectorPicture::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    if (!drawer->isValid())
        return;
    drawer->render(painter, bounds);
    if (option->state & QStyle::State_Selected)
        qt_graphicsItem_highlightSelected(this, painter, option);
}
