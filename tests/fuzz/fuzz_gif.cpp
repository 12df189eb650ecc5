// A GIF file as the GIF display and the compile read it.
#include "fuzz/fuzztarget.h"
#include "controls/gifdisplay/gifframes.h"
#include "controls/gifwriter.h"
#include "core/apppaths.h"

#include <QFile>

const char *const FuzzTarget::name = "gif";

QList<QByteArray> FuzzTarget::seeds() { return {GifWriter::gif(1, 4, 4), GifWriter::gif(13, 6, 5), GifWriter::gif(3, 30, 2)}; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzTarget::setUp();
    // A new name each time: the frame cache must not answer for an earlier input.
    static int round = 0;
    const QString path = AppPaths::inProgramFolder(QStringLiteral("input%1.gif").arg(round++));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    GifFrames::stateFrames(path);
    GifFrames::readFrame(path, 1);
    QFile::remove(path);
    return 0;
}
