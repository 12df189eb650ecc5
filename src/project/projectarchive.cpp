#include "project/projectarchive.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "core/apppaths.h"
#include "core/globals.h"
#include "core/safewrite.h"
#include "core/vtlstream.h"
#include "editor/vtldrawscene.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "items/qitemgroup.h"
#include "project/pictureexport.h"
#include "project/project.h"
#include "project/projectfile.h"

namespace {

constexpr int kHandleType = 66535;
constexpr int kLockType = 66536;

QString tr2(const char *chinese, const char *english)
{
    return QCoreApplication::translate("ProjectArchive", englishUi ? english : chinese);
}

QString lastComponent(const QString &path) { return path.section(QLatin1Char('/'), -1, -1); }

// The scene's own items, as the project file stores them: no handles, no lock pictures.
QList<QGraphicsItem *> topLevelItems(VtlDrawScene *scene)
{
    QList<QGraphicsItem *> out;
    const QList<QGraphicsItem *> all = scene->items();
    for (QGraphicsItem *item : all) {
        if (item->parentItem() || item->type() == kHandleType || item->type() == kLockType)
            continue;
        out << item;
    }
    return out;
}

// Runs at every way out of a pack, so a failed pack never leaves archive names behind.
struct Finally
{
    std::function<void()> run;
    ~Finally()
    {
        if (run)
            run();
    }
};

// No folder on the way from the working folder to folder is a link, so making and writing
// it stays below the working folder.
bool noLinkOnTheWay(const QString &working, const QString &folder)
{
    QString path = working;
    const QStringList parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        path += QLatin1Char('/') + part;
        const QFileInfo info(path);
        if (info.isSymLink() || (info.exists() && !info.isDir()))
            return false;
    }
    return true;
}

} // namespace

namespace ProjectArchive {

QString archiveName(const QString &projectName, const QString &exportedPath)
{
    return QStringLiteral("Picture/") + projectName + QLatin1Char('/') + lastComponent(exportedPath);
}

bool isSafePictureFolder(const QString &folder)
{
    const QString f = QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(f) || !f.startsWith(QLatin1String("Picture/")))
        return false;
    const QStringList parts = f.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part == QLatin1String("..") || part == QLatin1String("."))
            return false;
    }
    return true;
}

QString entryFileName(const QString &entryName)
{
    const QString name = lastComponent(QString(entryName).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
}

} // namespace ProjectArchive

using ProjectArchive::Result;

ProjectArchiver::ProjectArchiver(QObject *parent) : QObject(parent) {}

ProjectArchiver::ProjectArchiver(Project &source, QObject *parent)
    : QObject(parent), pictureExport(std::make_unique<PictureExport>(source))
{
    Project *p = &source;
    PictureExport *pictures = pictureExport.get();
    project.scenes = [p] { return p->sceneList; };
    project.startScene = [p] { return p->startScene; };
    project.startScreenOn = [p] { return p->systemParams && p->systemParams->bStartScreen; };
    project.startScreenPicture = [p] { return p->systemParams ? p->systemParams->sStartScreenPicture : QString(); };
    project.setStartScreenPicture = [p](const QString &path) {
        if (p->systemParams)
            p->systemParams->sStartScreenPicture = path;
    };
    project.projectName = [p] { return p->projectInfo ? p->projectInfo->sProjectName : QString(); };
    project.exportPicture = [pictures](const QString &source, QSizeF target) {
        return pictures->exportPicture(source, target);
    };
    project.collectItemPictures = [pictures](QItemGroup *item, QMap<QString, QString> &renames) {
        pictures->collectItemPictures(item, renames);
    };
    project.restoreItemPictures = [pictures](QItemGroup *item, const QMap<QString, QString> &renames) {
        pictures->restoreItemPictures(item, renames);
    };
    project.clearExports = [pictures] { pictures->exports.clear(); };
    project.exportedFiles = [pictures] { return QStringList(pictures->exports.values()); };
    project.saveProject = [p](const QString &path) { return ProjectFile::write(*p, path, 0); };
}

ProjectArchiver::~ProjectArchiver() = default;

void ProjectArchiver::progressStep()
{
    int value = 0;
    emit SignalGetvalue(value);
    emit SignalCompressProgress(value > 98 ? 99 : -1);
}

bool ProjectArchiver::packProjectFile(const QString &filePath, QDataStream &out)
{
    QFile file(filePath);
    bool read = false;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        read = file.error() == QFileDevice::NoError;
        if (read)
            out << ProjectArchive::kBeginMarker << bytes;
    }
    if (!read)
        out << QString(QLatin1String(""));
    out << ProjectArchive::kEndMarker;
    emit SignalCompressProgress(-1);
    return read;
}

