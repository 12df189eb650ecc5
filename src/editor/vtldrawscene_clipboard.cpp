// Cut, copy and paste of drawn items through the system clipboard, in the private format
// "Vantrel_Item" that every running studio reads (docs/screen-editor.md).
#include "editor/vtldrawscene.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDataStream>
#include "items/vectorpicture.h"
#include <QGraphicsView>
#include <QMimeData>
#include <algorithm>

#include "core/boundedread.h"
#include "core/globals.h"
#include "core/vtldialogs.h"
#include "editor/cutitemcommand.h"
#include "editor/editorhost.h"
#include "editor/scenehost.h"
#include "items/itemstream.h"
#include "items/itemtools.h"
#include "items/qitemgroup.h"

// Carries drawn items between scenes as one byte block: a count, then per record a type code, the
// item's own data and its z value. clipboardBlock writes the block for copy and cut, and
// readClipboardBlock takes it apart through createItemFromStream, so both sides must keep the same
// field order. A paste adds nothing to the scene here: it leaves the read items and their clones
// in two paired lists and sets pastePending. Cut and paste do nothing while the host compiles;
// copy has no such check.
const QString VtlDrawScene::kClipboardFormat = QStringLiteral("Vantrel_Item");

namespace {

constexpr int kSvgCode = VectorPicture::Type;   // 13

QString damagedClipboardText()
{
    return englishUi ? VtlDrawScene::tr("The items on the clipboard are damaged; nothing was pasted.")
                     : VtlDrawScene::tr("剪贴板中的图形数据已损坏，未粘贴任何图形。");
}

} // namespace

QByteArray VtlDrawScene::clipboardBlock(QList<QGraphicsItem *> items, bool cut)
{
    // Items of equal z keep the order they were handed in. The list is taken by value, so the
    // caller's order stays as it was.
    std::stable_sort(items.begin(), items.end(),
                     [](QGraphicsItem *a, QGraphicsItem *b) { return a->zValue() < b->zValue(); });
    QByteArray block;
    QBuffer buffer(&block);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    // Pins how Qt types are encoded, whatever Qt the program is built with; readClipboardBlock
    // must set the same version.
    out.setVersion(QDataStream::Qt_4_6);
    // The count names every selected item, also those that write no record.
    out << qint32(items.size());
    for (QGraphicsItem *item : std::as_const(items)) {
        if (item->type() == kSvgCode) {
            // Only the code, a flag and z are written, no picture data, so a paste cannot bring
            // the picture back.
            if (cut)
                out << qint32(kSvgCode) << true << double(item->zValue());
            continue;
        }
        if (!ItemStream::isStreamable(item))
            continue;
        out << qint32(ItemStream::recordCode(item));
        ItemStream::writeItem(out, item);
        out << double(item->zValue());
    }
    return block;
}

QGraphicsItem *VtlDrawScene::createItemFromStream(QDataStream &in, int typeCode)
{
    if (typeCode == kSvgCode) {
        // The fields are read only to move the stream on to the next record's code.
        bool flag = false;
        double z = 0;
        in >> flag >> z;
        return nullptr;
    }
    // An unknown code marks the stream corrupt: what follows cannot be found again.
    QGraphicsItem *item = ItemStream::readItem(in, typeCode);
    if (!item)
        return nullptr;
    double z = 0;
    in >> z;
    // The caller gets null and could not free the item, so it is deleted here.
    if (StreamGeometry::refuse(in, StreamGeometry::fits(z))) {
        delete item;
        return nullptr;
    }
    // A locked item, which has lost ItemIsMovable, comes back unlocked.
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setZValue(z);
    return item;
}

bool VtlDrawScene::readClipboardBlock(const QByteArray &block, QList<QGraphicsItem *> *items, QString *error)
{
    items->clear();
    // A clipboard without this format gives an empty block, which counts as success with no items.
    if (block.isEmpty())
        return true;
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_4_6);
    qint32 count = 0;
    in >> count;
    // The count is only an upper limit: with a count of 3 and two records, the loop stops at the
    // end of the data and two items are returned.
    bool ok = in.status() == QDataStream::Ok && count >= 0 && count <= ItemStream::kMaxCount;
    // A count above the records present is what a copy of unwritten items leaves.
    for (qint32 i = 0; ok && i < count && !in.atEnd(); ++i) {
        qint32 code = 0;
        in >> code;
        QGraphicsItem *item = createItemFromStream(in, code);
        // Null with a good status is a skipped SVG record, and reading goes on; a bad status ends
        // the loop.
        ok = in.status() == QDataStream::Ok;
        if (item && ok)
            items->append(item);
        else
            delete item;
    }
    if (ok)
        return true;
    // Damage in the third record also frees the two items already read.
    qDeleteAll(*items);
    items->clear();
    if (error)
        *error = damagedClipboardText();
    return false;
}

void VtlDrawScene::copyToClipboard()
{
    const QList<QGraphicsItem *> selected = selectedItems();
    if (selected.isEmpty())
        return;
    auto *mime = new QMimeData;
    mime->setData(kClipboardFormat, clipboardBlock(selected, false));
    // The clipboard takes ownership of mime.
    QApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

void VtlDrawScene::cutToClipboard()
{
    SceneHost *host = this->host();
    const QList<QGraphicsItem *> selected = selectedItems();
    if (host->compiling() || selected.isEmpty())
        return;
    // The items leave the scene but must stay alive: the block is written from them below, and the
    // undo command gets the same pointers.
    for (QGraphicsItem *item : selected)
        removeItemAndTrackers(item);
    auto *mime = new QMimeData;
    mime->setData(kClipboardFormat, clipboardBlock(selected, true));
    QApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
    host->frame().removeItemsFromTree(selected);
    host->pushCommand(new cutItemCommand(this, selected, true));
    update(QRectF());
}

void VtlDrawScene::pasteFromClipboard()
{
    SceneHost *host = this->host();
    if (host->compiling())
        return;
    const QMimeData *mime = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    const QByteArray block = mime ? mime->data(kClipboardFormat) : QByteArray();
    QList<QGraphicsItem *> read;
    QString error;
    if (!readClipboardBlock(block, &read, &error)) {
        QGraphicsView *view = firstView();
        VtlDialogs::ask(view ? view->window() : nullptr, QMessageBox::Warning, QStringLiteral("VantrelStudio"),
                        error, QMessageBox::Ok);
        return;
    }
    // Returning before the old lists are cleared keeps an earlier paste that still waits to be
    // placed.
    if (read.isEmpty())
        return;
    for (QGraphicsItem *item : std::as_const(read)) {
        if (auto *group = dynamic_cast<QItemGroup *>(item); group && item->type() == QItemGroup::Type) {
            group->changeState(group->currentState(), group->currentLanguage());
            // The count comes from the host pasted into, which may differ from the one copied
            // from.
            group->setLanguageCount(host->languageCount());
        }
    }
    // A new paste drops the copies of the last one that were never placed.
    qDeleteAll(pastedCopies);
    pastedCopies.clear();
    qDeleteAll(pasteSources);
    pasteSources.clear();
    for (QGraphicsItem *item : std::as_const(read)) {
        QGraphicsItem *copy = nullptr;
        ItemTools::cloneItem(copy, item);
        // Dropping the source too keeps the lists paired: if the second of three cannot be cloned,
        // both hold the first and third.
        if (!copy) {
            delete item;
            continue;
        }
        pasteSources.append(item);
        emit key_paste(copy, item);
        pastedCopies.append(copy);
        copy->setFlag(QGraphicsItem::ItemIsMovable, true);
        copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
    }
    pastePending = !pastedCopies.isEmpty();
}
