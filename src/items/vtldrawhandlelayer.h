#pragma once
#include <QGraphicsItem>
#include <QRect>
#include <QHash>

#include <vector>

class QGraphicsRectItem;
class VtlDrawItemBase;

// The handles of every item of one scene, drawn by one item on top of the screen. A handle
// is geometry its item keeps (scene coordinates, pen and fill); the select tool hits it by
// that geometry, so the layer has no shape and is never under the pointer. A scene gets its
// layer with the first item that shows handles in it, and keeps it until the scene goes.
class VtlDrawHandleLayer : public QGraphicsItem
{
public:
    enum { Type = 66535 };

    ~VtlDrawHandleLayer() override;
    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override { return QPainterPath(); }
    bool contains(const QPointF &) const override { return false; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // The layer of a scene, made and put into it when there is none and create is set.
    static VtlDrawHandleLayer *of(QGraphicsScene *scene, bool create = true);
    QGraphicsScene *home() const { return homeScene; }

    // The layer that draws an item's handles, and its scene; null while none does.
    static VtlDrawHandleLayer *drawing(const VtlDrawItemBase *owner);
    static QGraphicsScene *sceneOf(const VtlDrawItemBase *owner);
    // Tells the layer drawing an item's handles that one moved, changed colour, was shown or
    // hidden, came or went: it repaints them.
    static void changed(const VtlDrawItemBase *owner);
    // Tells it that squares of an item moved and nothing else changed: the layer reads their
    // rectangles again, not their pens and fills.
    static void moved(const VtlDrawItemBase *owner);
    // The same, told by the code that has just moved them: the layer reads the rectangles now,
    // while the squares are at hand, not at the next paint (a release of 2,000 controls moves
    // 16,000 squares, and reading them again from memory took the paint a tenth of its time).
    static void movedNow(const VtlDrawItemBase *owner);
    // Tells it that an item's handles were shown, hidden or shifted as a whole: the squares it
    // keeps stay as they are.
    static void shownChanged(const VtlDrawItemBase *owner);

    void attach(VtlDrawItemBase *owner);
    static void detach(VtlDrawItemBase *owner);
    // Every item's squares are read again at the next paint.
    void handlesChanged();
    bool draws(const VtlDrawItemBase *owner) const;
    // The item whose shown handle square covers a scene point (the squares are no items, so
    // itemAt never finds them); null when none does.
    static QGraphicsItem *ownerAt(const QGraphicsScene *scene, QPointF pos);
    // The handles of the items the layer draws; with shownOnly, those it paints now.
    int handleCount(bool shownOnly = false) const;
    int shownHandleCount() const { return handleCount(true); }
    // Whether plain squares may be written straight into the pixels of a raster painter's
    // image (on unless a test compares with the painter's own drawing); the previous value.
    static bool setDirectPixels(bool on);

private:
    explicit VtlDrawHandleLayer(QGraphicsScene *scene);

    // A shown square as the last change of its item left it: a paint that follows no change (a
    // select-all's second paint, a scroll, a window over the view) walks these, not the items'
    // handles.
    struct ShownSquare
    {
        QRectF rect;
        const QGraphicsRectItem *item;
        QRgb line;
        QRgb fill;
        qreal pad;    // the stroke's reach outside the rectangle
        bool plain;   // a solid one-pixel outline and a solid fill
    };
    // The squares of one item, kept while its handles are hidden. Only the items that told of
    // a change are collected again: a drag of one control among 2,000 selected reads 8
    // squares, not 16,000, and a select-all that shows them all reads none.
    struct Owner
    {
        VtlDrawItemBase *owner;
        std::vector<ShownSquare> squares;
        QRectF bounds;
        bool dirty = true;
        bool movedOnly = false;   // dirty by moved alone
    };
    // The colours of plain squares and their whole-pixel rectangles, kept between paints so a
    // paint allocates nothing.
    struct PlainRun
    {
        QRgb line = 0;
        QRgb fill = 0;
        std::vector<QRect> outer;
        std::vector<QRect> inner;
    };
    // Writes the plain squares' pixels into the painter's image; false, and nothing written,
    // where the painter's own drawing could give other pixels.
    bool fillPlainDirectly(QPainter *painter, size_t runsUsed) const;
    void ownerChanged(const VtlDrawItemBase *owner, bool movedOnly = false);
    void geometryChanging();
    void removeOwner(const VtlDrawItemBase *owner);
    static bool rectsRead(Owner &o);
    void collectSquares() const;

    QGraphicsScene *homeScene;
    // In the order the items came; index gives each item's place.
    mutable std::vector<Owner> owners;
    QHash<const VtlDrawItemBase *, int> index;
    mutable std::vector<int> dirtyOwners;
    mutable QRectF bounds;
    mutable bool boundsDirty = true;
    std::vector<PlainRun> plainRuns;
    // The rectangles a direct fill puts in each band of rows, per run and kind.
    mutable std::vector<std::vector<QRect>> bandRects;
};
