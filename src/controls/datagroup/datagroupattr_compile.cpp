// The data group's compiled record (format/datagrouppara.h); it adds no curve entry.
#include "controls/datagroup/datagroupattr.h"
#include "core/controlcontext.h"

#include "core/compiledaddr.h"
#include "core/lebuffer.h"
#include "format/datagrouppara.h"
#include "core/colortext.h"

namespace {

AddrUseInfo monitorUseDatagroupattrcompile()
{
    AddrUseInfo use;
    use.nUseKind = 1;
    use.nDataCode = 8;
    return use;
}

} // namespace

int QTrendDataGroupAttr::compiledChannels() const
{
    return qBound(0, qMin(int(m_ChannelCount), int(m_Channels.size())), int(CTL_GROUP_MAX_PENS));
}

QByteArray QTrendDataGroupAttr::compileRecord(const ControlContext &project, int controlIndex)
{
    const QRectF box = m_compileBox.box(this);
    const double x = box.x(), y = box.y(), w = box.width(), h = box.height();
    const int pens = compiledChannels();

    const int words = m_DataType == 1 || m_DataType == 3 || m_DataType == 5 || m_DataType == 6 ? 2 : 1;
    m_SampleAddr.nLength = words;
    m_XYDisplay.m_Y_MaxAddr.nLength = words;
    compiled_addr read, sample, limit, trigger;
    m_ReadAddr.compile(read, monitorUseDatagroupattrcompile(), project.addresses());
    m_SampleAddr.compile(sample, monitorUseDatagroupattrcompile(), project.addresses());
    m_XYDisplay.m_Y_MaxAddr.compile(limit, monitorUseDatagroupattrcompile(), project.addresses());

    QByteArray record = compileHeader(project, controlIndex, false, QString(), box);
    const LeBuffer r(record);
    r.putI32(CTL_GROUP_PLOT_X, int(0.15 * w + x + 0.5) & 0xFFFF);
    r.putI32(CTL_GROUP_PLOT_Y, int(0.08 * h + y + 0.5) & 0xFFFF);
    r.putI32(CTL_GROUP_PLOT_W, int(0.775 * w + 0.5) & 0xFFFF);
    r.putI32(CTL_GROUP_PLOT_H, int(0.76 * h + 0.5) & 0xFFFF);
    m_TriggerAddr.compile(trigger, monitorUseDatagroupattrcompile(), project.addresses());
    r.putU8(CTL_GROUP_DATA_TYPE, quint32(m_DataType));
    r.putI32(CTL_GROUP_TOTAL_WORDS, m_SampleCount);
    r.putI32(CTL_GROUP_CHANNELS, pens);
    r.putI32(CTL_GROUP_LEFT_TO_RIGHT, m_LeftToRight ? 1 : 0);
    r.putI32(CTL_GROUP_MODE, m_SampleMode);
    r.putI16(CTL_GROUP_DECIMALS, m_XYDisplay.m_X_Fractional);
    r.putF64(CTL_GROUP_Y_MIN, m_XYDisplay.m_Y_Min);
    r.putF64(CTL_GROUP_Y_MAX, m_XYDisplay.m_Y_Max);
    r.putI16(CTL_GROUP_Y_FONT_SIZE, m_XYDisplay.m_Y_FontSize);
    r.putI16(CTL_GROUP_Y_TICKS, m_XYDisplay.m_Y_ShowTicks ? 1 : 0);
    r.putI16(CTL_GROUP_Y_MAJOR, m_XYDisplay.m_Y_Major);
    r.putAddr(CTL_GROUP_ADDR, read);
    r.putAddr(CTL_GROUP_TRIGGER_ADDR, trigger);
    r.putAddr(CTL_GROUP_LENGTH_ADDR, sample);
    r.putAddr(CTL_GROUP_LIMIT_ADDR, limit);
    r.putI16(CTL_GROUP_LIMIT_SOURCE, m_XYDisplay.m_Y_MaxSource);
    for (int i = 0; i < pens; ++i) {
        const TrendChannel &c = m_Channels.at(i);
        const int at = CTL_GROUP_PENS + i * CTL_GROUP_PEN_SIZE;
        r.putI32(at + CTL_GROUP_PEN_COLOR, qint32(ColorText::panelColor(c.cColor)));
        r.putU8(at + CTL_GROUP_PEN_STYLE, quint32(c.nWidth));
        r.putF64(at + CTL_GROUP_PEN_MAX, c.dMax);
        r.putF64(at + CTL_GROUP_PEN_MIN, c.dMin);
    }
    return record;
}

void QTrendDataGroupAttr::compileItem(const ControlContext &project, int, int *compileCounter, int controlIndex)
{
    // A record that did not reach the file counts as an error: the compile stops with it.
    if (!appendRecord(compileRecord(project, controlIndex)) && compileCounter)
        ++*compileCounter;
}
