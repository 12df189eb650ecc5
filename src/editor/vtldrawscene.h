#pragma once
#include <QColor>
#include <QEvent>
#include <QGraphicsScene>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QVector>
#include <atomic>

#include "core/controlcontext.h"
#include "core/msgtype.h"
#include "core/macrotrigger.h"
#include "items/vtldrawitembase.h"

class QItemGroup;
class QLineItem;
class QRectItem;
class QKeyEvent;
class SceneHost;

// The truncated edges of the selection's box, as the snap compares them.
struct VtlSnapBox
{
    int l = 0, t = 0, r = 0, b = 0;
    bool valid = false;
};

// The scene of one screen, window or custom keyboard: its items in z order with their
// handles and lock pictures, its background, and the gesture state that the scene's pointer
// handlers share with the drawing tools (docs/screen-editor.md).
class VtlDrawScene : public QGraphicsScene, public ControlContextSource, public TopLevelKeeper
{
    Q_OBJECT
public:
    explicit VtlDrawScene(QObject *parent = nullptr);
    ~VtlDrawScene() override;

    // The editor that hosts this scene (its tools, undo stack and, through frame(), the
    // window), handed by the project it joins; without one the stand-in. Never null.
    SceneHost *host() const;
    void setHost(SceneHost *host) { ownHost = host; }
    // The context of the project the scene belongs to, handed with the host; null outside one.
    const ControlContext *controlContext() const override { return ownContext; }
    void setControlContext(const ControlContext *context) { ownContext = context; }

    // --- the screen (streamed by the scene stream) ---
    QString sceneName;
    int nSceneKind = 0;          // 0 screen, 1 window, 2 custom keyboard
    QString sceneNumber;         // three decimal digits
    QRectF screenRect;
    QColor backColor;
    QColor frontColor;
    int backgroundMode = 0;      // 0 colour or gradient, 1 picture, other: none
    int fillPattern = 0;
    QString picturePath;
    bool centered = false;
    QPoint windowPos;
    bool closeButton = false;
    bool windowFlag = false;           // carried unchanged
    bool sceneFlag = false;            // carried unchanged
    QList<MacroTrigger> macroTriggers;
    bool startScreen = false;
    qint32 sceneValues[3] = {};        // carried unchanged

    // --- working state ---
    QImage pictureCache;
    bool pictureDirty = true;
    QVector<QGraphicsItem *> topItems;
    // The mix-in part of each entry of topItems (null for pictures and other items).
    QVector<VtlDrawItemBase *> topItemBases;
    bool bCtrlDragCopy = true;   // Ctrl+press on the selected item duplicates it

    // The pointer gesture (press, moves, release).
    bool buttonDown = false;
    QPointF pressPos;
    QPointF gestureStartPos;
    QPointF releasePos;
    QPointF lastPointerPos;
    QPointF pointerPos;
    QVector<double> pressMargins;
    QList<QGraphicsItem *> gestureItems;
    QList<QPointF> gestureOldPositions;
    QSizeF gestureOldSize;
    QPointF gestureOldTopLeft;
    QPainterPath gestureOldPath;
    QPolygonF gestureOldPolygon;
    QList<QGraphicsItem *> guideLines;
    // The copy a Ctrl-press made: its add step also covers the drag that follows.
    QGraphicsItem *pressDuplicate = nullptr;

    // A column or row line of a table-like control dragged in place.
    struct PartEntry {
        QGraphicsItem *item = nullptr;
        QPointF scenePos;
        bool hit = false;
    };
    QItemGroup *editedGroup = nullptr;
    bool editedGroupWasMovable = false;
    QRectF editedGroupRect;
    int lineDragMode = -1;
    QLineItem *draggedLine = nullptr;
    QVector<PartEntry> columnLines;
    QVector<PartEntry> rowLines;
    QVector<PartEntry> cellTexts;
    QGraphicsItem *titleRectPart = nullptr;
    QGraphicsItem *columnRectPart = nullptr;
    QGraphicsItem *resizedMainPart = nullptr;
    bool resizedMainWasMovable = false;
    QList<QRectF> partRectsAtPress;

