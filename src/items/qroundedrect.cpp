/*
 * Paints, clones and streams a rounded rectangle kept as a painter path, beside the size and radii
 * it is built from. setRect takes an outer edge, moves it in by half the pen and builds the path
 * at that place, while the setters for one size or radius build it at (0, 0) through
 * rebuildAtOrigin. Both ways end by applying the pattern again. The reader takes the stored path
 * as it is and builds none.
 */
#include "items/qroundedrect.h"
#include "core/boundedread.h"
#include "items/vtlitemdatastore.h"

#include <QDataStream>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

QRoundedRect::QRoundedRect()
{
    setPen(vtlDefaultPen());
    QPainterPath outline;
    // The same numbers as the member defaults in the header; no setter runs here to bring the two
    // in line.
    outline.addRoundedRect(QRectF(0, 0, 100, 100), 10, 10, Qt::AbsoluteSize);
    setPath(outline);
    setFlag(QGraphicsItem::ItemIsMovable);
    setFlag(QGraphicsItem::ItemIsSelectable);
}

void QRoundedRect::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawPath(path());
    if (option->state & QStyle::State_Selected)
        highlightSelected(this, painter, option, Outline::Dashed);
}

void QRoundedRect::setPattern(int code)
{
    applyPattern(code, QRectF(m_rectX, m_rectY, m_width, m_height),
                 VtlFillPattern::OutOfTable::DiagonalOrPrevious);
}

void QRoundedRect::setRect(const QRectF &rect)
{
    QRectF r = rect;
    const int pw = pen().width();
    // Half the pen lies outside the line it follows, so an outer (10, 10, 100, 60) with a pen of 4
    // is kept as (12, 12, 96, 56).
    if (pw > 0) {
        const double h = pw / 2.0;
        r.adjust(h, h, -h, -h);
    }
    m_rectX = r.x();
    m_rectY = r.y();
    m_width = r.width();
    m_height = r.height();
    QPainterPath outline;
    outline.addRoundedRect(QRectF(m_rectX, m_rectY, m_width, m_height), m_xRadius, m_yRadius,
                           Qt::AbsoluteSize);
    setPath(outline);
    setPattern(m_pattern);
}

// Takes the kept size as that of the line itself, with no allowance for the pen, unlike setRect.
void QRoundedRect::rebuildAtOrigin()
{
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, m_width, m_height), m_xRadius, m_yRadius, Qt::AbsoluteSize);
    setPath(outline);
    setPattern(m_pattern);
}

void QRoundedRect::setWidth(double width) { m_width = width; rebuildAtOrigin(); }
void QRoundedRect::setHeight(double height) { m_height = height; rebuildAtOrigin(); }
void QRoundedRect::setXRadius(double radius) { m_xRadius = radius; rebuildAtOrigin(); }
void QRoundedRect::setYRadius(double radius) { m_yRadius = radius; rebuildAtOrigin(); }

QGraphicsItem *QRoundedRect::Clone()
{
    auto *copy = new QRoundedRect();
    cloneInto(copy);
    return copy;
}

void QRoundedRect::cloneInto(QRoundedRect *copy) const
{
    const QRectF sceneRect = sceneBoundingRect();
    copy->setXRadius(m_xRadius);
    copy->setYRadius(m_yRadius);
    copyFillTo(copy);
    copy->setHeight(m_height);
    copy->setWidth(m_width);
    // Lines up the two bounding rectangles, whose corners lie outside the outline by the pen's
    // share: a scene corner of (48, 18) and the copy's own corner of (-2, -2) give position (50,
    // 20). It must follow the size setters, as it measures the outline they built.
    copy->setPos(sceneRect.topLeft() - copy->boundingRect().topLeft());
    copy->setAlpha(m_frontColor.alpha());
    copy->itemId = itemId;
}

QDataStream &operator<<(QDataStream &stream, QRoundedRect *item)
{
    // The path goes out whole because it carries the outline's place, which size and radii alone
    // could not give back.
    stream << item->path() << item->m_width << item->m_height << item->m_xRadius << item->m_yRadius;
    const QPen pen = item->pen();
    stream << pen.color() << qint32(pen.width());
    stream << item->m_backColor << item->m_frontColor << qint32(item->m_pattern);
    stream << item->scenePos() << qint32(item->m_lineType) << item->name() << item->isVisible();
    stream << qint32(VtlItemData::kind(item)) << VtlItemData::addresses(item) << qint32(item->itemId);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QRoundedRect *item)
{
    QPainterPath path;
    QColor penColor;
    qint32 penWidth = 0, pattern = 0, lineType = 0, kind = 0, id = 0;
    QPointF pos;
    QString name;
    bool visible = false;
    QStringList addresses;
    stream >> bounded(path) >> item->m_width >> item->m_height >> item->m_xRadius >> item->m_yRadius;
    stream >> penColor >> penWidth >> item->m_backColor >> item->m_frontColor >> pattern;
    stream >> pos >> lineType >> name >> visible >> kind >> bounded(addresses) >> id;
    using namespace StreamGeometry;
    // Size, radii and colours were read straight into the item; the path, pen values and the rest
    // are still in locals and are dropped on a refusal.
    if (refuse(stream, fits(pos) && fits(item->m_width) && fits(item->m_height) && fits(item->m_xRadius)
                            && fits(item->m_yRadius)))
        return stream;

    QPen pen = vtlDefaultPen();
    pen.setColor(penColor);
    pen.setWidth(penWidth);
    // Set directly: setRect would take half the pen off an outline that already has its final
    // size.
    item->setPath(path);
    item->setPen(pen);
    item->setPattern(pattern);
    item->setPos(pos);
    item->setLineType(lineType);
    VtlItemData::set(item, VtlItemData::Name, name);
    item->setVisible(visible);
    VtlItemData::set(item, VtlItemData::Kind, int(kind));
    VtlItemData::set(item, VtlItemData::Addresses, addresses);
    item->itemId = id;
    return stream;
}
