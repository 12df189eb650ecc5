// The project archive, on a Project with no window: pack then unpack gives the same project
// and pictures (the archive read back by zlib and the archive's own field order, not by the
// studio's reader); no archive name writes outside its target; failures are reported, keep old files
// and never show 100. The File menu's entry opens the dialog.
#include "common/testenv.h"
#include "common/testmain.h"
#include "common/userproject.h"
#include "core/globals.h"
#include "controls/animation/animationitem.h"
#include "controls/mfbutton/mfbtnitem.h"
#include "controls/movetrack/movetrackitem.h"
#include "controls/picturedisplay/imageitem.h"
#include "controls/scheduler/scheduleritem.h"
#include "controls/switch/switchitem.h"
#include "core/apppaths.h"
#include "core/lastfolder.h"
#include "core/modelcatalogue.h"
#include "core/projectinfo.h"
#include "core/safewrite.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "core/vtlstream.h"
#include "core/vtlfiledialog.h"
#include "editor/vtldrawscene.h"
#include "items/qitemgroup.h"
#include "items/qpixmapitem.h"
#include "items/vtlitemdata.h"
#include "items/qrectitem.h"
#include "mainwindow/mainwindow.h"
#include "project/compressdialog.h"
#include "project/pictureexport.h"
#include "project/project.h"
#include "project/projectarchive.h"
#include "project/projectfile.h"
#include "ui_compressdialog.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QFileDialog>
#include <QTimer>
#include <QPushButton>
#include <QtTest>
#include <zlib.h>

namespace {

// A file that cannot be opened reads as empty, and a null QByteArray equals an empty one. Where
// the difference matters, a test has to check that the file exists or compare with contents that
// are not empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes the missing parent folders first, so tests can name nested paths freely. An existing file
// is replaced, and a short write counts as failure.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The file as zlib itself reads it: a 4-byte big-endian length, then one zlib stream.
QByteArray inflateArchive(const QByteArray &file)
{
    // Shorter than the length field itself, so there is nothing to inflate.
    if (file.size() < 4)
        return {};
    // The bytes 00 00 01 00 give 256. The casts to uchar matter: a plain char of 0x80 or more
    // could be negative and spoil the sum.
    const uLongf expected = (uchar(file[0]) << 24) | (uchar(file[1]) << 16) | (uchar(file[2]) << 8) | uchar(file[3]);
    QByteArray out(int(expected), '\0');
    uLongf size = expected;
    // zlib puts the real length into size. A stream longer than declared fails for want of room,
    // and a shorter one fails the comparison, so a wrong length gives an empty result in both
    // directions.
    if (uncompress(reinterpret_cast<Bytef *>(out.data()), &size,
                   reinterpret_cast<const Bytef *>(file.constData()) + 4, uLong(file.size() - 4))
            != Z_OK
        || size != expected)
        return {};
    return out;
}

// The archive's fields in plain form. ok is set only when the stream was read without error
// exactly to its end, so check it before relying on the other members.
struct ReadBack
{
    QString begin, end, folder;
    QByteArray project;
    QList<QPair<QString, QByteArray>> entries;
    bool ok = false;
};

// Reads the fields in order: begin marker, project bytes, end marker, picture folder, entry count,
// then name and bytes for each entry. It shares no code with the studio's reader, so a mistake
// made alike in the studio's writer and reader still shows here.
ReadBack readStream(const QByteArray &stream)
{
    ReadBack r;
    QDataStream in(stream);
    // QDataStream's encoding depends on its version, so reader and writer have to name the same
    // one.
    in.setVersion(QDataStream::Qt_4_6);
    in >> r.begin;
    // An empty begin marker means that no project bytes follow. Reading them anyway would take the
    // end marker for data.
    if (!r.begin.isEmpty())
        in >> r.project;
    qint32 n = 0;
    in >> r.end >> r.folder >> n;
    // The count comes from the file. Checking the status stops the loop at the first failed read,
    // however large the count is.
    for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
        QString name;
        QByteArray bytes;
        in >> name;
        // An empty name has no byte array behind it, so reading one would shift the entries that
        // follow.
        if (!name.isEmpty())
            in >> bytes;
        r.entries << qMakePair(name, bytes);
    }
    // Bytes left over after the last entry also make the archive wrong.
    r.ok = in.status() == QDataStream::Ok && in.atEnd();
    return r;
}

// An archive as another writer could have made it, names and all.
QByteArray craftArchive(const QString &folder, const QList<QPair<QString, QByteArray>> &entries,
                        qint32 count = -1, bool withProject = true)
{
    // Builds the stream field by field so that a test can choose folder and entry names freely. It
    // has to keep the order that readStream() expects.
    QByteArray stream;
    QDataStream out(&stream, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    if (withProject)
        out << QStringLiteral("begin save project") << QByteArray("project bytes");
    else
        out << QString(QLatin1String(""));
    // A negative count means the true number of entries; another value lets the header disagree
    // with what follows.
    out << QStringLiteral("end save project") << folder << (count < 0 ? qint32(entries.size()) : count);
    for (const auto &e : entries) {
        out << e.first;
        if (!e.first.isEmpty())
            out << e.second;
    }
    // qCompress() puts the length in four big-endian bytes before the zlib stream, which is the
    // layout inflateArchive() takes apart.
    return qCompress(stream, 5);
}

// A text as the project file stores it, without its length.
QByteArray utf16be(const QString &text)
{
    // QDataStream writes a QString as a 32-bit byte count and then UTF-16, high byte first. "AB"
    // becomes 00 00 00 04 00 41 00 42, and dropping four bytes leaves 00 41 00 42. Without the
    // count, the text can be searched for inside a longer one.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    out << text;
    return bytes.mid(4);
}

// The whole image has one colour and PNG loses nothing, so the pixel in the middle still tells
// which source a picture came from after the export has resized it.
QByteArray pngBytes(QColor colour, int w = 8, int h = 6)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Looks at top-level items only, not inside groups, and gives nullptr when there is no switch.
// Callers use the result unchecked, relying on makeProject() placing a switch in each scene.
SwitchItem *switchOf(VtlDrawScene *scene)
{
    for (QGraphicsItem *item : scene->topLevelItems()) {
        if (auto *sw = dynamic_cast<SwitchItem *>(item))
            return sw;
    }
    return nullptr;
}

// Every file below folder, relative to it.
QStringList filesBelow(const QString &folder)
{
    // Used as a snapshot before and after an operation. Hidden files are included so that leftover
    // temporary files show, and sorting makes two lists comparable. Empty folders do not appear,
    // so tests that care about them look separately.
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

} // namespace

// Tests the archiver and its dialog against real files. init() installs an answerer that records
// message boxes and replies with answer; makeProject() builds the usual project in env's folder;
// listenToProgress() collects the reported values. Tests that unpack mostly create a second
// TestEnv, so that a picture found there must have come out of the archive.
class TestProjectArchive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // Runs after each test and each data row, also when a check has ended the test early.
    void cleanup() { TestEnv::resetSeams(); }
    void packThenUnpackGivesTheSameProjectAndPictures();
    void everyControlPictureTravels();
    void everyPictureOfEveryControlTravelsApart();
    void aUserProjectTravelsWhole();
    void unsafeNamesUnpackNothingOutside_data();
    void unsafeNamesUnpackNothingOutside();
    void linkedPictureFolderIsRefused();
    void unpackCountsAndProgress();
    void damagedArchivesReportAndWriteNothing();
    void hostileArchivesAreRefusedWhole();
    void fullDiskPackAndUnpackKeepEarlierFiles();
    void aFolderInThePlaceOfAPictureRefusesTheUnpack_data();
    void aFolderInThePlaceOfAPictureRefusesTheUnpack();
    void failedPackIsReportedAndRestores();
    void unreadablePicturesAreCountedWhereverTheyStand_data();
    void unreadablePicturesAreCountedWhereverTheyStand();
    void dialogChecksNamesAndAsks();
    void dialogPacksAndUnpacksWithProgress();
    void browseLeavesTheOverwriteQuestionToTheDialog();

private:
    void makeProject(Project &p);
    void listenToProgress(ProjectArchiver &archiver);
    // Values in the order they were reported; filled only for an archiver given to
    // listenToProgress().
    QList<int> progress;
    // Titles of the message boxes in the order they were asked, which shows both that a question
    // came and that no other did.
    QStringList boxTitles;
    // The reply given to each recorded box. It is read when the box is asked, so a test changes
    // the reply by assigning here.
    int answer = QMessageBox::Yes;
    // The button texts of each box, at the same index as its title.
    QList<QStringList> boxButtons;
    TestEnv env;
};

void TestProjectArchive::initTestCase()
{
    // Comes before the catalogue is first asked for its models, so that model.dat is already in
    // place.
    QVERIFY(env.copyFromProgramDir("model.dat"));
    // makeProject() takes the first key of this map, and firstKey() must not be called on an empty
    // one.
    QVERIFY(!ModelCatalogue::instance().models().isEmpty());
}

