/*
 * Reads, writes and hands out the ID texts of panel controls. An ID sits at a fixed place in the
 * string list stored as item data, and its prefix comes either from the control's kind or from the
 * ID it already has. New numbers are found by collecting those in use for a prefix and taking the
 * lowest gap, singly through firstFree or for many controls through Numbering.
 */
#include "items/controlids.h"

#include "items/qitemgroup.h"
#include "items/vtlitemdata.h"

#include <QGraphicsItem>
#include <QHash>
#include <QStringList>
#include "format/itemkinds.h"

namespace ControlIds {

namespace {

// An index from 0, so a list needs at least 20 entries to hold an ID.
constexpr int kIdEntry = 19;
// The tree lists a control only when its list has more entries than the ID's.
constexpr int kIdListSize = 21;

// Built on the first call and then shared. Some kinds have the same prefix, such as 12, 16, 17 and
// 43 with "DD", and so draw their numbers from one series.
const QHash<int, QString> &familyByKind()
{
    static const QHash<int, QString> table = {
        {10, QStringLiteral("SB")},  {11, QStringLiteral("CH")},  {12, QStringLiteral("DD")},
        {14, QStringLiteral("DG")},  {15, QStringLiteral("PD")},  {16, QStringLiteral("DD")},
        {17, QStringLiteral("DD")},  {18, QStringLiteral("AD")},  {19, QStringLiteral("AB")},
        {20, QStringLiteral("HA")},  {21, QStringLiteral("FB")},  {22, QStringLiteral("AN")},
        {23, QStringLiteral("KY")},  {27, QStringLiteral("HD")},  {28, QStringLiteral("ST")},
        {29, QStringLiteral("RS")},  {31, QStringLiteral("SM")},  {32, QStringLiteral("HD")},
        {33, QStringLiteral("SP")},  {34, QStringLiteral("GP")},  {35, QStringLiteral("MD")},
        {36, QStringLiteral("TB")},  {37, QStringLiteral("MB")},  {38, QStringLiteral("MF")},
        {39, QStringLiteral("DL")},  {40, QStringLiteral("XY")},  {41, QStringLiteral("SC")},
        {43, QStringLiteral("DD")},  {44, QStringLiteral("SP")},  {47, QStringLiteral("HT")},
        {50, QStringLiteral("MT")},  {113, QStringLiteral("TR")},
    };
    return table;
}

} // namespace

QString familyPrefix(const QGraphicsItem *item)
{
    if (!item || item->type() != QItemGroup::Type)
        return QString();
    const auto *group = dynamic_cast<const QItemGroup *>(item);
    // A kind missing from the table gives an empty prefix.
    return group ? familyByKind().value(group->kind()) : QString();
}

QString id(const QGraphicsItem *item)
{
    return item ? idInList(item->data(VtlItemData::Addresses).toStringList()) : QString();
}

QString idInList(const QStringList &addresses)
{
    return addresses.size() > kIdEntry ? addresses.at(kIdEntry) : QString();
}

// Replaces whatever list the item has, so other entries would be lost on an item that already
// holds one.
void setIdOnBare(QGraphicsItem *item, const QString &text)
{
    // An item read from a stream holds no list: it gets one of the list's size at once.
    QStringList list(kIdListSize);
    list[kIdEntry] = text;
    item->setData(VtlItemData::Addresses, list);
}

void setId(QGraphicsItem *item, const QString &text)
{
    QVariant data = item->data(VtlItemData::Addresses);
    if (!data.isValid()) {
        setIdOnBare(item, text);
        return;
    }
    QStringList list = data.toStringList();
    // The item's table lets go of its copy first, so the list changes in place.
    data.clear();
    item->setData(VtlItemData::Addresses, QVariant());
    // Short lists are padded with empty entries; longer ones keep their full length.
    while (list.size() < kIdListSize)
        list.append(QString());
    list[kIdEntry] = text;
    item->setData(VtlItemData::Addresses, list);
}

// "SB0003" gives "SB". An ID without trailing digits comes back whole, and one made of digits
// alone gives an empty prefix.
QString renewalPrefix(const QGraphicsItem *item)
{
    QString prefix = id(item);
    if (prefix.isEmpty())
        return familyPrefix(item);
    int cut = int(prefix.size());
    while (cut > 0 && prefix.at(cut - 1).isDigit())
        --cut;
    prefix.truncate(cut);
    return prefix;
}

void collectUsed(const QStringList &ids, const QString &prefix, QSet<int> &used)
{
    for (const QString &text : ids) {
        if (!text.startsWith(prefix))
            continue;
        // The rest after the prefix must be a number as a whole: with "SB", "SB0003" counts as 3,
        // while "SB" and "SBX1" are passed over.
        bool ok = false;
        const int n = text.mid(prefix.size()).toInt(&ok, 10);
        if (ok)
            used.insert(n);
    }
}

// Looks only at the items handed in and does not descend, so children must be in the list
// themselves. The except item's own number stays free.
void collectUsed(const QList<QGraphicsItem *> &items, const QString &prefix, QSet<int> &used,
                 const QGraphicsItem *except)
{
    QStringList ids;
    for (const QGraphicsItem *item : items) {
        if (item != except)
            ids.append(id(item));
    }
    collectUsed(ids, prefix, used);
}

// 7 with "SB" gives "SB0007"; 12345 keeps all five digits.
QString numbered(const QString &prefix, int n)
{
    // The prefix and the number padded with zeros to four digits, built in place: an open
    // numbers every control. Numbers start at 0.
    QString digits = QString::number(n);
    QString text;
    text.reserve(prefix.size() + qMax<qsizetype>(4, digits.size()));
    text += prefix;
    for (qsizetype i = digits.size(); i < 4; ++i)
        text += QLatin1Char('0');
    text += digits;
    return text;
}

// With 0, 1 and 3 in use the result is number 2.
QString firstFree(const QString &prefix, const QSet<int> &used)
{
    int n = 0;
    while (used.contains(n))
        ++n;
    return numbered(prefix, n);
}

// Belongs before the first next() for the same prefix, because a family reads the taken IDs once,
// when it is created.
void Numbering::take(const QString &text)
{
    if (!text.isEmpty())
        taken.append(text);
}

QString Numbering::next(const QString &prefix)
{
    auto found = families.find(prefix);
    if (found == families.end()) {
        found = families.insert(prefix, {});
        collectUsed(taken, prefix, found->used);
    }
    Family &family = *found;
    // Every number below the cursor is used: the first free one is at or after it.
    while (family.used.contains(family.cursor))
        ++family.cursor;
    // Moving the cursor past the number is enough to reserve it. With 0 and 2 taken, calls give
    // 0001, then 0003.
    return numbered(prefix, family.cursor++);
}

// Nested user groups are flattened, and an empty one gives no items. Other groups count as one
// item.
QList<QGraphicsItem *> leaves(QGraphicsItem *item)
{
    if (!item)
        return {};
    if (item->data(VtlItemData::Kind).toInt() != KIND_USER_GROUP)
        return {item};
    QList<QGraphicsItem *> out;
    for (QGraphicsItem *child : item->childItems())
        out += leaves(child);
    return out;
}

} // namespace ControlIds
