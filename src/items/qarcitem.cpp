#include "items/qarcitem.h"
#include "core/boundedread.h"
#include "items/vtlitemdatastore.h"

#include <QDataStream>
#include <QDebug>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

void (*QArcItem::markModified)() = nullptr;

QArcItem::QArcItem()
{
    setPen(vtlDefaultPen());
    updatePath();
    setFlag(QGraphicsItem::ItemIsMovable);
    setFlag(QGraphicsItem::ItemIsSelectable);
    setBrush(QBrush(QColor(255, 0, 0, 255), Qt::SolidPattern));
}

void QArcItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawPath(path());
    if (option->state & QStyle::State_Selected)
        highlightSelected(this, painter, option, Outline::Dashed);
}

void QArcItem::updatePath()
{
    const QRectF &r = m_rect;
    const QPointF m((r.x() + (r.x() + r.width())) / 2, (r.y() + (r.y() + r.height())) / 2);
    QPainterPath p;
    p.moveTo(m);
    p.arcTo(r, m_startAngle, m_spanAngle);
    m_outline = p;
    setPath(p);
    setPattern(m_pattern);
}

double QArcItem::angleOf(double dx, double dy)
{
    if (qAbs(dx) < 0.01) {
        if (dy > 0)
            return 90;
        if (dy < 0)
            return 270;
        return 0;
    }
    if (qAbs(dy) < 0.01)
        return dx > 0 ? 0 : 180;
    const double a = qAtan(dy / dx) * 57.29577951308232;
    if (dx < 0)
        return a + 180;
    if (dy > 0)
        return a;
    return a + 360;
}

bool QArcItem::outlinePolygon(QPolygonF *polygon) const
{
    const QList<QPolygonF> polys = m_outline.toSubpathPolygons(QTransform());
    if (polys.size() != 1 || polys.first().size() < 2)
        return false;
    *polygon = polys.first();
    return true;
}

QPointF QArcItem::handlePos(int handle, const QRectF &rect) const
{
    if (handle != 9 && handle != 10)
        return VtlDrawItemBase::handlePos(handle, rect);
    QPolygonF poly;
    if (!outlinePolygon(&poly))
        return QPointF(0, 0);
    const QPointF other = handle == 9 ? poly.at(1) : poly.last();
    return mapToScene((poly.first() + other) / 2);
}

QRectF QArcItem::resizeByHandle(int handle, QPointF pos, const QRectF &rect, bool square)
{
    if (handle != 9 && handle != 10)
        return VtlDrawItemBase::resizeByHandle(handle, pos, rect, square);
    QPolygonF poly;
    if (!outlinePolygon(&poly))
        return QRectF(0, 0, 0, 0);
    const QPointF k = mapToScene(poly.first());
    const double dx = pos.x() - k.x();
    if (qAbs(dx) > 0.1) {
        const double a = angleOf(dx, k.y() - pos.y());
        if (handle == 9) {
            double d = a - m_startAngle;
            if (d < 0)
                d += 360;
            m_spanAngle -= d;
            if (m_spanAngle < 0)
                m_spanAngle += 360;
            m_startAngle = a;
            updatePath();
        } else if (m_spanAngle >= 0) {
            m_spanAngle = a >= m_startAngle ? a - m_startAngle : 360 - (m_startAngle - a);
            updatePath();
        } else {
            m_spanAngle = m_startAngle + a - 360;
            updatePath();
        }
    }
    if (markModified)
        markModified();
    return QRectF(0, 0, 0, 0);
}

QCursor QArcItem::handleCursor(int handle) const
{
    if (handle == 9 || handle == 10)
        return sizeAllCursor();
    return VtlDrawItemBase::handleCursor(handle);
}

void QArcItem::setRect(const QRectF &rect)
{
    // The bounding rect is the rect: announce the change before it happens.
    prepareGeometryChange();
    m_rect = rect;
    updatePath();
}

void QArcItem::setWidth(double width)
{
    prepareGeometryChange();
    m_rect.setWidth(width);
    updatePath();
}

void QArcItem::setHeight(double height)
{
    prepareGeometryChange();
    m_rect.setHeight(height);
    updatePath();
}

void QArcItem::setStartAngle(double degrees) { m_startAngle = degrees; updatePath(); }
void QArcItem::setSpanAngle(double degrees) { m_spanAngle = degrees; updatePath(); }

void QArcItem::setPattern(int code)
{
    applyPattern(code, m_rect, VtlFillPattern::OutOfTable::DiagonalOrPrevious);
}

void QArcItem::setDrawType(int type)
{
    m_drawType = type;
    qDebug() << "drawType----------------" << type;
}

QGraphicsItem *QArcItem::Clone()
{
    auto *copy = new QArcItem();
    cloneInto(copy);
    return copy;
}

void QArcItem::cloneInto(QArcItem *copy) const
{
    const QRectF sceneRect = mapRectToScene(m_rect);
    copy->setPath(m_outline);
    copy->prepareGeometryChange();
    copy->m_rect = m_rect;
    copy->m_startAngle = m_startAngle;
    copy->updatePath();
    copy->m_spanAngle = m_spanAngle;
    copy->updatePath();
    copyFillTo(copy);
    copy->setPos(sceneRect.topLeft() - copy->boundingRect().topLeft());
    copy->setAlpha(m_frontColor.alpha());
    copy->itemId = itemId;
}

QDataStream &operator<<(QDataStream &stream, QArcItem *item)
{
    stream << item->path() << item->m_rect << item->m_startAngle << item->m_spanAngle;
    const QPen pen = item->pen();
    stream << pen.color() << qint32(pen.width());
    stream << item->m_backColor << item->m_frontColor << qint32(item->m_pattern);
    stream << item->scenePos() << qint32(item->m_lineType) << qint32(item->m_frontColor.alpha());
    stream << item->name() << item->isVisible() << qint32(VtlItemData::kind(item));
    stream << VtlItemData::addresses(item) << qint32(item->itemId);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QArcItem *item)
{
    QPainterPath path;
    QRectF rect;
    double start = 0, span = 0;
    QColor penColor;
    qint32 penWidth = 0, pattern = 0, lineType = 0, alpha = 0, kind = 0, id = 0;
    QPointF pos;
    QString name;
    bool visible = false;
    QStringList addresses;
    stream >> bounded(path) >> rect >> start >> span >> penColor >> penWidth;
    stream >> item->m_backColor >> item->m_frontColor >> pattern >> pos >> lineType;
    stream >> alpha >> name >> visible >> kind >> bounded(addresses) >> id;
    using namespace StreamGeometry;
    if (refuse(stream, fits(rect) && fits(start) && fits(span) && fits(pos)))
        return stream;
    item->m_lineType = lineType;

    item->setRect(rect);
    item->setPath(path);
    item->m_spanAngle = span;
    item->updatePath();
    item->m_startAngle = start;
    item->updatePath();
    item->setLineColor(penColor);
    item->setLineWidth(penWidth);
    item->setLineType(lineType);
    item->setAlpha(alpha);
    item->setPos(pos);
    VtlItemData::set(item, VtlItemData::Name, name);
    item->setVisible(visible);
    item->setPattern(pattern);
    VtlItemData::set(item, VtlItemData::Kind, int(kind));
    VtlItemData::set(item, VtlItemData::Addresses, addresses);
    item->itemId = id;
    return stream;
}
