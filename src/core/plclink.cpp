/*
 * Compares PLC links with their devices and moves them through a data stream. A link is written as
 * its own fields, a device count and then each device; the read operators wrap the stream in a
 * BlockReader and hand over to readPlcLink and readPlcProtocol, which mirror the write order. The
 * stream holds no field names, so a change to one side needs the same change on the other.
 */
#include "core/plclink.h"

#include "core/blockreader.h"

#include <QDataStream>

namespace {

// Covers the unsaved members as well. A device read into a fresh record has default values in Baud
// or bitRegisters, for example, and so can differ from the one that was written.
bool sameDriver(const PlcDriverInfo &a, const PlcDriverInfo &b)
{
    return a.sManufacturer == b.sManufacturer && a.sDriverName == b.sDriverName
        && a.registerNames == b.registerNames && a.bitRegisters == b.bitRegisters
        && a.wordRegisters == b.wordRegisters && a.registerRadix == b.registerRadix
        && a.registerRanges == b.registerRanges && a.extraList1 == b.extraList1
        && a.extraList2 == b.extraList2 && a.DefaultStation == b.DefaultStation
        && a.DefaultTimeout == b.DefaultTimeout && a.DefaultMaxRwLen == b.DefaultMaxRwLen
        && a.DefaultRetryTimes == b.DefaultRetryTimes && a.DefaultIntervalTime == b.DefaultIntervalTime
        && a.DefaultCollectRate == b.DefaultCollectRate && a.Baud == b.Baud && a.Parity == b.Parity
        && a.DataBits == b.DataBits && a.StopBits == b.StopBits && a.WorkMode == b.WorkMode
        && a.nLastValue == b.nLastValue;
}

// The most register names the reader is told to accept for one device.
constexpr qint32 kMaxRegisterNames = 65536;

} // namespace

bool PlcProtocol::operator==(const PlcProtocol &o) const
{
    return sDeviceName == o.sDeviceName && sMaker == o.sMaker && sProtocol == o.sProtocol
        && nStation == o.nStation && nTimeout == o.nTimeout && nMaxLength == o.nMaxLength
        && nRetry == o.nRetry && nInterval == o.nInterval && nCycleTime == o.nCycleTime
        && sameDriver(driver, o.driver) && sExtraText1 == o.sExtraText1
        && nExtraValue1 == o.nExtraValue1 && bExtraFlag == o.bExtraFlag
        && nExtraValue2 == o.nExtraValue2 && sExtraText2 == o.sExtraText2;
}

bool PlcLink::operator==(const PlcLink &o) const
{
    return nLinkNo == o.nLinkNo && sLinkName == o.sLinkName && nPort == o.nPort
        && bLinkFlag == o.bLinkFlag && nLinkValue1 == o.nLinkValue1 && nLinkValue2 == o.nLinkValue2
        && nLinkValue3 == o.nLinkValue3 && nLinkValue4 == o.nLinkValue4
        && nPanelStation == o.nPanelStation && nBaudRate == o.nBaudRate && nDataBits == o.nDataBits
        && nParity == o.nParity && nStopBits == o.nStopBits && nRsMode == o.nRsMode
        && sIpAddress == o.sIpAddress && nIpPort == o.nIpPort && protocols == o.protocols;
}

QDataStream &operator<<(QDataStream &s, const PlcProtocol &p)
{
    const PlcDriverInfo &d = p.driver;
    // The driver's saved members go first, with the name list in the middle: five numbers,
    // registerNames, sDriverName, then DefaultCollectRate.
    s << d.DefaultIntervalTime << d.DefaultMaxRwLen << d.DefaultStation << d.DefaultTimeout
      << d.DefaultRetryTimes << d.registerNames << d.sDriverName << d.DefaultCollectRate;
    s << p.nExtraValue2 << p.sExtraText2 << p.nInterval << p.nMaxLength << p.nStation << p.nTimeout
      << p.nRetry << p.sMaker << p.sDeviceName << p.sProtocol << p.nCycleTime << p.sExtraText1
      << p.nExtraValue1 << p.bExtraFlag;
    return s;
}

void readPlcProtocol(BlockReader &in, PlcProtocol &p)
{
    PlcDriverInfo &d = p.driver;
    in >> d.DefaultIntervalTime >> d.DefaultMaxRwLen >> d.DefaultStation >> d.DefaultTimeout
        >> d.DefaultRetryTimes;
    in.stringList(d.registerNames, kMaxRegisterNames, "register name");
    in >> d.sDriverName >> d.DefaultCollectRate;
    in >> p.nExtraValue2 >> p.sExtraText2 >> p.nInterval >> p.nMaxLength >> p.nStation >> p.nTimeout
        >> p.nRetry >> p.sMaker >> p.sDeviceName >> p.sProtocol >> p.nCycleTime >> p.sExtraText1
        >> p.nExtraValue1 >> p.bExtraFlag;
}

void readPlcLink(BlockReader &in, PlcLink &l)
{
    in >> l.bLinkFlag >> l.nPort >> l.nLinkValue1 >> l.nLinkNo >> l.nBaudRate >> l.nParity >> l.nDataBits
        >> l.nIpPort >> l.nPanelStation >> l.nStopBits >> l.nRsMode >> l.sLinkName >> l.sIpAddress
        >> l.nLinkValue2 >> l.nLinkValue3 >> l.nLinkValue4;
    qint32 n = 0;
    // On a refused count the devices stay as they were, but the link's own fields above have
    // already been assigned.
    if (!in.count(n, kMaxPlcDevices, "PLC device"))
        return;
    // In place: the unsaved members of a device's driver keep what the entry held.
    l.protocols.resize(n);
    // Old and new devices are paired by position, not by name: reading two devices into a link
    // that held three keeps the unsaved driver members of the first two, while entries added by
    // the resize start from defaults.
    for (PlcProtocol &p : l.protocols) {
        // After a failure the remaining entries are left unread, although the vector already has
        // its full length n.
        if (!in.ok())
            return;
        readPlcProtocol(in, p);
    }
}

QDataStream &operator<<(QDataStream &s, const PlcLink &l)
{
    s << l.bLinkFlag << l.nPort << l.nLinkValue1 << l.nLinkNo << l.nBaudRate << l.nParity << l.nDataBits
      << l.nIpPort << l.nPanelStation << l.nStopBits << l.nRsMode << l.sLinkName << l.sIpAddress
      << l.nLinkValue2 << l.nLinkValue3 << l.nLinkValue4;
    // The cast fixes the count at four bytes, which the reader expects; the container's own size
    // type may be wider, depending on the Qt version.
    s << qint32(l.protocols.size());
    for (const PlcProtocol &p : l.protocols)
        s << p;
    return s;
}

QDataStream &operator>>(QDataStream &s, PlcProtocol &p)
{
    BlockReader in(s);
    readPlcProtocol(in, p);
    return s;
}

QDataStream &operator>>(QDataStream &s, PlcLink &l)
{
    // Reads straight into l, without a temporary, because the unsaved driver members must survive.
    // After a failure l may be partly overwritten, so callers have to check the stream's status
    // before using it.
    BlockReader in(s);
    readPlcLink(in, l);
    return s;
}