    // Pasted copies wait for the click that places them.
    bool pastePending = false;
    // The items read by the last paste (never in a scene; they give the layout) and the
    // copies waiting to be placed, one per read item, in the same order.
    QList<QGraphicsItem *> pasteSources;
    QList<QGraphicsItem *> pastedCopies;

    // An arrow-key nudge, from the key press to its release.
    QList<QGraphicsItem *> keyMoveItems;
    QList<QPointF> keyMoveOldPositions;
    QList<QPointF> keyMoveNewPositions;

    // The frame around a pressed multiple selection; one for all scenes.
    static QRectItem *selectionFrame;

    // --- items ---
    // The scene keeps no index: with one, every step of a drag re-sorted thousands of moved
    // items. Qt's items() of a scene without an index lists them in no stable order; this one
    // lists them in stacking order (stackedItems, for code that holds a QGraphicsScene).
    using QGraphicsScene::items;
    QList<QGraphicsItem *> items(Qt::SortOrder order = Qt::DescendingOrder) const;
    // Every item of the scene, children included, in stacking order. Items of equal z stack in
    // the order they joined the scene.
    static QList<QGraphicsItem *> stackedItems(const QGraphicsScene *scene, Qt::SortOrder order = Qt::DescendingOrder);
    // The top-level items alone (editor aids too), bottom first, in the order stackedItems
    // gives them: what walks controls in stacking order needs no sort of their children.
    static QList<QGraphicsItem *> stackedTopLevel(const QGraphicsScene *scene);
    // The same without the editor aids; a drawing scene's from its kept list (keptTopLevel),
    // not from a walk over every part of every control. Descending: topmost first, as
    // topLevelItems lists them.
    static QList<QGraphicsItem *> stackedTopLevelButAids(const QGraphicsScene *scene,
                                                         Qt::SortOrder order = Qt::AscendingOrder);
    // Every item, children included, as the scene keeps them: in no set order, and unsorted
    // (cheap) for a scene without an index.
    QList<QGraphicsItem *> unsortedItems() const { return unsortedItems(this); }
    static QList<QGraphicsItem *> unsortedItems(const QGraphicsScene *scene);
    // Qt's, noting the order items join in, which Qt keeps to itself.
    void addItem(QGraphicsItem *item);
    // Tells the items added since the last pass of the event loop that they are shown, as Qt
    // does a pass later: done while a scene just read is still in the cache, it costs a
    // fraction of that pass's walk over every item of every scene of an opened project.
    void polishAddedItems();
    void removeItem(QGraphicsItem *item);
    QList<QGraphicsItem *> topLevelItems() const;
    // What itemAt(pos, device) gives, visiting only the top-level items whose bounds (their
    // descendants' included) cover the point: Qt's itemAt walks every item of a scene without
    // an index, thousands at each release of a drag. A shape whose hit test this does not
    // repeat (opacity, clipping to a shape, a transform it ignores) gets Qt's own answer.
    static QGraphicsItem *itemAtPoint(const QGraphicsScene *scene, const QPointF &pos,
                                      const QTransform &device = QTransform());
    void addItemWithZ(QGraphicsItem *item, double z = -1);
    // Room for count more items to join without the join order growing at each.
    void reserveItems(qsizetype count) { joinOrder.reserve(joinOrder.size() + count); }
    double topZValue() const;
    void removeItemAndTrackers(QGraphicsItem *item);
    void setScreenRect(const QRectF &rect);
    QGraphicsItem *singleSelectedItem() const;
    // Active, or shown in a visible view: the pointer and the status follow it.
    bool takesInput() const;
    // What selectedItems() lists, kept from one selection change to the next: Qt builds that
    // list anew from a set at every call, thousands of items at every step of a drag. Code
    // that changes the selection with the scene's signals blocked calls selectionChangedQuietly.
    QList<QGraphicsItem *> selection() const;
    void selectionChangedQuietly() { selectionDirty = true; }
    // topLevelItems().size(), without sorting them.
    int topLevelCount() const;
    // The top-level items but the editor's aids, in no set order: what a save walks. Kept from one
    // call to the next while no item joins or leaves the scene and none of its items lets go
    // of a part (partReleased), so a save walks every part of every control only on a screen
    // changed since the last. The kept list is guarded, so a save on the compile thread may ask.
    QList<QGraphicsItem *> keptTopLevel() const;
    void partReleased() override { partReleases.fetch_add(1, std::memory_order_relaxed); }
    static QGraphicsItem *topAncestor(QGraphicsItem *item);
    // The mix-in part of the item types that carry one; null for every other item.
    static VtlDrawItemBase *drawBase(QGraphicsItem *item);
    // Mode 1 bottom, 2 one down, 3 one up, 4 top; then z values n..1 from the top down.
    void changeItemZOrder(QGraphicsItem *item, int mode);
    static bool isAnchorItem(QGraphicsItem *item);
    static void setAnchorItem(QGraphicsItem *item, bool on);
    // Gives a control a fresh numbered ID text (entry 19 of its string list), as the host of
    // its scene numbers it.
    static void renewItemId(QGraphicsItem *item);

