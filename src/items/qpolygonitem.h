#pragma once
#include "graphicspolygonitemnorext.h"

#include <QColor>

class QDataStream;

class QPolygonItem : public GraphicsPolygonItemNorExt
{
public:
    enum { Type = QGraphicsItem::UserType + 18 };

    explicit QPolygonItem(const QPolygonF &polygon);
    QPolygonItem();

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }
    QGraphicsItem *Clone() override;
    void compileItem(int, void *, int) {}

    void setBackColor(const QColor &color);
    QColor backColor() const { return m_backColor; }
    void setFrontColor(const QColor &color);
    QColor frontColor() const { return m_frontColor; }
    void setPattern(int code);
    int pattern() const { return m_pattern; }
    void setAlpha(int alpha);
    int alpha() const { return m_frontColor.alpha(); }
    void setLineColor(const QColor &color);
    QColor lineColor() const { return pen().color(); }
    void setLineWidth(int width);
    int lineWidth() const;
    void setLineType(int code);
    int lineType() const { return m_lineType; }
    void setName(const QString &name);
    QString name() const;

private:
    friend QDataStream &operator>>(QDataStream &stream, QPolygonItem *item);
    void init();

    int m_lineType = 1;
    QColor m_backColor;
    QColor m_frontColor;
    int m_pattern = 1;
};

QDataStream &operator<<(QDataStream &stream, QPolygonItem *item);
QDataStream &operator>>(QDataStream &stream, QPolygonItem *item);
