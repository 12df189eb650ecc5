#pragma once
#include <QString>

// The folder of the file chosen last in any of the studio's file dialogs that share it (the
// Compress dialog, the gallery imports): the next such dialog starts there.
namespace LastFolder {
QString get();
void set(const QString &folder);
// The folder part of a chosen path, ending in "/".
QString folderOf(const QString &path);
}
