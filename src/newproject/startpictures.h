#pragma once
#include <QString>

// The default start-screen picture of a panel model, by the size tokens of its name; empty
// when the name has none. The pictures are files of the program folder's "extern" folder.
namespace StartPictures {
QString defaultPictureFor(const QString &modelName);
QString externFolder();   // the program folder's "extern/", ending in "/"
}
