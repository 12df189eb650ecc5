#pragma once
#include "items/graphicspathitemnorext.h"
#include "items/vtlshapeattributes.h"

class QDataStream;

// A sector of the ellipse in its rect, between a start and a span angle in degrees, with two
// extra handles that drag the angles.
class QArcItem : public VtlFillAttributes<QArcItem, GraphicsPathItemNorExt>
{
public:
    enum { Type = QGraphicsItem::UserType + 27 };

    QArcItem();

    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

    int handleCount() const override { return 10; }
    QPointF handlePos(int handle, const QRectF &rect) const override;
    bool handlesFollowRect() const override { return false; }
    QRectF resizeByHandle(int handle, QPointF pos, const QRectF &rect, bool square) override;
    QCursor handleCursor(int handle) const override;
    QGraphicsItem *Clone() override;
    void compileItem(int, void *, int) {}

    double startAngle() const { return m_startAngle; }
    double spanAngle() const { return m_spanAngle; }
    double width() const { return m_rect.width(); }
    double height() const { return m_rect.height(); }
    QRectF rect() const { return m_rect; }
    QPainterPath outline() const { return m_outline; }
    int drawType() const { return m_drawType; }

    void setRect(const QRectF &rect);
    void setWidth(double width);
    void setHeight(double height);
    void setStartAngle(double degrees);
    void setSpanAngle(double degrees);
    void setPattern(int code);
    void setDrawType(int type);

    void updatePath();
    static double angleOf(double dx, double dy);

    // Called when an angle drag changed the project; the main window sets it to its own
    // "modified" step. Tests and the shape library leave it empty.
    static void (*markModified)();

protected:
    // Everything Clone copies onto a fresh item; the stand-alone twin's Clone uses it too.
    void cloneInto(QArcItem *copy) const;

private:
    friend QDataStream &operator<<(QDataStream &stream, QArcItem *item);
    friend QDataStream &operator>>(QDataStream &stream, QArcItem *item);
    bool outlinePolygon(QPolygonF *polygon) const;

    QPainterPath m_outline;
    double m_startAngle = 45;
    double m_spanAngle = 90;
    QRectF m_rect = QRectF(0, 0, 100, 100);
    int m_drawType = 0;
};

QDataStream &operator<<(QDataStream &stream, QArcItem *item);
QDataStream &operator>>(QDataStream &stream, QArcItem *item);
