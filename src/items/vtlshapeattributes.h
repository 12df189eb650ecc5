#pragma once
#include <QBrush>
#include <QColor>
#include <QPen>
#include <QRectF>
#include <QString>

#include "items/vtldrawitembase.h"
#include "items/vtlfillpattern.h"
#include "items/vtlitemdata.h"
#include "items/vtlitemdatastore.h"

// The attributes the lines and the filled shapes have in common, written once over the Qt
// shape item each of them is (Base has pen(), setPen() and setData()). They sit between the
// shape's own base and the shape class, so the shape keeps its names and only its differences.

// Line colour, width and type, and the part name.
template <class Base>
class VtlShapeAttributes : public Base
{
public:
    using Base::Base;

    void setLineColor(const QColor &color)
    {
        QPen p = this->pen();
        p.setColor(color);
        this->setPen(p);
    }
    QColor lineColor() const { return this->pen().color(); }

    void setLineWidth(int width)
    {
        QPen p = this->pen();
        p.setWidth(vtlStoredPenWidth(width));
        this->setPen(p);
    }
    int lineWidth() const { return vtlReportedPenWidth(this->pen()); }

    // Every code is kept (and streamed); only codes with a pen style change the pen.
    void setLineType(int code)
    {
        m_lineType = code;
        Qt::PenStyle style;
        if (vtlPenStyleForLineType(code, &style)) {
            QPen p = this->pen();
            p.setStyle(style);
            this->setPen(p);
        }
    }
    int lineType() const { return m_lineType; }
    // A stream reader's pen, which already has the line type's style, and the type's code.
    void setPenAndLineType(const QPen &pen, int code)
    {
        m_lineType = code;
        this->setPen(pen);
    }

    void setName(const QString &name) { VtlItemData::set(this, VtlItemData::Name, name); }
    QString name() const { return VtlItemData::name(this); }

protected:
    void setPenAlpha(int alpha)
    {
        QPen p = this->pen();
        QColor c = p.color();
        c.setAlpha(alpha);
        p.setColor(c);
        this->setPen(p);
    }

    int m_lineType = 1;
};

// The lines: the item's alpha is the pen's, and the end arrow code is VtlDrawItemBase's.
template <class Base>
class VtlLineAttributes : public VtlShapeAttributes<Base>
{
public:
    using VtlShapeAttributes<Base>::VtlShapeAttributes;

    void setAlpha(int alpha) { this->setPenAlpha(alpha); }
    int alpha() const { return this->pen().color().alpha(); }
    int endArrow() const { return VtlDrawItemBase::endArrow; }
};

// The filled shapes: back and front colour, the fill pattern between them, and an alpha that
// applies to both colours and the pen. Shape supplies setPattern(int), which picks the
// reference rectangle and the out-of-table rule and calls applyPattern.
template <class Shape, class Base>
class VtlFillAttributes : public VtlShapeAttributes<Base>
{
public:
    using VtlShapeAttributes<Base>::VtlShapeAttributes;

    void setBackColor(const QColor &color)
    {
        m_backColor = color;
        shape()->setPattern(m_pattern);
    }
    QColor backColor() const { return m_backColor; }

    void setFrontColor(const QColor &color)
    {
        m_frontColor = color;
        shape()->setPattern(m_pattern);
    }
    QColor frontColor() const { return m_frontColor; }

    int pattern() const { return m_pattern; }

    void setAlpha(int alpha)
    {
        m_frontColor.setAlpha(alpha);
        m_backColor.setAlpha(alpha);
        shape()->setPattern(m_pattern);
        this->setPenAlpha(alpha);
    }
    int alpha() const { return m_frontColor.alpha(); }

protected:
    void applyPattern(int code, const QRectF &area, VtlFillPattern::OutOfTable rule,
                      double ringRatio = 0)
    {
        m_pattern = code;
        QBrush b;
        if (VtlFillPattern::brushFor(code, area, m_frontColor, m_backColor, this->brush(), rule,
                                     ringRatio, &b))
            this->setBrush(b);
    }

    // The part of a clone the rectangle, the rounded rectangle and the arc share: colours,
    // pattern, line and name, and the copy movable and selectable.
    void copyFillTo(Shape *copy) const
    {
        copy->setBackColor(m_backColor);
        copy->setFrontColor(m_frontColor);
        copy->setPattern(m_pattern);
        copy->setLineType(this->m_lineType);
        copy->setFlag(QGraphicsItem::ItemIsMovable);
        copy->setFlag(QGraphicsItem::ItemIsSelectable);
        copy->setName(this->name());
        copy->setLineColor(this->lineColor());
        copy->setLineWidth(this->lineWidth());
    }

    QColor m_backColor = QColor(255, 255, 255, 255);
    QColor m_frontColor = QColor(0, 0, 0, 255);
    int m_pattern = 1;

    Shape *shape() { return static_cast<Shape *>(this); }
};

// The sides of the filled shapes drawn in a Qt item's rect (the rectangle and the ellipse):
// a new width or height redraws the fill over the new rect, a new left or top does not.
template <class Shape, class Base>
class VtlRectSides : public VtlFillAttributes<Shape, Base>
{
public:
    using VtlFillAttributes<Shape, Base>::VtlFillAttributes;

    void setWidth(double width)
    {
        QRectF r = this->rect();
        r.setWidth(width);
        Base::setRect(r);
        this->shape()->setPattern(this->m_pattern);
    }
    void setHeight(double height)
    {
        QRectF r = this->rect();
        r.setHeight(height);
        Base::setRect(r);
        this->shape()->setPattern(this->m_pattern);
    }
    void setLeft(double left)
    {
        QRectF r = this->rect();
        r.setLeft(left);
        Base::setRect(r);
    }
    void setTop(double top)
    {
        QRectF r = this->rect();
        r.setTop(top);
        Base::setRect(r);
    }
    double width() const { return this->rect().width(); }
    double height() const { return this->rect().height(); }
};
