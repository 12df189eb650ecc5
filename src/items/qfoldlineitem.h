#pragma once
#include "graphicspathitemext.h"

class QDataStream;

class QFoldLineItem : public GraphicsPathItemExt
{
public:
    enum { Type = QGraphicsItem::UserType + 19 };

    QFoldLineItem(const QPainterPath &path, QGraphicsItem *parent);
    QFoldLineItem();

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
    void setEndShape(int code);
    int endShape();
    void setEndArrow(int code) { GraphicsPathItemExt::setEndArrow(code); }
    int endArrow() const { return VtlDrawItemBase::endArrow; }
    void setAlpha(int alpha);
    int alpha() const { return pen().color().alpha(); }
    void setName(const QString &name);
    QString name() const;

private:
    int m_lineType = 1;
    int m_endShape = 0;
};

QDataStream &operator<<(QDataStream &stream, QFoldLineItem *item);
QDataStream &operator>>(QDataStream &stream, QFoldLineItem *item);
