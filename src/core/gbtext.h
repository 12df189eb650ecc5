#pragma once
#include <QByteArray>
#include <QString>

// The panel's fonts hold the cells of GB2312 and nothing else: every 8-bit text of a
// compiled file is converted with that table, whatever the process's locale is. A character
// without a GB2312 cell (GBK-only characters, emoji, most scripts) becomes "?".
namespace GbText {
// lossless, when given, tells whether every character had its cell.
QByteArray encode(const QString &text, bool *lossless = nullptr);
// The text cut to width bytes and padded with zero bytes to exactly width. A text of width
// bytes or more keeps no terminator; a two-byte character at the cut is split, as the
// panel's fixed fields expect.
QByteArray fixedField(const QString &text, int width, bool *lossless = nullptr);
// Whether two bytes are a cell of the GB2312 table (its EUC form).
bool isGb2312Cell(uchar lead, uchar trail);
} // namespace GbText
