// The scene of one screen: its items in stacking order, the order they joined in, their z
// values and IDs, the size of a custom keyboard, and the events it takes before Qt does.
#include "editor/vtldrawscene.h"
#include "editor/vtldrawscene_shared.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMetaMethod>
#include <algorithm>

#include "core/panelmodel.h"
#include "editor/editorhost.h"
#include "editor/scenehost.h"
#include "editor/vtldrawtools.h"
#include "editor/vtldrawtool.h"
#include "items/classcast.h"
#include "items/controlids.h"
#include "items/itempropertyeditor.h"
#include "items/qarcitem.h"
#include "items/qfreelineitem.h"
#include "items/qitemgroup.h"
#include "items/qlinecircleitem.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtldrawhandlelayer.h"
#include "items/vtldrawitembase.h"
#include "items/vtldrawlockrect.h"

using namespace VtlDrawSceneShared;

QRectItem *VtlDrawScene::selectionFrame = nullptr;

VtlDrawScene::VtlDrawScene(QObject *parent) : QGraphicsScene(parent)
{
    // A screen holds a few thousand items at most; painting and hit tests walk them all in
    // less time than an index takes to re-sort the moved ones.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    // First of all slots, so every other one reads the new selection.
    connect(this, &QGraphicsScene::selectionChanged, this, [this] {
        // Only the first announcement after the scene read its selection finds it current.
        selectionDirty = selectionDirty || !selectionKept;
        selectionKept = false;
    });
    connect(this, &QGraphicsScene::selectionChanged, this, &VtlDrawScene::selItemsChanged);
    connect(this, &VtlDrawScene::key_paste, this, &VtlDrawScene::Onkey_paste);
}

VtlDrawScene::~VtlDrawScene()
{
    // No signal may reach the slots of a scene half destroyed.
    disconnect(this, &QGraphicsScene::selectionChanged, this, &VtlDrawScene::selItemsChanged);
    if (selectionFrame && selectionFrame->scene() == this)
        selectionFrame = nullptr;
    // Read items and waiting copies are in no scene: the scene owns them.
    qDeleteAll(pastedCopies);
    qDeleteAll(pasteSources);
}

SceneHost *VtlDrawScene::host() const
{
    return ownHost ? ownHost : SceneHost::standAlone();
}

// --- items ---

QList<QGraphicsItem *> VtlDrawScene::items(Qt::SortOrder order) const
{
    return stackedItems(this, order);
}

QList<QGraphicsItem *> VtlDrawScene::unsortedItems(const QGraphicsScene *scene)
{
    // A scene without an index hands over its list as it keeps it, whatever order is asked;
    // one with an index sorts it.
    return scene ? scene->QGraphicsScene::items(Qt::AscendingOrder) : QList<QGraphicsItem *>();
}

void VtlDrawScene::polishAddedItems()
{
    // Qt's own slot for the pass it queued; its later call finds nothing left to do.
    QMetaObject::invokeMethod(this, "_q_polishItems", Qt::DirectConnection);
}

QList<QGraphicsItem *> VtlDrawScene::stackedTopLevel(const QGraphicsScene *scene)
{
    if (!scene)
        return {};
    QList<QGraphicsItem *> tops;
    for (QGraphicsItem *item : unsortedItems(scene)) {
        if (!item->parentItem())
            tops << item;
    }
    return stacked(qobject_cast<const VtlDrawScene *>(scene), tops);
}

QList<QGraphicsItem *> VtlDrawScene::stackedTopLevelButAids(const QGraphicsScene *scene, Qt::SortOrder order)
{
    if (!scene)
        return {};
    QList<QGraphicsItem *> list;
    if (const auto *own = qobject_cast<const VtlDrawScene *>(scene)) {
        list = stacked(own, own->keptTopLevel());
    } else {
        QList<QGraphicsItem *> tops;
        for (QGraphicsItem *item : unsortedItems(scene)) {
            if (!item->parentItem() && !VtlDrawItemBase::isEditorAid(item))
                tops << item;
        }
        list = stacked(nullptr, tops);
    }
    if (order == Qt::DescendingOrder)
        std::reverse(list.begin(), list.end());
    return list;
}

