/*
 * Implements the steps the button dialogs share: choosing a picture, saving access settings and
 * recording a macro.
 */
#include "dialogs/pages/buttondialogs.h"

#include "controls/qvisableitem.h"
#include "core/vtlfiledialog.h"
#include "dialogs/dialogkit.h"
#include "dialogs/pages/securitywidget.h"

namespace ButtonDialogs {

QString choosePicture(QWidget *parent, const QString &title, const Project *project, const QString &filter)
{
    const QString path = VtlDialogs::openFileName(parent, title, DialogKit::pictureFolder(project), filter);
    // A cancelled choice leaves the remembered picture alone.
    if (!path.isEmpty())
        DialogKit::pictureChosen(path);
    return path;
}

bool saveSecurity(SecurityWidget *page, QVisableItem *control)
{
    if (!page)
        return true;
    if (!page->savePage())
        return false;
    control->setSecurityInfo(page->securityInfo());
    return true;
}

void saveMacro(bool used, const QString &name, bool *useMacro, QString *macroName, QString *macroEntry)
{
    *useMacro = used;
    // Name and entry keep their old values when no macro is used, so useMacro has to be read
    // first.
    if (!used)
        return;
    *macroName = name;
    *macroEntry = QStringLiteral("MACRO_MAIN");
}

} // namespace ButtonDialogs