void TestProjectArchive::init()
{
    // A test's own program folder ends with it: the shared one is put back each time.
    AppPaths::setProgramFolderOverride(env.programFolder());
    // Relative names such as Picture/Line1/lamp.PNG are looked up from the working directory, so
    // it has to follow the program folder.
    QDir::setCurrent(env.programFolder());
    TestEnv::resetSeams();
    progress.clear();
    boxTitles.clear();
    boxButtons.clear();
    answer = QMessageBox::Yes;
    // The lambda holds this, not copies, so it sees later changes to answer and fills the lists
    // the test reads.
    VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &r) {
        boxTitles << r.title;
        boxButtons << r.buttonTexts;
        return answer;
    });
    // No canned file choice: a test that wants one sets its own.
    VtlDialogs::setFileAnswerer({});
}

// Three scenes, each with a background, a plain group and a switch, plus a start screen. The
// pictures overlap on purpose: two files share the name lamp.png, one file serves several uses,
// and one does not exist. A failed QVERIFY here leaves this function only; the calling test goes
// on, already marked as failed.
void TestProjectArchive::makeProject(Project &p)
{
    p.replaceRecords(new SystemParams, new SystemSettings, new ProjectInfo);
    p.systemParams->sModelName = ModelCatalogue::instance().models().firstKey();
    p.projectInfo->sProjectName = "Line1";
    QVERIFY(writeAll(env.path("pics/lamp.png"), pngBytes(Qt::red)));
    QVERIFY(writeAll(env.path("other/lamp.png"), pngBytes(Qt::blue)));
    // Another size and colour than the lamps, so the start screen's picture cannot be mistaken for
    // one of them.
    QVERIFY(writeAll(env.path("pics/logo.png"), pngBytes(Qt::green, 20, 10)));
    // The third file is never written, which gives the pack a picture it cannot copy.
    const QStringList backgrounds = {env.path("pics/lamp.png"), env.path("other/lamp.png"), env.path("missing.png")};
    for (int i = 0; i < 3; ++i) {
        auto *scene = new VtlDrawScene;
        scene->sceneName = QString("s%1").arg(i);
        scene->sceneNumber = QString("00%1").arg(i + 1);
        scene->setScreenRect(QRectF(0, 0, 800, 480));
        scene->backgroundMode = 1;
        scene->picturePath = backgrounds.at(i);
        scene->addItemWithZ(new QRectItem(QRectF(5, 5, 50, 40), nullptr), 1);
        auto *group = new QItemGroup;
        group->addToGroup(new QRectItem(QRectF(0, 0, 10, 10), nullptr));
        scene->addItemWithZ(group, 2);
        // A switch whose state pictures are project pictures.
        auto *sw = new SwitchItem;
        sw->createDefaultPicture();
        StateText text;
        text.sText = "on";
        StatePicture picture;
        picture.nKind = 0;
        // Scene 0 takes picture 1, scene 1 takes picture 0 and scene 2 takes picture 0. No switch
        // shares a picture with its own background, so a mix-up between the two shows.
        picture.sPath = backgrounds.at(i == 2 ? 0 : 1 - i);
        sw->setStateAppearance(false, {{text}, {text}}, {picture, picture});
        sw->setPos(200, 100);
        scene->addItemWithZ(sw, 3);
        p.addScene(scene);
    }
    // The start picture is named in two places, in the start scene and in the system parameters. A
    // pack has to rewrite and restore both.
    p.startScene = new VtlDrawScene;
    p.startScene->picturePath = env.path("pics/logo.png");
    p.systemParams->bStartScreen = true;
    p.systemParams->sStartScreenPicture = env.path("pics/logo.png");
    p.noProject = false;
    // Set so that a test can see whether packing marks the project as changed.
    p.saved = true;
}

// Values are added to the list and not cleared here, so a test that packs several times clears
// progress itself.
void TestProjectArchive::listenToProgress(ProjectArchiver &archiver)
{
    connect(&archiver, &ProjectArchiver::SignalCompressProgress, this, [this](int v) { progress << v; });
}

void TestProjectArchive::packThenUnpackGivesTheSameProjectAndPictures()
{
    QStringList formerBackgrounds;
    QByteArray projectBefore;
    {
        // The project lives in this block only; the unpacked one is read into a new Project
        // afterwards.
        Project p;
        makeProject(p);
        ProjectArchiver archiver(p);
        listenToProgress(archiver);
        // Taken before the pack, which rewrites these paths while it runs, and kept outside the
        // block for the comparison after unpacking.
        for (VtlDrawScene *s : qAsConst(p.sceneList))
            formerBackgrounds << s->picturePath;
        // The serialized project serves as one snapshot of everything the project file stores,
        // beyond the few paths compared one by one.
        projectBefore = ProjectFile::bytes(p, 0);
        QDir().mkpath(env.path("out"));
        const ProjectArchive::Result packed = archiver.packProject(env.path("out/demo.vtr"));
        QVERIFY2(packed.ok, qPrintable(packed.error));

        // Every rewritten path holds its own former value again; the saved state is kept.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(p.sceneList.at(i)->picturePath, formerBackgrounds.at(i));
        // The same index rule as in makeProject(): 1, 0, 0.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(switchOf(p.sceneList.at(i))->pictures.value(0).sPath, formerBackgrounds.at(i == 2 ? 0 : 1 - i));
        QCOMPARE(p.startScene->picturePath, env.path("pics/logo.png"));
        QCOMPARE(p.systemParams->sStartScreenPicture, env.path("pics/logo.png"));
        QVERIFY(p.saved);
        QCOMPARE(ProjectFile::bytes(p, 0), projectBefore);
        QCOMPARE(progress.first(), 0);
        QCOMPARE(progress.last(), 100);
        // A 100 before the last value is accepted only if the run also reported -1.
        QVERIFY(progress.mid(0, progress.size() - 1).count(100) == 0 || progress.contains(-1));

        // Read back without the studio's reader: zlib, then the fields in the archive's order.
        const QByteArray stream = inflateArchive(readAll(env.path("out/demo.vtr")));
        QVERIFY(!stream.isEmpty());
        const ReadBack r = readStream(stream);
        QVERIFY(r.ok);
        QCOMPARE(r.begin, QStringLiteral("begin save project"));
        QCOMPARE(r.end, QStringLiteral("end save project"));
        // The archive names its target folder once. The entries are called resource/..., and the
        // unpack puts their base names into this folder, which is where the archived project's
        // paths point.
        QCOMPARE(r.folder, QStringLiteral("Picture/Line1"));
        // The pack writes the project to compile/prj.bin and archives exactly those bytes.
        QCOMPARE(r.project, readAll(env.path("compile/prj.bin")));
        // The archived project names the pictures by their archive names.
        QVERIFY(r.project.contains(utf16be("Picture/Line1/lamp_1.PNG")));
        // An absolute path from the packing machine would not resolve on another one, so it must
        // be gone.
        QVERIFY(!r.project.contains(utf16be(env.path("other/lamp.png"))));
        // Seven uses of existing pictures come down to three files, and missing.png adds none.
        QCOMPARE(r.entries.size(), 3);
        QMap<QString, QByteArray> entries;
        for (const auto &e : r.entries) {
            entries.insert(e.first, e.second);
            QCOMPARE(e.second, readAll(env.path(e.first)));
        }
        // QMap returns its keys sorted, so the order in the archive plays no part. The second
        // lamp.png got the suffix _1.
        QCOMPARE(entries.keys(), QStringList({"resource/lamp.PNG", "resource/lamp_1.PNG", "resource/logo.PNG"}));
    }
    // Unpack into a fresh program folder and open the project there.
    TestEnv other;
    // The catalogue file is needed in this folder too, since a project is read there.
    QVERIFY(other.copyFromProgramDir("model.dat"));
    QVERIFY(QFile::copy(env.path("out/demo.vtr"), other.path("demo.vtr")));
    Project p;
    ProjectArchiver archiver;
    QDir().mkpath(other.path("back"));
    // This archiver was made without a project: unpacking writes files and leaves opening them to
    // the caller.
    const ProjectArchive::Result unpacked = archiver.unpackProject(other.path("demo.vtr"), other.path("back/demo.sm"));
    QVERIFY2(unpacked.ok, qPrintable(unpacked.error));
    // Base names only: the resource/ part of the entries does not appear below Picture/.
    QCOMPARE(filesBelow(other.path("Picture")),
             QStringList({"Line1/lamp.PNG", "Line1/lamp_1.PNG", "Line1/logo.PNG"}));
    QCOMPARE(readAll(other.path("Picture/Line1/lamp.PNG")), readAll(env.path("resource/lamp.PNG")));
    // Each picture comes back as its own source (the export sizes it for its largest use).
    for (const auto &[file, colour] : {std::pair<QString, QColor>{"lamp.PNG", Qt::red}, {"lamp_1.PNG", Qt::blue},
                                       {"logo.PNG", Qt::green}}) {
        const QImage image(other.path("Picture/Line1/" + file));
        QVERIFY2(!image.isNull(), qPrintable(file));
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), colour);
    }
    QVERIFY(ProjectFile::read(p, other.path("back/demo.sm")));
    QCOMPARE(p.sceneList.size(), 3);
    // Scenes 0 and 1 used different files of the same name and must not have been given the same
    // copy.
    QCOMPARE(p.sceneList.at(0)->picturePath, QStringLiteral("Picture/Line1/lamp.PNG"));
    QCOMPARE(p.sceneList.at(1)->picturePath, QStringLiteral("Picture/Line1/lamp_1.PNG"));
    // A picture the export could not copy keeps its own path in the archived project.
    QCOMPARE(p.sceneList.at(2)->picturePath, formerBackgrounds.at(2));
    QCOMPARE(p.systemParams->sStartScreenPicture, QStringLiteral("Picture/Line1/logo.PNG"));
    // The rectangle, the group and the switch, with the group counted as one item.
    QCOMPARE(p.sceneList.at(0)->topLevelItems().size(), 3);
    // A control's picture is the same export as the background that shares its source.
    QCOMPARE(switchOf(p.sceneList.at(0))->pictures.value(0).sPath, QStringLiteral("Picture/Line1/lamp_1.PNG"));
    // Index 1 is the second state, which makeProject() gave the same picture as the first.
    QCOMPARE(switchOf(p.sceneList.at(1))->pictures.value(1).sPath, QStringLiteral("Picture/Line1/lamp.PNG"));
    // The archived pictures resolve from the program folder the project was unpacked into.
    QVERIFY(!QImage(other.path(p.sceneList.at(1)->picturePath)).isNull());
}

