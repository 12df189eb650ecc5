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
    // The fill pattern of every shape of the part "mUnit" (the line type of its lines).
    void setUnitPattern(int pattern);

private:
    void resize(double sx, double sy, double size, bool height);

    QGraphicsItem *m_item;
};
