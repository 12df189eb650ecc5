// The galleries and the shape picker: layout files written and read as the folders hold
// them, imports that never claim a picture they did not write, the gallery dialog over the
// shipped categories (search by name, the last category remembered), deletion limited to
// the shown custom entry, and picks from the shipped shape libraries.
#include "common/testenv.h"
#include "common/testmain.h"
#include "core/globals.h"
#include "core/vtldialogs.h"
#include "core/lastfolder.h"
#include "core/vtlfiledialog.h"
#include "editor/vtldrawscene.h"
#include "gallery/gallerylayout.h"
#include "gallery/imagelibrarydialog.h"
#include "gallery/loadshape.h"
#include "items/qitemgroup.h"
#include "project/scenestream.h"

#include <QDomDocument>
#include <QGraphicsView>
#include <QPushButton>
#include <QSvgRenderer>
#include <QGraphicsSvgItem>
#include <QImage>
#include <QPainter>
#include <QTreeWidget>
#include <QtTest>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray png(int w = 30, int h = 20)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    image.save(&b, "PNG");
    return bytes;
}

const QByteArray kSvg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\"><rect width=\"20\" "
                        "height=\"10\" fill=\"blue\"/></svg>";

QStringList childTexts(QTreeWidgetItem *root)
{
    QStringList out;
    for (int i = 0; i < root->childCount(); ++i)
        out << root->child(i)->text(0);
    return out;
}

} // namespace

class TestGallery : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestEnv::resetSeams(); }
    void cleanup()
    {
        TestEnv::resetSeams();
        VtlDialogs::setFileAnswerer({});
        LoadShape::shapePickerLibrary = 0;
        LoadShape::shapePickerPage = 0;
    }
    void layoutGridAndSinglePicture();
    void layoutReaderTakesWhatFilesHold();
    void importsWriteOrFail();
    void dialogListsShippedCategories();
    void searchByNameAndLastCategory();
    void categoryLimitsAndNames();
    void deleteRemovesOnlyTheShownCustomEntry();
    void importsFromTheDialog();
    void folderImportPastABrokenPicture_data();
    void folderImportPastABrokenPicture();
    void shapePickerPicksFromShippedLibraries();
};

void TestGallery::layoutGridAndSinglePicture()
{
    TestEnv env;
    const QString folder = env.path("Mycustom/set");
    for (int i = 0; i < 51; ++i)
        QVERIFY(writeFile(QString("%1/p%2.vvg").arg(folder).arg(i, 2, 10, QChar('0')), kSvg));
    QVERIFY(writeFile(folder + "/layout.xml", "old"));
    QFile layoutFile(folder + "/layout.xml");
    QVERIFY(GalleryLayout::writeLayout(layoutFile, QDir(folder).entryInfoList(QDir::Files, QDir::Name), folder));
    GalleryLayout::Layout l = GalleryLayout::read(folder);
    QVERIFY(l.valid);
    QCOMPARE(l.size, QSizeF(700, 800));
    QCOMPARE(l.items.size(), 51);   // layout.xml itself is skipped
    QCOMPARE(l.items.at(0).pos, QPointF(10, 10));
    QCOMPARE(l.items.at(4).pos, QPointF(490, 10));
    QCOMPARE(l.items.at(5).pos, QPointF(10, 100));
    QCOMPARE(l.items.at(49).pos, QPointF(490, 820));
    QCOMPARE(l.items.at(50).pos, QPointF(10, 10));
    QCOMPARE(l.items.at(50).path, folder + "/p50.vvg");

    // A single custom picture: one item at (10, 10). A folder with only the layout: no items.
    QFile single(env.path("Mycustom/layout.xml"));
    QVERIFY(GalleryLayout::writeLayout(single, {}, folder + "/p01.vvg"));
    l = GalleryLayout::read(env.path("Mycustom"));
    QCOMPARE(l.items.size(), 1);
    QCOMPARE(l.items.at(0).path, env.path("Mycustom/p01.vvg"));
    const QString empty = env.path("Mycustom/empty");
    QVERIFY(writeFile(empty + "/layout.xml", ""));
    QFile emptyLayout(empty + "/layout.xml");
    QVERIFY(GalleryLayout::writeLayout(emptyLayout, QDir(empty).entryInfoList(QDir::Files), empty));
    l = GalleryLayout::read(empty);
    QVERIFY(l.valid);
    QCOMPARE(l.size, QSizeF(700, 800));
    QVERIFY(l.items.isEmpty());
}