namespace {

// The one picture path of each control kind that names picture files, by kind.
QString pictureOf(QGraphicsItem *item)
{
    // value(0) on an empty list gives a default entry, so a control that lost its pictures yields
    // an empty path that the caller's check reports, not an access out of range.
    if (auto *image = dynamic_cast<ImageItem *>(item))
        return image->stateEntries.value(0).path;
    if (auto *animation = dynamic_cast<AnimationItem *>(item))
        return animation->params.pictureEntries.value(0).path;
    if (auto *button = dynamic_cast<MfBtnItem *>(item))
        return button->statePictures.value(0).sPath;
    if (auto *scheduler = dynamic_cast<SchedulerItem *>(item))
        return scheduler->m_statePictures.value(0).sPath;
    if (auto *track = dynamic_cast<moveTrackItem *>(item))
        return track->m_attr.picture.sPath;
    return QString();
}

} // namespace

void TestProjectArchive::everyControlPictureTravels()
{
    // Keyed by the kind code that each control is given below. After unpacking, the kind of an
    // item leads straight to the colour it has to show.
    const QMap<int, QColor> colours = {{15, QColor(200, 0, 0)},  {22, QColor(0, 200, 0)}, {38, QColor(0, 0, 200)},
                                       {41, QColor(200, 200, 0)}, {50, QColor(0, 200, 200)}};
    {
        Project p;
        p.replaceRecords(new SystemParams, new SystemSettings, new ProjectInfo);
        p.systemParams->sModelName = ModelCatalogue::instance().models().firstKey();
        p.projectInfo->sProjectName = "Line1";
        auto *scene = new VtlDrawScene;
        scene->sceneName = "s0";
        scene->sceneNumber = "001";
        scene->setScreenRect(QRectF(0, 0, 800, 480));
        QMap<int, QString> sources;
        for (auto it = colours.cbegin(); it != colours.cend(); ++it) {
            // The files are all called face.png, one folder per kind, so the export has to keep
            // five equal base names apart.
            const QString file = env.path(QString("pics/k%1/face.png").arg(it.key()));
            QVERIFY(writeAll(file, pngBytes(it.value(), 12, 8)));
            sources.insert(it.key(), file);
        }
        auto *image = new ImageItem;
        // The entry names the file to archive, while the pixmap item added next is what the
        // control draws.
        image->stateEntries.append({"face.png", sources[15], 0, 0});
        image->addToGroup(new QPixmapItem(QPixmap(sources[15]), QSize(60, 40)));
        auto *animation = new AnimationItem;
        animation->addToGroup(new QRectItem(QRectF(0, 0, 60, 40), nullptr));
        animation->params.stateCount = 1;
        AnimationPictureEntry frame;
        frame.path = sources[22];
        animation->params.pictureEntries = {frame};
        auto *button = new MfBtnItem;
        button->createDefaultPicture();
        button->statePictures = {StatePicture{0, sources[38], 0, 255, QColor()}};
        auto *scheduler = new SchedulerItem;
        scheduler->addToGroup(new QRectItem(QRectF(0, 0, 60, 40), nullptr));
        scheduler->m_statePictures = {StatePicture{0, sources[41], 0, 255, QColor()}};
        auto *track = new moveTrackItem;
        track->createDefaultPicture();
        track->m_attr.picture = StatePicture{0, sources[50], 0, 0, QColor()};
        // Serves as stacking order and as position: the first control gets z 1 and x 100, the next
        // z 2 and x 200.
        int z = 1;
        // Each control carries its kind code as placing it from the toolbox gives it.
        const QList<QPair<QItemGroup *, int>> kinds = {{image, 15}, {animation, 22}, {button, 38}, {scheduler, 41}, {track, 50}};
        for (const auto &[control, code] : kinds) {
            control->setData(VtlItemData::Kind, code);
            control->setPos(100 * z, 100);
            scene->addItemWithZ(control, z++);
        }
        p.addScene(scene);
        p.noProject = false;
        ProjectArchiver archiver(p);
        QDir().mkpath(env.path("out"));
        const ProjectArchive::Result packed = archiver.packProject(env.path("out/all.vtr"));
        QVERIFY2(packed.ok, qPrintable(packed.error));
        // Packing works on the live scene, so afterwards the controls have to name their sources
        // again.
        for (QGraphicsItem *item : scene->topLevelItems())
            QCOMPARE(pictureOf(item), sources.value(VtlItemData::kind(item)));
    }
    // Unpacked in another program folder, each control names its own copy there.
    TestEnv other;
    QVERIFY(other.copyFromProgramDir("model.dat"));
    QVERIFY(QFile::copy(env.path("out/all.vtr"), other.path("all.vtr")));
    ProjectArchiver archiver;
    QDir().mkpath(other.path("back"));
    const ProjectArchive::Result unpacked = archiver.unpackProject(other.path("all.vtr"), other.path("back/all.sm"));
    QVERIFY2(unpacked.ok, qPrintable(unpacked.error));
    // With the sources deleted, a path that still led back to them could not load a picture.
    QDir(env.path("pics")).removeRecursively();
    Project p;
    QVERIFY(ProjectFile::read(p, other.path("back/all.sm")));
    // The loop checks just the items it meets. Collecting their kinds shows at the end that none
    // of the five was lost.
    QSet<int> found;
    for (QGraphicsItem *item : p.sceneList.first()->topLevelItems()) {
        const int kind = VtlItemData::kind(item);
        const QString path = pictureOf(item);
        QVERIFY2(path.startsWith("Picture/Line1/"), qPrintable(QString("%1: %2").arg(kind).arg(path)));
        const QImage picture(other.path(path));
        QVERIFY2(!picture.isNull(), qPrintable(path));
        // The middle pixel is compared because the export may have changed the size.
        QCOMPARE(picture.pixelColor(picture.width() / 2, picture.height() / 2), colours.value(kind));
        found << kind;
    }
    QCOMPARE(found, QSet<int>(colours.keyBegin(), colours.keyEnd()));
}

namespace {

// Every picture path of a control that names picture files, in state order.
QStringList picturesOf(QGraphicsItem *item)
{
    // A state without a picture is kept as an empty path, so the index in the list stays the state
    // number. Kinds not named here give an empty list.
    QStringList paths;
    auto states = [&paths](const QVector<StatePicture> &pictures) {
        for (const StatePicture &p : pictures)
            paths << p.sPath;
    };
    if (auto *sw = dynamic_cast<SwitchItem *>(item))
        states(sw->pictures);
    else if (auto *image = dynamic_cast<ImageItem *>(item))
        for (const ImageStateEntry &e : image->stateEntries)
            paths << e.path;
    else if (auto *animation = dynamic_cast<AnimationItem *>(item))
        for (const AnimationPictureEntry &e : animation->params.pictureEntries)
            paths << e.path;
    else if (auto *button = dynamic_cast<MfBtnItem *>(item))
        states(button->statePictures);
    else if (auto *scheduler = dynamic_cast<SchedulerItem *>(item))
        states(scheduler->m_statePictures);
    return paths;
}

// The controls of a scene's top level and of its user groups.
QList<QGraphicsItem *> controlsOf(VtlDrawScene *scene)
{
    // Kind 199 marks a user group. Its children are taken one level deep, and those that are not
    // item groups themselves are passed over. Other top-level items are listed as they are.
    QList<QGraphicsItem *> controls;
    for (QGraphicsItem *item : scene->topLevelItems()) {
        if (VtlItemData::kind(item) == 199) {
            for (QGraphicsItem *child : item->childItems())
                if (child->type() == QItemGroup::Type)
                    controls << child;
        } else {
            controls << item;
        }
    }
    return controls;
}

} // namespace

