/*
 * Adds to SampledChart what the data group chart has of its own: its type name, its addresses, its
 * extra clone fields and its handling of scale numbers. Address listing and state changes combine
 * this work with the base class's version. The sample address starts as the internal word address.
 */
#include "controls/datagroup/datagroupattr.h"

#include <QObject>
#include <QRegularExpression>

#include "core/defaultaddr.h"
#include "controls/controlparts.h"
#include "controls/trendparts/trendparts.h"
#include "core/globals.h"
#include "items/vtlitemdata.h"

QTrendDataGroupAttr::QTrendDataGroupAttr(QGraphicsItem *parent)
    : SampledChart(parent, TrendGridLook::DataGroup, QColor(0, 0, 255), QColor(0, 0, 255)), m_SampleAddr(internalWordAddr())
{
}

QString QTrendDataGroupAttr::typeName() const
{
    return englishUi ? QObject::tr("Data Group") : QObject::tr("数据群组");
}

QVector<AddressRef> QTrendDataGroupAttr::addressList()
{
    // The entries point at this item's members, so the list must not outlive the item.
    QVector<AddressRef> list = QVisableItem::addressList();
    list.append({&m_TriggerAddr, englishUi ? QObject::tr("trigger addr") : QObject::tr("触发地址"), 0});
    list.append({&m_ReadAddr, englishUi ? QObject::tr("Read addr") : QObject::tr("读取地址"), 1});
    list.append({&m_SampleAddr, englishUi ? QObject::tr("Sample addr") : QObject::tr("采样地址"), 1});
    m_addressCache = list;
    return list;
}

void QTrendDataGroupAttr::changeStatePicture(int show, int language)
{
    // At least one digit must follow the name: "ymaintext12" matches, "YMainText" does not.
    static const QRegularExpression scale(QStringLiteral("^YMainText([0-9]*[0-9][0-9]*)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    // The panel draws the scale numbers of a limit read from an address itself.
    if (m_XYDisplay.m_Y_MaxSource == 1) {
        for (QGraphicsItem *child : childItems())
            if (scale.match(VtlItemData::name(child)).hasMatch())
                child->setVisible(show != 0);
    }
    SampledChart::changeStatePicture(show, language);
}

QGraphicsItem *QTrendDataGroupAttr::Clone()
{
    auto *copy = cloneSampled<QTrendDataGroupAttr>();
    if (!copy)
        return nullptr;
    // These three are copied here, on top of what cloneSampled does.
    copy->m_SampleAddr = m_SampleAddr;
    copy->m_LeftToRight = m_LeftToRight;
    copy->m_SampleMode = m_SampleMode;
    return copy;
}
