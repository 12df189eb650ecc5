/*
 * Paints, clones and streams a polygon with a pen and a pattern fill. The constructors share init,
 * and paint uses the pen and brush the item already holds. setPattern works from the bounding
 * rectangle of the moment, so cloning and reading set the polygon and colours before the pattern.
 * The two stream operators must keep the same fields in the same order.
 */
#include "items/qpolygonitem.h"
#include "core/boundedread.h"
#include "items/vtlitemdatastore.h"

#include <QDataStream>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

QPolygonItem::QPolygonItem(const QPolygonF &polygon)
    : VtlFillAttributes(polygon, nullptr)
{
    // The polygon is already in the base by now, so the setPattern at the end of init sees its
    // real bounding rectangle.
    init();
}

QPolygonItem::QPolygonItem()
{
    init();
}

void QPolygonItem::init()
{
    setPen(vtlDefaultPen());
    m_lineType = 1;
    m_backColor = QColor(0, 0, 0, 255);
    m_frontColor = QColor(255, 255, 255, 255);
    setPattern(1);
    setLineType(1);
}

void QPolygonItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawPolygon(polygon(), fillRule());
    if (option->state & QStyle::State_Selected)
        highlightSelected(this, painter, option);
}

void QPolygonItem::setPattern(int code)
{
    applyPattern(code, boundingRect(), VtlFillPattern::OutOfTable::Unchanged);
}

QGraphicsItem *QPolygonItem::Clone()
{
    auto *copy = new QPolygonItem();
    cloneInto(copy);
    return copy;
}

void QPolygonItem::cloneInto(QPolygonItem *copy) const
{
    copy->setName(name());
    // The points are turned into scene coordinates and the copy's own position is left alone:
    // point (10, 10) of an unrotated top-level item at (50, 20) becomes (60, 30).
    copy->setPolygon(mapToScene(polygon()));
    copy->setPen(pen());
    copy->setLineType(m_lineType);
    copy->setBackColor(m_backColor);
    copy->setFrontColor(m_frontColor);
    // Comes after the polygon and colours, as setPattern takes the bounding rectangle the copy has
    // now.
    copy->setPattern(m_pattern);
    copy->setFlag(QGraphicsItem::ItemIsSelectable);
    copy->setFlag(QGraphicsItem::ItemIsMovable);
    copy->itemId = itemId;
}

QDataStream &operator<<(QDataStream &stream, QPolygonItem *item)
{
    stream << item->name() << item->polygon() << qint32(item->alpha()) << qint32(item->lineType());
    stream << qint32(item->lineWidth()) << item->lineColor() << item->backColor();
    // scenePos and not pos, so a polygon inside a group is stored where it stands in the scene.
    stream << item->frontColor() << qint32(item->pattern()) << item->scenePos();
    stream << item->isVisible() << qint32(VtlItemData::kind(item));
    stream << VtlItemData::addresses(item) << qint32(item->itemId);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QPolygonItem *item)
{
    QString name;
    QPolygonF polygon;
    qint32 alpha = 0, lineType = 0, lineWidth = 0, pattern = 0, kind = 0, id = 0;
    QColor lineColor, back, front;
    QPointF pos;
    bool visible = false;
    QStringList addresses;
    stream >> name >> bounded(polygon) >> alpha >> lineType >> lineWidth >> lineColor >> back >> front;
    stream >> pattern >> pos >> visible >> kind >> bounded(addresses) >> id;
    // Everything read so far is in locals, so a refused read leaves the item as it was.
    if (StreamGeometry::refuse(stream, StreamGeometry::fits(polygon) && StreamGeometry::fits(pos)))
        return stream;

    VtlItemData::set(item, VtlItemData::Name, name);
    item->setPolygon(polygon);
    item->m_pattern = pattern;
    // The stored alpha is the front colour's; the back colour keeps the alpha it was stored
    // with. The pen keeps the alpha of its own colour.
    front.setAlpha(alpha);
    item->m_backColor = back;
    item->m_frontColor = front;
    item->setLineType(lineType);
    item->setLineWidth(lineWidth);
    item->setLineColor(lineColor);
    item->setPattern(pattern);
    item->setPos(pos);
    item->setVisible(visible);
    VtlItemData::set(item, VtlItemData::Kind, int(kind));
    VtlItemData::set(item, VtlItemData::Addresses, addresses);
    item->itemId = id;
    return stream;
}