int ProjectArchiver::packResourceFiles(const QStringList &exportedPaths, QDataStream &out)
{
    const QString name = project.projectName ? project.projectName() : QString();
    out << (QStringLiteral("Picture/") + name) << qint32(exportedPaths.size());
    int unread = 0;
    for (const QString &path : exportedPaths) {
        const QString entry = ProjectArchive::kExportFolder + QLatin1Char('/') + lastComponent(path);
        QFile file(AppPaths::inProgramFolder(entry));
        QByteArray bytes;
        bool read = false;
        if (file.open(QIODevice::ReadOnly)) {
            bytes = file.readAll();
            read = file.error() == QFileDevice::NoError;
        }
        if (read) {
            out << entry << bytes;
        } else {
            out << QString(QLatin1String(""));
            ++unread;
        }
        progressStep();
    }
    return unread;
}

Result ProjectArchiver::packProject(const QString &archivePath, bool vectorsAsPng)
{
    if (pictureExport)
        pictureExport->vectorsAsPng = vectorsAsPng;
    // A pack for the panel leaves neither its switch nor its exports behind.
    Finally endPanelPack{[this, vectorsAsPng] {
        if (pictureExport && vectorsAsPng) {
            pictureExport->vectorsAsPng = false;
            pictureExport->exports.clear();
        }
    }};
    emit SignalCompressProgress(0);
    if (project.clearExports)
        project.clearExports();
    QMap<QString, QString> renames;
    const QString name = project.projectName ? project.projectName() : QString();
    const QVector<VtlDrawScene *> scenes = project.scenes ? project.scenes() : QVector<VtlDrawScene *>();

    // Every rewritten field with the path it held, so each gets its own back even when two
    // former paths share one archive name.
    struct SceneBack { VtlDrawScene *scene; QString former; };
    QVector<SceneBack> scenesBack;
    QVector<QItemGroup *> groups;
    VtlDrawScene *start = project.startScene ? project.startScene() : nullptr;
    bool startRewritten = false;
    QString startSceneFormer, startParamFormer;

    Finally restore{[&] {
        if (startRewritten) {
            if (project.setStartScreenPicture)
                project.setStartScreenPicture(startParamFormer);
            if (start) {
                start->picturePath = startSceneFormer;
                start->pictureDirty = true;
            }
        }
        for (const SceneBack &b : qAsConst(scenesBack)) {
            b.scene->picturePath = b.former;
            b.scene->pictureDirty = true;
        }
        if (project.restoreItemPictures) {
            for (QItemGroup *group : qAsConst(groups))
                project.restoreItemPictures(group, renames);
        }
    }};

    const QString startPicture = project.startScreenPicture ? project.startScreenPicture() : QString();
    if (project.startScreenOn && project.startScreenOn() && !startPicture.isEmpty()) {
        startSceneFormer = start ? start->picturePath : QString();
        startParamFormer = startPicture;
        emit SignalCompressProgress(10);
        // The compile packs from its own thread's request; QImageReader is safe there.
        QSize size = QImageReader(startPicture).size();
        if (!size.isValid())
            size = QSize(0, 0);
        const QString exported = project.exportPicture ? project.exportPicture(startPicture, QSizeF(size)) : QString();
        if (!exported.isEmpty()) {
            const QString archived = ProjectArchive::archiveName(name, exported);
            renames.insert(archived, startPicture);
            startRewritten = true;
            if (project.setStartScreenPicture)
                project.setStartScreenPicture(archived);
            if (start)
                start->picturePath = archived;
        }
    }

    for (VtlDrawScene *scene : scenes) {
        if (!scene)
            continue;
        const QString former = scene->picturePath;
        const QString exported =
            project.exportPicture ? project.exportPicture(former, scene->sceneRect().size()) : QString();
        if (!exported.isEmpty()) {
            const QString archived = ProjectArchive::archiveName(name, exported);
            renames.insert(archived, former);
            scenesBack.append({scene, former});
            scene->picturePath = archived;
            scene->pictureDirty = true;
        }
        const QList<QGraphicsItem *> items = topLevelItems(scene);
        for (QGraphicsItem *item : items) {
            if (item->type() == QItemGroup::Type && project.collectItemPictures) {
                auto *group = static_cast<QItemGroup *>(item);
                groups << group;
                project.collectItemPictures(group, renames);
            }
            progressStep();
        }
    }

    const QString projectFile = AppPaths::inProgramFolder(ProjectArchive::kProjectFile);
    if (!project.saveProject || !project.saveProject(projectFile))
        return Result::failure(tr2("工程文件未能保存，未生成压缩文件：%1", "The project file was not saved, no archive was made: %1")
                                   .arg(projectFile));

    QByteArray buffer;
    {
        QBuffer device(&buffer);
        device.open(QIODevice::WriteOnly);
        QDataStream out(&device);
        pinStreamVersion(out);
        const QStringList exported = project.exportedFiles ? project.exportedFiles() : QStringList();
        if (!packProjectFile(projectFile, out))
            return Result::failure(tr2("无法读取工程文件，未生成压缩文件：%1", "The project file cannot be read, no archive was made: %1")
                                       .arg(projectFile));
        const int unread = packResourceFiles(exported, out);
        if (unread > 0)
            return Result::failure(tr2("%1 张图片无法读取，未生成压缩文件", "%1 pictures cannot be read, no archive was made")
                                       .arg(unread));
        if (out.status() != QDataStream::Ok)
            return Result::failure(tr2("压缩数据生成失败", "The archive data could not be built"));
    }

    QString reason;
    if (!safeWriteFile(archivePath, qCompress(buffer, ProjectArchive::kCompressionLevel), &reason))
        return Result::failure(tr2("压缩文件写入失败：%1", "The archive could not be written: %1").arg(reason));
    emit SignalCompressProgress(100);
    return Result();
}

