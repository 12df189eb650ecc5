// The trend chart's compiled record (format/trend.h) and its curve entry (format/curve.h).
#include "controls/trend/trendattr.h"

#include <QDebug>

#include <cstring>

#include "controls/compilestate.h"
#include "controls/controlcontext.h"
#include "core/compiledaddr.h"
#include "core/lebuffer.h"
#include "format/curve.h"
#include "format/trend.h"
#include "core/colortext.h"

namespace {

AddrUseInfo monitorUse()
{
    AddrUseInfo use;
    use.nUseKind = 1;
    use.nDataCode = 8;
    return use;
}

} // namespace

int QTrendAttr::compiledChannels() const
{
    return qBound(0, qMin(int(nChannelCount), int(channels.size())), int(CTL_TREND_MAX_PENS));
}

QByteArray QTrendAttr::compileRecord(const ControlContext &project, int screenIndex, int controlIndex, CompileState *state)
{
    const QRectF box = sceneBoundingRect();
    const double x = box.x(), y = box.y(), w = box.width(), h = box.height();
    const int pens = compiledChannels();

    addrRead.nLength = wordCount(nDataType);
    compiled_addr read, trigger, clear;
    addrRead.compile(read, monitorUse(), project.addresses());

    if (state && state->curveCount >= 0 && state->curveCount < int(CURVE_WRITTEN_CAPACITY)) {
        QByteArray entry(CURVE_RECORD_SIZE, '\0');
        const LeBuffer e(entry);
        e.putU8(CURVE_REC_DATA_TYPE, quint32(curve_data_type_code(nDataType)));
        e.putU8(CURVE_REC_CHANNELS, quint32(pens));
        e.putU8(CURVE_REC_SCENE, quint32(screenIndex));
        e.putU8(CURVE_REC_CONTROL, quint32(controlIndex));
        e.putU8(CURVE_REC_KIND, KIND_TREND);
        e.putI32(CURVE_REC_SAMPLE_SECONDS, nSampleTime);
        e.putAddr(CURVE_REC_READ_ADDR, read);
        std::memcpy(state->curveRecords.data() + state->curveCount * CURVE_RECORD_SIZE, entry.constData(),
                    size_t(CURVE_RECORD_SIZE));
        ++state->curveCount;
    }

    QByteArray record = compileHeader(project, controlIndex, false, QString());
    const LeBuffer r(record);
    addrTrigger.compile(trigger, monitorUse(), project.addresses());
    addrClear.compile(clear, monitorUse(), project.addresses());
    r.putI32(CTL_TREND_PLOT_X, int(x + 0.15 * w + 0.5) & 0xFFFF);
    r.putI32(CTL_TREND_PLOT_Y, int(y + 0.08 * h + 0.5) & 0xFFFF);
    r.putI32(CTL_TREND_PLOT_W, int(0.775 * w + 0.5) & 0xFFFF);
    r.putI32(CTL_TREND_PLOT_H, int(0.76 * h + 0.5) & 0xFFFF);
    r.putI32(CTL_TREND_SAMPLE_TIME, nSampleTime);
    r.putI32(CTL_TREND_SAMPLE_POINTS, nSamplePoints);
    r.putI32(CTL_TREND_CHANNELS, pens);
    r.putI32(CTL_TREND_LEFT_TO_RIGHT, bLeftToRight ? 1 : 0);
    r.putI16(CTL_TREND_X_DECIMALS, display.m_X_Fractional);
    r.putF64(CTL_TREND_Y_MIN, display.m_Y_Min);
    r.putF64(CTL_TREND_Y_MAX, display.m_Y_Max);
    r.putAddr(CTL_TREND_TRIGGER_ADDR, trigger);
    r.putAddr(CTL_TREND_CLEAR_ADDR, clear);
    for (int i = 0; i < pens; ++i) {
        const TrendChannel &c = channels.at(i);
        const int at = CTL_TREND_PENS + i * CTL_TREND_PEN_SIZE;
        r.putI32(at + CTL_TREND_PEN_COLOR,
                 qint32(ColorText::panelColor(c.cColor)));
        r.putU8(at + CTL_TREND_PEN_STYLE, quint32(c.nWidth));
        r.putF64(at + CTL_TREND_PEN_MAX, c.dMax);
        r.putF64(at + CTL_TREND_PEN_MIN, c.dMin);
    }
    return record;
}

void QTrendAttr::compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex)
{
    const QByteArray record = compileRecord(project, screenIndex, controlIndex, project.compileState());
    qDebug() << "compile item QTrendAttr" << int(CTL_TREND_END);
    // A record that did not reach the file counts as an error of the compile.
    if (!appendRecord(record) && compileCounter)
        ++*compileCounter;
}