QList<QGraphicsItem *> VtlDrawScene::stacked(const VtlDrawScene *own, const QList<QGraphicsItem *> &tops)
{
    // Items that joined some other way than through this scene's addItem come first.
    struct Top
    {
        QGraphicsItem *item;
        qreal z;        // read once, not at every comparison
        quint64 joined;
    };
    QList<Top> top;
    top.reserve(tops.size());
    for (QGraphicsItem *item : tops)
        top.append({item, item->zValue(), own ? own->joinOrder.value(item) : 0});
    const auto below = [](const Top &a, const Top &b) { return a.z != b.z ? a.z < b.z : a.joined < b.joined; };
    // The scene's list is mostly in that order already: items join at the top.
    if (!std::is_sorted(top.begin(), top.end(), below))
        std::stable_sort(top.begin(), top.end(), below);
    QList<QGraphicsItem *> list;
    list.reserve(top.size());
    for (const Top &entry : std::as_const(top))
        list << entry.item;
    return list;
}

QList<QGraphicsItem *> VtlDrawScene::stackedItems(const QGraphicsScene *scene, Qt::SortOrder order)
{
    if (!scene)
        return {};
    const QList<QGraphicsItem *> top = stackedTopLevel(scene);
    QList<QGraphicsItem *> list;
    list.reserve(unsortedItems(scene).size());
    // childItems() comes in stacking order, those stacked behind their parent first.
    auto append = [&list](auto &&self, QGraphicsItem *item) -> void {
        const QList<QGraphicsItem *> children = item->childItems();
        qsizetype i = 0;
        for (; i < children.size() && (children.at(i)->flags() & QGraphicsItem::ItemStacksBehindParent); ++i)
            self(self, children.at(i));
        list << item;
        for (; i < children.size(); ++i)
            self(self, children.at(i));
    };
    for (QGraphicsItem *item : top)
        append(append, item);
    if (order == Qt::DescendingOrder)
        std::reverse(list.begin(), list.end());
    return list;
}

void VtlDrawScene::addItem(QGraphicsItem *item)
{
    if (!item || item->scene() == this)
        return;
    QGraphicsScene::addItem(item);
    if (item->scene() == this)
        joinOrder.insert(item, ++joinCount);
}

void VtlDrawScene::removeItem(QGraphicsItem *item)
{
    joinOrder.remove(item);
    QGraphicsScene::removeItem(item);
}

// Topmost first. Sorting every item of the scene (children too) is what a selection change of
// 2,000 controls spent most on; the top-level items alone, by z, come in the same order unless
// two share a z, when the scene's own stacking order decides.
QList<QGraphicsItem *> VtlDrawScene::topLevelItems() const
{
    auto topLevel = [](const QGraphicsItem *item) {
        return !item->parentItem() && item->type() != VtlDrawHandleLayer::Type
               && item->type() != VtlDrawLockRect::Type;
    };
    QList<QGraphicsItem *> list;
    const QList<QGraphicsItem *> all = unsortedItems();
    for (QGraphicsItem *item : all) {
        if (topLevel(item))
            list << item;
    }
    std::sort(list.begin(), list.end(),
              [](const QGraphicsItem *a, const QGraphicsItem *b) { return a->zValue() > b->zValue(); });
    for (int i = 1; i < list.size(); ++i) {
        if (list.at(i - 1)->zValue() == list.at(i)->zValue()) {
            list.clear();
            const QList<QGraphicsItem *> sorted = items();
            for (QGraphicsItem *item : sorted) {
                if (topLevel(item))
                    list << item;
            }
            break;
        }
    }
    return list;
}

void VtlDrawScene::addItemWithZ(QGraphicsItem *item, double z)
{
    if (!item)
        return;
    const bool aid = item->type() == VtlDrawHandleLayer::Type || item->type() == VtlDrawLockRect::Type;
    if (z != -1 && !aid) {
        // Set before the item joins, the z costs the scene no re-sorting: an open adds thousands.
        item->setZValue(z);
        if (item->scene() != this)
            addItem(item);
        return;
    }
    if (item->scene() != this)
        addItem(item);
    if (!aid)
        item->setZValue(topZValue() + 1.0);
}

double VtlDrawScene::topZValue() const
{
    const QList<QGraphicsItem *> top = topLevelItems();
    return top.isEmpty() ? 0.0 : top.first()->zValue();
}

VtlDrawItemBase *VtlDrawScene::drawBase(QGraphicsItem *item)
{
    if (!item)
        return nullptr;
    const int t = item->type();
    const bool hasBase = (t >= QRectItem::Type && t <= QFreeLineItem::Type) || t == QSimpleTextItem::Type
                         || t == QItemGroup::Type || (t >= QLineCircleItem::Type && t <= QArcItem::Type)
                         || isStandAloneShape(t);
    // Asked thousands of times a gesture with 2,000 controls selected.
    return hasBase ? classCast<VtlDrawItemBase>(item) : nullptr;
}

