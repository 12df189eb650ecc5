// The history trend's compiled record (format/histrend.h) and its curve entry (format/curve.h).
#include "controls/histrend/histrendattr.h"

#include <QCoreApplication>
#include <QDebug>

#include "controls/compilestate.h"
#include "controls/controlcontext.h"
#include "controls/trendparts/trendparts.h"
#include "core/globals.h"
#include "core/lebuffer.h"
#include "format/histrend.h"
#include "core/colortext.h"

// The record starts as the common control header and is then filled in place at the CTL_HT_
// offsets. A null state is allowed for the channel check: a missing name then shows only in the
// channel position written for that curve.
QByteArray QHistrendAttr::compileRecord(const ControlContext &project, int screenIndex, int controlIndex, const QStringList &channels,
                                        CompileState *state)
{
    // One box serves both the header and the plot area, so the two describe the same rectangle.
    const QRectF box = m_compileBox.box(this, [this] { return compiledRect(); });
    const int curves = shownCurves();

    TrendParts::CurveEntry curve;
    curve.kind = KIND_HISTORY_TREND;
    curve.channels = curves;
    curve.screen = screenIndex;
    curve.control = controlIndex;
    TrendParts::addCurveEntry(state, curve);

    QByteArray record = compileHeader(project, controlIndex, false, QString(), box);
    // r writes straight into the bytes of record, so the puts below need no copy back before the
    // return.
    const LeBuffer r(record);
    const XYDisplay &d = m_XYDisplay;
    r.putU8(CTL_HT_SHOW_TIME, d.m_X_DisplayTime ? 1 : 0);
    r.putI16(CTL_HT_HOURS, qint16(d.m_X_Hour));
    r.putI16(CTL_HT_MINUTES, qint16(d.m_X_Minute));
    r.putI16(CTL_HT_SECONDS, qint16(d.m_X_Second));
    r.putI16(CTL_HT_FONT_SIZE, qint16(d.m_X_FontSize));
    r.putI16(CTL_HT_WITH_SECONDS, qint16(d.m_X_TimeFormat));
    r.putI16(CTL_HT_DIVISIONS, qint16(d.m_X_Major));
    r.putI32(CTL_HT_Y_AXIS_COLOR, qint32(ColorText::panelColor(d.m_Y_AxisColor)));
    TrendParts::putPlotArea(r, box, {CTL_HT_PLOT_X, CTL_HT_PLOT_Y, CTL_HT_PLOT_W, CTL_HT_PLOT_H});
    // The limited count goes out, not m_CurveNum, so the number announced matches the pens written
    // below.
    r.putI32(CTL_HT_CURVES, curves);
    r.putI16(CTL_HT_Y_DECIMALS, qint16(d.m_Y_Fractional));
    r.putF64(CTL_HT_Y_MIN, d.m_Y_Min);
    r.putF64(CTL_HT_Y_MAX, d.m_Y_Max);
    // shownCurves() never exceeds the list, which keeps at(k) in range.
    for (int k = 0; k < curves; ++k) {
        const HisTrendChannel &c = m_Channels.at(k);
        // The match is exact, including case, and a name that occurs twice in the collection gives
        // its first position.
        const int position = channels.indexOf(c.sName);
        if (position < 0 && state) {
            // The panel would draw another channel, or none: the compile stops here.
            state->errors.append(englishUi
                                     ? QCoreApplication::translate("QHistrendAttr", "Curve %1: the data collection has no channel \"%2\"")
                                           .arg(k + 1)
                                           .arg(c.sName)
                                     : QCoreApplication::translate("QHistrendAttr", "曲线%1：数据采集没有通道“%2”")
                                           .arg(k + 1)
                                           .arg(c.sName));
        }
        const int at = CTL_HT_PENS + k * CTL_HT_PEN_SIZE;
        r.putI32(at + CTL_HT_PEN_COLOR, qint32(ColorText::panelColor(c.cColor)));
        r.putI32(at + CTL_HT_PEN_STYLE, c.nWidth);
        // A missing channel is written as one past the last position: with five channels the valid
        // values are 0 to 4 and a missing one becomes 5.
        r.putI32(at + CTL_HT_PEN_CHANNEL, position < 0 ? int(channels.size()) : position);
        r.putF64(at + CTL_HT_PEN_MAX, c.dMax);
        r.putF64(at + CTL_HT_PEN_MIN, c.dMin);
    }
    qDebug() << "Item_Para.len " << channels.size() << m_CurveNum;
    return record;
}

void QHistrendAttr::compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex)
{
    // Unknown channels are reported through the compile state's error list, while the counter
    // moves only for a record that could not be appended. The counter may be null.
    const QByteArray record =
        compileRecord(project, screenIndex, controlIndex, project.dataCollectionChannels(), project.compileState());
    // A record that did not reach the file counts as an error: the compile stops with it.
    if (!appendRecord(record) && compileCounter)
        ++*compileCounter;
}
