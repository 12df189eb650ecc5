/*
 * Keeps a list of state pictures and shows one of them as a child part of the control. changeState
 * finds the shown part, has makeStatePart build a replacement fitted to that part's rectangle,
 * then swaps the two. displayMode and switchCondition decide whether the monitored address is
 * offered for multi-copy. Clone copies the settings one by one, so a new member must be added
 * there too.
 */
#include "controls/picturedisplay/imageitem.h"

#include "items/vectorpicture.h"
#include <QObject>
#include <QPixmap>

#include "controls/controlparts.h"
#include "core/globals.h"
#include "core/picturefiles.h"
#include "items/itemstream.h"
#include "items/qpixmapitem.h"
#include "items/vtlitemdata.h"
#include "format/itemkinds.h"

ImageItem::ImageItem() : QVisableItem(nullptr) {}

QString ImageItem::typeName() const
{
    return englishUi ? QObject::tr("Picture display") : QObject::tr("图片显示器");
}

QStringList ImageItem::stateNames() const
{
    QStringList names;
    // Names are zero-based indexes: three entries give "0", "1" and "2".
    for (int i = 0; i < stateEntries.size(); ++i)
        names << QString::number(i);
    return names;
}

int ImageItem::stateNameCount() const { return int(stateEntries.size()); }

QGraphicsItem *ImageItem::picturePart() const
{
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        const int type = child->type();
        // A nested group counts only when its stored kind marks it as a picture part; the first
        // match wins.
        if (type == QPixmapItem::Type || type == VectorPicture::Type
            || (type == QItemGroup::Type && VtlItemData::kind(child) == KIND_PICTURE_PART))
            return child;
    }
    return nullptr;
}

// Every check returns before anything is altered, and nCurrentState is set last, so a refused
// state leaves both the picture and the state number as they were.
void ImageItem::changeState(int state, int language)
{
    Q_UNUSED(language)
    if (state < 0 || state >= stateEntries.size())
        return;
    const ImageStateEntry &entry = stateEntries.at(state);
    if (entry.fileName.isEmpty())
        return;
    QGraphicsItem *old = picturePart();
    if (!old)
        return;
    // The old part is the only source of the target rectangle, so it must still exist here and is
    // deleted only once its replacement has been built.
    QGraphicsItem *part = makeStatePart(entry, old->sceneBoundingRect());
    if (!part)
        return;
    // Only a library picture updates the control's picture path; for other sources the previous
    // path stays.
    if (entry.source == 1)
        setPicturePath(entry.path);
    delete old;
    addToGroup(part);
    nCurrentState = qint16(state);
}

QGraphicsItem *ImageItem::makeStatePart(const ImageStateEntry &entry, const QRectF &r)
{
    QGraphicsItem *part = nullptr;
    if (entry.source == 1) {
        VectorPicture *svg = ItemStream::makeSvgItem(entry.path);
        const QRectF natural = svg->boundingRect();
        // Each axis is scaled on its own, so proportions may change: a 50 x 40 picture in a 100 x
        // 20 rectangle gets factors 2 and 0.5. The check avoids dividing by zero.
        if (natural.width() > 0 && natural.height() > 0)
            svg->setTransform(QTransform::fromScale(r.width() / natural.width(), r.height() / natural.height()));
        part = svg;
    } else if (entry.source == 0 || entry.source == 2) {
        // Fractions are cut off, so a width of 99.8 gives 99 pixels.
        const QSize size(int(r.width()), int(r.height()));
        QPixmap picture = PictureFileScope::load(entry.path);
        if (picture.isNull() && !size.isEmpty()) {
            // A file that cannot be read shows nothing, at the size of the picture it replaces.
            picture = QPixmap(size);
            picture.fill(Qt::transparent);
        }
        part = new QPixmapItem(picture, size);
    } else {
        return nullptr;
    }
    // Set at once: each set notifies the part.
    part->setFlags((part->flags() | QGraphicsItem::ItemIsMovable) & ~QGraphicsItem::ItemIsSelectable);
    // Taken after scaling and before the part is moved, so subtracting its corner puts the visible
    // rectangle, not the item's origin, at r.
    const QRectF own = part->mapRectToScene(part->boundingRect());
    part->setPos(r.x() - own.x(), r.y() - own.y());
    return part;
}

QList<PlcAddress> ImageItem::multiCopyAddresses() const
{
    // A static picture or one switched by time has no address to copy; setMultiCopyAddresses
    // applies the same test, so such a control ignores what it is given.
    if (displayMode == 1 && switchCondition != 0)
        return {monitorAddress};
    return {};
}

void ImageItem::setMultiCopyAddresses(const QList<PlcAddress> &addresses)
{
    if (addresses.isEmpty() || displayMode != 1 || switchCondition == 0)
        return;
    monitorAddress = addresses.first();
    monitorAddressText = monitorAddress.sShowAddr;
}

QVector<AddressRef> ImageItem::addressList()
{
    QVector<AddressRef> own;
    // The flag tells the two address conditions apart: 0 for a bit, 1 for a word.
    if (switchCondition != 0)
        own.append({&monitorAddress,
                    englishUi ? QObject::tr("Picture display permission addr") : QObject::tr("图片显示器监视地址"),
                    qint16(switchCondition == 2 ? 1 : 0)});
    // The base call clears and refills m_addressCache, so the control's own entry waits in a local
    // list and is put in front afterwards.
    const QVector<AddressRef> base = QVisableItem::addressList();
    m_addressCache = own + base;
    return m_addressCache;
}

ControlPictureFacts ImageItem::pictureFacts() const
{
    ControlPictureFacts facts;
    facts.multiPicture = displayMode != 0;
    // Reports the stateCount setting, not the length of stateEntries.
    facts.pictureStateCount = stateCount;
    facts.showPermission = m_security.bShowEnabled;
    return facts;
}

QGraphicsItem *ImageItem::Clone()
{
    auto *copy = new ImageItem();
    // Copies the child parts; the settings below are not part of that and follow separately.
    ControlParts::cloneParts(this, copy);
    copy->setData(VtlItemData::Name, VtlItemData::name(this));
    copy->setData(VtlItemData::Kind, VtlItemData::kind(this));
    copy->stateEntries = stateEntries;
    copy->nCurrentState = nCurrentState;
    copy->displayMode = displayMode;
    copy->flickerEnabled = flickerEnabled;
    copy->switchCondition = switchCondition;
    copy->monitorAddressText = monitorAddressText;
    copy->monitorAddress = monitorAddress;
    copy->stateCount = stateCount;
    copy->switchInterval = switchInterval;
    copy->reservedFlag = reservedFlag;
    copy->reservedValue = reservedValue;
    copy->setSecurityInfo(m_security);
    copy->itemId = itemId;
    return copy;
}
