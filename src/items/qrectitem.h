#pragma once
#include "graphicsrectitemnorext.h"

#include <QColor>

class QDataStream;

class QRectItem : public GraphicsRectItemNorExt
{
public:
    enum { Type = QGraphicsItem::UserType + 15 };

    QRectItem(const QRectF &rect, QGraphicsItem *parent);
    QRectItem();

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }
    QGraphicsItem *Clone() override;

    void setBackColor(const QColor &color);
    QColor backColor() const { return m_backColor; }
    void setFrontColor(const QColor &color);
    QColor frontColor() const { return m_frontColor; }
    void setPattern(int code);
    int pattern() const { return m_pattern; }
    void setAlpha(int alpha);
    int alpha() const { return m_frontColor.alpha(); }
    void setLineType(int code);
    int lineType() const { return m_lineType; }
    void setLineWidth(int width);
    int lineWidth() const;
    void setLineColor(const QColor &color);
    QColor lineColor() const { return pen().color(); }
    void setJoinType(int code);
    int joinType() const;
    void setName(const QString &name);
    QString name() const;

    void setRect(const QRectF &outer);
    void setWidth(double width);
    void setHeight(double height);
    void setLeft(double left);
    void setTop(double top);
    double width() const { return rect().width(); }
    double height() const { return rect().height(); }

    void compileItem(int, void *, int) {}

private:
    friend QDataStream &operator<<(QDataStream &stream, QRectItem *item);
    friend QDataStream &operator>>(QDataStream &stream, QRectItem *item);
    void init();

    QColor m_backColor;
    QColor m_frontColor;
    int m_pattern = 1;
    int m_lineType = 1;
};

QDataStream &operator<<(QDataStream &stream, QRectItem *item);
QDataStream &operator>>(QDataStream &stream, QRectItem *item);
