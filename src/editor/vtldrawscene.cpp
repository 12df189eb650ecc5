#include "editor/vtldrawscene.h"
#include "items/controlids.h"
#include "items/separatecontrol.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsSvgItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QSignalBlocker>
#include <QUndoCommand>
#include <QtMath>
#include <algorithm>

#include "core/globals.h"
#include "core/panelmodel.h"
#include "editor/scenehost.h"
#include "editor/tablemovedcommand.h"
#include "editor/vtldrawselecttool.h"
#include "editor/vtldrawtool.h"
#include "items/classcast.h"
#include "items/graphicsmultipathitem.h"
#include "items/graphicspathitemext.h"
#include "items/graphicspolygonitemnorext.h"
#include "items/itempropertyeditor.h"
#include "items/qarcitem.h"
#include "items/qelipseitem.h"
#include "items/qitemgroup.h"
#include "items/qlineitem.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/qroundedrect.h"
#include "items/vtldrawhandlelayer.h"
#include "items/vtldrawitembase.h"
#include "items/vtlitemdata.h"

QRectItem *VtlDrawScene::selectionFrame = nullptr;

namespace {

constexpr int kHandleType = 66535;
constexpr int kLockType = 66536;
constexpr int kGuideType = 66534;
constexpr int kEditPointType = 66533;
constexpr int kGroupType = 65559;
constexpr int kPictureType = 65560;

bool isStandAloneShape(int t)
{
    return (t >= 65571 && t <= 65576) || (t >= 65578 && t <= 65580);
}

int controlKind(QGraphicsItem *item)
{
    if (!item || item->type() != kGroupType)
        return -1;
    auto *group = dynamic_cast<QItemGroup *>(item);
    return group ? group->kind() : -1;
}

bool isTableKind(int k)
{
    return k == 18 || k == 20 || k == 30 || k == 32 || k == 36 || k == 37;
}

bool isPathType(int t)
{
    return t == 65553 || t == 65555 || t == 65556 || t == 65561 || t == 65573 || t == 65575 || t == 65576
           || t == 65578;
}

bool isPolygonType(int t)
{
    return t == 65554 || t == 65574;
}

bool pointsDiffer(const QList<QPointF> &a, const QList<QPointF> &b)
{
    if (a.size() != b.size())
        return true;
    for (int i = 0; i < a.size(); ++i) {
        if (qAbs(a.at(i).x() - b.at(i).x()) > 1e-12 || qAbs(a.at(i).y() - b.at(i).y()) > 1e-12)
            return true;
    }
    return false;
}

bool polygonsDiffer(const QPolygonF &a, const QPolygonF &b)
{
    return pointsDiffer(QList<QPointF>(a.begin(), a.end()), QList<QPointF>(b.begin(), b.end()));
}

QString fixed1(double v)
{
    return QString::number(v, 'f', 1);
}

QString typeText(const char *english, const char *chinese)
{
    return englishUi ? VtlDrawScene::tr(english) : VtlDrawScene::tr(chinese);
}

} // namespace

VtlDrawScene::VtlDrawScene(QObject *parent) : QGraphicsScene(parent)
{
    // A screen holds a few thousand items at most; painting and hit tests walk them all in
    // less time than an index takes to re-sort the moved ones.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    // First of all slots, so every other one reads the new selection.
    connect(this, &QGraphicsScene::selectionChanged, this, [this] { selectionDirty = true; });
    connect(this, &QGraphicsScene::selectionChanged, this, &VtlDrawScene::selItemsChanged);
    connect(this, &VtlDrawScene::key_paste, this, &VtlDrawScene::Onkey_paste);
}

