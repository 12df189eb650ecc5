#pragma once
#include <QGraphicsView>

// The view that shows a screen or window: Tab belongs to the scene, where it moves the
// selection to the next item, not the keyboard focus.
class myGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit myGraphicsView(QWidget *parent = nullptr) : QGraphicsView(parent)
    {
        // One rectangle around what changed: a select-all or a drag of thousands of items
        // would otherwise build a region of thousands of rectangles and clip every paint to it.
        setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    }

protected:
    bool event(QEvent *e) override;
};
