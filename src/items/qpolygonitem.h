/*
 * Declares the polygon shape, which adds painting, cloning, streaming and the choice of the
 * pattern's rectangle to the attributes it takes from VtlFillAttributes.
 */
#pragma once
#include "items/graphicspolygonitemnorext.h"
#include "items/vtlshapeattributes.h"

class QDataStream;

class QPolygonItem : public VtlFillAttributes<QPolygonItem, GraphicsPolygonItemNorExt>
{
public:
    enum { Type = QGraphicsItem::UserType + 18 };

    explicit QPolygonItem(const QPolygonF &polygon);
    QPolygonItem();

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }
    QGraphicsItem *Clone() override;
    void compileItem(int, void *, int) {}

    void setPattern(int code);

protected:
    // Everything Clone copies onto a fresh item; the stand-alone twin's Clone uses it too.
    void cloneInto(QPolygonItem *copy) const;

private:
    // Reading alone needs friendship: it sets m_pattern and the colours directly, while operator<<
    // gets by with public members.
    friend QDataStream &operator>>(QDataStream &stream, QPolygonItem *item);
    void init();
};

QDataStream &operator<<(QDataStream &stream, QPolygonItem *item);
QDataStream &operator>>(QDataStream &stream, QPolygonItem *item);