VtlDrawScene::~VtlDrawScene()
{
    // No signal may reach the slots of a scene half destroyed.
    disconnect(this, &QGraphicsScene::selectionChanged, this, &VtlDrawScene::selItemsChanged);
    if (selectionFrame && selectionFrame->scene() == this)
        selectionFrame = nullptr;
    for (VtlDrawTool *tool : std::as_const(VtlDrawTool::tools)) {
        if (tool->rubberItem && tool->rubberItem->scene() == this)
            tool->rubberItem = nullptr;
    }
    // Read items and waiting copies are in no scene: the scene owns them.
    qDeleteAll(pastedCopies);
    qDeleteAll(pasteSources);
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

QList<QGraphicsItem *> VtlDrawScene::stackedTopLevel(const QGraphicsScene *scene)
{
    if (!scene)
        return {};
    // Items that joined some other way than through this scene's addItem come first.
    const auto *own = qobject_cast<const VtlDrawScene *>(scene);
    QList<std::pair<QGraphicsItem *, quint64>> top;
    for (QGraphicsItem *item : unsortedItems(scene)) {
        if (!item->parentItem())
            top.append({item, own ? own->joinOrder.value(item) : 0});
    }
    std::stable_sort(top.begin(), top.end(), [](const auto &a, const auto &b) {
        const qreal za = a.first->zValue(), zb = b.first->zValue();
        return za != zb ? za < zb : a.second < b.second;
    });
    QList<QGraphicsItem *> list;
    list.reserve(top.size());
    for (const auto &entry : std::as_const(top))
        list << entry.first;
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
        return !item->parentItem() && item->type() != kHandleType && item->type() != kLockType;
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
    const bool aid = item->type() == kHandleType || item->type() == kLockType;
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
    const bool hasBase = (t >= 65551 && t <= 65556) || t == 65558 || t == 65559 || (t >= 65561 && t <= 65563)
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
        n += !item->parentItem() && item->type() != kHandleType && item->type() != kLockType ? 1 : 0;
    return n;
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
    ControlIds::setId(item, SceneHost::current()->nextFreeItemId(prefix));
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

// Every picture keeps the rectangle it covers now as the one it rescales from. Walked from
// the top-level items down, which spares sorting the handles in with them.
static void refreshPictureRectsBelow(QGraphicsItem *item)
{
    if (item->type() == kPictureType)
        static_cast<QPixmapItem *>(item)->setSceneRect(item->sceneBoundingRect());
    for (QGraphicsItem *child : item->childItems())
        refreshPictureRectsBelow(child);
}

void VtlDrawScene::refreshPictureRects()
{
    for (int i = 0; i < topItems.size(); ++i) {
        if (topItemAlive(i) && topItems.at(i)->scene() == this)
            refreshPictureRectsBelow(topItems.at(i));
    }
}

bool VtlDrawScene::topItemAlive(int i) const
{
    VtlDrawItemBase *base = topItemBases.value(i);
    return base ? VtlDrawItemBase::isLive(base) : VtlDrawItemBase::isLive(topItems.at(i));
}

void VtlDrawScene::rebuildTopItems()
{
    topItems.clear();
    topItemBases.clear();
    const QList<QGraphicsItem *> top = topLevelItems();
    for (QGraphicsItem *item : top) {
        const int t = item->type();
        if (t != kLockType && t != kHandleType && t != kGuideType && t != kEditPointType) {
            VtlDrawItemBase *base = drawBase(item);
            if (base)
                base->watchLive();
            else if (t == kPictureType)
                static_cast<QPixmapItem *>(item)->watchLive();
            topItems.append(item);
            topItemBases.append(base);
        }
    }
}

// --- handles and status ---

void VtlDrawScene::selItemsChanged()
{
    rebuildTopItems();
    updateTrackers(false);
    multiStatus();
    refreshItemStatus();
}

void VtlDrawScene::updateTrackers(bool repositionOnly)
{
    if (placementDeferred) {
        placementWanted = true;
        placementFull = placementFull || !repositionOnly;
        return;
    }
    placeHandles(repositionOnly, false);
}

void VtlDrawScene::placeDeferredHandles()
{
    if (!placementWanted)
        return;
    const bool full = placementFull;
    placementWanted = placementFull = false;
    placeHandles(!full, false);
}

// For the length of a release: every road out of it places the squares it asked for.
struct DeferredPlacement
{
    explicit DeferredPlacement(VtlDrawScene *s) : scene(s), outer(s->placementDeferred)
    {
        scene->placementDeferred = true;
    }
    ~DeferredPlacement()
    {
        scene->placementDeferred = outer;
        if (!outer)
            scene->placeDeferredHandles();
    }
    VtlDrawScene *scene;
    bool outer;
};

// With shiftOnly (a move gesture's steps), box handles that only moved with their item are
// drawn shifted instead of placed: the release places them.
void VtlDrawScene::placeHandles(bool repositionOnly, bool shiftOnly)
{
    for (int i = 0; i < topItems.size(); ++i) {
        // An item deleted since the last selection change is passed over, never reached.
        VtlDrawItemBase *base = topItemBases.at(i);
        if (!base || !VtlDrawItemBase::isLive(base))
            continue;
        QGraphicsItem *item = topItems.at(i);
        if (item->scene() != this)
            continue;
        const int t = item->type();
        if ((t == QRectItem::Type || t == 65571) && VtlItemData::name(item) == QLatin1String("BOUNDRECT"))
            continue;
        const bool selected = item->isSelected();
        if (selected) {
            const bool pointShape = t == 65553 || t == 65555 || t == 65556 || t == 65573 || t == 65575
                                    || t == 65576 || isPolygonType(t) || t == 65561 || t == 65578;
            // A placement of squares leaves the item as it is, so its box serves the padlock too.
            QRectF box;
            if (!pointShape) {
                box = item->sceneBoundingRect();
                if (shiftOnly && base->shiftTrackers(box))
                    handlesShifted = true;
                else
                    base->placeTrackers(box, this);
            } else if (auto *path = dynamic_cast<GraphicsPathItemExt *>(item)) {
                path->updateVertexTrackers(this);
                base->reattachTrackers(this);
                box = item->sceneBoundingRect();
            } else if (auto *poly = dynamic_cast<GraphicsPolygonItemNorExt *>(item)) {
                poly->updateVertexTrackers(this);
                base->reattachTrackers(this);
                box = item->sceneBoundingRect();
            } else if (auto *curve = dynamic_cast<GraphicsMultiPathItem *>(item)) {
                curve->updateVertexTrackers(this);
                base->reattachTrackers(this);
                box = item->sceneBoundingRect();
            } else {
                box = item->sceneBoundingRect();
                base->placeTrackers(box, this);
            }
            base->updateLockIcon(box.topLeft(), this, !(item->flags() & QGraphicsItem::ItemIsMovable));
        }
        if (!repositionOnly) {
            if (!selected)
                base->anchor = false;
            base->setTrackersVisible(selected);
        }
    }
}

void VtlDrawScene::refreshItemStatus()
{
    SceneHost *host = SceneHost::current();
    if (host->compiling())
        return;
    const QList<QGraphicsItem *> selected = selection();
    if (selected.isEmpty())
        return;
    if (VtlDrawScene *current = host->currentScene())
        host->setItemCount(current->topLevelCount());
    if (selected.size() == 1) {
        QGraphicsItem *item = selected.first();
        host->setItemTypeEnabled(true);
        QString text;
        switch (item->type()) {
        case 65551: case 65571: text = typeText("Rect", "矩形"); break;
        case 65552: case 65572: text = typeText("Ellipse", "椭圆"); break;
        case 65553: case 65573: text = typeText("Line", "直线"); break;
        case 65554: case 65574: text = typeText("Polygon", "多边形"); break;
        case 65555: case 65575: text = typeText("PolyLine", "折线"); break;
        case 65556: case 65576: text = typeText("FreeLine", "自由直线"); break;
        case 65558: text = typeText("StaticText", "静态文本"); break;
        case 65561: case 65578: text = typeText("Curve", "曲线"); break;
        case 65562: case 65579: text = typeText("RoundRect", "圆角矩形"); break;
        case 65563: case 65580: text = typeText("BasicArc", "基本扇形"); break;
        case kGroupType:
            if (auto *group = dynamic_cast<QItemGroup *>(item))
                text = group->typeName();
            break;
        default: break;
        }
        if (!text.isNull())
            host->setItemTypeText(text);
        showItemGeometry(item);
        return;
    }
    host->setItemTypeText(typeText("GraphicsGroup", "图形组"));
    double left = 10000, top = 10000, right = 0, bottom = 0;
    for (QGraphicsItem *item : selected) {
        const QRectF r = item->sceneBoundingRect();
        if (r.left() >= 0)
            left = qMin(left, r.left());
        if (r.top() >= 0)
            top = qMin(top, r.top());
        if (r.right() >= 0)
            right = qMax(right, r.right());
        if (r.bottom() >= 0)
            bottom = qMax(bottom, r.bottom());
    }
    host->setGeometryFields(fixed1(left), fixed1(top), fixed1(right - left), fixed1(bottom - top), false);
}

void VtlDrawScene::showItemGeometry(QGraphicsItem *item)
{
    if (!item || !isActive())
        return;
    const QRectF r = item->sceneBoundingRect();
    const QString x = r.left() < 0 ? QStringLiteral("0.0") : fixed1(r.left());
    const QString y = r.top() < 0 ? QStringLiteral("0.0") : fixed1(r.top());
    QSizeF size = r.size();
    switch (item->type()) {
    case 65551:
        if (auto *rect = dynamic_cast<QGraphicsRectItem *>(item))
            size = rect->rect().size();
        break;
    case 65552: case 65572:
        if (auto *ellipse = dynamic_cast<QGraphicsEllipseItem *>(item))
            size = ellipse->rect().size();
        break;
    case 65562:
        if (auto *rounded = dynamic_cast<QRoundedRect *>(item))
            size = QSizeF(rounded->width(), rounded->height());
        break;
    case 65563: case 65580:
        if (auto *arc = dynamic_cast<QArcItem *>(item)) {
            SceneHost::current()->setGeometryFields(fixed1(r.left()), fixed1(r.top()), fixed1(arc->width()),
                                                    fixed1(arc->height()), true);
            return;
        }
        break;
    default: break;
    }
    SceneHost::current()->setGeometryFields(x, y, fixed1(size.width()), fixed1(size.height()), false);
}

void VtlDrawScene::multiStatus()
{
    SceneHost *host = SceneHost::current();
    if (host->compiling() || selection().isEmpty())
        return;
    int index = qMax(host->stateComboIndex(), 0);
    int n = 0;
    for (int i = 0; i < topItems.size(); ++i) {
        QGraphicsItem *item = topItems.at(i);
        if (!topItemAlive(i) || item->parentItem() || !item->isSelected() || item->type() != kGroupType)
            continue;
        auto *group = classCast<QItemGroup>(item);
        if (!group)
            continue;
        n = qMax(n, int(group->stateNames().size()));
        index = qMax(group->currentState(), 0);
    }
    if (index >= n)
        index = 0;
    host->fillStateCombo(n, index);
}

void VtlDrawScene::Thing_property()
{
    if (QGraphicsItem *item = singleSelectedItem())
        SceneHost::current()->openItemProperty(item);
}

void VtlDrawScene::Onkey_paste(QGraphicsItem *, QGraphicsItem *)
{
    VtlDrawTool::currentType = VtlDrawTool::Placing;
}

// --- rendering for the compiler ---

bool VtlDrawScene::isSeparateControl(QGraphicsItem *item) const
{
    return SeparateControl::isSeparate(item, SceneHost::current()->languageCount());
}

void VtlDrawScene::hideForRender()
{
    const QList<QGraphicsItem *> top = topLevelItems();
    for (QGraphicsItem *item : top) {
        item->setSelected(false);
        const int k = controlKind(item);
        if (isStandAloneShape(item->type()) || k == 28 || k == 31 || k == 36) {
            if (VtlDrawItemBase *base = drawBase(item); base && base->lockIcon)
                base->lockIcon->hide();
        }
    }
    for (QGraphicsItem *item : top) {
        if (isSeparateControl(item))
            item->hide();
    }
}

void VtlDrawScene::restoreAfterRender()
{
    const QList<QGraphicsItem *> top = topLevelItems();
    for (QGraphicsItem *item : top) {
        const int k = controlKind(item);
        if (isStandAloneShape(item->type()) || k == 28 || k == 31 || k == 36) {
            VtlDrawItemBase *base = drawBase(item);
            if (base && base->lockIcon && !(item->flags() & QGraphicsItem::ItemIsMovable))
                base->lockIcon->show();
        }
    }
    for (QGraphicsItem *item : top) {
        if (isSeparateControl(item))
            item->show();
    }
}

void VtlDrawScene::setLockIconHiddenForRender(QGraphicsItem *item, bool on)
{
    const int k = controlKind(item);
    const bool listed = k == 10 || k == 11 || k == 12 || (k >= 14 && k <= 21) || k == 28 || k == 32 || k == 34
                        || k == 35 || k == 36 || k == 38 || k == 39 || k == 40 || k == 47 || k == 50 || k == 113;
    if (!listed || (item->flags() & QGraphicsItem::ItemIsMovable))
        return;
    VtlDrawItemBase *base = drawBase(item);
    if (base && base->lockIcon)
        base->lockIcon->setVisible(!on);
}

void VtlDrawScene::isolateItemForRender(QGraphicsItem *item, bool on)
{
    setLockIconHiddenForRender(item, on);
    if (on) {
        hideForRender();
        if (item)
            item->show();
    } else {
        restoreAfterRender();
    }
}

void VtlDrawScene::fitKeyboardToModel()
{
    double w = 0, h = 0;
    switch (PanelModel::size(SceneHost::current()->modelName())) {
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
                if (child->type() == kPictureType)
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
            if (VtlDrawTool *tool = VtlDrawTool::findTool(VtlDrawTool::currentType)) {
                tool->endDrawing(this);
            } else if (VtlDrawTool::currentType == VtlDrawTool::Placing && !SceneHost::current()->placingControl()) {
                // Pasted copies stop waiting; a control from its dialog waits on, for Esc.
                VtlDrawTool::currentType = VtlDrawTool::Select;
                VtlDrawTool::setViewCursor(this, Qt::ArrowCursor);
            }
        }
    }
    if (t == statusRefreshType()) {
        statusRefreshPosted = false;
        if (!SceneHost::current()->geometryFieldHasFocus() && isActive())
            refreshItemStatus();
        return true;
    }
    // The status follows every event, but is refreshed once a turn of the event loop, after
    // the turn's events: each refresh walks the whole selection, and a release of a drag came
    // with three.
    if (isActive() && !statusRefreshPosted) {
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

QBrush VtlDrawScene::patternBrush() const
{
    const double x = screenRect.x(), y = screenRect.y(), w = screenRect.width(), h = screenRect.height();
    const int p = nSceneKind == 2 ? fillPattern : fillPattern + 1;
    const QColor c1 = backColor, c2 = frontColor;
    auto linear = [&](QPointF a, QPointF b, bool symmetric, bool c1First) {
        QLinearGradient g(a, b);
        if (symmetric) {
            g.setColorAt(0, c2);
            g.setColorAt(0.5, c1);
            g.setColorAt(1, c2);
        } else {
            g.setColorAt(0, c1First ? c1 : c2);
            g.setColorAt(1, c1First ? c2 : c1);
        }
        return QBrush(g);
    };
    switch (p) {
    case 0: { QBrush b = backgroundBrush(); b.setColor(c1); b.setStyle(Qt::NoBrush); return b; }
    case 1: { QBrush b = backgroundBrush(); b.setColor(c1); b.setStyle(Qt::SolidPattern); return b; }
    case 2: return linear(QPointF(x, y + h), QPointF(x + w, y + h), false, false);
    case 3: return linear(QPointF(x, y + h), QPointF(x + w, y + h), true, false);
    case 4: return linear(QPointF(x + w, y), QPointF(x + w, y + h), false, false);
    case 5: return linear(QPointF(x + w, y), QPointF(x + w, y + h), true, false);
    case 6: return linear(QPointF(x, y), QPointF(x + w, y + h), false, false);
    case 7: return linear(QPointF(x, y), QPointF(x + w, y + h), true, false);
    case 8: return linear(QPointF(x, y + h), QPointF(x + w, y), false, true);
    case 9: return linear(QPointF(x, y + h), QPointF(x + w, y), true, false);
    case 10: return linear(QPointF(x + w, y), QPointF(x, y + h), false, true);
    case 11: return linear(QPointF(x, y), QPointF(x + w, y + h), false, true);
    case 12: {
        QRadialGradient g(QPointF(x + w / 2, y + h / 2), w / 2, QPointF(x + w / 2, y + h / 2));
        g.setColorAt(0, c1);
        g.setColorAt(1, c2);
        return QBrush(g);
    }
    default: return QBrush(Qt::NoBrush);
    }
}

void VtlDrawScene::drawBackground(QPainter *painter, const QRectF &)
{
    const QRectF r = screenRect;
    if (backgroundMode == 1) {
        if (pictureCache.isNull() || pictureDirty) {
            pictureDirty = false;
            if (!picturePath.isEmpty()) {
                QImage picture(picturePath);
                pictureCache = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
            }
        }
        if (!pictureCache.isNull() && r.width() > 0 && r.height() > 0) {
            painter->drawRect(r);
            painter->drawImage(QRect(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height())),
                               pictureCache, QRect(0, 0, pictureCache.width(), pictureCache.height()));
            QGraphicsScene::drawBackground(painter, r);
            return;
        }
    }
    if (backgroundMode == 0 || backgroundMode == 1) {
        const int p = nSceneKind == 2 ? fillPattern : fillPattern + 1;
        if (r.width() > 0 && r.height() > 0 && p >= 0 && p <= 12)
            painter->setBrush(patternBrush());
        painter->drawRect(r);
    }
    QGraphicsScene::drawBackground(painter, r);
}

void VtlDrawScene::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    if (event->modifiers() == Qt::ControlModifier) {
        if (event->delta() < 0)
            SceneHost::current()->zoomOut();
        else if (event->delta() > 0)
            SceneHost::current()->zoomIn();
    }
    QGraphicsScene::wheelEvent(event);
}

void VtlDrawScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (SceneHost::current()->compiling()) {
        event->ignore();
        return;
    }
    if (VtlDrawTool *tool = VtlDrawTool::findTool(VtlDrawTool::currentType))
        tool->mouseDoubleClickEvent(this, event);
    if (QGraphicsItem *item = itemAtPoint(this, event->scenePos()))
        emit DoubleClickItem(topAncestor(item));
    event->accept();
}

