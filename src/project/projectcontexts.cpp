/*
 * Answers the lower layers for one installed project at a time, through two static context objects
 * that read g_project and g_compileState at each call. install points the hooks at these objects
 * and at the project, and uninstall clears them again. With no project installed, the project's
 * answers fall back to empty lists, null or defaults. The hooks keep raw pointers into the
 * project, so uninstall has to come before its destruction.
 */
#include "project/projectcontexts.h"

#include "controls/compilestate.h"
#include "controls/controlcontext.h"
#include "core/addresscontext.h"
#include "core/blockreader.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "editor/vtldrawscene.h"
#include "items/itemtools.h"
#include "items/qitemgroup.h"
#include "items/vtlitemdata.h"
#include "project/project.h"

#include <typeinfo>

namespace {

Project *g_project = nullptr;
// Set on its own through setCompileState, not by install; picture offsets and sizes read as zero
// while it is null.
CompileState *g_compileState = nullptr;

class ProjectAddressContext : public AddressCompileContext
{
public:
    ProjectContexts::LinkSource linkSource;

    // Depends on linkSource alone, not on g_project, so a source set after install takes the place
    // of the project's own links.
    QVector<PlcLink> plcLinks() const override { return linkSource ? linkSource() : QVector<PlcLink>(); }
    PlcAddrTable *plcAddrTable() override { return g_project ? &g_project->plcAddrTable : nullptr; }
    // The signal is queued to the panel's thread when a worker thread compiles.
    void message(const QString &text, MSG_TYPE type) override
    {
        if (g_project)
            emit g_project->message(text, type);
    }
};

class ProjectControls : public ControlContext
{
public:
    QStringList macroNames() const override
    {
        QStringList names;
        if (g_project) {
            for (const MacroRecord &macro : qAsConst(g_project->macros))
                names << macro.sName;
        }
        return names;
    }
    bool macroCompiled(int index) const override
    {
        return g_project && index >= 0 && index < g_project->macros.size() && g_project->macros.at(index).bCompiled;
    }
    quint32 pictureOffset(int i) const override
    {
        return g_compileState && i >= 0 && i < SHEET_CONTROL_LIMIT ? g_compileState->controlPictureOffsets[i] : 0;
    }
    quint32 pictureSize(int i) const override
    {
        return g_compileState && i >= 0 && i < SHEET_CONTROL_LIMIT ? g_compileState->controlPictureSizes[i] : 0;
    }
    int languageCount() const override
    {
        return g_project && g_project->systemParams ? g_project->systemParams->nLanguageCount : 1;
    }
    QString modelSizeText() const override
    {
        return g_project && g_project->systemParams ? g_project->systemParams->sSizeText : QString();
    }
    int loadedVersion() const override { return g_project ? g_project->loadedVersion : ControlContext::loadedVersion(); }
    int sceneIndexByName(const QString &name) const override { return SystemSettings::sceneIndexByName(name); }
    CompileState *compileState() const override { return g_compileState; }
    QStringList dataCollectionChannels() const override
    {
        QStringList names;
        if (g_project && g_project->systemSettings && !g_project->systemSettings->vHisdatalog.isEmpty()) {
            for (const HisdatalogData &channel : g_project->systemSettings->vHisdatalog.first().vData)
                names << channel.sAddrName;
        }
        return names;
    }
    QGraphicsItem *copyOfSceneItem(int sceneIndex, const QString &name) const override
    {
        if (!g_project || sceneIndex < 0 || sceneIndex >= g_project->sceneList.size()
            || !g_project->sceneList.at(sceneIndex))
            return nullptr;
        // Only top-level items are compared, in the order items() gives them; a part of a group
        // with the same name is passed over.
        for (QGraphicsItem *item : g_project->sceneList.at(sceneIndex)->items()) {
            if (!item->parentItem() && VtlItemData::name(item) == name) {
                QGraphicsItem *copy = nullptr;
                ItemTools::cloneItem(copy, item);
                return copy;
            }
        }
        return nullptr;
    }
};

ProjectAddressContext g_addresses;
ProjectControls g_controls;

} // namespace

namespace ProjectContexts {

void install(Project *project)
{
    g_project = project;
    // The lambda looks up systemParams at every call because opening a file replaces that record,
    // and a stored pointer to it would go stale. Installing also overwrites a source set earlier,
    // so setLinkSource has to follow install.
    g_addresses.linkSource = [project] {
        return project->systemParams ? project->systemParams->plcLinks : QVector<PlcLink>();
    };
    AddressCompileContext::setProjectContext(&g_addresses);
    CompilingClaim::setProjectFlag(&project->compiling);
    // The version is read at each request, so the temporary one ProjectFile sets while reading or
    // writing is seen.
    setProjectVersionSource([project] { return project->projectVersion; });
    // A context a test installed before the project stays in force.
    if (typeid(ControlContext::current()) == typeid(ControlContext))
        ControlContext::install(&g_controls);
}

void uninstall(Project *project)
{
    // With A installed and then B, a late uninstall of A changes nothing and B keeps its hooks.
    if (g_project != project)
        return;
    g_project = nullptr;
    g_addresses.linkSource = {};
    AddressCompileContext::setProjectContext(nullptr);
    CompilingClaim::setProjectFlag(nullptr);
    setProjectVersionSource({});
    // install may have left another context in force; only g_controls is taken back, so that other
    // one stays.
    if (&ControlContext::current() == &g_controls)
        ControlContext::install(nullptr);
}

Project *installed() { return g_project; }

void setCompileState(CompileState *state) { g_compileState = state; }

void setLinkSource(LinkSource source) { g_addresses.linkSource = std::move(source); }

} // namespace ProjectContexts
