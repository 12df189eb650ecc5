/*
 * Plays the panel's end of a transport in memory, on the caller's own thread. writeRaw() tells
 * command blocks from data: blocks go through onBlock(), which checks them, opens or closes a part
 * and queues replies, while data is added to the open part. readRaw() then hands out the queued
 * replies in order, one per call. Protocol violations are gathered in errors rather than stopping
 * the exchange, so a test has to look at that list.
 */
#include "fakepanel.h"

#include "format/transferblock.h"

#include <QThread>

namespace {

// Parameter bytes (from 18) that each command defines; everything else must stay zero.
int definedParamEnd(quint8 command, bool newPlatform)
{
    // The result is the first byte that must be zero. For VTL_CMD_CONTROL_PARA on the new platform
    // it is 20, so bytes 18 and 19 may hold anything and 20 to 31 are checked.
    switch (command) {
    case VTL_CMD_CONTROL_PARA: return newPlatform ? 20 : 19;
    case VTL_CMD_SHEET_PIXEL:
    case VTL_CMD_CONTROL_PIXEL: return 24;
    case VTL_CMD_DRIVER_FILE1:
    case VTL_CMD_DRIVER_FILE2: return 22;
    case VTL_CMD_FONT: return 20;
    case VTL_CMD_PROJECT_ARCHIVE: return newPlatform ? 20 : 18;
    case VTL_CMD_LOGO_PIXEL: return newPlatform ? 24 : 18;
    case VTL_CMD_CHECK_MODEL: return 29;
    case VTL_CMD_CHECK_PASSWORD: return 28;
    case VTL_CMD_FIRMWARE_BEGIN: return 29;
    default: return 18;
    }
}

bool isKnown(quint8 c)
{
    return (c >= 0x0a && c <= 0x1b) || c == 0x1d || c == 0x1e || c == 0x1f || c == 0x26
           || (c >= 0x31 && c <= 0x37) || c == 0x4f || c == 0x53 || c == 0x69 || c == 0x6a;
}

// Commands that are answered at once and carry no data.
bool isQuery(quint8 c)
{
    // onBlock() answers the model and version checks before it gets here, so in practice this
    // picks out the commands that need a plain acknowledgement and must not open a part.
    return c == VTL_CMD_CHECK_MODEL || c == VTL_CMD_CHECK_VERSION || c == VTL_CMD_VERSION_QUERY
           || c == VTL_CMD_REBOOT || c == VTL_CMD_DOWNLOAD_END;
}

} // namespace

void FakePanel::injectFault(Fault fault, quint8 command, int occurrence)
{
    faults << Injected{fault, command, occurrence};
}

FakePanel::Fault FakePanel::faultFor(quint8 command)
{
    // Each block is counted, with or without a fault planned, so occurrence 2 means the second
    // block of that command since the panel was made. If two faults fit, the one injected first
    // wins.
    const int n = ++seen[command];
    for (const Injected &f : qAsConst(faults)) {
        if (f.command == command && f.occurrence == n)
            return f.fault;
    }
    return NoFault;
}

void FakePanel::connect()
{
    ++connectCalls;
    // With connectAfter at 2, the first two calls leave the panel unconnected and the third
    // connects it; at 0 the first call does.
    if (connectAfter >= 0 && connectCalls > connectAfter)
        connected = true;
}