void TestGallery::layoutReaderTakesWhatFilesHold()
{
    TestEnv env;
    QVERIFY(writeFile(env.path("c/layout.xml"),
                      "<anything height=\"50\"><group><item src=\"a.svg\" y=\"7\"/></group><item src=\"b.svg\" "
                      "x=\"bad\" y=\"3\"/></anything>"));
    GalleryLayout::Layout l = GalleryLayout::read(env.path("c"));
    QVERIFY(l.valid);
    QCOMPARE(l.size, QSizeF(0, 50));
    QCOMPARE(l.items.size(), 2);
    QCOMPARE(l.items.at(0).pos, QPointF(0, 7));
    QCOMPARE(l.items.at(1).path, env.path("c/b.svg"));
    QCOMPARE(l.items.at(1).pos, QPointF(0, 3));
    QVERIFY(writeFile(env.path("d/layout.xml"), "<layout"));
    QVERIFY(!GalleryLayout::read(env.path("d")).valid);
    QVERIFY(!GalleryLayout::read(env.path("none")).valid);
}

void TestGallery::importsWriteOrFail()
{
    TestEnv env;
    QVERIFY(writeFile(env.path("src/a.SVG"), kSvg));
    QVERIFY(writeFile(env.path("src/b.png"), png()));
    QVERIFY(writeFile(env.path("src/broken.png"), "not a picture"));
    QVERIFY(writeFile(env.path("src/noext"), png()));
    const QString custom = env.path("Mycustom");
    QDir().mkpath(custom + "/png");

    // An SVG is copied and never overwritten.
    QVERIFY(GalleryLayout::importPicture(env.path("src/a.SVG"), custom + "/a.SVG", 0));
    QFile copied(custom + "/a.vvg");
    QVERIFY(copied.open(QIODevice::ReadOnly));
    QCOMPARE(copied.readAll(), kSvg);
    QVERIFY(!GalleryLayout::importPicture(env.path("src/a.SVG"), custom + "/a.SVG", 0));

    // Other pictures are drawn into an SVG, overwriting the last import, at the mode's size.
    for (int round = 0; round < 2; ++round)
        QVERIFY(GalleryLayout::importPicture(env.path("src/b.png"), custom + "/b.png", 0));
    QGraphicsSvgItem big(custom + "/b.vvg");
    QVERIFY(big.renderer()->isValid());
    QVERIFY(GalleryLayout::importPicture(env.path("src/b.png"), custom + "/png/x.png", 1));
    QVERIFY(QFile::exists(custom + "/png/x.vvg"));
    QGraphicsSvgItem small(custom + "/png/x.vvg");
    QVERIFY(small.renderer()->isValid());
    QVERIFY(small.boundingRect().width() < big.boundingRect().width());
    QVERIFY(GalleryLayout::importPicture(env.path("src/noext"), custom + "/noext", 0));
    QVERIFY(QFile::exists(custom + "/noext.vvg"));

    // A source that is no picture writes nothing and says so.
    QVERIFY(!GalleryLayout::importPicture(env.path("src/broken.png"), custom + "/broken.png", 0));
    QVERIFY(!QFile::exists(custom + "/broken.vvg"));
    // An output that cannot be written is no success either.
    QVERIFY(!GalleryLayout::importPicture(env.path("src/b.png"), env.path("nofolder/x/b.png"), 0));
}

