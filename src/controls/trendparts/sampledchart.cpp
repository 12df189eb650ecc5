/*
 * Holds the work that the sampled charts share: counting usable channels, entering a curve into
 * the compile's table, copying settings and describing the grid. The channel count used for a
 * curve comes from compiledChannels, so it stays within both the list and the record.
 * changeStatePicture adds or removes the sample pens as child items and measures the chart once
 * they are gone.
 */
#include "controls/trendparts/sampledchart.h"

#include "controls/controlcontext.h"
#include "controls/trendparts/trendparts.h"
#include "core/defaultaddr.h"
#include "format/datagrouppara.h"
#include "format/datatype.h"
#include "format/trend.h"
#include "format/xytrend.h"

SampledChart::SampledChart(QGraphicsItem *parent, TrendGridLook::Variant variant, const QColor &frame,
                           const QColor &bottom)
    : QVisableItem(parent), m_TriggerAddr(internalBitAddr()), m_ReadAddr(internalWordAddr()), m_FrameColor(frame),
      m_BottomColor(bottom), m_variant(variant)
{
}

int SampledChart::compiledChannels() const
{
    // One limit is passed below for all three chart kinds, so the build stops if their records
    // ever differ in pens.
    static_assert(CTL_TREND_MAX_PENS == 8 && CTL_XY_MAX_PENS == 8 && CTL_GROUP_MAX_PENS == 8,
                  "the sampled charts' records hold the same number of pens");
    return TrendParts::compiledChannels(m_ChannelCount, int(m_Channels.size()), CTL_TREND_MAX_PENS);
}

bool SampledChart::addSampledCurve(const ControlContext &project, CompileState *state, int kind, int screen,
                                   int control, int sampleSeconds)
{
    // Sets the length on the chart's own read address, so the member stays changed after the call.
    // It has to match the data type before the address is compiled into the entry.
    m_ReadAddr.nLength = vtl_type_words(m_DataType);
    TrendParts::CurveEntry curve =
        TrendParts::sampledCurve(kind, compiledChannels(), screen, control, m_DataType, sampleSeconds);
    m_ReadAddr.compile(curve.read, controlAddrUse(), project.addresses());
    return TrendParts::addCurveEntry(state, curve);
}

// A setting added to this class has to be added here too, or copies keep its default. The grid
// variant is not copied, because the copy's constructor sets it.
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

TrendGridLook SampledChart::gridLook() const
{
    TrendGridLook look;
    look.variant = m_variant;
    look.background = m_BackgroundColor;
    look.frame = m_FrameColor;
    look.plot = m_BottomColor;
    look.xEnd = m_variant == TrendGridLook::XYTrend ? m_XYDisplay.m_X_Max : m_SampleCount;
    for (const TrendChannel &c : m_Channels)
        look.pens.append({c.cColor, c.nWidth});
    look.axes = m_XYDisplay;
    return look;
}

void SampledChart::changeStatePicture(int show, int)
{
    if (show != 0) {
        ControlPictureFactory::addSamplePens(this, sceneBoundingRect(), m_XYDisplay.m_X_Major, m_Channels);
        return;
    }
    // The pens have to go before the box is taken, or they would count towards its size.
    TrendParts::deleteParts(this, TrendParts::isSamplePen);
    m_compileBox.take(this);
}
