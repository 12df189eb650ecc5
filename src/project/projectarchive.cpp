/*
 * Packs a project and its pictures into one compressed stream, and unpacks such a stream again.
 * Packing swaps the project's picture paths for archive names, saves the project file while they
 * stand, then builds the stream in memory and compresses it; guards put the paths back. Unpacking
 * inflates to a temporary file, notes where each byte array lies, and writes nothing to its final
 * place while an objection stands. Both directions share one field order: marker, project bytes,
 * end marker, picture folder, count, then name and bytes per picture, so writers and reader must
 * change together. The archiver reaches the project's data through callbacks, which may be unset.
 */
#include "project/projectarchive.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstdio>
#include <zlib.h>

#include "core/apppaths.h"
#include "core/globals.h"
#include "core/safewrite.h"
#include "core/vtlstream.h"
#include "editor/vtldrawscene.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/langpick.h"
#include "items/qitemgroup.h"
#include "items/vtldrawhandlelayer.h"
#include "items/vtldrawlockrect.h"
#include "project/pictureexport.h"
#include "project/project.h"
#include "project/projectfile.h"

namespace {

constexpr LangPick tr2("ProjectArchive");

// A path that ends in a slash gives an empty string, which entryFileName() relies on to refuse a
// bare folder name.
QString lastComponent(const QString &path) { return path.section(QLatin1Char('/'), -1, -1); }

// The scene's own items, as the project file stores them: no handles, no lock pictures.
QList<QGraphicsItem *> topLevelItems(VtlDrawScene *scene)
{
    QList<QGraphicsItem *> out;
    const QList<QGraphicsItem *> all = scene->items();
    for (QGraphicsItem *item : all) {
        // Children are left out because they come with their parent. Handles and lock pictures are
        // drawn by the editor and hold no picture to pack.
        if (item->parentItem() || item->type() == VtlDrawHandleLayer::Type || item->type() == VtlDrawLockRect::Type)
            continue;
        out << item;
    }
    return out;
}

// Runs at every way out of a pack, so a failed pack never leaves archive names behind.
struct Finally
{
    // Guards run in reverse order of declaration, and each must be declared after the locals its
    // lambda captures by reference, so that those still exist when it runs.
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
    // For "Picture/demo" this tests working/Picture, then working/Picture/demo. A part that does
    // not exist yet passes, since mkpath() makes it later as a real folder.
    QString path = working;
    const QStringList parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        path += QLatin1Char('/') + part;
        const QFileInfo info(path);
        // isSymLink() is asked on its own because exists() follows links: a link whose target is
        // gone would otherwise look like a free name.
        if (info.isSymLink() || (info.exists() && !info.isDir()))
            return false;
    }
    return true;
}

} // namespace

namespace ProjectArchive {

// The path a picture will have once unpacked, relative to the working folder: project "demo" and
// export "out/a.png" give "Picture/demo/a.png". It must agree with the folder that
// packResourceFiles() writes, under which unpackProject() places the file names.
QString archiveName(const QString &projectName, const QString &exportedPath)
{
    return QStringLiteral("Picture/") + projectName + QLatin1Char('/') + lastComponent(exportedPath);
}

// Accepts a relative folder under "Picture/", with either kind of slash. Links on disk are not
// looked at here; noLinkOnTheWay() does that.
bool isSafePictureFolder(const QString &folder)
{
    const QString f = QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(f) || !f.startsWith(QLatin1String("Picture/")))
        return false;
    const QStringList parts = f.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        // Whole parts are compared, so "Picture/../x" is refused while "Picture/a..b" passes.
        if (part == QLatin1String("..") || part == QLatin1String("."))
            return false;
    }
    return true;
}

// Reduces a stored name to its last component, so folders named in an entry have no say in where
// it lands: "x\a.png" becomes "a.png". An empty result means the entry has no usable file name, as
// for "x/" or "x/..".
QString entryFileName(const QString &entryName)
{
    const QString name = lastComponent(QString(entryName).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
}

} // namespace ProjectArchive

using ProjectArchive::Result;

// Leaves the callbacks as the header sets them and makes no PictureExport. packProject() therefore
// tests each callback and the exporter before using it.
ProjectArchiver::ProjectArchiver(QObject *parent) : QObject(parent) {}