void VtlDrawScene::removeItemAndTrackers(QGraphicsItem *item)
{
    if (!item)
        return;
    if (VtlDrawItemBase *base = drawBase(item)) {
        base->detachTrackers();
        base->dropLockIcon();
    }
    if (item->scene() == this)
        removeItem(item);
}

void VtlDrawScene::setScreenRect(const QRectF &rect)
{
    screenRect = rect;
    setSceneRect(rect);
    // The views keep a scene rectangle of their own, so nothing else tells them that the
    // screen's background has moved.
    update();
}

// The window system tells a window that it is active again some time after a modal dialog
// over it has closed: the click that follows a dialog's OK at once reaches a scene that still
// counts as inactive. A scene shown in a visible view takes the pointer as an active one does.
bool VtlDrawScene::takesInput() const
{
    if (isActive())
        return true;
    const QList<QGraphicsView *> shown = views();
    return std::any_of(shown.cbegin(), shown.cend(), [](const QGraphicsView *view) { return view->isVisible(); });
}

QGraphicsItem *VtlDrawScene::singleSelectedItem() const
{
    const QList<QGraphicsItem *> selected = selection();
    return selected.size() == 1 ? selected.first() : nullptr;
}

QList<QGraphicsItem *> VtlDrawScene::selection() const
{
    if (selectionDirty) {
        cachedSelection = selectedItems();
        selectionDirty = false;
    }
    return cachedSelection;
}

int VtlDrawScene::topLevelCount() const
{
    int n = 0;
    for (const QGraphicsItem *item : unsortedItems())
        n += !item->parentItem() && item->type() != VtlDrawHandleLayer::Type
             && item->type() != VtlDrawLockRect::Type ? 1 : 0;
    return n;
}

void VtlDrawScene::showLocks()
{
    locksWanted = false;
    for (QGraphicsItem *item : topLevelItems()) {
        auto *base = classCast<VtlDrawItemBase>(item);
        if (base && !(item->flags() & QGraphicsItem::ItemIsMovable))
            base->updateLockIcon(item->sceneBoundingRect().topLeft(), this, true);
    }
}

void VtlDrawScene::showLocksWhenViewed()
{
    if (views().isEmpty())
        locksWanted = true;
    else
        showLocks();
}

void VtlDrawScene::connectNotify(const QMetaMethod &signal)
{
    QGraphicsScene::connectNotify(signal);
    // Every view that takes a scene listens to its scene rectangle, from setScene on.
    if (locksWanted && signal == QMetaMethod::fromSignal(&QGraphicsScene::sceneRectChanged))
        showLocks();
}

QList<QGraphicsItem *> VtlDrawScene::keptTopLevel() const
{
    // A scene without an index hands over the very list it keeps (unsortedItems): while this
    // one holds it too, whatever Qt changes in it (an item added, removed or deleted) gives
    // Qt a list of its own, and the two differ.
    const QList<QGraphicsItem *> all = unsortedItems();
    const QMutexLocker lock(&keptTopMutex);
    const quint64 releases = partReleases.load(std::memory_order_relaxed);
    bool valid = keptTopValid && releases == keptTopReleases && all.constData() == keptTopFrom.constData()
                 && all.size() == keptTopFrom.size();
    // A kept item put into a group since: the top-level items alone are asked.
    for (qsizetype i = 0; valid && i < keptTop.size(); ++i)
        valid = !keptTop.at(i)->parentItem();
    if (valid)
        return keptTop;
    keptTop.clear();
    for (QGraphicsItem *item : all) {
        if (!item->parentItem() && !VtlDrawItemBase::isEditorAid(item))
            keptTop << item;
    }
    keptTopFrom = all;
    keptTopReleases = releases;
    keptTopValid = true;
    return keptTop;
}

QGraphicsItem *VtlDrawScene::topAncestor(QGraphicsItem *item)
{
    while (item && item->parentItem())
        item = item->parentItem();
    return item;
}

bool VtlDrawScene::isAnchorItem(QGraphicsItem *item)
{
    VtlDrawItemBase *base = drawBase(item);
    return base && base->anchor;
}

void VtlDrawScene::setAnchorItem(QGraphicsItem *item, bool on)
{
    if (VtlDrawItemBase *base = drawBase(item))
        base->anchor = on;
}

