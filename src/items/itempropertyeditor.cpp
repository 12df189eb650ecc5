/*
 * Changes the size and the named properties of a drawing item and its parts. Size requests become
 * scale factors against the item's scene rectangle, and resize picks the method by the item's type
 * code. Property requests arrive as a dotted path, or as a part found beforehand, and pass through
 * one table per kind of part. Type codes choose the branch and a dynamic cast confirms the class,
 * so a part that fails the cast is left unchanged.
 */
#include "items/itempropertyeditor.h"

#include "items/vectorpicture.h"
#include <QStringList>

#include "items/itemscaling.h"
#include "items/qarcbasicitem.h"
#include "items/qelipsebasicitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfreelinebasicitem.h"
#include "items/qitemgroup.h"
#include "items/qlinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qpixmapitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qrectbasicitem.h"
#include "items/qroundedrectbasic.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

// The pointer is kept and later used without a null test, so the item must exist for as long as
// the editor is in use.
ItemPropertyEditor::ItemPropertyEditor(QGraphicsItem *item) : m_item(item) {}

void ItemPropertyEditor::setHeight(double height)
{
    const QRectF r = m_item->sceneBoundingRect();
    // An item without height has no scale factor, so the request is dropped; written this way the
    // test also stops NaN. Otherwise, 50 asked of an item 100 high gives a factor of 0.5.
    if (!(r.height() > 0))
        return;
    resize(1.0, height / r.height(), height, true);
}

void ItemPropertyEditor::setWidth(double width)
{
    const QRectF r = m_item->sceneBoundingRect();
    if (!(r.width() > 0))
        return;
    // The vertical factor of 1.0 keeps the height as it is, and false marks the size as a width.
    resize(width / r.width(), 1.0, width, false);
}

void ItemPropertyEditor::resize(double sx, double sy, double size, bool height)
{
    QGraphicsItem *item = m_item;
    const QRectF r = item->sceneBoundingRect();
    // The top-left corner in the scene stays put: a rectangle of 200 by 100 with sx 1.5 becomes
    // 300 by 100 from the same corner.
    const QRectF s(r.topLeft(), QSizeF(r.width() * sx, r.height() * sy));
    const int topLeft = 1;

    switch (item->type()) {
    case QRectItem::Type: case QRectBasicItem::Type:
        if (auto *rect = dynamic_cast<QRectItem *>(item))
            rect->setRect(item->mapRectFromScene(s));
        break;
    case QElipseItem::Type: case QElipseBasicItem::Type:
        if (auto *ellipse = dynamic_cast<QElipseItem *>(item))
            ellipse->setRect(item->mapRectFromScene(s));
        break;
    case QLineItem::Type: case QLineBasicItem::Type:
    case QFoldLineItem::Type: case QFoldLineBasicItem::Type:
    case QFreeLineItem::Type: case QFreeLineBasicItem::Type:
        // The straight, folded and free lines share this base, so a single cast serves all six
        // type codes.
        if (auto *line = dynamic_cast<GraphicsPathItemExt *>(item))
            ItemScaling::scaleLine(line, topLeft, r, sx, sy);
        break;
    case QPolygonItem::Type: case QPolygonBasicItem::Type:
        if (auto *polygon = dynamic_cast<QPolygonItem *>(item))
            ItemScaling::scalePolygon(polygon, topLeft, r, sx, sy);
        break;
    case QSimpleTextItem::Type:
        if (auto *text = dynamic_cast<QSimpleTextItem *>(item)) {
            // The text takes whole units and the cast cuts off the fraction, so 45.7 is passed on
            // as 45.
            if (height)
                text->setHeight(int(sy * r.height()));
            else
                text->setWidth(int(sx * r.width()));
        }
        break;
    case QItemGroup::Type:
        // Handle 5 keeps the top-left corner fixed.
        ItemScaling::scaleChildItems(item, r, sx, sy, 5);
        break;
    case QPixmapItem::Type:
        if (auto *picture = dynamic_cast<QPixmapItem *>(item)) {
            // The picture takes the requested size itself instead of a product of factors, and the
            // other side keeps its current scene length.
            QRectF target = item->sceneBoundingRect();
            if (height)
                target.setHeight(size);
            else
                target.setWidth(size);
            picture->placeInSceneRect(target);
            picture->setPixmapSize(target);
        }
        break;
    case QLineCircleItem::Type: case QLineCircleBasicItem::Type:
        if (auto *curve = dynamic_cast<GraphicsMultiPathItem *>(item))
            ItemScaling::scaleCurve(curve, topLeft, r, sx, sy);
        break;
    case QRoundedRect::Type:
        if (auto *rounded = dynamic_cast<QRoundedRect *>(item)) {
            // Height has its own setter here, while a new width goes through the whole rectangle;
            // the basic kind below uses the rectangle for both.
            if (height)
                rounded->setHeight(sy * r.height());
            else
                rounded->setRect(item->mapRectFromScene(s));
        }
        break;
    case QRoundedRectBasic::Type:
        if (auto *rounded = dynamic_cast<QRoundedRect *>(item))
            rounded->setRect(item->mapRectFromScene(s));
        break;
    case QArcItem::Type: case QArcBasicItem::Type:
        if (auto *arc = dynamic_cast<QArcItem *>(item)) {
            if (height)
                arc->setHeight(sy * r.height());
            else
                arc->setWidth(sx * r.width());
        }
        break;
    case VectorPicture::Type:
        // About the item's own origin, not about the corner.
        item->setTransform(QTransform::fromScale(sx, sy), true);
        break;
    default:
        break;
    }
}

