#include "items/qpixmapitem.h"
#include "core/boundedread.h"
#include "core/fieldrun.h"
#include "items/vtldrawitembase.h"
#include "items/vtlitemdata.h"
#include "items/vtlitemdatastore.h"

#include <QBitmap>
#include <QCache>
#include <QDataStream>
#include <QHashFunctions>
#include <QImage>
#include <QtEndian>

#include <cstring>

namespace {

struct PixmapScaleKey
{
    qint64 source;
    int width, height;
    bool operator==(const PixmapScaleKey &o) const { return source == o.source && width == o.width && height == o.height; }
};

size_t qHash(const PixmapScaleKey &k, size_t seed = 0) { return qHashMulti(seed, k.source, k.width, k.height); }

} // namespace

// The copies of a picture over the screens are each scaled to the same size: an unchanged
// source (its cache key) scales to the same pixels, so that is done once and shared.
static QPixmap scaledPicture(const QPixmap &source, int width, int height)
{
    if (source.isNull() || width <= 0 || height <= 0)
        return QPixmap();
    static thread_local QCache<PixmapScaleKey, QPixmap> scaled(16 * 1024 * 1024);
    const PixmapScaleKey key{source.cacheKey(), width, height};
    if (const QPixmap *known = scaled.object(key))
        return *known;
    const QPixmap made = source.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const qint64 cost = qint64(made.width()) * made.height() * qMax(1, made.depth() / 8);
    if (cost < 4 * 1024 * 1024)
        scaled.insert(key, new QPixmap(made), int(cost));
    return made;
}

QPixmapItem::QPixmapItem(const QPixmap &picture, const QSize &size)
{
    setPixmap(scaledPicture(picture, size.width(), size.height()));
    m_sceneRect = sceneBoundingRect();
    m_source = pixmap();
}

QPixmapItem::QPixmapItem() = default;

QPixmapItem::~QPixmapItem()
{
    if (m_liveWatched)
        VtlDrawItemBase::forgetLive(static_cast<QGraphicsItem *>(this));
}

void QPixmapItem::watchLive()
{
    if (!m_liveWatched) {
        m_liveWatched = true;
        VtlDrawItemBase::watchLive(static_cast<QGraphicsItem *>(this));
    }
}

void QPixmapItem::showScaled(int width, int height)
{
    setPixmap(scaledPicture(m_source, width, height));
}

void QPixmapItem::setSourcePixmap(const QPixmap &picture)
{
    m_source = picture;
    setPixmap(m_source);
}

void QPixmapItem::setPixmapSize(const QRectF &rect)
{
    m_sceneRect.setSize(rect.size());
    showScaled(qRound(rect.width()), qRound(rect.height()));
}

void QPixmapItem::placeInSceneRect(const QRectF &sceneRect)
{
    setPos(mapToParent(mapFromScene(sceneRect.topLeft())));
    showScaled(qRound(sceneRect.width()), qRound(sceneRect.height()));
}

void QPixmapItem::setSceneRect(const QRectF &sceneRect)
{
    m_sceneRect = sceneRect;
    placeInSceneRect(sceneRect);
}

QString QPixmapItem::name() const
{
    return VtlItemData::name(this);
}

void QPixmapItem::setName(const QString &name)
{
    VtlItemData::set(this, VtlItemData::Name, name);
}

QPixmapItem *QPixmapItem::Clone() const
{
    const QRectF bounds = sceneBoundingRect();
    auto *copy = new QPixmapItem(m_source, QSize(int(bounds.width()), int(bounds.height())));
    copy->setPos(bounds.topLeft());
    copy->setSceneRect(bounds);
    copy->setName(name());
    copy->setZValue(zValue());
    return copy;
}

