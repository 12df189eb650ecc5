/*
 * Helpers for controls that are groups of parts, together with the field and record steps of their
 * compiled form. The part functions work on the group's mPictureItem and mTextItem:
 * ensurePicturePart fills an empty picture slot from the text's box, and replacePicturePart
 * exchanges what is in the slot. wholeCharField and low16 shape single values for a record, and
 * appendCompiled hands the finished record on and counts a failure.
 */
#include "controls/controlparts.h"

#include "core/gbtext.h"

#include <QDataStream>
#include <QGraphicsScene>
#include "items/vectorpicture.h"

#include "controls/qvisableitem.h"
#include "core/boundedread.h"
#include "items/itemstream.h"
#include "items/itemtools.h"
#include "items/qrectitem.h"
#include "items/vtlitemdata.h"

namespace ControlParts {

void cloneParts(QItemGroup *source, QItemGroup *copy)
{
    const QList<QGraphicsItem *> children = source->childItems();
    for (QGraphicsItem *child : children) {
        QGraphicsItem *part = nullptr;
        if (child->type() == VectorPicture::Type) {
            copy->setPicturePath(source->picturePath());
            VectorPicture *svg = ItemStream::makeSvgItem(ItemStream::svgSourcePath(child, source));
            svg->setZValue(child->zValue());
            const QRectF from = child->sceneBoundingRect();
            const QRectF natural = svg->sceneBoundingRect();
            // The scale is the source's scene size over the natural size: 200 wide against 50
            // gives 4. A natural box without width or height stays unscaled, as the division would
            // be by zero.
            if (natural.width() > 0 && natural.height() > 0)
                svg->setTransform(QTransform::fromScale(from.width() / natural.width(), from.height() / natural.height()),
                                  true);
            svg->setPos(child->scenePos());
            svg->setData(VtlItemData::Name, child->data(VtlItemData::Name));
            svg->setData(VtlItemData::Kind, child->data(VtlItemData::Kind));
            part = svg;
        } else {
            ItemTools::cloneItem(part, child);
        }
        // A child that yielded no copy is left out of the group.
        if (!part)
            continue;
        copy->addToGroup(part);
        part->setFlag(QGraphicsItem::ItemIsSelectable, false);
    }
}

void ensurePicturePart(QItemGroup *control)
{
    if (control->mPictureItem || !control->mTextItem)
        return;
    const QRectF text = control->mTextItem->sceneBoundingRect();
    auto *placeholder = new QRectItem(QRectF(QPointF(0, 0), text.size()), nullptr);
    placeholder->setPos(text.topLeft());
    placeholder->setName(QStringLiteral("1000"));
    control->addToGroup(placeholder);
    control->mPictureItem = placeholder;
}

// The control must have a text part; picture becomes a child of the control.
void replacePicturePart(QItemGroup *control, QGraphicsItem *picture)
{
    QGraphicsItem *old = control->mPictureItem;
    QGraphicsItem *text = control->mTextItem;
    if (old) {
        control->removeFromGroup(old);
        // Leaving the group does not take an item out of its scene, so that is done before the
        // delete.
        if (old->scene())
            old->scene()->removeItem(old);
        delete old;
    }
    // The text is taken out and added again so that it stays over the new picture.
    control->removeFromGroup(text);
    if (text->scene())
        text->scene()->removeItem(text);
    control->mPictureItem = picture;
    control->addToGroup(picture);
    control->addToGroup(text);
}

QGraphicsItem *childNamed(const QGraphicsItem *group, const QString &name)
{
    if (name.isEmpty())
        return nullptr;
    const QList<QGraphicsItem *> children = group->childItems();
    for (QGraphicsItem *child : children) {
        if (VtlItemData::name(child) == name)
            return child;
    }
    return nullptr;
}

// For example 12.5 gives 13, and 65536 wraps to 0.
quint32 low16(double value) { return quint32(quint16(int(value + 0.5))); }

QByteArray wholeCharField(const QString &text, int width)
{
    QByteArray bytes = GbText::encode(text);
    if (bytes.size() > width) {
        // A lead byte of 0x81 or above takes its trail byte with it.
        int cut = 0;
        while (cut < width) {
            // With width 5 and three two-byte characters, cut goes to 2 and 4 and stops, since 6
            // would pass the width. The field then holds 4 bytes and one zero.
            const int step = uchar(bytes.at(cut)) >= 0x81 && cut + 1 < bytes.size() ? 2 : 1;
            if (cut + step > width)
                break;
            cut += step;
        }
        bytes.truncate(cut);
    }
    bytes.append(QByteArray(width - bytes.size(), '\0'));
    return bytes;
}

bool appendCompiled(const QByteArray &record, int *errors)
{
    if (QVisableItem::appendRecord(record))
        return true;
    if (errors)
        ++*errors;
    return false;
}

bool readCount(QDataStream &in, qint32 *count, int minRecordSize, qint32 limit)
{
    return readBoundedCount(in, count, minRecordSize, limit);
}

} // namespace ControlParts