QList<QRectF> VtlDrawScene::childRects(QGraphicsItem *item) const
{
    QList<QRectF> rects;
    if (!item)
        return rects;
    for (QGraphicsItem *child : item->childItems()) {
        if (!VtlDrawItemBase::isEditorAid(child))
            rects << QRectF(child->pos(), child->boundingRect().size());
    }
    return rects;
}

namespace {
void clearGesture(VtlDrawScene *scene)
{
    scene->gestureItems.clear();
    scene->gestureOldPositions.clear();
}
} // namespace

void VtlDrawScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    SceneHost *host = SceneHost::current();
    const QPointF pos = event->scenePos();
    lastPointerPos = pointerPos = gestureStartPos = pos;
    clearGesture(this);

    if (QGraphicsItem *single = singleSelectedItem())
        host->fitItemPictures(single);
    refreshPictureRects();

    if (event->button() == Qt::LeftButton) {
        buttonDown = true;
        pressPos = pos;
        if (!host->compiling())
            compositePartHit();
        pressMargins.clear();
        if (QGraphicsItem *hit = itemAtPoint(this, pressPos)) {
            QGraphicsItem *top = topAncestor(hit);
            const bool wasSelected = top->isSelected();
            if (event->modifiers() == Qt::ControlModifier)
                top->setSelected(true);
            const QList<QGraphicsItem *> selected = selection();
            QRectF box;
            if (selected.contains(top)) {
                const QRectF area = containmentArea();
                double l = area.left() + area.width(), t = area.top() + area.height();
                double r = area.left(), b = area.top();
                for (QGraphicsItem *item : selected) {
                    setAnchorItem(item, false);
                    if (item->flags() & QGraphicsItem::ItemIsMovable) {
                        const QRectF s = item->sceneBoundingRect();
                        l = qMin(l, s.left());
                        t = qMin(t, s.top());
                        r = qMax(r, s.right());
                        b = qMax(b, s.bottom());
                    }
                }
                box = QRectF(QPointF(l, t), QPointF(r, b));
                if (selected.size() >= 2 && !selectionFrame && !host->compiling()) {
                    selectionFrame = new QRectItem(QRectF(l - 1, t - 1, box.width() + 1, box.height() + 1), nullptr);
                    selectionFrame->setPattern(0);
                    selectionFrame->setLineType(1);
                    // Drawn over the screen's own colour (a picture counts as light): black on a
                    // light screen, white on a dark one.
                    const QColor bg = backgroundMode == 0 && backColor.isValid() ? backColor : QColor(Qt::white);
                    selectionFrame->setLineColor(bg.lightness() >= 128 ? QColor(Qt::black) : QColor(Qt::white));
                    selectionFrame->setData(VtlItemData::Name, QStringLiteral("BOUNDRECT"));
                    addItemWithZ(selectionFrame, -1);
                    selectionFrame->setZValue(0);
                    // The frame has no handles and no status of its own: no refresh for it.
                    {
                        const QSignalBlocker quiet(this);
                        selectionFrame->setSelected(true);
                    }
                    selectionChangedQuietly();
                }
            } else {
                box = top->sceneBoundingRect();
            }
            pressMargins << pressPos.x() - box.left() << pressPos.y() - box.top() << pressPos.x() - box.right()
                         << pressPos.y() - box.bottom();
            top->setSelected(wasSelected);
        }
    }

    if (!isActive())
        return;
    // Nothing that changes the items happens while the compile thread reads them.
    if (host->compiling()) {
        event->accept();
        return;
    }
    pressDuplicate = nullptr;
    VtlDrawTool *tool = VtlDrawTool::findTool(VtlDrawTool::currentType);
    if (tool)
        tool->mousePressEvent(this, event);
    VtlDrawSelectTool *select = VtlDrawSelectTool::instance();
    if (VtlDrawTool::currentType == VtlDrawTool::Select && tool == select
        && select->gesture != VtlDrawSelectTool::GestureResize && event->button() == Qt::LeftButton)
        QGraphicsScene::mousePressEvent(event);
    if (host->placingControl() && VtlDrawTool::currentType == VtlDrawTool::Placing) {
        event->accept();
    } else {
        if (pastePending) {
            pressPos = pos;
            buttonDown = true;
            VtlDrawTool::setViewCursor(this, Qt::ArrowCursor);
            event->accept();
        }
        emit SingleClickItem();
    }
    recordGestureStart(event);
}

