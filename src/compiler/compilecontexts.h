#pragma once

class Project;
struct CompileResult;

// The system files' compiler of the core reaches the open project and the compile's
// outputs (the SysPara.dat image, the data-transfer area) through this hook, installed by
// the owner of both for their life.
namespace CompileContexts {
void install(Project *project, CompileResult *result);
void uninstall(Project *project);
} // namespace CompileContexts
