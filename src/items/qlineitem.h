#pragma once
#include "items/graphicspathitemext.h"
#include "items/vtlshapeattributes.h"

class QDataStream;

class QLineItem : public VtlLineAttributes<GraphicsPathItemExt>
{
public:
    enum { Type = QGraphicsItem::UserType + 17 };

    QLineItem(const QPainterPath &path, QGraphicsItem *parent);
    QLineItem();
    // A line made for a stream: the reader sets its pen, and its flags are the reader's
    // (a group's part is neither movable nor selectable).
    explicit QLineItem(StreamTarget target) : VtlLineAttributes(target) {}

    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }
    QRectF moveVertex(int index, QPointF scenePos) override;
    QGraphicsItem *Clone() override;
    virtual void compileItem(int, void *, int) {}

    void setEndShape(int code);
    // The pen cap an end shape code gives.
    static void shapePen(QPen &pen, int code);
    int endShape();

    // Set by the select tool around a vertex drag with Shift held.
    bool axisSnap = false;

protected:
    // Everything Clone copies onto a fresh item; the stand-alone twin's Clone uses it too.
    void cloneInto(QLineItem *copy) const;

private:
    int m_endShape = 0;
};

QDataStream &operator<<(QDataStream &stream, QLineItem *item);
QDataStream &operator>>(QDataStream &stream, QLineItem *item);
