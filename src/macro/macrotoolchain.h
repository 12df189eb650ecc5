#pragma once
#include "macro/macrorecord.h"

#include <QByteArray>
#include <QString>
#include <functional>

// Builds one macro with the ARM tool chain under script/ of the program folder: writes the
// sources, the generated header and the tool chain's files, runs make there (program and
// arguments, no shell, LC_ALL=C, bounded in time) and takes <name>.bin.
namespace MacroToolchain {

struct Outcome
{
    bool compiled = false;
    QString errors;      // the compiler's messages, then the linker's
    QByteArray md5;      // of <name>.bin; empty when none was made
};

// Compiles the record and stores the outcome in it (compiled flag and MD5). stop, when given,
// is polled while make runs: true ends the run early as a failure.
Outcome compile(MacroRecord &macro, const std::function<bool()> &stop = {});

// The make program (default "make") and the time-out of one run (default 60 s); tests swap in
// a fake make.
void setMakeProgram(const QString &program);
QString makeProgram();
void setTimeoutMs(int ms);

// The texts written under script/, exposed for the tests and the headers' consumers.
QString macroHeader(const MacroRecord &macro, QString *error = nullptr);
QString libraryHeader();   // include/macrolib.h
QString drawHeader();      // include/glib.h
QString librarySymbols();  // include/macrolib.ld
// The stored code as the compiler reads it: include paths with "/" (line count unchanged).
QString sourceForCompiler(const QString &code);

} // namespace MacroToolchain
