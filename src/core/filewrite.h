#pragma once
#include <QString>

// Writes bytes to a file, truncating it first or appending to it; true only when the file
// opened and every byte reached it (a short write, e.g. a full disk, is a failure).
bool writeBytesToFile(const char *data, int size, const QString &fileName, bool truncate);
