#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include "core/plcaddress.h"

class QDataStream;

// One project-wide macro variable, or one variable of a macro.
struct MacroVariable
{
    QString sName;
    PlcAddress address;
    qint32 nDataType = 0;   // 0 bit ... 7 32-bit float
    qint32 nAccess = 2;     // 0 read, 1 write, 2 read/write
    qint32 nLength = 1;

    bool operator==(const MacroVariable &o) const
    {
        return sName == o.sName && address == o.address && nDataType == o.nDataType && nAccess == o.nAccess
            && nLength == o.nLength;
    }
};

// One macro or macro library of the project.
struct MacroRecord
{
    QString sName;      // first field: the name the compile passes read
    QString sSource;    // the C source
    QStringList functionNames;
    bool bCompiled = false;
    bool isMacro = true;        // false for a function library
    QByteArray md5;             // of the compiled output
    QVector<MacroVariable> variables;

    const QString &code() const { return sSource; }
    void setCode(const QString &text) { sSource = text; }
    bool isCompiled() const { return bCompiled; }
    // Clearing the flag also drops the MD5: it belonged to an output that no longer stands.
    void setCompiled(bool compiled)
    {
        bCompiled = compiled;
        if (!compiled)
            md5.clear();
    }
    void setVariables(const QVector<MacroVariable> &list) { variables = list; }
    // Appends a copy unless a variable of that name (exact) is there.
    bool addVariable(const MacroVariable &v);

    bool operator==(const MacroRecord &o) const
    {
        return sName == o.sName && sSource == o.sSource && functionNames == o.functionNames
            && bCompiled == o.bCompiled && isMacro == o.isMacro && md5 == o.md5 && variables == o.variables;
    }
};

// The stored forms: a variable entry, and a macro record (source, function names, compiled
// flag, name, library flag, MD5, its variables). Reading refuses a damaged record: false and
// the stream's status set.
void writeMacroVariable(QDataStream &out, const MacroVariable &v);
bool readMacroVariable(QDataStream &in, MacroVariable &v);
void writeMacroRecord(QDataStream &out, const MacroRecord &m);
bool readMacroRecord(QDataStream &in, MacroRecord &m);
