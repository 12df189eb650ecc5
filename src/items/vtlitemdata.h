#pragma once
#include <QColor>
#include <QDataStream>
#include <QGraphicsItem>
#include <QPen>
#include <QStringList>

// Keys of QGraphicsItem::data that the drawn items keep and stream.
namespace VtlItemData {
constexpr int Name = 66535;      // QString: the part name composite figures look items up by
constexpr int Kind = 66536;      // int: kind code
constexpr int Addresses = 66537; // QStringList: address list
constexpr int Extra = 66541;     // int: stored and streamed, interpreted by nobody
constexpr int LayoutRect = 66542; // QRectF: a plain group's box for laying out a paste

// An unset key gives what an invalid QVariant converts to, without asking Qt's conversion:
// a save asks every item for all three.
inline QString name(const QGraphicsItem *item)
{
    const QVariant v = item->data(Name);
    return v.isValid() ? v.toString() : QString();
}
inline int kind(const QGraphicsItem *item)
{
    const QVariant v = item->data(Kind);
    return v.isValid() ? v.toInt() : 0;
}
inline QStringList addresses(const QGraphicsItem *item)
{
    const QVariant v = item->data(Addresses);
    return v.isValid() ? v.toStringList() : QStringList();
}
}

// Line type codes 0..6 are Qt's pen styles of the same number; other codes keep the style.
inline bool vtlPenStyleForLineType(int code, Qt::PenStyle *style)
{
    if (code < 0 || code > 6)
        return false;
    *style = static_cast<Qt::PenStyle>(code);
    return true;
}

// A line width of 1 is the cosmetic one-pixel pen, held as width 0.
inline int vtlStoredPenWidth(int width) { return width == 1 ? 0 : width; }
inline int vtlReportedPenWidth(const QPen &pen) { return pen.width() == 0 ? 1 : pen.width(); }

// The default pen of the graphics library the item streams were designed with: black, solid,
// width 0 (the cosmetic one-pixel pen), square cap, bevel join. Qt 6's default is width 1.
inline QPen vtlDefaultPen()
{
    QPen pen;
    pen.setWidth(0);
    return pen;
}
