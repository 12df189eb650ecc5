#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

#include "core/addresscontext.h"

struct CompileState;
class QGraphicsItem;

// What the panel controls need of their project. The project's own context answers on the
// threads that work for it (its owner's scope sets it there); without one (tests, a control
// outside a project) the defaults below stand: no macros, empty picture tables, one
// language, the current file version.
class ControlContext
{
public:
    virtual ~ControlContext() = default;

    // Names of the project's macros in project order, and whether each compiled.
    virtual QStringList macroNames() const { return {}; }
    virtual bool macroCompiled(int index) const { Q_UNUSED(index) return false; }
    // The compiler's picture tables of the screen being compiled.
    virtual quint32 pictureOffset(int controlIndex) const { Q_UNUSED(controlIndex) return 0; }
    virtual quint32 pictureSize(int controlIndex) const { Q_UNUSED(controlIndex) return 0; }
    virtual int languageCount() const { return 1; }
    // The panel's screen size in inches with one decimal ("7.0 inch").
    virtual QString modelSizeText() const { return {}; }
    // Version of the file the project was opened from (113 for a new project).
    virtual int loadedVersion() const;
    virtual int sceneIndexByName(const QString &name) const { Q_UNUSED(name) return -1; }
    // The running compile's tables (curve entries); null outside a compile's project.
    virtual CompileState *compileState() const { return nullptr; }
    // Channel names of the project's first data collection, in channel order.
    virtual QStringList dataCollectionChannels() const { return {}; }
    // A copy of the top-level item of screen sceneIndex whose item name is name, owned by the
    // caller; null when there is no such screen or item.
    virtual QGraphicsItem *copyOfSceneItem(int sceneIndex, const QString &name) const
    {
        Q_UNUSED(sceneIndex) Q_UNUSED(name) return nullptr;
    }
    // Where the project's addresses compile: its links, its address table, its message panel.
    // The context is a view of its project, so a const one still hands out the project's table.
    virtual AddressCompileContext &addresses() const { return AddressCompileContext::none(); }

    // The answers of a control outside any project.
    static const ControlContext &defaults();
    // The context of the project whose screen holds item. An item on no project's screen (a
    // dialog's working copy, one a stream is reading) asks current().
    static const ControlContext &of(const QGraphicsItem *item);

    // For the code not yet handed its project (see docs/process-wide.md): one a test
    // installed, else the project this thread works for, else the defaults.
    static const ControlContext &current();
    // A test's context for code outside a project; null takes it back. The caller keeps
    // ownership.
    static void install(const ControlContext *context);
    // The context of the project this thread works for; returns the one it replaces.
    static const ControlContext *setThreadContext(const ControlContext *context);
};

// A screen of a project hands the controls on it the project's context; null while the
// screen belongs to no project.
class ControlContextSource
{
public:
    virtual const ControlContext *controlContext() const = 0;

protected:
    ~ControlContextSource() = default;
};

// A context whose answers a test or a caller outside the open project sets.
class LocalControlContext : public ControlContext
{
public:
    QStringList macros;
    QVector<bool> compiled;
    quint32 offsets[100] = {};
    quint32 sizes[100] = {};
    int languages = 1;
    QString sizeText;
    int fileVersion = 113;
    QStringList sceneNames;
    CompileState *state = nullptr;
    QStringList channels;
    // Null: addresses find no device and go nowhere.
    AddressCompileContext *addressContext = nullptr;

    QStringList dataCollectionChannels() const override { return channels; }
    QStringList macroNames() const override { return macros; }
    bool macroCompiled(int index) const override { return index >= 0 && index < compiled.size() && compiled.at(index); }
    quint32 pictureOffset(int i) const override { return i >= 0 && i < 100 ? offsets[i] : 0; }
    quint32 pictureSize(int i) const override { return i >= 0 && i < 100 ? sizes[i] : 0; }
    int languageCount() const override { return languages; }
    QString modelSizeText() const override { return sizeText; }
    int loadedVersion() const override { return fileVersion; }
    CompileState *compileState() const override { return state; }
    AddressCompileContext &addresses() const override
    {
        return addressContext ? *addressContext : AddressCompileContext::none();
    }
    int sceneIndexByName(const QString &name) const override
    {
        for (int i = 0; i < sceneNames.size(); ++i) {
            if (sceneNames.at(i).compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }
};
