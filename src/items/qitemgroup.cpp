#include "items/qitemgroup.h"
#include "core/fieldrun.h"

#include <QDataStream>
#include "items/vectorpicture.h"
#include <QObject>
#include <QPainter>

#include "core/globals.h"
#include "items/itemstream.h"
#include "items/qpixmapitem.h"
#include "items/qsimpletextitem.h"
#include "items/securityinfo.h"
#include "items/vtlitemdata.h"
#include "items/vtlitemdatastore.h"
#include "format/itemkinds.h"

QItemGroup::QItemGroup(QGraphicsItem *parent) : GraphicsItemGroupNorExt(parent) {}

QItemGroup::~QItemGroup() = default;

void QItemGroup::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // The selection shows through the handles, never as an outline of the group.
    QPen pen = painter->pen();
    pen.setStyle(Qt::NoPen);
    painter->setPen(pen);
    QGraphicsItemGroup::paint(painter, option, widget);
}

int QItemGroup::kind() const { return KIND_GROUP; }

double QItemGroup::aspectRatio() const
{
    auto *picture = dynamic_cast<QPixmapItem *>(pictureItem());
    if (!picture || picture->type() != QPixmapItem::Type)
        return 1.0;
    const QPixmap shown = picture->pixmap();
    if (shown.height() <= 0)
        return 1.0;
    return double(shown.width()) / double(shown.height());
}

QGraphicsItem *QItemGroup::Clone()
{
    auto *copy = new QItemGroup();
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        QGraphicsItem *part = nullptr;
        const int type = child->type();
        if (type == QPixmapItem::Type) {
            if (auto *picture = dynamic_cast<QPixmapItem *>(child))
                part = picture->Clone();
        } else if (type == VectorPicture::Type) {
            copy->setPicturePath(picturePath());
            const QString path = ItemStream::svgSourcePath(child, this);
            VectorPicture *svg = ItemStream::makeSvgItem(path);
            svg->setZValue(child->zValue());
            const QRectF from = child->sceneBoundingRect();
            const QRectF natural = svg->sceneBoundingRect();
            if (natural.width() > 0 && natural.height() > 0)
                svg->setTransform(QTransform::fromScale(from.width() / natural.width(), from.height() / natural.height()), true);
            svg->setPos(child->scenePos());
            part = svg;
        } else if (type == QItemGroup::Type || ItemStream::isShapeCode(type)) {
            if (auto *drawn = dynamic_cast<VtlDrawItemBase *>(child))
                part = drawn->Clone();
        }
        if (!part)
            continue;
        copy->addToGroup(part);
        part->setFlag(QGraphicsItem::ItemIsSelectable, false);
    }
    copy->setData(VtlItemData::Name, VtlItemData::name(this));
    copy->setData(VtlItemData::Kind, VtlItemData::kind(this));
    // The address list is stored with the group: a copy without it would lose its addresses and ID.
    if (data(VtlItemData::Addresses).isValid())
        copy->setData(VtlItemData::Addresses, data(VtlItemData::Addresses));
    copy->itemId = itemId;
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    return copy;
}

void QItemGroup::compileItem(const ControlContext &, int, int *, int) {}

void QItemGroup::save(QDataStream &stream)
{
    const QList<QGraphicsItem *> all = childItems();
    QList<QGraphicsItem *> children;
    children.reserve(all.size());
    for (QGraphicsItem *child : all) {
        if (ItemStream::isStreamable(child))
            children << child;
    }
    stream << qint32(children.size());
    for (QGraphicsItem *child : children) {
        if (child->type() == VectorPicture::Type) {
            stream << qint32(VectorPicture::Type);
            ItemStream::writeSvgRecord(stream, child, this);
        } else {
            stream << qint32(ItemStream::recordCode(child));
            ItemStream::writeItem(stream, child);
        }
    }
    const int groupKind = VtlItemData::kind(this);
    // A group without a name stores the empty text, not the null one; both read back empty.
    const QString name = VtlItemData::name(this);
    stream << qint32(groupKind) << (name.isNull() ? QStringLiteral("") : name);
    if (groupKind == KIND_GROUP || groupKind == KIND_RECT_GROUP) {
        // x, y, width and height, not the left, top, right and bottom of a streamed QRect.
        const QRectF r = sceneBoundingRect();
        stream << qint32(qRound(r.x())) << qint32(qRound(r.y())) << qint32(qRound(r.width()))
               << qint32(qRound(r.height()));
    }
    stream << qint32(itemId);
}

void QItemGroup::load(QDataStream &stream)
{
    ItemStream::DepthGuard depth(stream);
    if (!depth.ok() || stream.status() != QDataStream::Ok)
        return;

    // The children join the group only when the whole stream has been read, so a damaged
    // stream leaves nothing half built.
    // A group cut short is as damaged as one with a wrong code (a set status sticks).
    auto markDamaged = [&stream]() {
        if (stream.status() == QDataStream::ReadPastEnd) {
            stream.resetStatus();
            stream.setStatus(QDataStream::ReadCorruptData);
        }
    };
    QList<QGraphicsItem *> children;
    qint32 count = 0;
    if (!ItemStream::readCount(stream, &count, int(sizeof(qint32)))) {
        markDamaged();
        return;
    }
    // A damaged count still reads no more than the stream holds; the reserve is kept small.
    children.reserve(qMin(count, 64));
    const QString oldPicturePath = sPicturePath;
    for (qint32 i = 0; i < count; ++i) {
        qint32 code = 0;
        stream >> code;
        if (stream.status() != QDataStream::Ok)
            break;
        QGraphicsItem *child = code == VectorPicture::Type ? ItemStream::readSvgRecord(stream, this)
                                                              : ItemStream::readPart(stream, code);
        if (!child)
            break;
        children << child;
    }
    qint32 groupKind = 0, id = 0;
    QString name;
    if (stream.status() == QDataStream::Ok)
        readTail(stream, &groupKind, &name, &id);
    if (stream.status() != QDataStream::Ok) {
        markDamaged();
        qDeleteAll(children);
        sPicturePath = oldPicturePath;
        return;
    }

    for (QGraphicsItem *child : children)
        addToGroup(child);
    VtlItemData::set(this, VtlItemData::Kind, int(groupKind));
    VtlItemData::set(this, VtlItemData::Name, name);
    itemId = id;
    for (QGraphicsItem *child : childItems())
        child->setFlags(child->flags() & ~(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable));
}

