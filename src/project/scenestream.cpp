#include "project/scenestream.h"
#include "format/controlpara.h"

#include <QDataStream>
#include <algorithm>
#include "items/vectorpicture.h"
#include "core/fieldrun.h"

#include "controls/picturedisplay/imageitem.h"
#include "controls/switch/switchitem.h"
#include "editor/vtldrawscene.h"
#include "items/itemstream.h"
#include "items/qitemgroup.h"
#include "items/vtldrawhandlelayer.h"
#include "items/vtldrawlockrect.h"
#include "format/itemkinds.h"

namespace SceneStream {

namespace {

constexpr int kSvgCodeScenestream = VectorPicture::Type;

bool writtenType(int type)
{
    return ItemStream::isShapeCode(type) || type == QItemGroup::Type || type == kSvgCodeScenestream;
}

void writeTrigger(QDataStream &out, const MacroTrigger &t)
{
    out << t.triggerAddr << t.bExtraFlag << qint32(t.nExtraValue) << qint32(t.nRate) << qint32(t.nRunCount)
        << t.sEntry << t.sMacroName << qint16(t.nMode);
}

void readTrigger(QDataStream &in, MacroTrigger &t)
{
    in >> t.triggerAddr >> t.bExtraFlag >> t.nExtraValue >> t.nRate >> t.nRunCount >> t.sEntry >> t.sMacroName
        >> t.nMode;
}

bool fail(QDataStream &in)
{
    if (in.status() == QDataStream::Ok)
        in.setStatus(QDataStream::ReadCorruptData);
    return false;
}

// A control as its code says it shows after loading. Every code but a shape's is read as a
// group (ItemStream::readItem), so the item needs no cast to find out.
QItemGroup *asGroup(int code, QGraphicsItem *item)
{
    return ItemStream::isShapeCode(code) ? nullptr : static_cast<QItemGroup *>(item);
}

void refreshBeforeAdd(int code, QGraphicsItem *item, bool library)
{
    QItemGroup *group = asGroup(code, item);
    if (!group)
        return;
    switch (code) {
    case KIND_SWITCH:
        if (auto *sw = dynamic_cast<SwitchItem *>(group))
            sw->changeState(sw->nCurrentState, sw->nCurrentLanguage);
        break;
    case KIND_NUMBER:
    case KIND_ASCII:
    case KIND_DATETIME:
        group->mTextItem = group->textItem();
        group->changeState(group->currentState(), 0);
        break;
    case KIND_ANIMATION: group->changeState(group->currentState(), 0); break;
    case KIND_KEYBOARD:
    case KIND_STATIC_PICTURE:
    case KIND_SCHEDULER: group->changeState(0, 0); break;
    case KIND_DROPDOWN:
        if (!library)
            group->changeState(0, 0);
        break;
    case KIND_STATIC_TEXT:
    case KIND_MESSAGE:
    case KIND_MULTIFUNCTION: group->changeState(group->currentState(), group->currentLanguage()); break;
    case KIND_GROUP:
    case QItemGroup::Type: group->changeState(group->currentState(), 0); break;
    default: break;
    }
}

bool readBlock(QDataStream &in, VtlDrawScene *scene, bool library, QList<QGraphicsItem *> *added = nullptr)
{
    if (in.status() != QDataStream::Ok)
        return false;
    QRectF screenRect;
    QColor back, front;
    qint32 mode = 0, pattern = 0;
    QString picture, name, number;
    bool centered = false, windowFlag = false, sceneFlag = false;
    QPoint windowPos;
    qint8 kind = 0;
    in >> screenRect >> back >> front >> mode >> pattern >> picture;
    in >> centered >> windowFlag >> windowPos >> kind >> name >> number >> sceneFlag;
    qint32 macroCount = 0;
    if (!ItemStream::readCount(in, &macroCount, 40) || macroCount > kMaxMacroCalls)
        return fail(in);
    QList<MacroTrigger> triggers;
    for (qint32 i = 0; i < macroCount && in.status() == QDataStream::Ok; ++i) {
        MacroTrigger t;
        t.sEntry.clear();
        readTrigger(in, t);
        triggers << t;
    }
    bool closeButton = false, startScreen = false;
    qint32 values[3] = {};
    in >> closeButton >> startScreen >> values[0] >> values[1] >> values[2];
    qint32 itemCount = 0;
    if (!ItemStream::readCount(in, &itemCount, 13) || itemCount > kMaxItems)
        return fail(in);

    struct Entry { QGraphicsItem *item; int code; bool movable; double z; };
    QVector<Entry> entries;
    auto dropAll = [&entries]() {
        for (const Entry &e : entries)
            delete e.item;
    };
    for (qint32 i = 0; i < itemCount; ++i) {
        bool movable = true;
        qint32 code = -1;
        FieldRun::read(in, movable, code);
        if (in.status() != QDataStream::Ok)
            break;
        if (code == kSvgCodeScenestream) {
            // A top-level vector picture keeps no file or geometry: nothing to rebuild.
            bool present = false;
            double z = 0;
            in >> present >> z;
            continue;
        }
        // A shape comes without its flags: they are set once below, as each set notifies it.
        // A picture display shows its state's picture, made from its file as the file is now,
        // as it is read: the part the file stores for it is not made only to be dropped.
        QGraphicsItem *item = ItemStream::isShapeCode(code) ? ItemStream::readPart(in, code)
                              : code == KIND_PICTURE    ? ImageItem::readShown(in)
                                                        : ItemStream::readItem(in, code);
        if (!item)
            break;
        double z = 0;
        FieldRun::read(in, z);
        entries.append({item, code, movable, z});
        if (in.status() != QDataStream::Ok)
            break;
    }
    if (in.status() != QDataStream::Ok) {
        dropAll();
        return fail(in);
    }

    scene->setScreenRect(screenRect);
    scene->backColor = back;
    scene->frontColor = front;
    scene->backgroundMode = mode;
    scene->fillPattern = pattern;
    scene->picturePath = picture;
    scene->centered = centered;
    scene->windowFlag = windowFlag;
    scene->windowPos = windowPos;
    scene->nSceneKind = kind;
    scene->sceneName = name;
    scene->sceneNumber = number;
    scene->sceneFlag = sceneFlag;
    scene->macroTriggers += triggers;
    scene->closeButton = closeButton;
    scene->startScreen = startScreen;
    for (int i = 0; i < 3; ++i)
        scene->sceneValues[i] = values[i];
    if (added)
        added->reserve(added->size() + entries.size());
    scene->reserveItems(entries.size());

    // The block lists the items topmost first, and of two that share a z the scene puts the
    // later one on top: they join from the bottom up, so the stacking comes back as it was.
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        const Entry &e = *it;
        QGraphicsItem::GraphicsItemFlags flags = e.item->flags() | QGraphicsItem::ItemIsSelectable;
        flags.setFlag(QGraphicsItem::ItemIsMovable, e.movable);
        // Most items come from their constructor with these flags already: a set notifies.
        if (flags != e.item->flags())
            e.item->setFlags(flags);
        refreshBeforeAdd(e.code, e.item, library);
        scene->addItemWithZ(e.item, e.z);
        if (added && e.item->scene() == scene)
            added->append(e.item);
    }
    return true;
}

// Whether a top-level item goes into the file.
bool stored(QGraphicsItem *item)
{
    const int type = item->type();
    if (type == VtlDrawHandleLayer::Type || type == VtlDrawLockRect::Type || !writtenType(type))
        return false;
    return type == kSvgCodeScenestream || ItemStream::isStreamable(item);
}

// A top-level item as the block starts its record: what is read of it once, in one pass over
// the screen's items, rather than item by item as each is written.
struct StoredItem
{
    QGraphicsItem *item;
    double z;
    bool movable;
    bool svg;
};

// The scene's own items as the file keeps them: topmost first. Sorting every item of the
// scene (children, handles) costs a save more than writing them; the top-level items alone,
// by z, come in the same order unless two share a z, when the scene's own order decides.
// The scene keeps its top-level items from one save to the next: most of its items are parts
// of a control, and a walk over them all to find the few without a parent cost a save as
// much as the sort.
QVector<StoredItem> storedItems(VtlDrawScene *scene)
{
    QVector<StoredItem> kept;
    const auto keep = [&kept](QGraphicsItem *item) {
        if (stored(item))
            kept.append({item, item->zValue(), bool(item->flags() & QGraphicsItem::ItemIsMovable),
                         item->type() == kSvgCodeScenestream});
    };
    const QList<QGraphicsItem *> top = scene->keptTopLevel();
    kept.reserve(top.size());
    for (QGraphicsItem *item : top)
        keep(item);
    std::sort(kept.begin(), kept.end(), [](const StoredItem &a, const StoredItem &b) { return a.z > b.z; });
    for (int i = 1; i < kept.size(); ++i) {
        if (kept.at(i - 1).z == kept.at(i).z) {
            kept.clear();
            const QList<QGraphicsItem *> sorted = scene->items();
            for (QGraphicsItem *item : sorted) {
                if (!item->parentItem())
                    keep(item);
            }
            break;
        }
    }
    return kept;
}

} // namespace

