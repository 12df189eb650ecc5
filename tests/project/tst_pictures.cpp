// Pictures exported for a project archive: sizes that cover every use, names that never
// collide, paths rewritten while the archive is written and given back afterwards; on a
// Project with no window.
#include "common/testenv.h"
#include "common/testmain.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/gifdisplay/staticpictureitem.h"
#include "controls/keyboard/keyboarditem.h"
#include "controls/switch/switchitem.h"
#include "core/projectinfo.h"
#include "items/qitemgroup.h"
#include "items/qrectitem.h"
#include "items/vtlitemdata.h"
#include "project/pictureexport.h"
#include "project/project.h"

#include <QImage>
#include <QtTest>

// Drives PictureExport directly, with no archiver around it. exportPicture() is checked for names,
// sizes and contents; collectItemPictures() then swaps the paths in items for archive paths and
// fills a map from new path to former path, which restoreItemPictures() reads to undo the swap.
// The tests share one program folder, env, so init() empties its export folder between them.
class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void coveringSizeCoversBoth_data();
    void coveringSizeCoversBoth();
    void repeatedExportsCoverEveryUse();
    void sameBaseNameGetsItsOwnFile();
    void gifAndVectorFilesAreCopied();
    void collectAndRestoreSwitchPictures();
    void galleryPictureOfAGifDisplayTravels();
    void aDataDisplayTakesThePictureOfItsMode_data();
    void aDataDisplayTakesThePictureOfItsMode();
    void aKeyTakesItsPictureOnlyWhileItShowsIt();

private:
    // Writes a one-colour PNG and hands back the relative name, not the full path it was written
    // to. The format is fixed, so a name ending in .jpg still holds PNG data. An empty result
    // means the image could not be saved.
    QString bitmap(const QString &name, int w, int h, QColor color = Qt::red)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(color);
        const QString path = env.path(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        return image.save(path, "PNG") ? name : QString();
    }
    // A file that cannot be read gives a null image, so a missing export shows up as a size of 0 x
    // 0.
    static QSize sizeOf(const QString &file) { return QImage(file).size(); }

    TestEnv env;
};

void TestPictures::init()
{
    // Runs before each test and each data row. The checks expect plain names such as
    // resource/tank.PNG, which a file left by an earlier test could already hold.
    QDir(env.path("resource")).removeRecursively();
}

void TestPictures::coveringSizeCoversBoth_data()
{
    QTest::addColumn<QSizeF>("first");
    QTest::addColumn<QSizeF>("second");
    QTest::addColumn<QSizeF>("source");
    QTest::addColumn<QSizeF>("covering");
    // A size of -1 by -1 means no earlier export. The source is 2:1, so a height of 40 needs a
    // width of 80, which covers the wanted 50 too; going by the width would give 50 x 25 and leave
    // the height short.
    QTest::newRow("nothing exported yet") << QSizeF(-1, -1) << QSizeF(50, 40) << QSizeF(200, 100) << QSizeF(80, 40);
    // Together the two sizes need 300 x 50. The width decides: 300 at 2:1 gives a height of 150.
    QTest::newRow("wider target") << QSizeF(100, 50) << QSizeF(300, 30) << QSizeF(200, 100) << QSizeF(300, 150);
}

void TestPictures::coveringSizeCoversBoth()
{
    QFETCH(QSizeF, first);
    QFETCH(QSizeF, second);
    QFETCH(QSizeF, source);
    QFETCH(QSizeF, covering);
    QCOMPARE(PictureExport::coveringSize(first, second, source), covering);
}

