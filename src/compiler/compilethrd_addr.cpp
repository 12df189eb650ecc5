// compile/AddrPara.dat: per scene the read blocks of the PLC addresses it polls.
#include "compiler/compilethrd.h"

#include "compiler/compileresult.h"
#include "project/project.h"
#include "compiler/compilefiles.h"
#include "compiler/sceneaccess.h"
#include "core/lebuffer.h"
#include "core/systemparams.h"
#include "format/addrpara.h"
#include "core/systemsettings.h"
#include "macro/macrorecord.h"
#include "controls/compilestate.h"
#include "core/addrlibclient.h"

#include <QDebug>

#include <cstddef>

// The first device in link order whose name matches, ignoring case, wins. Without a match the
// returned protocol is default-constructed and *connection keeps the caller's value.
PlcProtocol CompileThrd::findDevice(const QString &connectionName, int *connection) const
{
    for (const PlcLink &link : qAsConst(doc().systemParams->plcLinks)) {
        for (const PlcProtocol &device : link.protocols) {
            if (device.sDeviceName.compare(connectionName, Qt::CaseInsensitive) == 0) {
                // Ports 0 and 1 become connections 1 and 2; other port numbers pass unchanged.
                if (connection)
                    *connection = link.nPort == 0 ? 1 : link.nPort == 1 ? 2 : link.nPort;
                return device;
            }
        }
    }
    return PlcProtocol();
}

// The library's return value only decides the debug line; blocks is returned either way.
QVector<PlcAddrUse> CompileThrd::sortAddrList(const PlcProtocol &device, const QVector<PlcAddrUse> &uses) const
{
    QVector<PlcAddrUse> blocks;
    if (AddrLib::sortOutAddrList(device.sMaker, device.sProtocol, uses, device.nMaxLength, &blocks))
        qDebug() << "come in sortOutAddrList" << blocks.size();
    return blocks;
}

void CompileThrd::writeAddrEntries(const QVector<PlcAddrUse> &blocks, const PlcProtocol &device, int connection)
{
    PlcAddress probe;
    for (const PlcAddrUse &block : blocks) {
        QByteArray row(ADDR_ROW_SIZE, '\0');
        const LeBuffer out(row);
        out.putU8(ADDR_ROW_REGISTER, quint32(quint8(probe.registerCode(device, block.nRegIndex))));
        out.putU8(ADDR_ROW_CONNECTION, quint32(connection));
        out.putU8(ADDR_ROW_STATION, quint32(block.nStation));
        // A value outside the field's range is stored as 0, not truncated: a length of 70000 would
        // otherwise wrap to 4464.
        out.putI16(ADDR_ROW_LENGTH, block.nLength >= 0 && block.nLength <= 65535 ? block.nLength : 0);
        out.putI32(ADDR_ROW_START, block.nAddress >= 0 ? block.nAddress : 0);
        addrParaRows += row;
    }
}

// Rows carry no scene number, so screens must be compiled in index order: a scene's rows are found
// only by adding up the counts before it.
bool CompileThrd::compileScreenAddrList(int scene)
{
    const PlcAddrTable &uses = doc().plcAddrTable;
    const QStringList names = uses.uniqueKeys();
    int rows = 0;
    for (const QString &name : names) {
        int connection = -1;
        const PlcProtocol device = findDevice(name, &connection);
        // A name that matches no device adds no rows and does not fail the compile.
        if (device.sDeviceName.isEmpty())
            continue;
        const QList<PlcAddrUse> values = uses.values(name);
        const QVector<PlcAddrUse> blocks = sortAddrList(device, QVector<PlcAddrUse>(values.begin(), values.end()));
        // The total runs over all the screen's connections and is checked before this connection's
        // rows are appended.
        rows += blocks.size();
        // The count is one byte: more rows would shift every later scene's rows.
        if (rows > ADDR_SCENE_ROW_LIMIT) {
            fail(tr2("画面%1需要读取的地址块超过%2个，编译失败...", "Screen %1 polls more than %2 address blocks, compile failed...")
                     .arg(SceneAccess::name(doc().sceneList.value(scene)))
                     .arg(ADDR_SCENE_ROW_LIMIT));
            return false;
        }
        writeAddrEntries(blocks, device, connection);
    }
    if (scene >= 0 && scene < ADDR_ROWS)
        addrCounts[scene] = quint8(rows);
    return true;
}

// Runs after the last screen. With counts 3 and 2, scene 1's rows start at ADDR_ROWS + 3 *
// ADDR_ROW_SIZE. ADDR_ROWS must not exceed the 200 elements of addrCounts.
bool CompileThrd::writeAddrPara()
{
    QByteArray bytes(ADDR_ROWS, '\0');
    std::memcpy(bytes.data(), addrCounts, ADDR_ROWS);
    bytes += addrParaRows;
    return writeCompileFile(CompileFiles::AddrPara, bytes);
}
