#include "core/vtlfiledialog.h"

#include <QFileDialog>

namespace VtlDialogs {
namespace {
FileAnswerer g_fileAnswerer;
}

QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    if (g_fileAnswerer)
        return g_fileAnswerer({caption, folder, filter});
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QStringList openFileNames(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    if (g_fileAnswerer)
        return g_fileAnswerer({caption, folder, filter}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return QFileDialog::getOpenFileNames(parent, caption, folder, filter);
}

void setFileAnswerer(FileAnswerer answerer) { g_fileAnswerer = std::move(answerer); }

} // namespace VtlDialogs
