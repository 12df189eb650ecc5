#pragma once
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>

// Whether a toolbox caption in this font shows whole in a cell of width x height: the lines
// it wraps onto (a word longer than the cell sticks out) are no wider and no taller.
inline bool captionFits(const QFont &font, const QString &text, int width, int height)
{
    const QFontMetrics metrics(font);
    const QRect needed = metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap | Qt::AlignHCenter, text);
    return needed.height() <= height && needed.width() <= width;
}
