#pragma once
#include <QGraphicsItem>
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

    QRectF boundingRect() const override { return bounds; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

    // The file the picture was made from.
    const QString source;

private:
    void drawVectors(QPainter *painter, const QStyleOptionGraphicsItem *option);

    QSvgRenderer *const drawer;
    QRectF bounds;
};