namespace {

// A picture copied over many screens is stored as the same bytes in every copy, and decoding
// and encoding each copy again was nearly all of an open and a save of such a project. Equal
// bytes decode to equal pixels, and a pixmap whose cache key has not changed encodes to equal
// bytes, so each distinct picture is decoded and encoded once and its result shared. Per
// thread: a pixmap belongs to the thread that made it.
constexpr int kPixmapCacheBytes = 32 * 1024 * 1024;

// The length of the PNG at `at`, through its IEND chunk; -1 when the bytes there do not hold
// one whole (Qt's reader then decides what they are).
qint64 pngStreamLength(const char *at, const char *end)
{
    static const char signature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    if (end - at < 8 || std::memcmp(at, signature, 8) != 0)
        return -1;
    const char *p = at + 8;
    while (end - p >= 12) {
        const quint32 length = qFromBigEndian<quint32>(p);
        if (quint64(length) > quint64(end - p - 12))
            return -1;
        const bool last = std::memcmp(p + 4, "IEND", 4) == 0;
        p += 12 + qint64(length);
        if (last)
            return p - at;
    }
    return -1;
}

// Reads the picture as `stream >> picture` does. On the open's device a PNG seen before is
// taken from the cache; whatever is not plainly a whole PNG is left to Qt's reader.
void readPixmapField(QDataStream &stream, QPixmap &picture)
{
    FieldRun::detail::InPlace here = FieldRun::detail::inPlace(stream);
    if (!here.reader || stream.status() != QDataStream::Ok) {
        stream >> picture;
        return;
    }
    FieldRun::detail::Memory &m = here.m;
    const qint32 marker = m.integer<qint32>();
    const qint64 length = m.ok && marker != 0 ? pngStreamLength(m.at, m.end) : -1;
    if (!m.ok || (marker != 0 && length < 0)) {
        stream >> picture;
        return;
    }
    if (marker == 0) {
        picture = QPixmap();
        here.advance();
        return;
    }
    static thread_local QCache<QByteArray, QPixmap> decoded(kPixmapCacheBytes);
    const QByteArray png = QByteArray::fromRawData(m.at, length);
    if (const QPixmap *known = decoded.object(png)) {
        picture = *known;
        m.at += length;
        here.advance();
        return;
    }
    const QImage image = QImage::fromData(png, "png");
    if (image.isNull()) {
        stream >> picture;
        return;
    }
    picture = image.depth() == 1 ? QBitmap::fromImage(image) : QPixmap::fromImage(image);
    m.at += length;
    here.advance();
    const qsizetype cost = png.size() + image.sizeInBytes();
    if (cost < kPixmapCacheBytes / 4)
        decoded.insert(QByteArray(png.constData(), png.size()), new QPixmap(picture), int(cost));
}

struct EncodedPixmap
{
    int version;
    QDataStream::ByteOrder order;
    QByteArray bytes;
};

// Writes the picture as `stream << picture` does, encoding a pixmap once while it stays as it
// was.
void writePixmapField(QDataStream &stream, const QPixmap &picture)
{
    if (picture.isNull()) {
        stream << picture;
        return;
    }
    static thread_local QCache<qint64, EncodedPixmap> encoded(kPixmapCacheBytes);
    const EncodedPixmap *known = encoded.object(picture.cacheKey());
    if (!known || known->version != stream.version() || known->order != stream.byteOrder()) {
        auto *made = new EncodedPixmap{stream.version(), stream.byteOrder(), {}};
        QDataStream out(&made->bytes, QIODevice::WriteOnly);
        out.setVersion(stream.version());
        out.setByteOrder(stream.byteOrder());
        out.setFloatingPointPrecision(stream.floatingPointPrecision());
        out << picture;
        const qsizetype size = made->bytes.size();
        if (size >= kPixmapCacheBytes / 4) {
            stream.writeRawData(made->bytes.constData(), int(size));
            delete made;
            return;
        }
        encoded.insert(picture.cacheKey(), made, int(size));
        known = made;
    }
    stream.writeRawData(known->bytes.constData(), int(known->bytes.size()));
}

} // namespace

QDataStream &operator<<(QDataStream &stream, QPixmapItem *item)
{
    stream << double(item->zValue()) << item->m_sceneRect;
    writePixmapField(stream, item->m_source);
    stream << item->scenePos() << item->isVisible() << item->name();
    stream << qint32(VtlItemData::kind(item)) << VtlItemData::addresses(item);
    return stream;
}

namespace {

struct StoredPixmap
{
    double z = 0;
    QRectF rect;
    QPixmap picture;
    QPointF pos;
    bool visible = false;
    QString name;
    qint32 kind = 0;
    QStringList addresses;
};

// False when the values do not fit an item (the stream is then marked corrupt).
bool readStoredPixmap(QDataStream &stream, StoredPixmap &s)
{
    FieldRun::read(stream, s.z, s.rect);
    readPixmapField(stream, s.picture);
    FieldRun::read(stream, s.pos, s.visible, s.name, s.kind);
    stream >> bounded(s.addresses);
    using namespace StreamGeometry;
    return !refuse(stream, fits(s.z) && fitsExtent(s.rect) && fits(s.pos));
}

} // namespace

QDataStream &operator>>(QDataStream &stream, QPixmapItem *item)
{
    StoredPixmap s;
    if (!readStoredPixmap(stream, s))
        return stream;
    item->setZValue(s.z);
    item->setSourcePixmap(s.picture);
    // The picture is scaled to the rectangle in memory.
    item->setPixmapSize(s.rect);
    item->setPos(s.pos);
    item->setVisible(s.visible);
    item->setName(s.name);
    VtlItemData::set(item, VtlItemData::Kind, int(s.kind));
    VtlItemData::set(item, VtlItemData::Addresses, s.addresses);
    return stream;
}

bool QPixmapItem::skipStored(QDataStream &stream, QRectF *sceneRect)
{
    StoredPixmap s;
    FieldRun::read(stream, s.z, s.rect);
    readPixmapField(stream, s.picture);
    // The name and the address list are passed over where they lie; anything not plainly
    // whole is left to the ordinary read.
    FieldRun::detail::InPlace here = FieldRun::detail::inPlace(stream);
    if (!here.reader || stream.status() != QDataStream::Ok)
        return false;
    FieldRun::detail::Memory &m = here.m;
    FieldRun::detail::decode(m, s.pos, stream);
    FieldRun::detail::decode(m, s.visible, stream);
    FieldRun::detail::skipText(m);
    FieldRun::detail::decode(m, s.kind, stream);
    using namespace StreamGeometry;
    if (!FieldRun::detail::skipTextList(m) || !(fits(s.z) && fitsExtent(s.rect) && fits(s.pos)))
        return false;
    here.advance();
    // Measured by an item of Qt's, which gives the picture its bounds; never in a scene, never
    // destroyed.
    thread_local auto *measure = new QGraphicsPixmapItem;
    measure->setPixmap(scaledPicture(s.picture, qRound(s.rect.width()), qRound(s.rect.height())));
    measure->setPos(s.pos);
    *sceneRect = measure->sceneBoundingRect();
    measure->setPixmap(QPixmap());
    return true;
}
