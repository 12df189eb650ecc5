/*
 * Hands a scene box from the GUI thread to other threads under a mutex; box() measures afresh on
 * the GUI thread, or when no application object exists.
 */
#include "controls/compilebox.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QMutexLocker>
#include <QThread>

void CompileBox::take(const QGraphicsItem *item) { take(item->sceneBoundingRect()); }

void CompileBox::take(const QRectF &box)
{
    QMutexLocker lock(&m_lock);
    m_box = box;
    m_taken = true;
}

QRectF CompileBox::box(const QGraphicsItem *item)
{
    return box(item, [item] { return item->sceneBoundingRect(); });
}

QRectF CompileBox::box(const QGraphicsItem *, const std::function<QRectF()> &measure)
{
    if (!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread())
        take(measure());
    // Locked after take(), which locks the same non-recursive mutex itself.
    QMutexLocker lock(&m_lock);
    if (!m_taken)
        return measure();
    return m_box;
}