// Each control kind that holds several pictures, each state its own picture (all of one base
// name, in folders of their own), one control inside a user group: every state's picture
// travels as its own file and comes back on its own state; a state without a picture keeps none.
void TestProjectArchive::everyPictureOfEveryControlTravelsApart()
{
    constexpr int kStates = 3;
    QMap<QString, QColor> colourOf;   // source path -> colour
    QMap<QString, QStringList> expected;   // "kind/copy" -> sources
    {
        Project p;
        p.replaceRecords(new SystemParams, new SystemSettings, new ProjectInfo);
        p.systemParams->sModelName = ModelCatalogue::instance().models().firstKey();
        p.projectInfo->sProjectName = "Line1";
        auto *scene = new VtlDrawScene;
        scene->sceneName = "s0";
        scene->sceneNumber = "001";
        scene->setScreenRect(QRectF(0, 0, 800, 480));
        // Runs over all sources, whatever control they belong to, so that no two get the same
        // colour.
        int serial = 0;
        // Writes the pictures of one control and records them under "kind/copy", for example
        // "38/1" for the grouped button.
        auto sources = [&](int code, int copy) {
            QStringList paths;
            for (int s = 0; s < kStates; ++s) {
                const QString file = env.path(QString("pics/k%1/c%2/s%3/face.png").arg(code).arg(copy).arg(s));
                // Seven controls with three pictures use the serials 0 to 20, so red runs from 40
                // to 180 and green from 250 down to 30. From serial 23 on green would be negative,
                // so more sources need other steps.
                const QColor colour(40 + 7 * serial, 250 - 11 * serial, 30 * s + copy);
                ++serial;
                // QVERIFY cannot return from a lambda that yields a value. An empty list leaves
                // the key out of expected, and the check after unpacking then fails.
                if (!writeAll(file, pngBytes(colour, 12, 8)))
                    return QStringList();
                colourOf.insert(file, colour);
                paths << file;
            }
            expected.insert(QString("%1/%2").arg(code).arg(copy), paths);
            return paths;
        };
        auto statePictures = [](const QStringList &paths) {
            QVector<StatePicture> pictures;
            for (const QString &path : paths)
                pictures << StatePicture{0, path, 0, 255, QColor()};
            // A last state without a picture.
            pictures << StatePicture{3, QString(), 0, 255, QColor()};
            return pictures;
        };
        auto makeSwitch = [&](int copy) {
            auto *sw = new SwitchItem;
            sw->createDefaultPicture();
            sw->pictures = statePictures(sources(10, copy));
            return sw;
        };
        auto makeButton = [&](int copy) {
            auto *button = new MfBtnItem;
            button->createDefaultPicture();
            button->statePictures = statePictures(sources(38, copy));
            return button;
        };
        auto *image = new ImageItem;
        for (const QString &path : sources(15, 0))
            image->stateEntries.append({"face.png", path, 0, 0});
        // The same empty last state that statePictures() adds for the other controls.
        image->stateEntries.append({QString(), QString(), 0, 0});
        image->addToGroup(new QPixmapItem(QPixmap(image->stateEntries.first().path), QSize(60, 40)));
        auto *animation = new AnimationItem;
        animation->addToGroup(new QRectItem(QRectF(0, 0, 60, 40), nullptr));
        // The animation gets no empty frame at the end, which is why the check below treats code
        // 22 apart.
        animation->params.stateCount = kStates;
        for (const QString &path : sources(22, 0)) {
            AnimationPictureEntry frame;
            frame.path = path;
            animation->params.pictureEntries << frame;
        }
        auto *scheduler = new SchedulerItem;
        scheduler->addToGroup(new QRectItem(QRectF(0, 0, 60, 40), nullptr));
        scheduler->m_statePictures = statePictures(sources(41, 0));
        // Makes sure sources were written at all; without any, the comparisons below would hold
        // for empty lists.
        QVERIFY(!colourOf.isEmpty());
        int z = 1;
        const QList<QPair<QItemGroup *, int>> kinds = {{makeSwitch(0), 10}, {image, 15}, {animation, 22},
                                                       {makeButton(0), 38}, {scheduler, 41}};
        for (const auto &[control, code] : kinds) {
            control->setData(VtlItemData::Kind, code);
            control->setPos(70 * z, 100);
            scene->addItemWithZ(control, z++);
        }
        // A user group of a second switch and a second button.
        auto *group = new QItemGroup;
        group->setData(VtlItemData::Kind, 199);
        QItemGroup *groupedSwitch = makeSwitch(1);
        QItemGroup *groupedButton = makeButton(1);
        // The grouped controls carry their own kind codes, because the check after unpacking looks
        // up its sources by them.
        groupedSwitch->setData(VtlItemData::Kind, 10);
        groupedButton->setData(VtlItemData::Kind, 38);
        groupedButton->setPos(70, 0);
        group->addToGroup(groupedSwitch);
        group->addToGroup(groupedButton);
        group->setPos(100, 300);
        scene->addItemWithZ(group, z++);
        p.addScene(scene);
        p.noProject = false;
        ProjectArchiver archiver(p);
        QDir().mkpath(env.path("out"));
        const ProjectArchive::Result packed = archiver.packProject(env.path("out/several.vtr"));
        QVERIFY2(packed.ok, qPrintable(packed.error));
        // The studio's project names its own pictures again.
        QStringList restored;
        for (QGraphicsItem *item : controlsOf(scene))
            restored << picturesOf(item);
        // Takes out the states without a picture, which have no counterpart among the sources.
        restored.removeAll(QString());
        // The keys come sorted from the map, and restored is sorted to match. Equality means that
        // each of the 21 sources is named exactly once.
        QStringList all = colourOf.keys();
        std::sort(restored.begin(), restored.end());
        QCOMPARE(restored, all);
    }
    TestEnv other;
    QVERIFY(other.copyFromProgramDir("model.dat"));
    QVERIFY(QFile::copy(env.path("out/several.vtr"), other.path("several.vtr")));
    ProjectArchiver archiver;
    QDir().mkpath(other.path("back"));
    const ProjectArchive::Result unpacked = archiver.unpackProject(other.path("several.vtr"), other.path("back/several.sm"));
    QVERIFY2(unpacked.ok, qPrintable(unpacked.error));
    QDir(env.path("pics")).removeRecursively();
    // One file for each source: none shared, none overwritten.
    QCOMPARE(filesBelow(other.path("Picture/Line1")).size(), colourOf.size());
    Project p;
    QVERIFY(ProjectFile::read(p, other.path("back/several.sm")));
    // A set, so two states that shared an archived file would leave it smaller than the number of
    // sources.
    QSet<QString> archived;
    int controls = 0;
    for (QGraphicsItem *item : controlsOf(p.sceneList.first())) {
        const int code = VtlItemData::kind(item);
        // The grouped copies are the second of their kind.
        const QString key = QString("%1/%2").arg(code).arg(item->parentItem() ? 1 : 0);
        const QStringList sources = expected.value(key);
        QStringList paths = picturesOf(item);
        QVERIFY2(!sources.isEmpty(), qPrintable(key));
        const bool noneLast = code != 22;
        // Three pictures, plus the empty last state where there is one. Checking the size first
        // keeps the indexing below within the list.
        QCOMPARE(paths.size(), sources.size() + (noneLast ? 1 : 0));
        // Removes the empty state while checking it, so that paths and sources run in step.
        if (noneLast)
            QVERIFY2(paths.takeLast().isEmpty(), qPrintable(key));
        for (int s = 0; s < sources.size(); ++s) {
            const QString label = QString("%1 state %2: %3").arg(key).arg(s).arg(paths.at(s));
            QVERIFY2(paths.at(s).startsWith("Picture/Line1/"), qPrintable(label));
            const QImage picture(other.path(paths.at(s)));
            QVERIFY2(!picture.isNull(), qPrintable(label));
            QVERIFY2(picture.pixelColor(picture.width() / 2, picture.height() / 2) == colourOf.value(sources.at(s)), qPrintable(label + " from " + sources.at(s) + " got " + picture.pixelColor(picture.width() / 2, picture.height() / 2).name() + " want " + colourOf.value(sources.at(s)).name()));
            archived << paths.at(s);
        }
        ++controls;
    }
    // Five controls at the top level and two in the group.
    QCOMPARE(controls, 7);
    QCOMPARE(archived.size(), colourOf.size());
}

