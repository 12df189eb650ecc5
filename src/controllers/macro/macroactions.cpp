/*
 * Runs the macro commands: each slot first checks that the project is open and not compiling, then
 * hands over to a modal dialog that edits the project's lists. The constructor also plants
 * callbacks in the project's services and in the shared settings runners, so other dialogs and the
 * tree reach the same editors. The find collects the uses of one macro and writes a row for each
 * into the host's message panel, with a place that leads back to the use. A double use of
 * runManager, from the menu entries and from those rows, keeps the checks for the two list
 * managers in one spot.
 */
#include "controllers/macro/macroactions.h"

#include "controllers/macro/macrohost.h"
#include "controllers/macro/macrousage.h"
#include "core/globals.h"
#include "core/msgtype.h"
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "items/qitemgroup.h"
#include "macroeditor/globalscriptdlg.h"
#include "macroeditor/macroedit.h"
#include "macroeditor/macrofinddlg.h"
#include "macroeditor/macrolistedits.h"
#include "macroeditor/macromanagerdlg.h"
#include "project/project.h"
#include "project/settingseditors.h"

#include <QPointer>
#include <QTableWidget>
#include <QWidget>

namespace {

// The managers edit the project's lists step by step while they are open; their result is not used.
template <typename Manager> int runManager(Project &project, QWidget *parent, int row = -1)
{
    // The checks sit here and not in the callers, because the tree's runners and the find's rows
    // can call at a time when the project is closed or compiling.
    if (!project.isOpen() || project.compiling || !project.systemParams)
        return QDialog::Rejected;
    Manager manager(project, parent);
    // A row comes from an earlier find and the list may have shrunk since; a row outside the table
    // leaves the manager's own selection. The default -1 asks for no row.
    if (row >= 0 && row < manager.table->rowCount())
        manager.table->setCurrentCell(row, 0);
    return VtlDialogs::execDialog(manager);
}

} // namespace

// The callbacks capture the project or nothing, not this object, so they do not depend on the
// controller's lifetime. The runners are shared, so a further MacroActions replaces them with
// equal ones.
MacroActions::MacroActions(Project &project, QObject *parent) : QObject(parent), m_project(project)
{
    // The switch dialog's "写宏": a new macro by name, then its editor, over that dialog.
    m_project.services.writeMacro = [&p = m_project](QWidget *dialog, const QString &title) {
        const QString name = MacroListEdits::addMacroByDialog(p, dialog, true, title);
        // An empty name means that no macro was added, so there is nothing to edit.
        if (name.isEmpty())
            return;
        MacroEdit editor(p, name, dialog);
        VtlDialogs::execDialog(editor);
        // Marks the project modified whatever the editor's result, since the new macro is in the
        // list by now.
        p.setModified();
    };
    // The tree's global and init macro nodes open the same managers as the menu entries.
    SettingsEditors::runners[SettingsEditors::GlobalMacroEditor] = [](Project &p, QWidget *parent) {
        return runManager<globalScriptDlg>(p, parent);
    };
    SettingsEditors::runners[SettingsEditors::InitMacroEditor] = [](Project &p, QWidget *parent) {
        return runManager<initScriptDlg>(p, parent);
    };
}

// Null when the QObject parent is not a widget; the dialogs then open without a parent.
QWidget *MacroActions::dialogParent() const { return qobject_cast<QWidget *>(parent()); }

void MacroActions::slotOpenMacro()
{
    if (!m_project.isOpen() || m_project.compiling)
        return;
    MacroListEdits::editMacro(m_project, dialogParent(), QString());
}

void MacroActions::slotAddMacro()
{
    if (!m_project.isOpen() || m_project.compiling)
        return;
    const QString name = MacroListEdits::addMacroByDialog(m_project, dialogParent(), true, englishUi ? tr("AddMacro") : tr("添加宏指令"));
    if (!name.isEmpty())
        MacroListEdits::editMacro(m_project, dialogParent(), name);
}

