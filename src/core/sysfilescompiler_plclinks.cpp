// The PLC link compile: the two com_config records and the two station tables.
#include "core/protocolids.h"
#include "core/sysfilescompiler.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"

// Turns the project's PLC links into panel records, after looking up maker, protocol name and baud
// rate as numbers in the protocol tables. An unknown maker or baud rate warns and stores 0, so a
// link does not stop the compile. compileLinks picks the com_config record by the link's position
// in the list, whereas compileStationTables picks its table by the link's port number.
int protocolIdOf(const QString &maker)
{
    for (int id = 0; id < VTL_PROTOCOL_MAKER_COUNT; ++id) {
        if (maker.compare(QLatin1String(vtlProtocolMakers[id].maker), Qt::CaseInsensitive) == 0)
            return id;
    }
    return -1;
}

int protocolSubTypeOf(int protocolId, const QString &protocol)
{
    // An unknown maker arrives here as -1, which would otherwise index before the start of the
    // table.
    if (protocolId < 0 || protocolId >= VTL_PROTOCOL_MAKER_COUNT)
        return 0;
    const char *const *series = vtlProtocolMakers[protocolId].series;
    // The list carries no length; a null pointer ends it.
    for (int i = 0; series[i]; ++i) {
        if (protocol.compare(QLatin1String(series[i]), Qt::CaseInsensitive) == 0)
            return i;
    }
    // 0 is also the code of the first name in the list, so a caller cannot tell that match from no
    // match.
    return 0;
}

int baudRateCode(qint32 baudRate)
{
    for (int i = 0; i < VTL_BAUD_RATE_COUNT; ++i) {
        if (vtlBaudRates[i] == baudRate)
            return i;
    }
    return -1;
}

void SysFilesCompiler::compileLinks()
{
    for (int position = 0; position < params.plcLinks.size(); ++position) {
        const PlcLink &link = params.plcLinks.at(position);
        // The panel keeps two com_config records; a third link would overwrite the second's.
        if (position >= 2) {
            warn(tr("连接%1未编译其通讯设置：最多两个连接！").arg(link.sLinkName));
            continue;
        }
        // A link without a device has nothing to speak to and is no fault (every new project
        // has an empty COM2); the links after it still compile.
        if (link.protocols.isEmpty())
            continue;
        const PlcProtocol &device = link.protocols.first();
        const LeBuffer record = image().sub(position == 0 ? SysPara::kComConfig1 : SysPara::kComConfig2,
                                            SysPara::kComConfigSize);
        record.zero();
        const int baud = baudRateCode(link.nBaudRate);
        if (baud < 0)
            warn(tr("连接%1的波特率%2不受支持！").arg(link.sLinkName).arg(link.nBaudRate));
        const int id = protocolIdOf(device.sMaker);
        if (id < 0)
            warn(tr("连接%1的设备%2的厂商%3不受支持！").arg(link.sLinkName, device.sDeviceName, device.sMaker));
        record.putU8(0, quint32(link.nParity));
        record.putU8(1, quint32(qMax(baud, 0)));
        record.putU8(2, quint32(link.nStopBits));
        record.putU8(3, quint32(link.nDataBits));
        record.putU8(4, quint32(device.nMaxLength));
        record.putU8(5, quint32(link.nPanelStation));
        record.putU8(6, quint32(device.nStation));
        record.putU8(7, quint32(device.nInterval));
        record.putU8(8, quint32(device.nRetry));
        // The record takes its device settings from the first device only; this byte is 1 when the
        // link has more, whose stations go into the station table.
        record.putU8(9, link.protocols.size() >= 2 ? 1 : 0);
        record.putU8(10, quint32(qMax(id, 0)));
        // The id goes in unclamped: -1 gives sub-type 0, whereas the clamped 0 would search the
        // list of the table's first maker.
        record.putU8(11, quint32(protocolSubTypeOf(id, device.sProtocol)));
        record.putU8(12, quint32(link.nRsMode));
        record.putI32(16, device.nTimeout);
    }
}

void SysFilesCompiler::compileStationTables()
{
    image().putI16(SysPara::kSystemCloud, settings.m_nCloudIndex);
    for (const PlcLink &link : params.plcLinks) {
        if (link.nPort != 0 && link.nPort != 1)
            continue;
        const LeBuffer table = image().sub(link.nPort == 0 ? SysPara::kStationTable1 : SysPara::kStationTable2,
                                           SysPara::kStationTableSize);
        // The port bit shares a word with the station number: station 5 gives 0x105 on port 0 and
        // 0x205 on port 1.
        const int portBit = link.nPort == 0 ? 0x100 : 0x200;
        const int count = qMin(int(link.protocols.size()), SysPara::kStationCapacity);
        // Slots past count are not cleared here; they are 0 because compile zeroes the image
        // before its passes.
        for (int j = 0; j < count; ++j)
            table.putI16(2 * j, link.protocols.at(j).nStation | portBit);
        // The count sits behind the last slot, at the same offset whatever the number of devices.
        table.putU8(2 * SysPara::kStationCapacity, quint32(count));
        if (link.protocols.size() > count) {
            QStringList dropped;
            for (int j = count; j < link.protocols.size(); ++j)
                dropped << link.protocols.at(j).sDeviceName;
            warn(tr("连接%1最多%2个设备，未编译：%3").arg(link.sLinkName).arg(count).arg(dropped.join(tr("，", "list separator"))));
        }
    }
}
