#include "project/projectdialogs.h"

#include <QFileDialog>

namespace {
ProjectDialogs::FileChooser g_chooser;
}

void ProjectDialogs::setFileChooser(FileChooser chooser) { g_chooser = std::move(chooser); }

QString ProjectDialogs::chooseFile(bool save, QWidget *parent, const QString &caption, const QString &folder,
                                   const QString &filter)
{
    if (g_chooser)
        return g_chooser(save, parent, caption, folder, filter);
    return save ? QFileDialog::getSaveFileName(parent, caption, folder, filter)
                : QFileDialog::getOpenFileName(parent, caption, folder, filter);
}
