#pragma once
#include <QString>
#include <QVariant>

class QGraphicsItem;

// Changes one drawn item without the caller knowing its class: its height or width about
// its top-left corner, and named attributes of its named parts ("mBackRect.BackColor").
// It does not own the item.
class ItemPropertyEditor
{
public:
    explicit ItemPropertyEditor(QGraphicsItem *item);

    void setHeight(double height);
    void setWidth(double width);

    // path: a part name and a property name, or a part, a subpart and a property name,
    // separated by dots.
    void setProperty(const QString &path, const QVariant &value);

    // The property names of setProperty, for a caller that sets many on the same parts.
    enum class Property {
        BackColor, FrontColor, LineColor, Height, Width, Pattern, LineType, Left, Top, Alpha, SpanAngle, StartAngle,
        Visible, Text, FontSize, Font, FontColor, FontBold, FontItalic, WordInterval, UnderLine, Alignment,
        LineInterval, FitSize, Unknown
    };
    static Property property(const QString &name);
    // The part a path "name.property" reaches: the first child of that name whose kind takes
    // properties; null when there is none.
    QGraphicsItem *part(const QString &name) const;
    // setProperty("name.property", value) on the part that part(name) gave, which must still
    // be there. A colour may be given as a QColor: its red, green and blue are taken as the
    // colour text "r+g+b" of them would give them.
    static void set(QGraphicsItem *part, Property property, const QVariant &value);
    // The fill pattern of every shape of the part "mUnit" (the line type of its lines).
    void setUnitPattern(int pattern);

private:
    void resize(double sx, double sy, double size, bool height);

    QGraphicsItem *m_item;
};
