#pragma once
// Writes animated GIF files for the tests: Qt reads GIF but has no writer. Every frame is one
// solid colour, entry f of a 128-colour table for frame f, so a test can tell frames apart
// by a pixel. The picture data is LZW with 8-bit codes and a clear code often enough that
// the code width never grows: one byte per pixel, simple and valid.
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QString>

namespace GifWriter {

inline QColor frameColor(int frame)
{
    // Steps of 8 stay apart in the panel's 16-bit colours too (frames 0 to 31).
    const int f = frame % 32;
    return QColor(f * 8, 255 - f * 8, 128);
}

inline void putU16(QByteArray &out, int value)
{
    out.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
}

inline QByteArray gif(int frames, int width, int height)
{
    QByteArray out("GIF89a");
    putU16(out, width);
    putU16(out, height);
    out.append(char(0xF6));     // global table of 2^(6+1) = 128 colours, 8-bit colour resolution
    out.append(char(0)).append(char(0));
    for (int i = 0; i < 128; ++i) {
        const QColor c = frameColor(i);
        out.append(char(c.red())).append(char(c.green())).append(char(c.blue()));
    }
    for (int f = 0; f < frames; ++f) {
        // Graphic control: no disposal, 50 ms.
        out.append("\x21\xF9\x04\x04", 4);
        putU16(out, 5);
        out.append(char(0)).append(char(0));
        out.append(char(0x2C));
        putU16(out, 0);
        putU16(out, 0);
        putU16(out, width);
        putU16(out, height);
        out.append(char(0));
        out.append(char(7));    // minimum code size: codes 0-127, clear 128, end 129, 8 bits wide
        QByteArray codes;
        const int pixels = width * height;
        for (int p = 0; p < pixels; ++p) {
            if (p % 100 == 0)
                codes.append(char(128));
            codes.append(char(f % 128));
        }
        codes.append(char(129));
        for (int at = 0; at < codes.size(); at += 255) {
            const QByteArray block = codes.mid(at, 255);
            out.append(char(block.size()));
            out.append(block);
        }
        out.append(char(0));
    }
    out.append(char(0x3B));
    return out;
}

inline bool writeGif(const QString &path, int frames, int width = 20, int height = 20)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = gif(frames, width, height);
    return file.write(bytes) == bytes.size();
}

} // namespace GifWriter
