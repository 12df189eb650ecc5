// Curve.dat, SimMessage.dat, MarcoRun.dat and MarcoVar.dat.
#include "compiler/compilethrd.h"

#include "compiler/compileresult.h"
#include "project/project.h"
#include "compiler/compilefiles.h"
#include "controls/compilestate.h"
#include "core/lebuffer.h"
#include "core/sysparafile.h"
#include "core/systemparams.h"
#include "format/curve.h"
#include "format/macrofiles.h"
#include "format/messagefile.h"
#include "core/systemsettings.h"
#include "macro/macrorecord.h"
#include "controls/compilestate.h"

#include <QDebug>
#include <QFile>

#include <cstddef>

// Assembles four of the compile's binary files in memory and passes the bytes to writeCompileFile.
// The curve and message methods pack what earlier steps left in the compile state, while the two
// macro methods work from the project's macro list and need the macros compiled first. Counts and
// sizes are checked against the width of the fields that will hold them before anything is
// written. Curve data has a fixed part of one count byte and the curve records, so unused record
// slots stay zero, and only the data transfer records at its end vary in length.
bool CompileThrd::writeCurveFile()
{
    const CompileState &state = result().compileState;
    const int curves = qBound(0, state.curveCount, int(CURVE_WRITTEN_CAPACITY));
    const int transfers = qMin<int>(result().dataTransArea.count, int(CURVE_DATA_TRANS_CAPACITY));
    QByteArray bytes(CURVE_DATA_TRANS_COUNT + 1 + int(CURVE_DATA_TRANS_SIZE) * transfers, '\0');
    bytes[0] = char(curves);
    std::memcpy(bytes.data() + 1, state.curveRecords.constData(), size_t(curves) * CURVE_RECORD_SIZE);
    bytes[CURVE_DATA_TRANS_COUNT] = char(transfers);
    std::memcpy(bytes.data() + CURVE_DATA_TRANS_COUNT + 1, result().dataTransArea.records.constData(),
                size_t(transfers) * CURVE_DATA_TRANS_SIZE);
    return writeCompileFile(CompileFiles::Curve, bytes);
}

// With no message display the method succeeds without writing either file. The display limit is
// checked first, because the loop below reads one size from the header for each display and the
// count itself is stored in a single byte.
bool CompileThrd::writeSimMessageFile()
{
    CompileState &state = result().compileState;
    if (state.messageCount > SIMMSG_DISPLAY_LIMIT) {
        fail(tr2("信息显示器共%1个，超过最多%2个，编译失败...", "%1 message displays exceed the limit of %2, compile failed...")
                 .arg(state.messageCount).arg(SIMMSG_DISPLAY_LIMIT));
        return false;
    }
    if (state.messageCount == 0)
        return true;   // no message display was compiled
    const QByteArray &messages = state.messageBlocks;
    qDebug() << "Open message size" << messages.size();
    // A block of more than 65535 bytes cannot be described by its 16-bit size.
    qint64 described = 0;
    // Each display's size sits low byte first at 2 + 2 * i, so the bytes 0x34 0x12 read as 4660. A
    // block of 65540 bytes would have been stored as 4, leaving the sum 65536 short of the real
    // length, and that difference is what the comparison detects.
    for (int i = 0; i < state.messageCount; ++i)
        described += quint16(quint8(state.messageHeader.at(2 + 2 * i)) | quint8(state.messageHeader.at(3 + 2 * i)) << 8);
    if (described != messages.size()) {
        fail(tr2("信息显示器的文字过多（超过65535字节），编译失败...",
                 "A message display holds more than 65535 bytes of texts, compile failed..."));
        return false;
    }
    state.messageHeader[0] = char(quint8(state.messageCount));
    return writeCompileFile(CompileFiles::Message, messages)
           && writeCompileFile(CompileFiles::SimMessage, QByteArrayList{state.messageHeader, messages});
}

