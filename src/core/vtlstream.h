#pragma once
#include <QDataStream>
#include <QFont>

// Every stream of the project file, the scene blocks and the clipboard is pinned to
// version 12 (Qt 4.6), so files open in earlier releases of the studio and theirs here.
constexpr QDataStream::Version kVtlStreamVersion = QDataStream::Qt_4_6;

inline void pinStreamVersion(QDataStream &stream)
{
    stream.setVersion(kVtlStreamVersion);
}

// A font as a Qt 4.6 stream holds it. Qt 6's unset stretch is 0 ("any"), which a Qt 4.6
// reader takes as a real stretch; Qt 4.6 wrote its default, 100, for it.
inline QFont storedFont(const QFont &font)
{
    QFont stored = font;
    if (stored.stretch() == QFont::AnyStretch)
        stored.setStretch(QFont::Unstretched);
    return stored;
}

// A font as read: both forms of an unset stretch, Qt 4.6's 100 and Qt 6's 0, come back unset,
// as the font was before it was written.
inline QFont loadedFont(const QFont &font)
{
    QFont loaded = font;
    if (loaded.stretch() == QFont::Unstretched)
        loaded.setStretch(QFont::AnyStretch);
    return loaded;
}
