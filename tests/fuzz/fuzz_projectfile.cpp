// The project file (*.sm), read from a file as File > Open reads it.
#include "fuzz/fuzzseeds.h"
#include "fuzz/fuzztarget.h"
#include "core/apppaths.h"
#include "project/projectfile.h"

#include <QFile>

// Each input goes through a file on disk into an empty project, because the reader takes a path.
// Seeds are one filled project serialized with three different argument sets.
const char *const FuzzTarget::name = "projectfile";

QList<QByteArray> FuzzTarget::seeds()
{
    Project p;
    FuzzSeeds::fill(p);
    return {ProjectFile::bytes(p, 1), ProjectFile::bytes(p, 0), ProjectFile::bytes(p, 1, 112)};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzTarget::setUp();
    const QString path = AppPaths::inProgramFolder(QStringLiteral("input.sm"));
    {
        // WriteOnly truncates, so a shorter input leaves no tail of the previous one.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    Project p;
    // The callback answers true to whatever it is asked, so it never stops a read.
    ProjectFile::read(p, path, nullptr, [](const QString &) { return true; });
    return 0;
}
