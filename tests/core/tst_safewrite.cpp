/*
 * Checks that a write through safeWriteFile or safeCopyToFile either puts the whole new content at
 * a path or fails, names the path in its error and leaves what was there. The tests work in a
 * TestEnv folder, plant an old file, link or pipe, make one call under a chosen hindrance and read
 * the path back. Hindrances are a file size limit held for a block, or the SafeWrite switches for
 * a byte budget and failing syncs. Those switches belong to no object, so a test that sets one has
 * to put it back before it goes on.
 */
#include "core/safewrite.h"
#include "common/testmain.h"
#include "common/filesizelimit.h"
#include "common/testenv.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <sys/stat.h>

namespace {

// A file that cannot be opened yields a marker text, so a missing file never compares equal to an
// empty one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The bytes are flushed when f closes on return, before the caller goes on. QVERIFY and QCOMPARE
// return from this helper alone: a failure is recorded, but the calling test runs on.
void plant(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

} // namespace

// Qt Test runs the private slots in order of declaration. A slot ending in _data fills a table,
// and the slot of the same name then runs once per row.
class TstSafeWrite : public QObject
{
    Q_OBJECT
private slots:
    void writesAndReplaces()
    {
        TestEnv env;
        const QString path = env.path("a.dat");
        QString error;
        QVERIFY(safeWriteFile(path, QByteArray("first"), &error));
        QVERIFY(safeWriteFile(path, QByteArray("second, longer"), &error));
        QCOMPARE(readAll(path), QByteArray("second, longer"));
        // Empty content is a valid write: it succeeds and leaves a file of 0 bytes, not the old
        // text.
        QVERIFY(safeWriteFile(path, QByteArray(), &error));
        QCOMPARE(QFileInfo(path).size(), qint64(0));
    }

    void fullDiskKeepsOldFile()
    {
        TestEnv env;
        const QString path = env.path("SysPara.dat");
        plant(path, QByteArray("old good file"));
        QString error;
        bool ok;
        {
            // 65536 bytes against a limit of 1024 make the write fail part way. The block confines
            // the limit to this call, which is why ok is declared outside it.
            FileSizeLimit limit(1024);
            ok = safeWriteFile(path, QByteArray(64 * 1024, 'x'), &error);
        }
        QVERIFY(!ok);
        QVERIFY(error.contains("SysPara.dat"));
        QCOMPARE(readAll(path), QByteArray("old good file"));
        // The temporary file is gone too.
        QCOMPARE(QDir(env.programFolder()).entryList(QDir::Files), QStringList{"SysPara.dat"});
    }

    void plantedLinkIsReplacedNotFollowed()
    {
        TestEnv env;
        QDir(env.programFolder()).mkdir("compile");
        const QString victim = env.path("victim.txt");
        plant(victim, QByteArray("keep me"));
        const QString link = env.path("compile/AddrPara.dat");
        QVERIFY(QFile::link(victim, link));
        QVERIFY(safeWriteFile(link, QByteArray("compiled")));
        QCOMPARE(readAll(victim), QByteArray("keep me"));
        // Reading through the path would follow a link, so the content check below proves nothing
        // about the kind of file; this line does.
        QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(readAll(link), QByteArray("compiled"));
    }

    void otherFileKindsAreLeftAlone()
    {
        TestEnv env;
        const QString pipe = env.path("pipe");
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QString error;
        // A blocking open of a pipe for writing waits for a reader, and there is none here. The
        // call has to refuse by the kind of file, or the test could hang instead of failing.
        QVERIFY(!safeWriteFile(pipe, QByteArray("data"), &error));
        QVERIFY(error.contains("pipe"));
        // Together these two lines show that the pipe was neither replaced by a regular file nor
        // removed.
        QVERIFY(!QFileInfo(pipe).isFile());
        QVERIFY(QFileInfo(pipe).exists());
    }