// Writes a header with one size slot per macro, followed by the compiled binaries without gaps. A
// binary has no stored offset: it starts after the sizes before it. With sizes 100, 0 and 50, the
// third begins 100 bytes behind the header. The slot number is the macro's index in the project,
// which is also what compileScene stores in its call records, so skipped entries must keep their
// slot.
bool CompileThrd::compileMacroFile()
{
    const QVector<MacroRecord> &macros = doc().macros;
    if (macros.isEmpty())
        return true;
    if (macros.size() > MACRO_LIMIT) {
        fail(tr2("宏指令共%1条，超过最多%2条，编译失败...", "%1 macros exceed the limit of %2, compile failed...")
                 .arg(macros.size()).arg(MACRO_LIMIT));
        return false;
    }
    QByteArray header(MACRO_RUN_HEADER_SIZE, '\0');
    const LeBuffer out(header);
    out.putU8(MACRO_RUN_COUNT, quint32(macros.size()));
    out.putU8(MACRO_RUN_MARKER, 0xFF);
    QByteArray binaries;
    for (int i = 0; i < macros.size(); ++i) {
        const QString &name = macros.at(i).sName;
        // A function library is never built on its own: its slot stays empty.
        if (!macros.at(i).isMacro)
            continue;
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
        // The size slot is 16 bits wide, so a longer binary would be recorded with a wrong length
        // and shift the start of those behind it.
        if (bytes.size() > MACRO_BINARY_LIMIT) {
            fail(tr2("宏指令%1编译后为%2字节，超过最多65535字节，编译失败...",
                     "The compiled macro %1 has %2 bytes, more than 65535, compile failed...")
                     .arg(name).arg(bytes.size()));
            return false;
        }
        out.putI16(int(MACRO_RUN_SIZES) + 2 * i, qint32(bytes.size()));
        binaries += bytes;
    }
    qDebug() << "compile Macrofile" << binaries.size();
    return writeCompileFile(CompileFiles::MarcoRun, header + binaries);
}

bool CompileThrd::compileVarTable()
{
    const QVector<MacroRecord> &macros = doc().macros;
    // One flag per macro, set when one of the first 64 global scripts names it. Only the first
    // macro of that name is marked.
    QVector<bool> global(macros.size(), false);
    const QVector<GlobalScript> &globals = doc().systemParams->globalMacros;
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
        // A skipped macro adds no table at all, unlike in compileMacroFile, where it keeps an
        // empty slot.
        if (!macro.isMacro || !macro.bCompiled)
            continue;
        // Works on a copy, so whatever compiling does to an address does not reach the project.
        QVector<MacroVariable> variables = macro.variables;
        if (variables.size() > MACRO_VAR_LIMIT)
            return false;
        QByteArray table(MACRO_VAR_TABLE_SIZE, '\0');
        const LeBuffer out(table);
        for (int v = 0; v < variables.size(); ++v) {
            MacroVariable &variable = variables[v];
            AddrUseInfo use;
            use.nUseKind = 4;
            // Access 1 decides first and gives 6 even in a global macro; otherwise a global macro
            // gives 14 and another one 5.
            use.nDataCode = variable.nAccess == 1 ? 6 : global.at(m) ? 14 : 5;
            compiled_addr addr;
            variable.address.compile(addr, use, doc().context());
            const int t = variable.nDataType;
            // Types 0, 1, 2 and 5 keep their length and the others double it: a length of 4 is
            // stored as 4 for type 5 and as 8 for type 3. These bytes are set after the address is
            // compiled, as they replace what it holds there.
            const int factor = (t == 0 || t == 1 || t == 2 || t == 5) ? 1 : 2;
            addr[3] = quint8(variable.nLength * factor);
            addr[5] = quint8(variable.nAccess);
            addr[6] = quint8(t);
            out.putAddr(int(MACRO_VAR_ENTRIES) + 36 * v, addr);
        }
        out.putU8(MACRO_VAR_COUNT, quint32(variables.size()));
        output += table;
    }
    qDebug() << "compileVarTable" << output.size();
    return writeCompileFile(CompileFiles::MarcoVar, output);
}
