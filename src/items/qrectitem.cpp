/*
 * Paints, clones and streams a rectangle with a pen, a join style and a pattern fill. The
 * rectangle kept in the base is the line the pen follows, not the outer edge: setRect takes the
 * outer edge and moves it in, while cloning and reading hand over a kept rectangle through
 * QGraphicsRectItem::setRect. The pattern is laid over rect(), so it is applied after the
 * rectangle. The stream operators must keep the same field order.
 */
#include "items/qrectitem.h"
#include "core/fieldrun.h"
#include "core/boundedread.h"
#include "items/vtlitemdatastore.h"

#include <QDataStream>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

QRectItem::QRectItem(const QRectF &rect, QGraphicsItem *parent)
    : VtlRectSides(rect, parent)
{
    init();
}

QRectItem::QRectItem()
{
    QGraphicsRectItem::setRect(QRectF(0, 0, 100, 100));
    init();
}

QRectItem::QRectItem(StreamTarget)
{
    setBrush(QBrush(QColor(255, 255, 255, 255), Qt::SolidPattern));
}

void QRectItem::init()
{
    // The state the line, pattern and join setters would reach one by one, set at once: every
    // pen and brush set costs the item a geometry change, and a project opens thousands.
    QPen pen = vtlDefaultPen();
    pen.setJoinStyle(Qt::MiterJoin);
    setPen(pen);
    m_backColor = QColor(255, 255, 255, 255);
    m_frontColor = QColor(0, 0, 0, 255);
    m_pattern = 1;
    m_lineType = 1;
    setBrush(QBrush(m_backColor, Qt::SolidPattern));
    setFlags(flags() | QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
}

void QRectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawRect(rect());
    if (option->state & QStyle::State_Selected)
        highlightSelected(this, painter, option);
}

void QRectItem::setPattern(int code)
{
    applyPattern(code, rect(), VtlFillPattern::OutOfTable::DiagonalOrPrevious);
}

// Codes other than 1 and 2 all give a miter join, so an unknown code such as 7 comes back from
// joinTypeOf as 0.
static Qt::PenJoinStyle joinStyleFor(int code)
{
    return code == 1 ? Qt::BevelJoin : code == 2 ? Qt::RoundJoin : Qt::MiterJoin;
}

void QRectItem::setJoinType(int code)
{
    QPen p = pen();
    p.setJoinStyle(joinStyleFor(code));
    setPen(p);
}

int QRectItem::joinType() const { return joinTypeOf(pen()); }

int QRectItem::joinTypeOf(const QPen &pen)
{
    switch (pen.joinStyle()) {
    case Qt::BevelJoin: return 1;
    case Qt::RoundJoin: return 2;
    default: return 0;
    }
}

void QRectItem::setRect(const QRectF &outer)
{
    QRectF r = outer;
    const int p = pen().width();
    // The pen paints half its width on each side of the line, so the line moves in by that half:
    // an outer (0, 0, 100, 50) with a pen of 4 is kept as (2, 2, 96, 46). A pen of width 0 moves
    // nothing.
    if (p > 0) {
        const double h = p / 2.0;
        r.adjust(h, h, -h, -h);
    }
    QGraphicsRectItem::setRect(r);
    // The pattern depends on rect(), so the same code is applied again for the new rectangle.
    setPattern(m_pattern);
}

QGraphicsItem *QRectItem::Clone()
{
    auto *copy = new QRectItem();
    cloneInto(copy);
    return copy;
}

void QRectItem::cloneInto(QRectItem *copy) const
{
    // The base's setRect, because rect() is already moved in and QRectItem::setRect would take off
    // half the pen once more.
    copy->QGraphicsRectItem::setRect(mapRectToScene(rect()));
    copyFillTo(copy);
    copy->setJoinType(joinType());
    copy->itemId = itemId;
}

QDataStream &operator<<(QDataStream &stream, QRectItem *item)
{
    const QRectF r = item->rect();
    // Two corners, not corner and size: (2, 2, 96, 46) is written as (2, 2) and (98, 48).
    stream << r.topLeft() << QPointF(r.x() + r.width(), r.y() + r.height());
    const QPen pen = item->pen();
    stream << pen.color() << qint32(pen.width());
    stream << item->m_backColor << item->m_frontColor << qint32(item->m_pattern);
    stream << item->scenePos() << qint32(item->m_lineType) << item->isVisible();
    stream << item->name() << qint32(QRectItem::joinTypeOf(pen));
    stream << qint32(VtlItemData::kind(item)) << VtlItemData::addresses(item);
    stream << qint32(item->itemId);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QRectItem *item)
{
    QPointF topLeft, bottomRight, pos;
    QColor penColor;
    qint32 penWidth = 0, pattern = 0, lineType = 0, join = 0, kind = 0, id = 0;
    bool visible = false;
    QString name;
    QStringList addresses;
    FieldRun::read(stream, topLeft, bottomRight, penColor, penWidth, item->m_backColor, item->m_frontColor, pattern,
                   pos, lineType, visible, name, join, kind);
    stream >> bounded(addresses) >> id;
    using namespace StreamGeometry;
    // The two colours are already in the item here; the other values are still in locals, and a
    // refused read drops them.
    if (refuse(stream, fits(topLeft) && fits(bottomRight) && fits(pos)))
        return stream;
    item->m_pattern = pattern;
    item->m_lineType = lineType;

    // The pen whole, as the width, line type and join setters would leave it.
    QPen pen = vtlDefaultPen();
    pen.setColor(penColor);
    pen.setWidth(penWidth);
    Qt::PenStyle style;
    // For a line type without a pen style the default pen's style stays, and style is not read.
    if (vtlPenStyleForLineType(lineType, &style))
        pen.setStyle(style);
    pen.setJoinStyle(joinStyleFor(join));
    item->setPen(pen);
    item->QGraphicsRectItem::setRect(QRectF(topLeft, bottomRight));
    // Needs the rectangle and both colours in place.
    item->setPattern(pattern);
    item->setPos(pos);
    VtlItemData::set(item, VtlItemData::Name, name);
    item->setVisible(visible);
    VtlItemData::set(item, VtlItemData::Kind, int(kind));
    VtlItemData::set(item, VtlItemData::Addresses, addresses);
    item->itemId = id;
    return stream;
}
