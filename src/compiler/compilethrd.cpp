#include "compiler/compilethrd.h"

CompileThrd::CompileThrd()
{
    connect(this, &QThread::finished, this, &CompileThrd::threadfinished);
}

void CompileThrd::threadfinished()
{
    stopRequested.storeRelaxed(0);
}

void CompileThrd::run()
{
}
