#pragma once
#include <QDataStream>
#include <QPainterPath>
#include <QPen>

#include "items/vtlitemdata.h"
#include "items/vtlitemdatastore.h"
#include "core/boundedread.h"
#include "core/fastpaths.h"
#include "core/fieldpack.h"
#include "core/fieldrun.h"

// The line item stream that the straight line, the polyline, the free-hand line and the curve
// line share. Each class supplies its own end-shape reading and applying.
namespace VtlLineStream {

template <class Line>
void write(QDataStream &stream, Line *item)
{
    const QPen pen = item->pen();
    const QColor color = pen.color();
    // The fields after the path in one write (the path's start of its last subpath is Qt's own).
    if (FastPaths::on() && FieldPack::packs(stream) && FieldPack::plainColor(color)) {
        stream << item->path();
        FieldPack::Pack pack(stream);
        pack.add(qint32(color.alpha()));
        pack.add(qint32(pen.width()));
        pack.add(color);
        pack.add(item->scenePos());
        pack.add(item->isVisible());
        pack.add(item->name());
        pack.add(qint32(item->lineType()));
        pack.add(qint32(item->endArrow()));
        pack.add(qint32(item->endShape()));
        pack.add(qint32(VtlItemData::kind(item)));
        pack.add(VtlItemData::addresses(item));
        pack.add(qint32(item->itemId));
        pack.writeTo(stream);
        return;
    }
    stream << item->path() << qint32(pen.color().alpha()) << qint32(pen.width());
    stream << pen.color() << item->scenePos() << item->isVisible() << item->name();
    stream << qint32(item->lineType()) << qint32(item->endArrow()) << qint32(item->endShape());
    stream << qint32(VtlItemData::kind(item)) << VtlItemData::addresses(item) << qint32(item->itemId);
}

struct Fields
{
    QPainterPath path;
    qint32 alpha = 0;
    qint32 penWidth = 0;
    QColor penColor;
    QPointF pos;
    bool visible = false;
    QString name;
    qint32 lineType = 0;
    qint32 endArrow = 0;
    qint32 endShape = 0;
    qint32 kind = 0;
    QStringList addresses;
    qint32 itemId = 0;
};

// All the fields in one pass over the open's bytes, the device moved once; false (the stream
// untouched) where any field would not read whole and sound, which the reader below then
// meets field by field.
inline bool readAtOnce(QDataStream &stream, Fields &f)
{
    FieldRun::detail::InPlace here = FieldRun::detail::inPlace(stream);
    if (!here.reader || stream.status() != QDataStream::Ok || !FastPaths::on())
        return false;
    FieldRun::detail::Memory m = here.m;
    if (!BoundedAt::path(m, f.path))
        return false;
    using FieldRun::detail::decode;
    decode(m, f.alpha, stream);
    decode(m, f.penWidth, stream);
    decode(m, f.penColor, stream);
    decode(m, f.pos, stream);
    decode(m, f.visible, stream);
    decode(m, f.name, stream);
    decode(m, f.lineType, stream);
    decode(m, f.endArrow, stream);
    decode(m, f.endShape, stream);
    decode(m, f.kind, stream);
    if (!BoundedAt::list(m, f.addresses))
        return false;
    decode(m, f.itemId, stream);
    if (!m.ok)
        return false;
    here.m = m;
    here.advance();
    return true;
}

inline Fields read(QDataStream &stream)
{
    if (Fields f; readAtOnce(stream, f))
        return f;
    Fields f;
    stream >> bounded(f.path);
    FieldRun::read(stream, f.alpha, f.penWidth, f.penColor, f.pos, f.visible, f.name, f.lineType, f.endArrow,
                   f.endShape, f.kind);
    stream >> bounded(f.addresses);
    FieldRun::read(stream, f.itemId);
    return f;
}

// The pen the colour, width, alpha and line type setters would leave one by one. Made from
// the colour, it costs one allocation rather than one per setter; the width goes through
// setWidth as vtlDefaultPen's does, so a width out of range is refused alike.
inline QPen pen(const Fields &f)
{
    QColor color = f.penColor;
    color.setAlpha(f.alpha);
    QPen pen(color);
    pen.setWidth(0);
    pen.setWidth(f.penWidth);
    Qt::PenStyle style;
    if (vtlPenStyleForLineType(f.lineType, &style))
        pen.setStyle(style);
    return pen;
}

// The end-shaped pen of these fields, shared with the line read before when that one's fields
// were the same: a project's lines mostly repeat a few pens, and a pen of its own costs each
// line two allocations. Only plain RGB colours are compared, by operator== (every stored field
// of such a colour); any other colour model has a pen of its own.
inline QPen sharedPen(const Fields &f, void (*shape)(QPen &, int))
{
    struct Last
    {
        void (*shape)(QPen &, int) = nullptr;
        QColor color;
        qint32 alpha = 0, penWidth = 0, lineType = 0, endShape = 0;
        QPen pen;
    };
    static thread_local Last last;
    const bool plain = FastPaths::on() && f.penColor.spec() == QColor::Rgb;
    if (plain && last.shape == shape && last.color == f.penColor && last.alpha == f.alpha
        && last.penWidth == f.penWidth && last.lineType == f.lineType && last.endShape == f.endShape)
        return last.pen;
    QPen shaped = pen(f);
    shape(shaped, f.endShape);
    if (plain)
        last = Last{shape, f.penColor, f.alpha, f.penWidth, f.lineType, f.endShape, shaped};
    return shaped;
}

// Steps 1 to 4 of every reader: pen, path, alpha, position, visibility, name, line type. The
// pen is set once: each pen set costs the item a geometry change.
template <class Line>
void applyFirst(Line *item, const Fields &f, const QPen &pen)
{
    item->setPath(f.path);
    item->setPenAndLineType(pen, f.lineType);
    item->setPos(f.pos);
    item->setVisible(f.visible);
    VtlItemData::set(item, VtlItemData::Name, f.name);
}

template <class Line>
void applyLast(Line *item, const Fields &f)
{
    VtlItemData::set(item, VtlItemData::Kind, int(f.kind));
    VtlItemData::set(item, VtlItemData::Addresses, f.addresses);
    item->itemId = f.itemId;
}

// The whole reader of the lines that rebuild their head from the code (all but the curve
// line): the end arrow, then the end shape, between the first and the last steps.
template <class Line>
void readInto(QDataStream &stream, Line *item)
{
    const Fields f = read(stream);
    if (StreamGeometry::refuse(stream, StreamGeometry::fits(f.pos)))
        return;
    // The pen comes with its end shape already, so setEndShape finds nothing left to change.
    applyFirst(item, f, sharedPen(f, &Line::shapePen));
    item->setEndArrow(f.endArrow);
    item->setEndShape(f.endShape);
    applyLast(item, f);
}

}
