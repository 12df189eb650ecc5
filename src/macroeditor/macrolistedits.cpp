/*
 * Changes the project's macro list on behalf of the dialogs, finding entries by name and keeping
 * no state between calls. Adding, renaming and removing leave the project unmarked, so the caller
 * must call setModified after a success, as MacroManagerDlg does; editMacro marks it by itself.
 */
#include "macroeditor/macrolistedits.h"

#include "core/globals.h"
#include "core/vtldialogs.h"
#include "macro/macronames.h"
#include "macroeditor/addlib.h"
#include "macroeditor/macroedit.h"
#include "project/project.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>

QString MacroListEdits::addMacroByDialog(Project &project, QWidget *parent, bool isMacro, const QString &title)
{
    AddLib dialog(project.macros, parent);
    dialog.setWindowTitle(title);
    // An empty name is treated like Cancel, since callers read an empty return as nothing done.
    if (VtlDialogs::execDialog(dialog) != QDialog::Accepted || dialog.mName.isEmpty())
        return QString();
    MacroRecord record;
    record.sName = dialog.mName;
    record.isMacro = isMacro;
    record.setCompiled(false);
    if (isMacro)
        record.sSource = MacroNames::newMacroTemplate();
    project.macros.append(record);
    return record.sName;
}

QString MacroListEdits::renameMacroByDialog(Project &project, QWidget *parent, const QString &name)
{
    AddLib dialog(project.macros, parent);
    dialog.setWindowTitle(englishUi ? tr("Modify the macro name") : tr("修改宏名称"));
    dialog.mNameEdit->setText(name);
    if (VtlDialogs::execDialog(dialog) != QDialog::Accepted || dialog.mName.isEmpty())
        return QString();
    // Iterates by reference, as a copy would lose the new name.
    for (MacroRecord &m : project.macros) {
        if (m.sName == name) {
            m.sName = dialog.mName;
            m.setCompiled(false);
            break;
        }
    }
    return dialog.mName;
}

bool MacroListEdits::confirmDelete(QWidget *parent, const QString &name)
{
    const bool en = englishUi;
    QMessageBox box(QMessageBox::Information, en ? tr("affirm") : tr("确认"),
                    (en ? tr("Whether delete：%1？") : tr("是否删除：%1？")).arg(name),
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    // Only the captions change: the buttons keep their identity, so the answer can still be
    // compared with Ok.
    box.button(QMessageBox::Ok)->setText(en ? tr("Delete") : tr("删除"));
    box.button(QMessageBox::Cancel)->setText(en ? tr("Cancel") : tr("取消"));
    return VtlDialogs::execBox(box) == QMessageBox::Ok;
}

bool MacroListEdits::removeMacro(Project &project, const QString &name)
{
    for (int i = 0; i < project.macros.size(); ++i) {
        if (project.macros.at(i).sName == name) {
            project.macros.removeAt(i);
            // Returns at once, because the indexes behind i have shifted.
            return true;
        }
    }
    return false;
}

void MacroListEdits::editMacro(Project &project, QWidget *parent, const QString &name)
{
    MacroEdit editor(project, name, parent);
    VtlDialogs::execDialog(editor);
    // The dialog's result is not asked for, so the project is marked even if the editor changed
    // nothing.
    project.setModified();
}
