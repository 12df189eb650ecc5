#pragma once
#include "macro/macrorecord.h"

#include <QThread>
#include <QVector>

// The macro compile thread: builds macros with the ARM tool chain (macrotoolchain.h). The
// editor queues records of the project's list and hears one signalOutPut per macro; the
// project compile hands it a copy of the list and reads the result. A stop request
// (requestInterruption) ends the run at the next safe point, make included; the thread never
// changes the process's current folder, since the compile writes compile/ meanwhile.
class MacroCmptrd : public QThread
{
    Q_OBJECT
public:
    explicit MacroCmptrd(QObject *parent = nullptr);
    ~MacroCmptrd() override;

    // Only while the thread is not running.
    void enqueueMacro(MacroRecord *macro);

    // Compiles every macro of the list (function libraries are passed over) in a new run.
    void startCompileAll(const QVector<MacroRecord> &list);

    bool resultOk() const { return result; }
    // The name of the macro that failed, when the result is false.
    QString failedMacro() const { return failedName; }
    // The list of the last compile-all, with each macro's compiled flag and MD5.
    const QVector<MacroRecord> &compiledList() const { return macros; }

signals:
    void signalOutPut(QString name, QString errors);

protected:
    void run() override;

private:
    QVector<MacroRecord *> queue;
    QVector<MacroRecord> macros;
    bool compileAll = false;
    bool result = false;
    QString failedName;
};
