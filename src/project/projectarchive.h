#pragma once
#include <QMap>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class PictureExport;
class Project;
class QDataStream;
class QItemGroup;
class VtlDrawScene;

// A project with its pictures in one compressed file (".vtr"): what the compile sends to the
// panel as "compile/upLoad.vtr" and what the Compress dialog packs and unpacks. The file is
// qCompress (level 5) of one Qt 4.6 stream:
//   QString "begin save project" | QByteArray project file | QString "end save project"
//   QString picture folder "Picture/<project>" | qint32 n | n x (QString "resource/<name>", QByteArray)
// An unreadable project or picture is written as an empty QString with no bytes after it.
namespace ProjectArchive {

inline const QString kBeginMarker = QStringLiteral("begin save project");
inline const QString kEndMarker = QStringLiteral("end save project");
inline const QString kProjectFile = QStringLiteral("compile/prj.bin");
inline const QString kExportFolder = QStringLiteral("resource");
constexpr int kMaxEntries = 5000;
constexpr int kCompressionLevel = 5;
// What an unpack takes at most: the whole stream inflated, the project file in it and each
// picture. A real project stays far below; an archive beyond is refused before anything
// is allocated or written.
constexpr qint64 kMaxStreamBytes = qint64(256) << 20;
constexpr qint64 kMaxProjectBytes = qint64(128) << 20;
constexpr qint64 kMaxEntryBytes = qint64(32) << 20;
// Longest picture or marker name read (in bytes of UTF-16).
constexpr quint32 kMaxNameBytes = 4096;

struct Result
{
    bool ok = true;
    QString error;     // what went wrong, for a message or a red compile row
    static Result failure(const QString &text) { return {false, text}; }
};

// The archive name that stands in for an exported picture inside the archived project.
QString archiveName(const QString &projectName, const QString &exportedPath);

// The archive's picture folder is "Picture/..." below the working folder; false for an
// absolute folder, one with a ".." or "." component, or one outside "Picture/".
bool isSafePictureFolder(const QString &folder);
// The file name an entry unpacks to, or empty when the name cannot be a plain file name.
QString entryFileName(const QString &entryName);

} // namespace ProjectArchive

// What packing reads and rewrites of the project. An archiver made on a Project fills it
// from that project; every member is read at each use, so records replaced by an open are
// never held.
struct ArchiveProject
{
    std::function<QVector<VtlDrawScene *>()> scenes;
    std::function<VtlDrawScene *()> startScene;
    std::function<bool()> startScreenOn;
    std::function<QString()> startScreenPicture;
    std::function<void(const QString &)> setStartScreenPicture;
    std::function<QString()> projectName;
    // The picture export: source and target size -> the copy in "resource", or empty.
    std::function<QString(const QString &, QSizeF)> exportPicture;
    std::function<void(QItemGroup *, QMap<QString, QString> &)> collectItemPictures;
    std::function<void(QItemGroup *, const QMap<QString, QString> &)> restoreItemPictures;
    std::function<void()> clearExports;
    std::function<QStringList()> exportedFiles;   // the export map's values, in key order
    // Writes the project file for an archive (save flag 0); false when it was not written.
    std::function<bool(const QString &)> saveProject;
};

// Packs and unpacks archives and reports progress to whoever listens (the Compress dialog).
class ProjectArchiver : public QObject
{
    Q_OBJECT
public:
    // With no project: unpacking only, until the hooks are filled.
    explicit ProjectArchiver(QObject *parent = nullptr);
    // Packs this project, its pictures through an export of its own; the project file is
    // written with ProjectFile (save flag 0, boxes over no parent until saveProject is set).
    explicit ProjectArchiver(Project &project, QObject *parent = nullptr);
    ~ProjectArchiver() override;

    ArchiveProject project;
    // The picture export the hooks use; null without a project.
    PictureExport *pictures() const { return pictureExport.get(); }

    // Packs the project into archivePath, vector pictures as PNG renderings when asked (the
    // export's switch is set for this pack and cleared after it). On failure nothing is
    // written (a file already there keeps its content), the progress stays below 100, and
    // the project holds its own picture paths again in every case.
    ProjectArchive::Result packProject(const QString &archivePath, bool vectorsAsPng = false);
    // Unpacks into projectPath and the archive's picture folder below the working folder;
    // nothing is ever written outside those. Everything is checked before the first write:
    // a refused or failed unpack writes nothing.
    ProjectArchive::Result unpackProject(const QString &archivePath, const QString &projectPath);

    // The stream's pieces, for packing and for reading archives back.
    bool packProjectFile(const QString &filePath, QDataStream &out);
    // Returns the number of pictures that could not be read.
    int packResourceFiles(const QStringList &exportedPaths, QDataStream &out);

signals:
    // 0..100 sets the receiver's progress; -1 means one more than its current progress.
    void SignalCompressProgress(int value);
    // The receiver writes its current progress into value.
    void SignalGetvalue(int &value);

private:
    void progressStep();

    std::unique_ptr<PictureExport> pictureExport;
};
