#pragma once
#include "core/plcaddress.h"

#include <QString>
#include <QStringList>
#include <QVector>

// One address variable of a macro, in the order of the macro editor's variable table.
// Also the record of the project-wide macro variable list.
struct MacroVariable
{
    QString sName;
    PlcAddress addr;
    qint32 nDataType = 0;   // 0 bit, 1 s16, 2 u16, 3 s32, 4 u32, 5 bcd16, 6 bcd32, 7 float
    qint32 nAccess = 0;     // 0 read, 1 write, 2 read and write
    qint32 nLength = 1;
};

// One macro or macro library of the project. Only what the project records and the
// compile read so far; the macro subsystem completes it.
struct MacroRecord
{
    QString sName;      // first field: the name the compile passes read
    bool bIsMacro = true;   // false for a function library
    QStringList strings;
    QVector<MacroVariable> vVariables;
    QString sSource;    // the C source
    QString sMd5;       // of the compiled binary
    bool bCompiled = false;

    bool isCompiled() const { return bCompiled; }
    QVector<MacroVariable> variables() const { return vVariables; }
};

// One screen-macro call of a scene.
struct MacroTrigger
{
    QString sMacroName;
    QString sEntry;
    qint32 nRunRate = 0;        // units of 100 ms
    qint32 nRunCount = 0;       // 0 runs for ever
    qint16 nTriggerType = 0;    // 0 unconditional, 1 triggered by the bit address
    PlcAddress triggerAddr;
};