void TestPictures::repeatedExportsCoverEveryUse()
{
    Project project;
    PictureExport pictures(project);
    const QString source = bitmap("pics/tank.png", 400, 200);
    // The first export fits 400 x 200 inside 100 x 100, which gives 100 x 50.
    const QString name = pictures.exportPicture(source, QSizeF(100, 100));
    QCOMPARE(name, QString("resource/tank.PNG"));
    QCOMPARE(sizeOf(name), QSize(100, 50));
    // The same request again enlarges the file: it now has to cover the earlier 100 x 50 and the
    // wanted 100 x 100 at 2:1, which takes 200 x 100. The name stays, since paths already handed
    // out point to it.
    QCOMPARE(pictures.exportPicture(source, QSizeF(100, 100)), name);
    QCOMPARE(sizeOf(name), QSize(200, 100));
    // A third request is already covered, so the size settles instead of growing with the number
    // of uses.
    QCOMPARE(pictures.exportPicture(source, QSizeF(100, 100)), name);
    QCOMPARE(sizeOf(name), QSize(200, 100));
    // Covering 800 x 800 at 2:1 takes 1600 x 800, even though the source itself has just 400 x
    // 200.
    QCOMPARE(pictures.exportPicture(source, QSizeF(800, 800)), name);
    QCOMPARE(sizeOf(name), QSize(1600, 800));
    // An exported file given again is its own name; a missing source exports nothing.
    QCOMPARE(pictures.exportPicture(name, QSizeF(10, 10)), name);
    QVERIFY(pictures.exportPicture("pics/none.png", QSizeF(10, 10)).isNull());

    // A new exporter has no earlier size to cover, and a first export is not enlarged: the box
    // would allow 800 x 400, yet the picture keeps its own 400 x 200.
    PictureExport fresh(project);
    const QString big = bitmap("pics/big.png", 400, 200);
    QCOMPARE(sizeOf(fresh.exportPicture(big, QSizeF(800, 800))), QSize(400, 200));
}

void TestPictures::sameBaseNameGetsItsOwnFile()
{
    Project project;
    PictureExport pictures(project);
    const QString a = bitmap("one/valve.png", 40, 40, Qt::red);
    // The suffixes differ but the base name does not, and exports take a .PNG suffix, so both
    // sources ask for resource/valve.PNG.
    const QString b = bitmap("two/valve.jpg", 40, 40, Qt::blue);
    const QString first = pictures.exportPicture(a, QSizeF(40, 40));
    const QString second = pictures.exportPicture(b, QSizeF(40, 40));
    QCOMPARE(first, QString("resource/valve.PNG"));
    QVERIFY(!second.isEmpty());
    QVERIFY(second != first);
    // Reading both colours back shows that the second export did not overwrite the first.
    QCOMPARE(QImage(first).pixelColor(1, 1), QColor(Qt::red));
    QCOMPARE(QImage(second).pixelColor(1, 1), QColor(Qt::blue));
}