Result ProjectArchiver::unpackProject(const QString &archivePath, const QString &projectPath)
{
    emit SignalCompressProgress(0);
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly))
        return Result::failure(tr2("无法打开压缩文件：%1", "The archive cannot be opened: %1").arg(archivePath));
    const QByteArray raw = file.readAll();
    file.close();
    const QByteArray data = raw.size() > 4 ? qUncompress(raw) : QByteArray();
    if (data.isEmpty())
        return Result::failure(tr2("不是工程压缩文件：%1", "Not a project archive: %1").arg(archivePath));

    // The whole archive is read before anything is written: a damaged one writes nothing.
    QDataStream in(data);
    pinStreamVersion(in);
    QString marker, endMarker, folder;
    QByteArray projectBytes;
    qint32 count = 0;
    in >> marker;
    const bool hasProject = !marker.isEmpty();
    if (hasProject)
        in >> projectBytes;
    in >> endMarker >> folder >> count;
    double step = 0;
    if (count > ProjectArchive::kMaxEntries)
        count = ProjectArchive::kMaxEntries;
    else if (count > 0)
        step = 90 / count;
    struct Entry { QString name; QByteArray bytes; };
    QVector<Entry> entries;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        Entry e;
        in >> e.name;
        if (!e.name.isEmpty())
            in >> e.bytes;
        entries.append(e);
    }
    if (in.status() != QDataStream::Ok)
        return Result::failure(tr2("压缩文件已损坏：%1", "The archive is damaged: %1").arg(archivePath));

    QStringList errors;
    QString reason;
    if (!hasProject)
        errors << tr2("压缩文件中没有工程文件", "The archive holds no project file");
    else if (!safeWriteFile(projectPath, projectBytes, &reason))
        errors << tr2("工程文件写入失败：%1", "The project file could not be written: %1").arg(reason);

    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString working = AppPaths::programFolder();
    const QString target = QDir(working).filePath(folder);
    if (!ProjectArchive::isSafePictureFolder(folder) || !noLinkOnTheWay(working, folder)) {
        errors << tr2("压缩文件的图片目录不安全，图片未解压：%1", "The archive's picture folder is unsafe, no picture was unpacked: %1")
                      .arg(folder);
    } else if (!QDir().mkpath(target)) {
        errors << tr2("无法创建图片目录：%1", "The picture folder cannot be made: %1").arg(target);
    } else {
        for (int i = 0; i < entries.size(); ++i) {
            const Entry &e = entries.at(i);
            if (!e.name.isEmpty()) {
                const QString name = ProjectArchive::entryFileName(e.name);
                if (name.isEmpty())
                    errors << tr2("图片名不正确：%1", "Wrong picture name: %1").arg(e.name);
                else if (!safeWriteFile(target + QLatin1Char('/') + name, e.bytes, &reason))
                    errors << tr2("图片写入失败：%1", "A picture could not be written: %1").arg(reason);
            }
            emit SignalCompressProgress(int(step * i));
        }
    }
    if (!errors.isEmpty()) {
        if (errors.size() > 5)
            errors = errors.mid(0, 5) << QStringLiteral("...");
        return Result::failure(errors.join(QLatin1Char('\n')));
    }
    return Result();
}
