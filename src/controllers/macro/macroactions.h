#pragma once
#include <QObject>
#include <QString>

class MacroHost;
class Project;
class QWidget;

// The macro commands of the menus and the project tree: the macro editor on the project's
// macros, new macros and function libraries by name, the macro manager, the macro find into
// the message panel, and the global and init macro managers. The dialogs' parent is the
// widget the controller was made on.
class MacroActions : public QObject
{
    Q_OBJECT

public:
    explicit MacroActions(Project &project, QObject *parent = nullptr);

    // The frame whose message panel the find writes into; without one the find does nothing.
    void setHost(MacroHost *host) { m_host = host; }

    // The edits of the project's macro list, one for every place that offers them (the
    // editor's tree, the manager), so that each refuses and asks alike.
    // Asks for a name (the name dialog titled as given) and appends a macro with the new-macro
    // template, or a function library with no code; the name, or empty on Cancel.
    static QString addMacroByDialog(Project &project, QWidget *parent, bool isMacro, const QString &title);
    // Asks for a new name with the old one filled in; the first macro of that name takes it
    // and is to be built again. The new name, or empty on Cancel. References to the old name
    // stay as they are.
    static QString renameMacroByDialog(Project &project, QWidget *parent, const QString &name);
    // "是否删除：name？"; true on 删除.
    static bool confirmDelete(QWidget *parent, const QString &name);
    // Takes the first macro of that name out of the list; false when none has it.
    static bool removeMacro(Project &project, const QString &name);
    // Runs the editor on the named macro (the first one when empty), then marks the project.
    static void editMacro(Project &project, QWidget *parent, const QString &name);

public slots:
    void slotAddMacro();
    void slotAddMacroLib();
    void slotOpenMacro();
    void on_action_macro_find_triggered();
    void on_action_macro_admin_triggered();
    void on_action_GlobalMacro_triggered();
    void on_action_InitMacro_triggered();

private:
    QWidget *dialogParent() const;
    // The global (or init) macro manager with the entry at row current.
    void openListManager(bool global, int row);

    Project &m_project;
    MacroHost *m_host = nullptr;
};
