/*
 * Shows one picture and its texts per state by replacing the group "mMain" whenever the state
 * changes. changeState is the centre: it measures the old group, lets newPicture make the state's
 * picture, carries the texts over, and swaps the groups. The pictures are not stored with the
 * item; only their paths are, so the same entry can give another picture when its file or source
 * item changes. load puts the stored state number and entries in place but does not rebuild the
 * group.
 */
#include "controls/animation/animationitem.h"

#include <QDataStream>
#include <QDebug>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QObject>
#include <QPixmap>

#include "controls/controlclone.h"
#include "controls/controlcontext.h"
#include "core/globals.h"
#include "core/langpick.h"
#include "items/itempropertyeditor.h"
#include "items/itemstream.h"
#include "items/itemtools.h"
#include "items/qpixmapitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

AnimationItem::AnimationItem() : QVisableItem(nullptr) {}

QString AnimationItem::typeName() const { return englishUi ? QObject::tr("cartoon") : QObject::tr("动画"); }

QStringList AnimationItem::stateNames() const
{
    QStringList names;
    for (int i = 0; i < params.stateCount; ++i)
        names << QString::number(i);
    return names;
}

// A negative count gives 0 here, in step with the empty list from stateNames.
int AnimationItem::stateNameCount() const { return qMax(0, int(params.stateCount)); }

ItemTextList AnimationItem::textList()
{
    ItemTextList list;
    list.sName = typeName();
    return list;
}

QVector<AddressRef> AnimationItem::addressList()
{
    // The base list is held as its own copy before m_addressCache is cleared, so clearing cannot
    // empty it. The entries point into params and are valid only as long as this item lives.
    const QVector<AddressRef> access = QVisableItem::addressList();
    m_addressCache.clear();
    constexpr LangPick label("QObject");
    m_addressCache.append({&params.moveAddress, label("动画移动控制地址", "Animation movement control addresses"), 1});
    m_addressCache.append({&params.xAddress, label("动画X坐标控制地址", "Animation X coordinate control addresses"), 1});
    m_addressCache.append({&params.yAddress, label("动画Y坐标控制地址", "Animation Y coordinate control addresses"), 1});
    m_addressCache += access;
    return m_addressCache;
}

QGraphicsItem *AnimationItem::newPicture(const AnimationPictureEntry &entry, const QRectF &r) const
{
    if (entry.source == 0 || entry.source == 2) {
        QPixmap picture;
        // Only a plain file: a stored path could name a device that never ends. A picture
        // that cannot be read shows nothing.
        if (QFileInfo(entry.path).isFile())
            picture.load(entry.path);
        // An unreadable file still gives an item, with an empty pixmap, so changeState goes on and
        // shows the state's texts.
        return new QPixmapItem(picture, QSize(int(r.width()), int(r.height())));
    }
    if (entry.source != 1)
        return nullptr;
    bool isNumber = false;
    // The number before the first dash picks the screen, and the whole path is then used to find
    // the item: "3-abc" looks on screen 3, while "abc-3" gives no picture.
    const int screen = entry.path.section(QLatin1Char('-'), 0, 0).toInt(&isNumber);
    if (!isNumber)
        return nullptr;
    QGraphicsItem *copy = ControlContext::of(this).copyOfSceneItem(screen, entry.path);
    if (copy) {
        ItemPropertyEditor(copy).setHeight(r.height());
        ItemPropertyEditor(copy).setWidth(r.width());
    }
    return copy;
}

