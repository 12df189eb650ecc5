#include "macro/actions/macroactions.h"

#include "project/project.h"

MacroActions::MacroActions(Project &project, QObject *parent) : QObject(parent), m_project(project) {}

void MacroActions::slotAddMacro() {}

void MacroActions::slotOpenMacro() {}

void MacroActions::on_action_macro_find_triggered() {}

void MacroActions::on_action_macro_admin_triggered() {}

void MacroActions::on_action_GlobalMacro_triggered() {}

void MacroActions::on_action_InitMacro_triggered() {}
