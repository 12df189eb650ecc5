#include "controls/gifdisplay/gifframes.h"

#include <QFileInfo>
#include <QImageReader>

namespace GifFrames {

int totalFrames(const QString &path)
{
    // Only a plain file: a stored path could name a device that never ends.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return 0;
    QImageReader reader(path);
    if (!reader.canRead())
        return 0;
    const int count = reader.imageCount();
    return count > 0 ? count : 1;
}

int usedFrameCount(const QString &path) { return qMin(totalFrames(path), kMaxFrames); }

int frameOfState(int total, int used, int state)
{
    if (total <= 0 || used <= 0 || state < 0)
        return -1;
    const qint64 frame = qint64(total / used) * state;
    return frame < total ? int(frame) : -1;
}

QImage readFrame(const QString &path, int index)
{
    if (index < 0 || path.isEmpty() || !QFileInfo(path).isFile())
        return QImage();
    QImageReader reader(path);
    QImage frame;
    for (int i = 0; i <= index; ++i) {
        if (!reader.read(&frame))
            return QImage();
    }
    return frame;
}

} // namespace GifFrames
