#pragma once
#include <QString>
#include <QVector>

// One macro or macro library of the project. Only what the project records and the
// system-file compile read so far; the macro subsystem completes it.
struct MacroRecord
{
    QString sName;      // first field: the name the compile passes read
    QString sSource;    // the C source
};

// One project-wide macro variable.
struct MacroVariable
{
    QString sName;
};
