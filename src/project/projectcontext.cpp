/*
 * Answers what the controls, the address compile and the system files ask about one project,
 * reading that project's records at each call. Picture tables and system files come from a compile
 * attached with attachCompile; without one the answers are zero, -1 or false. A Scope puts the
 * context in force on the current thread and joins a per-thread chain of open scopes, through
 * which its end restores the enclosing one.
 */
#include "project/projectcontext.h"

#include "controls/compilestate.h"
#include "core/blockreader.h"
#include "core/sysfilescompiler.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "editor/vtldrawscene.h"
#include "items/itemtools.h"
#include "items/qitemgroup.h"
#include "items/vtlitemdata.h"
#include "project/project.h"

namespace {
thread_local ProjectContext::Scope *t_innermost = nullptr;
}

ProjectContext::ProjectContext(Project &project) : m_project(project) {}

ProjectContext::~ProjectContext() = default;

void ProjectContext::attachCompile(std::unique_ptr<SysFilesProject> sysFiles, CompileState *state)
{
    // Replacing the pointer destroys the system files attached before. The state is only borrowed,
    // so it has to stay alive until another call replaces or clears it.
    m_sysFiles = std::move(sysFiles);
    m_compileState = state;
}

bool ProjectContext::run(const std::function<bool(SysFilesCompiler &)> &step)
{
    return m_sysFiles && m_sysFiles->run(step);
}

bool ProjectContext::compileSettings()
{
    return run([](SysFilesCompiler &c) { return c.compile(); });
}

bool ProjectContext::writeSysPara()
{
    return run([](SysFilesCompiler &c) { return c.writeSysPara(); });
}

QVector<PlcLink> ProjectContext::plcLinks() const
{
    if (m_linkSource)
        return m_linkSource();
    return m_project.systemParams ? m_project.systemParams->plcLinks : QVector<PlcLink>();
}

PlcAddrTable *ProjectContext::plcAddrTable() { return &m_project.plcAddrTable; }

void ProjectContext::message(const QString &text, MSG_TYPE type) { emit m_project.message(text, type); }

QStringList ProjectContext::macroNames() const
{
    QStringList names;
    for (const MacroRecord &macro : qAsConst(m_project.macros))
        names << macro.sName;
    return names;
}

bool ProjectContext::macroCompiled(int index) const
{
    return index >= 0 && index < m_project.macros.size() && m_project.macros.at(index).bCompiled;
}

quint32 ProjectContext::pictureOffset(int i) const
{
    // Zero answers both for no attached compile and for an index outside 0..SHEET_CONTROL_LIMIT -
    // 1, so an index at the limit never reaches the array.
    return m_compileState && i >= 0 && i < SHEET_CONTROL_LIMIT ? m_compileState->controlPictureOffsets[i] : 0;
}

quint32 ProjectContext::pictureSize(int i) const
{
    return m_compileState && i >= 0 && i < SHEET_CONTROL_LIMIT ? m_compileState->controlPictureSizes[i] : 0;
}

int ProjectContext::languageCount() const
{
    return m_project.systemParams ? m_project.systemParams->nLanguageCount : 1;
}

QString ProjectContext::modelSizeText() const
{
    return m_project.systemParams ? m_project.systemParams->sSizeText : QString();
}

int ProjectContext::loadedVersion() const { return m_project.loadedVersion; }

// Screens are found as the system files find them: none without an attached compile.
int ProjectContext::sceneIndexByName(const QString &name) const
{
    return m_sysFiles ? m_sysFiles->sceneIndexByName(name) : -1;
}

QStringList ProjectContext::dataCollectionChannels() const
{
    QStringList names;
    // Only the first vHisdatalog entry supplies names; with no entry or no settings the list is
    // empty.
    if (m_project.systemSettings && !m_project.systemSettings->vHisdatalog.isEmpty()) {
        for (const HisdatalogData &channel : m_project.systemSettings->vHisdatalog.first().vData)
            names << channel.sAddrName;
    }
    return names;
}

QGraphicsItem *ProjectContext::copyOfSceneItem(int sceneIndex, const QString &name) const
{
    if (sceneIndex < 0 || sceneIndex >= m_project.sceneList.size() || !m_project.sceneList.at(sceneIndex))
        return nullptr;
    for (QGraphicsItem *item : m_project.sceneList.at(sceneIndex)->items()) {
        // Parts of a group have a parent and are passed over; when several top-level items share
        // the name, the first is cloned. Nothing here keeps the clone.
        if (!item->parentItem() && VtlItemData::name(item) == name) {
            QGraphicsItem *copy = nullptr;
            ItemTools::cloneItem(copy, item);
            return copy;
        }
    }
    return nullptr;
}

ProjectContext::Scope::Scope(Project &project) : owner(project), outer(t_innermost)
{
    t_innermost = this;
    putInForce(this);
}

ProjectContext::Scope::~Scope()
{
    if (t_innermost == this) {
        t_innermost = outer;
        putInForce(outer);
        return;
    }
    // A scope that ends while a later one is open is only unlinked, and the hooks stay as they
    // are. With A opened and then B, ending A sets B's outer to A's outer, so B's own end does not
    // go back to a destroyed scope.
    for (Scope *inner = t_innermost; inner; inner = inner->outer) {
        if (inner->outer == this) {
            inner->outer = outer;
            return;
        }
    }
}

void ProjectContext::Scope::putInForce(const Scope *scope)
{
    Project *const project = scope ? &scope->owner : nullptr;
    ProjectContext *const context = project ? &project->context() : nullptr;
    ControlContext::setThreadContext(context);
    AddressCompileContext::setThreadContext(context);
    // The address is passed, not the value, so a version changed while the scope is open, as
    // ProjectFile::writeTo does, is the one in force.
    setThreadProjectVersion(project ? &project->projectVersion : nullptr);
    SysFilesProject::setForThread(context);
}

Project *ProjectContext::Scope::project() { return t_innermost ? &t_innermost->owner : nullptr; }
