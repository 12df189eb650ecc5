/*
 * Keeps a chain of picture scopes per thread: construction makes a scope current, destruction
 * brings back the one before, and load() uses the cache of the current one. Scopes must therefore
 * end in reverse order of creation, on the thread that made them.
 */
#include "core/picturefiles.h"

#include <QDir>
#include <atomic>

namespace {

thread_local PictureFileScope *currentPictureScope = nullptr;
// Shared by all threads, hence atomic.
std::atomic<quint64> pictureScopeSerials{0};

} // namespace

PictureFileScope::PictureFileScope() : m_outer(currentPictureScope), m_serial(++pictureScopeSerials)
{
    currentPictureScope = this;
}

PictureFileScope::~PictureFileScope()
{
    currentPictureScope = m_outer;
}

PictureFileScope *PictureFileScope::current()
{
    return currentPictureScope;
}

QString PictureFileScope::currentPath()
{
    if (!m_haveCurrentPath) {
        m_currentPath = QDir::currentPath();
        m_haveCurrentPath = true;
    }
    return m_currentPath;
}

QPixmap PictureFileScope::pixmap(const QString &path)
{
    auto it = m_pixmaps.constFind(path);
    // A null picture is stored too, so an unreadable file is not tried again.
    if (it == m_pixmaps.constEnd())
        it = m_pixmaps.insert(path, QPixmap(path));
    return *it;
}

QPixmap PictureFileScope::load(const QString &path)
{
    if (PictureFileScope *scope = current())
        return scope->pixmap(path);
    return QPixmap(path);
}