    // Below a folder whose syncs wait for the folder's, a file is still replaced whole or
    // not at all, a full disk or a planted link changes nothing else, and no temporary file
    // stays; the folder's sync then fails when the disk does.
    void deferredFolderKeepsTheGuarantees()
    {
        TestEnv env;
        const QString folder = env.path("compile");
        QVERIFY(QDir().mkpath(folder + "/sub"));
        // The deferral is set before the first write, so the files in the folder and in its
        // subfolder are all written under it.
        SafeWrite::deferSyncsBelow(folder);
        const QString path = folder + "/SysPara.dat";
        QString error;
        QVERIFY(safeWriteFile(path, QByteArray("old good file"), &error));
        QVERIFY(safeWriteFile(folder + "/sub/AlarmPara.dat", QByteArray("alarms"), &error));
        bool ok;
        {
            FileSizeLimit limit(1024);
            ok = safeWriteFile(path, QByteArray(64 * 1024, 'x'), &error);
        }
        QVERIFY(!ok);
        QVERIFY(error.contains("SysPara.dat"));
        // The text has 16 bytes and the budget lets 5 through, so the failure comes in the middle
        // of the content. A budget of -1 lifts it again.
        SafeWrite::setByteBudget(5);
        ok = safeWriteFile(path, QByteArray("longer than five"), &error);
        // Lifted before the checks, because a failing QVERIFY returns from the test at once and
        // would leave the budget set for the tests after it.
        SafeWrite::setByteBudget(-1);
        QVERIFY(!ok);
        QVERIFY(error.contains("No space left on device"));
        QCOMPARE(readAll(path), QByteArray("old good file"));

        const QString victim = env.path("victim.txt");
        plant(victim, QByteArray("keep me"));
        const QString link = folder + "/AddrPara.dat";
        QVERIFY(QFile::link(victim, link));
        QVERIFY(safeWriteFile(link, QByteArray("compiled")));
        QCOMPARE(readAll(victim), QByteArray("keep me"));
        QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(readAll(link), QByteArray("compiled"));
        // This link is not written to, so it has to survive beside the replaced one.
        QVERIFY(QFile::link(victim, folder + "/outside"));
        // QDir sorts by name without regard to case, so "outside" comes before "SysPara.dat". The
        // folder "sub" is not listed, as the filter asks for no folders.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::System),
                 (QStringList{"AddrPara.dat", "outside", "SysPara.dat"}));

        // The same call succeeds first, so the failure that follows comes from the switch and not
        // from the folder.
        QVERIFY2(SafeWrite::syncFolder(folder, &error), qPrintable(error));
        SafeWrite::setSyncsFail(true);
        ok = SafeWrite::syncFolder(folder, &error);
        SafeWrite::setSyncsFail(false);
        SafeWrite::deferSyncsBelow(QString());
        QVERIFY(!ok);
        QVERIFY2(error.contains("compile/") && error.contains("Input/output error"), qPrintable(error));
    }

    void unwritablePlaceFails()
    {
        TestEnv env;
        plant(env.path("plain"), QByteArray("x"));
        QString error;
        // The parent is a regular file, so nothing can be created below it, whatever rights the
        // user running the test has.
        QVERIFY(!safeWriteFile(env.path("plain/inside.dat"), QByteArray("data"), &error));
        QVERIFY(error.contains("inside.dat"));
    }
    // A copy takes exactly the bytes asked for, across the chunk bound; a source that ends
    // before them (or cannot be read) fails, keeps the old file and leaves no temporary one.
    void copiesExactlyTheSizeOrFails_data()
    {
        QTest::addColumn<int>("sourceBytes");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("ok");
        // 65536 bytes. Rows at this size and one past it show whether a second round is done when
        // needed and takes just the one byte left.
        const int chunk = 1 << 16;
        QTest::newRow("nothing of nothing") << 0 << 0 << true << true;
        QTest::newRow("one byte") << 1 << 1 << true << true;
        QTest::newRow("fewer than the source holds") << 10 << 4 << true << true;
        QTest::newRow("one chunk") << chunk << chunk << true << true;
        QTest::newRow("one past a chunk") << chunk + 1 << chunk + 1 << true << true;
        QTest::newRow("source one byte short") << 10 << 11 << true << false;
        // The first chunk is complete here and the next read finds nothing, so the copy fails
        // after 65536 good bytes.
        QTest::newRow("source one byte short of a second chunk") << chunk << chunk + 1 << true << false;
        QTest::newRow("empty source") << 0 << 1 << true << false;
        // The buffer holds enough bytes; leaving it unopened is what makes the read fail.
        QTest::newRow("unreadable source") << 10 << 10 << false << false;
    }
    void copiesExactlyTheSizeOrFails()
    {
        QFETCH(int, sourceBytes);
        QFETCH(int, size);
        QFETCH(bool, readable);
        QFETCH(bool, ok);
        TestEnv env;
        const QString path = env.path("copy.dat");
        plant(path, QByteArray("old good file"));
        QByteArray content(sourceBytes, Qt::Uninitialized);
        // A period of 23 does not divide 65536: byte 65536 is 'j', not 'a', so a chunk written
        // twice or out of place would show.
        for (int i = 0; i < sourceBytes; ++i)
            content[i] = char('a' + i % 23);
        QBuffer source(&content);
        if (readable)
            QVERIFY(source.open(QIODevice::ReadOnly));
        QString error;
        QCOMPARE(safeCopyToFile(path, source, size, &error), ok);
        QCOMPARE(readAll(path), ok ? content.left(size) : QByteArray("old good file"));
        // The error text stays empty exactly when the copy succeeds.
        QCOMPARE(error.isEmpty(), ok);
        if (!ok)
            QVERIFY(error.contains("copy.dat"));
        QCOMPARE(QDir(env.programFolder()).entryList(QDir::Files), QStringList{"copy.dat"});
    }

