#pragma once
#include <QColor>
#include <QGraphicsScene>
#include <QPoint>
#include <QGraphicsItem>

#include "items/vtldrawitembase.h"

// The scene of one screen, window or custom keyboard. The screen editor completes it.
class VtlDrawScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit VtlDrawScene(QObject *parent = nullptr) : QGraphicsScene(parent) {}

    QString sceneName;
    QString sceneNumber;         // three decimal digits
    int nSceneKind = 0;          // 0 screen, 1 window, 2 custom keyboard
    bool bCtrlDragCopy = true;   // Ctrl+drag copies an item
    QRectF screenRect;
    QColor backColor;
    QColor frontColor;
    int backgroundMode = 0;      // 0 colour or gradient, 1 picture, other: none
    int fillPattern = 0;
    QString picturePath;
    bool centered = false;
    QPoint windowPos;
    bool closeButton = false;
    bool pictureDirty = true;

    // The view hands Tab over to the scene's editing keys.
    void keyPressEvent(QKeyEvent *event) override { QGraphicsScene::keyPressEvent(event); }

    void setScreenRect(const QRectF &rect)
    {
        screenRect = rect;
        setSceneRect(rect);
    }

    // Items without a parent, topmost first; handles (66535) and lock pictures (66536) left out.
    QList<QGraphicsItem *> topLevelItems() const
    {
        QList<QGraphicsItem *> list;
        const QList<QGraphicsItem *> all = items();
        for (QGraphicsItem *item : all) {
            if (!item->parentItem() && item->type() != 66535 && item->type() != 66536)
                list << item;
        }
        return list;
    }

    double topZValue() const
    {
        const QList<QGraphicsItem *> top = topLevelItems();
        return top.isEmpty() ? 0.0 : top.first()->zValue();
    }

    QGraphicsItem *singleSelectedItem() const
    {
        const QList<QGraphicsItem *> selected = selectedItems();
        return selected.size() == 1 ? selected.first() : nullptr;
    }

    // Adds the item; z exactly -1 puts it one above the current top.
    void addItemWithZ(QGraphicsItem *item, double z = -1)
    {
        if (!item)
            return;
        if (item->scene() != this)
            addItem(item);
        if (item->type() == 66535 || item->type() == 66536)
            return;
        if (z != -1) {
            item->setZValue(z);
            return;
        }
        item->setZValue(topZValue() + 1.0);
    }

    static VtlDrawItemBase *drawBase(QGraphicsItem *item)
    {
        if (!item)
            return nullptr;
        const int t = item->type();
        const bool hasBase = (t >= 65551 && t <= 65556) || t == 65558 || t == 65559
                             || (t >= 65561 && t <= 65563) || (t >= 65571 && t <= 65576)
                             || (t >= 65578 && t <= 65580);
        return hasBase ? dynamic_cast<VtlDrawItemBase *>(item) : nullptr;
    }

    // Takes the item out with its handles and lock picture; nothing is deleted but the lock picture.
    void removeItemAndTrackers(QGraphicsItem *item)
    {
        if (!item)
            return;
        if (VtlDrawItemBase *base = drawBase(item)) {
            for (QGraphicsItem *handle : std::as_const(base->handles)) {
                if (handle && handle->scene() == this)
                    removeItem(handle);
            }
            if (base->lockIcon) {
                if (base->lockIcon->scene() == this)
                    removeItem(base->lockIcon);
                delete base->lockIcon;
                base->lockIcon = nullptr;
            }
        }
        if (item->scene() == this)
            removeItem(item);
    }

    // Places every top-level item's handles around its scene bounding rectangle.
    void repositionTrackers()
    {
        const QList<QGraphicsItem *> top = topLevelItems();
        for (QGraphicsItem *item : top) {
            VtlDrawItemBase *base = drawBase(item);
            if (!base)
                continue;
            const QRectF r = item->sceneBoundingRect();
            for (int i = 0; i < base->handles.size(); ++i) {
                if (QGraphicsItem *handle = base->handles.at(i))
                    handle->setPos(base->handlePos(i + 1, r));
            }
        }
    }

    // Places the handles and, unless repositionOnly, shows those of selected items only.
    void updateTrackers(bool repositionOnly)
    {
        repositionTrackers();
        if (repositionOnly)
            return;
        const QList<QGraphicsItem *> top = topLevelItems();
        for (QGraphicsItem *item : top) {
            if (VtlDrawItemBase *base = drawBase(item)) {
                for (QGraphicsItem *handle : std::as_const(base->handles)) {
                    if (handle)
                        handle->setVisible(item->isSelected());
                }
            }
        }
    }

    // Mode 1 bottom, 2 one down, 3 one up, 4 top; then z values n..1 from the top down.
    void changeItemZOrder(QGraphicsItem *item, int mode)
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

public slots:
    // Refreshes the selection's handles, the state combo and the type name.
    void selItemsChanged() { updateTrackers(false); }
};
