#pragma once
#include <QColor>
#include <QGraphicsPathItem>

#include "vtldrawitembase.h"

class QDataStream;

class QRoundedRect : public QGraphicsPathItem, public VtlDrawItemBase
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
    int pattern() const { return m_pattern; }
    int lineType() const { return m_lineType; }
    QColor backColor() const { return m_backColor; }
    QColor frontColor() const { return m_frontColor; }
    int alpha() const { return m_frontColor.alpha(); }
    QColor lineColor() const { return pen().color(); }
    int lineWidth() const;
    QString name() const;

    void setLineColor(const QColor &color);
    void setLineWidth(int width);
    void setLineType(int code);
    void setName(const QString &name);
    void setBackColor(const QColor &color);
    void setFrontColor(const QColor &color);
    void setAlpha(int alpha);
    void setPattern(int code);
    void setRect(const QRectF &rect);
    void setWidth(double width);
    void setHeight(double height);
    void setXRadius(double radius);
    void setYRadius(double radius);

private:
    friend QDataStream &operator<<(QDataStream &stream, QRoundedRect *item);
    friend QDataStream &operator>>(QDataStream &stream, QRoundedRect *item);
    void rebuildAtOrigin();

    double m_xRadius = 10;
    double m_yRadius = 10;
    double m_width = 100;
    double m_height = 100;
    double m_rectX = 0;
    double m_rectY = 0;
    QColor m_backColor = QColor(255, 255, 255, 255);
    QColor m_frontColor = QColor(0, 0, 0, 255);
    int m_pattern = 1;
    int m_lineType = 1;
};

QDataStream &operator<<(QDataStream &stream, QRoundedRect *item);
QDataStream &operator>>(QDataStream &stream, QRoundedRect *item);
