#pragma once
#include "controls/controlcontext.h"
#include "core/addresscontext.h"
#include "core/plclink.h"
#include "core/sysfilescompiler.h"

#include <QVector>
#include <functional>
#include <memory>

class Project;
struct CompileState;

// What the lower layers ask of a project (its links and address table, its macros,
// languages, screens and file version, the compile it is in), answered from that project
// alone. The project owns its context; the code that works for a project on a thread opens
// a Scope for it there, so two projects open at once never see each other.
class ProjectContext : public ControlContext, public AddressCompileContext, public SysFilesProject
{
public:
    explicit ProjectContext(Project &project);
    ~ProjectContext() override;

    // The compile that compiles this project: the system files over its outputs and the
    // tables the controls copy into their records. Null detaches it.
    void attachCompile(std::unique_ptr<SysFilesProject> sysFiles, CompileState *state);
    // The system files' compile and the rewrite of SysPara.dat over this project; false
    // without an attached compile or without settings.
    bool compileSettings();
    bool writeSysPara();
    // SysFilesProject, through the attached compile.
    bool run(const std::function<bool(SysFilesCompiler &)> &step) override;

    // Where the links come from; empty goes back to the project's system parameters.
    using LinkSource = std::function<QVector<PlcLink>()>;
    void setLinkSource(LinkSource source) { m_linkSource = std::move(source); }

    // AddressCompileContext
    QVector<PlcLink> plcLinks() const override;
    PlcAddrTable *plcAddrTable() override;
    // The signal is queued to the panel's thread when a worker thread compiles.
    void message(const QString &text, MSG_TYPE type) override;

    // ControlContext (sceneIndexByName answers for SysFilesProject too)
    QStringList macroNames() const override;
    bool macroCompiled(int index) const override;
    quint32 pictureOffset(int i) const override;
    quint32 pictureSize(int i) const override;
    int languageCount() const override;
    QString modelSizeText() const override;
    int loadedVersion() const override;
    int sceneIndexByName(const QString &name) const override;
    CompileState *compileState() const override { return m_compileState; }
    QStringList dataCollectionChannels() const override;
    QGraphicsItem *copyOfSceneItem(int sceneIndex, const QString &name) const override;
    AddressCompileContext &addresses() const override { return const_cast<ProjectContext &>(*this); }

    // This thread works for the project while the object lives: the streams take its version,
    // the controls and addresses its context, the system files its compile. Scopes nest: the
    // innermost open one is in force, and one that ends out of order (a window closed before
    // the one opened after it) just leaves the chain.
    class Scope
    {
    public:
        explicit Scope(Project &project);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

        // The project of the innermost scope open on this thread; null when none is.
        static Project *project();

    private:
        static void putInForce(const Scope *scope);

        Project &owner;
        Scope *outer;
    };

private:
    Project &m_project;
    LinkSource m_linkSource;
    std::unique_ptr<SysFilesProject> m_sysFiles;
    CompileState *m_compileState = nullptr;
};
