// Compiling an address for the panel and the sequences of multiple copy.
#include "core/addresscontext.h"
#include "core/addrlibclient.h"
#include "core/plcaddress.h"
#include "format/compiledaddr.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <algorithm>

namespace {

// nConnect and the table are written under this lock, so that a second compile started by
// mistake cannot corrupt them; the claim of the compiling flag keeps whole compiles apart.
QMutex &compileMutex()
{
    static QMutex mutex;
    return mutex;
}

int wholeOrZero(const QString &text)
{
    // Text that is not a whole decimal number or does not fit an int gives 0: "12" is 12, while
    // "1F" and "" are 0.
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

AddrLibAddress libAddress(const PlcAddress &a, const QString &regName, qint32 station)
{
    AddrLibAddress block;
    block.nLength = a.nLength;
    block.nStation = station;
    block.setRegName(regName);
    block.setAddrValue(a.sAddrNum);
    block.nLast = 1;
    return block;
}

} // namespace

// On false, protocol and link keep what the caller passed in; on true they are copies, independent
// of links.
bool PlcAddress::findProtocol(PlcProtocol &protocol, PlcLink &link, const QVector<PlcLink> &links) const
{
    if (nConnect == 0)
        return false;
    for (const PlcLink &l : links) {
        for (const PlcProtocol &p : l.protocols) {
            if (p.sDeviceName.compare(sConnectName, Qt::CaseInsensitive) == 0) {
                protocol = p;
                link = l;
                return true;
            }
        }
    }
    return false;
}

qint8 PlcAddress::registerCode(PlcProtocol protocol, int regIndex) const
{
    // compile() passes -1 for a register name the driver does not list; it ends here as code 0.
    if (regIndex < 0 || regIndex >= protocol.driver.registerNames.size())
        return 0;
    quint8 code = 0;
    const AddrLibAddress block = libAddress(*this, protocol.driver.registerNames.at(regIndex), protocol.nStation);
    // A code above 127 turns negative in the qint8, and compile() casts it back: 200 becomes -56
    // and then 200 again.
    return AddrLib::registerCode(protocol.sMaker, protocol.sProtocol, block, &code) ? qint8(code) : 0;
}

qint32 PlcAddress::addressNumber(PlcProtocol protocol, int regIndex) const
{
    if (regIndex < 0 || regIndex >= protocol.driver.registerNames.size())
        return 0;
    qint32 number = 0;
    const AddrLibAddress block = libAddress(*this, protocol.driver.registerNames.at(regIndex), protocol.nStation);
    return AddrLib::addressNumber(protocol.sMaker, protocol.sProtocol, block, &number) ? number : 0;
}

void PlcAddress::compile(compiled_addr &out, AddrUseInfo use, AddressCompileContext &context)
{
    if (nConnect == 0) {
        // Decides by the display text, so sShowAddr must be up to date. A word address shown as
        // "LW12" or "lw12" gets 'W', any other word address such as "RWI12" gets 'Z', and a bit
        // address gets 'B' whatever its text.
        static const QRegularExpression lw(QStringLiteral("^lw([0-9]*[0-9][0-9]*)$"),
                                           QRegularExpression::CaseInsensitiveOption);
        out[0] = 0;
        out[1] = bWordAddr == 0 ? 'B' : lw.match(sShowAddr).hasMatch() ? 'W' : 'Z';
        out[2] = quint8(cNumBase);
        out.setAddressNumber(wholeOrZero(sAddrNum));
        out[5] = 0;
        return;
    }

    // The device position counts every device entry visited, over all links in order.
    const QVector<PlcLink> links = context.plcLinks();
    // Counts from 1 across links: with two devices on the first link, the second device of the
    // next link has position 4.
    int position = 0;
    // Both pointers reach into the local links, which has to stay alive and unchanged while they
    // are used.
    const PlcLink *foundLink = nullptr;
    const PlcProtocol *device = nullptr;
    for (const PlcLink &l : links) {
        for (const PlcProtocol &p : l.protocols) {
            ++position;
            if (p.sDeviceName.compare(sConnectName, Qt::CaseInsensitive) == 0) {
                foundLink = &l;
                device = &p;
                break;
            }
        }
        // The inner break leaves only the device loop; without this one the search would go on
        // into the next link and position would keep growing.
        if (device)
            break;
    }

    if (!device) {
        // Nothing serves the address: it compiles to station 0 and is not polled.
        out[0] = quint8(nConnect);
        out[1] = 0;
        out[2] = 0;
        out.setAddressNumber(0);
        out[5] = 0;
        context.message(QCoreApplication::translate("PlcAddress", "地址%1的设备%2不存在，按站号0编译！").arg(sShowAddr, sConnectName),
                        MSG_WARNING);
        return;
    }

    // The index is looked up by name in the device's own register list; nRegIndex is not used. A
    // name not found gives -1, with which code and number both become 0.
    const int regIndex = int(device->driver.registerNames.indexOf(sRegName));
    const qint8 code = registerCode(*device, regIndex);
    const qint32 number = addressNumber(*device, regIndex);

    // Taken after the library calls, so that they do not run under the lock; from here it is held
    // to the end of the method, including the table insert.
    QMutexLocker lock(&compileMutex());
    // Any link number other than 0 means the second port. The address itself is changed, not only
    // the compiled bytes.
    nConnect = foundLink->nLinkNo != 0 ? 2 : 1;
    out[0] = quint8(nConnect);
    out[1] = quint8(code);
    out[2] = quint8(device->nStation);
    out.setAddressNumber(number);
    out[5] = 0;

    static const int notPolled[] = {1, 2, 3, 4, 5, 6, 9, 16};
    // These uses skip only the table: the compiled bytes are already written at this point.
    const bool excluded = std::find(std::begin(notPolled), std::end(notPolled), use.nDataCode) != std::end(notPolled)
        || use.nUseKind == 5 || use.nUseKind == 8;
    PlcAddrTable *table = context.plcAddrTable();
    if (excluded || !table)
        return;
    PlcAddrTableEntry entry;
    entry.nDevice = qint16(position);
    entry.nRegIndex = qint16(regIndex);
    entry.nLength = nLength;
    entry.nStation = device->nStation;
    entry.nAddress = number;
    entry.nDataCode = use.nDataCode;
    table->insert(sConnectName, entry);
}

QVector<AddrLibAddress> PlcAddress::multiCopyRaw(int step, int count, const QVector<PlcLink> &links) const
{
    QVector<AddrLibAddress> result;
    if (count <= 0)
        return result;
    // Station 1 remains in the block for internal addresses and when no device is found.
    AddrLibAddress source = libAddress(*this, sRegName, 1);

    if (nConnect == 0) {
        // Internal areas end at 4095; a sequence that runs past either end stays there.
        const qint64 n = wholeOrZero(sAddrNum);
        for (int i = 1; i <= count; ++i) {
            // From 4090 with step 3 the copies are 4093, 4095 and 4095. The 64-bit arithmetic
            // keeps a large step times i from overflowing before the bound is applied.
            const qint64 value = qBound(qint64(0), n + qint64(i) * step, qint64(INTERNAL_LAST));
            AddrLibAddress block = source;
            block.setAddrValue(QString::number(value));
            result.append(block);
        }
        return result;
    }

    PlcProtocol device;
    PlcLink link;
    // The library call's own result is not looked at; how many entries arrived decides what
    // follows.
    if (findProtocol(device, link, links)) {
        source.nStation = device.nStation;
        AddrLib::multiCopy(device.sMaker, device.sProtocol, source, step, count, &result);
    }
    // Callers take one entry per copy: pad with the last address, or the source when the
    // library gave none (or could not be asked).
    if (result.size() > count)
        result.resize(count);
    // A copy, not a reference, since append may move the vector's storage. With count 5 and three
    // entries from the library, the third fills places four and five.
    const AddrLibAddress filler = result.isEmpty() ? source : result.last();
    while (result.size() < count)
        result.append(filler);
    return result;
}

QVector<PlcAddress> PlcAddress::multiCopy(int step, int count, const QVector<PlcLink> &links) const
{
    QVector<PlcAddress> result;
    // Each copy keeps the source's connection, register, base and length; only the number and the
    // display text built from it change, in that order.
    PlcAddress copy = *this;
    for (const AddrLibAddress &block : multiCopyRaw(step, count, links)) {
        copy.sAddrNum = block.addrValue();
        copy.rebuildShowAddr();
        result.append(copy);
    }
    return result;
}