namespace {

using Property = ItemPropertyEditor::Property;

// A colour text "r+g+b"; fewer than three parts give black. A colour given as such keeps its
// red, green and blue.
QColor colourOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QColor) {
        const QColor c = value.value<QColor>();
        // The alpha of the given colour is dropped, so the result is always opaque.
        return QColor(c.red(), c.green(), c.blue(), 255);
    }
    const QStringList parts = value.toString().split(QLatin1Char('+'), Qt::SkipEmptyParts);
    if (parts.size() < 3)
        return QColor(0, 0, 0, 255);
    int rgb[3];
    // Each part is held to 0..255 and text that is no number counts as 0: "300+-5+x" becomes 255,
    // 0, 0. Parts after the third are ignored.
    for (int i = 0; i < 3; ++i)
        rgb[i] = qBound(0, parts.at(i).toInt(), 255);
    return QColor(rgb[0], rgb[1], rgb[2], 255);
}

// The properties the rectangle, the ellipse and the rounded rectangle all take; false when
// the name is none of them.
template <class Shape>
bool applyToFilled(Shape *item, Property p, const QVariant &v)
{
    // The result tells whether the name was taken, so a caller tries its further properties only
    // after false.
    switch (p) {
    case Property::BackColor: item->setBackColor(colourOf(v)); break;
    case Property::FrontColor: item->setFrontColor(colourOf(v)); break;
    case Property::LineColor: item->setLineColor(colourOf(v)); break;
    case Property::Height: item->setHeight(v.toInt()); break;
    case Property::Width: item->setWidth(v.toInt()); break;
    case Property::Pattern: item->setPattern(v.toInt()); break;
    case Property::LineType: item->setLineType(v.toInt()); break;
    default: return false;
    }
    return true;
}

// Left and top: the rectangle and the ellipse.
template <class Shape>
bool applyCorner(Shape *item, Property p, const QVariant &v)
{
    switch (p) {
    case Property::Left: item->setLeft(v.toInt()); break;
    case Property::Top: item->setTop(v.toInt()); break;
    default: return false;
    }
    return true;
}

void applyToRect(QRectItem *item, Property p, const QVariant &v)
{
    // The shared tables run in turn and stop at the first that takes the property; only what both
    // refuse reaches the alpha test.
    if (applyToFilled(item, p, v) || applyCorner(item, p, v))
        return;
    if (p == Property::Alpha)
        item->setAlpha(v.toInt());
}

// The ellipse has angles and no alpha property.
void applyToEllipse(QElipseItem *item, Property p, const QVariant &v)
{
    // Without an alpha branch, an alpha request ends here with no effect.
    if (applyToFilled(item, p, v) || applyCorner(item, p, v))
        return;
    if (p == Property::SpanAngle)
        item->setSpanAngle(v.toInt());
    else if (p == Property::StartAngle)
        item->setStartAngle(v.toInt());
}

void applyToRounded(QRoundedRect *item, Property p, const QVariant &v)
{
    // The corner table is not consulted, so left and top have no effect on a rounded rectangle.
    if (applyToFilled(item, p, v))
        return;
    if (p == Property::Alpha)
        item->setAlpha(v.toInt());
}

void applyToLine(QLineItem *item, Property p, const QVariant &v)
{
    switch (p) {
    case Property::LineColor: item->setLineColor(colourOf(v)); break;
    case Property::Visible: item->setVisible(v.toBool()); break;
    case Property::LineType: item->setLineType(v.toInt()); break;
    default: break;
    }
}

void applyToPolygon(QPolygonItem *item, Property p, const QVariant &v)
{
    // The fill colour is the one property a polygon takes by name; its pattern can still be
    // changed through setUnitPattern.
    if (p == Property::BackColor)
        item->setBackColor(colourOf(v));
}

