#pragma once
#include <QString>

// Writes bytes to a file, replacing it or appending to it, through the one safe write: the
// file is either the new whole or left as it was. True only when every byte reached it.
bool writeBytesToFile(const char *data, int size, const QString &fileName, bool truncate,
                      QString *errorText = nullptr);
