// The picture display's stream: the control base block, its settings, then its state
// pictures, whose paths are re-rooted for this installation as they are read.
#include "controls/picturedisplay/imageitem.h"

#include <QDataStream>
#include <cmath>
#include <cstring>

#include "controls/controlcontext.h"
#include "controls/controlparts.h"
#include "core/fieldrun.h"
#include "items/boundsonlyitem.h"
#include "items/itemstream.h"
#include "items/qpixmapitem.h"
#include "items/vectorpicture.h"
#include "items/vtlitemdata.h"

namespace {

// Two empty texts, an int and a short.
constexpr int kMinEntrySizeImageitemstream = 4 + 4 + 4 + 2;
// The dialog offers at most 32 states; a stored list far beyond that is damage.
constexpr qint32 kMaxEntries = 4096;

bool sameBits(const QRectF &a, const QRectF &b)
{
    const double x[4] = {a.x(), a.y(), a.width(), a.height()}, y[4] = {b.x(), b.y(), b.width(), b.height()};
    return std::memcmp(x, y, sizeof x) == 0;
}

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

bool ImageItem::readSettings(QDataStream &in)
{
    FieldRun::read(in, nCurrentState, displayMode, flickerEnabled, switchCondition, monitorAddressText);
    in >> monitorAddress;
    FieldRun::read(in, stateCount, switchInterval, reservedFlag, reservedValue);
    qint32 count = 0;
    if (in.status() != QDataStream::Ok || !ControlParts::readCount(in, &count, kMinEntrySizeImageitemstream, kMaxEntries))
        return false;
    QVector<ImageStateEntry> entries;
    entries.reserve(count);
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        ImageStateEntry e;
        FieldRun::read(in, e.fileName, e.path, e.source, e.presetValue);
        e.path = resolvePicturePath(e.path, e.source);
        entries.append(e);
    }
    if (in.status() != QDataStream::Ok)
        return false;
    stateEntries = entries;
    return true;
}

void ImageItem::load(QDataStream &in)
{
    QVisableItem::load(in);
    if (in.status() == QDataStream::Ok)
        readSettings(in);
}

ImageItem *ImageItem::readShown(QDataStream &in)
{
    if (in.status() != QDataStream::Ok)
        return nullptr;
    auto *item = new ImageItem();
    if (!item->loadShown(in)) {
        item->load(in);
        if (in.status() == QDataStream::Ok)
            item->changeState(item->currentState(), 0);
    }
    if (in.status() != QDataStream::Ok) {
        delete item;
        return nullptr;
    }
    return item;
}

// A display whose state shows a picture of its own replaces the stored picture part at once:
// the stored part is read past, and only the place it would take is kept. Anything else (a
// stream not in memory, another set of parts, a state without a picture, damage) is read
// again from the start the ordinary way, so it reads and fails as before.
bool ImageItem::loadShown(QDataStream &in)
{
    MemoryReader *reader = FieldRun::detail::memoryOf(in);
    if (!reader)
        return false;
    const qint64 start = reader->pos();
    bool done = false;
    {
        const ItemStream::DepthGuard depth(in);
        done = depth.ok() && loadShownFrom(in);
    }
    if (!done) {
        in.resetStatus();
        reader->seek(start);
    }
    return done;
}

bool ImageItem::loadShownFrom(QDataStream &in)
{
    qint32 count = 0, code = 0;
    FieldRun::read(in, count, code);
    if (in.status() != QDataStream::Ok || count != 1)
        return false;
    QRectF stored;
    QString svgPath;
    const bool svg = code == VectorPicture::Type;
    if (svg ? !ItemStream::skipSvgRecord(in, &svgPath, &stored)
            : code != QPixmapItem::Type || !QPixmapItem::skipStored(in, &stored))
        return false;
    // What is read from here on goes into the display itself: should the display be read again
    // the ordinary way, that read sets all of it anew.
    qint32 groupKind = 0, id = 0;
    QString name;
    QItemGroup::readTail(in, &groupKind, &name, &id);
    if (in.status() == QDataStream::Ok)
        readSecurityInfo(in, m_security);
    if (in.status() != QDataStream::Ok || !readSettings(in))
        return false;
    const int state = nCurrentState;
    if (state < 0 || state >= stateEntries.size() || stateEntries.at(state).fileName.isEmpty())
        return false;
    QGraphicsItem *part = makeStatePart(stateEntries.at(state), stored);
    if (!part)
        return false;
    // Qt's group keeps in its bounds the union of the parts it was given, the stored part's
    // place too once it is dropped. Where that union is not the new part's own place (an
    // addition rounded), a stand-in at the stored part's place is given and let go first.
    const QRectF joined = part->mapRectToScene(part->boundingRect());
    const bool leavesPlace = !sameBits((QRectF() | stored) | joined, QRectF() | joined);
    if (leavesPlace && ((stored.x() == 0 && std::signbit(stored.x())) || (stored.y() == 0 && std::signbit(stored.y())))) {
        delete part;
        return false;
    }
    VtlItemData::set(this, VtlItemData::Kind, int(groupKind));
    VtlItemData::set(this, VtlItemData::Name, name);
    itemId = id;
    if (svg)
        setPicturePath(svgPath);
    if (stateEntries.at(state).source == 1)
        setPicturePath(stateEntries.at(state).path);
    if (leavesPlace) {
        // Never in a scene; never destroyed.
        thread_local auto *standIn = new BoundsOnlyItem;
        standIn->bounds = stored;
        addToGroup(standIn);
        standIn->setParentItem(nullptr);
    }
    addToGroup(part);
    return true;
}
