#pragma once
#include <QString>
#include <functional>

class QWidget;

// The project commands' file dialogs, which a test answers in advance.
namespace ProjectDialogs {
using FileChooser = std::function<QString(bool save, QWidget *parent, const QString &caption,
                                          const QString &folder, const QString &filter)>;
void setFileChooser(FileChooser chooser);
// confirmOverwrite false: the caller asks before it overwrites, so the dialog does not.
QString chooseFile(bool save, QWidget *parent, const QString &caption, const QString &folder,
                   const QString &filter, bool confirmOverwrite = true);
}