// A project as users build it (several screens and windows, two links, pictures from a file
// on each screen and from the gallery, a start screen, alarms, recipes, macros) packed and
// unpacked in another program folder: it opens there with every placed thing at its ID, of its
// kind and with its address; every picture from a file names the archived copy, which shows
// the source's pixels; the project it was packed from is left as it was.
void TestProjectArchive::aUserProjectTravelsWhole()
{
    // Dialogs opened while the project is built are turned down at once instead of waiting for a
    // user.
    VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
    Project p;
    const UserProject::Built built = UserProject::build(p, env);
    QVERIFY2(built.refused.isEmpty(), qPrintable(built.refused.join(", ")));
    // The picture checks below run only for things of this sort, so without any they would pass
    // unnoticed.
    QVERIFY(built.of(UserProject::What::PictureFromFile).size() >= 2);
    const QByteArray before = ProjectFile::bytes(p, 0);
    ProjectArchiver archiver(p);
    QDir().mkpath(env.path("out"));
    const ProjectArchive::Result packed = archiver.packProject(env.path("out/user.vtr"));
    QVERIFY2(packed.ok, qPrintable(packed.error));
    // The same bytes as before the pack, so neither paths nor settings were left changed.
    QCOMPARE(ProjectFile::bytes(p, 0), before);

    TestEnv other;
    QVERIFY(other.copyFromProgramDir("model.dat"));
    QVERIFY(QFile::copy(env.path("out/user.vtr"), other.path("user.vtr")));
    // From here on the second folder is the program folder, so the unpack and the relative picture
    // paths refer to it.
    AppPaths::setProgramFolderOverride(other.programFolder());
    QDir::setCurrent(other.programFolder());
    QDir().mkpath(other.path("back"));
    ProjectArchiver unpacker;
    const ProjectArchive::Result unpacked = unpacker.unpackProject(other.path("user.vtr"), other.path("back/user.sm"));
    QVERIFY2(unpacked.ok, qPrintable(unpacked.error));
    Project back;
    QVERIFY(ProjectFile::read(back, other.path("back/user.sm")));
    QCOMPARE(back.sceneList.size(), p.sceneList.size());
    // placed.item points into the packed project, so p has to stay alive next to back for the
    // comparison.
    for (const UserProject::Placed &placed : built.placed) {
        QGraphicsItem *item = UserProject::find(back, placed);
        QVERIFY2(item, qPrintable(placed.label));
        QCOMPARE(VtlItemData::kind(item), VtlItemData::kind(placed.item));
        // A locked item is one that cannot be moved, so the lock has to come back along with the
        // item.
        QCOMPARE(bool(item->flags() & QGraphicsItem::ItemIsMovable), !placed.locked);
        QCOMPARE(item->sceneBoundingRect(), placed.item->sceneBoundingRect());
        if (placed.what != UserProject::What::PictureFromFile)
            continue;
        const QString path = pictureOf(item);
        QVERIFY2(path.startsWith("Picture/userproject/"), qPrintable(placed.label + ": " + path));
        const QImage shown(other.path(path));
        QVERIFY2(!shown.isNull(), qPrintable(path));
        // The source's colour. Matching it shows that the archived copy holds the right picture,
        // not just some picture.
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(250, 200, 30));
    }
    QVERIFY(back.systemParams->sStartScreenPicture.startsWith("Picture/userproject/"));
    QVERIFY(!QImage(other.path(back.systemParams->sStartScreenPicture)).isNull());
    QCOMPARE(back.systemParams->plcLinks.size(), built.links.size());
    QCOMPARE(back.macros.size(), built.macroNames.size());
    // An early failure skips these two lines; init() makes the same settings before the next test.
    AppPaths::setProgramFolderOverride(env.programFolder());
    QDir::setCurrent(env.programFolder());
}

void TestProjectArchive::unsafeNamesUnpackNothingOutside_data()
{
    // @ABS@ is replaced in the test by the path of a temporary folder that does not exist yet when
    // these rows are built.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("written");   // below Picture/
    // A folder that does not stay below Picture/ refuses the whole archive, so the written list is
    // empty and even the project file is missing.
    QTest::newRow("parent folder") << "../x" << "resource/a.png" << QStringList();
    QTest::newRow("parent inside") << "Picture/../../x" << "resource/a.png" << QStringList();
    QTest::newRow("absolute folder") << "@ABS@/x" << "resource/a.png" << QStringList();
    QTest::newRow("outside Picture") << "compile" << "resource/a.png" << QStringList();
    QTest::newRow("backslash parent") << "Picture\\..\\..\\x" << "resource/a.png" << QStringList();
    // Directory parts of an entry are dropped, not followed: ../../../x.png becomes
    // Picture/p/x.png.
    QTest::newRow("entry parent") << "Picture/p" << "../../../x.png" << QStringList({"p/x.png"});
    QTest::newRow("entry absolute") << "Picture/p" << "@ABS@/x.png" << QStringList({"p/x.png"});
    // A backslash counts as a separator as well, also on systems where it is an ordinary character
    // in a name.
    QTest::newRow("entry backslashes") << "Picture/p" << "resource\\..\\..\\x.png" << QStringList({"p/x.png"});
    // No file name remains here, nor in the next row, so the archive is refused instead of the
    // entry being skipped.
    QTest::newRow("entry dot dot") << "Picture/p" << ".." << QStringList();
    QTest::newRow("entry folder only") << "Picture/p" << "resource/" << QStringList();
}

void TestProjectArchive::unsafeNamesUnpackNothingOutside()
{
    QFETCH(QString, folder);
    QFETCH(QString, entry);
    QFETCH(QStringList, written);
    QTemporaryDir outside;
    folder.replace("@ABS@", outside.path());
    entry.replace("@ABS@", outside.path());
    TestEnv work;
    const QString target = work.path("demo.sm");
    QVERIFY(writeAll(work.path("bad.vtr"), craftArchive(folder, {{entry, QByteArray("evil")}})));
    // Taken after the archive was written, so the archive belongs to the expected list.
    const QStringList before = filesBelow(work.programFolder());

    ProjectArchiver archiver;
    const ProjectArchive::Result result = archiver.unpackProject(work.path("bad.vtr"), target);
    QCOMPARE(filesBelow(outside.path()), QStringList());
    // A refused archive writes nothing, the project file included.
    QStringList expected = before;
    if (!written.isEmpty())
        expected << "demo.sm";
    for (const QString &w : written)
        expected << "Picture/" + w;
    expected.sort();
    QCOMPARE(filesBelow(work.programFolder()), expected);
    // filesBelow() does not list empty folders, so a folder x made before the refusal has to be
    // looked for by itself.
    QCOMPARE(QDir(work.programFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).contains("x"), false);
    // A refused name is reported, never passed over as done.
    QCOMPARE(result.ok, written.size() == 1);
}

void TestProjectArchive::linkedPictureFolderIsRefused()
{
    QTemporaryDir outside;
    TestEnv work;
    // The names in this archive are acceptable as text. It is the link that leads out of the
    // program folder, so checking names is not enough to refuse it.
    QVERIFY(QFile::link(outside.path(), work.path("Picture")));
    QVERIFY(writeAll(work.path("a.vtr"), craftArchive("Picture/p", {{"resource/a.png", "x"}})));
    ProjectArchiver archiver;
    QVERIFY(!archiver.unpackProject(work.path("a.vtr"), work.path("a.sm")).ok);
    QCOMPARE(filesBelow(outside.path()), QStringList());
}

