#pragma once
#include <QBrush>
#include <QCursor>
#include <QPen>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QVariant>
#include <QVector>

#include <QGraphicsItem>

class QGraphicsScene;
class QPainter;
class QStyleOptionGraphicsItem;
class VtlDrawItemBase;

// A scene that keeps the list of its top-level items between saves (VtlDrawScene). A part let
// go of inside its scene joins the top level without joining the scene, the one change the
// scene cannot see by itself: the item that lets go, or the part, tells it.
class TopLevelKeeper
{
public:
    virtual void partReleased() = 0;

protected:
    ~TopLevelKeeper() = default;
};

// The handle squares of an item, in its order. A square read from the list is where the layer
// shows it: a move that left the squares shifted (VtlDrawItemBase::shiftTrackers) puts them
// there first. Counting them moves nothing.
class VtlHandleList
{
public:
    using const_iterator = QVector<QGraphicsItem *>::const_iterator;
    explicit VtlHandleList(const VtlDrawItemBase *owner) : owner(owner) {}
    qsizetype size() const { return list.size(); }
    bool isEmpty() const { return list.isEmpty(); }
    QGraphicsItem *at(qsizetype i) const;
    QGraphicsItem *first() const { return at(0); }
    const_iterator begin() const;
    const_iterator end() const { return list.end(); }
    // The squares as they are, a shift still pending: for the layer, which draws and hits
    // them shifted itself, and for code that only compares pointers.
    const QVector<QGraphicsItem *> &unsettled() const { return list; }

private:
    friend class VtlDrawItemBase;
    friend class VtlDrawTackerRect;
    const VtlDrawItemBase *owner;
    QVector<QGraphicsItem *> list;
};

// The drawing mix-in: the second base of every drawn shape, group and control beside its Qt
// item. It answers the editor's handle questions and holds the handle list, the end-arrow
// code of line-like shapes, the lock picture and the item ID.
//
// The item owns its handles: squares of geometry in scene coordinates, never scene items,
// which the handle layer of the item's scene draws on top of every item. They leave the
// layer whenever the item leaves its scene, come back at the next placement, and die with
// the item. The lock picture is a child of the item, so it goes wherever the item goes.
class VtlDrawItemBase
{
public:
    VtlDrawItemBase();
    virtual ~VtlDrawItemBase();

    virtual int handleCount() const;
    virtual QPointF handlePos(int handle, const QRectF &rect) const;
    virtual QCursor handleCursor(int handle) const;
    virtual int hitHandle(QPointF pos, const QRectF &rect, bool handleMode) const;
    virtual QRectF resizeByHandle(int handle, QPointF pos, const QRectF &rect, bool square);
    virtual QGraphicsItem *Clone() = 0;
    virtual double aspectRatio() const;
    // Whether handlePos depends on the rectangle alone; shapes whose handles sit on their points
    // or angles answer no, and their handles are placed again at every placement.
    virtual bool handlesFollowRect() const { return true; }

    QRectF handleRect(int handle, const QRectF &rect) const;
    static int normalizeRect(QRectF &rect);

    // Codes 1 to 5 put a head on a line; every other code means none.
    static bool hasArrowHead(int code) { return code >= 1 && code <= 5; }
    // The head of a code at the end p2 of the segment p1-p2; empty for codes without one.
    static QPainterPath arrowHead(int code, QPointF p1, QPointF p2, int penWidth);

    static void lineEquation(QPointF p1, QPointF p2, double &k, double &b, double &sx, double &sy);
    static void arrowPoints(const double &k, const QPointF &end, QPointF out[6], double sx, double sy);

    enum class Outline { Hidden, Dashed };
    // The selection outline of a selected shape, drawn from its paint.
    static void highlightSelected(QGraphicsItem *item, QPainter *painter,
                                  const QStyleOptionGraphicsItem *option,
                                  Outline outline = Outline::Hidden);

    // The handle cursor picture of the point-based shapes.
    static QCursor sizeAllCursor();

