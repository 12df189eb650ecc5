// The data group's compiled record (format/datagrouppara.h); it adds no curve entry.
#include "controls/datagroup/datagroupattr.h"
#include "controls/trendparts/trendparts.h"
#include "core/controlcontext.h"

#include "core/compiledaddr.h"
#include "core/lebuffer.h"
#include "format/datagrouppara.h"
#include "format/datatype.h"

// Builds the record in three steps: compile the addresses, let compileHeader make the buffer, then
// write each setting at its fixed offset. The run also changes the item, since the word lengths
// are stored in its own address members.
QByteArray QTrendDataGroupAttr::compileRecord(const ControlContext &project, int controlIndex)
{
    const QRectF box = m_compileBox.box(this);
    const int pens = compiledChannels();

    // The length follows the data type and must be set before the compile calls below, which work
    // on these members. The trigger is a bit, so its length is left alone.
    const int words = vtl_type_words(m_DataType);
    m_SampleAddr.nLength = words;
    m_XYDisplay.m_Y_MaxAddr.nLength = words;
    compiled_addr read, sample, limit, trigger;
    m_ReadAddr.compile(read, controlAddrUse(), project.addresses());
    m_SampleAddr.compile(sample, controlAddrUse(), project.addresses());
    m_XYDisplay.m_Y_MaxAddr.compile(limit, controlAddrUse(), project.addresses());

    QByteArray record = compileHeader(project, controlIndex, false, QString(), box);
    // The buffer writes into the bytes compileHeader returned, so no field can be put before this
    // point.
    const LeBuffer r(record);
    TrendParts::putPlotArea(r, box, {CTL_GROUP_PLOT_X, CTL_GROUP_PLOT_Y, CTL_GROUP_PLOT_W, CTL_GROUP_PLOT_H});
    m_TriggerAddr.compile(trigger, controlAddrUse(), project.addresses());
    r.putU8(CTL_GROUP_DATA_TYPE, quint32(m_DataType));
    r.putI32(CTL_GROUP_TOTAL_WORDS, m_SampleCount);
    r.putI32(CTL_GROUP_CHANNELS, pens);
    r.putI32(CTL_GROUP_LEFT_TO_RIGHT, m_LeftToRight ? 1 : 0);
    // The constant count and the sample address are both written whatever the mode; this field
    // tells which one applies. The Y limit and its source work alike.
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
    // Takes the same pen count as the channels field above, so the two agree.
    TrendParts::putPens(r, m_Channels, pens,
                        {CTL_GROUP_PENS, CTL_GROUP_PEN_SIZE, CTL_GROUP_PEN_COLOR, CTL_GROUP_PEN_STYLE,
                         CTL_GROUP_PEN_MAX, CTL_GROUP_PEN_MIN});
    return record;
}

// The append stands first in the condition, so it runs even when compileCounter is null.
void QTrendDataGroupAttr::compileItem(const ControlContext &project, int, int *compileCounter, int controlIndex)
{
    // A record that did not reach the file counts as an error: the compile stops with it.
    if (!appendRecord(compileRecord(project, controlIndex)) && compileCounter)
        ++*compileCounter;
}
