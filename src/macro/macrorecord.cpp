/*
 * Stores macros and their variables in a QDataStream and reads them back. The stream carries no
 * field names, so each reader must take the fields in exactly the order and widths its writer
 * used.
 */
#include "macro/macrorecord.h"

#include "core/boundedread.h"

#include <QDataStream>

#include <QIODevice>

namespace {
constexpr qint32 kMaxFunctions = 10000;
constexpr qint32 kMaxVariables = 65536;

}

bool MacroRecord::addVariable(const MacroVariable &v)
{
    for (const MacroVariable &existing : qAsConst(variables)) {
        // The comparison is case-sensitive, so "Speed" and "speed" can both be added.
        if (existing.sName == v.sName)
            return false;
    }
    variables.append(v);
    return true;
}

void writeMacroVariable(QDataStream &out, const MacroVariable &v)
{
    out << v.address << qint32(v.nDataType) << qint32(v.nAccess) << v.sName << qint32(v.nLength);
}

bool readMacroVariable(QDataStream &in, MacroVariable &v)
{
    in >> v.address >> v.nDataType >> v.nAccess >> v.sName >> v.nLength;
    return in.status() == QDataStream::Ok;
}

void writeMacroRecord(QDataStream &out, const MacroRecord &m)
{
    out << m.sSource << qint32(m.functionNames.size());
    for (const QString &name : m.functionNames)
        out << name;
    // The flag is stored inverted, true for a library; readMacroRecord turns it back.
    out << m.bCompiled << m.sName << !m.isMacro << m.md5 << qint32(m.variables.size());
    for (const MacroVariable &v : m.variables)
        writeMacroVariable(out, v);
}

bool readMacroRecord(QDataStream &in, MacroRecord &m)
{
    // Filled apart from m, so a failed read leaves the caller's record as it was.
    MacroRecord r;
    qint32 count = 0;
    in >> r.sSource;
    if (!readBoundedCount(in, &count, 4, kMaxFunctions))
        return false;
    // The status test ends the loop at the first failed read instead of appending empty names up
    // to count.
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString name;
        in >> name;
        r.functionNames << name;
    }
    bool library = false;
    in >> r.bCompiled >> r.sName >> library >> r.md5;
    r.isMacro = !library;
    if (!readBoundedCount(in, &count, 36, kMaxVariables))
        return false;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        MacroVariable v;
        readMacroVariable(in, v);
        r.variables << v;
    }
    // Catches a loop that stopped early, before the partial record can reach m.
    if (in.status() != QDataStream::Ok)
        return false;
    m = r;
    return true;
}
