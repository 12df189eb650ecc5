/*
 * Writes the picture files that controls point to into one folder and puts archive names in the
 * controls' path fields for a while. collectItemPictures takes pointers into the item's own data
 * from pictureFields, has exportPicture make or reuse a file, then overwrites the path and notes
 * the former one in pathMap. restoreItemPictures goes through the same fields with that map, so it
 * must run after the collection and on the same items. The exports map ties repeated uses of one
 * source to one file.
 */
#include "project/pictureexport.h"
#include "format/controlpara.h"
#include "format/itemkinds.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "controls/animation/animationitem.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/gifdisplay/staticpictureitem.h"
#include "controls/keyboard/keyboarditem.h"
#include "controls/mfbutton/mfbtnitem.h"
#include "controls/movetrack/movetrackitem.h"
#include "controls/picturedisplay/imageitem.h"
#include "controls/scheduler/scheduleritem.h"
#include "controls/switch/switchitem.h"
#include "core/projectinfo.h"
#include "core/safewrite.h"
#include "items/qitemgroup.h"
#include "items/vtlitemdata.h"
#include "project/project.h"

namespace {

// Relative, so it resolves against the working directory of the process.
const QString kExportFolder = QStringLiteral("resource");

bool isBuiltInVector(const QString &path)
{
    return path == QLatin1String(":/btn/images/default.vvg") || path == QLatin1String(":/btn/images/gray.vvg");
}

// A name in the export folder that no other source of this pack holds and no file has:
// two sources with one base name never share (or overwrite) one exported file.
QString freeExportName(const QMap<QString, QString> &exports, const QString &base, const QString &extension)
{
    QString name = kExportFolder + QLatin1Char('/') + base + extension;
    // With resource/pump.PNG taken, the next tries are resource/pump_1.PNG and
    // resource/pump_2.PNG. The map is searched by value because its keys are the sources.
    for (int n = 1; QFile::exists(name) || std::find(exports.cbegin(), exports.cend(), name) != exports.cend(); ++n)
        name = kExportFolder + QLatin1Char('/') + base + QLatin1Char('_') + QString::number(n) + extension;
    return name;
}

// Exported pictures are written like every other studio file: whole or not at all.
bool saveImage(const QImage &image, const QString &name, const char *format)
{
    // Encoded in memory first: when the encoder fails, safeWriteFile is not reached and a file
    // already under that name stays as it was.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, format) && safeWriteFile(name, bytes);
}

bool copyFile(const QString &source, const QString &name)
{
    QFile in(source);
    return in.open(QIODevice::ReadOnly) && safeWriteFile(name, in.readAll());
}

// The picture shrunk to fit inside the target with its proportions kept, never enlarged.
bool saveShrunk(const QImage &image, QSizeF target, const QString &name)
{
    QImage out = image;
    // An 800x600 image for a 200x200 target gives r = max(4, 3) = 4 and goes out as 200x150. An
    // image that did not load has no size, is not scaled, and makes saveImage return false.
    const double r = qMax(image.width() / target.width(), image.height() / target.height());
    if (r > 1.0)
        out = image.scaled(QSize(int(image.width() / r), int(image.height() / r)), Qt::IgnoreAspectRatio,
                           Qt::FastTransformation);
    return saveImage(out, name, "PNG");
}

// State pictures that are files (bitmap or vector); a state without a picture has none.
void addStatePictures(QVector<QString *> &fields, QVector<StatePicture> &pictures)
{
    // The loop runs by reference because the pointers lead into the vector's own elements; they
    // hold only until the vector is resized. Empty paths can be among them, and exportPicture
    // turns those down.
    for (StatePicture &p : pictures) {
        if (p.nKind == 0 || p.nKind == 1)
            fields << &p.sPath;
    }
}

// The picture fields of a control that travel with an archive, as pointers to its paths.
QVector<QString *> pictureFields(QItemGroup *item)
{
    // The pointers are borrowed from the item and must not outlive it or a change to its picture
    // lists. An item whose class does not match its kind gives an empty list.
    QVector<QString *> fields;
    switch (item->kind()) {
    case KIND_SWITCH:
        if (auto *sw = dynamic_cast<SwitchItem *>(item))
            addStatePictures(fields, sw->pictures);
        break;
    case KIND_PICTURE:
        if (auto *image = dynamic_cast<ImageItem *>(item)) {
            for (ImageStateEntry &e : image->stateEntries) {
                if (!e.fileName.isEmpty() && e.source >= 0 && e.source <= 2)
                    fields << &e.path;
            }
        }
        break;
    case KIND_ANIMATION:
        // Source 1 names an item of another screen, not a file.
        if (auto *animation = dynamic_cast<AnimationItem *>(item)) {
            for (AnimationPictureEntry &e : animation->params.pictureEntries) {
                if (e.source == 0 || e.source == 2)
                    fields << &e.path;
            }
        }
        break;
    case KIND_MULTIFUNCTION:
        if (auto *button = dynamic_cast<MfBtnItem *>(item))
            addStatePictures(fields, button->statePictures);
        break;
    case KIND_SCHEDULER:
        if (auto *scheduler = dynamic_cast<SchedulerItem *>(item))
            addStatePictures(fields, scheduler->m_statePictures);
        break;
    case KIND_MOVING_TRACK:
        if (auto *track = dynamic_cast<moveTrackItem *>(item); track && (track->m_attr.picture.nKind == 0
                                                                          || track->m_attr.picture.nKind == 1))
            fields << &track->m_attr.picture.sPath;
        break;
    case KIND_NUMBER:
    case KIND_ASCII:
    case KIND_DATETIME:
        if (auto *display = dynamic_cast<DataDisplayItem *>(item)) {
            // Any mode other than 1 and 2 counts as numeric. The casts give all three branches the
            // one type DisplayHead, so that a reference can bind to the result.
            DisplayHead &head = display->mode == 1   ? static_cast<DisplayHead &>(display->ascii)
                                : display->mode == 2 ? static_cast<DisplayHead &>(display->dateTime)
                                                     : static_cast<DisplayHead &>(display->numeric);
            // The unsigned cast turns a negative kind into a huge number, so one comparison lets
            // through just 0 and 1.
            if (!head.sPicturePath.isEmpty() && quint32(display->nPictureKind) <= 1)
                fields << &head.sPicturePath;
        }
        break;
    case KIND_KEYBOARD:
        // A key's picture only travels while the key shows it.
        if (auto *key = dynamic_cast<KeyBoardItem *>(item); key && key->params.usePicture)
            fields << &key->params.keyPicture;
        break;
    case KIND_STATIC_PICTURE:
        if (auto *gif = dynamic_cast<QStaticPictureItem *>(item))
            fields << &gif->para.gifPath;
        break;
    default:
        break;
    }
    return fields;
}

// Keyboards and GIF displays take their pictures from the shipped galleries too.
bool exportsGalleryPictures(QItemGroup *item) { return item->kind() == KIND_KEYBOARD || item->kind() == KIND_STATIC_PICTURE; }

QList<QItemGroup *> groupMembers(QItemGroup *group)
{
    QList<QItemGroup *> members;
    const QList<QGraphicsItem *> children = group->childItems();
    for (QGraphicsItem *child : children) {
        // type() is checked before the static_cast. Only direct children are listed, as the
        // callers recurse into nested groups themselves.
        if (child->type() == QItemGroup::Type)
            members << static_cast<QItemGroup *>(child);
    }
    return members;
}

} // namespace

