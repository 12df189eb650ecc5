/*
 * Sets up the trend chart on the sampled-chart base, copies it and lists its addresses. The copy
 * gets the shared settings from copySampling and the trend's own fields one by one, so a new trend
 * field has to be added to Clone. The address list points at the members themselves, so it must
 * not outlive the item.
 */
#include "controls/trend/trendattr.h"

#include <QObject>

#include "controls/trendparts/trendparts.h"
#include "core/defaultaddr.h"
#include "core/globals.h"
#include "format/datatype.h"
#include "items/vtlitemdata.h"

QTrendAttr::QTrendAttr(QGraphicsItem *parent)
    : SampledChart(parent, TrendGridLook::Trend, QColor(192, 192, 192), QColor(255, 255, 0)), m_ClearAddr(internalBitAddr())
{
}

int QTrendAttr::wordCount(int dataType) { return vtl_type_words(dataType); }

QString QTrendAttr::typeName() const { return englishUi ? QObject::tr("Trend chart") : QObject::tr("趋势图"); }

QVector<AddressRef> QTrendAttr::addressList()
{
    QVector<AddressRef> list = QVisableItem::addressList();
    list.append({&m_TriggerAddr, englishUi ? QObject::tr("trigger addr") : QObject::tr("触发地址"), 0});
    list.append({&m_ReadAddr, englishUi ? QObject::tr("Read addr") : QObject::tr("读取地址"), 0});
    list.append({&m_ClearAddr, englishUi ? QObject::tr("Delete addr") : QObject::tr("清除地址"), 0});
    m_addressCache = list;
    return list;
}

QGraphicsItem *QTrendAttr::Clone()
{
    auto *copy = new QTrendAttr(nullptr);
    // The children move one by one out of the temporary group, which is deleted only once they
    // have left, since a QGraphicsItem deletes its children with itself. Without a group, the copy
    // still gets its settings.
    if (auto *parts = dynamic_cast<QItemGroup *>(QItemGroup::Clone())) {
        const QList<QGraphicsItem *> children = parts->childItems();
        for (QGraphicsItem *child : children) {
            parts->removeFromGroup(child);
            copy->addToGroup(child);
        }
        copy->setPicturePath(parts->picturePath());
        delete parts;
    }
    copy->setData(VtlItemData::Name, VtlItemData::name(this));
    copy->setSecurityInfo(m_security);
    copy->m_LeftToRight = m_LeftToRight;
    copy->m_ClearAddr = m_ClearAddr;
    copy->m_SampleTime = m_SampleTime;
    copySampling(copy);
    copy->itemId = itemId;
    return copy;
}