// The callbacks keep plain pointers to source and to the exporter. The exporter is owned here, but
// source must outlive any use of this archiver.
ProjectArchiver::ProjectArchiver(Project &source, QObject *parent)
    : QObject(parent), pictureExport(std::make_unique<PictureExport>(source))
{
    Project *p = &source;
    PictureExport *pictures = pictureExport.get();
    // The callbacks read through the project pointer at each call, so they see the current scenes
    // and parameters even after those have been replaced.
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

// PictureExport is a complete type here, which unique_ptr needs in order to delete it.
ProjectArchiver::~ProjectArchiver() = default;

// Asks the listeners for the current value and reports 99 once it is above 98, otherwise -1. With
// nobody to answer, value stays 0 and -1 goes out. The 100 is left to packProject(), after the
// archive is written.
void ProjectArchiver::progressStep()
{
    int value = 0;
    emit SignalGetvalue(value);
    emit SignalCompressProgress(value > 98 ? 99 : -1);
}

// Writes the marker, the project file as a byte array and the end marker. The result tells whether
// the file was read; packProject() gives up on false.
bool ProjectArchiver::packProjectFile(const QString &filePath, QDataStream &out)
{
    QFile file(filePath);
    bool read = false;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        // readAll() has no failure result of its own and may return part of the file, so the
        // device error decides whether the bytes count.
        read = file.error() == QFileDevice::NoError;
        if (read)
            out << ProjectArchive::kBeginMarker << bytes;
    }
    // An empty text in the marker's place tells the reader that no byte array follows;
    // unpackProject() takes its hasProject from this.
    if (!read)
        out << QString(QLatin1String(""));
    out << ProjectArchive::kEndMarker;
    emit SignalCompressProgress(-1);
    return read;
}

// Writes the picture folder, the count and one record per path, and returns how many pictures
// could not be read. The count goes out before any file is opened, so an unreadable picture must
// still leave a record: an empty name with no bytes after it.
int ProjectArchiver::packResourceFiles(const QStringList &exportedPaths, QDataStream &out)
{
    const QString name = project.projectName ? project.projectName() : QString();
    out << (QStringLiteral("Picture/") + name) << qint32(exportedPaths.size());
    int unread = 0;
    for (const QString &path : exportedPaths) {
        // Only the file name of the exported path is used; the file itself is read from the export
        // folder below the program folder. The entry keeps that export folder in its name, which
        // the unpacking drops again.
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

// Works in a fixed order: export pictures and rewrite paths, save the project file, collect it
// with the exports in memory, compress, write. A failure before the last step leaves archivePath
// untouched. The project is changed while this runs, so nothing else may save or edit it
// meanwhile.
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
    // Exports of an earlier pack would otherwise be listed by exportedFiles() and end up in this
    // archive.
    if (project.clearExports)
        project.clearExports();
    // Maps archive name to former path, for the items' restore. Two sources exported under one
    // name share a key and the later one wins, which is why scenes keep their former path in
    // SceneBack instead.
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

    // Declared after endPanelPack, so it runs first. It covers the early returns too, and touches
    // only what was rewritten: startRewritten and scenesBack are set just when a path was swapped.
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
        // A reader that cannot tell the size returns an invalid one, -1 by -1; the exporter gets 0
        // by 0 instead of negative numbers.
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
        // An empty result means nothing was exported, so the scene keeps its path and needs no
        // entry for the restore.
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
                // Noted before its pictures are collected, so the restore reaches this group
                // whatever the collecting changes.
                groups << group;
                project.collectItemPictures(group, renames);
            }
            progressStep();
        }
    }

    // Must come after the loops above and before the guards run: the file on disk has to hold the
    // archive names, the project in memory the former paths. The file is written to a fixed name
    // in the program folder, not over the user's project file.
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
        // Taken only now, since the exports are gathered while the scenes and items are walked.
        const QStringList exported = project.exportedFiles ? project.exportedFiles() : QStringList();
        if (!packProjectFile(projectFile, out))
            return Result::failure(tr2("无法读取工程文件，未生成压缩文件：%1", "The project file cannot be read, no archive was made: %1")
                                       .arg(projectFile));
        // One unreadable picture is enough to give up, so an archive that gets written holds every
        // picture it counts.
        const int unread = packResourceFiles(exported, out);
        if (unread > 0)
            return Result::failure(tr2("%1 张图片无法读取，未生成压缩文件", "%1 pictures cannot be read, no archive was made")
                                       .arg(unread));
        if (out.status() != QDataStream::Ok)
            return Result::failure(tr2("压缩数据生成失败", "The archive data could not be built"));
    }

    QString reason;
    // qCompress() puts the unpacked length in front as four bytes, highest first, followed by a
    // zlib stream; inflateArchive() takes exactly this apart.
    if (!safeWriteFile(archivePath, qCompress(buffer, ProjectArchive::kCompressionLevel), &reason))
        return Result::failure(tr2("压缩文件写入失败：%1", "The archive could not be written: %1").arg(reason));
    emit SignalCompressProgress(100);
    return Result();
}

