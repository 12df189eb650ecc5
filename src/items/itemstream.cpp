#include "items/itemstream.h"
#include "core/fieldrun.h"

#include <QDataStream>
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QSvgRenderer>
#include <QFileInfo>
#include "items/vectorpicture.h"
#include <QIODevice>
#include <QObject>
#include <QStringList>
#include <type_traits>

#include "core/boundedread.h"
#include "core/globals.h"
#include "core/picturefiles.h"
#include "items/boundsonlyitem.h"
#include "items/classcast.h"
#include "items/itemkinds.h"
#include "items/qarcbasicitem.h"
#include "items/qelipsebasicitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfreelinebasicitem.h"
#include "items/qitemgroup.h"
#include "items/qlinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qpixmapitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qrectbasicitem.h"
#include "items/qroundedrectbasic.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"
#include "items/vtlitemdatastore.h"

namespace ItemStream {

namespace {

thread_local int readDepth = 0;

enum : int {
    SvgCode = VectorPicture::Type,
    RectCode = QRectItem::Type,
    EllipseCode = QElipseItem::Type,
    LineCode = QLineItem::Type,
    PolygonCode = QPolygonItem::Type,
    FoldLineCode = QFoldLineItem::Type,
    FreeLineCode = QFreeLineItem::Type,
    TextCode = QSimpleTextItem::Type,
    GroupCode = QItemGroup::Type,
    PixmapCode = QPixmapItem::Type,
    LineCircleCode = QLineCircleItem::Type,
    RoundedRectCode = QRoundedRect::Type,
    ArcCode = QArcItem::Type,
    RectBasicCode = QRectBasicItem::Type,
    EllipseBasicCode = QElipseBasicItem::Type,
    LineBasicCode = QLineBasicItem::Type,
    PolygonBasicCode = QPolygonBasicItem::Type,
    FoldLineBasicCode = QFoldLineBasicItem::Type,
    FreeLineBasicCode = QFreeLineBasicItem::Type,
    LineCircleBasicCode = QLineCircleBasicItem::Type,
    RoundedRectBasicCode = QRoundedRectBasic::Type,
    ArcBasicCode = QArcBasicItem::Type,
};

template <class T>
T *newForStream()
{
    return new T();
}

// A shape made for a stream is neither movable nor selectable until readShape says so: a
// group's parts are neither, and flags set only to be cleared cost an open thousands of calls.
template <>
QSimpleTextItem *newForStream<QSimpleTextItem>()
{
    return new QSimpleTextItem(QSimpleTextItem::ForStream);
}

template <>
QRectItem *newForStream<QRectItem>()
{
    return new QRectItem(QRectItem::ForStream);
}

template <>
QElipseItem *newForStream<QElipseItem>()
{
    return new QElipseItem(QElipseItem::ForStream);
}

template <>
QLineItem *newForStream<QLineItem>()
{
    return new QLineItem(QLineItem::ForStream);
}

template <class T>
QGraphicsItem *readShape(QDataStream &in, bool part)
{
    auto *item = newForStream<T>();
    {
        const VtlItemData::NewItemRead bare(item);
        in >> item;
    }
    if (in.status() != QDataStream::Ok) {
        delete item;
        return nullptr;
    }
    if (!part)
        item->setFlags(item->flags() | QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    return item;
}

// The casts of a save ask the same few classes thousands of times: classCast keeps each answer.
template <class T>
bool writeShape(QDataStream &out, QGraphicsItem *item)
{
    T *shape = classCast<T>(item);
    if (!shape)
        return false;
    out << shape;
    return true;
}

// Writes the shape's stream when out is given; says whether the item is the class its type
// code names, so counting and writing agree on which children go into a stream.
bool writeShapeByType(QDataStream *out, QGraphicsItem *item)
{
    auto w = [out, item](auto *tag) -> bool {
        using T = std::remove_pointer_t<decltype(tag)>;
        return out ? writeShape<T>(*out, item) : classCast<T>(item) != nullptr;
    };
    switch (item->type()) {
    case RectCode: return w((QRectItem *)nullptr);
    case EllipseCode: return w((QElipseItem *)nullptr);
    case LineCode: return w((QLineItem *)nullptr);
    case PolygonCode: return w((QPolygonItem *)nullptr);
    case FoldLineCode: return w((QFoldLineItem *)nullptr);
    case FreeLineCode: return w((QFreeLineItem *)nullptr);
    case TextCode: return w((QSimpleTextItem *)nullptr);
    case PixmapCode: return w((QPixmapItem *)nullptr);
    case LineCircleCode: return w((QLineCircleItem *)nullptr);
    case RoundedRectCode: return w((QRoundedRect *)nullptr);
    case ArcCode: return w((QArcItem *)nullptr);
    case RectBasicCode: return w((QRectBasicItem *)nullptr);
    case EllipseBasicCode: return w((QElipseBasicItem *)nullptr);
    case LineBasicCode: return w((QLineBasicItem *)nullptr);
    case PolygonBasicCode: return w((QPolygonBasicItem *)nullptr);
    case FoldLineBasicCode: return w((QFoldLineBasicItem *)nullptr);
    case FreeLineBasicCode: return w((QFreeLineBasicItem *)nullptr);
    case LineCircleBasicCode: return w((QLineCircleBasicItem *)nullptr);
    case RoundedRectBasicCode: return w((QRoundedRectBasic *)nullptr);
    case ArcBasicCode: return w((QArcBasicItem *)nullptr);
    default: return false;
    }
}

QGraphicsItem *readShapeByCode(QDataStream &in, int code, bool part)
{
    switch (code) {
    case RectCode: return readShape<QRectItem>(in, part);
    case EllipseCode: return readShape<QElipseItem>(in, part);
    case LineCode: return readShape<QLineItem>(in, part);
    case PolygonCode: return readShape<QPolygonItem>(in, part);
    case FoldLineCode: return readShape<QFoldLineItem>(in, part);
    case FreeLineCode: return readShape<QFreeLineItem>(in, part);
    case TextCode: return readShape<QSimpleTextItem>(in, part);
    case PixmapCode: return readShape<QPixmapItem>(in, part);
    case LineCircleCode: return readShape<QLineCircleItem>(in, part);
    case RoundedRectCode: return readShape<QRoundedRect>(in, part);
    case ArcCode: return readShape<QArcItem>(in, part);
    case RectBasicCode: return readShape<QRectBasicItem>(in, part);
    case EllipseBasicCode: return readShape<QElipseBasicItem>(in, part);
    case LineBasicCode: return readShape<QLineBasicItem>(in, part);
    case PolygonBasicCode: return readShape<QPolygonBasicItem>(in, part);
    case FoldLineBasicCode: return readShape<QFoldLineBasicItem>(in, part);
    case FreeLineBasicCode: return readShape<QFreeLineBasicItem>(in, part);
    case LineCircleBasicCode: return readShape<QLineCircleBasicItem>(in, part);
    case RoundedRectBasicCode: return readShape<QRoundedRectBasic>(in, part);
    case ArcBasicCode: return readShape<QArcBasicItem>(in, part);
    default: return nullptr;
    }
}

}

bool isShapeCode(int code)
{
    return (code >= RectCode && code <= FreeLineCode) || code == TextCode
        || (code >= PixmapCode && code <= ArcCode) || (code >= RectBasicCode && code <= FreeLineBasicCode)
        || (code >= LineCircleBasicCode && code <= ArcBasicCode);
}

bool isStreamedType(int type) { return isShapeCode(type) || type == SvgCode || type == GroupCode; }

DepthGuard::DepthGuard(QDataStream &in) : m_ok(readDepth < kMaxDepth)
{
    ++readDepth;
    if (!m_ok)
        in.setStatus(QDataStream::ReadCorruptData);
}

DepthGuard::~DepthGuard() { --readDepth; }

bool readCount(QDataStream &in, qint32 *count, int minRecordSize)
{
    qint32 n = 0;
    in >> n;
    if (in.status() != QDataStream::Ok)
        return false;
    bool ok = n >= 0 && n <= kMaxCount;
    const QIODevice *device = in.device();
    if (ok && device && !device->isSequential())
        ok = qint64(n) * minRecordSize <= device->bytesAvailable();
    if (!ok) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    *count = n;
    return true;
}

int recordCode(QGraphicsItem *item)
{
    if (item->type() == GroupCode) {
        if (auto *group = classCast<QItemGroup>(item))
            return group->kind();
    }
    return item->type();
}

void writeItem(QDataStream &out, QGraphicsItem *item)
{
    if (item->type() == GroupCode) {
        if (auto *group = classCast<QItemGroup>(item))
            group->save(out);
        return;
    }
    writeShapeByType(&out, item);
}

// Whether a child goes into its group's stream: the class must be the one its type names.
bool isStreamable(QGraphicsItem *item)
{
    switch (item->type()) {
    case SvgCode: return classCast<VectorPicture>(item) != nullptr;
    case GroupCode: return classCast<QItemGroup>(item) != nullptr;
    default: return writeShapeByType(nullptr, item);
    }
}

namespace {

QGraphicsItem *readItemOrPart(QDataStream &in, int code, bool part)
{
    if (in.status() != QDataStream::Ok)
        return nullptr;
    if (isShapeCode(code))
        return readShapeByCode(in, code, part);
    QItemGroup *group = ItemKinds::create(code);
    if (!group) {
        in.setStatus(QDataStream::ReadCorruptData);
        return nullptr;
    }
    group->load(in);
    if (in.status() != QDataStream::Ok) {
        delete group;
        return nullptr;
    }
    return group;
}

} // namespace

QGraphicsItem *readItem(QDataStream &in, int code) { return readItemOrPart(in, code, false); }

QGraphicsItem *readPart(QDataStream &in, int code) { return readItemOrPart(in, code, true); }

QString svgSourcePath(const QGraphicsItem *svg, const QItemGroup *group)
{
    // A picture holds its file itself: a project has thousands, and each entry of Qt's one
    // table of item data costs a look-up at every save and every close.
    if (svg->type() == VectorPicture::Type)
        if (const auto *picture = classCast<const VectorPicture>(svg))
            return picture->source;
    // A picture made elsewhere may carry its file under the key.
    const QVariant own = svg->data(kSvgSourceKey);
    if (own.isValid())
        return own.toString();
    return group ? group->picturePath() : QString();
}

void writeSvgRecord(QDataStream &out, QGraphicsItem *svg, const QItemGroup *group)
{
    out << svgSourcePath(svg, group) << double(svg->zValue()) << svg->sceneBoundingRect() << svg->scenePos()
        << svg->isVisible() << qint32(VtlItemData::kind(svg));
    const QStringList addresses = VtlItemData::addresses(svg);
    out << qint32(addresses.size());
    for (const QString &a : addresses)
        out << a;
}

namespace {

// One renderer per picture file, shared by every item that shows it: a project shows the
// same few pictures thousands of times, and each renderer of its own parses the file again.
// A file changed since it was read is read again; a picture built into the program cannot
// change, so it is looked up by its path alone (asking a resource for its time costs an open
// more than the rest of the picture). The renderers live as long as the program.
QSvgRenderer *rendererOfFile(const QString &path)
{
    struct Entry
    {
        QSvgRenderer *renderer;
        QDateTime modified;
        qint64 size;
    };
    // Never destroyed: items may still show them while the program ends.
    static QMutex mutex;
    static auto *cache = new QHash<QString, Entry>;
    static auto *builtIn = new QHash<QString, QSvgRenderer *>;
    static auto *replaced = new QList<QSvgRenderer *>;
    const bool resource = path.startsWith(QLatin1Char(':'));
    if (resource) {
        const QMutexLocker lock(&mutex);
        if (QSvgRenderer *renderer = builtIn->value(path))
            return renderer;
    }
    // Only a plain file: a path from the clipboard could name a device that never ends.
    const QFileInfo info(path);
    if (!info.isFile())
        return nullptr;
    if (resource) {
        auto *renderer = new QSvgRenderer(path);
        const QMutexLocker lock(&mutex);
        if (QSvgRenderer *first = builtIn->value(path)) {
            delete renderer;
            return first;
        }
        builtIn->insert(path, renderer);
        return renderer;
    }
    const QString key = info.absoluteFilePath();
    const QDateTime modified = info.lastModified();
    const QMutexLocker lock(&mutex);
    auto it = cache->find(key);
    if (it != cache->end() && it->modified == modified && it->size == info.size())
        return it->renderer;
    auto *renderer = new QSvgRenderer(key);
    if (it != cache->end()) {
        replaced->append(it->renderer);   // items still showing the old picture keep it
        *it = {renderer, modified, info.size()};
    } else {
        cache->insert(key, {renderer, modified, info.size()});
    }
    return renderer;
}

// Within a project's read, a file is looked at once: the renderer found for a path (or none)
// stands for the rest of the read.
QSvgRenderer *sharedRenderer(const QString &path)
{
    PictureFileScope *scope = PictureFileScope::current();
    if (!scope)
        return rendererOfFile(path);
    struct Seen
    {
        quint64 serial = 0;
        QHash<QString, QSvgRenderer *> renderers;
    };
    thread_local Seen seen;
    if (seen.serial != scope->serial()) {
        seen.renderers.clear();
        seen.serial = scope->serial();
    }
    auto it = seen.renderers.constFind(path);
    if (it == seen.renderers.constEnd())
        it = seen.renderers.insert(path, rendererOfFile(path));
    return *it;
}

} // namespace

VectorPicture *makeSvgItem(const QString &path)
{
    return new VectorPicture(path, sharedRenderer(path));
}

namespace {

struct SvgRecord
{
    QString path;
    double z = 0;
    QRectF rect;
    QPointF pos;
    bool visible = false;
    qint32 kind = 0;
    QStringList addresses;
};

bool readSvgFields(QDataStream &in, SvgRecord &r)
{
    qint32 count = 0;
    FieldRun::read(in, r.path, r.z, r.rect, r.pos, r.visible, r.kind);
    if (StreamGeometry::refuse(in, StreamGeometry::fits(r.z) && StreamGeometry::fits(r.rect) && StreamGeometry::fits(r.pos)))
        return false;
    if (!readCount(in, &count, 4))
        return false;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString a;
        in >> a;
        r.addresses << a;
    }
    return in.status() == QDataStream::Ok;
}

// The scale that fits a picture of the given natural size to the stored rectangle; none for a
// picture that cannot be drawn, which has no size of its own and keeps scale 1.
bool fitScale(const QRectF &natural, const QRectF &stored, QTransform *scale)
{
    if (!(natural.width() > 0 && natural.height() > 0))
        return false;
    *scale = QTransform::fromScale(stored.width() / natural.width(), stored.height() / natural.height());
    return true;
}

} // namespace

QGraphicsItem *readSvgRecord(QDataStream &in, QItemGroup *group)
{
    SvgRecord r;
    if (!readSvgFields(in, r))
        return nullptr;
    group->setPicturePath(r.path);
    VectorPicture *item = makeSvgItem(r.path);
    item->setZValue(r.z);
    QTransform scale;
    if (fitScale(item->sceneBoundingRect(), r.rect, &scale))
        item->setTransform(scale, true);
    item->setPos(r.pos);
    item->setVisible(r.visible);
    const VtlItemData::NewItemRead bare(item);
    VtlItemData::set(item, VtlItemData::Kind, int(r.kind));
    VtlItemData::set(item, VtlItemData::Addresses, r.addresses);
    return item;
}

bool skipSvgRecord(QDataStream &in, QString *path, QRectF *sceneRect)
{
    SvgRecord r;
    FieldRun::read(in, r.path, r.z, r.rect, r.pos, r.visible, r.kind);
    if (in.status() != QDataStream::Ok || !StreamGeometry::fits(r.z) || !StreamGeometry::fits(r.rect)
        || !StreamGeometry::fits(r.pos))
        return false;
    // The address list is passed over where it lies; anything not plainly whole is left to
    // the ordinary read.
    FieldRun::detail::InPlace here = FieldRun::detail::inPlace(in);
    if (!here.reader)
        return false;
    const qint32 count = here.m.integer<qint32>();
    if (count < 0 || count > kMaxCount)
        return false;
    for (qint32 i = 0; i < count && here.m.ok; ++i)
        FieldRun::detail::skipText(here.m);
    if (!here.m.ok)
        return false;
    here.advance();
    // Never in a scene; never destroyed, as the renderers.
    thread_local auto *measure = new BoundsOnlyItem;
    measure->bounds = VectorPicture::boundsOf(sharedRenderer(r.path));
    measure->setTransform(QTransform());
    measure->setPos(0, 0);
    QTransform scale;
    if (fitScale(measure->sceneBoundingRect(), r.rect, &scale))
        measure->setTransform(scale, true);
    measure->setPos(r.pos);
    *sceneRect = measure->sceneBoundingRect();
    *path = r.path;
    return true;
}

QString damagedMessage()
{
    return englishUi ? QObject::tr("The drawing data is damaged and cannot be read.")
                     : QObject::tr("图形数据已损坏，无法读取。");
}

}