void applyToText(QSimpleTextItem *item, Property p, const QVariant &v)
{
    // Values are converted by QVariant, so text that is no number reaches the numeric setters as
    // 0.
    switch (p) {
    case Property::Text: item->setText(v.toString()); break;
    case Property::FontSize: item->setPixelSize(v.toInt()); break;
    case Property::Font: item->setFontFamily(v.toString()); break;
    case Property::FontColor: item->setTextColor(colourOf(v)); break;
    case Property::FontBold: item->setBold(v.toBool()); break;
    case Property::FontItalic: item->setItalic(v.toBool()); break;
    case Property::WordInterval: item->setLetterSpacing(v.toInt()); break;
    case Property::UnderLine: item->setUnderline(v.toBool()); break;
    case Property::Alignment: item->setAlignment(v.toInt()); break;
    case Property::Pattern: item->setPattern(v.toInt()); break;
    case Property::LineInterval: item->setLineInterval(v.toInt()); break;
    case Property::Alpha: item->setAlpha(v.toInt()); break;
    case Property::FitSize: item->setFitSize(v.toBool()); break;
    case Property::Visible: item->setVisible(v.toBool()); break;
    default: break;
    }
}

// Applies the property with a kind's table; false when the part is not of the table's class.
template <class Shape>
bool applyAs(QGraphicsItem *part, void (*apply)(Shape *, Property, const QVariant &), Property p,
             const QVariant &v)
{
    // Shape is deduced from the table function passed in, which ties the cast to the class that
    // the table expects.
    auto *item = dynamic_cast<Shape *>(part);
    if (!item)
        return false;
    apply(item, p, v);
    // True means that the part has a table, not that the table knew the property; setProperty
    // relies on this to stop its search.
    return true;
}

template <class Shape>
void setPatternAs(QGraphicsItem *part, int pattern)
{
    if (auto *item = dynamic_cast<Shape *>(part))
        item->setPattern(pattern);
}

template <class Line>
void setLineTypeAs(QGraphicsItem *part, int code)
{
    if (auto *item = dynamic_cast<Line *>(part))
        item->setLineType(code);
}

// Whether the part's kind has a table of properties (its class being the one its type names).
bool hasTable(QGraphicsItem *part, bool withRounded)
{
    // These cases must match those of applyByKind, or part() would return parts that set() cannot
    // change, or miss some that it can.
    switch (part->type()) {
    case QRectItem::Type: return dynamic_cast<QRectItem *>(part) != nullptr;
    case QElipseItem::Type: return dynamic_cast<QElipseItem *>(part) != nullptr;
    case QLineItem::Type: return dynamic_cast<QLineItem *>(part) != nullptr;
    case QPolygonItem::Type: return dynamic_cast<QPolygonItem *>(part) != nullptr;
    case QSimpleTextItem::Type: return dynamic_cast<QSimpleTextItem *>(part) != nullptr;
    case QRoundedRect::Type: return withRounded && dynamic_cast<QRoundedRect *>(part) != nullptr;
    default: return false;
    }
}

// Applies the property by the part's table; false when the part's kind has none.
bool applyByKind(QGraphicsItem *part, Property p, const QVariant &v, bool withRounded)
{
    // The type code must be matched exactly, so the basic kinds have no table here although resize
    // and setUnitPattern accept them.
    switch (part->type()) {
    case QRectItem::Type: return applyAs(part, applyToRect, p, v);
    case QElipseItem::Type: return applyAs(part, applyToEllipse, p, v);
    case QLineItem::Type: return applyAs(part, applyToLine, p, v);
    case QPolygonItem::Type: return applyAs(part, applyToPolygon, p, v);
    case QSimpleTextItem::Type: return applyAs(part, applyToText, p, v);
    case QRoundedRect::Type: return withRounded && applyAs(part, applyToRounded, p, v);
    default: return false;
    }
}

bool is(const QString &name, const char *upper, const char *lower)
{
    // Just the two listed spellings match: "BackColor" and "backcolor" are accepted, "BACKCOLOR"
    // is not.
    return name == QLatin1String(upper) || name == QLatin1String(lower);
}

}

