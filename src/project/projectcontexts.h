#pragma once
#include "core/plclink.h"

#include <QVector>
#include <functional>

class Project;
struct CompileState;

// The lower layers reach the open project through hooks they declare: the address compile
// context and the compiling flag, the project-file version in force, and the controls'
// context. The owner of the project installs it for the project's life.
namespace ProjectContexts {

void install(Project *project);
// Takes the hooks back if they are this project's.
void uninstall(Project *project);
// The project that is installed; null when none is.
Project *installed();

// The tables of the compile now running, which the controls copy into their records.
void setCompileState(CompileState *state);

// Where the address context takes the project's links from; install points it at the
// project's system parameters.
using LinkSource = std::function<QVector<PlcLink>()>;
void setLinkSource(LinkSource source);

} // namespace ProjectContexts