void QItemGroup::readTail(QDataStream &stream, qint32 *groupKind, QString *name, qint32 *id)
{
    FieldRun::read(stream, *groupKind, *name);
    if (*groupKind == KIND_GROUP || *groupKind == KIND_RECT_GROUP) {
        qint32 x = 0, y = 0, w = 0, h = 0;
        FieldRun::read(stream, x, y, w, h, *id);
    } else {
        stream >> *id;
    }
}

QSimpleTextItem *QItemGroup::textPart() const
{
    if (!mTextItem || mTextItem->type() != QSimpleTextItem::Type)
        return nullptr;
    return dynamic_cast<QSimpleTextItem *>(mTextItem);
}

void QItemGroup::setText(const QString &text)
{
    if (QSimpleTextItem *t = textPart())
        t->setText(text);
}

void QItemGroup::setPixelSize(int pixels)
{
    if (QSimpleTextItem *t = textPart())
        t->setPixelSize(pixels);
}

void QItemGroup::setFontFamily(const QString &family)
{
    if (QSimpleTextItem *t = textPart())
        t->setFontFamily(family);
}

void QItemGroup::setAlignment(int code)
{
    QSimpleTextItem *t = textPart();
    if (!t)
        return;
    // Only left, centre and right (each vertically centred) move the text.
    if (code >= 4 && code <= 6)
        t->setAlignment(code);
    else
        t->setAlignmentCode(code);
    t->update();
}

void QItemGroup::changePicture(const QString &, int, int, const QColor &) {}

void QItemGroup::setSecurityInfo(const SecurityInfo &) {}

QGraphicsItem *QItemGroup::textItem() const
{
    for (QGraphicsItem *child : childItems()) {
        if (child->type() == QSimpleTextItem::Type)
            return child;
    }
    return nullptr;
}

QGraphicsItem *QItemGroup::pictureItem() const
{
    for (QGraphicsItem *child : childItems()) {
        const int type = child->type();
        if (type == QItemGroup::Type) {
            const int k = VtlItemData::kind(child);
            if (k >= KIND_PICTURE_PART && k <= KIND_PICTURE_PART_LAST)
                return child;
            continue;
        }
        if (type == QPixmapItem::Type || type == VectorPicture::Type)
            return child;
        bool isNumber = false;
        if (child->data(VtlItemData::Name).toString().toInt(&isNumber) == 1000 && isNumber)
            return child;
    }
    return nullptr;
}

QList<PlcAddress> QItemGroup::multiCopyAddresses() const { return {}; }

void QItemGroup::setMultiCopyAddresses(const QList<PlcAddress> &) {}

void QItemGroup::setBold(bool on)
{
    if (QSimpleTextItem *t = textPart())
        t->setBold(on);
}

void QItemGroup::setItalic(bool on)
{
    if (QSimpleTextItem *t = textPart())
        t->setItalic(on);
}

void QItemGroup::setUnderline(bool on)
{
    if (QSimpleTextItem *t = textPart())
        t->setUnderline(on);
}

void QItemGroup::setTextColor(const QColor &color)
{
    if (QSimpleTextItem *t = textPart())
        t->setTextColor(color);
}

void QItemGroup::changeLanguage(int) {}

void QItemGroup::setLanguageCount(int) {}

// A plain group has no states of its own: each nested group or control redraws itself in
// the state and language it already shows.
void QItemGroup::changeState(int, int)
{
    for (QGraphicsItem *child : childItems()) {
        if (child->type() != QItemGroup::Type)
            continue;
        if (auto *group = dynamic_cast<QItemGroup *>(child))
            group->changeState(group->currentState(), group->currentLanguage());
    }
}

void QItemGroup::changeStatePicture(int, int)
{
    for (QGraphicsItem *child : childItems()) {
        if (child->type() != QItemGroup::Type)
            continue;
        if (auto *group = dynamic_cast<QItemGroup *>(child))
            group->changeStatePicture(group->currentState(), group->currentLanguage());
    }
}

int QItemGroup::currentState() const { return -1; }

int QItemGroup::currentLanguage() const { return -1; }

int QItemGroup::checkMacro(const ControlContext &, QString &) { return 1; }

QString QItemGroup::typeName() const
{
    return englishUi ? QObject::tr("Composite figure") : QObject::tr("组合图形");
}

QStringList QItemGroup::stateNames() const { return {}; }

int QItemGroup::stateNameCount() const { return int(stateNames().size()); }

QStringList QItemGroup::extraStrings() const { return {}; }

void QItemGroup::idleHook() {}

QVector<AddressRef> QItemGroup::addressList() { return {}; }

ItemTextList QItemGroup::textList() { return {}; }

void QItemGroup::replaceText(int, int, const QString &) {}

void QItemGroup::setStateText(int, int, const QString &) {}

void QItemGroup::setPicturePath(const QString &path) { sPicturePath = path; }

QString QItemGroup::picturePath() const { return sPicturePath; }
