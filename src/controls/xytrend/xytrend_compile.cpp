// The X-Y trend's compiled record (format/xytrend.h) and its curve entry (format/curve.h).
#include "controls/xytrend/xytrend.h"

#include <QCoreApplication>

#include "controls/compilestate.h"
#include "controls/controlcontext.h"
#include "controls/trendparts/trendparts.h"
#include "core/compiledaddr.h"
#include "core/globals.h"
#include "core/lebuffer.h"
#include "format/xytrend.h"

QByteArray XYtrend::compileRecord(const ControlContext &project, int screenIndex, int controlIndex, CompileState *state)
{
    const QRectF box = m_compileBox.box(this);
    const int pens = compiledChannels();

    if (!addSampledCurve(project, state, KIND_XY_CURVE, screenIndex, controlIndex, m_SampleTime) && state) {
        // The panel would show an empty chart: tell the user which control has no curve.
        state->warnings.append(englishUi
                                   ? QCoreApplication::translate("XYtrend", "The curve table is full (9 curves): no curve is shown")
                                   : QCoreApplication::translate("XYtrend", "曲线表已满（9条），不显示曲线"));
    }

    QByteArray record = compileHeader(project, controlIndex, false, QString(), box);
    const LeBuffer r(record);
    compiled_addr trigger, clear;
    m_TriggerAddr.compile(trigger, controlAddrUse(), project.addresses());
    m_ClearAddr.compile(clear, controlAddrUse(), project.addresses());
    TrendParts::putPlotArea(r, box, {CTL_XY_PLOT_X, CTL_XY_PLOT_Y, CTL_XY_PLOT_W, CTL_XY_PLOT_H});
    r.putI32(CTL_XY_SAMPLE_TIME, m_SampleTime);
    r.putI32(CTL_XY_SAMPLE_POINTS, m_SampleCount);
    r.putI32(CTL_XY_CHANNELS, pens);
    r.putI16(CTL_XY_X_DECIMALS, m_XYDisplay.m_X_Fractional);
    r.putI16(CTL_XY_Y_DECIMALS, m_XYDisplay.m_Y_Fractional);
    r.putF64(CTL_XY_X_MIN, m_XYDisplay.m_X_Min);
    r.putF64(CTL_XY_X_MAX, m_XYDisplay.m_X_Max);
    r.putF64(CTL_XY_Y_MIN, m_XYDisplay.m_Y_Min);
    r.putF64(CTL_XY_Y_MAX, m_XYDisplay.m_Y_Max);
    r.putAddr(CTL_XY_TRIGGER_ADDR, trigger);
    r.putAddr(CTL_XY_CLEAR_ADDR, clear);
    TrendParts::putPens(r, m_Channels, pens,
                        {CTL_XY_PENS, CTL_XY_PEN_SIZE, CTL_XY_PEN_COLOR, CTL_XY_PEN_STYLE, CTL_XY_PEN_MAX,
                         CTL_XY_PEN_MIN});
    return record;
}

void XYtrend::compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex)
{
    const QByteArray record = compileRecord(project, screenIndex, controlIndex, project.compileState());
    // A record that did not reach the file counts as an error: the compile stops with it.
    if (!appendRecord(record) && compileCounter)
        ++*compileCounter;
}
