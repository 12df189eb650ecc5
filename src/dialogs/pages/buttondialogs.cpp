#include "dialogs/pages/buttondialogs.h"

#include "core/vtlfiledialog.h"
#include "dialogs/dialogkit.h"

namespace ButtonDialogs {

QString choosePicture(QWidget *parent, const QString &title, const Project *project, const QString &filter)
{
    const QString path = VtlDialogs::openFileName(parent, title, DialogKit::pictureFolder(project), filter);
    if (!path.isEmpty())
        DialogKit::pictureChosen(path);
    return path;
}

} // namespace ButtonDialogs
