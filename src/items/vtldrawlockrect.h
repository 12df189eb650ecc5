#pragma once
#include <QGraphicsPixmapItem>

class VtlDrawItemBase;

// The padlock a locked item shows in the editor: an editor aid beside its item in the item's
// scene, never its child, so a picture rendered of the item alone (the compiler's) never holds
// it, and never streamed. It follows its item (scene, place, transform; painted only while the
// item is visible) and is never hit: it has no shape, so a press on it finds what lies below.
// Every padlock shares one 15 x 15 picture: thousands of locked controls hold one, not one each.
class VtlDrawLockRect : public QGraphicsPixmapItem
{
public:
    enum { Type = 66536 };
    // Shows the padlock with its top left at owner's local point; the owner's scene takes it.
    VtlDrawLockRect(VtlDrawItemBase *owner, QGraphicsItem *ownerItem, QPointF local);
    ~VtlDrawLockRect() override;
    int type() const override { return Type; }
    QPainterPath shape() const override { return QPainterPath(); }
    bool contains(const QPointF &) const override { return false; }
    QPainterPath opaqueArea() const override { return QPainterPath(); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Where on its item the padlock sits (the item's coordinates).
    void setLocal(QPointF local);
    // Into the item's scene (out of any other), at the item's place and transform.
    void follow();
    // The item is being deleted.
    void release() { owner = nullptr; ownerItem = nullptr; }
    // The item's visibility was told: repainted only when it changed. A scene's first polish
    // tells every item that it is visible, and a repaint for each padlock of a project read
    // was a dirty region each in scenes nobody sees.
    void followVisibility();

    static QPixmap sharedPicture();

private:
    VtlDrawItemBase *owner;
    QGraphicsItem *ownerItem;
    QPointF local;
    bool drawnShown = true;
};
