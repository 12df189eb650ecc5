/*
 * Derives the project's path afresh on each call, caching nothing, and builds the window title on
 * it.
 */
#include "project/projecttitle.h"

#include "core/projectinfo.h"
#include "project/project.h"

#include <QDir>

namespace ProjectTitle {

QString filePath(const Project &project)
{
    QString path = project.saveAsTarget;
    if (path.isEmpty()) {
        if (!project.projectInfo || project.projectInfo->sProjectName.isEmpty())
            return QString();
        QString folder = project.projectInfo->sProjectFolder;
        // Either separator counts as an ending: "D:\work" gains a slash, "D:\work\" does not. An
        // empty folder stays empty, giving "pump.sm" and not "/pump.sm".
        if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('\\')) && !folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        path = folder + project.projectInfo->sProjectName + QStringLiteral(".sm");
    }
    // The description keeps its folder with backslashes, as the project file stores it.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::toNativeSeparators(path);
}

QString windowTitle(const Project &project, const QString &sceneName)
{
    const QString file = filePath(project);
    if (file.isEmpty())
        return QStringLiteral("VantrelStudio--%1").arg(sceneName);
    // Both values go in with one arg() call, so a "%2" inside the file name is not replaced.
    return QStringLiteral("VantrelStudio--%1--%2").arg(file, sceneName);
}

} // namespace ProjectTitle
