#pragma once
#include "macro/macrorecord.h"

#include <QThread>
#include <QVector>

// The macro compile thread. Without the ARM tool chain the compile of a macro is the
// binary the tool chain leaves in script/<name>.bin of the program folder: a macro whose
// binary is there compiled, one whose binary is missing failed. The thread never changes
// the process's current folder, since the compile thread writes compile/ meanwhile.
class MacroCmptrd : public QThread
{
    Q_OBJECT
public:
    explicit MacroCmptrd(QObject *parent = nullptr);

    // Compiles every record of the list in a new run.
    void startCompileAll(const QVector<MacroRecord> &list);

    bool resultOk() const { return result; }
    // The name of the macro that failed, when the result is false.
    QString failedMacro() const { return failedName; }

protected:
    void run() override;

private:
    QVector<MacroRecord> macros;
    bool compileAll = false;
    bool result = false;
    QString failedName;
};
