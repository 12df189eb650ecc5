/*
 * Supplies the trend charts with their common parts: removing child items by name, streaming the
 * axes, and writing plot area, pens and curve entries in compiled form. The axis writer and reader
 * mirror each other, and both depend on the caller passing the same field set. A curve entry is
 * first filled by sampledCurve, then given its read address by the caller, and finally put into
 * the shared table by addCurveEntry, which advances that table's count.
 */
#include "controls/trendparts/trendparts.h"

#include <QGraphicsScene>
#include <QRegularExpression>

#include <cstring>

#include "controls/compilestate.h"
#include "core/colortext.h"
#include "core/lebuffer.h"
#include "format/curve.h"
#include "items/qitemgroup.h"
#include "items/vtlitemdata.h"

namespace TrendParts {

// Works on the list taken before the loop, so removing children does not disturb the iteration.
// Each match leaves the group and its scene before it is deleted, so neither still holds it.
void deleteParts(QItemGroup *control, const std::function<bool(const QString &)> &matches)
{
    const QList<QGraphicsItem *> children = control->childItems();
    for (QGraphicsItem *child : children) {
        if (!matches(VtlItemData::name(child)))
            continue;
        control->removeFromGroup(child);
        if (child->scene())
            child->scene()->removeItem(child);
        delete child;
    }
}

bool isSamplePen(const QString &name)
{
    // The name must end in at least one digit, in any case of letters: "PenLine0" and "penline12"
    // match, "PenLine" and "PenLine1a" do not. The expression is static, so it is built only once.
    static const QRegularExpression pen(QStringLiteral("^PenLine([0-9]*[0-9][0-9]*)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    return pen.match(name).hasMatch();
}

// ---- Project stream ----

void writeAxes(QDataStream &out, const XYDisplay &d, AxisFields fields)
{
    out << d.m_X_ShowTicks << d.m_X_ShowYAxis << d.m_X_AxisColor << d.m_X_GridColor << qint16(d.m_X_Major)
        << qint16(d.m_X_Sub) << d.m_X_ShowMarks << qint16(d.m_X_FontSize) << d.m_X_Min << d.m_X_Max
        << qint16(d.m_X_TotalDigits) << qint16(d.m_X_Fractional);
    // The time fields sit between the X and Y blocks, and the limit source further down sits
    // before the Y minimum. A reader with another field set would take these bytes for the fields
    // that follow.
    if (fields == AxisFields::TimeSpan)
        out << d.m_X_DisplayTime << qint16(d.m_X_TimeFormat) << qint16(d.m_X_Hour) << qint16(d.m_X_Minute)
            << qint16(d.m_X_Second);
    out << d.m_Y_ShowTicks << d.m_Y_ShowXAxis << d.m_Y_AxisColor << d.m_Y_GridColor << qint16(d.m_Y_Major)
        << qint16(d.m_Y_Sub) << d.m_Y_ShowMarks << qint16(d.m_Y_FontSize);
    if (fields == AxisFields::LimitSource)
        out << qint16(d.m_Y_MaxSource) << d.m_Y_MaxAddr;
    out << d.m_Y_Min << d.m_Y_Max << qint16(d.m_Y_TotalDigits) << qint16(d.m_Y_Fractional);
}

// Fields outside the chosen set keep what d held before, so a caller that wants defaults there has
// to reset d first.
void readAxes(QDataStream &in, XYDisplay &d, AxisFields fields)
{
    in >> d.m_X_ShowTicks >> d.m_X_ShowYAxis >> d.m_X_AxisColor >> d.m_X_GridColor >> d.m_X_Major >> d.m_X_Sub
        >> d.m_X_ShowMarks >> d.m_X_FontSize >> d.m_X_Min >> d.m_X_Max >> d.m_X_TotalDigits >> d.m_X_Fractional;
    if (fields == AxisFields::TimeSpan)
        in >> d.m_X_DisplayTime >> d.m_X_TimeFormat >> d.m_X_Hour >> d.m_X_Minute >> d.m_X_Second;
    in >> d.m_Y_ShowTicks >> d.m_Y_ShowXAxis >> d.m_Y_AxisColor >> d.m_Y_GridColor >> d.m_Y_Major >> d.m_Y_Sub
        >> d.m_Y_ShowMarks >> d.m_Y_FontSize;
    if (fields == AxisFields::LimitSource)
        in >> d.m_Y_MaxSource >> d.m_Y_MaxAddr;
    in >> d.m_Y_Min >> d.m_Y_Max >> d.m_Y_TotalDigits >> d.m_Y_Fractional;
}

// ---- Compiled record ----

void putPlotArea(const LeBuffer &record, const QRectF &box, const PlotOffsets &at)
{
    // Places the plot inside the box by fixed shares, adding 0.5 so that the cast rounds positive
    // values to the nearest pixel. A box at 100, 50 of size 400 by 200 gives x 160, y 66, width
    // 310 and height 152. The mask keeps the low 16 bits, so a coordinate of -1 is stored as
    // 65535.
    const double x = box.x(), y = box.y(), w = box.width(), h = box.height();
    record.putI32(at.x, int(0.15 * w + x + 0.5) & 0xFFFF);
    record.putI32(at.y, int(0.08 * h + y + 0.5) & 0xFFFF);
    record.putI32(at.w, int(0.775 * w + 0.5) & 0xFFFF);
    record.putI32(at.h, int(0.76 * h + 0.5) & 0xFFFF);
}

// Needs pens to be no larger than the list, since at() does not allow an index past the end.
void putPens(const LeBuffer &record, const QVector<TrendChannel> &channels, int pens, const PenOffsets &at)
{
    for (int i = 0; i < pens; ++i) {
        const TrendChannel &c = channels.at(i);
        // Pen blocks follow one another at a fixed distance: pen 2 starts at first + 2 * size, and
        // the field offsets count from there.
        const int pen = at.first + i * at.size;
        record.putI32(pen + at.color, qint32(ColorText::panelColor(c.cColor)));
        record.putU8(pen + at.style, quint32(c.nWidth));
        record.putF64(pen + at.max, c.dMax);
        record.putF64(pen + at.min, c.dMin);
    }
}

// Leaves the read address unset; the caller compiles it into the entry before adding it.
CurveEntry sampledCurve(int kind, int channels, int screen, int control, int dataType, int sampleSeconds)
{
    CurveEntry entry;
    entry.kind = kind;
    entry.channels = channels;
    entry.screen = screen;
    entry.control = control;
    entry.sampled = true;
    entry.dataType = dataType;
    entry.sampleSeconds = sampleSeconds;
    return entry;
}

bool addCurveEntry(CompileState *state, const CurveEntry &entry)
{
    // Indexes run from 0 to capacity - 1, so a count equal to the capacity means full. On false,
    // neither the table nor the count has changed.
    if (!state || state->curveCount < 0 || state->curveCount >= int(CURVE_WRITTEN_CAPACITY))
        return false;
    // Starts from zeros, so an entry that is not sampled has zero in its data type, sample time
    // and read address.
    QByteArray bytes(CURVE_RECORD_SIZE, '\0');
    const LeBuffer e(bytes);
    if (entry.sampled)
        e.putU8(CURVE_REC_DATA_TYPE, quint32(curve_data_type_code(entry.dataType)));
    e.putU8(CURVE_REC_CHANNELS, quint32(entry.channels));
    e.putU8(CURVE_REC_SCENE, quint32(entry.screen));
    e.putU8(CURVE_REC_CONTROL, quint32(entry.control));
    e.putU8(CURVE_REC_KIND, quint32(entry.kind));
    if (entry.sampled) {
        e.putI32(CURVE_REC_SAMPLE_SECONDS, entry.sampleSeconds);
        e.putAddr(CURVE_REC_READ_ADDR, entry.read);
    }
    // The count is also the index of the next free slot: with two entries present, the new one is
    // copied to 2 * CURVE_RECORD_SIZE. The count rises only after the copy, so it covers filled
    // slots only.
    std::memcpy(state->curveRecords.data() + state->curveCount * CURVE_RECORD_SIZE, bytes.constData(),
                size_t(CURVE_RECORD_SIZE));
    ++state->curveCount;
    return true;
}

} // namespace TrendParts