int FakePanel::writeRaw(const char *data, int length)
{
    if (!connected) {
        errors << QStringLiteral("write while not connected");
        return 0;
    }
    const QByteArray bytes(data, length);
    // Both the length and the tag must fit. A data write that happens to be 32 bytes long without
    // the tag is still data.
    if (length == VTL_XFER_BLOCK_SIZE && vtl_xfer_block_tag_ok(reinterpret_cast<const uint8_t *>(data))) {
        const quint8 command = quint8(bytes.at(VTL_XFER_OFF_CMD));
        const Fault fault = faultFor(command);
        // The callback runs before any fault takes effect, so it also sees a block whose write is
        // about to fail.
        if (onBlockSeen)
            onBlockSeen(command, seen.value(command));
        if (fault == FailBlockWrite)
            return 0;
        blocks << bytes;
        // The block is handled as usual and then the first byte of its queued reply is
        // overwritten. The write itself still succeeds, so the sender learns of the refusal only
        // when it reads.
        if (fault == RefuseAck) {
            onBlock(bytes);
            if (acks && !replies.isEmpty())
                replies.last()[0] = 'o';
            return 1;
        }
        if (fault == NoReply) {
            // Only replies this block added are dropped; those queued earlier stay readable.
            const int before = int(replies.size());
            onBlock(bytes);
            while (replies.size() > before)
                replies.removeLast();
            return 1;
        }
        // The fault is kept until the next data write, because the block that triggers it must
        // arrive whole.
        if (fault == CutData)
            pendingDataFault = CutData;
        onBlock(bytes);
        return 1;
    }
    if (length >= VTL_XFER_TAG_LEN && bytes.startsWith(VTL_XFER_TAG) && length != VTL_XFER_BLOCK_SIZE)
        errors << QStringLiteral("block of %1 bytes").arg(length);
    if (openPart < 0) {
        errors << QStringLiteral("%1 data bytes outside a part").arg(length);
        return 1;
    }
    Part &part = parts[openPart];
    // Half of the write is kept and failure is returned: of 1001 bytes, 500 reach the part. The
    // part stays open, and the fault is cleared so that it hits one write.
    if (pendingDataFault == CutData) {
        pendingDataFault = NoFault;
        part.data += bytes.left(length / 2);
        part.writeSizes << length / 2;
        return 0;
    }
    part.data += bytes;
    part.writeSizes << length;
    return 1;
}

void FakePanel::onBlock(const QByteArray &block)
{
    const quint8 command = quint8(block.at(VTL_XFER_OFF_CMD));
    if (!isKnown(command))
        errors << QStringLiteral("unknown command 0x%1").arg(command, 2, 16, QLatin1Char('0'));
    for (int i = definedParamEnd(command, acks); i < VTL_XFER_BLOCK_SIZE; ++i) {
        if (block.at(i) != 0) {
            errors << QStringLiteral("command 0x%1: byte %2 not zero").arg(command, 2, 16, QLatin1Char('0')).arg(i);
            break;
        }
    }
    if (command == VTL_CMD_SEG_END) {
        if (openPart < 0)
            errors << QStringLiteral("end of segment without a part");
        else
            parts[openPart].closed = true;
        // The end of segment is acknowledged even when no part was open; the mistake shows only in
        // errors.
        openPart = -1;
        queueAck(command);
        return;
    }
    if (openPart >= 0) {
        errors << QStringLiteral("command 0x%1 inside the open part 0x%2")
                      .arg(command, 2, 16, QLatin1Char('0'))
                      .arg(parts[openPart].command, 2, 16, QLatin1Char('0'));
        // The interrupted part keeps closed at false, and the new command is handled as if nothing
        // were open.
        openPart = -1;
    }
    if (command == VTL_CMD_UPLOAD_PROJECT) {
        // The prepared stream is cut into one reply per block: 70 bytes become reads of 32, 32 and
        // 6.
        for (qsizetype at = 0; at < uploadReplies.size(); at += VTL_XFER_BLOCK_SIZE)
            replies << uploadReplies.mid(at, VTL_XFER_BLOCK_SIZE);
        return;
    }
    // Nothing is queued for a password, since its answer already stands in uploadReplies, queued
    // at the upload request.
    if (command == VTL_CMD_CHECK_PASSWORD || command == VTL_CMD_ACK)
        return;
    if (command == VTL_CMD_CHECK_MODEL) {
        QByteArray reply(VTL_XFER_REPLY_MAX, '\0');
        // The index stops at the last entry: codes 11 and 12 answer three queries with 11, 12 and
        // 12.
        reply[0] = char(modelCodes.value(qMin(modelQueries++, int(modelCodes.size()) - 1)));
        replies << reply;
        return;
    }
    if (command == VTL_CMD_CHECK_VERSION) {
        if (version >= 0) {
            QByteArray reply(VTL_XFER_REPLY_MAX, '\0');
            vtl_xfer_put_be32(reinterpret_cast<uint8_t *>(reply.data()), quint32(version));
            replies << reply;
        }
        return;
    }
    if (isQuery(command)) {
        queueAck(command);
        return;
    }
    Part part;
    part.command = command;
    part.block = block;
    parts << part;
    // An index is kept rather than a pointer, because appending to parts can move its elements.
    openPart = int(parts.size()) - 1;
    // Over USB the firmware's start and finish blocks go unanswered: the upgrade reads the
    // acknowledgement of its end of segment only, and the panel restarts on the finish.
    if (command != VTL_CMD_FIRMWARE_BEGIN && command != VTL_CMD_FIRMWARE_END)
        queueAck(command);
}

