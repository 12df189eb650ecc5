#pragma once
#include <QString>
#include <QStringList>

// The folder of the file chosen last in any of the studio's file dialogs that share it (the
// Compress dialog, the gallery imports): the next such dialog starts there.
namespace LastFolder {
QString get();
void set(const QString &folder);
// The folder part of a chosen path, ending in "/".
QString folderOf(const QString &path);

// Files whose dialogs remember apart where the user chose the last one: project files and
// folders, pictures, recipe tables.
enum class Kind { Project, Picture, Recipe };
// The folder of the last choice of that kind; empty before any.
QString get(Kind kind);
// Keeps the folder of a chosen file, or a chosen folder itself; an empty path changes nothing.
void chose(Kind kind, const QString &path);
// Forgets the choices of every kind (a new studio).
void forgetKinds();

// Where a file dialog starts: the first candidate that names an existing folder, else the
// user's home.
QString firstExisting(const QStringList &candidates);
} // namespace LastFolder
