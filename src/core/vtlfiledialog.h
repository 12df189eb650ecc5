#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The open-file dialog behind one seam, so that offscreen tests choose the file.
namespace VtlDialogs {

struct FileRequest
{
    QString caption;
    QString folder;
    QString filter;
};

// Returns the file chosen, or an empty text for a cancelled dialog.
using FileAnswerer = std::function<QString(const FileRequest &)>;

// One existing file.
QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);

// Several existing files; a test's answer names them one per line.
QStringList openFileNames(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);

void setFileAnswerer(FileAnswerer answerer);

} // namespace VtlDialogs
