// The panel's side of an upload: the input is every block the panel sends from the upload
// request on (its replies to the request and to each password, then the archive stream), one
// 32-byte block per read and a short tail as a short read; past the end the panel is silent.
#include "fuzz/fuzztarget.h"
#include "fakepanel.h"
#include "format/transferblock.h"
#include "transfer/paneltransport.h"
#include "transfer/uploadtrd.h"

#include <QDir>
#include <QFile>

#include <memory>

const char *const FuzzTarget::name = "upload";

namespace {

QByteArray shortArchive()
{
    QByteArray stream(4, '\0');
    vtl_xfer_put_be32(reinterpret_cast<uint8_t *>(stream.data()), 100000);
    return stream + QByteArray(28, 'x') + QByteArray("CONFIGUREFINISH01234").leftJustified(VTL_XFER_BLOCK_SIZE, '\0');
}

// Runs the thread's body on the calling thread, so one input is one upload.
class DirectUpload : public UploadTrd
{
public:
    using UploadTrd::run;
};

} // namespace

QList<QByteArray> FuzzTarget::seeds()
{
    const QByteArray none = FakePanel::tagBlock(VTL_XFER_NO_PASSWORD);
    const QByteArray asks = FakePanel::tagBlock(VTL_XFER_NEED_PASSWORD);
    const QByteArray whole = FakePanel::archiveStream(QByteArray("an archive of a few bytes, not a block's worth"));
    return {none + whole, asks + asks + none + whole, none + shortArchive(), asks, none + FakePanel::archiveStream({})};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzTarget::setUp();
    static const bool once = [] {
        PanelTransports::setRetrySleep([](int) {});
        return true;
    }();
    (void)once;
    auto panel = std::make_shared<FakePanel>(size > 0 && (data[0] & 1));
    panel->readTimeoutMs = 0;
    panel->uploadReplies = QByteArray(reinterpret_cast<const char *>(data), int(size));
    PanelTransports::setTransport(PanelTransports::NewPlatform, panel);
    PanelTransports::setTransport(PanelTransports::OldPlatform, panel);

    // One thread object for every input: its buffer is the archive's largest.
    static DirectUpload *upload = [] {
        auto *u = new DirectUpload;
        // Every password question is answered at once; a panel that keeps asking must end
        // with the input.
        QObject::connect(u, &UploadTrd::SignalPassword, u, [u] {
            u->handover().answer(QStringLiteral("pw"), PasswordHandover::Accepted);
        }, Qt::DirectConnection);
        return u;
    }();
    const QString target = QDir::current().filePath(QStringLiteral("upload.vtr"));
    upload->setParams(target, size > 0 && (data[0] & 2));
    upload->run();
    if (upload->outcome() == UploadTrd::Uploaded) {
        // Good means whole: the size and every byte it announces came in the panel's blocks,
        // with the blocks of the trailer after them.
        QFile file(target);
        if (!file.open(QIODevice::ReadOnly))
            abort();
        const QByteArray archive = file.readAll();
        QByteArray head(4, '\0');
        vtl_xfer_put_be32(reinterpret_cast<uint8_t *>(head.data()), quint32(archive.size()));
        const QByteArray input(reinterpret_cast<const char *>(data), int(size));
        const qsizetype needed = (archive.size() + 160 + VTL_XFER_BLOCK_SIZE - 1) / VTL_XFER_BLOCK_SIZE * VTL_XFER_BLOCK_SIZE;
        bool whole = false;
        for (qsizetype at = 0; !whole && at + needed <= input.size(); at += VTL_XFER_BLOCK_SIZE)
            whole = input.mid(at, 4) == head && input.mid(at + 4, archive.size()) == archive;
        if (!whole)
            abort();
    }
    QFile::remove(target);
    PanelTransports::setTransport(PanelTransports::NewPlatform, nullptr);
    PanelTransports::setTransport(PanelTransports::OldPlatform, nullptr);
    return 0;
}