void TestGallery::dialogListsShippedCategories()
{
    TestEnv env;
    QVERIFY(env.copyFromProgramDir("Extern"));
    QVERIFY(env.copyFromProgramDir("ExternAdd"));
    ImageLibraryDialog dialog;
    QCOMPARE(dialog.libraryBrowser->topLevelItemCount(), 3);
    QCOMPARE(childTexts(dialog.mExternRoot).size(), 15);
    QVERIFY(childTexts(dialog.mExternRoot).contains("阀门"));
    QVERIFY(childTexts(dialog.mExternAddRoot).contains("传感器"));
    QCOMPARE(dialog.mCustomRoot->childCount(), 0);

    // Every shipped category shows its pictures from its own layout file.
    for (QTreeWidgetItem *root : {dialog.mExternRoot, dialog.mExternAddRoot}) {
        for (int i = 0; i < root->childCount(); ++i) {
            dialog.libraryBrowser->setCurrentItem(root->child(i));
            const QList<QGraphicsItem *> pictures = dialog.pictureScene().items();
            QVERIFY2(!pictures.isEmpty(), qPrintable(root->child(i)->text(0)));
            for (QGraphicsItem *p : pictures) {
                auto *svg = dynamic_cast<QGraphicsSvgItem *>(p);
                QVERIFY(svg && svg->renderer()->isValid());
                QVERIFY(QFileInfo(p->data(32).toString()).isAbsolute());
            }
            QCOMPARE(dialog.pictureScene().selectedItems().size(), 1);
        }
    }

    dialog.libraryBrowser->expandAll();
    dialog.libraryBrowser->setCurrentItem(dialog.mExternRoot->child(14));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The shown page starts at its top left, where the layout puts the first picture.
    QGraphicsItem *first = dialog.pictureScene().selectedItems().value(0);
    QVERIFY(first);
    const QRect seen = dialog.imageBrowser->mapFromScene(first->sceneBoundingRect()).boundingRect();
    QVERIFY(dialog.imageBrowser->viewport()->rect().contains(seen));
    englishUi = true;
    ImageLibraryDialog english;
    QCOMPARE(english.mExternRoot->text(0), QString("External gallery"));
    QCOMPARE(english.mExternRoot->child(0)->text(0), QString("Meter"));
    QCOMPARE(english.mExternRoot->child(14)->text(0), QString("Valve"));
    QCOMPARE(english.mExternAddRoot->child(2)->text(0), QString("Sensor"));
}

void TestGallery::searchByNameAndLastCategory()
{
    TestEnv env;
    QVERIFY(env.copyFromProgramDir("Extern"));
    QVERIFY(env.copyFromProgramDir("ExternAdd"));
    QString shown;
    QString pick;   // file name of the picture to choose, empty to cancel
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        auto &g = static_cast<ImageLibraryDialog &>(d);
        shown = g.currentLibPath();
        if (pick.isEmpty())
            return int(QDialog::Rejected);
        for (QGraphicsItem *item : g.pictureScene().items())
            item->setSelected(item->data(32).toString().endsWith(pick));
        g.accept();
        return int(QDialog::Accepted);
    });

    // "/home" (nothing chosen yet) opens the first external category; cancel keeps the path.
    QString last = "/home";
    QCOMPARE(ImageLibraryDialog::choosePicture(nullptr, last), QString());
    QCOMPARE(shown, env.path("Extern/仪表"));
    QCOMPARE(last, QString("/home"));

    // OK returns the picture, remembers it, and the next gallery opens on its category.
    pick = "传感器2.svg";
    shown.clear();
    last = env.path("ExternAdd/传感器/传感器1.svg");
    const QString chosen = ImageLibraryDialog::choosePicture(nullptr, last);
    QCOMPARE(chosen, env.path("ExternAdd/传感器/传感器2.svg"));
    QCOMPARE(last, chosen);
    QCOMPARE(shown, env.path("ExternAdd/传感器"));
    pick.clear();
    ImageLibraryDialog::choosePicture(nullptr, last);
    QCOMPARE(shown, env.path("ExternAdd/传感器"));

    // The search looks at the picture's file name for a category's name.
    last = env.path("Extern/警示灯/警示灯3.svg");
    ImageLibraryDialog::choosePicture(nullptr, last);
    QCOMPARE(shown, env.path("Extern/警示灯"));
    ImageLibraryDialog probe;
    QCOMPARE(probe.findCategoryIndex(probe.mExternRoot, "/x/Extern/y/unknown.svg"), 0);
    QCOMPARE(probe.findCategoryIndex(probe.mExternRoot, "/x/Extern/y/大罐.svg"),
             childTexts(probe.mExternRoot).indexOf("罐"));
}