void TestProjectArchive::unpackCountsAndProgress()
{
    TestEnv work;
    ProjectArchiver archiver;
    // Kept locally, with its own connection, because this test compares whole sequences.
    QList<int> seen;
    connect(&archiver, &ProjectArchiver::SignalCompressProgress, this, [&seen](int v) { seen << v; });

    // Three entries report 0, 30, 60; an empty entry takes no bytes and shifts nothing.
    QVERIFY(writeAll(work.path("a.vtr"),
                     craftArchive("Picture/p", {{"resource/a.png", "A"}, {"", {}}, {"resource\\b.png", "B"}})));
    QVERIFY(archiver.unpackProject(work.path("a.vtr"), work.path("a.sm")).ok);
    // One 0 more than the entries give. There is no 100 either: the unpack does not report it, and
    // the dialog's bar reaches it separately.
    QCOMPARE(seen, QList<int>({0, 0, 30, 60}));
    QCOMPARE(readAll(work.path("a.sm")), QByteArray("project bytes"));
    // The entry was called resource\b.png and followed the empty one, so this covers both the
    // separator and the reading position.
    QCOMPARE(readAll(work.path("Picture/p/b.png")), QByteArray("B"));

    // More than 5000 entries: the first 5000, with progress 0 throughout.
    QList<QPair<QString, QByteArray>> many;
    // The names run from 0 to 5002. The files 0 to 4999 are written, and 5000.png is the first to
    // be left out; the unpack still succeeds.
    for (int i = 0; i < 5003; ++i)
        many << qMakePair(QString("resource/%1.png").arg(i), QByteArray(1, 'x'));
    QVERIFY(writeAll(work.path("m.vtr"), craftArchive("Picture/m", many)));
    seen.clear();
    QVERIFY(archiver.unpackProject(work.path("m.vtr"), work.path("m.sm")).ok);
    QCOMPARE(QDir(work.path("Picture/m")).entryList(QDir::Files).size(), 5000);
    QVERIFY(!QFile::exists(work.path("Picture/m/5000.png")));
    // Compares the number of zeros with the number of values, so one other value is enough to
    // fail.
    QCOMPARE(seen.count(0), seen.size());

    // A project with no pictures: the empty picture folder is made.
    QVERIFY(writeAll(work.path("e.vtr"), craftArchive("Picture/e", {})));
    QVERIFY(archiver.unpackProject(work.path("e.vtr"), work.path("e.sm")).ok);
    QVERIFY(QFileInfo(work.path("Picture/e")).isDir());
}

void TestProjectArchive::damagedArchivesReportAndWriteNothing()
{
    TestEnv work;
    ProjectArchiver archiver;
    const QByteArray good = craftArchive("Picture/p", {{"resource/a.png", "A"}});
    // Cuts the last byte from the inflated stream and compresses it again. The zlib layer is then
    // intact and the length field correct, so the fault shows only when the fields are read.
    QByteArray cutStream = qUncompress(good);
    cutStream.chop(1);
    struct Case { const char *name; QByteArray bytes; } cases[] = {
        {"not an archive", "hello, this is text"},
        {"empty", QByteArray()},
        {"cut stream", qCompress(cutStream, 5)},
        {"no project", craftArchive("Picture/p", {}, -1, false)},
    };
    for (const Case &c : cases) {
        QVERIFY(writeAll(work.path("x.vtr"), c.bytes));
        // Taken anew for each case, after x.vtr was written, so that any file added by the unpack
        // stands out.
        const QStringList before = filesBelow(work.programFolder());
        const ProjectArchive::Result result = archiver.unpackProject(work.path("x.vtr"), work.path("x.sm"));
        QVERIFY2(!result.ok, c.name);
        QVERIFY2(!result.error.isEmpty(), c.name);
        QVERIFY2(filesBelow(work.programFolder()) == before, c.name);
        QVERIFY2(!QFile::exists(work.path("x.sm")), c.name);
    }
    // An archive that does not exist has to fail as well, not count as an empty one.
    QVERIFY(!archiver.unpackProject(work.path("none.vtr"), work.path("y.sm")).ok);
    // The English interface reports the refusal in English, down to the colon before the path.
    QVERIFY(writeAll(work.path("x.vtr"), QByteArray("hello, this is text")));
    // Switched back right after the call and before the checks, since a failed check would leave
    // the function with the flag still set.
    englishUi = true;
    const QString english = archiver.unpackProject(work.path("x.vtr"), work.path("x.sm")).error;
    englishUi = false;
    QVERIFY2(english.endsWith(QStringLiteral(": ") + work.path("x.vtr")), qPrintable(english));
    // Chinese characters and punctuation lie at 0x3000 and above, the full-width colon included.
    // The message contains the path, so that has to be free of them too.
    for (QChar c : english)
        QVERIFY2(c.unicode() < 0x3000, qPrintable(english));
}

// A header declaring a huge stream, a stream larger than declared, a project or picture
// beyond its cap, names twice or with a NUL: refused before anything is allocated or
// written, an earlier project file at the chosen path kept.
void TestProjectArchive::hostileArchivesAreRefusedWhole()
{
    TestEnv work;
    // An earlier project at the target path, to show that a refusal comes before the file is
    // touched.
    QVERIFY(writeAll(work.path("x.sm"), "earlier project"));
    const QByteArray good = craftArchive("Picture/p", {{"resource/a.png", "A"}});
    QByteArray understated = good;
    // Lowers the last byte of the declared length. This stream is 156 bytes long, so the header
    // now says 155 and inflating yields one byte more than promised.
    understated[3] = char(uchar(understated[3]) - 1);
    // A stream whose project length says 200 MB with nothing behind it.
    QByteArray lying;
    {
        QDataStream out(&lying, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        // A byte array starts with its length. This one claims 209715200 bytes and ends there, so
        // a reader that reserved room by the length alone would take 200 MB for nothing.
        out << QStringLiteral("begin save project") << quint32(200u << 20);
    }
    // One byte over the cap. As zeros it compresses to very little, so the size of the archive
    // gives no hint.
    QByteArray bigEntry(int(ProjectArchive::kMaxEntryBytes) + 1, '\0');
    // Literals with zero bytes pass their length explicitly, since they would otherwise end at the
    // first zero. The two names in "name twice" differ as text but lead to the same file a.png, so
    // comparing the raw names would not find them.
    struct Case { const char *name; QByteArray bytes; } cases[] = {
        {"5-byte file declaring 559 MB", QByteArray("\x21\x52\x00\x00\x78", 5)},
        {"declares 1 GiB", QByteArray("\x40\x00\x00\x00", 4) + good.mid(4)},
        {"inflates past its header", understated},
        {"project length past the stream", qCompress(lying, 5)},
        {"picture over its cap", craftArchive("Picture/p", {{"resource/big.png", bigEntry}})},
        {"name twice", craftArchive("Picture/p", {{"resource/a.png", "A"}, {"resource\\a.png", "B"}})},
        {"name with a NUL", craftArchive("Picture/p", {{QString("resource/a.png") + QChar(0) + ".sh", "A"}})},
        {"folder with a NUL", craftArchive(QString("Picture/p") + QChar(0) + "x", {{"resource/a.png", "A"}})},
    };
    // Frees the large buffer; the archive built from it is already compressed.
    bigEntry.clear();
    ProjectArchiver archiver;
    for (const Case &c : cases) {
        QVERIFY(writeAll(work.path("h.vtr"), c.bytes));
        const QStringList before = filesBelow(work.programFolder());
        const ProjectArchive::Result result = archiver.unpackProject(work.path("h.vtr"), work.path("x.sm"));
        QVERIFY2(!result.ok, c.name);
        QVERIFY2(!result.error.isEmpty(), c.name);
        QVERIFY2(filesBelow(work.programFolder()) == before, c.name);
        // The file list compares names only, so the contents of the earlier project are checked on
        // their own.
        QCOMPARE(readAll(work.path("x.sm")), QByteArray("earlier project"));
    }
}

// A disk that fills while an unpack writes its pictures or the project file: nothing of the
// archive lands, the earlier project file stays whole, and the failure is told; the same
// for a pack over an earlier archive.
void TestProjectArchive::fullDiskPackAndUnpackKeepEarlierFiles()
{
    TestEnv work;
    QVERIFY(writeAll(work.path("x.sm"), "earlier project"));
    // Two pictures of 3000 bytes and 13 bytes of project make 6013 bytes to write, which the
    // budgets below are measured against.
    QVERIFY(writeAll(work.path("a.vtr"), craftArchive("Picture/p", {{"resource/a.png", QByteArray(3000, 'a')},
                                                                     {"resource/b.png", QByteArray(3000, 'b')}})));
    const QStringList before = filesBelow(work.programFolder());
    ProjectArchiver archiver;
    // Nothing at all, one byte less than a picture, part of the way into the second one, and 8
    // bytes short of the total of 6013.
    for (qint64 budget : {qint64(0), qint64(2999), qint64(4000), qint64(6005)}) {
        SafeWrite::setByteBudget(budget);
        const ProjectArchive::Result result = archiver.unpackProject(work.path("a.vtr"), work.path("x.sm"));
        // The limit is lifted before the checks, so a failed one does not leave it in force.
        SafeWrite::setByteBudget(-1);
        QVERIFY2(!result.ok, qPrintable(QString::number(budget)));
        QVERIFY(result.error.contains("No space left"));
        QCOMPARE(filesBelow(work.programFolder()), before);
        QCOMPARE(readAll(work.path("x.sm")), QByteArray("earlier project"));
    }
    // The same archive unpacks once the limit is gone, so it was the budget that made the earlier
    // attempts fail.
    QVERIFY(archiver.unpackProject(work.path("a.vtr"), work.path("x.sm")).ok);
    QCOMPARE(readAll(work.path("Picture/p/b.png")), QByteArray(3000, 'b'));

    // A pack over an earlier archive on a disk that fills: the earlier one stays whole.
    Project p;
    makeProject(p);
    ProjectArchiver packer(p);
    const QString archive = env.path("packed.vtr");
    // A budget too large to run out, used as a meter: what is missing from it afterwards is what
    // the pack wrote.
    SafeWrite::setByteBudget(qint64(1) << 40);
    QVERIFY(packer.packProject(archive).ok);
    const qint64 used = (qint64(1) << 40) - SafeWrite::byteBudget();
    SafeWrite::setByteBudget(-1);
    const QByteArray earlier = readAll(archive);
    // A repeated pack would now produce other bytes, so finding the earlier ones shows that the
    // archive was really kept.
    p.sceneList.first()->sceneName = "changed";
    // Full before the project file, while the archive itself is written, at its last byte.
    for (qint64 budget : {qint64(0), used - earlier.size() / 2, used - 1}) {
        SafeWrite::setByteBudget(budget);
        const ProjectArchive::Result result = packer.packProject(archive);
        SafeWrite::setByteBudget(-1);
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        // Compared byte for byte, so an archive cut short or partly replaced is noticed.
        QCOMPARE(readAll(archive), earlier);
    }
}

// A folder stands where the first, a middle or the last of three pictures would go: the
// unpack is refused naming it, and nothing of the archive lands, the earlier project file and
// pictures included.
void TestProjectArchive::aFolderInThePlaceOfAPictureRefusesTheUnpack_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::newRow("first") << "a.png";
    QTest::newRow("middle") << "b.png";
    QTest::newRow("last") << "c.png";
}

