#pragma once
#include <QString>

class Project;

// How the open project's file is named to the user.
namespace ProjectTitle {

// The project's file with this system's separators: the save-as target once chosen, else the
// description's folder and name. Empty without a description.
QString filePath(const Project &project);
// The main window's title while a scene is shown: "VantrelStudio--<file>--<scene>".
QString windowTitle(const Project &project, const QString &sceneName);

} // namespace ProjectTitle
