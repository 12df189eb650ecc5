/*
 * Keeps a macro combo box in step with the project, finding entries by name because positions
 * shift when the list is filled again.
 */
#include "dialogs/switch/macrolist.h"

#include "dialogs/switch/switchdlg.h"
#include "macro/macrorecord.h"
#include "project/project.h"

#include <QComboBox>

namespace MacroList {

void fill(QComboBox *combo, const Project &project)
{
    combo->clear();
    for (const MacroRecord &m : project.macros) {
        if (m.isMacro && m.isCompiled())
            combo->addItem(m.sName);
    }
}

bool select(QComboBox *combo, const QString &name)
{
    combo->setCurrentIndex(combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
    return combo->currentIndex() >= 0;
}

bool writeKeepingChoice(Project &project, QWidget *dialog, const QString &title, QComboBox *combo,
                        const QString &chosen)
{
    SwitchDlg::writeMacro(project, dialog, title);
    fill(combo, project);
    const int i = combo->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // fill() has reset the selection, so the name is searched afresh. On a miss the entry Qt made
    // current stays, whereas select() would clear it.
    if (i >= 0)
        combo->setCurrentIndex(i);
    return i >= 0;
}

} // namespace MacroList
