// A project archive (*.vtr) unpacked as the Compress dialog unpacks it.
#include "fuzz/fuzztarget.h"
#include "core/apppaths.h"
#include "core/vtlstream.h"
#include "project/projectarchive.h"

#include <QDataStream>
#include <QDir>
#include <QFile>

// Each input is written to a file in the program folder, run through a real unpack, and its
// results are deleted again. The seeds are compressed streams built by hand with the archiver's
// own markers and compression level, so mutation starts from well-formed input.
const char *const FuzzTarget::name = "archive";

QList<QByteArray> FuzzTarget::seeds()
{
    QList<QByteArray> out;
    // One seed announces no pictures and ends at the count; the other announces 2 and carries
    // p0.png (100 bytes of 'a') and p1.png (100 bytes of 'b').
    for (int pictures : {0, 2}) {
        QByteArray stream;
        QDataStream s(&stream, QIODevice::WriteOnly);
        pinStreamVersion(s);
        s << ProjectArchive::kBeginMarker << QByteArray("project bytes") << ProjectArchive::kEndMarker
          << QStringLiteral("Picture/fuzz") << qint32(pictures);
        for (int i = 0; i < pictures; ++i)
            s << QStringLiteral("resource/p%1.png").arg(i) << QByteArray(100, char('a' + i));
        out << qCompress(stream, ProjectArchive::kCompressionLevel);
    }
    return out;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzTarget::setUp();
    const QString path = AppPaths::inProgramFolder(QStringLiteral("input.vtr"));
    {
        // The inner scope closes the file, so its buffered bytes are on disk before the archiver
        // opens the path.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    ProjectArchiver archiver;
    archiver.unpackProject(path, AppPaths::inProgramFolder(QStringLiteral("unpacked.sm")));
    // What an unpack wrote goes, so the next input starts from the same folder.
    QDir(AppPaths::inProgramFolder(QStringLiteral("Picture"))).removeRecursively();
    QFile::remove(AppPaths::inProgramFolder(QStringLiteral("unpacked.sm")));
    return 0;
}
