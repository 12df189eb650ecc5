/*
 * Connects the macro menus, the switch dialog and the project tree to the dialogs that create and
 * edit macros. A new macro or library goes through the name dialog first, is appended to the
 * project's list, and is then handed to the editor by name. The constructor also registers
 * callbacks with SwitchDlg and SettingsEditors, which receive the project as an argument. The
 * slots do nothing while no project is open or while a compile runs.
 */
#include "macro/actions/macroactions.h"

#include "core/globals.h"
#include "core/vtldialogs.h"
#include "dialogs/switch/switchdlg.h"
#include "macro/actions/addlib.h"
#include "macro/actions/globalscriptdlg.h"
#include "macro/actions/macroedit.h"
#include "macro/macronames.h"
#include "project/project.h"
#include "project/settingseditors.h"

#include <QLineEdit>
#include <QWidget>

namespace {

// The managers edit the project's lists step by step while they are open; their result is not used.
template <typename Manager> int runManager(Project &project, QWidget *parent)
{
    // Tested on every call, so the menu entries and the tree nodes are held to the same
    // conditions.
    if (!project.isOpen() || project.compiling || !project.systemParams)
        return QDialog::Rejected;
    Manager manager(project, parent);
    return VtlDialogs::execDialog(manager);
}

} // namespace

// The lambdas capture nothing, so they do not depend on this controller's lifetime; they work on
// the project they are called with.
MacroActions::MacroActions(Project &project, QObject *parent) : QObject(parent), m_project(project)
{
    // The switch dialog's "写宏": a new macro by name, then its editor, over that dialog.
    SwitchDlg::setMacroWriter([](Project &p, QWidget *dialog, const QString &title) {
        const QString name = addMacroByDialog(p, dialog, true, title);
        if (name.isEmpty())
            return;
        MacroEdit editor(p, name, dialog);
        VtlDialogs::execDialog(editor);
        // Marked whatever the editor returned, since the new macro is already in the project's
        // list.
        p.setModified();
    });
    // The tree's global and init macro nodes open the same managers as the menu entries.
    SettingsEditors::runners[SettingsEditors::GlobalMacroEditor] = [](Project &p, QWidget *parent) {
        return runManager<globalScriptDlg>(p, parent);
    };
    SettingsEditors::runners[SettingsEditors::InitMacroEditor] = [](Project &p, QWidget *parent) {
        return runManager<initScriptDlg>(p, parent);
    };
}

// Null when the controller's parent is not a widget; the dialogs then get a null parent.
QWidget *MacroActions::dialogParent() const { return qobject_cast<QWidget *>(parent()); }

QString MacroActions::addMacroByDialog(Project &project, QWidget *parent, bool isMacro, const QString &title)
{
    AddLib dialog(project.macros, parent);
    dialog.setWindowTitle(title);
    // An accepted dialog with an empty name counts as a cancel, so no nameless record is appended.
    if (VtlDialogs::execDialog(dialog) != QDialog::Accepted || dialog.mName.isEmpty())
        return QString();
    MacroRecord record;
    record.sName = dialog.mName;
    record.isMacro = isMacro;
    record.setCompiled(false);
    // A library keeps the empty source a new record has.
    if (isMacro)
        record.sSource = MacroNames::newMacroTemplate();
    project.macros.append(record);
    return record.sName;
}

void MacroActions::runEditor(const QString &name)
{
    MacroEdit editor(m_project, name, dialogParent());
    VtlDialogs::execDialog(editor);
    m_project.setModified();
}

void MacroActions::slotOpenMacro()
{
    if (!m_project.isOpen() || m_project.compiling)
        return;
    runEditor(QString());
}

void MacroActions::slotAddMacro()
{
    if (!m_project.isOpen() || m_project.compiling)
        return;
    // A returned name means the record is already in the list; runEditor then finds it by that
    // name and marks the project modified.
    const QString name = addMacroByDialog(m_project, dialogParent(), true, englishUi ? tr("AddMacro") : tr("添加宏指令"));
    if (!name.isEmpty())
        runEditor(name);
}

void MacroActions::slotAddMacroLib()
{
    if (!m_project.isOpen() || m_project.compiling)
        return;
    const QString name = addMacroByDialog(m_project, dialogParent(), false, englishUi ? tr("Add FuncLib") : tr("添加函数库"));
    if (!name.isEmpty())
        runEditor(name);
}

// The macro find and usage come with their own work.
void MacroActions::on_action_macro_find_triggered() {}

void MacroActions::on_action_macro_admin_triggered() {}

void MacroActions::on_action_GlobalMacro_triggered() { runManager<globalScriptDlg>(m_project, dialogParent()); }

void MacroActions::on_action_InitMacro_triggered() { runManager<initScriptDlg>(m_project, dialogParent()); }
