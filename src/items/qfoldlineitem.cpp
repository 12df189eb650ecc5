#include "qfoldlineitem.h"
#include "vtllinestream.h"

QFoldLineItem::QFoldLineItem(const QPainterPath &path, QGraphicsItem *parent)
    : GraphicsPathItemExt(path, parent)
{
    m_lineType = 1;
    m_endShape = 0;
    setLineType(1);
}

QFoldLineItem::QFoldLineItem()
    : QFoldLineItem(QPainterPath(), nullptr)
{
}

void QFoldLineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    paintLine(painter, option);
}

QGraphicsItem *QFoldLineItem::Clone()
{
    auto *copy = new QFoldLineItem();
    copy->setName(name());
    copy->setPath(mapToScene(path()));
    copy->setPen(pen());
    copy->setLineType(m_lineType);
    copy->setFlag(QGraphicsItem::ItemIsSelectable);
    copy->setFlag(QGraphicsItem::ItemIsMovable);
    copy->VtlDrawItemBase::endArrow = VtlDrawItemBase::endArrow;
    copy->itemId = itemId;
    return copy;
}

void QFoldLineItem::setLineColor(const QColor &color)
{
    QPen p = pen();
    p.setColor(color);
    setPen(p);
}

void QFoldLineItem::setLineWidth(int width)
{
    QPen p = pen();
    p.setWidth(vtlStoredPenWidth(width));
    setPen(p);
}

int QFoldLineItem::lineWidth() const
{
    return vtlReportedPenWidth(pen());
}

void QFoldLineItem::setLineType(int code)
{
    m_lineType = code;
    Qt::PenStyle style;
    if (vtlPenStyleForLineType(code, &style)) {
        QPen p = pen();
        p.setStyle(style);
        setPen(p);
    }
}

void QFoldLineItem::setEndShape(int code)
{
    m_endShape = code;
    QPen p = pen();
    if (code == 1) {
        p.setJoinStyle(Qt::RoundJoin);
        p.setCapStyle(Qt::RoundCap);
    } else if (code == 2) {
        p.setJoinStyle(Qt::BevelJoin);
        p.setCapStyle(Qt::SquareCap);
    } else {
        p.setJoinStyle(Qt::MiterJoin);
        p.setCapStyle(Qt::FlatCap);
    }
    setPen(p);
}

int QFoldLineItem::endShape()
{
    // Read back from the join the pen really has (setEndShape sets join and cap together).
    switch (pen().joinStyle()) {
    case Qt::RoundJoin: m_endShape = 1; break;
    case Qt::BevelJoin: m_endShape = 2; break;
    default: m_endShape = 0; break;
    }
    return m_endShape;
}

void QFoldLineItem::setAlpha(int alpha)
{
    QPen p = pen();
    QColor c = p.color();
    c.setAlpha(alpha);
    p.setColor(c);
    setPen(p);
}

void QFoldLineItem::setName(const QString &name)
{
    setData(VtlItemData::Name, name);
}

QString QFoldLineItem::name() const
{
    return VtlItemData::name(this);
}

QDataStream &operator<<(QDataStream &stream, QFoldLineItem *item)
{
    VtlLineStream::write(stream, item);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QFoldLineItem *item)
{
    const VtlLineStream::Fields f = VtlLineStream::read(stream);
    VtlLineStream::applyFirst(item, f);
    item->setEndArrow(f.endArrow);
    item->setEndShape(f.endShape);
    VtlLineStream::applyLast(item, f);
    return stream;
}
