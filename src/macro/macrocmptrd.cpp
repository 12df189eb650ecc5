/*
 * Builds macros on a worker thread in one of two ways: a compile-all over its own copy of the
 * list, which stops at the first failure, or a queue of pointers to the caller's records, which
 * carries on past one. The members have no lock, so they are set before start() and read once the
 * run has ended.
 */
#include "macro/macrocmptrd.h"

#include "macro/macrotoolchain.h"

MacroCmptrd::MacroCmptrd(QObject *parent) : QThread(parent) {}

MacroCmptrd::~MacroCmptrd()
{
    // Never leave a run working on records and script/ behind the object.
    requestInterruption();
    wait();
}

void MacroCmptrd::enqueueMacro(MacroRecord *macro)
{
    if (macro && !isRunning())
        queue.append(macro);
}

void MacroCmptrd::startCompileAll(const QVector<MacroRecord> &list)
{
    compileAll = true;
    result = false;
    failedName.clear();
    macros = list;
    start();
}

void MacroCmptrd::run()
{
    const auto stop = [this] { return isInterruptionRequested(); };
    if (compileAll) {
        // Cleared at once so that the next plain start() works through the queue.
        compileAll = false;
        for (MacroRecord &macro : macros) {
            if (!macro.isMacro)
                continue;
            if (stop()) {
                // An interrupted run also ends with result false, naming the first macro not
                // built.
                failedName = macro.sName;
                return;
            }
            const MacroToolchain::Outcome outcome = MacroToolchain::compile(macro, stop);
            emit signalOutPut(macro.sName, outcome.errors);
            if (!outcome.compiled) {
                failedName = macro.sName;
                return;
            }
        }
        result = true;
        return;
    }
    result = true;
    while (!queue.isEmpty()) {
        MacroRecord *macro = queue.takeFirst();
        if (!macro->isMacro)
            continue;
        if (stop()) {
            // Left as they were: nothing was built for them.
            queue.clear();
            result = false;
            return;
        }
        const MacroToolchain::Outcome outcome = MacroToolchain::compile(*macro, stop);
        if (!outcome.compiled) {
            // With A, B and C queued and A and C failing, all three are reported and failedName
            // ends as C.
            result = false;
            failedName = macro->sName;
        }
        emit signalOutPut(macro->sName, outcome.errors);
    }
}
