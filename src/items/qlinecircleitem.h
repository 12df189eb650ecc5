#pragma once
#include "graphicsmultipathitem.h"

class QDataStream;

class QLineCircleItem : public GraphicsMultiPathItem
{
public:
    enum { Type = QGraphicsItem::UserType + 25 };

    QLineCircleItem(const QPainterPath &path, QGraphicsItem *parent);
    QLineCircleItem();

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }
    QGraphicsItem *Clone() override;
    void compileItem(int, void *, int) {}

    void setLineColor(const QColor &color);
    QColor lineColor() const { return pen().color(); }
    void setLineWidth(int width);
    int lineWidth() const;
    void setLineType(int code);
    int lineType() const { return m_lineType; }
    void setEndShape(int code) { m_endShape = code; }
    int endShape() const { return m_endShape; }
    void setEndArrow(int code) { GraphicsMultiPathItem::setEndArrow(code); }
    int endArrow() const { return VtlDrawItemBase::endArrow; }
    void setAlpha(int alpha);
    int alpha() const { return pen().color().alpha(); }
    void setName(const QString &name);
    QString name() const;

private:
    friend QDataStream &operator>>(QDataStream &stream, QLineCircleItem *item);
    int m_lineType = 1;
    int m_endShape = 0;
};

QDataStream &operator<<(QDataStream &stream, QLineCircleItem *item);
QDataStream &operator>>(QDataStream &stream, QLineCircleItem *item);