void TestProjectArchive::aFolderInThePlaceOfAPictureRefusesTheUnpack()
{
    QFETCH(QString, blocked);
    TestEnv work;
    QVERIFY(writeAll(work.path("x.sm"), "earlier project"));
    // Earlier pictures stand under the names the archive uses, so the unpack would have to replace
    // them.
    for (const char *name : {"a.png", "b.png", "c.png"})
        QVERIFY(writeAll(work.path(QStringLiteral("Picture/p/") + name), QByteArray("earlier ") + name));
    // The file has to go first, because the next line creates a folder of the same name. With a
    // file inside, that folder is not empty and cannot simply be removed to make room.
    QVERIFY(QFile::remove(work.path("Picture/p/" + blocked)));
    QVERIFY(writeAll(work.path("Picture/p/" + blocked + "/inside.txt"), "kept"));
    QVERIFY(writeAll(work.path("a.vtr"), craftArchive("Picture/p", {{"resource/a.png", "A"}, {"resource/b.png", "B"},
                                                                     {"resource/c.png", "C"}})));
    const QStringList before = filesBelow(work.programFolder());
    ProjectArchiver archiver;
    const ProjectArchive::Result result = archiver.unpackProject(work.path("a.vtr"), work.path("x.sm"));
    QVERIFY(!result.ok);
    // The message has to name the blocked file, so the user knows what is in the way.
    QVERIFY2(result.error.contains(blocked), qPrintable(result.error));
    QCOMPARE(filesBelow(work.programFolder()), before);
    QCOMPARE(readAll(work.path("x.sm")), QByteArray("earlier project"));
    // The blocked name is a folder now and has no contents to compare; the file list above covers
    // what lies inside it.
    for (const char *name : {"a.png", "b.png", "c.png"}) {
        if (blocked != QLatin1String(name))
            QCOMPARE(readAll(work.path(QStringLiteral("Picture/p/") + name)), QByteArray("earlier ") + name);
    }
}

void TestProjectArchive::failedPackIsReportedAndRestores()
{
    Project p;
    makeProject(p);
    ProjectArchiver archiver(p);
    listenToProgress(archiver);
    // Kept because the second case replaces this function and the third needs the real one again.
    const auto saveProject = archiver.project.saveProject;
    QVERIFY(writeAll(env.path("old.vtr"), "old archive"));
    // The cases run in this order on one archiver, and arrange is called right before the pack.
    // What one case changes is still in force for the next, so a reordered or added case has to
    // set up what it needs.
    struct Case { const char *name; std::function<void()> arrange; QString target; } cases[] = {
        // A folder stands where the archive should go.
        {"target unwritable", [this] { QDir().mkpath(env.path("dir.vtr")); }, env.path("dir.vtr")},
        // The project file is not written: the old compile/prj.bin must not be packed.
        {"project not saved",
         [&archiver, this] {
             // Leaves an older project file where the pack would look for a new one. Going on
             // after the failed save would archive this text.
             writeAll(env.path("compile/prj.bin"), "stale");
             archiver.project.saveProject = [](const QString &) { return false; };
         },
         env.path("old.vtr")},
        {"picture vanished",
         [&archiver, saveProject] {
             archiver.project.saveProject = saveProject;
             // Reports an exported file that is not on the disk, so reading it fails after the
             // project itself was saved.
             archiver.project.exportedFiles = [] { return QStringList({"resource/gone.png"}); };
         },
         env.path("old.vtr")},
    };
    for (const Case &c : cases) {
        c.arrange();
        progress.clear();
        // The second argument makes this a pack for the panel, which turns on vectorsAsPng for the
        // time of the pack.
        const ProjectArchive::Result result = archiver.packProject(c.target, true);
        QVERIFY2(!result.ok, c.name);
        QVERIFY2(!result.error.isEmpty(), c.name);
        QVERIFY2(!progress.contains(100), c.name);
        // Checked in each case, also where the target is another path.
        QCOMPARE(readAll(env.path("old.vtr")), QByteArray("old archive"));
        QCOMPARE(p.sceneList.at(0)->picturePath, env.path("pics/lamp.png"));
        QCOMPARE(p.sceneList.at(1)->picturePath, env.path("other/lamp.png"));
        QCOMPARE(p.systemParams->sStartScreenPicture, env.path("pics/logo.png"));
        // A pack for the panel leaves neither its switch nor its exports behind, failed or not.
        QVERIFY2(!archiver.pictures()->vectorsAsPng, c.name);
        QVERIFY2(archiver.pictures()->exports.isEmpty(), c.name);
        // Starts the next case without exported files from this one.
        QDir(env.path("resource")).removeRecursively();
    }
}

// Of three pictures to pack, the first, a middle one, the last or two are gone: the pack is
// refused with the count of those gone, and the earlier archive stays whole.
void TestProjectArchive::unreadablePicturesAreCountedWhereverTheyStand_data()
{
    QTest::addColumn<QStringList>("gone");
    QTest::newRow("first") << QStringList{"a.png"};
    QTest::newRow("middle") << QStringList{"b.png"};
    QTest::newRow("last") << QStringList{"c.png"};
    QTest::newRow("first and last") << QStringList{"a.png", "c.png"};
}

void TestProjectArchive::unreadablePicturesAreCountedWhereverTheyStand()
{
    QFETCH(QStringList, gone);
    Project p;
    makeProject(p);
    ProjectArchiver archiver(p);
    listenToProgress(archiver);
    const QStringList exported{"resource/a.png", "resource/b.png", "resource/c.png"};
    for (const QString &file : exported) {
        // "resource/" has nine characters, so mid(9) turns resource/a.png into a.png, the form
        // used in the rows.
        if (!gone.contains(file.mid(9)))
            QVERIFY(writeAll(env.path(file), pngBytes(Qt::red)));
    }
    // Replaces the list of exports by a fixed one, so the pictures of makeProject() do not enter
    // the count.
    archiver.project.exportedFiles = [exported] { return exported; };
    QVERIFY(writeAll(env.path("old.vtr"), "old archive"));
    const ProjectArchive::Result result = archiver.packProject(env.path("old.vtr"));
    QVERIFY(!result.ok);
    // With two pictures gone the message has to say 2, so the pack must look at the whole list and
    // not stop at the first failure.
    QCOMPARE(result.error, QStringLiteral("%1 张图片无法读取，未生成压缩文件").arg(gone.size()));
    QVERIFY(!progress.contains(100));
    QCOMPARE(readAll(env.path("old.vtr")), QByteArray("old archive"));
    // init() does not empty this folder, and the next row counts on its missing pictures really
    // being absent.
    QDir(env.path("resource")).removeRecursively();
}

namespace {
// The order of the buttons depends on the message box, so the texts are compared sorted.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}
} // namespace