ItemPropertyEditor::Property ItemPropertyEditor::property(const QString &p)
{
    static const struct { const char *upper, *lower; Property property; } names[] = {
        {"BackColor", "backcolor", Property::BackColor},     {"FrontColor", "frontcolor", Property::FrontColor},
        {"LineColor", "linecolor", Property::LineColor},     {"Height", "height", Property::Height},
        {"Width", "width", Property::Width},                 {"Pattern", "pattern", Property::Pattern},
        {"LineType", "linetype", Property::LineType},        {"Left", "left", Property::Left},
        {"Top", "top", Property::Top},                       {"Alpha", "alpha", Property::Alpha},
        {"SpanAngle", "spanangle", Property::SpanAngle},     {"StartAngle", "startangle", Property::StartAngle},
        {"Visible", "visible", Property::Visible},           {"Text", "text", Property::Text},
        {"FontSize", "fontsize", Property::FontSize},        {"Font", "font", Property::Font},
        {"FontColor", "fontcolor", Property::FontColor},     {"FontBold", "fontbold", Property::FontBold},
        {"FontItalic", "fontitalic", Property::FontItalic},  {"WordInterval", "wordinterval", Property::WordInterval},
        {"UnderLine", "underline", Property::UnderLine},     {"Alignment", "alignment", Property::Alignment},
        {"LineInterval", "lineinterval", Property::LineInterval}, {"BFitSize", "bFitSize", Property::FitSize},
    };
    for (const auto &n : names)
        if (is(p, n.upper, n.lower))
            return n.property;
    // An unlisted name is no error: the tables have no case for Unknown and leave the part as it
    // was.
    return Property::Unknown;
}

void ItemPropertyEditor::setProperty(const QString &path, const QVariant &value)
{
    // Two parts mean child and property, three mean child, its own child and property. Empty parts
    // are skipped, so "a..Width" reads like "a.Width".
    const QStringList parts = path.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    const int n = parts.size();
    if (n != 2 && n != 3)
        return;
    const Property p = property(parts.at(n - 1));
    const QList<QGraphicsItem *> children = m_item->childItems();
    for (QGraphicsItem *child : children) {
        // Names need not be unique, so the loop goes on past a child that does not settle the
        // request.
        if (VtlItemData::name(child) != parts.at(0))
            continue;
        if (n == 2) {
            // The first part of a kind with a table takes it, known property or not.
            if (applyByKind(child, p, value, true))
                return;
            // A child of the right name but without a table does not end the search; a later one
            // of the same name may still take the value.
            continue;
        }
        const QList<QGraphicsItem *> subparts = child->childItems();
        for (QGraphicsItem *sub : subparts) {
            if (VtlItemData::name(sub) == parts.at(1)) {
                // Passing false leaves rounded rectangles out at this depth, though they are
                // accepted as direct children.
                applyByKind(sub, p, value, false);
                // The first part of that name ends the inner search even if it has no table. The
                // outer loop continues, so with two children "a" that each hold a "b", both get
                // the value.
                break;
            }
        }
    }
}

QGraphicsItem *ItemPropertyEditor::part(const QString &name) const
{
    const QList<QGraphicsItem *> children = m_item->childItems();
    for (QGraphicsItem *child : children) {
        // The choice is the same as for a two-part path, so a caller can look a part up once and
        // then pass it to set repeatedly.
        if (VtlItemData::name(child) == name && hasTable(child, true))
            return child;
    }
    return nullptr;
}

void ItemPropertyEditor::set(QGraphicsItem *part, Property property, const QVariant &value)
{
    // The result is dropped: a part without a table is left alone and the caller is not told.
    applyByKind(part, property, value, true);
}

void ItemPropertyEditor::setUnitPattern(int pattern)
{
    // The first child with the name below is the unit; later ones of the same name are not
    // touched.
    QGraphicsItem *unit = nullptr;
    for (QGraphicsItem *child : m_item->childItems()) {
        if (VtlItemData::name(child) == QLatin1String("mUnit")) {
            unit = child;
            break;
        }
    }
    if (!unit)
        return;
    // Only the unit's direct children are visited, so parts inside a nested group keep their
    // pattern.
    for (QGraphicsItem *part : unit->childItems()) {
        switch (part->type()) {
        // Unlike the property tables, this switch lists the basic kinds too, and the cast decides
        // whether the setter can be used.
        case QRectItem::Type: case QRectBasicItem::Type:
            setPatternAs<QRectItem>(part, pattern);
            break;
        case QElipseItem::Type: case QElipseBasicItem::Type:
            setPatternAs<QElipseItem>(part, pattern);
            break;
        case QPolygonItem::Type: case QPolygonBasicItem::Type:
            setPatternAs<QPolygonItem>(part, pattern);
            break;
        case QSimpleTextItem::Type:
            setPatternAs<QSimpleTextItem>(part, pattern);
            break;
        case QRoundedRect::Type: case QRoundedRectBasic::Type:
            setPatternAs<QRoundedRect>(part, pattern);
            break;
        // Lines have no fill: the code becomes their line type.
        case QLineItem::Type: case QLineBasicItem::Type:
            setLineTypeAs<QLineItem>(part, pattern);
            break;
        case QFoldLineItem::Type: case QFoldLineBasicItem::Type:
            setLineTypeAs<QFoldLineItem>(part, pattern);
            break;
        default:
            // The remaining kinds, such as free lines, curves, arcs, pictures and groups, stay
            // unchanged.
            break;
        }
    }
}
