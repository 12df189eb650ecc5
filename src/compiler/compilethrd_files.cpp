// Curve.dat, SimMessage.dat, MarcoRun.dat and MarcoVar.dat.
#include "compiler/compilethrd.h"

#include "compiler/compilefiles.h"
#include "controls/compilestate.h"
#include "core/lebuffer.h"
#include "core/sysparafile.h"
#include "core/systemparams.h"
#include "format/curvefile.h"
#include "format/macrofiles.h"
#include "format/messagefile.h"
#include "core/systemsettings.h"
#include "macro/macrorecord.h"
#include "controls/compilestate.h"

#include <QDebug>
#include <QFile>

#include <cstddef>

bool CompileThrd::writeCurveFile()
{
    const CompileState &state = (*project.state);
    const int curves = qBound(0, state.curveCount, VTL_CURVE_LIMIT);
    const int transfers = qMin<int>(project.dataTrans->count, VTL_DATA_TRANS_LIMIT);
    QByteArray bytes(VTL_CURVE_TRANS_OFFSET + 1 + int(sizeof(data_trans_entry)) * transfers, '\0');
    bytes[0] = char(curves);
    std::memcpy(bytes.data() + 1, state.curveRecords.constData(), size_t(curves) * sizeof(curve_record));
    bytes[VTL_CURVE_TRANS_OFFSET] = char(transfers);
    std::memcpy(bytes.data() + VTL_CURVE_TRANS_OFFSET + 1, project.dataTrans->records.constData(),
                size_t(transfers) * sizeof(data_trans_entry));
    return writeCompileFile(CompileFiles::Curve, bytes);
}

bool CompileThrd::writeSimMessageFile()
{
    CompileState &state = (*project.state);
    if (state.messageCount > VTL_MESSAGE_DISPLAY_LIMIT) {
        fail(tr2("信息显示器共%1个，超过最多%2个，编译失败...", "%1 message displays exceed the limit of %2, compile failed...")
                 .arg(state.messageCount).arg(VTL_MESSAGE_DISPLAY_LIMIT));
        return false;
    }
    QFile file(CompileFiles::path(CompileFiles::Message));
    if (!file.open(QIODevice::ReadOnly))
        return true;   // no message display was compiled
    const QByteArray messages = file.readAll();
    qDebug() << "Open message size" << messages.size();
    // A block of more than 65535 bytes cannot be described by its 16-bit size.
    qint64 described = 0;
    for (int i = 0; i < state.messageCount; ++i)
        described += quint16(quint8(state.messageHeader.at(2 + 2 * i)) | quint8(state.messageHeader.at(3 + 2 * i)) << 8);
    if (described != messages.size()) {
        fail(tr2("信息显示器的文字过多（超过65535字节），编译失败...",
                 "A message display holds more than 65535 bytes of texts, compile failed..."));
        return false;
    }
    state.messageHeader[0] = char(quint8(state.messageCount));
    return writeCompileFile(CompileFiles::SimMessage, state.messageHeader + messages);
}

bool CompileThrd::compileMacroFile()
{
    const QVector<MacroRecord> &macros = (*project.macros);
    if (macros.isEmpty())
        return true;
    if (macros.size() > VTL_MACRO_LIMIT) {
        fail(tr2("宏指令共%1条，超过最多%2条，编译失败...", "%1 macros exceed the limit of %2, compile failed...")
                 .arg(macros.size()).arg(VTL_MACRO_LIMIT));
        return false;
    }
    QByteArray header(VTL_MACRO_RUN_HEADER, '\0');
    const LeBuffer out(header);
    out.putU8(offsetof(macro_run_header, count), quint32(macros.size()));
    out.putU8(offsetof(macro_run_header, marker), 0xFF);
    QByteArray binaries;
    for (int i = 0; i < macros.size(); ++i) {
        const QString &name = macros.at(i).sName;
        if (!CompileFiles::isPlainFileName(name)) {
            fail(tr2("宏指令名称%1不能作为文件名，编译失败...", "The macro name %1 cannot name a file, compile failed...").arg(name));
            return false;
        }
        QFile binary(CompileFiles::path(QStringLiteral("script/") + name + QStringLiteral(".bin")));
        if (!binary.open(QIODevice::ReadOnly)) {
            fail(tr2("宏指令%1的编译结果不存在，编译失败...", "The compiled macro %1 is missing, compile failed...").arg(name));
            return false;
        }
        const QByteArray bytes = binary.readAll();
        if (bytes.size() > VTL_MACRO_BINARY_LIMIT) {
            fail(tr2("宏指令%1编译后为%2字节，超过最多65535字节，编译失败...",
                     "The compiled macro %1 has %2 bytes, more than 65535, compile failed...")
                     .arg(name).arg(bytes.size()));
            return false;
        }
        out.putI16(int(offsetof(macro_run_header, size)) + 2 * i, qint32(bytes.size()));
        binaries += bytes;
    }
    qDebug() << "compile Macrofile" << binaries.size();
    return writeCompileFile(CompileFiles::MarcoRun, header + binaries);
}

bool CompileThrd::compileVarTable()
{
    const QVector<MacroRecord> &macros = (*project.macros);
    QVector<bool> global(macros.size(), false);
    const QVector<GlobalScript> &globals = project.params->globalMacros;
    for (int g = 0; g < globals.size() && g < 64; ++g) {
        for (int m = 0; m < macros.size(); ++m) {
            if (macros.at(m).sName == globals.at(g).sMacroName) {
                global[m] = true;
                break;
            }
        }
    }
    QByteArray output;
    for (int m = 0; m < macros.size(); ++m) {
        const MacroRecord &macro = macros.at(m);
        if (!macro.bIsMacro || !macro.isCompiled())
            continue;
        QVector<MacroVariable> variables = macro.variables();
        if (variables.size() > VTL_MACRO_VARIABLE_LIMIT)
            return false;
        QByteArray table(sizeof(macro_var_table), '\0');
        const LeBuffer out(table);
        for (int v = 0; v < variables.size(); ++v) {
            MacroVariable &variable = variables[v];
            AddrUseInfo use;
            use.nUseKind = 4;
            use.nDataCode = variable.nAccess == 1 ? 6 : global.at(m) ? 14 : 5;
            compiled_addr addr;
            variable.addr.compile(addr, use);
            const int t = variable.nDataType;
            const int factor = (t == 0 || t == 1 || t == 2 || t == 5) ? 1 : 2;
            addr[3] = quint8(variable.nLength * factor);
            addr[5] = quint8(variable.nAccess);
            addr[6] = quint8(t);
            out.putAddr(int(offsetof(macro_var_table, addr)) + 36 * v, addr);
        }
        out.putU8(offsetof(macro_var_table, count), quint32(variables.size()));
        output += table;
    }
    qDebug() << "compileVarTable" << output.size();
    return writeCompileFile(CompileFiles::MarcoVar, output);
}
