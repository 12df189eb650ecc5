#pragma once
#include "compiler/compilemode.h"

class QWidget;

// What the transfer commands need of the frame around them: a parent for their boxes and
// dialogs, and the commands of other subsystems a transfer runs first (the save, a compile).
class TransferHost
{
public:
    virtual ~TransferHost() = default;

    virtual QWidget *parentWidget() const = 0;
    // The save command of the open project.
    virtual void saveProject() = 0;
    // Starts a compile that ends in the download or the simulator; false when no compile
    // runs afterwards.
    virtual bool compileThen(CompileMode mode) = 0;
};
