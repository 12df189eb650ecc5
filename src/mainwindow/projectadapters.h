#pragma once
#include "core/plclink.h"

#include <QVector>
#include <functional>

class MainWindow;

// What the core reaches of the open project, through hooks it declares and the main window
// sets while it exists: the address compile context and compiling flag, the project-file
// version in force and the system-files entry points.
namespace ProjectAdapters {

void install(MainWindow *window);
// Takes the hooks back if they are this window's.
void uninstall(MainWindow *window);

// Where the window's address context takes the project's links from; install points it at
// the window's system parameters.
using LinkSource = std::function<QVector<PlcLink>()>;
void setLinkSource(LinkSource source);

} // namespace ProjectAdapters
