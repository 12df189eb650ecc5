#pragma once
#include <QObject>
#include <QString>

class MacroHost;
class Project;
class QWidget;

// The macro commands of the menus and the project tree: the macro editor on the project's
// macros, new macros and function libraries by name (macroeditor/macrolistedits.h), the macro
// manager, the macro find into the message panel, and the global and init macro managers. The
// dialogs' parent is the widget the controller was made on.
class MacroActions : public QObject
{
    Q_OBJECT

public:
    explicit MacroActions(Project &project, QObject *parent = nullptr);

    // The frame whose message panel the find writes into; without one the find does nothing.
    void setHost(MacroHost *host) { m_host = host; }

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