void TestPictures::gifAndVectorFilesAreCopied()
{
    Project project;
    PictureExport pictures(project);
    QDir().mkpath(env.path("g1"));
    QDir().mkpath(env.path("g2"));
    // These bytes are no complete GIF, so they could not pass through an image decoder; finding
    // them unchanged shows a plain byte copy.
    const QByteArray gifBytes("GIF89a-one"), otherGif("GIF89a-two");
    for (auto [file, bytes] : {std::pair{"g1/anim.gif", gifBytes}, std::pair{"g2/anim.gif", otherGif}}) {
        QFile f(env.path(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const QString first = pictures.exportPicture("g1/anim.gif", QSizeF(10, 10));
    const QString second = pictures.exportPicture("g2/anim.gif", QSizeF(10, 10));
    QCOMPARE(first, QString("resource/anim.gif"));
    QVERIFY(!second.isEmpty() && second != first);
    QFile f1(first), f2(second);
    QVERIFY(f1.open(QIODevice::ReadOnly) && f2.open(QIODevice::ReadOnly));
    QCOMPARE(f1.readAll(), gifBytes);
    QCOMPARE(f2.readAll(), otherGif);

    // The built-in vector pictures are copied for the panel but never renamed.
    QVERIFY(pictures.exportPicture(":/btn/images/gray.vvg", QSizeF(10, 10)).isEmpty());
    // The copy exists although the call returned an empty name, so for a built-in picture an empty
    // result does not mean that the copy failed.
    QVERIFY(QFile::exists("resource/gray.vvg"));
    QVERIFY(!pictures.exports.contains(":/btn/images/gray.vvg"));
}

void TestPictures::collectAndRestoreSwitchPictures()
{
    Project project;
    project.replaceRecords(nullptr, nullptr, new ProjectInfo);
    // The project name becomes the folder in the rewritten paths, here Picture/demo/.
    project.projectInfo->sProjectName = "demo";
    PictureExport pictures(project);
    const QString a = bitmap("one/lamp.png", 40, 40, Qt::red);
    const QString b = bitmap("two/lamp.png", 40, 40, Qt::green);
    const QString gallery = bitmap("Extern/lamp.png", 40, 40);
    auto makeSwitch = [](const QStringList &paths) {
        auto *s = new SwitchItem;
        s->createDefaultPicture();
        // Cleared so that index 0 is the first path given, whatever createDefaultPicture() put
        // there.
        s->pictures.clear();
        for (const QString &p : paths) {
            StatePicture picture;
            // Kind 3 is a state without a picture, kind 0 a bitmap.
            picture.nKind = p.isEmpty() ? 3 : 0;
            picture.sPath = p;
            s->pictures << picture;
        }
        return s;
    };
    SwitchItem *first = makeSwitch({a, gallery});
    SwitchItem *second = makeSwitch({b, ""});
    auto *group = new QItemGroup;
    group->setData(VtlItemData::Kind, 199);
    group->addToGroup(first);
    group->addToGroup(second);
    // A plain rectangle among the controls: collecting has to pass over children that hold no
    // picture.
    group->addToGroup(new QRectItem(QRectF(0, 0, 5, 5), nullptr));

    // Maps each rewritten path to its former one. Two sources sharing a rewritten path could not
    // both be restored, hence the check that the two lamps differ. The gallery path and the empty
    // one add no entry, which leaves two.
    QMap<QString, QString> pathMap;
    pictures.collectItemPictures(group, pathMap);
    QCOMPARE(first->pictures.at(0).sPath, QString("Picture/demo/lamp.PNG"));
    QCOMPARE(first->pictures.at(1).sPath, gallery);
    QVERIFY(second->pictures.at(0).sPath.startsWith("Picture/demo/lamp"));
    QVERIFY(second->pictures.at(0).sPath != first->pictures.at(0).sPath);
    QCOMPARE(pathMap.size(), 2);


    // A data display travels with the picture of its current mode only.
    auto *display = new DataDisplayItem;
    // Mode 1 selects the ascii head.
    display->mode = 1;
    display->addToGroup(new QRectItem(QRectF(0, 0, 20, 20), nullptr));
    display->nPictureKind = 0;
    display->ascii.sPicturePath = bitmap("three/panel.png", 20, 20);
    // The inactive head names the very same file, so a rewrite that went by path instead of by
    // mode would change it too.
    display->numeric.sPicturePath = display->ascii.sPicturePath;
    const QString displayPicture = display->ascii.sPicturePath;
    // The group's map is used again: entries add up over several items, and restoring the display
    // leaves those of the group usable.
    pictures.collectItemPictures(display, pathMap);
    QCOMPARE(display->ascii.sPicturePath, QString("Picture/demo/panel.PNG"));
    QCOMPARE(display->numeric.sPicturePath, displayPicture);
    pictures.restoreItemPictures(display, pathMap);
    QCOMPARE(display->ascii.sPicturePath, displayPicture);
    delete display;

    pictures.restoreItemPictures(group, pathMap);
    QCOMPARE(first->pictures.at(0).sPath, a);
    QCOMPARE(first->pictures.at(1).sPath, gallery);
    QCOMPARE(second->pictures.at(0).sPath, b);
    QVERIFY(second->pictures.at(1).sPath.isEmpty());
    // The group is in no scene, so the test deletes it, and its children go with it.
    delete group;
}

// Each mode of a data display with each picture kind: the picture of the mode's own head
// travels for a bitmap or a vector picture (kinds 0 and 1), not without a picture (3), and the
// other modes' heads keep their paths; the restore gives the head its own back.
void TestPictures::aDataDisplayTakesThePictureOfItsMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("pictureKind");
    QTest::addColumn<bool>("travels");
    // Three modes by three kinds make nine rows, six of which travel.
    for (int mode = 0; mode < 3; ++mode) {
        for (int kind : {0, 1, 3})
            QTest::addRow("mode %d, picture kind %d", mode, kind) << mode << kind << (kind <= 1);
    }
}

void TestPictures::aDataDisplayTakesThePictureOfItsMode()
{
    QFETCH(int, mode);
    QFETCH(int, pictureKind);
    QFETCH(bool, travels);
    Project project;
    project.replaceRecords(nullptr, nullptr, new ProjectInfo);
    project.projectInfo->sProjectName = "demo";
    PictureExport pictures(project);
    DataDisplayItem display;
    display.mode = mode;
    display.nPictureKind = pictureKind;
    display.addToGroup(new QRectItem(QRectF(0, 0, 20, 20), nullptr));
    // The order has to follow the mode numbers, because the index is compared with mode below.
    DisplayHead *heads[3] = {&display.numeric, &display.ascii, &display.dateTime};
    const char *names[3] = {"number", "text", "clock"};
    QString sources[3];
    for (int m = 0; m < 3; ++m) {
        sources[m] = bitmap(QStringLiteral("heads/%1.png").arg(names[m]), 20, 20);
        heads[m]->sPicturePath = sources[m];
    }
    QMap<QString, QString> pathMap;
    pictures.collectItemPictures(&display, pathMap);
    for (int m = 0; m < 3; ++m) {
        if (m == mode && travels)
            QCOMPARE(heads[m]->sPicturePath, QStringLiteral("Picture/demo/%1.PNG").arg(names[m]));
        else
            QCOMPARE(heads[m]->sPicturePath, sources[m]);
    }
    // A head that stays behind must leave no entry in the map either.
    QCOMPARE(pathMap.size(), travels ? 1 : 0);
    pictures.restoreItemPictures(&display, pathMap);
    for (int m = 0; m < 3; ++m)
        QCOMPARE(heads[m]->sPicturePath, sources[m]);
}

void TestPictures::aKeyTakesItsPictureOnlyWhileItShowsIt()
{
    Project project;
    project.replaceRecords(nullptr, nullptr, new ProjectInfo);
    project.projectInfo->sProjectName = "demo";
    PictureExport pictures(project);
    const QString source = bitmap("keys/enter.png", 16, 16);
    // In the pass with the picture hidden the map stays empty, and the restore must then leave the
    // path alone.
    for (const bool shown : {false, true}) {
        KeyBoardItem key;
        key.addToGroup(new QRectItem(QRectF(0, 0, 16, 16), nullptr));
        key.params.usePicture = shown;
        key.params.keyPicture = source;
        QMap<QString, QString> pathMap;
        pictures.collectItemPictures(&key, pathMap);
        QCOMPARE(key.params.keyPicture, shown ? QStringLiteral("Picture/demo/enter.PNG") : source);
        pictures.restoreItemPictures(&key, pathMap);
        QCOMPARE(key.params.keyPicture, source);
    }
}

VTL_TEST_MAIN(TestPictures)
// A GIF display takes its picture from the shipped gallery too: that picture travels with the
// project, where a switch's gallery picture stays a gallery path.
void TestPictures::galleryPictureOfAGifDisplayTravels()
{
    Project project;
    project.replaceRecords(nullptr, nullptr, new ProjectInfo);
    project.projectInfo->sProjectName = "demo";
    PictureExport pictures(project);
    // The same Extern/ folder from which a switch's picture stays where it is.
    const QString gallery = bitmap("Extern/wheel.png", 30, 30, Qt::blue);
    QStaticPictureItem gif;
    gif.addToGroup(new QRectItem(QRectF(0, 0, 30, 30), nullptr));
    gif.para.gifPath = gallery;
    QMap<QString, QString> pathMap;
    pictures.collectItemPictures(&gif, pathMap);
    QVERIFY2(gif.para.gifPath.startsWith("Picture/demo/wheel"), qPrintable(gif.para.gifPath));
    // The map leads from the archive path back to the gallery path, so a restore can undo this
    // swap as well.
    QCOMPARE(pathMap.value(gif.para.gifPath), gallery);
}

#include "tst_pictures.moc"
