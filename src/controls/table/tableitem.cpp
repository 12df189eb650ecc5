/*
 * Copies a table and streams its settings; the visible lines are child items, which are cloned
 * along with the table and not rebuilt from the settings. save and load use one fixed field order
 * after the base block, with no version test, so they have to change together.
 */
#include "controls/table/tableitem.h"

#include <QDataStream>
#include <QObject>

#include "controls/controlclone.h"
#include "core/globals.h"
#include "items/vtlitemdata.h"

QTableItem::QTableItem(QGraphicsItem *parent) : QVisableItem(parent) {}

QString QTableItem::typeName() const { return englishUi ? QObject::tr("Table") : QObject::tr("表格"); }

QGraphicsItem *QTableItem::Clone()
{
    auto *copy = new QTableItem();
    cloneControlChildren(this, copy);
    // The unfinished copy has no other owner yet, so it is deleted here before null is returned.
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->setSecurityInfo(m_security);
    copy->setData(VtlItemData::Name, VtlItemData::name(this));
    copy->setData(VtlItemData::Kind, VtlItemData::kind(this));
    copy->m_attr = m_attr;
    copy->itemId = itemId;
    return copy;
}

void QTableItem::save(QDataStream &out)
{
    QVisableItem::save(out);
    const TableAttributes &a = m_attr;
    out << a.nHCount << a.nVCount << a.bBorder << a.bHLines << a.bVLines << a.backColor << a.borderColor
        << a.lineColor << a.nLineType << a.nAlpha << a.bHDynamic << a.hAddr << a.bVDynamic << a.vAddr;
}

void QTableItem::load(QDataStream &in)
{
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    // Reads into a local first, so a stream that breaks off midway leaves the present settings
    // whole.
    TableAttributes a;
    in >> a.nHCount >> a.nVCount >> a.bBorder >> a.bHLines >> a.bVLines >> a.backColor >> a.borderColor
        >> a.lineColor >> a.nLineType >> a.nAlpha >> a.bHDynamic >> a.hAddr >> a.bVDynamic >> a.vAddr;
    if (in.status() == QDataStream::Ok)
        m_attr = a;
}
