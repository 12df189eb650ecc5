// The global and init macro tables of SysPara.dat: macro names resolved to positions in
// the project's macro list.
#include "core/addresscontext.h"
#include "core/sysfilescompiler.h"
#include "core/systemparams.h"

#include <QDebug>

// Fills the two macro tables with one-byte positions in macroNames. Both passes clear their area,
// cut the list to the table's capacity with a warning that names the dropped macros, then pack the
// entries whose names resolve and store how many there are. The position is all that links an
// entry to its macro, so macroNames must be filled, in the project's order, before compile runs.
void SysFilesCompiler::compileGlobalMacros()
{
    const LeBuffer table = image().sub(SysPara::kGlobalMacros, SysPara::kInitMacros - SysPara::kGlobalMacros);
    const LeBuffer control = image().sub(SysPara::kGlobalMacroControl,
                                         SysPara::kGlobalMacroCapacity * SysPara::kGlobalMacroControlSize);
    table.zero();
    control.zero();
    QVector<GlobalScript> &macros = params.globalMacros;
    int k = int(macros.size());
    if (k == 0)
        return;
    if (k > SysPara::kGlobalMacroCapacity) {
        QStringList dropped;
        for (int j = SysPara::kGlobalMacroCapacity; j < k; ++j)
            dropped << macros.at(j).sMacroName;
        warn(tr("全局宏最多%1个，未编译：%2").arg(SysPara::kGlobalMacroCapacity).arg(dropped.join(tr("，", "list separator"))));
        // n is compared with this reduced k below, so macros dropped for lack of room do not also
        // raise the warning about deleted ones.
        k = SysPara::kGlobalMacroCapacity;
    }
    int n = 0;
    for (int j = 0; j < k; ++j) {
        GlobalScript &script = macros[j];
        const int position = int(macroNames.indexOf(script.sMacroName));
        // indexOf respects case, unlike the scene lookup, and a name not found takes no slot: of
        // three macros with the second one gone, entries 0 and 1 hold the first and third, and the
        // count is 2.
        if (position < 0)
            continue;
        const LeBuffer entry = table.sub(4 + SysPara::kGlobalMacroEntrySize * n, SysPara::kGlobalMacroEntrySize);
        entry.putU8(0, quint32(position));
        entry.putU8(1, quint32(script.nRunRate));
        entry.putI32(8, script.nRunCount);
        const compiled_addr addr = compileAddr(script.controlAddr, 4, 12);
        // Indexed by n like the entry, so that the two stay paired after a skipped macro.
        const LeBuffer record = control.sub(SysPara::kGlobalMacroControlSize * n, SysPara::kGlobalMacroControlSize);
        record.putI16(0, script.bAddrControl ? 1 : 0);
        record.putAddr(4, addr);
        qDebug() << "script.iRunRate" << script.nRunRate;
        ++n;
    }
    table.putU8(0, quint32(n));
    table.putU8(1, 0);
    if (n < k) {
        warn(tr("全局宏部分被删掉"));
        if (n != 0 && messages)
            messages(tr("本组态工程使用全局宏......."), MSG_INFO);
    } else if (messages) {
        messages(tr("本组态工程使用全局宏......."), MSG_INFO);
    }
    // One macro may be listed many times, but the panel runs no entry of a table longer
    // than its macro list.
    if (n > macroNames.size())
        warn(tr("全局宏列表有%1项，多于工程的%2个宏指令和函数库：面板不运行任何全局宏，请删去重复的项")
                 .arg(n)
                 .arg(macroNames.size()));
}

void SysFilesCompiler::compileInitMacros()
{
    const LeBuffer table = image().sub(SysPara::kInitMacros, SysPara::kComConfig1 - SysPara::kInitMacros);
    table.zero();
    const QVector<InitScript> &macros = params.initMacros;
    int k = int(macros.size());
    if (k == 0) {
        // Byte 2 is set only for an empty list; a list in which no name resolves leaves it 0, with
        // a count of 0.
        table.putU8(2, 1);
        return;
    }
    if (k > SysPara::kInitMacroCapacity) {
        QStringList dropped;
        for (int j = SysPara::kInitMacroCapacity; j < k; ++j)
            dropped << macros.at(j).sMacroName;
        warn(tr("初始化宏最多%1个，未编译：%2").arg(SysPara::kInitMacroCapacity).arg(dropped.join(tr("，", "list separator"))));
        k = SysPara::kInitMacroCapacity;
    }
    int m = 0;
    for (int j = 0; j < k; ++j) {
        const int position = int(macroNames.indexOf(macros.at(j).sMacroName));
        if (position < 0)
            continue;
        // One byte per macro from offset 24 on: the third resolved macro lands at offset 26.
        table.putU8(24 + m, quint32(position));
        ++m;
    }
    table.putU8(0, quint32(m));
    if (m < k)
        warn(tr("初始化宏部分被删掉"));
    if (messages)
        messages(tr("本组态工程使用初始化宏......."), MSG_INFO);
    // An init table longer than the macro list never finishes on the panel, and the global
    // and screen macros wait for it.
    if (m > macroNames.size())
        warn(tr("初始化宏列表有%1项，多于工程的%2个宏指令和函数库：面板不运行任何宏指令，请删去重复的项")
                 .arg(m)
                 .arg(macroNames.size()));
}
