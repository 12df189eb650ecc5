#include "controls/trendparts/sampledchart.h"

#include "controls/trendparts/trendparts.h"
#include "core/defaultaddr.h"

SampledChart::SampledChart(QGraphicsItem *parent, const QColor &frame, const QColor &bottom)
    : QVisableItem(parent), m_TriggerAddr(internalBitAddr()), m_ReadAddr(internalWordAddr()), m_FrameColor(frame),
      m_BottomColor(bottom)
{
}

void SampledChart::copySampling(SampledChart *copy) const
{
    copy->m_ChannelCount = m_ChannelCount;
    copy->m_DataType = m_DataType;
    copy->m_TriggerAddr = m_TriggerAddr;
    copy->m_ReadAddr = m_ReadAddr;
    copy->m_SampleCount = m_SampleCount;
    copy->m_DrawPoints = m_DrawPoints;
    copy->m_DrawLine = m_DrawLine;
    copy->m_BackgroundColor = m_BackgroundColor;
    copy->m_FrameColor = m_FrameColor;
    copy->m_BottomColor = m_BottomColor;
    copy->m_Channels = m_Channels;
    copy->m_XYDisplay = m_XYDisplay;
}

TrendGridLook SampledChart::sampledLook(TrendGridLook::Variant variant, double xEnd) const
{
    TrendGridLook look;
    look.variant = variant;
    look.background = m_BackgroundColor;
    look.frame = m_FrameColor;
    look.plot = m_BottomColor;
    look.xEnd = xEnd;
    for (const TrendChannel &c : m_Channels)
        look.pens.append({c.cColor, c.nWidth});
    look.axes = m_XYDisplay;
    return look;
}

void SampledChart::showSamplePens(bool show)
{
    if (show)
        ControlPictureFactory::addSamplePens(this, sceneBoundingRect(), m_XYDisplay.m_X_Major, m_Channels);
    else
        TrendParts::deleteParts(this, TrendParts::isSamplePen);
}
