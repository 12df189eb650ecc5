// The X-Y trend's compiled record (format/xytrend.h) and its curve entry (format/curve.h).
#include "controls/xytrend/xytrend.h"

#include <QCoreApplication>

#include <cstring>

#include "controls/compilestate.h"
#include "controls/controlcontext.h"
#include "core/compiledaddr.h"
#include "core/globals.h"
#include "core/lebuffer.h"
#include "format/curve.h"
#include "format/xytrend.h"
#include "core/colortext.h"

namespace {

AddrUseInfo monitorUseXytrendcompile()
{
    AddrUseInfo use;
    use.nUseKind = 1;
    use.nDataCode = 8;
    return use;
}

} // namespace

int XYtrend::compiledChannels() const
{
    return qBound(0, qMin(int(m_ChannelCount), int(m_Channels.size())), int(CTL_XY_MAX_PENS));
}

QByteArray XYtrend::compileRecord(const ControlContext &project, int screenIndex, int controlIndex, CompileState *state)
{
    const QRectF box = m_compileBox.box(this);
    const double x = box.x(), y = box.y(), w = box.width(), h = box.height();
    const int pens = compiledChannels();

    m_ReadAddr.nLength = m_DataType == 1 || m_DataType == 3 || m_DataType == 5 || m_DataType == 6 ? 2 : 1;
    compiled_addr read, trigger, clear;
    m_ReadAddr.compile(read, monitorUseXytrendcompile(), project.addresses());

    if (state && state->curveCount >= 0 && state->curveCount < int(CURVE_WRITTEN_CAPACITY)) {
        QByteArray entry(CURVE_RECORD_SIZE, '\0');
        const LeBuffer e(entry);
        e.putU8(CURVE_REC_DATA_TYPE, quint32(curve_data_type_code(m_DataType)));
        e.putU8(CURVE_REC_CHANNELS, quint32(pens));
        e.putU8(CURVE_REC_SCENE, quint32(screenIndex));
        e.putU8(CURVE_REC_CONTROL, quint32(controlIndex));
        e.putU8(CURVE_REC_KIND, KIND_XY_CURVE);
        e.putI32(CURVE_REC_SAMPLE_SECONDS, m_SampleTime);
        e.putAddr(CURVE_REC_READ_ADDR, read);
        std::memcpy(state->curveRecords.data() + state->curveCount * CURVE_RECORD_SIZE, entry.constData(),
                    size_t(CURVE_RECORD_SIZE));
        ++state->curveCount;
    } else if (state) {
        // The panel would show an empty chart: tell the user which control has no curve.
        state->warnings.append(englishUi
                                   ? QCoreApplication::translate("XYtrend", "The curve table is full (9 curves): no curve is shown")
                                   : QCoreApplication::translate("XYtrend", "曲线表已满（9条），不显示曲线"));
    }

    QByteArray record = compileHeader(project, controlIndex, false, QString(), box);
    const LeBuffer r(record);
    m_TriggerAddr.compile(trigger, monitorUseXytrendcompile(), project.addresses());
    m_ClearAddr.compile(clear, monitorUseXytrendcompile(), project.addresses());
    r.putI32(CTL_XY_PLOT_X, int(0.15 * w + x + 0.5) & 0xFFFF);
    r.putI32(CTL_XY_PLOT_Y, int(0.08 * h + y + 0.5) & 0xFFFF);
    r.putI32(CTL_XY_PLOT_W, int(0.775 * w + 0.5) & 0xFFFF);
    r.putI32(CTL_XY_PLOT_H, int(0.76 * h + 0.5) & 0xFFFF);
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
    for (int i = 0; i < pens; ++i) {
        const TrendChannel &c = m_Channels.at(i);
        const int at = CTL_XY_PENS + i * CTL_XY_PEN_SIZE;
        r.putI32(at + CTL_XY_PEN_COLOR, qint32(ColorText::panelColor(c.cColor)));
        r.putU8(at + CTL_XY_PEN_STYLE, quint32(c.nWidth));
        r.putF64(at + CTL_XY_PEN_MAX, c.dMax);
        r.putF64(at + CTL_XY_PEN_MIN, c.dMin);
    }
    return record;
}

void XYtrend::compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex)
{
    const QByteArray record = compileRecord(project, screenIndex, controlIndex, project.compileState());
    // A record that did not reach the file counts as an error: the compile stops with it.
    if (!appendRecord(record) && compileCounter)
        ++*compileCounter;
}
