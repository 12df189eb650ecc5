// The trend chart's compiled record (format/trend.h) and its curve entry (format/curve.h).
#include "controls/trend/trendattr.h"

#include <QDebug>

#include "controls/compilestate.h"
#include "controls/controlcontext.h"
#include "controls/trendparts/trendparts.h"
#include "core/compiledaddr.h"
#include "core/lebuffer.h"
#include "format/trend.h"

// Puts the chart into two places: a curve entry in the compile's table and the record that is
// returned. The result of addSampledCurve is not used, so the record is built even when the table
// takes no entry.
QByteArray QTrendAttr::compileRecord(const ControlContext &project, int screenIndex, int controlIndex, CompileState *state)
{
    const QRectF box = sceneBoundingRect();
    // This count goes into the channel field and also limits putPens below, so the record names as
    // many pens as it describes.
    const int pens = compiledChannels();

    addSampledCurve(project, state, KIND_TREND, screenIndex, controlIndex, m_SampleTime);

    // The trend has no macro, hence the false and the empty name.
    QByteArray record = compileHeader(project, controlIndex, false, QString());
    const LeBuffer r(record);
    compiled_addr trigger, clear;
    m_TriggerAddr.compile(trigger, controlAddrUse(), project.addresses());
    m_ClearAddr.compile(clear, controlAddrUse(), project.addresses());
    TrendParts::putPlotArea(r, box, {CTL_TREND_PLOT_X, CTL_TREND_PLOT_Y, CTL_TREND_PLOT_W, CTL_TREND_PLOT_H});
    r.putI32(CTL_TREND_SAMPLE_TIME, m_SampleTime);
    r.putI32(CTL_TREND_SAMPLE_POINTS, m_SampleCount);
    r.putI32(CTL_TREND_CHANNELS, pens);
    r.putI32(CTL_TREND_LEFT_TO_RIGHT, m_LeftToRight ? 1 : 0);
    r.putI16(CTL_TREND_X_DECIMALS, m_XYDisplay.m_X_Fractional);
    r.putF64(CTL_TREND_Y_MIN, m_XYDisplay.m_Y_Min);
    r.putF64(CTL_TREND_Y_MAX, m_XYDisplay.m_Y_Max);
    r.putAddr(CTL_TREND_TRIGGER_ADDR, trigger);
    r.putAddr(CTL_TREND_CLEAR_ADDR, clear);
    // putPens indexes the channel list without a check of its own; it relies on pens being no
    // larger than that list.
    TrendParts::putPens(r, m_Channels, pens,
                        {CTL_TREND_PENS, CTL_TREND_PEN_SIZE, CTL_TREND_PEN_COLOR, CTL_TREND_PEN_STYLE,
                         CTL_TREND_PEN_MAX, CTL_TREND_PEN_MIN});
    return record;
}

// The compile state is passed on as it is. When it is null, addCurveEntry refuses the entry, but
// the record is still built and appended.
void QTrendAttr::compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex)
{
    const QByteArray record = compileRecord(project, screenIndex, controlIndex, project.compileState());
    qDebug() << "compile item QTrendAttr" << int(CTL_TREND_END);
    // A record that did not reach the file counts as an error of the compile.
    if (!appendRecord(record) && compileCounter)
        ++*compileCounter;
}