namespace {

// The archive's stream inflated into a temporary file, in bounded chunks: a file that
// declares or inflates to more than the cap is refused before it takes memory or disk.
bool inflateArchive(QFile &archive, QFile &out, QString *error)
{
    uchar header[4];
    if (archive.read(reinterpret_cast<char *>(header), 4) != 4) {
        *error = tr2("不是工程压缩文件", "Not a project archive");
        return false;
    }
    // The bytes 00 01 00 00 declare 65536 unpacked bytes. Each byte is widened before its shift so
    // that the top one cannot overflow a signed int.
    const quint32 declared = (quint32(header[0]) << 24) | (quint32(header[1]) << 16) | (quint32(header[2]) << 8) | header[3];
    if (declared == 0) {
        *error = tr2("不是工程压缩文件", "Not a project archive");
        return false;
    }
    if (declared > ProjectArchive::kMaxStreamBytes) {
        *error = tr2("压缩文件过大（解压后 %1 MB），未解压", "The archive is too large (%1 MB unpacked), nothing was unpacked")
                     .arg(declared >> 20);
        return false;
    }
    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        *error = tr2("不是工程压缩文件", "Not a project archive");
        return false;
    }
    constexpr int kChunk = 1 << 16;
    QByteArray in(kChunk, '\0'), buffer(kChunk, '\0');
    qint64 total = 0;
    int status = Z_OK;
    bool ok = true;
    // The outer loop feeds 64 KiB of input at a time, the inner one empties it through a 64 KiB
    // output buffer, since a small input may inflate to many buffers.
    while (ok && status != Z_STREAM_END) {
        const qint64 n = archive.read(in.data(), kChunk);
        if (n <= 0)
            break;
        z.next_in = reinterpret_cast<Bytef *>(in.data());
        z.avail_in = uInt(n);
        while (ok && z.avail_in > 0 && status != Z_STREAM_END) {
            z.next_out = reinterpret_cast<Bytef *>(buffer.data());
            z.avail_out = kChunk;
            status = inflate(&z, Z_NO_FLUSH);
            // Z_BUF_ERROR only says that no progress was possible with the buffers at hand, so it
            // is not treated as damage.
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
                ok = false;
                break;
            }
            const qint64 made = kChunk - z.avail_out;
            total += made;
            // Checked before the write, so the temporary file never grows beyond the declared
            // size, which has already passed the cap.
            if (total > qint64(declared)) {
                *error = tr2("压缩文件解压后大于其声明的大小，未解压", "The archive unpacks to more than it declares, nothing was unpacked");
                inflateEnd(&z);
                return false;
            }
            if (made > 0 && out.write(buffer.constData(), made) != made) {
                *error = tr2("临时文件写入失败：%1", "A temporary file could not be written: %1").arg(out.errorString());
                inflateEnd(&z);
                return false;
            }
            if (status == Z_BUF_ERROR && made == 0)
                break;
        }
    }
    inflateEnd(&z);
    // A cut-off archive runs out of input before Z_STREAM_END, and one that ends early misses the
    // declared total; both count as damaged.
    if (!ok || status != Z_STREAM_END || total != qint64(declared)) {
        *error = tr2("压缩文件已损坏", "The archive is damaged");
        return false;
    }
    // The stream reader starts at the device's position, so the file must be back at its
    // beginning.
    return out.flush() && out.seek(0);
}

// A stream text whose stored length is checked first: a damaged length never asks for more.
bool readName(QDataStream &in, QString *text)
{
    QIODevice *device = in.device();
    // The length is read once for the check, then the position is set back because the text
    // operator reads it again itself. For "Picture/a" the length is 18, two bytes per character;
    // 0xFFFFFFFF marks a null text and has no data.
    const qint64 at = device->pos();
    quint32 bytes = 0;
    in >> bytes;
    if (in.status() != QDataStream::Ok)
        return false;
    if (bytes != 0xFFFFFFFFu && (bytes > ProjectArchive::kMaxNameBytes || bytes > device->bytesAvailable())) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    device->seek(at);
    in >> *text;
    return in.status() == QDataStream::Ok;
}

