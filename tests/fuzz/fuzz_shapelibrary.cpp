// A shape library file ("shape.nb"), opened by the shape picker.
#include "fuzz/fuzzseeds.h"
#include "fuzz/fuzztarget.h"
#include "core/apppaths.h"
#include "gallery/loadshape.h"

#include <QFile>

#include <memory>

// Saves each input as a library file in the program folder and has a new picker load it by its
// bare name. The single seed is a count followed by that many scenes.
const char *const FuzzTarget::name = "shapelibrary";

QList<QByteArray> FuzzTarget::seeds()
{
    QByteArray library;
    QDataStream out(&library, QIODevice::WriteOnly);
    pinStreamVersion(out);
    // The count must equal the number of scenes the loop writes, here 2.
    out << qint32(2);
    for (int page = 0; page < 2; ++page) {
        std::unique_ptr<VtlDrawScene> s(FuzzSeeds::scene(0));
        // Both pages go into one stream, back to back, with no separator added here.
        SceneStream::writeScene(out, s.get());
    }
    return {library};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzTarget::setUp();
    const QString name = QStringLiteral("fuzz.nb");
    {
        QFile file(AppPaths::inProgramFolder(name));
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    LoadShape picker;
    picker.loadLibrary(name);
    return 0;
}