void VtlDrawScene::compositePartHit()
{
    QGraphicsItem *single = singleSelectedItem();
    const int k = controlKind(single);
    if (!isTableKind(k) && k != 22)
        return;
    auto *group = static_cast<QItemGroup *>(single);
    if (isTableKind(k)) {
        editedGroupRect = group->sceneBoundingRect();
        if (group->hitHandle(pressPos, editedGroupRect, true) > 0 || !editedGroupRect.contains(pressPos))
            return;
        // A locked control keeps its lines where they are.
        if (!(group->flags() & QGraphicsItem::ItemIsMovable))
            return;
        columnLines.clear();
        rowLines.clear();
        cellTexts.clear();
        bool grabbed = false;
        for (QGraphicsItem *child : group->childItems()) {
            if (VtlDrawItemBase::isEditorAid(child))
                continue;
            const QPointF p = child->scenePos() + child->boundingRect().topLeft();
            const QString name = VtlItemData::name(child);
            auto grab = [&](int mode, Qt::CursorShape cursor) {
                grabbed = true;
                editedGroupWasMovable = true;
                group->setFlag(QGraphicsItem::ItemIsMovable, false);
                if (QGraphicsView *view = SceneHost::current()->currentView())
                    view->setCursor(cursor);
                lineDragMode = mode;
                editedGroup = group;
                group->setData(142, 100);
                draggedLine = dynamic_cast<QLineItem *>(child);
                partRectsAtPress = childRects(group);
            };
            if (name.contains(QLatin1String("VLine"))) {
                const bool hit = !grabbed && pressPos.x() - 2 <= p.x() && p.x() < pressPos.x() + 2;
                columnLines.append({child, p, hit});
                if (hit)
                    grab(1, Qt::SplitHCursor);
            }
            if (name.contains(QLatin1String("HLine"))) {
                const bool hit = !grabbed && pressPos.y() - 2 <= p.y() && p.y() < pressPos.y() + 2;
                rowLines.append({child, p, hit});
                if (hit)
                    grab(2, Qt::SplitVCursor);
            }
            if (name.contains(QLatin1String("mTitleRect")))
                titleRectPart = child;
            if (name.contains(QLatin1String("mCloumRect")))
                columnRectPart = child;
            if (child->type() == 65558)
                cellTexts.append({child, p, true});
        }
        return;
    }
    for (QGraphicsItem *child : group->childItems()) {
        if (VtlItemData::name(child) != QLatin1String("mMain"))
            continue;
        const QRectF b = child->boundingRect();
        const QPointF corner = QPointF(b.right(), b.bottom()) + child->scenePos();
        if (qAbs(corner.x() - pressPos.x()) <= 4.0 && qAbs(corner.y() - pressPos.y()) <= 4.0) {
            if (QGraphicsView *view = SceneHost::current()->currentView())
                view->setCursor(Qt::SizeFDiagCursor);
            resizedMainWasMovable = group->flags() & QGraphicsItem::ItemIsMovable;
            group->setFlag(QGraphicsItem::ItemIsMovable, false);
            resizedMainPart = child;
            partRectsAtPress = childRects(child);
        }
        break;
    }
}

