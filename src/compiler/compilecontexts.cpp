/*
 * Connects the project's context to the compiler of the system files. attach gives the context an
 * adapter over the project and the compile result; each run builds a new compiler on the stack,
 * fills in the screen and macro names and lends it to the caller's step. Project and result are
 * held by plain pointer, so detach must come before either is destroyed.
 */
#include "compiler/compilecontexts.h"

#include "compiler/compileresult.h"
#include "core/addresscontext.h"
#include "core/apppaths.h"
#include "core/sysfilescompiler.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "editor/vtldrawscene.h"
#include "project/project.h"
#include "project/projectcontext.h"

namespace {

// The open project's links, its PLC address table and the message panel, for the
// addresses the settings compile.
class SettingsAddressContext : public AddressCompileContext
{
public:
    SettingsAddressContext(Project &project, SysFilesCompiler::MessageSink sink)
        : project(project), sink(std::move(sink)) {}
    QVector<PlcLink> plcLinks() const override { return project.systemParams->plcLinks; }
    // Handed out writable: what is compiled through this context can change the project's own
    // table.
    PlcAddrTable *plcAddrTable() override { return &project.plcAddrTable; }
    void message(const QString &text, MSG_TYPE type) override { sink(text, type); }

private:
    Project &project;
    SysFilesCompiler::MessageSink sink;
};

class ProjectSysFiles : public SysFilesProject
{
public:
    ProjectSysFiles(Project &project, CompileResult &result) : project(&project), result(&result) {}
    Project *project = nullptr;
    CompileResult *result = nullptr;

    // Returns false without calling step when a needed part is missing, otherwise what step
    // returns. The compiler ends with this call, so step must not keep a reference to it.
    bool run(const std::function<bool(SysFilesCompiler &)> &step) override
    {
        if (!project || !result || !project->systemSettings || !project->systemParams)
            return false;
        // Rows reach the panel through the project's signal, queued from a worker thread.
        Project *owner = project;
        const SysFilesCompiler::MessageSink sink = [owner](const QString &text, MSG_TYPE type) {
            emit owner->message(text, type);
        };
        // Declared before the compiler that is given it, so it is destroyed after it.
        SettingsAddressContext addresses(*project, sink);
        SysFilesCompiler compiler(*project->systemSettings, *project->systemParams, result->sysParaImage,
                                  result->dataTransArea, addresses,
                                  AppPaths::inProgramFolder(QStringLiteral("compile")), sink);
        // A null scene adds an empty name instead of being skipped, so positions in sceneNames
        // stay equal to scene indexes.
        for (const VtlDrawScene *scene : qAsConst(project->sceneList))
            compiler.sceneNames << (scene ? scene->sceneName : QString());
        for (const MacroRecord &macro : qAsConst(project->macros))
            compiler.macroNames << macro.sName;
        return step(compiler);
    }

    int sceneIndexByName(const QString &name) const override
    {
        return project ? project->sceneIndexByName(name) : -1;
    }
};

} // namespace

namespace CompileContexts {

void attach(Project &project, CompileResult &result)
{
    // The context owns the adapter, but compileState stays inside result and is passed as a bare
    // pointer.
    project.context().attachCompile(std::make_unique<ProjectSysFiles>(project, result), &result.compileState);
}

void detach(Project &project) { project.context().attachCompile(nullptr, nullptr); }

} // namespace CompileContexts