// Where a byte array of the stream lies, without reading it: at most cap bytes.
struct Span { qint64 offset = 0; qint64 size = 0; };
// Steps over a byte array and records its place in the device: a length field at 100 that says 50
// gives offset 104, size 50, and the next read at 154. The span stays usable as long as the device
// is open.
bool skipBytes(QDataStream &in, qint64 cap, Span *span)
{
    QIODevice *device = in.device();
    quint32 bytes = 0;
    in >> bytes;
    if (in.status() != QDataStream::Ok)
        return false;
    // The mark of a null byte array is taken as length zero, because no data follows it.
    if (bytes == 0xFFFFFFFFu)
        bytes = 0;
    if (bytes > cap || bytes > device->bytesAvailable()) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    span->offset = device->pos();
    span->size = bytes;
    return device->seek(span->offset + bytes);
}

} // namespace

// Reads the whole structure first, then stages the pictures, then replaces the project file and
// last the pictures. Structural damage returns at once; objections to names and places are
// gathered in errors and reported together before anything is replaced.
Result ProjectArchiver::unpackProject(const QString &archivePath, const QString &projectPath)
{
    emit SignalCompressProgress(0);
    QFile file(archivePath);
    if (!QFileInfo(archivePath).isFile() || !file.open(QIODevice::ReadOnly))
        return Result::failure(tr2("无法打开压缩文件：%1", "The archive cannot be opened: %1").arg(archivePath));
    // Lives until the function ends, because the spans noted below point into it and the copying
    // reads from it. It is removed by itself on every return.
    QTemporaryFile stream;
    if (!stream.open())
        return Result::failure(tr2("临时文件无法创建：%1", "A temporary file cannot be made: %1").arg(stream.errorString()));
    QString reason;
    if (!inflateArchive(file, stream, &reason))
        return Result::failure(reason + tr2("：", ": ") + archivePath);
    file.close();

    // Everything is read and checked before the first write.
    const auto damaged = [&] {
        return Result::failure(tr2("压缩文件已损坏：%1", "The archive is damaged: %1").arg(archivePath));
    };
    QDataStream in(&stream);
    pinStreamVersion(in);
    QString marker, endMarker, folder;
    Span projectSpan;
    qint32 count = 0;
    if (!readName(in, &marker))
        return damaged();
    const bool hasProject = !marker.isEmpty();
    if (hasProject && !skipBytes(in, ProjectArchive::kMaxProjectBytes, &projectSpan))
        return Result::failure(tr2("压缩文件中的工程文件过大或已损坏：%1", "The archive's project file is too large or damaged: %1")
                                   .arg(archivePath));
    if (!readName(in, &endMarker) || !readName(in, &folder))
        return damaged();
    in >> count;
    if (in.status() != QDataStream::Ok)
        return damaged();
    double step = 0;
    if (count > ProjectArchive::kMaxEntries)
        count = ProjectArchive::kMaxEntries;
    else if (count > 0)
        step = 90 / count;
    struct Entry { QString name; QString fileName; Span bytes; };
    QVector<Entry> entries;
    QSet<QString> names;
    QStringList errors;
    for (qint32 i = 0; i < count; ++i) {
        Entry e;
        if (!readName(in, &e.name))
            return damaged();
        // The record of a picture that could not be read: no bytes follow, so nothing may be
        // skipped. Later loops pass over it.
        if (e.name.isEmpty()) {
            entries.append(e);
            continue;
        }
        if (!skipBytes(in, ProjectArchive::kMaxEntryBytes, &e.bytes))
            return Result::failure(tr2("压缩文件中的图片过大或已损坏：%1", "A picture of the archive is too large or damaged: %1")
                                       .arg(e.name));
        e.fileName = ProjectArchive::entryFileName(e.name);
        // A null character would cut the name short when it reaches rename() as a C string, so it
        // is refused here and shown as "?" in the message.
        if (e.fileName.isEmpty() || e.name.contains(QChar(0)))
            errors << tr2("图片名不正确：%1", "Wrong picture name: %1").arg(QString(e.name).replace(QChar(0), QLatin1Char('?')));
        else if (names.contains(e.fileName))
            errors << tr2("图片名重复：%1", "A picture name occurs twice: %1").arg(e.fileName);
        // Compares names without their folders, as all pictures land in one folder: "x/a.png" and
        // "y/a.png" collide, and the second would replace the first.
        names.insert(e.fileName);
        entries.append(e);
    }

    if (!hasProject)
        errors << tr2("压缩文件中没有工程文件", "The archive holds no project file");
    // Converted here as well, since isSafePictureFolder() works on its own copy and the paths
    // below are built from this text.
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString working = AppPaths::programFolder();
    const QString target = QDir(working).filePath(folder);
    if (folder.contains(QChar(0)) || !ProjectArchive::isSafePictureFolder(folder) || !noLinkOnTheWay(working, folder))
        errors << tr2("压缩文件的图片目录不安全，图片未解压：%1", "The archive's picture folder is unsafe, no picture was unpacked: %1")
                      .arg(QString(folder).replace(QChar(0), QLatin1Char('?')));
    // A picture cannot take the place of a folder: found now, not after the project file and
    // the pictures before it have replaced the earlier ones.
    for (const Entry &e : std::as_const(entries)) {
        const QFileInfo place(target + QLatin1Char('/') + e.fileName);
        // isDir() follows links, so a link to a folder is let through explicitly: rename()
        // replaces the link itself, whereas it cannot put a file over a real folder.
        if (!e.fileName.isEmpty() && place.isDir() && !place.isSymLink())
            errors << tr2("图片的位置上已有同名文件夹：%1", "A folder of the picture's name stands in its place: %1").arg(e.fileName);
    }
    // Shortens a long list for the message: seven errors become the first five and "...".
    const auto refused = [&errors] {
        if (errors.size() > 5)
            errors = errors.mid(0, 5) << QStringLiteral("...");
        return Result::failure(errors.join(QLatin1Char('\n')));
    };
    if (!errors.isEmpty())
        return refused();

    // The pictures are staged beside their folder first, streamed from the inflated file;
    // only when all are on disk do the project file and then the pictures take their places.
    QTemporaryDir staging(QDir(working).filePath(QStringLiteral(".unpack-XXXXXX")));
    if (!staging.isValid())
        return Result::failure(tr2("无法创建图片目录：%1", "The picture folder cannot be made: %1").arg(working));
    for (int i = 0; i < entries.size(); ++i) {
        const Entry &e = entries.at(i);
        if (!e.name.isEmpty()) {
            // The index serves as the staged file's name, so no name from the archive is used on
            // disk yet; the rename loop finds the file again by the same index.
            if (!stream.seek(e.bytes.offset)
                || !safeCopyToFile(staging.filePath(QString::number(i)), stream, e.bytes.size, &reason))
                return Result::failure(tr2("图片写入失败：%1", "A picture could not be written: %1").arg(reason));
        }
        emit SignalCompressProgress(int(step * i));
    }
    // Asked before mkpath(), so that a failed project write takes away only a folder made here. It
    // is still empty then, as no picture has moved, and rmpath() removes empty folders only.
    const bool targetExisted = QFileInfo(target).isDir();
    if (!QDir().mkpath(target))
        return Result::failure(tr2("无法创建图片目录：%1", "The picture folder cannot be made: %1").arg(target));
    if (!stream.seek(projectSpan.offset) || !safeCopyToFile(projectPath, stream, projectSpan.size, &reason)) {
        if (!targetExisted)
            QDir().rmpath(target);
        return Result::failure(tr2("工程文件写入失败：%1", "The project file could not be written: %1").arg(reason));
    }
    for (int i = 0; i < entries.size(); ++i) {
        const Entry &e = entries.at(i);
        if (e.name.isEmpty())
            continue;
        // rename() replaces whatever stands at the name, a link included, without following it.
        const QByteArray from = QFile::encodeName(staging.filePath(QString::number(i)));
        const QByteArray to = QFile::encodeName(target + QLatin1Char('/') + e.fileName);
        // A failed rename is noted and the loop goes on, so the other pictures still arrive. By
        // now the project file has been replaced, and the failure result names the pictures that
        // are missing.
        if (::rename(from.constData(), to.constData()) != 0)
            errors << tr2("图片写入失败：%1", "A picture could not be written: %1").arg(e.fileName);
    }
    if (!errors.isEmpty())
        return refused();
    return Result();
}
