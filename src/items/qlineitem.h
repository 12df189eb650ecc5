#pragma once
#include "graphicspathitemext.h"

class QDataStream;

class QLineItem : public GraphicsPathItemExt
{
public:
    enum { Type = QGraphicsItem::UserType + 17 };

    QLineItem(const QPainterPath &path, QGraphicsItem *parent);
    QLineItem();

    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }
    QRectF moveVertex(int index, QPointF scenePos) override;
    QGraphicsItem *Clone() override;
    virtual void compileItem(int, void *, int) {}

    void setLineColor(const QColor &color);
    QColor lineColor() const { return pen().color(); }
    void setLineWidth(int width);
    int lineWidth() const;
    void setLineType(int code);
    int lineType() const { return m_lineType; }
    void setEndShape(int code);
    int endShape();
    void setEndArrow(int code) { GraphicsPathItemExt::setEndArrow(code); }
    int endArrow() const { return VtlDrawItemBase::endArrow; }
    void setAlpha(int alpha);
    int alpha() const { return pen().color().alpha(); }
    void setName(const QString &name);
    QString name() const;

    // Set by the select tool around a vertex drag with Shift held.
    bool axisSnap = false;

private:
    int m_lineType = 1;
    int m_endShape = 0;
};

QDataStream &operator<<(QDataStream &stream, QLineItem *item);
QDataStream &operator>>(QDataStream &stream, QLineItem *item);