void VtlDrawScene::recordGestureStart(QGraphicsSceneMouseEvent *event)
{
    clearGesture(this);
    // A shape tool records its own undo step when it makes the shape; other buttons move nothing.
    if (editedGroup || VtlDrawTool::currentType != VtlDrawTool::Select || event->button() != Qt::LeftButton)
        return;
    gestureItems = selection();
    // A press on a handle square takes its item, as one on the item itself would.
    QGraphicsItem *hit = VtlDrawHandleLayer::ownerAt(this, event->scenePos());
    if (!hit)
        hit = itemAtPoint(this, event->scenePos());
    if (hit)
        gestureItems.append(hit);
    if (gestureItems.isEmpty())
        return;
    QGraphicsItem *first = gestureItems.first();
    gestureOldSize = first->boundingRect().size();
    gestureOldTopLeft = first->sceneBoundingRect().topLeft();
    gestureOldPositions.clear();
    if (gestureItems.size() == 2) {
        gestureOldPath = QPainterPath();
        gestureOldPolygon = QPolygonF();
        if (isPathType(first->type())) {
            if (auto *path = dynamic_cast<QGraphicsPathItem *>(first))
                gestureOldPath = path->path();
        } else if (isPolygonType(first->type())) {
            if (auto *poly = dynamic_cast<QGraphicsPolygonItem *>(first))
                gestureOldPolygon = poly->polygon();
        }
    }
    for (QGraphicsItem *item : std::as_const(gestureItems))
        gestureOldPositions << item->pos();
}

void VtlDrawScene::endLineDrag()
{
    if (editedGroup) {
        if (editedGroup->data(142).toInt() == 100 && editedGroupWasMovable) {
            editedGroupRect = editedGroup->sceneBoundingRect();
            editedGroup->setFlag(QGraphicsItem::ItemIsMovable, true);
            SceneHost::current()->pushCommand(
                new tableMovedCommand(this, editedGroup, childRects(editedGroup), partRectsAtPress, 1));
        }
        editedGroup->setData(142, 0);
        // Whatever happened, the drag is over: later gestures record again.
        editedGroup = nullptr;
    }
    if (draggedLine) {
        draggedLine = nullptr;
        lineDragMode = -1;
    }
}

void VtlDrawScene::refitPartPictures(QGraphicsItem *part)
{
    const QRectF r = part->sceneBoundingRect();
    for (QGraphicsItem *child : part->childItems()) {
        if (child->type() == kPictureType) {
            auto *picture = static_cast<QPixmapItem *>(child);
            picture->placeInSceneRect(r);
            picture->setPixmapSize(r);
        } else if (child->type() == QGraphicsSvgItem::Type) {
            const QRectF s = child->sceneBoundingRect();
            if (s.width() > 0 && s.height() > 0)
                child->setTransform(QTransform::fromScale(r.width() / s.width(), r.height() / s.height()), true);
            child->setPos(child->pos() + child->mapToParent(child->mapFromScene(r.topLeft())) - child->mapToParent(QPointF(0, 0)));
        }
    }
}

void VtlDrawScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    SceneHost *host = SceneHost::current();
    const DeferredPlacement placeOnce(this);
    // The squares of a drag go where the layer showed them, whatever road the release takes.
    if (handlesShifted) {
        handlesShifted = false;
        updateTrackers(true);
    }
    endLineDrag();
    if (resizedMainPart) {
        refitPartPictures(resizedMainPart);
        host->pushCommand(new tableMovedCommand(this, resizedMainPart, childRects(resizedMainPart),
                                                partRectsAtPress, 1));
        if (QGraphicsItem *control = topAncestor(resizedMainPart))
            control->setFlag(QGraphicsItem::ItemIsMovable, resizedMainWasMovable);
        resizedMainPart = nullptr;
    }
    titleRectPart = nullptr;
    columnRectPart = nullptr;
    for (QGraphicsItem *guide : std::as_const(guideLines)) {
        removeItemAndTrackers(guide);
        delete guide;
    }
    guideLines.clear();
    releasePos = event->scenePos();

    if (QGraphicsItem *single = singleSelectedItem()) {
        host->fitItemPictures(single);
        host->enableMultiCopy(true);
    } else {
        host->enableMultiCopy(false);
    }
    if (selectionFrame && selectionFrame->scene() == this) {
        {
            const QSignalBlocker quiet(this);
            selectionFrame->setSelected(false);
            removeItemAndTrackers(selectionFrame);
        }
        // The kept selection loses the frame alone; built again, it cost the release a walk
        // of the whole selection.
        if (selectionDirty || !cachedSelection.removeOne(selectionFrame))
            selectionChangedQuietly();
        // A move command may still list the frame, so it stays allocated.
        selectionFrame = nullptr;
    }
    refreshPictureRects();
    // Whatever road the release takes, the press's recording ends with it. Old positions
    // are listed only by a left press of the select tool that recorded its gesture.
    const bool recorded = !gestureOldPositions.isEmpty();
    if (!isActive()) {
        clearGesture(this);
        return;
    }

    if (event->button() != Qt::LeftButton) {
        QGraphicsView *view = firstView();
        if (releasePos.x() <= sceneRect().width() && releasePos.y() <= sceneRect().height() && view
            && view == host->currentView()) {
            if (QGraphicsItem *item = itemAtPoint(this, releasePos))
                topAncestor(item)->setSelected(true);
            const QString start = englishUi ? tr("Start") : tr("启动");
            clearGesture(this);
            // The menu paints the screen while it waits.
            placeDeferredHandles();
            if (sceneName != start)
                host->runSceneMenu(this);
            buttonDown = false;
            return;
        }
    }
    const QList<QGraphicsItem *> selected = selection();
    if (selected.isEmpty())
        host->setItemTypeText(tr("          "));
    else if (selected.size() == 1 && VtlItemData::kind(selected.first()) == 199)
        host->enableUngroup();

    const bool editing = !host->compiling();
    VtlSnapBox snapEdges;
    if (buttonDown && !selected.isEmpty() && editing) {
        buttonDown = false;
        keepSelectionInside(&snapEdges);
        if (selected.size() >= 2) {
            const bool anyAnchor = std::any_of(selected.begin(), selected.end(), isAnchorItem);
            if (!anyAnchor)
                setAnchorItem(selected.first(), true);
        }
        updateTrackers(false);
    }

    VtlDrawTool *tool = VtlDrawTool::findTool(VtlDrawTool::currentType);
    if (!tool && VtlDrawTool::currentType == VtlDrawTool::Placing) {
        if (event->button() == Qt::LeftButton)
            host->placePendingControl();
        // A control that is still not placed (another button, a compile running) waits on.
        if (!host->placingControl()) {
            VtlDrawTool::setViewCursor(this, Qt::ArrowCursor);
            VtlDrawTool::currentType = VtlDrawTool::Select;
        }
        if (VtlDrawTool *rect = VtlDrawTool::findTool(VtlDrawTool::Rect))
            rect->removeRubberRect(this);
    } else if (tool && editing) {
        VtlDrawSelectTool *select = VtlDrawSelectTool::instance();
        if (tool == select && select->gesture == VtlDrawSelectTool::GestureMove && !selection().isEmpty()
            && (qAbs(releasePos.x() - gestureStartPos.x()) > 1.0 || qAbs(releasePos.y() - gestureStartPos.y()) > 1.0))
            snapToNeighbour(&snapEdges);
        tool->mouseReleaseEvent(this, event);
    }
    if (editing && recorded)
        commitGesture(event);
    clearGesture(this);

    const QList<QGraphicsItem *> before = selection();
    QGraphicsScene::mouseReleaseEvent(event);

    QGraphicsItem *hit = itemAtPoint(this, pressPos);
    if (event->modifiers() == Qt::ControlModifier) {
        const QList<QGraphicsItem *> now = selection();
        if (now.size() >= 2) {
            for (QGraphicsItem *item : now)
                setAnchorItem(item, false);
            setAnchorItem(now.first(), true);
        } else if (now.size() == 1) {
            setAnchorItem(now.first(), false);
        }
        if (!now.isEmpty())
            updateTrackers(true);
    } else if (hit && before.contains(topAncestor(hit)) && before.size() >= 2) {
        for (QGraphicsItem *item : before) {
            item->setSelected(true);
            setAnchorItem(item, false);
        }
        setAnchorItem(topAncestor(hit), true);
        updateTrackers(true);
    }
    update(QRectF());
    host->previewWindow();
    buttonDown = false;
    pressDuplicate = nullptr;
}

void VtlDrawScene::commitGesture(QGraphicsSceneMouseEvent *event)
{
    if (gestureItems.isEmpty() || event->button() != Qt::LeftButton)
        return;
    QGraphicsItem *first = gestureItems.first();
    QPainterPath newPath;
    QPolygonF newPolygon;
    if (gestureItems.size() == 2) {
        if (isPathType(first->type())) {
            if (auto *path = dynamic_cast<QGraphicsPathItem *>(first))
                newPath = path->path();
        } else if (isPolygonType(first->type())) {
            if (auto *poly = dynamic_cast<QGraphicsPolygonItem *>(first))
                newPolygon = poly->polygon();
        }
    }
    QList<QPointF> newPositions;
    newPositions.reserve(gestureItems.size());
    for (QGraphicsItem *item : std::as_const(gestureItems))
        newPositions << item->pos();
    if (!newPath.isEmpty() && !gestureOldPath.isEmpty() && newPath != gestureOldPath) {
        emit lineItemDrag(this, first, gestureOldPath, newPath);
        return;
    }
    if (!newPolygon.isEmpty() && !gestureOldPolygon.isEmpty() && polygonsDiffer(newPolygon, gestureOldPolygon)) {
        emit polygonDrag(this, first, gestureOldPolygon, newPolygon);
        return;
    }
    const QSizeF size = first->boundingRect().size();
    if (!qFuzzyCompare(size.width(), gestureOldSize.width()) || !qFuzzyCompare(size.height(), gestureOldSize.height())) {
        emit itemResize(this, first, gestureOldSize, gestureOldTopLeft);
        return;
    }
    if (pressDuplicate && pressDuplicate == first) {
        // Undoing the add takes the copy away wherever it was dragged; redo puts it back there.
        return;
    }
    if (pointsDiffer(newPositions, gestureOldPositions)) {
        // The item under the press point, recorded after the selection, is often a selected
        // item again: list each once. The selection lists each item once already.
        QList<QGraphicsItem *> moved = gestureItems;
        QList<QPointF> old = gestureOldPositions;
        if (moved.size() >= 2 && moved.indexOf(moved.last()) < moved.size() - 1) {
            moved.removeLast();
            old.removeLast();
        }
        emit itemsMoved(this, moved, old);
    }
}