    // Whether entry i of topItems still exists (items may be deleted between selections).
    bool topItemAlive(int i) const;

    // --- handles and status ---
    // Each locked top-level item shows its padlock. An open shows them at once in a scene a
    // view already shows, and leaves the rest for the first view each gets (showLocksWhenViewed):
    // a project's thousands of locked controls on screens nobody has opened cost it as many
    // items.
    void showLocks();
    void showLocksWhenViewed();
    bool locksAwaitView() const { return locksWanted; }
    void updateTrackers(bool repositionOnly);
    void repositionTrackers() { updateTrackers(true); }
    void refreshItemStatus();
    // The event that refreshes the status once a turn of the event loop.
    static QEvent::Type statusRefreshType();
    void showItemGeometry(QGraphicsItem *item);

    // --- rendering for the compiler ---
    void hideForRender();
    void restoreAfterRender();
    void isolateItemForRender(QGraphicsItem *item, bool on);
    bool isSeparateControl(QGraphicsItem *item) const;
    void setLockIconHiddenForRender(QGraphicsItem *item, bool on);

    void fitKeyboardToModel();

    // --- clipboard (vtldrawscene_clipboard.cpp) ---
    static const QString kClipboardFormat;   // "Vantrel_Item"
    void copyToClipboard();
    void cutToClipboard();
    // Reads the clipboard's block into copies waiting to be placed; a damaged block is
    // refused with a message and changes nothing.
    void pasteFromClipboard();
    // The block of the items, in ascending z order; a cut also writes SVG pictures' records.
    static QByteArray clipboardBlock(QList<QGraphicsItem *> items, bool cut);
    // Every record of a block, or false (with nothing left behind) when any is damaged.
    static bool readClipboardBlock(const QByteArray &block, QList<QGraphicsItem *> *items, QString *error);
    // One record after its code; null for an SVG record (consumed) or a damaged record
    // (the stream's status then tells).
    static QGraphicsItem *createItemFromStream(QDataStream &in, int typeCode);

    // --- arrangement (vtldrawscene_arrange.cpp) ---
    void alignLeft();
    void alignRight();
    void alignTop();
    void alignBottom();
    void alignHCenter();
    void alignVCenter();
    void distributeHorizontally();
    void distributeVertically();
    void sameWidthHeight();
    void sameHeight();
    void sameWidth();
    // Mode 1 horizontal, 2 vertical; only stand-alone lines without an end arrow and polygons.
    void mirrorItem(int mode);
    void lockSelection(bool locked);
    void selectAllItems();
    void reverseSelection();
    // Selects what setSelectionArea takes for a rectangle of the scene, and only that.
    void selectArea(const QRectF &area);

    // --- keys (vtldrawscene_keys.cpp); the view hands Tab over to them ---
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

