#include "controls/compilebox.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QMutexLocker>
#include <QThread>

void CompileBox::take(const QGraphicsItem *item)
{
    const QRectF box = item->sceneBoundingRect();
    QMutexLocker lock(&m_lock);
    m_box = box;
    m_taken = true;
}

QRectF CompileBox::box(const QGraphicsItem *item)
{
    if (!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread())
        take(item);
    QMutexLocker lock(&m_lock);
    if (!m_taken)
        return item->sceneBoundingRect();
    return m_box;
}