void AnimationItem::changeState(int state, int)
{
    // A state needs both a place within the state count and a picture entry. Text entries may be
    // fewer and are checked separately below.
    if (state < 0 || state >= params.stateCount || state >= params.pictureEntries.size())
        return;
    QItemGroup *old = nullptr;
    for (QGraphicsItem *child : childItems()) {
        if (VtlItemData::name(child) == QLatin1String("mMain")) {
            if (child->type() == QItemGroup::Type)
                old = static_cast<QItemGroup *>(child);
            break;
        }
    }
    if (!old)
        return;
    // The old group's box is taken while it is still in place; the new picture and texts are
    // fitted to it, so the animation keeps its size and position.
    const QRectF r = old->sceneBoundingRect();
    QGraphicsItem *picture = newPicture(params.pictureEntries.at(state), r);
    // Nothing has been removed yet, so a state whose picture cannot be made leaves the old group
    // on show.
    if (!picture)
        return;
    picture->setFlag(QGraphicsItem::ItemIsMovable, true);
    picture->setFlag(QGraphicsItem::ItemIsSelectable, false);
    // Moves an item by the gap between the two top left corners: with r at (50, 40) and the item's
    // box at (10, 10), it moves by (40, 30). Sizes must be set before this, as they can change the
    // box.
    const auto place = [&r](QGraphicsItem *item) {
        const QRectF own = item->sceneBoundingRect();
        item->setPos(item->pos() + r.topLeft() - own.topLeft());
    };
    place(picture);
    auto *group = new QItemGroup();
    group->addToGroup(picture);
    qDebug() << "pItemGoup rect:" << group->sceneBoundingRect();

    for (QGraphicsItem *child : old->childItems()) {
        if (child->type() != QSimpleTextItem::Type)
            continue;
        // Cloning the old group's texts carries their look into the new group. A clone that is not
        // a text item is deleted here, because nothing else owns it.
        QGraphicsItem *copy = nullptr;
        ItemTools::cloneItem(copy, child);
        auto *text = dynamic_cast<QSimpleTextItem *>(copy);
        if (!text) {
            delete copy;
            continue;
        }
        // A state without a text entry keeps the text the clone brought along.
        if (state < params.textEntries.size())
            text->setText(params.textEntries.at(state).text);
        ItemPropertyEditor(text).setHeight(r.height());
        ItemPropertyEditor(text).setWidth(r.width());
        place(text);
        group->addToGroup(text);
    }
    // The next changeState finds the group by this name; without it the picture could not be
    // changed again.
    group->setData(VtlItemData::Name, QStringLiteral("mMain"));
    group->setFlag(QGraphicsItem::ItemIsSelectable, false);
    removeFromGroup(old);
    // Taking an item out of its scene hands ownership to the caller, so the old group is deleted
    // here, together with its remaining children.
    if (old->scene())
        old->scene()->removeItem(old);
    delete old;
    addToGroup(group);
    // Set only after the swap, so each early return above leaves the number matching the picture
    // on show.
    m_currentState = qint16(state);
}

QGraphicsItem *AnimationItem::Clone()
{
    auto *copy = new AnimationItem();
    cloneControlChildren(this, copy);
    copy->setData(VtlItemData::Name, VtlItemData::name(this));
    copy->setData(VtlItemData::Kind, VtlItemData::kind(this));
    copy->setSecurityInfo(m_security);
    copy->params = params;
    copy->trackPoints = trackPoints;
    copy->m_currentState = m_currentState;
    copy->itemId = itemId;
    return copy;
}

void AnimationItem::save(QDataStream &out)
{
    QVisableItem::save(out);
    out << m_currentState << qint32(trackPoints.size());
    for (const TrackPoint &p : trackPoints)
        out << p.index << p.x << p.y;
    // The zeros hold places in the format that load reads into unused, so they cannot be dropped
    // on one side only.
    out << qint32(0) << params.stateCount << qint32(0) << qint32(params.textEntries.size());
    for (const AnimationTextEntry &t : params.textEntries)
        out << t.number << t.label << t.text << qint32(0);
    out << qint32(params.pictureEntries.size());
    for (const AnimationPictureEntry &p : params.pictureEntries)
        out << p.name << p.number << p.path << p.source;
}

void AnimationItem::load(QDataStream &in)
{
    constexpr qint16 kMaxAnimationStates = 4096;
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    qint16 current = 0, states = 0;
    qint32 count = 0, unused = 0;
    in >> current;
    // Each count is checked against the bytes left before anything is made for it.
    if (!ItemStream::readCount(in, &count, 3 * int(sizeof(qint16))))
        return;
    // Everything is gathered in locals and handed over at the end, so a failed read leaves the
    // track, the state and the settings as they were.
    QVector<TrackPoint> points;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        TrackPoint p;
        in >> p.index >> p.x >> p.y;
        points.append(p);
    }
    in >> unused >> states >> unused;
    // The state count names one entry per state wherever states are listed: bounded here.
    if (in.status() == QDataStream::Ok && (states < 0 || states > kMaxAnimationStates)) {
        // The stream is marked as corrupt so that the caller sees the failure too. A count of 4096
        // still passes, 4097 does not.
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    // number, two empty texts and the unused int
    if (!ItemStream::readCount(in, &count, 2 + 4 + 4 + 4))
        return;
    QVector<AnimationTextEntry> texts;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        AnimationTextEntry t;
        in >> t.number >> t.label >> t.text >> unused;
        texts.append(t);
    }
    // The least size of an entry is 14 bytes: two string lengths, a 2-byte number and a 4-byte
    // source.
    if (!ItemStream::readCount(in, &count, 4 + 2 + 4 + 4))
        return;
    QVector<AnimationPictureEntry> pictures;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        AnimationPictureEntry p;
        in >> p.name >> p.number >> p.path >> p.source;
        pictures.append(p);
    }
    if (in.status() != QDataStream::Ok)
        return;
    m_currentState = current;
    trackPoints = points;
    // A fresh set of settings clears whatever the item held before, including the addresses, which
    // are not in the stream.
    params = AnimationParams();
    params.stateCount = states;
    params.textEntries = texts;
    params.pictureEntries = pictures;
}
