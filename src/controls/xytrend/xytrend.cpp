#include "controls/xytrend/xytrend.h"

#include <QObject>

#include "core/defaultaddr.h"
#include "controls/controlparts.h"
#include "controls/trendparts/trendparts.h"
#include "core/globals.h"
#include "items/vtlitemdata.h"

void XYtrend::setSampleSeed(quint32 seed) { ControlPictureFactory::setSampleSeed(seed); }

XYtrend::XYtrend(QGraphicsItem *parent)
    : SampledChart(parent, TrendGridLook::XYTrend, QColor(192, 192, 192), QColor(255, 255, 0)), m_ClearAddr(internalBitAddr())
{
}

QString XYtrend::typeName() const { return englishUi ? QObject::tr("X-Y Curve") : QObject::tr("X-Y曲线"); }

QVector<AddressRef> XYtrend::addressList()
{
    QVector<AddressRef> list = QVisableItem::addressList();
    list.append({&m_TriggerAddr, englishUi ? QObject::tr("Trigger addr") : QObject::tr("触发地址"), 0});
    list.append({&m_ReadAddr, englishUi ? QObject::tr("Read addr") : QObject::tr("读取地址"), 1});
    list.append({&m_ClearAddr, englishUi ? QObject::tr("Delete addr") : QObject::tr("清除地址"), 0});
    m_addressCache = list;
    return list;
}

QGraphicsItem *XYtrend::Clone()
{
    auto *copy = cloneSampled<XYtrend>();
    if (!copy)
        return nullptr;
    copy->m_Reserved = m_Reserved;
    copy->m_ClearAddr = m_ClearAddr;
    copy->m_SampleTime = m_SampleTime;
    return copy;
}
