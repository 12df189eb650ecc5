#pragma once
#include <QString>

// The program folder: every relative path of the studio resolves against it.
namespace AppPaths {

QString programFolder();
// Absolute path of a file or folder inside the program folder ("compile", "language.ini").
QString inProgramFolder(const QString &relative);
// Tests run each in a temporary program folder of their own.
void setProgramFolderOverride(const QString &folder);

} // namespace AppPaths
