#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Every file and folder dialog of the studio behind one seam, so that offscreen tests choose
// the file.
namespace VtlDialogs {

struct FileRequest
{
    enum class Kind { Open, OpenMany, Save, Folder };

    QString caption;
    QString folder;
    QString filter;
    Kind kind = Kind::Open;
};

// Returns the file (or folder) chosen, or an empty text for a cancelled dialog.
using FileAnswerer = std::function<QString(const FileRequest &)>;

// One existing file.
QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);

// Several existing files; a test's answer names them one per line.
QStringList openFileNames(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);

// How a save dialog treats the name typed: confirmOverwrite false where the caller asks
// before it overwrites; filterSuffix: a name typed without a suffix gets the filter's.
struct SaveRule
{
    bool confirmOverwrite = true;
    bool filterSuffix = false;
};
// A file to write; folder may end in a proposed file name.
QString saveFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                     SaveRule rule = {});

// An existing folder; resolveSymlinks false keeps a link's own path.
QString existingFolder(QWidget *parent, const QString &caption, const QString &folder, bool resolveSymlinks = true);

void setFileAnswerer(FileAnswerer answerer);

} // namespace VtlDialogs
