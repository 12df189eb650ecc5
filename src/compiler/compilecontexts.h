#pragma once

class Project;
struct CompileResult;

// The compile a project compiles into: the system files' compiler of the core over the
// project and the compile's outputs (the SysPara.dat image, the data-transfer area), and the
// tables the controls copy into their records. The owner of both attaches them for their life.
namespace CompileContexts {
void attach(Project &project, CompileResult &result);
void detach(Project &project);
} // namespace CompileContexts
