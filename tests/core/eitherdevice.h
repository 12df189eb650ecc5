#pragma once
// Bytes read as the open reads a project (its own in-memory device, runs of fields decoded at
// once) or through a buffer, where the stream reads field by field: tests read the same bytes
// both ways and expect the same.
#include "core/memoryreader.h"

#include <QBuffer>
#include <QIODevice>

class EitherDevice
{
public:
    EitherDevice(const QByteArray &bytes, bool opened) : memory(bytes), chosen(opened ? static_cast<QIODevice &>(memory) : buffer)
    {
        buffer.setData(bytes);
        chosen.open(QIODevice::ReadOnly);
    }
    QIODevice *device() { return &chosen; }

private:
    MemoryReader memory;
    QBuffer buffer;
    QIODevice &chosen;
};
