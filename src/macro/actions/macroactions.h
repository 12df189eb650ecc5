#pragma once
#include <QObject>
#include <QString>

class Project;
class QWidget;

// The macro commands of the menus and the project tree: the macro editor on the project's
// macros, and new macros and function libraries by name. The dialogs' parent is the widget
// the controller was made on.
class MacroActions : public QObject
{
    Q_OBJECT

public:
    explicit MacroActions(Project &project, QObject *parent = nullptr);

    // Asks for a name (the name dialog titled as given) and appends a macro with the new-macro
    // template, or a function library with no code; the name, or empty on Cancel.
    static QString addMacroByDialog(Project &project, QWidget *parent, bool isMacro, const QString &title);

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
    // Runs the editor on the named macro (the first one when empty), then marks the project.
    void runEditor(const QString &name);

    Project &m_project;
};
