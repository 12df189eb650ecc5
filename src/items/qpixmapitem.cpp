#include "items/qpixmapitem.h"
#include "core/boundedread.h"
#include "items/vtldrawitembase.h"
#include "items/vtlitemdata.h"
#include "items/vtlitemdatastore.h"

#include <QDataStream>

static QPixmap scaledPicture(const QPixmap &source, int width, int height)
{
    if (source.isNull() || width <= 0 || height <= 0)
        return QPixmap();
    return source.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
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

QDataStream &operator<<(QDataStream &stream, QPixmapItem *item)
{
    stream << double(item->zValue()) << item->m_sceneRect << item->m_source;
    stream << item->scenePos() << item->isVisible() << item->name();
    stream << qint32(VtlItemData::kind(item)) << VtlItemData::addresses(item);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QPixmapItem *item)
{
    double z = 0;
    QRectF rect;
    QPixmap picture;
    QPointF pos;
    bool visible = false;
    QString name;
    qint32 kind = 0;
    QStringList addresses;
    stream >> z >> rect >> picture >> pos >> visible >> name >> kind >> bounded(addresses);
    // The picture is scaled to the rectangle in memory.
    using namespace StreamGeometry;
    if (refuse(stream, fits(z) && fitsExtent(rect) && fits(pos)))
        return stream;
    item->setZValue(z);
    item->setSourcePixmap(picture);
    item->setPixmapSize(rect);
    item->setPos(pos);
    item->setVisible(visible);
    item->setName(name);
    VtlItemData::set(item, VtlItemData::Kind, int(kind));
    VtlItemData::set(item, VtlItemData::Addresses, addresses);
    return stream;
}
