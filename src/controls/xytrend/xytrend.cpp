#include "controls/xytrend/xytrend.h"

#include <QObject>

#include "core/defaultaddr.h"
#include "controls/controlparts.h"
#include "controls/trendparts/trendparts.h"
#include "core/globals.h"
#include "items/vtlitemdata.h"

void XYtrend::setSampleSeed(quint32 seed) { ControlPictureFactory::setSampleSeed(seed); }

XYtrend::XYtrend(QGraphicsItem *parent)
    : QVisableItem(parent), m_TriggerAddr(internalBitAddr()), m_ReadAddr(internalWordAddr()),
      m_ClearAddr(internalBitAddr())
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

TrendGridLook XYtrend::gridLook() const
{
    return TrendParts::gridLook(TrendGridLook::XYTrend, m_BackgroundColor, m_FrameColor, m_BottomColor,
                                m_XYDisplay.m_X_Max, m_Channels, m_XYDisplay);
}

void XYtrend::changeStatePicture(int show, int)
{
    if (show == 0) {
        TrendParts::deleteParts(this, TrendParts::isSamplePen);
        m_compileBox.take(this);
        return;
    }
    ControlPictureFactory::addSamplePens(this, sceneBoundingRect(), m_XYDisplay.m_X_Major, m_Channels);
}

QGraphicsItem *XYtrend::Clone()
{
    auto *copy = new XYtrend(nullptr);
    ControlParts::cloneParts(this, copy);
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->setData(VtlItemData::Name, VtlItemData::name(this));
    copy->setSecurityInfo(m_security);
    copy->m_Reserved = m_Reserved;
    copy->m_ChannelCount = m_ChannelCount;
    copy->m_DataType = m_DataType;
    copy->m_TriggerAddr = m_TriggerAddr;
    copy->m_ReadAddr = m_ReadAddr;
    copy->m_ClearAddr = m_ClearAddr;
    copy->m_SampleTime = m_SampleTime;
    copy->m_SampleCount = m_SampleCount;
    copy->m_DrawPoints = m_DrawPoints;
    copy->m_DrawLine = m_DrawLine;
    copy->m_BackgroundColor = m_BackgroundColor;
    copy->m_FrameColor = m_FrameColor;
    copy->m_BottomColor = m_BottomColor;
    copy->m_Channels = m_Channels;
    copy->m_XYDisplay = m_XYDisplay;
    copy->itemId = itemId;
    return copy;
}
