#include "compiler/compilecontexts.h"

#include "compiler/compileresult.h"
#include "core/addresscontext.h"
#include "core/apppaths.h"
#include "core/sysfilescompiler.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "editor/vtldrawscene.h"
#include "project/project.h"

namespace {

// The open project's links, its PLC address table and the message panel, for the
// addresses the settings compile.
class SettingsAddressContext : public AddressCompileContext
{
public:
    SettingsAddressContext(Project &project, SysFilesCompiler::MessageSink sink)
        : project(project), sink(std::move(sink)) {}
    QVector<PlcLink> plcLinks() const override { return project.systemParams->plcLinks; }
    PlcAddrTable *plcAddrTable() override { return &project.plcAddrTable; }
    void message(const QString &text, MSG_TYPE type) override { sink(text, type); }

private:
    Project &project;
    SysFilesCompiler::MessageSink sink;
};

class ProjectSysFiles : public SysFilesProject
{
public:
    Project *project = nullptr;
    CompileResult *result = nullptr;

    bool run(const std::function<bool(SysFilesCompiler &)> &step) override
    {
        if (!project || !result || !project->systemSettings || !project->systemParams)
            return false;
        // Rows reach the panel through the project's signal, queued from a worker thread.
        Project *owner = project;
        const SysFilesCompiler::MessageSink sink = [owner](const QString &text, MSG_TYPE type) {
            emit owner->message(text, type);
        };
        SettingsAddressContext addresses(*project, sink);
        SysFilesCompiler compiler(*project->systemSettings, *project->systemParams, result->sysParaImage,
                                  result->dataTransArea, addresses,
                                  AppPaths::inProgramFolder(QStringLiteral("compile")), sink);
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

ProjectSysFiles g_sysFiles;

} // namespace

namespace CompileContexts {

void install(Project *project, CompileResult *result)
{
    g_sysFiles.project = project;
    g_sysFiles.result = result;
    SysFilesProject::install(&g_sysFiles);
}

void uninstall(Project *project)
{
    if (g_sysFiles.project != project)
        return;
    g_sysFiles.project = nullptr;
    g_sysFiles.result = nullptr;
    SysFilesProject::install(nullptr);
}

} // namespace CompileContexts
