#pragma once
#include <QDataStream>

// Every stream of the project file, the scene blocks and the clipboard is pinned to
// version 12 (Qt 4.6), so files open in earlier releases of the studio and theirs here.
constexpr QDataStream::Version kVtlStreamVersion = QDataStream::Qt_4_6;

inline void pinStreamVersion(QDataStream &stream)
{
    stream.setVersion(kVtlStreamVersion);
}
