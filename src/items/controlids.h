#pragma once
#include <QHash>
#include <QList>
#include <QStringList>
#include <QSet>
#include <QString>

class QGraphicsItem;

// A panel control's ID text ("SB0003"): entry 19 of its attribute list (item data
// VtlItemData::Addresses), a family prefix of two letters and a number of at least four
// digits, unique in the project.
// The item streams do not carry the list, so an open numbers the controls again.
namespace ControlIds {

// The family of a panel control by its kind; empty for shapes, pictures and plain groups.
QString familyPrefix(const QGraphicsItem *item);
QString id(const QGraphicsItem *item);
// The ID an address list holds (entry 19), as id() reads it from an item's list.
QString idInList(const QStringList &addresses);
void setId(QGraphicsItem *item, const QString &id);
// setId for an item known to hold no address list: the list is made without asking for one.
void setIdOnBare(QGraphicsItem *item, const QString &id);
// The prefix a fresh ID takes: the ID's own without its trailing digits, else the family's.
QString renewalPrefix(const QGraphicsItem *item);
// The numbers that IDs with this prefix use among the items (every item, children included).
void collectUsed(const QList<QGraphicsItem *> &items, const QString &prefix, QSet<int> &used,
                 const QGraphicsItem *except = nullptr);
void collectUsed(const QStringList &ids, const QString &prefix, QSet<int> &used);
// The smallest free number after the prefix, padded to four digits.
QString firstFree(const QString &prefix, const QSet<int> &used);

// Gives many controls the first free number of their family in turn, as firstFree would one
// at a time, in one pass: each family keeps a cursor below which every number is used, so the
// next free one is found where the last search ended.
class Numbering
{
public:
    // An ID some item already holds: its number is not given again.
    void take(const QString &text);
    QString next(const QString &prefix);

private:
    struct Family
    {
        QSet<int> used;
        int cursor = 0;
    };
    QStringList taken;
    QHash<QString, Family> families;
};
// The items that take an ID of their own: the item, or the members of a user group (kind 199).
QList<QGraphicsItem *> leaves(QGraphicsItem *item);

} // namespace ControlIds