void writeScene(QDataStream &out, VtlDrawScene *scene)
{
    out << scene->screenRect << scene->backColor << scene->frontColor << qint32(scene->backgroundMode)
        << qint32(scene->fillPattern) << scene->picturePath << scene->centered << scene->windowFlag
        << scene->windowPos << qint8(scene->nSceneKind) << scene->sceneName << scene->sceneNumber
        << scene->sceneFlag;
    out << qint32(scene->macroTriggers.size());
    for (const MacroTrigger &t : qAsConst(scene->macroTriggers))
        writeTrigger(out, t);
    out << scene->closeButton << scene->startScreen << qint32(scene->sceneValues[0]) << qint32(scene->sceneValues[1])
        << qint32(scene->sceneValues[2]);

    const QVector<StoredItem> kept = storedItems(scene);
    out << qint32(kept.size());
    for (const StoredItem &e : kept) {
        out << e.movable;
        if (e.svg) {
            out << qint32(kSvgCodeScenestream) << true << e.z;
            continue;
        }
        out << qint32(ItemStream::recordCode(e.item));
        ItemStream::writeItem(out, e.item);
        out << e.z;
    }
}

bool readScene(QDataStream &in, VtlDrawScene *scene) { return readBlock(in, scene, false); }

bool readScene(QDataStream &in, VtlDrawScene *scene, QList<QGraphicsItem *> *added)
{
    return readBlock(in, scene, false, added);
}

bool readLibraryScene(QDataStream &in, VtlDrawScene *scene) { return readBlock(in, scene, true); }

} // namespace SceneStream
