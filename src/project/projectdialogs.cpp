/*
 * Asks for a file name through an installed chooser or else through Qt's own dialogs, which give
 * an empty string when the user cancels.
 */
#include "project/projectdialogs.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace {
ProjectDialogs::FileChooser g_chooserProjectdialogs;
}

void ProjectDialogs::setFileChooser(FileChooser chooser) { g_chooserProjectdialogs = std::move(chooser); }

QString ProjectDialogs::chooseFile(bool save, QWidget *parent, const QString &caption, const QString &folder,
                                   const QString &filter, bool confirmOverwrite)
{
    // The chooser's answer is returned as it is; confirmOverwrite and the default suffix have no
    // effect on it.
    if (g_chooserProjectdialogs)
        return g_chooserProjectdialogs(save, parent, caption, folder, filter);
    if (!save)
        return QFileDialog::getOpenFileName(parent, caption, folder, filter);
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    // A name typed without the suffix gets the filter's, before the overwrite question.
    const QRegularExpressionMatch suffix = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    // A filter such as "Project (*.sm *.vtr)" gives "sm", its first suffix; "*.*" matches nothing
    // and sets none.
    if (suffix.hasMatch())
        dialog.setDefaultSuffix(suffix.captured(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
