#pragma once
#include <QDataStream>
#include <QIODevice>
#include <QRectF>
#include <QVector>

#include <functional>

#include "core/compiledaddr.h"
#include "core/trendrecords.h"

class LeBuffer;
class QGraphicsItem;
class QItemGroup;
struct CompileState;

// What the trend, the X-Y trend, the data group and the history trend share: their channels
// and axes in the project stream, the plot area, pens and curve entry of their records, and
// taking the editor-only parts out of their pictures.
namespace TrendParts {

// Channels a record carries: those counted that the list holds, at most limit.
inline int compiledChannels(int count, int listed, int limit) { return qBound(0, qMin(count, listed), limit); }

// Takes out of the control, and deletes, every part whose item name matches.
void deleteParts(QItemGroup *control, const std::function<bool(const QString &name)> &matches);
// The name of a sample pen ("PenLine<n>").
bool isSamplePen(const QString &name);

// ---- Project stream ----

// The axis fields beside the common twelve of each axis: the history trend's time span after
// the X axis, the data group's Y limit source inside the Y axis.
enum class AxisFields { Common, TimeSpan, LimitSource };

void writeAxes(QDataStream &out, const XYDisplay &d, AxisFields fields);
// Fields a chart does not stream keep what they had.
void readAxes(QDataStream &in, XYDisplay &d, AxisFields fields);

inline void writeChannel(QDataStream &out, const TrendChannel &c)
{
    out << c.cColor << qint32(c.nWidth) << c.dMax << c.dMin;
}
inline void writeChannel(QDataStream &out, const HisTrendChannel &c)
{
    out << c.cColor << qint32(c.nWidth) << c.dMax << c.dMin << c.sName;
}
inline void readChannel(QDataStream &in, TrendChannel &c) { in >> c.cColor >> c.nWidth >> c.dMax >> c.dMin; }
inline void readChannel(QDataStream &in, HisTrendChannel &c)
{
    in >> c.cColor >> c.nWidth >> c.dMax >> c.dMin >> c.sName;
}
inline int channelStreamBytes(const TrendChannel *) { return kTrendChannelStreamBytes; }
inline int channelStreamBytes(const HisTrendChannel *) { return kHisTrendChannelStreamBytes; }

// The count governs the stream: a channel the list lacks is written as a default pen.
template <class Channel>
void writeChannels(QDataStream &out, const QVector<Channel> &channels, qint32 count)
{
    for (int i = 0; i < count; ++i)
        writeChannel(out, i < channels.size() ? channels.at(i) : Channel());
}

// Reads count channels in place of the list. A count below least or above most, or more
// channels than the bytes left can hold, is a damaged stream: it is marked corrupt, the list
// is left as it was and the answer is false.
template <class Channel>
bool readChannels(QDataStream &in, qint32 count, qint32 least, qint32 most, QVector<Channel> &channels)
{
    const QIODevice *device = in.device();
    if (count < least || count > most
        || (count > 0 && device && !device->isSequential()
            && qint64(count) * channelStreamBytes(static_cast<const Channel *>(nullptr)) > device->bytesAvailable())) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    channels.clear();
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        Channel c;
        readChannel(in, c);
        channels.append(c);
    }
    return true;
}

// ---- Compiled record ----

// Where a record keeps its plot area (x, y, width, height).
struct PlotOffsets
{
    int x, y, w, h;
};
// The plot area inside the control's box, each low 16 bits.
void putPlotArea(const LeBuffer &record, const QRectF &box, const PlotOffsets &at);

// Where a record keeps its pens: the first, the size of one, and the fields inside one.
struct PenOffsets
{
    int first, size, color, style, max, min;
};
// The first pens channels, colour in the panel's order and style as a byte.
void putPens(const LeBuffer &record, const QVector<TrendChannel> &channels, int pens, const PenOffsets &at);

// A chart's entry in the compile's curve table. Sampled charts (all but the history trend)
// also give their data type, sample time and read address.
struct CurveEntry
{
    int kind = 0;
    int channels = 0;
    int screen = 0;
    int control = 0;
    bool sampled = false;
    int dataType = 0;
    int sampleSeconds = 0;
    compiled_addr read;
};
// The entry of a sampled chart; its read address is compiled into it by the caller.
CurveEntry sampledCurve(int kind, int channels, int screen, int control, int dataType, int sampleSeconds);
// Adds the entry while the table has room; false when it has none (or there is no compile).
bool addCurveEntry(CompileState *state, const CurveEntry &entry);

} // namespace TrendParts