void MacroActions::slotAddMacroLib()
{
    if (!m_project.isOpen() || m_project.compiling)
        return;
    // The false is what sets a function library apart from a macro here; the rest runs as in
    // slotAddMacro.
    const QString name = MacroListEdits::addMacroByDialog(m_project, dialogParent(), false, englishUi ? tr("Add FuncLib") : tr("添加函数库"));
    if (!name.isEmpty())
        MacroListEdits::editMacro(m_project, dialogParent(), name);
}

void MacroActions::on_action_macro_find_triggered()
{
    // The find asks the controls through the control context, which a running compile reads.
    if (!m_project.isOpen() || m_project.compiling || !m_host)
        return;
    // The block ends the dialog's life before the panel is written; the name is copied out first.
    QString name;
    {
        MacroFindDlg dialog(m_project, m_host->dialogParent());
        if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
            return;
        name = dialog.macroName();
    }
    m_host->showMessagePanel();
    m_host->clearMessages();
    m_host->appendMessage(tr("正在查找宏指令 '%1'...").arg(name), nullptr);

    const QVector<MacroUsage::Use> uses = MacroUsage::find(m_project, name);
    // The rows stay in the panel after this method returns and may outlast the controller. The
    // guarded pointer turns null then, and a click on such a row does nothing.
    const QPointer<MacroActions> self(this);
    for (const MacroUsage::Use &use : uses) {
        auto *place = new MsgOutPut;
        QString text;
        // Global and init uses carry scene index -1 and get no scene, hence an empty name, which
        // their texts do not use.
        const VtlDrawScene *scene = use.sceneIndex >= 0 ? m_project.sceneList.value(use.sceneIndex) : nullptr;
        const QString sceneName = scene ? scene->sceneName : QString();
        switch (use.kind) {
        case MacroUsage::Use::Screen: {
            text = tr("位置: %1-画面宏指令 第%2项").arg(sceneName).arg(use.entry + 1);
            // The place keeps the index, not the scene pointer, so nothing dangles if the scene is
            // deleted before the click.
            const int index = use.sceneIndex;
            place->open = [self, index] {
                if (self && self->m_host)
                    self->m_host->makeSceneCurrent(index);
            };
            break;
        }
        case MacroUsage::Use::Control: {
            // MacroUsage::find sets the item for this kind and lists only items of the QItemGroup
            // type, which the cast below relies on.
            const QPointF at = use.item->sceneBoundingRect().topLeft();
            text = tr("位置: %1-%2 (%3,%4)")
                       .arg(sceneName, static_cast<QItemGroup *>(use.item)->typeName())
                       .arg(qRound(at.x()))
                       .arg(qRound(at.y()));
            place->pItem = use.item;
            place->nSceneIndex = use.sceneIndex;
            break;
        }
        case MacroUsage::Use::Global:
        case MacroUsage::Use::Init: {
            const bool global = use.kind == MacroUsage::Use::Global;
            text = (global ? tr("位置: 全局宏 第%1项") : tr("位置: 初始化宏 第%1项")).arg(use.entry + 1);
            // The text counts from 1 and the table from 0: entry 2 reads as item 3 but selects row
            // 2.
            const int row = use.entry;
            place->open = [self, global, row] {
                if (self)
                    self->openListManager(global, row);
            };
            break;
        }
        }
        m_host->appendMessage(text, place);
    }
    m_host->appendMessage(uses.isEmpty() ? tr("没有找到宏指令 '%1' 的使用").arg(name)
                                         : tr("%1 个结果被找到").arg(uses.size()),
                          nullptr);
}

void MacroActions::on_action_macro_admin_triggered()
{
    if (!m_project.isOpen() || m_project.compiling)
        return;
    MacroManagerDlg manager(m_project, dialogParent());
    VtlDialogs::execDialog(manager);
}

void MacroActions::openListManager(bool global, int row)
{
    if (global)
        runManager<globalScriptDlg>(m_project, dialogParent(), row);
    else
        runManager<initScriptDlg>(m_project, dialogParent(), row);
}

void MacroActions::on_action_GlobalMacro_triggered() { runManager<globalScriptDlg>(m_project, dialogParent()); }

void MacroActions::on_action_InitMacro_triggered() { runManager<initScriptDlg>(m_project, dialogParent()); }
