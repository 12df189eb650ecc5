#pragma once
#include <QByteArray>
#include <QString>

// Writes a whole file so that it is either complete or untouched: the bytes go to a
// temporary file beside the target, every write and the final rename are checked, and a
// failure leaves the previous file as it was. A symbolic link in place of the target is
// replaced by the new file, never written through. On failure errorText (when given)
// names the file and the reason.
bool safeWriteFile(const QString &fileName, const QByteArray &data, QString *errorText = nullptr);
bool safeWriteFile(const QString &fileName, const char *data, qint64 size, QString *errorText = nullptr);
