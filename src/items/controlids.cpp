#include "items/controlids.h"

#include "items/qitemgroup.h"

#include <QGraphicsItem>
#include <QHash>
#include <QStringList>

namespace ControlIds {

namespace {

constexpr int kIdEntry = 19;
// The tree lists a control only when its list has more entries than the ID's.
constexpr int kIdListSize = 21;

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
    return group ? familyByKind().value(group->kind()) : QString();
}

QString id(const QGraphicsItem *item)
{
    const QStringList list = item ? item->data(66537).toStringList() : QStringList();
    return list.size() > kIdEntry ? list.at(kIdEntry) : QString();
}

void setId(QGraphicsItem *item, const QString &text)
{
    QStringList list = item->data(66537).toStringList();
    while (list.size() < kIdListSize)
        list.append(QString());
    list[kIdEntry] = text;
    item->setData(66537, list);
}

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

void collectUsed(const QList<QGraphicsItem *> &items, const QString &prefix, QSet<int> &used,
                 const QGraphicsItem *except)
{
    for (const QGraphicsItem *item : items) {
        if (item == except)
            continue;
        const QString text = id(item);
        if (!text.startsWith(prefix))
            continue;
        bool ok = false;
        const int n = text.mid(prefix.size()).toInt(&ok, 10);
        if (ok)
            used.insert(n);
    }
}

QString firstFree(const QString &prefix, const QSet<int> &used)
{
    int n = 0;
    while (used.contains(n))
        ++n;
    return prefix + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

QList<QGraphicsItem *> leaves(QGraphicsItem *item)
{
    if (!item)
        return {};
    if (item->data(66536).toInt() != 199)
        return {item};
    QList<QGraphicsItem *> out;
    for (QGraphicsItem *child : item->childItems())
        out += leaves(child);
    return out;
}

} // namespace ControlIds
