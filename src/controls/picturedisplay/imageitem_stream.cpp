// The picture display's stream: the control base block, its settings, then its state
// pictures, whose paths are re-rooted for this installation as they are read.
#include "controls/picturedisplay/imageitem.h"

#include <QDataStream>

#include "controls/controlcontext.h"
#include "controls/controlparts.h"

namespace {

// Two empty texts, an int and a short.
constexpr int kMinEntrySizeImageitemstream = 4 + 4 + 4 + 2;
// The dialog offers at most 32 states; a stored list far beyond that is damage.
constexpr qint32 kMaxEntries = 4096;

} // namespace

void ImageItem::save(QDataStream &out)
{
    QVisableItem::save(out);
    out << qint16(nCurrentState) << qint16(displayMode) << flickerEnabled << qint16(switchCondition)
        << monitorAddressText << monitorAddress << qint16(stateCount) << qint16(switchInterval) << reservedFlag
        << qint16(reservedValue);
    out << qint32(stateEntries.size());
    for (const ImageStateEntry &e : stateEntries)
        out << e.fileName << e.path << qint32(e.source) << qint16(e.presetValue);
}

void ImageItem::load(QDataStream &in)
{
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    in >> nCurrentState >> displayMode >> flickerEnabled >> switchCondition >> monitorAddressText >> monitorAddress
        >> stateCount >> switchInterval >> reservedFlag >> reservedValue;
    qint32 count = 0;
    if (in.status() != QDataStream::Ok || !ControlParts::readCount(in, &count, kMinEntrySizeImageitemstream, kMaxEntries))
        return;
    QVector<ImageStateEntry> entries;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        ImageStateEntry e;
        in >> e.fileName >> e.path >> e.source >> e.presetValue;
        e.path = resolvePicturePath(e.path, e.source);
        entries.append(e);
    }
    if (in.status() == QDataStream::Ok)
        stateEntries = entries;
}