void TestGallery::categoryLimitsAndNames()
{
    TestEnv env;
    for (int i = 0; i < 20; ++i)
        QDir().mkpath(env.path(QString("Extern/c%1").arg(i, 2, 10, QChar('0'))));
    for (int i = 0; i < 50; ++i)
        QDir().mkpath(env.path(QString("ExternAdd/d%1").arg(i, 2, 10, QChar('0'))));
    QDir().mkpath(env.path("ExternAdd/d30/新风机"));
    englishUi = true;
    ImageLibraryDialog dialog;
    QCOMPARE(dialog.mExternRoot->childCount(), 15);
    QCOMPARE(dialog.mExternAddRoot->childCount(), 50);
    QCOMPARE(dialog.mExternAddRoot->child(44)->text(0), QString("Food production"));
    QCOMPARE(dialog.mExternAddRoot->child(45)->text(0), QString("d45"));
    englishUi = false;

    // "新风机" is sought as "空调".
    TestEnv fans;
    QDir().mkpath(fans.path("ExternAdd/a"));
    QDir().mkpath(fans.path("ExternAdd/新风机"));
    ImageLibraryDialog fan;
    QCOMPARE(fan.findCategoryIndex(fan.mExternAddRoot, "/p/ExternAdd/x/空调机.svg"), 1);
    // A missing category layout is no crash and shows nothing; asking again does nothing.
    fan.libraryBrowser->setCurrentItem(fan.mExternAddRoot->child(0));
    QVERIFY(fan.pictureScene().items().isEmpty());
    QCOMPARE(fan.currentLibPath(), fans.path("ExternAdd/a"));
}

void TestGallery::deleteRemovesOnlyTheShownCustomEntry()
{
    TestEnv env;
    QVERIFY(env.copyFromProgramDir("Extern"));
    QVERIFY(writeFile(env.path("Mycustom/one.vvg"), kSvg));
    QVERIFY(writeFile(env.path("Mycustom/two.vvg"), kSvg));
    QVERIFY(writeFile(env.path("Mycustom/set/a.vvg"), kSvg));
    QVERIFY(writeFile(env.path("keep.txt"), "program folder file"));
    ImageLibraryDialog dialog;
    QCOMPARE(childTexts(dialog.mCustomRoot), QStringList({"one.vvg", "set", "two.vvg"}));

    // Nothing shown yet: nothing to delete.
    dialog.handleDelFileLibrary();
    QVERIFY(QFile::exists(env.path("Mycustom/one.vvg")));

    // A custom picture shown, then a shipped category: Delete removes nothing.
    dialog.libraryBrowser->setCurrentItem(dialog.mCustomRoot->child(0));
    QCOMPARE(dialog.pictureScene().items().size(), 1);
    dialog.libraryBrowser->setCurrentItem(dialog.mExternRoot->child(0));
    dialog.handleDelFileLibrary();
    QVERIFY(QFile::exists(env.path("Mycustom/one.vvg")));
    QVERIFY(QDir(env.path("Extern/仪表")).exists());

    // A tree entry whose path names something outside the custom gallery is never removed.
    auto *stale = new QTreeWidgetItem(dialog.mCustomRoot, {"evil"});
    stale->setData(0, Qt::UserRole, env.path("Mycustom/../keep.txt"));
    auto *empty = new QTreeWidgetItem(dialog.mCustomRoot, {""});
    empty->setData(0, Qt::UserRole, env.path("Mycustom/"));
    for (QTreeWidgetItem *bad : {stale, empty}) {
        dialog.libraryBrowser->setCurrentItem(bad);
        dialog.handleDelFileLibrary();
    }
    QVERIFY(QFile::exists(env.path("keep.txt")));
    QVERIFY(QDir(env.path("Mycustom")).exists());
    QVERIFY(QFile::exists(env.path("Mycustom/two.vvg")));

    // The shown single picture goes, with its tree entry; the others stay.
    dialog.libraryBrowser->setCurrentItem(dialog.mCustomRoot->child(0));
    dialog.handleDelFileLibrary();
    QVERIFY(!QFile::exists(env.path("Mycustom/one.vvg")));
    QVERIFY(QFile::exists(env.path("Mycustom/two.vvg")));
    QVERIFY(dialog.pictureScene().items().isEmpty());
    QVERIFY(!childTexts(dialog.mCustomRoot).contains("one.vvg"));

    // A folder goes whole; the custom gallery goes too once empty, and nothing above it.
    QVERIFY(QFile::remove(env.path("Mycustom/two.vvg")));
    for (int i = 0; i < dialog.mCustomRoot->childCount(); ++i) {
        if (dialog.mCustomRoot->child(i)->text(0) == "set")
            dialog.libraryBrowser->setCurrentItem(dialog.mCustomRoot->child(i));
    }
    QCOMPARE(dialog.pictureScene().items().size(), 1);
    QVERIFY(QFile::remove(env.path("Mycustom/layout.xml")));
    dialog.handleDelFileLibrary();
    QVERIFY(!QDir(env.path("Mycustom/set")).exists());
    QVERIFY(!QDir(env.path("Mycustom")).exists());
    QVERIFY(QFile::exists(env.path("keep.txt")));
}

