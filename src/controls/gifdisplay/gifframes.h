#pragma once
#include <QImage>
#include <QString>

// The frames of a GIF file as the GIF display and the compiler's picture pass use them. Read
// with QImageReader, so the compile thread may call them as well as the GUI thread.
namespace GifFrames {

// The panel plays at most this many frames of a GIF.
constexpr int kMaxFrames = 12;

// Frames in the file; 0 when it is not a regular file or holds no readable picture.
int totalFrames(const QString &path);
// Frames the panel plays: totalFrames, at most kMaxFrames.
int usedFrameCount(const QString &path);
// The frame of the file shown for picture number state: the used frames spread evenly over
// the whole file, (total / used) x state; -1 when that is past the last frame.
int frameOfState(int total, int used, int state);
// Frame index of the file (from 0), decoded from the first frame on; null when unreadable.
QImage readFrame(const QString &path, int index);

} // namespace GifFrames
