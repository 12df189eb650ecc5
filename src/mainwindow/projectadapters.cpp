#include "mainwindow/projectadapters.h"

#include "core/addresscontext.h"
#include "core/apppaths.h"
#include "core/blockreader.h"
#include "core/globals.h"
#include "core/sysfilescompiler.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "editor/vtldrawscene.h"
#include "mainwindow/mainwindow.h"

#include <QMetaObject>

namespace {

// Reaches the open project through the main window.
class MainWindowAddressContext : public AddressCompileContext
{
public:
    ProjectAdapters::LinkSource linkSource;

    QVector<PlcLink> plcLinks() const override { return linkSource ? linkSource() : QVector<PlcLink>(); }
    PlcAddrTable *plcAddrTable() override { return pwnd ? &pwnd->plcAddrTable : nullptr; }
    void message(const QString &text, MSG_TYPE type) override
    {
        // Queued when compiling in a worker thread, as the panel is the GUI thread's.
        if (pwnd)
            QMetaObject::invokeMethod(pwnd, "MessageOut", Qt::AutoConnection, Q_ARG(QString, text),
                                      Q_ARG(MSG_TYPE, type));
    }
};

// The open project's links, its PLC address table and the message panel, for the
// addresses the settings compile.
class ProjectAddressContext : public AddressCompileContext
{
public:
    ProjectAddressContext(const SystemParams &params, SysFilesCompiler::MessageSink sink)
        : params(params), sink(std::move(sink)) {}
    QVector<PlcLink> plcLinks() const override { return params.plcLinks; }
    PlcAddrTable *plcAddrTable() override { return pwnd ? &pwnd->plcAddrTable : nullptr; }
    void message(const QString &text, MSG_TYPE type) override { sink(text, type); }

private:
    const SystemParams &params;
    SysFilesCompiler::MessageSink sink;
};

// Rows reach the panel through the main window's signal, queued from a worker thread.
void sendToPanel(const QString &text, MSG_TYPE type)
{
    if (pwnd)
        emit pwnd->SignalInformation(text, type);
}

class MainWindowSysFiles : public SysFilesProject
{
public:
    bool run(const std::function<bool(SysFilesCompiler &)> &step) override
    {
        if (!pwnd || !pwnd->systemSettings || !pwnd->systemParams)
            return false;
        ProjectAddressContext addresses(*pwnd->systemParams, sendToPanel);
        SysFilesCompiler compiler(*pwnd->systemSettings, *pwnd->systemParams, pwnd->sysParaImage,
                                  pwnd->dataTransArea, addresses,
                                  AppPaths::inProgramFolder(QStringLiteral("compile")), sendToPanel);
        for (const VtlDrawScene *scene : qAsConst(pwnd->sceneList))
            compiler.sceneNames << (scene ? scene->sceneName : QString());
        for (const MacroRecord &macro : qAsConst(pwnd->macros))
            compiler.macroNames << macro.sName;
        return step(compiler);
    }

    int sceneIndexByName(const QString &name) const override
    {
        if (!pwnd)
            return -1;
        for (int i = 0; i < pwnd->sceneList.size(); ++i) {
            if (pwnd->sceneList.at(i) && pwnd->sceneList.at(i)->sceneName.compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }
};

MainWindowAddressContext g_addresses;
MainWindowSysFiles g_sysFiles;
MainWindow *g_owner = nullptr;

} // namespace

namespace ProjectAdapters {

void install(MainWindow *window)
{
    g_owner = window;
    g_addresses.linkSource = [window] {
        return window->systemParams ? window->systemParams->plcLinks : QVector<PlcLink>();
    };
    AddressCompileContext::setProjectContext(&g_addresses);
    CompilingClaim::setProjectFlag(&window->compiling);
    setProjectVersionSource([window] { return window->projectVersion; });
    SysFilesProject::install(&g_sysFiles);
}

void uninstall(MainWindow *window)
{
    if (g_owner != window)
        return;
    g_owner = nullptr;
    g_addresses.linkSource = {};
    AddressCompileContext::setProjectContext(nullptr);
    CompilingClaim::setProjectFlag(nullptr);
    setProjectVersionSource({});
    SysFilesProject::install(nullptr);
}

void setLinkSource(LinkSource source) { g_addresses.linkSource = std::move(source); }

} // namespace ProjectAdapters
