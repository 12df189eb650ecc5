#include "core/gbtext.h"

#include <QHash>
#include <QTextCodec>

namespace GbText {

namespace {

struct SpanGbtext
{
    uchar lead, first, last;
};

// The rows of the table that are not full (trail bytes 0xA1 to 0xFE); rows 0xAA to 0xAF are
// empty. GBK fills some of these gaps, which is why its encoder alone does not do.
constexpr SpanGbtext kPartialRows[] = {
    {0xA2, 0xB1, 0xE2}, {0xA2, 0xE5, 0xEE}, {0xA2, 0xF1, 0xFC}, {0xA4, 0xA1, 0xF3},
    {0xA5, 0xA1, 0xF6}, {0xA6, 0xA1, 0xB8}, {0xA6, 0xC1, 0xD8}, {0xA7, 0xA1, 0xC1},
    {0xA7, 0xD1, 0xF1}, {0xA8, 0xA1, 0xBA}, {0xA8, 0xC5, 0xE9}, {0xA9, 0xA4, 0xEF},
    {0xD7, 0xA1, 0xF9},
};

} // namespace

bool isGb2312Cell(uchar lead, uchar trail)
{
    if (lead < 0xA1 || lead > 0xF7 || trail < 0xA1 || trail > 0xFE || (lead >= 0xAA && lead <= 0xAF))
        return false;
    bool partial = false;
    for (const SpanGbtext &s : kPartialRows) {
        if (s.lead != lead)
            continue;
        partial = true;
        if (trail >= s.first && trail <= s.last)
            return true;
    }
    return !partial;
}

namespace {

// The GB2312 cell of a character of the basic plane, lead byte high, or 0 when it has none.
// Each thread remembers the answers: the codec makes a converter anew for every call, and a
// compile encodes the same few hundred characters thousands of times.
quint16 gbCellOf(QTextCodec *codec, QChar c)
{
    thread_local QHash<char16_t, quint16> known;
    const auto it = known.constFind(c.unicode());
    if (it != known.constEnd())
        return *it;
    const QByteArray bytes = codec ? codec->fromUnicode(QString(c)) : QByteArray();
    const quint16 cell = bytes.size() == 2 && isGb2312Cell(uchar(bytes.at(0)), uchar(bytes.at(1)))
                             ? quint16(uchar(bytes.at(0)) << 8 | uchar(bytes.at(1)))
                             : 0;
    known.insert(c.unicode(), cell);
    return cell;
}

} // namespace

QByteArray encode(const QString &text, bool *lossless)
{
    static QTextCodec *const codec = QTextCodec::codecForName("GB2312");
    Q_ASSERT(codec);
    bool whole = true;
    QByteArray out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80) {
            out.append(char(c.unicode()));
            continue;
        }
        // A character beyond the basic plane (an emoji) has no cell; both halves go as one "?".
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const quint16 cell = !pair && !c.isSurrogate() ? gbCellOf(codec, c) : 0;
        if (cell != 0) {
            out.append(char(cell >> 8));
            out.append(char(cell & 0xff));
        } else {
            out.append('?');
            whole = false;
        }
        if (pair)
            ++i;
    }
    if (lossless)
        *lossless = whole;
    return out;
}

QByteArray fixedField(const QString &text, int width, bool *lossless)
{
    QByteArray bytes = encode(text, lossless).left(width);
    bytes.append(QByteArray(width - int(bytes.size()), '\0'));
    return bytes;
}

} // namespace GbText