void TestGallery::importsFromTheDialog()
{
    TestEnv env;
    QVERIFY(writeFile(env.path("in/pics/a.png"), png()));
    QVERIFY(writeFile(env.path("in/pics/b.svg"), kSvg));
    QVERIFY(writeFile(env.path("in/bad.png"), "no"));
    QString answer;
    QStringList starts;
    VtlDialogs::setFileAnswerer([&](const VtlDialogs::FileRequest &r) {
        starts << QDir::cleanPath(r.folder);
        return answer;
    });
    // Nothing chosen yet: the folder the project was opened from; then where a picture file
    // was chosen in another dialog, and after each import where it came from.
    QVERIFY(QDir().mkpath(env.path("project")) && QDir().mkpath(env.path("elsewhere")));
    LastFolder::set(env.path("project/"));
    ImageLibraryDialog dialog;
    QTest::mouseClick(dialog.pushButton, Qt::LeftButton);
    LastFolder::chose(LastFolder::Kind::Picture, env.path("elsewhere/lamp.png"));
    QTest::mouseClick(dialog.addmenu, Qt::LeftButton);
    answer = env.path("in/pics");
    for (int round = 0; round < 2; ++round)
        QTest::mouseClick(dialog.addmenu, Qt::LeftButton);
    QCOMPARE(starts, (QStringList{env.path("project"), env.path("elsewhere"), env.path("elsewhere"), env.path("in")}));
    // Importing the same folder twice adds a second entry of the same name.
    QCOMPARE(childTexts(dialog.mCustomRoot), QStringList({"pics", "pics"}));
    QVERIFY(QFile::exists(env.path("Mycustom/pics/a.vvg")));
    QVERIFY(QFile::exists(env.path("Mycustom/pics/b.vvg")));
    dialog.libraryBrowser->setCurrentItem(dialog.mCustomRoot->child(0));
    QCOMPARE(dialog.pictureScene().items().size(), 2);

    answer = env.path("in/pics/a.png");
    QTest::mouseClick(dialog.pushButton, Qt::LeftButton);
    QCOMPARE(dialog.mCustomRoot->child(2)->text(0), QString("a.vvg"));
    // An import that wrote nothing adds no entry.
    answer = env.path("in/bad.png");
    QTest::mouseClick(dialog.pushButton, Qt::LeftButton);
    QCOMPARE(dialog.mCustomRoot->childCount(), 3);
    QVERIFY(!QFile::exists(env.path("Mycustom/bad.vvg")));
    dialog.libraryBrowser->setCurrentItem(dialog.mCustomRoot->child(2));
    QCOMPARE(dialog.pictureScene().items().size(), 1);
    QCOMPARE(starts.mid(4), (QStringList{env.path("in"), env.path("in/pics")}));
    LastFolder::set(QString());
}

// A folder of four pictures, one of them broken first, in the middle or last: every other one
// is imported, in its own colour, and the new entry shows exactly those.
void TestGallery::folderImportPastABrokenPicture_data()
{
    QTest::addColumn<int>("broken");
    QTest::newRow("the first") << 0;
    QTest::newRow("a middle one") << 2;
    QTest::newRow("the last") << 3;
}

