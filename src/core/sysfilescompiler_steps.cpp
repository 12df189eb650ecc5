// The clock, upload-option and data-transfer steps of the system-settings compile.
#include "core/addresscontext.h"
#include "core/sysfilescompiler.h"
#include "core/systemsettings.h"
#include "format/curve.h"

void SysFilesCompiler::compileClock()
{
    ClockProperty &clock = settings.clock;
    image().putU8(SysPara::kClock, clock.bDownloadToHMI ? 1 : 0);
    image().putU8(SysPara::kClock + 1, clock.bWriteToPLC ? 1 : 0);
    image().putU8(SysPara::kClock + 2, clock.bReadFromPLC ? 1 : 0);

    // The clock is seven BCD words; the project keeps that length.
    clock.writeSync.sAddr.nLength = 7;
    clock.readSync.sAddr.nLength = 7;

    const auto writeRecord = [this](int offset, ClockSyncProperty &half, bool inUse) {
        const int code = inUse ? 12 : 4;
        compiled_addr data = compileAddr(half.sAddr, 6, code);
        const compiled_addr trigger = compileAddr(half.sTriggerAddr, 6, code);
        data[3] = 7;
        const LeBuffer record = image().sub(offset, SysPara::kClockRecordSize);
        record.zero();
        record.putI32(8, half.nTriggerType);
        record.putI32(12, half.nTimeInterval);
        record.putAddr(16, data);
        record.putAddr(52, trigger);
    };
    writeRecord(SysPara::kClockWriteRecord, clock.writeSync, clock.bWriteToPLC);
    writeRecord(SysPara::kClockReadRecord, clock.readSync, clock.bReadFromPLC);
}

void SysFilesCompiler::compileUploadFlags()
{
    const LeBuffer flags = image().sub(SysPara::kUploadFlags, 12);
    flags.zero();
    flags.putU8(4, settings.bHighLevelPWD ? 1 : 0);
    flags.putU8(5, settings.bNeedUpLoad ? 1 : 0);
    flags.putU8(6, settings.bOperate ? 1 : 0);
    flags.putI32(8, passwordValue(settings.sHighLevelPWD, nullptr));
}

void SysFilesCompiler::compileDataTrans()
{
    const int total = int(settings.vDataTrans.size());
    const int count = qMin(total, int(CompiledDataTransArea::kCapacity));
    dataTrans.count = quint8(count);
    dataTrans.records.fill('\0', CompiledDataTransArea::kCapacity * CompiledDataTransArea::kRecordSize);
    const LeBuffer area(dataTrans.records);
    for (int i = 0; i < count; ++i) {
        DataTransProperty &entry = settings.vDataTrans[i];
        const LeBuffer record = area.sub(i * CompiledDataTransArea::kRecordSize, CompiledDataTransArea::kRecordSize);
        record.putU8(TRANS_TRIGGER_TYPE, quint32(entry.nTriggerType));
        record.putU8(TRANS_DATA_TYPE, quint32(entry.nDataType));
        record.putI16(TRANS_INTERVAL, entry.nTimeInterval);
        record.putI16(TRANS_LENGTH, entry.nDataLen);
        record.putAddr(TRANS_TRIGGER_ADDR, compileAddr(entry.sTriggerAddr, 0, 12));
        record.putAddr(TRANS_SOURCE_ADDR, compileAddr(entry.sSrcAddr, 0, 9));
        record.putAddr(TRANS_TARGET_ADDR, compileAddr(entry.sDestAddr, 0, 9));
    }
    if (total > count)
        warn(tr("数据传输最多%1条：第%2至%3条未编译！").arg(count).arg(count + 1).arg(total));
}
