#pragma once
#include "items/graphicsellipseitemnorext.h"
#include "items/vtlshapeattributes.h"

class QDataStream;

class QElipseItem : public VtlRectSides<QElipseItem, GraphicsEllipseItemNorExt>
{
public:
    enum { Type = QGraphicsItem::UserType + 16 };

    explicit QElipseItem(const QRectF &rect);
    QElipseItem();
    // An ellipse about to be read from a stream, which sets its rectangle, pen, colours,
    // angles and pattern, and whose reader's caller sets whether it moves and can be
    // selected: only the fill an unknown pattern code keeps is made.
    enum StreamTarget { ForStream };
    explicit QElipseItem(StreamTarget);

    QRectF boundingRect() const override { return rect(); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }
    QGraphicsItem *Clone() override;

    void setPattern(int code);
    void setGradientPattern(float ratio, int code);
    float gradientRatio() const { return m_gradientRatio; }
    void setRect(const QRectF &rect);
    // Whole degrees; the library's namesakes work in sixteenths.
    void setStartAngle(int degrees);
    void setSpanAngle(int degrees);
    int startAngle() const;
    int spanAngle() const;
    void rotateAboutCentre(double degrees);

    void setExtraInt(int value);
    int extraInt() const;
    void setAddressList(const QStringList &list);
    QStringList addressList() const;

    void compileItem(int, void *, int) {}

protected:
    // Everything Clone copies onto a fresh item; the stand-alone twin's Clone uses it too.
    void cloneInto(QElipseItem *copy) const;
    // The rect a copy is made with: the scene rect for a whole ellipse, the own one for a sector.
    QRectF cloneRect() const;

private:
    friend QDataStream &operator<<(QDataStream &stream, QElipseItem *item);
    friend QDataStream &operator>>(QDataStream &stream, QElipseItem *item);
    void init();

    float m_gradientRatio = 0.0f;
};

QDataStream &operator<<(QDataStream &stream, QElipseItem *item);
QDataStream &operator>>(QDataStream &stream, QElipseItem *item);
