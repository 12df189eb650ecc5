/*
 * Keeps one keyboard key as a group of child items and can lay a picture between its face and its
 * text. The frame and face are found by name among the children, so load and Clone end with
 * findParts to point at the item's own current parts. changeState rebuilds the group around those
 * pointers and gives up while one of them is null. The settings in params pass through save, load
 * and Clone, and of these the drawing here uses the picture switch and path.
 */
#include "controls/keyboard/keyboarditem.h"

#include <QDataStream>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QObject>
#include <QPixmap>

#include <cmath>

#include "controls/controlclone.h"
#include "core/globals.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/vtlitemdata.h"

namespace {

// Looks at direct children only and returns the first match, or null when there is none.
QGraphicsItem *namedRect(const QItemGroup *group, const QString &name)
{
    for (QGraphicsItem *child : group->childItems()) {
        if (child->type() == QRectItem::Type && VtlItemData::name(child) == name)
            return child;
    }
    return nullptr;
}

} // namespace

KeyBoardItem::KeyBoardItem(QGraphicsItem *parent) : QVisableItem(parent) {}

void KeyBoardItem::findParts()
{
    mFrameItem = namedRect(this, QStringLiteral("mFramRect"));
    m_backItem = namedRect(this, QStringLiteral("mBackRect"));
    mTextItem = textItem();
}

void KeyBoardItem::changeState(int, int)
{
    // Each early return comes before the group is touched, so a key without a usable picture keeps
    // its drawing.
    if (!params.usePicture || params.keyPicture.isEmpty() || !mFrameItem || !m_backItem || !mTextItem)
        return;
    // Measured before the text leaves the group. The new picture has no parent yet, so the scene
    // position can be set on it directly; a width of 40.6 becomes 41 pixels.
    const QRectF r = mTextItem->sceneBoundingRect();
    QPixmap source;
    // Only a plain file: a stored path could name a device that never ends.
    if (!QFileInfo(params.keyPicture).isFile() || !source.load(params.keyPicture))
        return;
    auto *picture = new QPixmapItem(source, QSize(int(std::lround(r.width())), int(std::lround(r.height()))));
    picture->setPos(r.topLeft());
    picture->setZValue(3);
    picture->setFlag(QGraphicsItem::ItemIsSelectable, false);

    QGraphicsItem *const frame = mFrameItem;
    QGraphicsItem *const back = m_backItem;
    QGraphicsItem *const text = mTextItem;
    // The three parts leave the group first, because the loop below deletes every child that is
    // still in it.
    removeFromGroup(frame);
    removeFromGroup(back);
    removeFromGroup(text);
    if (scene()) {
        // Drops the picture of an earlier call with whatever else the key held.
        for (QGraphicsItem *other : childItems()) {
            // Taking an item out of the scene hands its ownership back to the caller, hence the
            // delete.
            removeFromGroup(other);
            if (other->scene())
                other->scene()->removeItem(other);
            delete other;
        }
    }
    // Stacking from the bottom: frame 1, face 2, picture 3, text 5.
    frame->setZValue(1);
    back->setZValue(2);
    text->setZValue(5);
    addToGroup(frame);
    addToGroup(back);
    addToGroup(picture);
    addToGroup(text);
}

QString KeyBoardItem::typeName() const { return englishUi ? QObject::tr("Keyboard") : QObject::tr("键盘组件"); }

QGraphicsItem *KeyBoardItem::Clone()
{
    auto *copy = new KeyBoardItem();
    cloneControlChildren(this, copy);
    copy->params = params;
    copy->setData(VtlItemData::Name, VtlItemData::name(this));
    copy->setSecurityInfo(m_security);
    // Must follow the cloning of the children: the pointers have to name the copy's parts, not
    // those of the original.
    copy->findParts();
    copy->itemId = itemId;
    return copy;
}

void KeyBoardItem::save(QDataStream &out)
{
    QVisableItem::save(out);
    const KeyBoardParams &p = params;
    // This order is the file layout, and load reads the same sequence. A field added or moved here
    // must change there too.
    out << p.color1 << p.color2 << p.color3 << p.value1 << p.color4 << p.color5 << p.color6 << p.value2 << p.number1
        << p.text1 << p.value3 << p.text2 << p.text3 << p.number2 << p.color7 << p.value4 << p.value5 << p.value6
        << p.usePicture << p.keyPicture;
}

void KeyBoardItem::load(QDataStream &in)
{
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    // Read into a temporary, so a stream that breaks off leaves params as they were.
    KeyBoardParams r;
    in >> r.color1 >> r.color2 >> r.color3 >> r.value1 >> r.color4 >> r.color5 >> r.color6 >> r.value2 >> r.number1
        >> r.text1 >> r.value3 >> r.text2 >> r.text3 >> r.number2 >> r.color7 >> r.value4 >> r.value5 >> r.value6
        >> r.usePicture >> r.keyPicture;
    if (in.status() != QDataStream::Ok)
        return;
    params = r;
    findParts();
}
