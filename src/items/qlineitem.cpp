#include "items/qlineitem.h"
#include "items/vtllinestream.h"

#include <QDebug>
#include <QPainter>
#include <QPainterPathStroker>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

QLineItem::QLineItem(const QPainterPath &path, QGraphicsItem *parent)
    : VtlLineAttributes(path, parent)
{
    setLineType(1);
    setLineWidth(1);
    setFlag(QGraphicsItem::ItemIsMovable);
    setFlag(QGraphicsItem::ItemIsSelectable);
}

QLineItem::QLineItem()
    : QLineItem(QPainterPath(), nullptr)
{
}

QPainterPath QLineItem::shape() const
{
    QPainterPathStroker stroker;
    stroker.setWidth(7);
    return stroker.createStroke(path());
}

void QLineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    paintLine(painter, option);
}

QRectF QLineItem::moveVertex(int index, QPointF scenePos)
{
    QPainterPath p = path();
    if (index < 1 || index > p.elementCount())
        return QRectF();
    const QPointF m = mapFromScene(scenePos);
    QPointF target = m;
    if (axisSnap) {
        const QPointF first = p.elementAt(0);
        const double t = qAtan2(m.y() - first.y(), m.x() - first.x()) * 6 / 3.14159265;
        qDebug() << "ang = " << t;
        if ((t > -1 && t < 1) || (t > 5 && t < 6) || (t > -6 && t < -5))
            target = QPointF(m.x(), first.y());
        else if ((t > 2 && t < 4) || (t > -4 && t < -2))
            target = QPointF(first.x(), m.y());
    }
    p.setElementPositionAt(index - 1, target.x(), target.y());
    setPath(p);
    return QRectF();
}

QGraphicsItem *QLineItem::Clone()
{
    auto *copy = new QLineItem();
    cloneInto(copy);
    return copy;
}

void QLineItem::cloneInto(QLineItem *copy) const
{
    copy->setPath(mapToScene(path()));
    copy->setPen(pen());
    copy->setLineType(m_lineType);
    copy->setLineWidth(lineWidth());
    copy->setName(name());
    copy->setPos(mapFromScene(scenePos()));
    copy->setFlag(QGraphicsItem::ItemIsSelectable);
    copy->setFlag(QGraphicsItem::ItemIsMovable);
    copy->setVisible(isVisible());
    // The copied path carries the arrow head already.
    copy->VtlDrawItemBase::endArrow = VtlDrawItemBase::endArrow;
    copy->itemId = itemId;
}

void QLineItem::shapePen(QPen &pen, int code)
{
    pen.setCapStyle(code == 1 ? Qt::RoundCap : code == 2 ? Qt::SquareCap : Qt::FlatCap);
}

void QLineItem::setEndShape(int code)
{
    m_endShape = code;
    QPen p = pen();
    shapePen(p, code);
    setPen(p);
}

int QLineItem::endShape()
{
    // Read back from the cap the pen really has, so a written line comes back with it.
    switch (pen().capStyle()) {
    case Qt::RoundCap: m_endShape = 1; break;
    case Qt::SquareCap: m_endShape = 2; break;
    default: m_endShape = 0; break;
    }
    return m_endShape;
}

QDataStream &operator<<(QDataStream &stream, QLineItem *item)
{
    VtlLineStream::write(stream, item);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QLineItem *item)
{
    VtlLineStream::readInto(stream, item);
    return stream;
}
