#pragma once
#include <QGraphicsItem>
#include <QColor>
#include <QString>

class QSvgRenderer;

// A vector picture part: a picture file drawn by the renderer that every item showing that
// file shares. It draws and measures as Qt's SVG item with a shared renderer does, and keeps
// its type code (13), which the item streams write; it is no QObject, and makes and drops no
// renderer of its own, which a project of thousands of pictures paid for at every open.
class VectorPicture final : public QGraphicsItem
{
public:
    enum { Type = 13 };

    // renderer may be null (the file could not be had): the picture then draws nothing, has
    // an empty bounding rectangle and shows a renderer that cannot draw.
    VectorPicture(const QString &source, QSvgRenderer *renderer);

    QSvgRenderer *renderer() const { return drawer; }
    // The bounding rectangle of a picture drawn by renderer.
    static QRectF boundsOf(QSvgRenderer *renderer);

    QRectF boundingRect() const override { return bounds; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

    // The file the picture was made from.
    const QString source;

    // The key its pixels are kept under: what the renderer draws (stamp), the pixel size, the
    // device's pixel ratio, the render hints, the transform from the item to the pixels, and
    // the selection's outline colour when it is selected. Equal for equal fields only.
    static QString pixelsKey(quint64 stamp, const QSize &size, qreal ratio, int hints, const QTransform &toPixels,
                             QRgb highlight, bool selected);

private:
    void drawVectors(QPainter *painter, const QStyleOptionGraphicsItem *option);

    QSvgRenderer *const drawer;
    QRectF bounds;
};
