#pragma once
#include "items/graphicsrectitemnorext.h"
#include "items/vtlshapeattributes.h"

class QDataStream;

class QRectItem : public VtlRectSides<QRectItem, GraphicsRectItemNorExt>
{
public:
    enum { Type = QGraphicsItem::UserType + 15 };

    QRectItem(const QRectF &rect, QGraphicsItem *parent);
    QRectItem();
    // A rectangle about to be read from a stream, which sets its rectangle, pen, colours and
    // pattern, and whose reader's caller sets whether it moves and can be selected: only the
    // fill an unknown pattern code keeps is made.
    enum StreamTarget { ForStream };
    explicit QRectItem(StreamTarget);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }
    QGraphicsItem *Clone() override;

    void setPattern(int code);
    void setJoinType(int code);
    int joinType() const;
    // joinType() of a pen at hand: a save takes each rectangle's pen once.
    static int joinTypeOf(const QPen &pen);

    void setRect(const QRectF &outer);

    void compileItem(int, void *, int) {}

protected:
    // Everything Clone copies onto a fresh item; the stand-alone twin's Clone uses it too.
    void cloneInto(QRectItem *copy) const;

private:
    friend QDataStream &operator<<(QDataStream &stream, QRectItem *item);
    friend QDataStream &operator>>(QDataStream &stream, QRectItem *item);
    void init();
};

QDataStream &operator<<(QDataStream &stream, QRectItem *item);
QDataStream &operator>>(QDataStream &stream, QRectItem *item);