// The larger of the four ratios wins: a 100x50 source for uses of 200x50 and 100x80 has s = max(2,
// 1, 1, 1.6) = 2 and gives 200x100. A negative size never wins against a positive one. The source
// must not have a zero side, since it is the divisor.
QSizeF PictureExport::coveringSize(QSizeF first, QSizeF second, QSizeF source)
{
    const double s = qMax(qMax(first.width() / source.width(), first.height() / source.height()),
                          qMax(second.width() / source.width(), second.height() / source.height()));
    return QSizeF(source.width() * s, source.height() * s);
}

QString PictureExport::exportPicture(const QString &source, QSizeF target)
{
    // Also true for Qt resource paths that begin with ":/"; an empty path ends here.
    if (!QFile::exists(source))
        return QString();
    const auto known = exports.constFind(source);
    // A source exported earlier keeps its file name. The file is redrawn only if this use needs
    // another size.
    if (known != exports.constEnd()) {
        const QString exported = known.value();
        const QByteArray format = exported.mid(exported.lastIndexOf(QLatin1Char('.')) + 1).toLatin1();
        const QImage previous(exported);
        // With -1 the earlier size drops out of coveringSize and also differs from the result, so
        // an export that cannot be loaded is written again.
        const QSizeF before = previous.isNull() ? QSizeF(-1, -1) : QSizeF(previous.size());
        const QImage image(source);
        const QSizeF size = coveringSize(before, target, QSizeF(image.size()));
        // An 800x600 source exported at 200x150 and now used at 400x300 has s = 0.5 and is redrawn
        // from the source, not from the smaller export. A later use at 100x75 leaves s at 0.25 and
        // writes nothing. The null check matters because a null image has a zero size to divide
        // by.
        if ((!qFuzzyCompare(size.width(), before.width()) || !qFuzzyCompare(size.height(), before.height()))
            && !image.isNull())
            saveImage(image.scaled(QSize(int(size.width()), int(size.height())), Qt::IgnoreAspectRatio,
                                   Qt::FastTransformation), exported, format.constData());
        return exported;
    }
    const QImage image(source);
    // The path may already name an exported file; exporting that again would only make a copy of
    // the copy.
    if (std::find(exports.cbegin(), exports.cend(), source) != exports.cend())
        return source;
    QDir().mkpath(QDir(kExportFolder).absolutePath());
    // baseName stops at the first dot, so pump.a.png and pump.b.png both give "pump";
    // freeExportName keeps them apart.
    const QString base = QFileInfo(source).baseName();
    // Upper case makes .gif and .GIF equal. A path without a dot is taken whole and ends in the
    // PNG branch.
    const QString type = source.mid(source.lastIndexOf(QLatin1Char('.')) + 1).toUpper();
    QString name;
    if (type == QLatin1String("GIF")) {
        // Copied, not re-encoded, so an animation survives.
        name = freeExportName(exports, base, QStringLiteral(".gif"));
        if (!copyFile(source, name))
            return QString();
    } else if (type == QLatin1String("VVG") && !vectorsAsPng) {
        if (isBuiltInVector(source)) {
            // Found on every installation: copied for the panel, never renamed in a control.
            const QString copy = kExportFolder + QLatin1Char('/') + base + QStringLiteral(".vvg");
            if (!QFile::exists(copy) && !copyFile(source, copy))
                qDebug() << "vvg file copy error";
            // Empty even when the copy was made: collectItemPictures then leaves the control's
            // path alone.
            return QString();
        }
        name = freeExportName(exports, base, QStringLiteral(".vvg"));
        if (!copyFile(source, name))
            return QString();
    } else {
        // Bitmaps of other types and, with vectorsAsPng set, vectors are rendered here. The suffix
        // is read back as the image format when a later use needs another size.
        name = freeExportName(exports, base, QStringLiteral(".PNG"));
        if (!saveShrunk(image, target, name)) {
            if (type == QLatin1String("VVG"))
                qDebug() << "save pictrue error..";
            return QString();
        }
    }
    // Entered only after the file was written, so a source that failed is tried again at its next
    // use.
    exports.insert(source, name);
    return name;
}

