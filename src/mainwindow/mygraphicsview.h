#pragma once
#include <QGraphicsView>

// The view that shows a screen or window: Tab belongs to the scene, where it moves the
// selection to the next item, not the keyboard focus.
class myGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit myGraphicsView(QWidget *parent = nullptr) : QGraphicsView(parent) {}

protected:
    bool event(QEvent *e) override;
};
