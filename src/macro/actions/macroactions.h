#pragma once
#include <QObject>

class Project;

// The macro commands of the menus and the project tree; they do nothing until the macro editor
// and its compilation are built.
class MacroActions : public QObject
{
    Q_OBJECT

public:
    explicit MacroActions(Project &project, QObject *parent = nullptr);

public slots:
    void slotAddMacro();
    void slotOpenMacro();
    void on_action_macro_find_triggered();
    void on_action_macro_admin_triggered();
    void on_action_GlobalMacro_triggered();
    void on_action_InitMacro_triggered();

private:
    Project &m_project;
};
