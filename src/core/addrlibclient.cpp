#include "core/addrlibclient.h"

#include "core/apppaths.h"

#include <QLibrary>

#include <cstdlib>

namespace {

// The library's records; their layout is the contract with it.
struct AddrLibParam
{
    const char *sMaker;
    const char *sProtocol;
    const char *sAddr;
};

struct AddrLibList
{
    void *pItems = nullptr;
    qint32 nCount = 0;
    qint32 nCapacity = 0;
};

// Keeps the three texts alive for the call.
struct Param
{
    QByteArray maker, protocol, text;
    Param(const QString &m, const QString &p, const QString &t = QString())
        : maker(m.toLatin1()), protocol(p.toLatin1()), text(t.toLatin1()) {}
    AddrLibParam get() const { return {maker.constData(), protocol.constData(), text.constData()}; }
};

using CheckStrAddrFn = int (*)(AddrLibParam, int, AddrLibAddress *);
using CheckAddrCorrectFn = int (*)(AddrLibParam, AddrLibAddress, int);
using RegCodeFn = bool (*)(AddrLibParam, AddrLibAddress, unsigned char *);
using StringToIntFn = bool (*)(AddrLibParam, AddrLibAddress, unsigned char *);
using MultiCopyFn = int (*)(AddrLibParam, AddrLibAddress, AddrLibList *, int, int);
using SortFn = bool (*)(AddrLibParam, AddrLibList, AddrLibList *, int, int);

// Loads the library by name and resolves one function; null when either fails. The library
// stays mapped once loaded, so later loads are cheap.
template <typename Fn>
Fn resolve(const char *name)
{
    QLibrary lib(AddrLib::libraryPath());
    if (!lib.load())
        return nullptr;
    return reinterpret_cast<Fn>(lib.resolve(name));
}

} // namespace

namespace AddrLib {

QString libraryPath() { return AppPaths::inProgramFolder(QStringLiteral("Common")); }

int checkStrAddr(const QString &maker, const QString &protocol, const QString &text, int kindCode,
                 QString *regName, QString *number)
{
    auto fn = resolve<CheckStrAddrFn>("checkStrAddr");
    if (!fn)
        return NoDevice;
    const Param param(maker, protocol, text);
    AddrLibAddress result;
    const int code = fn(param.get(), kindCode, &result);
    if (code == Accepted) {
        if (regName)
            *regName = result.regName();
        if (number)
            *number = result.addrValue();
    }
    return code;
}

int checkAddrCorrect(const QString &maker, const QString &protocol, const AddrLibAddress &address,
                     int kindCode)
{
    auto fn = resolve<CheckAddrCorrectFn>("checkAddrCorrect");
    if (!fn)
        return NoDevice;
    return fn(Param(maker, protocol).get(), address, kindCode);
}

int checkAddrCorrect(const QString &maker, const QString &protocol, const QString &regName,
                     const QString &number, qint32 station, int kindCode)
{
    const QByteArray reg = regName.toLatin1(), value = number.toLatin1();
    if (reg.size() > 31 || value.size() > 31)
        return BadFormat;
    AddrLibAddress address;
    address.nLength = 1;
    address.nStation = station;
    AddrLibAddress::setText(address.sRegName, reg);
    AddrLibAddress::setText(address.sAddrValue, value);
    return checkAddrCorrect(maker, protocol, address, kindCode);
}

bool registerCode(const QString &maker, const QString &protocol, const AddrLibAddress &address,
                  quint8 *code)
{
    auto fn = resolve<RegCodeFn>("getConVertNameFromReg");
    unsigned char value = 0;
    if (!fn || !fn(Param(maker, protocol).get(), address, &value))
        return false;
    *code = value;
    return true;
}

bool addressNumber(const QString &maker, const QString &protocol, const AddrLibAddress &address,
                   qint32 *number)
{
    auto fn = resolve<StringToIntFn>("addrStringToInt");
    unsigned char result[20] = {};
    if (!fn || !fn(Param(maker, protocol).get(), address, result))
        return false;
    *number = qint32(quint32(result[12]) | quint32(result[13]) << 8 | quint32(result[14]) << 16
                     | quint32(result[15]) << 24);
    return true;
}

bool multiCopy(const QString &maker, const QString &protocol, const AddrLibAddress &source,
               int step, int count, QVector<AddrLibAddress> *blocks)
{
    auto fn = resolve<MultiCopyFn>("addrsMutilCopy");
    if (!fn)
        return false;
    AddrLibList list;
    fn(Param(maker, protocol).get(), source, &list, step, count);
    const auto *items = static_cast<const AddrLibAddress *>(list.pItems);
    for (int i = 0; items && i < list.nCount; ++i)
        blocks->append(items[i]);
    std::free(list.pItems);
    return true;
}

bool sortOutAddrList(const QString &maker, const QString &protocol, const QVector<PlcAddrUse> &uses,
                     int maxLength, QVector<PlcAddrUse> *blocks)
{
    auto fn = resolve<SortFn>("sortOutAddrList");
    if (!fn)
        return false;
    QVector<PlcAddrUse> input = uses;
    AddrLibList in;
    in.pItems = input.data();
    in.nCount = qint32(input.size());
    in.nCapacity = in.nCount;
    AddrLibList out;
    const bool ok = fn(Param(maker, protocol).get(), in, &out, maxLength, 0);
    const auto *items = static_cast<const PlcAddrUse *>(out.pItems);
    for (int i = 0; items && i < out.nCount; ++i)
        blocks->append(items[i]);
    std::free(out.pItems);
    return ok;
}

} // namespace AddrLib