void TestProjectArchive::dialogChecksNamesAndAsks()
{
    // The name needs something before the suffix and must not start with an underscore. The suffix
    // has to be the very end and in the given case, so a.VTR and a.vtr.bak are refused. Both kinds
    // of slash separate folders.
    struct Name { const char *path; const char *suffix; bool ok; } names[] = {
        {"/tmp/1.vtr", ".vtr", true},      {"/tmp/a.vtr", ".vtr", true},     {"/tmp/_a.vtr", ".vtr", false},
        {"/tmp/a.VTR", ".vtr", false},     {"/tmp/a.vtr.bak", ".vtr", false}, {"C:\\x\\", ".vtr", false},
        {"C:\\x\\b.vtr", ".vtr", true},    {"/tmp/工程.sm", ".sm", true},    {"/tmp/.sm", ".sm", false},
    };
    for (const Name &n : names)
        QVERIFY2(Compress::isAcceptedFileName(QString::fromUtf8(n.path), n.suffix) == n.ok, n.path);

    Project p;
    ProjectArchiver archiver(p);
    Compress dialog(&archiver);
    // An empty path empties "resource" and does nothing else.
    QVERIFY(writeAll(env.path("resource/old.png"), "x"));
    // With no path there is nothing to ask about, so no box may appear.
    dialog.form()->EditFileName->clear();
    QTest::mouseClick(dialog.form()->StartCompress, Qt::LeftButton);
    QVERIFY(!QFile::exists(env.path("resource/old.png")));
    QVERIFY(boxTitles.isEmpty());

    // "取消" to the folder question makes nothing; "是" makes the folder and its parent.
    answer = QMessageBox::Cancel;
    dialog.form()->EditFileName->setText(env.path("new/deeper/a.vtr"));
    QTest::mouseClick(dialog.form()->StartCompress, Qt::LeftButton);
    QCOMPARE(boxTitles, QStringList({"路径不存在"}));
    QCOMPARE(sorted(boxButtons.value(0)), sorted({"是", "取消"}));
    // The outermost of the two missing folders is checked, so one made halfway would be noticed
    // too.
    QVERIFY(!QFileInfo::exists(env.path("new")));

    // A missing archive is named even when the project path is empty too.
    boxTitles.clear();
    // The target row is still empty here. The missing archive has to be the first thing reported,
    // and the only one.
    dialog.form()->EditFilePath_2->setText(env.path("none.vtr"));
    QTest::mouseClick(dialog.form()->StartUncompress, Qt::LeftButton);
    QCOMPARE(boxTitles, QStringList({"文件不存在"}));

    // With no project open packing is off and unpacking stays on.
    dialog.setPackingDisabled(true);
    QVERIFY(!dialog.form()->StartCompress->isEnabled());
    QVERIFY(dialog.form()->StartUncompress->isEnabled());

    // The File menu's entry opens a new dialog, its packing off while no project is open.
    MainWindow w;
    // Start values that the checks below would reject, so a dialog that never opened cannot pass
    // for a right one.
    bool packingOn = true;
    int opened = 0;
    int startValue = -1;
    // Reads the state while the dialog is being shown and then declines it. The counter and values
    // are held by reference.
    VtlDialogs::setDialogAnswerer([&](QDialog &d) -> int {
        if (auto *c = qobject_cast<Compress *>(&d)) {
            ++opened;
            packingOn = c->form()->groupBox->isEnabled();
            startValue = c->form()->progressBar->value();
        }
        return QDialog::Rejected;
    });
    w.project->noProject = true;
    w.findChild<QAction *>("actionCompress")->trigger();
    QCOMPARE(opened, 1);
    QVERIFY(!packingOn);
    QCOMPARE(startValue, 0);
    w.project->noProject = false;
    // A running compilation turns packing off as well, even with a project open.
    w.project->compiling = true;
    w.findChild<QAction *>("actionCompress")->trigger();
    QVERIFY(!packingOn);
    w.project->compiling = false;
    w.findChild<QAction *>("actionCompress")->trigger();
    QVERIFY(packingOn);
    // Removed before the function ends, because the answerer refers to local variables.
    VtlDialogs::setDialogAnswerer({});

    // The browse button fills the row and becomes the last folder for the next dialog.
    VtlDialogs::setFileAnswerer([this](const VtlDialogs::FileRequest &) {
        return env.path("chosen/a.vtr");
    });
    QTest::mouseClick(dialog.form()->FileNameBTN_2, Qt::LeftButton);
    // The chosen file does not have to exist; the row just takes over the path.
    QCOMPARE(dialog.form()->EditFilePath_2->text(), env.path("chosen/a.vtr"));
    // The folder is kept with its final slash.
    QCOMPARE(LastFolder::get(), env.path("chosen/"));
}

void TestProjectArchive::dialogPacksAndUnpacksWithProgress()
{
    Project p;
    makeProject(p);
    ProjectArchiver archiver(p);
    listenToProgress(archiver);
    Compress dialog(&archiver);
    // A switch left on by another pack does not carry over to the dialog's.
    archiver.pictures()->vectorsAsPng = true;
    // The folder made/ does not exist, so the dialog asks, and the default answer Yes lets it
    // create the folder.
    dialog.form()->EditFileName->setText(env.path("made/a.vtr"));
    QTest::mouseClick(dialog.form()->StartCompress, Qt::LeftButton);
    QCOMPARE(boxTitles, QStringList({"路径不存在"}));
    QVERIFY(QFile::exists(env.path("made/a.vtr")));
    QCOMPARE(dialog.form()->progressBar->value(), 100);
    // The flag was turned on above, so the dialog's own pack must have cleared it.
    QVERIFY(!archiver.pictures()->vectorsAsPng);

    // Over an existing project file the dialog asks; the unpack then ends at 100.
    boxTitles.clear();
    QVERIFY(writeAll(env.path("here/b.sm"), "old"));
    // Set back so that the 100 left by the pack is not taken for the result of the unpack.
    dialog.form()->progressBar->setValue(0);
    dialog.form()->EditFilePath_2->setText(env.path("made/a.vtr"));
    dialog.form()->EditFileName_2->setText(env.path("here/b.sm"));
    boxButtons.clear();
    QTest::mouseClick(dialog.form()->StartUncompress, Qt::LeftButton);
    QCOMPARE(boxTitles, QStringList({"文件已存在"}));
    QCOMPARE(sorted(boxButtons.value(0)), sorted({"是", "取消"}));
    QCOMPARE(dialog.form()->progressBar->value(), 100);
    // compile/prj.bin still holds what was packed, so equality shows that the old file was fully
    // replaced.
    QCOMPARE(readAll(env.path("here/b.sm")), readAll(env.path("compile/prj.bin")));

    // A failed unpack is reported and never shows 100.
    boxTitles.clear();
    QVERIFY(writeAll(env.path("made/junk.vtr"), "junk"));
    dialog.form()->progressBar->setValue(0);
    dialog.form()->EditFilePath_2->setText(env.path("made/junk.vtr"));
    QTest::mouseClick(dialog.form()->StartUncompress, Qt::LeftButton);
    // The target exists from the step before, so the overwrite question comes first and the
    // failure follows.
    QCOMPARE(boxTitles, QStringList({"文件已存在", "解压失败"}));
    QVERIFY(dialog.form()->progressBar->value() < 100);

    // A failed pack is reported too, and the bar stays below 100.
    boxTitles.clear();
    dialog.form()->progressBar->setValue(0);
    // Makes the pack fail at its first output, the project file; the archive from above brings up
    // the overwrite question once more.
    archiver.project.saveProject = [](const QString &) { return false; };
    QTest::mouseClick(dialog.form()->StartCompress, Qt::LeftButton);
    QCOMPARE(boxTitles, QStringList({"文件已存在", "压缩失败"}));
    QVERIFY(dialog.form()->progressBar->value() < 100);
}

void TestProjectArchive::browseLeavesTheOverwriteQuestionToTheDialog()
{
    // The real file dialog: the rows ask "是否覆盖该文件" themselves, so Qt must not ask first;
    // a name typed without its suffix gets the row's (the rows accept no other).
    Project p;
    ProjectArchiver archiver(p);
    Compress dialog(&archiver);
    // One entry for each dialog caught; true would mean that Qt asks about overwriting by itself.
    QList<bool> confirms;
    QStringList suffixes;
    // click() does not return while the file dialog is open. The timer keeps firing inside the
    // dialog's event loop, which is the one chance to inspect and close it.
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&confirms, &suffixes] {
        if (auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            confirms << !files->testOption(QFileDialog::DontConfirmOverwrite);
            suffixes << files->defaultSuffix();
            // Closing the dialog lets click() return, so the loop below can go on to the next
            // button.
            files->reject();
        }
    });
    poll.start(20);
    for (QPushButton *browse : {dialog.form()->FilePathBTN, dialog.form()->FilePathBTN_2})
        browse->click();
    poll.stop();
    QCOMPARE(confirms, QList<bool>({false, false}));
    // The order of the clicks: the archive row first, then the project row.
    QCOMPARE(suffixes, QStringList({"vtr", "sm"}));
}

VTL_TEST_MAIN(TestProjectArchive)
#include "tst_projectarchive.moc"
