/*
 * Asks for files and folders through Qt's dialogs, or through one installed answerer that stands
 * in for all four functions. Each function tells the answerer which kind of question it is, and
 * the answer is a single text even where several files are wanted. The answerer is file-wide state
 * and stays in force until it is replaced or set empty.
 */
#include "core/vtlfiledialog.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace VtlDialogs {
namespace {
FileAnswerer g_fileAnswerer;
}

QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    if (g_fileAnswerer)
        return g_fileAnswerer({caption, folder, filter, FileRequest::Kind::Open});
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QStringList openFileNames(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    // "a.vtl\nb.vtl" gives two names. An empty answer gives an empty list, just as a cancelled
    // dialog does, because empty parts are skipped.
    if (g_fileAnswerer)
        return g_fileAnswerer({caption, folder, filter, FileRequest::Kind::OpenMany})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return QFileDialog::getOpenFileNames(parent, caption, folder, filter);
}

QString saveFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                     SaveRule rule)
{
    // The answerer is not told the save rule, so neither the suffix nor the overwrite question
    // applies to its answer.
    if (g_fileAnswerer)
        return g_fileAnswerer({caption, folder, filter, FileRequest::Kind::Save});
    if (!rule.filterSuffix)
        return QFileDialog::getSaveFileName(parent, caption, folder, filter, nullptr,
                                            rule.confirmOverwrite ? QFileDialog::Options()
                                                                  : QFileDialog::DontConfirmOverwrite);
    // The default suffix can only be set on a dialog object, not through the static call above.
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !rule.confirmOverwrite);
    // A name typed without the suffix gets the filter's, before the overwrite question.
    const QRegularExpressionMatch suffix = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    // The first suffix in the whole filter text counts: "Images (*.png *.bmp)" gives "png". "*.*"
    // does not match, and the name then stays as typed.
    if (suffix.hasMatch())
        dialog.setDefaultSuffix(suffix.captured(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString existingFolder(QWidget *parent, const QString &caption, const QString &folder, bool resolveSymlinks)
{
    if (g_fileAnswerer)
        return g_fileAnswerer({caption, folder, QString(), FileRequest::Kind::Folder});
    QFileDialog::Options options = QFileDialog::ShowDirsOnly;
    if (!resolveSymlinks)
        options |= QFileDialog::DontResolveSymlinks;
    return QFileDialog::getExistingDirectory(parent, caption, folder, options);
}

void setFileAnswerer(FileAnswerer answerer) { g_fileAnswerer = std::move(answerer); }

} // namespace VtlDialogs