    // The area a dragged selection is kept in.
    QRectF containmentArea() const;
    QGraphicsView *firstView() const;

signals:
    void itemsMoved(VtlDrawScene *scene, QList<QGraphicsItem *> items, QList<QPointF> oldPositions);
    void itemResize(VtlDrawScene *scene, QGraphicsItem *item, QSizeF oldSize, QPointF oldTopLeft);
    void lineItemDrag(VtlDrawScene *scene, QGraphicsItem *item, QPainterPath oldPath, QPainterPath newPath);
    void polygonDrag(VtlDrawScene *scene, QGraphicsItem *item, QPolygonF oldPolygon, QPolygonF newPolygon);
    void key_paste(QGraphicsItem *a, QGraphicsItem *b);
    void DoubleClickItem(QGraphicsItem *item);
    void SingleClickItem();
    void Messageout(QString text, MSG_TYPE type, MsgOutPut *location);

public slots:
    // Refreshes the selection's handles, the state combo and the type name.
    void selItemsChanged();
    void multiStatus();
    void Thing_property();
    void Onkey_paste(QGraphicsItem *a, QGraphicsItem *b);

protected:
    bool event(QEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    // tops (top-level items, in the scene's own order) by z, then by the order they joined.
    static QList<QGraphicsItem *> stacked(const VtlDrawScene *own, const QList<QGraphicsItem *> &tops);
    SceneHost *ownHost = nullptr;
    const ControlContext *ownContext = nullptr;
    QHash<const QGraphicsItem *, quint64> joinOrder;
    quint64 joinCount = 0;
    mutable QList<QGraphicsItem *> cachedSelection;
    mutable bool selectionDirty = true;
    // Set while the scene announces a selection it has just read into cachedSelection, so the
    // announcement does not make the slots read it again.
    bool selectionKept = false;
    // keptTopLevel's list, the scene's list of items it was taken from (held, so any change
    // Qt makes to that list gives a new one) and the count of released parts then.
    mutable QMutex keptTopMutex;
    mutable QList<QGraphicsItem *> keptTop;
    mutable QList<QGraphicsItem *> keptTopFrom;
    mutable quint64 keptTopReleases = 0;
    mutable bool keptTopValid = false;
    std::atomic<quint64> partReleases{0};
    bool statusRefreshPosted = false;
    bool locksWanted = false;

    void compositePartHit();
    void refreshPictureRects();
    void rebuildTopItems();
    void placeHandles(bool repositionOnly);
    // While a release runs, updateTrackers only notes what it was asked (a full placement when
    // any call asked for one) and the squares are placed once, when the release ends: each
    // placement walks every selected item, and a release asked for up to three.
    bool placementDeferred = false;
    bool placementWanted = false;
    bool placementFull = false;
    void placeDeferredHandles();
    friend struct DeferredPlacement;
    // selectArea without the signal; whether the selection changed. repaintWhole: a change
    // repaints the whole screen rather than each item that changed.
    bool selectAreaQuietly(const QRectF &area, bool repaintWhole = false);

    void recordGestureStart(QGraphicsSceneMouseEvent *event);
    void commitGesture(QGraphicsSceneMouseEvent *event);
    // Shifts the selection into the screen. Unless it shifted anything, it leaves in edges the
    // whole-pixel box the snap looks for, so the release's snap walks the selection once.
    void keepSelectionInside(VtlSnapBox *edges = nullptr);
    void snapToNeighbour(const VtlSnapBox *edges = nullptr);
    void showGuideLines();
    void moveEditedPart(QGraphicsSceneMouseEvent *event);
    bool clampLine(double &pos, double delta, const QVector<double> &lines, int i, double lo0, double hi0) const;
    void refitPartPictures(QGraphicsItem *part);
    QList<QRectF> childRects(QGraphicsItem *item) const;
    QBrush patternBrush() const;
    void showSceneMenu();
    void endLineDrag();
    void alignEdges(int edge);
    void centre(bool vertical);
    void distribute(bool vertical);
    void sameSize(int mode);
};
