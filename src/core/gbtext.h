#pragma once
#include <QByteArray>
#include <QString>

// The panel's fonts index GB2312: every 8-bit text of a compiled file is converted with
// that codec, whatever the process's locale is.
namespace GbText {
QByteArray encode(const QString &text);
// The text cut to width bytes and padded with zero bytes to exactly width. A text of width
// bytes or more keeps no terminator; a two-byte character at the cut is split, as the
// panel's fixed fields expect.
QByteArray fixedField(const QString &text, int width);
} // namespace GbText