void VtlDrawScene::changeItemZOrder(QGraphicsItem *item, int mode)
{
    QList<QGraphicsItem *> list = topLevelItems();
    const int i = list.indexOf(item);
    if (i < 0)
        return;
    switch (mode) {
    case 1: list.move(i, list.size() - 1); break;
    case 2:
        if (i == list.size() - 1)
            return;
        list.swapItemsAt(i, i + 1);
        break;
    case 3:
        if (i == 0)
            return;
        list.swapItemsAt(i, i - 1);
        break;
    case 4: list.move(i, 0); break;
    default: break;
    }
    const int n = list.size();
    for (int k = 0; k < n; ++k)
        list.at(k)->setZValue(n - k);
    update(QRectF());
}

void VtlDrawScene::renewItemId(QGraphicsItem *item)
{
    // A control that came without an ID (placed from its dialog, pasted: the streams carry
    // none) takes its family's prefix; shapes and plain groups have none and keep nothing.
    const QString prefix = ControlIds::renewalPrefix(item);
    if (prefix.isEmpty())
        return;
    ControlIds::setId(item, SceneHost::of(item->scene())->nextFreeItemId(prefix));
}

QGraphicsView *VtlDrawScene::firstView() const
{
    const QList<QGraphicsView *> v = views();
    return v.isEmpty() ? nullptr : v.first();
}

QRectF VtlDrawScene::containmentArea() const
{
    QGraphicsView *view = firstView();
    if (nSceneKind == 2 || !view)
        return screenRect;
    return view->sceneRect();
}

void VtlDrawScene::fitKeyboardToModel()
{
    double w = 0, h = 0;
    switch (PanelModel::size(host()->modelName())) {
    case PanelModel::Size::Inch3_5:
    case PanelModel::Size::Inch4_3:
    case PanelModel::Size::Inch5_0:
    case PanelModel::Size::Inch5_0H:
        w = 260;
        h = 180;
        break;
    case PanelModel::Size::Inch7_0:
    case PanelModel::Size::Inch10_2:
        w = 320;
        h = 230;
        break;
    default:
        break;
    }
    if (w == 0)
        return;
    const double sx = std::trunc(sceneRect().width()) / w;
    const double sy = std::trunc(sceneRect().height()) / h;
    // A keyboard without a size yet has nothing to scale from: it only takes the new size.
    if (sx >= 1e-9 && sy >= 1e-9) {
        const QList<QGraphicsItem *> top = topLevelItems();
        for (QGraphicsItem *item : top)
            item->setSelected(false);
        for (QGraphicsItem *item : top) {
            const QRectF b = item->boundingRect();
            item->setPos((b.x() + item->scenePos().x()) / sx - b.x(), (b.y() + item->scenePos().y()) / sy - b.y());
            for (QGraphicsItem *child : item->childItems()) {
                if (child->type() == QPixmapItem::Type)
                    static_cast<QPixmapItem *>(child)->setSceneRect(child->sceneBoundingRect());
            }
            ItemPropertyEditor editor(item);
            editor.setWidth(item->sceneBoundingRect().width() / sx);
            editor.setHeight(item->sceneBoundingRect().height() / sy);
        }
    }
    setScreenRect(QRectF(0, 0, w, h));
    updateTrackers(false);
}

// --- events ---

bool VtlDrawScene::event(QEvent *event)
{
    const QEvent::Type t = event->type();
    if (t == QEvent::KeyPress || t == QEvent::KeyRelease || t == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Z && key->modifiers() == Qt::ControlModifier) {
            VtlDrawTools &tools = host()->tools();
            if (VtlDrawTool *tool = tools.findTool(tools.currentType)) {
                tool->endDrawing(this);
            } else if (tools.currentType == VtlDrawTool::Placing && !host()->placingControl()) {
                // Pasted copies stop waiting; a control from its dialog waits on, for Esc.
                tools.currentType = VtlDrawTool::Select;
                VtlDrawTool::setViewCursor(this, Qt::ArrowCursor);
            }
        }
    }
    if (t == statusRefreshType()) {
        statusRefreshPosted = false;
        if (!host()->frame().geometryFieldHasFocus() && takesInput())
            refreshItemStatus();
        return true;
    }
    // The status follows every event, but is refreshed once a turn of the event loop, after
    // the turn's events: each refresh walks the whole selection, and a release of a drag came
    // with three.
    if (!statusRefreshPosted && takesInput()) {
        statusRefreshPosted = true;
        QCoreApplication::postEvent(this, new QEvent(statusRefreshType()), Qt::LowEventPriority);
    }
    return QGraphicsScene::event(event);
}

QEvent::Type VtlDrawScene::statusRefreshType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}
