#include "items/qelipseitem.h"
#include "core/boundedread.h"
#include "core/fieldrun.h"
#include "items/vtlitemdatastore.h"

#include <QDataStream>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

QElipseItem::QElipseItem(const QRectF &rect)
    : VtlRectSides(rect, nullptr)
{
    init();
}

QElipseItem::QElipseItem()
{
    QGraphicsEllipseItem::setRect(QRectF(0, 0, 100, 100));
    init();
}

QElipseItem::QElipseItem(StreamTarget)
{
    // The fill init() leaves, which a pattern code outside the table keeps.
    setBrush(QBrush(QColor(255, 255, 255, 255), Qt::SolidPattern));
}

void QElipseItem::init()
{
    setPen(vtlDefaultPen());
    m_backColor = QColor(255, 255, 255, 255);
    m_frontColor = QColor(0, 0, 0, 255);
    m_pattern = 1;
    setPattern(1);
    m_lineType = 1;
    m_gradientRatio = 0;
    setLineType(1);
    setFlag(QGraphicsItem::ItemIsMovable);
    setFlag(QGraphicsItem::ItemIsSelectable);
}

void QElipseItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->setPen(pen());
    painter->setBrush(brush());
    const int span = QGraphicsEllipseItem::spanAngle();
    if (span != 0 && qAbs(span) % 5760 == 0)
        painter->drawEllipse(rect());
    else
        painter->drawPie(rect(), QGraphicsEllipseItem::startAngle(), span);
    if (option->state & QStyle::State_Selected)
        highlightSelected(this, painter, option);
}

void QElipseItem::setPattern(int code)
{
    applyPattern(code, rect(), VtlFillPattern::OutOfTable::Ring, m_gradientRatio);
}

void QElipseItem::setGradientPattern(float ratio, int code)
{
    m_gradientRatio = ratio;
    setPattern(code);
}

void QElipseItem::setRect(const QRectF &r)
{
    QGraphicsEllipseItem::setRect(r);
    setPattern(m_pattern);
}

// Held within the stream's bound, so the sixteenths never overflow.
static int sixteenths(int degrees)
{
    return qBound(-int(StreamGeometry::kMaxCoordinate), degrees, int(StreamGeometry::kMaxCoordinate)) * 16;
}

void QElipseItem::setStartAngle(int degrees)
{
    QGraphicsEllipseItem::setStartAngle(sixteenths(degrees));
}

void QElipseItem::setSpanAngle(int degrees)
{
    QGraphicsEllipseItem::setSpanAngle(sixteenths(degrees));
}

int QElipseItem::startAngle() const
{
    return QGraphicsEllipseItem::startAngle() / 16;
}

int QElipseItem::spanAngle() const
{
    return QGraphicsEllipseItem::spanAngle() / 16;
}

void QElipseItem::rotateAboutCentre(double degrees)
{
    const QRectF r = rect();
    const QPointF c(r.x() + r.width() / 2, r.y() + r.height() / 2);
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(degrees);
    t.translate(-c.x(), -c.y());
    setTransform(t, false);
}

void QElipseItem::setExtraInt(int value)
{
    VtlItemData::set(this, VtlItemData::Extra, value);
}

int QElipseItem::extraInt() const
{
    return data(VtlItemData::Extra).toInt();
}

void QElipseItem::setAddressList(const QStringList &list)
{
    VtlItemData::set(this, VtlItemData::Addresses, list);
}

QStringList QElipseItem::addressList() const
{
    return VtlItemData::addresses(this);
}

QGraphicsItem *QElipseItem::Clone()
{
    auto *copy = new QElipseItem(cloneRect());
    cloneInto(copy);
    return copy;
}

QRectF QElipseItem::cloneRect() const
{
    return spanAngle() == 360 ? mapRectToScene(rect()) : rect();
}

void QElipseItem::cloneInto(QElipseItem *copy) const
{
    if (spanAngle() != 360) {
        copy->setSpanAngle(spanAngle());
        copy->setStartAngle(startAngle());
        copy->setPos(mapRectToScene(rect()).topLeft() - copy->boundingRect().topLeft());
    }
    copy->setPen(pen());
    copy->setBackColor(m_backColor);
    copy->setFrontColor(m_frontColor);
    copy->setPattern(m_pattern);
    copy->setName(name());
    copy->setLineType(m_lineType);
    copy->m_gradientRatio = m_gradientRatio;
    copy->setPattern(m_pattern);
    copy->itemId = itemId;
    copy->setFlag(QGraphicsItem::ItemIsSelectable);
    copy->setFlag(QGraphicsItem::ItemIsMovable);
}

QDataStream &operator<<(QDataStream &stream, QElipseItem *item)
{
    const QRectF r = item->rect();
    const QStringList addresses = item->addressList();
    const QPen pen = item->pen();
    stream << pen.color() << qint32(pen.width());
    stream << r.topLeft() << QPointF(r.x() + r.width(), r.y() + r.height());
    stream << item->name() << qint32(item->extraInt());
    stream << qint32(item->m_pattern) << qint32(item->m_lineType);
    stream << double(item->rotation());
    stream << item->m_backColor << item->m_frontColor;
    stream << qint32(item->spanAngle()) << qint32(item->startAngle());
    stream << addresses;
    stream << item->scenePos() << item->isVisible() << qint32(VtlItemData::kind(item));
    stream << addresses;
    stream << item->m_gradientRatio;
    stream << qint32(item->itemId);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QElipseItem *item)
{
    QColor penColor;
    qint32 penWidth = 0, extra = 0, pattern = 0, lineType = 0, span = 0, start = 0, kind = 0, id = 0;
    QPointF topLeft, bottomRight, pos;
    QString name;
    double angle = 0;
    QStringList first, second;
    bool visible = false;
    float ratio = 0;
    FieldRun::read(stream, penColor, penWidth, topLeft, bottomRight, name, extra, pattern, lineType, angle,
                   item->m_backColor, item->m_frontColor, span, start);
    stream >> bounded(first);
    FieldRun::read(stream, pos, visible, kind);
    stream >> bounded(second);
    FieldRun::read(stream, ratio, id);
    using namespace StreamGeometry;
    // The angles are kept in sixteenths of a degree: bounded like the geometry, they cannot
    // overflow on the way in.
    if (refuse(stream, fits(topLeft) && fits(bottomRight) && fits(pos) && fits(angle) && fits(ratio) && fits(span)
                           && fits(start)))
        return stream;

    // The pen whole, as the width and line type setters would leave it.
    QPen pen = vtlDefaultPen();
    pen.setColor(penColor);
    pen.setWidth(penWidth);
    Qt::PenStyle style;
    if (vtlPenStyleForLineType(lineType, &style))
        pen.setStyle(style);
    item->QGraphicsEllipseItem::setRect(QRectF(topLeft, bottomRight));
    VtlItemData::set(item, VtlItemData::Name, name);
    item->setExtraInt(extra);
    item->setPenAndLineType(pen, lineType);
    item->rotateAboutCentre(angle);
    item->setSpanAngle(span);
    item->setStartAngle(start);
    item->setAddressList(first);
    item->setPos(pos);
    item->setVisible(visible);
    VtlItemData::set(item, VtlItemData::Kind, int(kind));
    item->setAddressList(second);
    item->m_gradientRatio = ratio;
    // The fill once, with the ratio read: it takes the colours, the rectangle and the ratio,
    // none of which the steps above change, and keeps no part of the brush before it but the
    // one an unknown code leaves (the stream item's own).
    item->setPattern(pattern);
    item->itemId = id;
    return stream;
}