void TestGallery::folderImportPastABrokenPicture()
{
    QFETCH(int, broken);
    TestEnv env;
    const QStringList names{"a", "b", "c", "d"};
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (int i = 0; i < names.size(); ++i) {
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(colours.at(i));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        QVERIFY(writeFile(env.path("in/set/" + names.at(i) + ".png"), i == broken ? QByteArray("no picture") : bytes));
    }
    VtlDialogs::setFileAnswerer([&](const VtlDialogs::FileRequest &) { return env.path("in/set"); });
    ImageLibraryDialog dialog;
    const int entries = dialog.mCustomRoot->childCount();
    QTest::mouseClick(dialog.addmenu, Qt::LeftButton);
    QCOMPARE(dialog.mCustomRoot->childCount(), entries + 1);
    for (int i = 0; i < names.size(); ++i) {
        const QString imported = env.path("Mycustom/set/" + names.at(i) + ".vvg");
        QCOMPARE(QFile::exists(imported), i != broken);
        if (i == broken)
            continue;
        // Drawn in its own colour: the picture is the file's, not a neighbour's.
        QSvgRenderer svg(imported);
        QImage drawn(30, 20, QImage::Format_RGB32);
        drawn.fill(Qt::black);
        QPainter painter(&drawn);
        svg.render(&painter);
        painter.end();
        QCOMPARE(drawn.pixelColor(15, 10), colours.at(i));
    }
    dialog.libraryBrowser->setCurrentItem(dialog.mCustomRoot->child(entries));
    QCOMPARE(dialog.pictureScene().items().size(), names.size() - 1);
    LastFolder::set(QString());
}

void TestGallery::shapePickerPicksFromShippedLibraries()
{
    TestEnv env;
    QVERIFY(env.copyFromProgramDir("shape.nb"));
    QVERIFY(env.copyFromProgramDir("android.nb"));
    QVERIFY(env.copyFromProgramDir("android_new.nb"));
    {
        LoadShape picker;
        QCOMPARE(picker.windowTitle(), QString("外形"));
        QVERIFY(picker.pages().size() >= 2);
        QVERIFY(picker.graphicsView->scene() == picker.pages().at(0));
        VtlDrawScene *page = picker.pages().at(0);
        QVERIFY(page->topLevelItems().size() >= 10);
        // No selection, or several: the picker stays open.
        picker.onSelectSingleItem();
        page->topLevelItems().at(0)->setSelected(true);
        page->topLevelItems().at(1)->setSelected(true);
        picker.onSelectSingleItem();
        QVERIFY(!picker.selectedShape);
        QCOMPARE(picker.result(), 0);
    }
    // The chart dialog's page of "android.nb": a group comes back whole.
    LoadShape::shapePickerLibrary = 1;
    LoadShape::shapePickerPage = 2;
    LoadShape chart;
    QCOMPARE(chart.shownPage(), 2);
    QVERIFY(chart.graphicsView->scene() == chart.pages().at(2));
    QGraphicsItem *dialItem = chart.pages().at(2)->topLevelItems().first();
    QCOMPARE(dialItem->type(), int(QItemGroup::Type));
    dialItem->setSelected(true);
    emit chart.pages().at(2)->SingleClickItem();
    QCOMPARE(chart.result(), int(QDialog::Accepted));
    QVERIFY(chart.selectedShape);
    QCOMPARE(chart.selectedShape->type(), int(QItemGroup::Type));
    auto shapes = [](QGraphicsItem *group) {
        int n = 0;
        for (QGraphicsItem *child : group->childItems())
            n += child->type() < 66533 ? 1 : 0;   // not the editor's handles and lock picture
        return n;
    };
    QVERIFY(shapes(dialItem) >= 13);
    QCOMPARE(shapes(chart.selectedShape), shapes(dialItem));
    QVERIFY(chart.selectedShape->scene() == nullptr);
    delete chart.selectedShape;

    // A page the library does not have shows nothing; a missing library neither.
    LoadShape::shapePickerLibrary = 0;
    LoadShape::shapePickerPage = 99;
    LoadShape beyond;
    QVERIFY(!beyond.graphicsView->scene());
    beyond.onSelectSingleItem();
    QFile::remove(env.path("shape.nb"));
    LoadShape::shapePickerPage = 0;
    LoadShape none;
    QVERIFY(none.pages().isEmpty());

    // The main window's own library is a file of pages too.
    QFile lib(env.path("android_new.nb"));
    QVERIFY(lib.open(QIODevice::ReadOnly));
    QDataStream in(&lib);
    in.setVersion(QDataStream::Qt_4_6);
    qint32 count = 0;
    in >> count;
    QVERIFY(count >= 3);
    for (qint32 i = 0; i < count; ++i) {
        VtlDrawScene scene;
        QVERIFY(SceneStream::readLibraryScene(in, &scene));
        QVERIFY(!scene.topLevelItems().isEmpty());
    }
    QVERIFY(in.atEnd());
}

VTL_TEST_MAIN(TestGallery)
#include "tst_gallery.moc"
