#pragma once
#include <QImage>
#include <QString>
#include <QVector>

// The frames of a GIF file as the GIF display and the compiler's picture pass use them. Read
// with QImageReader, so the compile thread may call them as well as the GUI thread.
namespace GifFrames {

// The panel plays at most this many frames of a GIF.
constexpr int kMaxFrames = 12;
// The largest canvas read: far beyond any panel screen. A file declaring more is treated
// as unreadable, before any frame of it is decoded.
constexpr int kMaxCanvasSide = 4096;
constexpr qint64 kMaxCanvasPixels = qint64(1) << 21;
// Frames times canvas pixels decoded for one file at most (437 frames of 1024 x 600): a file
// needing more is treated as unreadable.
constexpr qint64 kMaxDecodedPixels = qint64(1) << 28;

// Frames in the file; 0 when it is not a regular file, holds no readable picture or its
// canvas or decoding is beyond the bounds above.
int totalFrames(const QString &path);
// Frames the panel plays: totalFrames, at most kMaxFrames.
int usedFrameCount(const QString &path);
// The frame of the file shown for picture number state: the used frames spread evenly over
// the whole file, (total / used) x state; -1 when that is past the last frame.
int frameOfState(int total, int used, int state);
// Frame index of the file (from 0), decoded from the first frame on; null when unreadable.
QImage readFrame(const QString &path, int index);
// The picture of each state (usedFrameCount of them), all decoded in one pass through the
// file; the last file read is kept, so showing every state of one GIF reads it once.
QVector<QImage> stateFrames(const QString &path);

} // namespace GifFrames
