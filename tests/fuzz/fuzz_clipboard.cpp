// The clipboard block a paste reads (another studio, or anything that sets the format).
#include "fuzz/fuzzseeds.h"
#include "fuzz/fuzztarget.h"

#include <memory>

const char *const FuzzTarget::name = "clipboard";

QList<QByteArray> FuzzTarget::seeds()
{
    std::unique_ptr<VtlDrawScene> s(FuzzSeeds::scene(0));
    const QList<QGraphicsItem *> items = s->topLevelItems();
    return {VtlDrawScene::clipboardBlock(items, false), VtlDrawScene::clipboardBlock(items, true),
            VtlDrawScene::clipboardBlock(items.mid(0, 2), false)};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzTarget::setUp();
    const QByteArray block(reinterpret_cast<const char *>(data), int(size));
    QList<QGraphicsItem *> items;
    QString error;
    if (VtlDrawScene::readClipboardBlock(block, &items, &error)) {
        // What a paste does next with the copies: its scene takes them.
        VtlDrawScene scene;
        for (QGraphicsItem *item : items)
            scene.addItem(item);
        scene.update();
    }
    return 0;
}
