/*
 * Declares a rounded rectangle drawn as a path, with its size and radii held as numbers so that a
 * change of one can rebuild the outline from the others. Pen, colours and pattern come from
 * VtlFillAttributes.
 */
#pragma once
#include "items/graphicspathitemnorext.h"
#include "items/vtlshapeattributes.h"

class QDataStream;

class QRoundedRect : public VtlFillAttributes<QRoundedRect, GraphicsPathItemNorExt>
{
public:
    enum { Type = QGraphicsItem::UserType + 26 };

    QRoundedRect();

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }
    QGraphicsItem *Clone() override;
    void compileItem(int, void *, int) {}

    double width() const { return m_width; }
    double height() const { return m_height; }
    double xRadius() const { return m_xRadius; }
    double yRadius() const { return m_yRadius; }
    double rectX() const { return m_rectX; }
    double rectY() const { return m_rectY; }

    void setPattern(int code);
    void setRect(const QRectF &rect);
    // Sets the width of the line itself: setWidth(100) keeps 100, while setRect with a rectangle
    // 100 wide and a pen of 4 keeps 96.
    void setWidth(double width);
    void setHeight(double height);
    void setXRadius(double radius);
    void setYRadius(double radius);

protected:
    // Everything Clone copies onto a fresh item; the stand-alone twin's Clone uses it too.
    void cloneInto(QRoundedRect *copy) const;

private:
    friend QDataStream &operator<<(QDataStream &stream, QRoundedRect *item);
    friend QDataStream &operator>>(QDataStream &stream, QRoundedRect *item);
    void rebuildAtOrigin();

    // Defaults describe the outline the constructor draws, 100 by 100 with radii of 10, and must
    // change together with it.
    double m_xRadius = 10;
    double m_yRadius = 10;
    double m_width = 100;
    double m_height = 100;
    double m_rectX = 0;
    double m_rectY = 0;
};

QDataStream &operator<<(QDataStream &stream, QRoundedRect *item);
QDataStream &operator>>(QDataStream &stream, QRoundedRect *item);
