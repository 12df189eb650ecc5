#pragma once
#include <QString>
#include <functional>

class QWidget;

// The default start-screen picture of a panel model, by the size tokens of its name; empty
// when the name has none. The pictures are files of the program folder's "extern" folder.
namespace StartPictures {
QString defaultPictureFor(const QString &modelName);
QString externFolder();   // the program folder's "extern/", ending in "/"

// The picture file dialogs of the start-screen page and the logo dialog; tests answer them.
using FileChooser = std::function<QString(QWidget *parent, const QString &caption, const QString &folder,
                                          const QString &filter)>;
void setFileChooser(FileChooser chooser);
QString choosePicture(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);
}
