#include "controls/gifdisplay/gifframes.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QRecursiveMutex>

namespace GifFrames {

namespace {

// The largest extent a GIF file's blocks name: its logical screen and every frame's place on
// it. The reader's own size is the first frame's, while its decoder paints every frame on a
// canvas of the whole extent: this walk looks at the blocks only, never at the pictures. The
// signature is not looked at: Qt's decoder reads a file named .gif whatever its first bytes.
QSize gifExtent(const QByteArray &b)
{
    const auto u8 = [&b](qint64 at) { return at < b.size() ? int(uchar(b.at(int(at)))) : -1; };
    const auto u16 = [&u8](qint64 at) { return u8(at) < 0 || u8(at + 1) < 0 ? -1 : u8(at) | (u8(at + 1) << 8); };
    int width = u16(6), height = u16(8);
    if (width < 0 || height < 0)
        return QSize();
    qint64 at = 13;
    if (u8(10) & 0x80)
        at += 3 << ((u8(10) & 7) + 1);
    const auto skipSubBlocks = [&u8](qint64 at) {
        for (int size = u8(at); size > 0; size = u8(at))
            at += size + 1;
        return u8(at) < 0 ? qint64(-1) : at + 1;
    };
    while (at >= 0 && at < b.size()) {
        const int block = u8(at);
        if (block == 0x21) {
            at = skipSubBlocks(at + 2);
        } else if (block == 0x2C) {
            const int left = u16(at + 1), top = u16(at + 3), w = u16(at + 5), h = u16(at + 7), flags = u8(at + 9);
            if (flags < 0)
                break;
            width = qMax(width, left + w);
            height = qMax(height, top + h);
            at += 10;
            if (flags & 0x80)
                at += 3 << ((flags & 7) + 1);
            at = skipSubBlocks(at + 1);
        } else {
            break;
        }
    }
    return QSize(width, height);
}

bool canvasFits(QSize canvas)
{
    return canvas.isValid() && canvas.width() <= kMaxCanvasSide && canvas.height() <= kMaxCanvasSide
           && qint64(canvas.width()) * canvas.height() <= kMaxCanvasPixels;
}

// The decoder's own allocation cap, a second wall behind the walk above. Qt keeps it for the
// whole process, so it is lowered only while a GIF is being read, and put back after.
constexpr int kDecodeLimitMb = 32;

class DecodeWall
{
public:
    DecodeWall() : locker(&lock())
    {
        if (depth()++ == 0) {
            saved() = QImageReader::allocationLimit();
            QImageReader::setAllocationLimit(kDecodeLimitMb);
        }
    }
    ~DecodeWall()
    {
        if (--depth() == 0)
            QImageReader::setAllocationLimit(saved());
    }
    DecodeWall(const DecodeWall &) = delete;
    DecodeWall &operator=(const DecodeWall &) = delete;

private:
    static QRecursiveMutex &lock()
    {
        static QRecursiveMutex m;
        return m;
    }
    static int &depth()
    {
        static int d = 0;
        return d;
    }
    static int &saved()
    {
        static int s = 0;
        return s;
    }
    QMutexLocker<QRecursiveMutex> locker;
};

// Only a plain file whose canvas fits: a stored path could name a device that never ends,
// and a tiny file can declare a canvas of gigabytes. Qt's GIF decoder paints a frame as
// early as canRead, so a file it may take for a GIF is measured before the reader sees it.
bool openReader(const QString &path, QImageReader &reader, qint64 *pixels = nullptr)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return false;
    QSize canvas;
    bool gif = info.suffix().compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        if (gif || file.peek(3) == "GIF") {
            gif = true;
            canvas = gifExtent(file.readAll());
            if (!canvasFits(canvas))
                return false;
        }
    }
    reader.setFileName(path);
    if (!reader.canRead())
        return false;
    if (!gif) {
        canvas = reader.size();
        if (canvas.isValid() && !canvasFits(canvas))
            return false;
    }
    if (pixels)
        *pixels = canvas.isValid() ? qMax<qint64>(1, qint64(canvas.width()) * canvas.height()) : 1;
    return true;
}

// Each frame is painted on a copy of the whole canvas: the frames decoded times the canvas
// stay within a bound, so a small file repeating frames cannot take minutes.
bool decodeFits(qint64 frames, qint64 pixels) { return frames <= kMaxDecodedPixels / pixels; }

struct Cache
{
    QMutex lock;
    QString path;
    qint64 size = -1;
    QDateTime modified;
    QVector<QImage> frames;
};

Cache &cache()
{
    static Cache c;
    return c;
}

} // namespace

int totalFrames(const QString &path)
{
    const DecodeWall wall;
    QImageReader reader;
    qint64 pixels = 1;
    if (!openReader(path, reader, &pixels))
        return 0;
    const int count = qMax(reader.imageCount(), 1);
    return decodeFits(count, pixels) ? count : 0;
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
    const DecodeWall wall;
    QImageReader reader;
    qint64 pixels = 1;
    if (index < 0 || !openReader(path, reader, &pixels) || !decodeFits(qint64(index) + 1, pixels))
        return QImage();
    QImage frame;
    for (int i = 0; i <= index; ++i) {
        if (!reader.read(&frame))
            return QImage();
    }
    return frame;
}

QVector<QImage> stateFrames(const QString &path)
{
    const QFileInfo info(path);
    Cache &c = cache();
    QMutexLocker locked(&c.lock);
    if (!path.isEmpty() && c.path == info.absoluteFilePath() && c.size == info.size()
        && c.modified == info.lastModified())
        return c.frames;

    QVector<QImage> frames;
    const DecodeWall wall;
    const int total = totalFrames(path);
    const int used = qMin(total, kMaxFrames);
    QImageReader reader;
    if (used > 0 && openReader(path, reader)) {
        // GIF frames build on the ones before them: one pass, in order, keeping the shown ones.
        QImage frame;
        int state = 0;
        for (int i = 0; state < used && reader.read(&frame); ++i) {
            if (i == frameOfState(total, used, state)) {
                frames.append(frame);
                ++state;
            }
        }
    }
    c.path = info.absoluteFilePath();
    c.size = info.size();
    c.modified = info.lastModified();
    c.frames = frames;
    return frames;
}

} // namespace GifFrames
