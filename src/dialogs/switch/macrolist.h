#pragma once
#include <QString>

class Project;
class QComboBox;
class QWidget;

// The macro list of the dialogs whose control can run a macro (switch, multi-function button,
// drop-down list, data display): the compiled macros by name, and "写宏" beside it.
namespace MacroList {

// The project's compiled macros by name, in the project's order, in place of what the list held.
void fill(QComboBox *combo, const Project &project);

// Selects the macro of exactly this name (case counts); a macro no longer listed (deleted, renamed,
// or not compiled) leaves no entry selected and the answer false.
bool select(QComboBox *combo, const QString &name);

// Runs the macro writer (SwitchDlg::writeMacro) and lists the macros again: a macro written here
// is listed once it has been compiled. chosen, the choice made before, stays selected when it is
// still listed; the answer says whether it is.
bool writeKeepingChoice(Project &project, QWidget *dialog, const QString &title, QComboBox *combo,
                        const QString &chosen);

} // namespace MacroList