namespace {
struct EdgeBox {
    int l, t, r, b;
};

EdgeBox truncatedBox(const QRectF &r)
{
    return {int(std::trunc(r.left())), int(std::trunc(r.top())), int(std::trunc(r.right())),
            int(std::trunc(r.bottom()))};
}

void widen(VtlSnapBox &box, const EdgeBox &e)
{
    box.l = qMin(box.l, e.l);
    box.t = qMin(box.t, e.t);
    box.r = qMax(box.r, e.r);
    box.b = qMax(box.b, e.b);
}
} // namespace

void VtlDrawScene::keepSelectionInside(VtlSnapBox *edges)
{
    const QList<QGraphicsItem *> selected = selection();
    if (selected.isEmpty())
        return;
    QRectF box = selected.first()->sceneBoundingRect();
    const EdgeBox first = truncatedBox(box);
    VtlSnapBox snap{first.l, first.t, first.r, first.b, true};
    for (QGraphicsItem *item : selected) {
        if (item->flags() & QGraphicsItem::ItemIsMovable) {
            const QRectF r = item->sceneBoundingRect();
            box |= r;
            widen(snap, truncatedBox(r));
        }
    }
    const QRectF area = containmentArea();
    QPointF shift;
    if (box.left() < area.left())
        shift.rx() += area.left() - box.left();
    if (box.top() < area.top())
        shift.ry() += area.top() - box.top();
    if (box.right() > area.right())
        shift.rx() += area.right() - box.right();
    if (box.bottom() > area.bottom())
        shift.ry() += area.bottom() - box.bottom();
    if (shift.isNull()) {
        if (edges)
            *edges = snap;
        return;
    }
    for (QGraphicsItem *item : selected)
        item->setPos(item->scenePos() + shift);
}

// Which neighbour edge the selection stopped one pixel short of: vertical case 1..4 and
// horizontal case 1..4 (0 none), with the edge found.
// The selection's edges are taken from known when it holds them.
static void findSnap(VtlDrawScene *scene, int &vCase, int &vEdge, int &hCase, int &hEdge,
                     const VtlSnapBox *known = nullptr)
{
    vCase = hCase = 0;
    const QList<QGraphicsItem *> selected = scene->selection();
    if (selected.isEmpty())
        return;
    VtlSnapBox box;
    if (known && known->valid) {
        box = *known;
    } else {
        const EdgeBox first = truncatedBox(selected.first()->sceneBoundingRect());
        box = {first.l, first.t, first.r, first.b, true};
        for (QGraphicsItem *item : selected) {
            if (item->flags() & QGraphicsItem::ItemIsMovable)
                widen(box, truncatedBox(item->sceneBoundingRect()));
        }
    }
    const double dy = scene->lastPointerPos.y() - scene->pointerPos.y();
    const double dx = scene->lastPointerPos.x() - scene->pointerPos.x();
    QList<EdgeBox> others;
    for (int i = 0; i < scene->topItems.size(); ++i) {
        if (!scene->topItemAlive(i))
            continue;
        QGraphicsItem *item = scene->topItems.at(i);
        if (!item->isSelected() && !VtlDrawItemBase::isEditorAid(item) && item != VtlDrawScene::selectionFrame)
            others << truncatedBox(item->sceneBoundingRect());
    }
    for (const EdgeBox &n : std::as_const(others)) {
        if (dy > 0 && n.t == box.t - 1) { vCase = 1; vEdge = n.t; break; }
        if (dy < 0 && n.t == box.t + 1) { vCase = 2; vEdge = n.t; break; }
        if (dy > 0 && n.b == box.b - 1) { vCase = 3; vEdge = n.b; break; }
        if (dy < 0 && n.b == box.b + 1) { vCase = 4; vEdge = n.b; break; }
    }
    for (const EdgeBox &n : std::as_const(others)) {
        if (dx < 0 && n.l == box.l + 1) { hCase = 1; hEdge = n.l; break; }
        if (dx < 0 && n.r == box.r + 1) { hCase = 2; hEdge = n.r; break; }
        if (dx > 0 && n.l == box.l - 1) { hCase = 3; hEdge = n.l; break; }
        if (dx > 0 && n.r == box.r - 1) { hCase = 4; hEdge = n.r; break; }
    }
}

void VtlDrawScene::snapToNeighbour(const VtlSnapBox *edges)
{
    int vCase, vEdge = 0, hCase, hEdge = 0;
    findSnap(this, vCase, vEdge, hCase, hEdge, edges);
    const QList<QGraphicsItem *> selected = selection();
    if (vCase) {
        for (QGraphicsItem *item : selected) {
            if (!(item->flags() & QGraphicsItem::ItemIsMovable))
                continue;
            const QRectF s = item->sceneBoundingRect();
            const QRectF b = item->boundingRect();
            switch (vCase) {
            case 1: case 3: item->setY(std::trunc(s.top() - 1) - b.top()); break;
            case 2: item->setY(std::trunc(s.top() + 1) - b.top()); break;
            case 4: item->setY(item->y() + std::trunc(s.bottom() + 1) - s.bottom()); break;
            }
        }
        updateTrackers(false);
    }
    if (hCase) {
        for (QGraphicsItem *item : selected) {
            if (!(item->flags() & QGraphicsItem::ItemIsMovable))
                continue;
            const QRectF s = item->sceneBoundingRect();
            const QRectF b = item->boundingRect();
            switch (hCase) {
            case 1: item->setX(std::trunc(s.left() + 1) - b.left()); break;
            case 3: item->setX(std::trunc(s.left() - 1) - b.left()); break;
            case 2: item->setX(item->x() + std::trunc(s.right() + 1) - s.right()); break;
            case 4: item->setX(item->x() + std::trunc(s.right() - 1) - s.right()); break;
            }
        }
        updateTrackers(false);
    }
}