    // --- the editor's handles and lock picture ---
    // A fresh set of box handles on rect (scene coordinates); every caller passes kind 1.
    void createTrackers(int kind, QGraphicsScene *scene, const QRectF &rect);
    // Moves the handles onto rect and colours them (inverted on the anchor), making them
    // first when there are none; handles that left the scene with the item come back.
    void placeTrackers(const QRectF &rect, QGraphicsScene *scene);
    // Shows or hides the handles as a whole. A handle shows while its item's handles are shown
    // and the handle itself is visible: hiding 2,000 items' handles touches 2,000 flags, not
    // 16,000 squares. A fresh set of handles is shown.
    void setTrackersVisible(bool on);
    bool trackersShown() const { return handlesShown; }
    // Shows the handles on rect, where the rectangle they were last placed on has moved to,
    // and moves no square (a drag of 2,000 controls would move 16,000 at every step and at its
    // release). False, and nothing done, when rect is no such move. The layer draws and hits
    // the squares shifted; they are put there when read from handles or changed otherwise.
    bool shiftTrackers(const QRectF &rect);
    QPointF trackerShift() const { return shift; }
    // Puts shifted squares where they are shown.
    void settleShift() const;
    // Shows the lock picture at the scene point pos while locked, removes it otherwise. The
    // picture is an item of its own beside this one in its scene (VtlDrawLockRect).
    void updateLockIcon(QPointF pos, QGraphicsScene *scene, bool locked);
    void setLockIconEnabled(bool on) { lockIconEnabled = on; }
    // Appends a handle the item now owns.
    void appendHandle(QGraphicsItem *handle);
    // Takes the handles out of their scene; the item keeps them.
    void detachTrackers();
    // Deletes every handle and empties the list.
    void deleteTrackers();
    // Shows the handles in the handle layer of a scene (VtlDrawHandleLayer).
    void reattachTrackers(QGraphicsScene *scene);
    // The lock picture is dropped (for the scene that takes the item out).
    void dropLockIcon();
    // Handles, guides and lock pictures: the editor's aids, never parts of a screen.
    static bool isEditorAid(const QGraphicsItem *item);
    // The editor's cached item lists may outlive what they hold: an object put in such a list
    // is watched from then on, and isLive says whether a watched object still exists. Only
    // watched objects pay for the bookkeeping, so a project's thousands of items cost nothing.
    static bool isLive(const void *object);
    static void watchLive(const void *object);
    static void forgetLive(const void *object);
    void watchLive();

    // The Qt item this mix-in belongs to.
    QGraphicsItem *graphicsItem();

    VtlHandleList handles{this};
    int endArrow = 0;
    QGraphicsItem *lockIcon = nullptr;
    bool handlesEnabled = true;
    bool anchor = false;
    bool lockIconEnabled = true;
    int itemId = 0;
    // The flag that tells the padlock of each move was set for it (and goes with it).
    bool sendsScenePositionForLock = false;

protected:
    // Called from the Qt base's itemChange: the handles follow the item out of its scene.
    void followSceneChange(QGraphicsItem *self, QGraphicsItem::GraphicsItemChange change,
                           const QVariant &value);

    // Colours a vertex handle: green with black outline, inverted on the anchor item; written
    // only when the fill differs, so an update that changes nothing repaints nothing.
    void colourVertexHandle(QGraphicsItem *handle) const;

    // The vertex handles of the point-based shapes, one square per point; points are in the
    // owner's coordinates. Adding puts a new handle on each point into the scene.
    void addVertexHandles(const QGraphicsItem *owner, QGraphicsScene *scene, const QPolygonF &points);
    // Puts the first handles on the points, as many as there are of both, and colours them.
    void placeVertexHandles(const QGraphicsItem *owner, const QPolygonF &points) const;
    // Centres handle index (from 0) on a scene position; an index out of range does nothing.
    void moveVertexHandle(int index, QPointF scenePos) const;

private:
    // Any placement of the squares themselves ends a shift: they are first put where it
    // showed them.
    void dropShift() const { settleShift(); }
    // Puts the squares on rect in the colours of placedAnchor; whether any moved or changed
    // colour (0, 1 moved, 2 recoloured).
    int placeSquares(const QRectF &rect, bool keepColours) const;

    bool liveWatched = false;
    bool handlesShown = true;
    // Where placeTrackers last put the handles: a placement on the same rectangle in the same
    // colours touches no square (16,000 of them for a select-all of 2,000 controls). Anything
    // else that changes the squares forgets it.
    mutable bool placedValid = false;
    mutable QPointF shift;
    // The rectangle the shift shows the squares on.
    mutable QRectF shiftRect;
    mutable bool placedAnchor = false;
    mutable int placedCount = 0;
    mutable QRectF placedRect;

    VtlDrawItemBase(const VtlDrawItemBase &) = delete;
    VtlDrawItemBase &operator=(const VtlDrawItemBase &) = delete;
};
