#pragma once
#include <QCoreApplication>
#include <QString>

class Project;
class QWidget;

// The edits of the project's macro list, one for every place that offers them (the menus,
// the editor's tree, the manager), so that each refuses and asks alike.
class MacroListEdits
{
    Q_DECLARE_TR_FUNCTIONS(MacroListEdits)

public:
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
};
