#pragma once
#include <QByteArray>
#include <QByteArrayList>
#include <QString>

class QIODevice;

// Writes a whole file so that it is either complete or untouched: the bytes go to a
// temporary file beside the target, every write and the final rename are checked, and a
// failure leaves the previous file as it was. A symbolic link in place of the target is
// replaced by the new file, never written through. On failure errorText (when given)
// names the file and the reason.
bool safeWriteFile(const QString &fileName, const QByteArray &data, QString *errorText = nullptr);
bool safeWriteFile(const QString &fileName, const char *data, qint64 size, QString *errorText = nullptr);
// The same for the pieces one after the other, as if joined into one array.
bool safeWriteFile(const QString &fileName, const QByteArrayList &pieces, QString *errorText = nullptr);
// The same for size bytes read from source at its current position, in chunks: a large
// file never needs to sit in memory whole. Fails when source ends early.
bool safeCopyToFile(const QString &fileName, QIODevice &source, qint64 size, QString *errorText = nullptr);

namespace SafeWrite {
// A folder made fresh for files that become durable together: below it the writers above
// still replace each file whole, but leave its sync to syncFolder, which then counts for
// every file at once (one sync a file costs more than the compile's own work). Only one such
// folder at a time; an empty name ends it.
void deferSyncsBelow(const QString &folder);
// Makes every regular file below folder and the folder itself durable (links are not
// followed); on failure errorText names the file and the reason.
bool syncFolder(const QString &folder, QString *errorText = nullptr);
// For tests: every sync of syncFolder fails as on a failing disk.
void setSyncsFail(bool fail);
// A disk that fills up, for tests of every writer above: after budget more bytes each
// write fails as on a full disk. A negative budget (the default) means no limit.
void setByteBudget(qint64 budget);
// What is left of the budget (negative: no limit).
qint64 byteBudget();
} // namespace SafeWrite
