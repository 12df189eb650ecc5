#pragma once
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QRegularExpression>
#include <QString>

// Whether a toolbox caption in this font shows whole in a cell of width x height: no word
// wider than the cell, and the lines it wraps onto no taller.
inline bool captionFits(const QFont &font, const QString &text, int width, int height)
{
    const QFontMetrics metrics(font);
    for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > width)
            return false;
    }
    const QRect needed = metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap | Qt::AlignHCenter, text);
    return needed.height() <= height && needed.width() <= width;
}
