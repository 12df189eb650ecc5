#pragma once
#include <QByteArray>
#include <QString>

class QIODevice;

// Writes a whole file so that it is either complete or untouched: the bytes go to a
// temporary file beside the target, every write and the final rename are checked, and a
// failure leaves the previous file as it was. A symbolic link in place of the target is
// replaced by the new file, never written through. On failure errorText (when given)
// names the file and the reason.
bool safeWriteFile(const QString &fileName, const QByteArray &data, QString *errorText = nullptr);
bool safeWriteFile(const QString &fileName, const char *data, qint64 size, QString *errorText = nullptr);
// The same for size bytes read from source at its current position, in chunks: a large
// file never needs to sit in memory whole. Fails when source ends early.
bool safeCopyToFile(const QString &fileName, QIODevice &source, qint64 size, QString *errorText = nullptr);

namespace SafeWrite {
// A disk that fills up, for tests of every writer above: after budget more bytes each
// write fails as on a full disk. A negative budget (the default) means no limit.
void setByteBudget(qint64 budget);
// What is left of the budget (negative: no limit).
qint64 byteBudget();
} // namespace SafeWrite