void PictureExport::collectItemPictures(QItemGroup *item, QMap<QString, QString> &pathMap)
{
    if (!item)
        return;
    // Only the members of a user group are handled; the group's own fields are not looked at.
    if (VtlItemData::kind(item) == KIND_USER_GROUP) {
        for (QItemGroup *member : groupMembers(item))
            collectItemPictures(member, pathMap);
        return;
    }
    const QString projectName = project.projectInfo ? project.projectInfo->sProjectName : QString();
    // Measured in the scene, so the item's scaling and rotation count. All pictures of the item
    // share this one target.
    const QSizeF size = item->sceneBoundingRect().size();
    for (QString *path : pictureFields(item)) {
        if (!exportsGalleryPictures(item) && path->contains(QLatin1String("Extern")))
            continue;
        const QString exported = exportPicture(*path, size);
        // Nothing was exported, so the field keeps its path and pathMap gets no entry.
        if (exported.isEmpty())
            continue;
        // In a project named Line3, resource/pump_1.PNG becomes Picture/Line3/pump_1.PNG.
        const QString rewritten = QStringLiteral("Picture/") + projectName + QLatin1Char('/')
                                  + exported.mid(exported.lastIndexOf(QLatin1Char('/')) + 1);
        // Several fields can share one archive name; the first former path is kept for it.
        if (!pathMap.contains(rewritten))
            pathMap.insert(rewritten, *path);
        *path = rewritten;
    }
}

void PictureExport::restoreItemPictures(QItemGroup *item, const QMap<QString, QString> &pathMap)
{
    if (!item)
        return;
    if (VtlItemData::kind(item) == KIND_USER_GROUP) {
        for (QItemGroup *member : groupMembers(item))
            restoreItemPictures(member, pathMap);
        return;
    }
    // The fields are chosen anew from the item's present state. A kind or flag changed since the
    // collection could hide a field here and leave the archive name in it.
    for (QString *path : pictureFields(item)) {
        const auto it = pathMap.constFind(*path);
        if (it != pathMap.constEnd())
            *path = it.value();
    }
}
