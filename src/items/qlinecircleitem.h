#pragma once
#include "items/graphicsmultipathitem.h"
#include "items/vtlshapeattributes.h"

class QDataStream;

class QLineCircleItem : public VtlLineAttributes<GraphicsMultiPathItem>
{
public:
    enum { Type = QGraphicsItem::UserType + 25 };

    QLineCircleItem(const QPainterPath &path, QGraphicsItem *parent);
    QLineCircleItem();

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }
    QGraphicsItem *Clone() override;
    void compileItem(int, void *, int) {}

    void setEndShape(int code) { m_endShape = code; }
    int endShape() const { return m_endShape; }

protected:
    // Everything Clone copies onto a fresh item; the stand-alone twin's Clone uses it too.
    void cloneInto(QLineCircleItem *copy) const;

private:
    int m_endShape = 0;
};

QDataStream &operator<<(QDataStream &stream, QLineCircleItem *item);
QDataStream &operator>>(QDataStream &stream, QLineCircleItem *item);