void FakePanel::queueAck(quint8, bool ok)
{
    if (!acks)
        return;
    QByteArray ack(VTL_XFER_ACK_SIZE, '\0');
    ack[0] = ok ? char(VTL_XFER_ACK_OK) : 'o';
    replies << ack;
}

int FakePanel::readRaw(char *buffer, int size)
{
    if (replies.isEmpty()) {
        // A silent panel: the read gives up after its time-out.
        QThread::msleep(readTimeoutMs);
        return 0;
    }
    if (size == VTL_XFER_ACK_SIZE)
        ++ackReads;
    // One read consumes one whole reply. Bytes beyond the requested size are lost, not kept for
    // the next read.
    const QByteArray reply = replies.takeFirst();
    const int n = qMin(size, int(reply.size()));
    memcpy(buffer, reply.constData(), size_t(n));
    return n;
}

QByteArray FakePanel::archiveStream(const QByteArray &archive)
{
    QByteArray stream(4, '\0');
    vtl_xfer_put_be32(reinterpret_cast<uint8_t *>(stream.data()), quint32(archive.size()));
    stream += archive;
    stream.append(QByteArray((VTL_XFER_BLOCK_SIZE - stream.size() % VTL_XFER_BLOCK_SIZE) % VTL_XFER_BLOCK_SIZE, '\0'));
    stream += QByteArray("CONFIGUREFINISH01234").leftJustified(VTL_XFER_BLOCK_SIZE, '\0');
    // For a 100-byte archive, size and bytes take 104, padding makes 128 and the marker block 160.
    // The count is (100 + 160 + 31) / 32 = 9 blocks or 288 bytes, so 128 zero bytes follow.
    const qsizetype blocks = (archive.size() + 160 + VTL_XFER_BLOCK_SIZE - 1) / VTL_XFER_BLOCK_SIZE;
    stream.append(QByteArray(qMax<qsizetype>(0, blocks * VTL_XFER_BLOCK_SIZE - stream.size()), '\0'));
    return stream;
}

// The tag must have at least VTL_XFER_TAG_LEN characters, as exactly that many are read from the
// pointer.
QByteArray FakePanel::tagBlock(const char *tag)
{
    QByteArray block(VTL_XFER_BLOCK_SIZE, '\0');
    block.replace(0, VTL_XFER_TAG_LEN, QByteArray(tag, VTL_XFER_TAG_LEN));
    return block;
}

QByteArray FakePanel::payload(quint8 command) const
{
    QByteArray all;
    for (const Part &part : parts) {
        if (part.command == command)
            all += part.data;
    }
    return all;
}

QVector<FakePanel::Part> FakePanel::partsOf(quint8 command) const
{
    QVector<Part> found;
    for (const Part &part : parts) {
        if (part.command == command)
            found << part;
    }
    return found;
}

QList<quint8> FakePanel::commandOrder() const
{
    QList<quint8> order;
    for (const QByteArray &block : blocks) {
        const quint8 command = quint8(block.at(VTL_XFER_OFF_CMD));
        // Only neighbouring repeats are merged: A, A, B, A gives A, B, A, so a command that
        // returns later still shows.
        if (command != VTL_CMD_SEG_END && (order.isEmpty() || order.last() != command))
            order << command;
    }
    return order;
}