    // Pieces are written as the one array they join to, whatever their sizes beside the
    // writes they are gathered into (64 KiB); a disk full at any byte keeps the old file and
    // leaves no temporary one.
    void piecesAreWrittenAsJoined_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        const int gather = 1 << 16;
        QTest::newRow("no piece") << QList<int>{};
        QTest::newRow("empty pieces") << QList<int>{0, 0};
        QTest::newRow("small ones between empty ones") << QList<int>{0, 3, 1, 0, 7};
        // 65531 + 3 + 4 = 65538, so the third piece crosses the bound by two bytes, and a piece as
        // large as a whole write follows.
        QTest::newRow("small ones past one write") << QList<int>{gather - 5, 3, 4, gather, 1};
        QTest::newRow("one write exactly") << QList<int>{gather - 1, 1};
        QTest::newRow("a large one after small ones") << QList<int>{10, 3 * gather + 7, 2};
        QTest::newRow("large ones alone") << QList<int>{gather, 2 * gather + 1};
    }
    void piecesAreWrittenAsJoined()
    {
        QFETCH(QList<int>, sizes);
        TestEnv env;
        const QString path = env.path("ControlPixel.dat");
        QByteArrayList pieces;
        QByteArray joined;
        // Starts at 0 and gains the joined length after each piece: sizes 0, 3, 1, 0, 7 give 0, 0,
        // 3, 4, 4, 11.
        QList<qint64> bounds{0};
        for (int n = 0; n < sizes.size(); ++n) {
            QByteArray piece(sizes.at(n), Qt::Uninitialized);
            for (int i = 0; i < piece.size(); ++i)
                piece[i] = char(n * 31 + i % 251);
            pieces << piece;
            joined += piece;
            bounds << joined.size();
        }
        QString error;
        QVERIFY2(safeWriteFile(path, pieces, &error), qPrintable(error));
        QCOMPARE(readAll(path), joined);

        // Cuts at the first byte, about every piece's bounds and at the last byte.
        QList<qint64> cuts;
        for (const qint64 b : std::as_const(bounds))
            cuts << b - 1 << b << b + 1;
        cuts << joined.size() - 1;
        for (const qint64 cut : std::as_const(cuts)) {
            // A budget of the full length would let the write succeed, so such cuts are skipped.
            // With nothing to write no cut is left; a cut that occurs twice is merely tried twice.
            if (cut < 0 || cut >= joined.size())
                continue;
            plant(path, QByteArray("old good file"));
            SafeWrite::setByteBudget(cut);
            const bool ok = safeWriteFile(path, pieces, &error);
            SafeWrite::setByteBudget(-1);
            QVERIFY2(!ok, qPrintable(QString::number(cut)));
            QVERIFY(error.contains("ControlPixel.dat"));
            QCOMPARE(readAll(path), QByteArray("old good file"));
            QCOMPARE(QDir(env.programFolder()).entryList(QDir::Files), QStringList{"ControlPixel.dat"});
        }
    }
};

VTL_TEST_GUILESS_MAIN(TstSafeWrite)
#include "tst_safewrite.moc"
