// One scene block of a project file.
#include "fuzz/fuzzseeds.h"
#include "fuzz/fuzztarget.h"

#include <memory>

// Reads one scene straight from memory into a fresh scene, with no file involved.
const char *const FuzzTarget::name = "scenestream";

QList<QByteArray> FuzzTarget::seeds()
{
    std::unique_ptr<VtlDrawScene> screen(FuzzSeeds::scene(0)), window(FuzzSeeds::scene(1));
    return {FuzzSeeds::sceneBytes(screen.get()), FuzzSeeds::sceneBytes(window.get())};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzTarget::setUp();
    // Wraps the fuzzer's buffer without copying, so it must stay valid until the read ends; it
    // does, within this call.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    QDataStream in(bytes);
    pinStreamVersion(in);
    VtlDrawScene scene;
    SceneStream::readScene(in, &scene);
    return 0;
}
