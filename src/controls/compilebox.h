#pragma once
#include <QMutex>
#include <QRectF>

#include <functional>

class QGraphicsItem;

// The scene box a chart compiles with. The compile thread must not read graphics items, so
// the box is taken on the GUI thread when the compiler has the chart's sample curves taken
// out (changeStatePicture with state 0) and read back from the compile thread.
class CompileBox
{
public:
    void take(const QGraphicsItem *item);
    // On the GUI thread the item's box as it is now; elsewhere the box taken last (the live
    // box only when none was ever taken).
    QRectF box(const QGraphicsItem *item);
    // The same with the item's own measure of its box in place of its bounding rectangle.
    void take(const QRectF &box);
    QRectF box(const QGraphicsItem *item, const std::function<QRectF()> &measure);

private:
    QMutex m_lock;
    QRectF m_box;
    bool m_taken = false;
};