void VtlDrawScene::showGuideLines()
{
    int vCase, vEdge = 0, hCase, hEdge = 0;
    findSnap(this, vCase, vEdge, hCase, hEdge);
    const QRectF area = containmentArea();
    auto addGuide = [this](QPointF a, QPointF b) {
        QPainterPath path(a);
        path.lineTo(b);
        auto *line = new QLineItem(path, nullptr);
        line->setFlag(QGraphicsItem::ItemIsSelectable, false);
        line->setFlag(QGraphicsItem::ItemIsMovable, false);
        line->setLineType(1);
        line->setLineColor(QColor(0, 255, 255, 255));
        guideLines.append(line);
        addItemWithZ(line, -1);
    };
    if (vCase)
        addGuide(QPointF(area.left(), vEdge), QPointF(area.right(), vEdge));
    if (hCase)
        addGuide(QPointF(hEdge, area.top()), QPointF(hEdge, area.bottom()));
}

bool VtlDrawScene::clampLine(double &pos, double delta, const QVector<double> &lines, int i, double lo0,
                             double hi0) const
{
    const int n = lines.size();
    double lo, hi;
    if (n == 1) {
        lo = lo0 + 10;
        hi = hi0 - 10;
        pos = qBound(lo, pos, hi);
        return true;
    }
    lo = i == 0 ? lo0 + 10 : lines.at(i - 1) + 10;
    hi = i == n - 1 ? hi0 - 10 : lines.at(i + 1) - 10;
    if (pos <= lo) {
        if (pos >= hi || delta < 0)
            return false;
        pos = lo;
    } else if (pos >= hi) {
        if (delta > 0)
            return false;
        pos = hi;
    }
    return true;
}

void VtlDrawScene::moveEditedPart(QGraphicsSceneMouseEvent *)
{
    if (draggedLine && buttonDown && (lineDragMode == 1 || lineDragMode == 2)) {
        const bool columns = lineDragMode == 1;
        const QVector<PartEntry> &entries = columns ? columnLines : rowLines;
        QVector<double> at;
        int i = -1;
        for (int k = 0; k < entries.size(); ++k) {
            at << (columns ? entries.at(k).scenePos.x() : entries.at(k).scenePos.y());
            if (i < 0 && entries.at(k).hit)
                i = k;
        }
        if (i < 0)
            return;
        double pos = columns ? pointerPos.x() : pointerPos.y();
        const double delta = columns ? pointerPos.x() - lastPointerPos.x() : pointerPos.y() - lastPointerPos.y();
        const double lo0 = columns ? editedGroupRect.left() : editedGroupRect.top();
        const double hi0 = columns ? editedGroupRect.right() : editedGroupRect.bottom();
        if (!clampLine(pos, delta, at, i, lo0, hi0))
            return;
        const QRectF b = draggedLine->sceneBoundingRect();
        if (columns) {
            pointerPos.setX(pos);
            draggedLine->moveBy(pos - b.left(), 0);
        } else {
            pointerPos.setY(pos);
            draggedLine->moveBy(0, pos - b.top());
        }
        return;
    }
    if (resizedMainPart && buttonDown) {
        const QRectF m = resizedMainPart->sceneBoundingRect();
        const QRectF k = topAncestor(resizedMainPart)->sceneBoundingRect();
        ItemPropertyEditor editor(resizedMainPart);
        const double h = pointerPos.y() - m.top();
        if (h > 20.0 && pointerPos.y() < k.bottom())
            editor.setHeight(h);
        const double w = pointerPos.x() - m.left();
        if (w > 20.0 && pointerPos.x() < k.right())
            editor.setWidth(w);
    }
}

void VtlDrawScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!isActive())
        return;
    SceneHost *host = SceneHost::current();
    for (QGraphicsItem *guide : std::as_const(guideLines)) {
        removeItemAndTrackers(guide);
        delete guide;
    }
    guideLines.clear();
    lastPointerPos = pointerPos;
    pointerPos = event->scenePos();
    const bool editing = !host->compiling();
    if (editing)
        moveEditedPart(event);

    VtlDrawSelectTool *select = VtlDrawSelectTool::instance();
    if (editing && buttonDown && !selection().isEmpty() && VtlDrawTool::currentType == VtlDrawTool::Select) {
        const QList<QGraphicsItem *> selected = selection();
        QRectF box = selected.first()->sceneBoundingRect();
        for (QGraphicsItem *item : selected) {
            if (item->flags() & QGraphicsItem::ItemIsMovable)
                box |= item->sceneBoundingRect();
        }
        const QRectF area = containmentArea();
        const QPointF p = QCursor::pos();
        const QPointF s = event->scenePos();
        auto margin = [this](int k) { return pressMargins.size() > k ? pressMargins.at(k) : 0.0; };
        if (box.left() < area.left() - 1.0)
            QCursor::setPos(int(std::trunc(std::trunc(area.left() + p.x() - s.x()) + margin(0))), int(p.y()));
        if (box.top() < area.top() - 1.0)
            QCursor::setPos(int(p.x()), int(std::trunc(std::trunc(area.top() + p.y() - s.y()) + margin(1))));
        if (area.right() + 1.0 < box.right())
            QCursor::setPos(int(std::trunc(std::trunc(area.right() + p.x() - s.x()) + margin(2))), int(p.y()));
        if (area.bottom() + 1.0 < box.bottom())
            QCursor::setPos(int(p.x()), int(std::trunc(std::trunc(area.bottom() + p.y() - s.y()) + margin(3))));
        if (select->gesture == VtlDrawSelectTool::GestureMove && (selected.first()->flags() & QGraphicsItem::ItemIsMovable)
            && (qAbs(pointerPos.x() - gestureStartPos.x()) > 1.0 || qAbs(pointerPos.y() - gestureStartPos.y()) > 1.0))
            showGuideLines();
    }

    VtlDrawTool *tool = VtlDrawTool::findTool(VtlDrawTool::currentType);
    if (!tool) {
        if (VtlDrawTool::currentType == VtlDrawTool::Placing) {
            VtlDrawTool *rect = VtlDrawTool::findTool(VtlDrawTool::Rect);
            if (rect && buttonDown)
                rect->showRubberRect(event->scenePos(), this);
            VtlDrawTool::setViewCursor(this, Qt::CrossCursor);
        }
    } else if (editing) {
        tool->mouseMoveEvent(this, event);
        QGraphicsScene::mouseMoveEvent(event);
        if (VtlDrawTool::currentType == VtlDrawTool::Select && buttonDown && !selection().isEmpty())
            placeHandles(true, select->gesture == VtlDrawSelectTool::GestureMove);
    }
    if (pastePending)
        VtlDrawTool::setViewCursor(this, Qt::CrossCursor);
    host->showPointerText(QStringLiteral("x=%1,y=%2").arg(event->scenePos().x()).arg(event->scenePos().y()));
}
