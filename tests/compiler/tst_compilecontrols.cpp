// Whole compiles of screens with the controls that show texts, pictures and alarms: their
// records in ControlPara.dat, their pictures in ControlPixel.dat, the rule that leaves them
// out of the background, a record that cannot be written, and locked controls compiled as
// they would be unlocked.
#include "compilefixture.h"
#include "common/testmain.h"

#include "compiler/compileorder.h"
#include "controls/controlrecords.h"
#include "items/itemkinds.h"
#include "controls/alarmbar/alarmbar.h"
#include "controls/alarmdisplay/alarmitem.h"
#include "controls/chart/chartitem.h"
#include "controls/picturedisplay/imageitem.h"
#include "controls/statictext/statictextitem.h"
#include "controls/switch/switchitem.h"
#include "items/qrectitem.h"
#include "items/vtldrawitembase.h"
#include "format/piclen.h"
#include "format/showpara.h"
#include "items/qelipseitem.h"
#include "items/qpixmapitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

namespace {

// Builds a text item with one entry per language: texts L0, L1 and so on, on red, green and blue
// backs in turn (a fourth would be red again). The colour of a picture thus tells which language
// it was drawn in. The item ends in language 0, and the tests count on a box of 100 by 100 pixels.
StaticTextItem *staticText(int languages, const QPointF &at)
{
    auto *t = new StaticTextItem;
    t->createDefaultPicture();
    StaticTextParams p;
    const QColor backs[3] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    for (int i = 0; i < languages; ++i) {
        StaticTextProperty e;
        e.sText = QStringLiteral("L%1").arg(i);
        e.nFontSize = 12;
        e.sFontColor = QStringLiteral("#000000");
        e.nPattern = 1;
        e.nAlpha = 255;
        e.sBackColor = backs[i % 3].name();
        e.sFrontColor = QStringLiteral("#000000");
        p.entries << e;
    }
    t->setTextParams(p);
    t->changeLanguage(0);
    t->setPos(at);
    return t;
}

// Gives the text of the first direct child named mText, or an empty string when there is none. The
// cast rests on the name alone, so only a QSimpleTextItem may carry that name in the groups passed
// here.
QString textOf(QItemGroup *t)
{
    for (QGraphicsItem *child : t->childItems()) {
        if (VtlItemData::name(child) == QLatin1String("mText"))
            return static_cast<QSimpleTextItem *>(child)->text();
    }
    return QString();
}

// A control whose record never reaches the file.
class UnwrittenControl : public FakeControl
{
public:
    using FakeControl::FakeControl;
    // Raises the error count it is handed and writes nothing, which is how a control tells the
    // compile that its record was refused.
    void compileItem(const ControlContext &, int, int *counter, int) override { ++*counter; }
};

} // namespace

// Qt Test calls each private slot as a test, and a slot ending in _data first fills the rows for
// the slot of the same name. Each test builds its own fixture or environment, so none relies on
// what another one left behind.
class TstCompileControls : public QObject
{
    Q_OBJECT

private slots:
    void twoLanguageStaticText();
    void threeLanguagesPadTheEntries();
    void pictureDisplayStates();
    void alarmTableAndBarPictures();
    void oneLanguageStaticTextByShowPermission();
    void editorAndCompilerAgreeOnSeparateControls();
    void unwrittenRecordFailsTheCompile();
    void backgroundsOfScreensOfEverySizeInTurn();
    void lockedControlsCompileAsUnlocked_data();
    void lockedControlsCompileAsUnlocked();
    void openDonutShowsWhatLiesBeneathIt();
    void picturesLeaveTheSceneAsItWas();
    void everyKindCompilesForTheContextItIsHanded_data();
    void everyKindCompilesForTheContextItIsHanded();
    void controlsOfManySizesTakeTheirOwnPictures();
    void aControlOfTheSizeBeforeItShowsNothingOfThatOne();
    void everyModesPicturesInTheirOrder_data();
    void everyModesPicturesInTheirOrder();
    void numberDisplayPicturesFollowTheModel_data();
    void numberDisplayPicturesFollowTheModel();
};

void TstCompileControls::twoLanguageStaticText()
{
    CompileFixture f;
    f.params.nLanguageCount = 2;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    CompileFixture::addBackground(scene, QColor(0, 0, 255));
    StaticTextItem *text = staticText(2, QPointF(10, 10));
    scene->addItem(text);
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));

    const QByteArray controls = f.read(QStringLiteral("ControlPara.dat"));
    // One record takes 640 bytes, so this size also proves that the blue background shape got no
    // record of its own.
    QCOMPARE(controls.size(), 640);
    QCOMPARE(int(quint8(controls.at(0))), 28);
    QCOMPARE(int(quint8(controls.at(CTL_TEXT_LANGUAGES))), 2);
    QCOMPARE(CompileFixture::u32(controls, CTL_PICTURE_OFFSET), 0u);
    // Two languages of 100 by 100 pixels at two bytes each make 40000 bytes, counted before
    // packing.
    QCOMPARE(CompileFixture::u32(controls, CTL_PICTURE_BYTES), quint32(2 * 100 * 100 * 2));

    const QByteArray lengths = f.read(QStringLiteral("PicLenPara.dat"));
    // In PicLenPara.dat the count of control pictures stands at byte 1600 and their packed lengths
    // start at 2400, four bytes each. The packed lengths of the backgrounds start at byte 0.
    // Unpacking needs both the packed and the raw length of every picture.
    QCOMPARE(CompileFixture::u32(lengths, 1600), 2u);
    const QList<QByteArray> pictures = CompileFixture::unpack(
        f.read(QStringLiteral("ControlPixel.dat")), {CompileFixture::u32(lengths, 2400), CompileFixture::u32(lengths, 2404)},
        {100 * 100 * 2, 100 * 100 * 2});
    QCOMPARE(pictures.size(), 2);
    // Pixels are RGB565 with the low byte first: red 0xF800 is stored as 00 f8, green 0x07E0 as e0
    // 07. The explicit length 2 is needed because the first of these strings starts with a zero
    // byte, where a plain C string would end.
    QCOMPARE(CompileFixture::pixel(pictures.at(0), 100, 2, 2), QByteArray("\x00\xf8", 2));
    QCOMPARE(CompileFixture::pixel(pictures.at(1), 100, 2, 2), QByteArray("\xe0\x07", 2));
    // The background shows what lies under the text; the editor shows language 0 again.
    const QList<QByteArray> backgrounds = CompileFixture::unpack(f.read(QStringLiteral("SheetPixel.dat")),
                                                                 {CompileFixture::u32(lengths, 0)}, {480 * 272 * 2});
    // The text stands at 10,10, so screen point 12,12 is the point 2,2 checked above. Blue,
    // 0x001F, here means that the text was left out of the background.
    QCOMPARE(CompileFixture::pixel(backgrounds.at(0), 480, 12, 12), QByteArray("\x1f\x00", 2));
    QCOMPARE(text->currentLanguage(), 0);
    QCOMPARE(textOf(text), QStringLiteral("L0"));
}

void TstCompileControls::threeLanguagesPadTheEntries()
{
    CompileFixture f;
    f.params.nLanguageCount = 3;
    // The project's current language is 1 while both texts are set to language 0, so the check of
    // currentLanguage below can tell that the compile changed it.
    f.params.nCurrentLanguage = 1;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    scene->addItem(staticText(2, QPointF(0, 0)));
    StaticTextItem *text = staticText(1, QPointF(200, 100));
    scene->addItem(text);
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    // The item was given one entry and the project has three languages: the compile adds the
    // missing entries to the item itself, not just to the file.
    QCOMPARE(text->textParams().entries.size(), 3);
    QCOMPARE(text->currentLanguage(), 1);
    const QByteArray controls = f.read(QStringLiteral("ControlPara.dat"));
    QCOMPARE(controls.size(), 2 * 640);
    for (int n = 0; n < 2; ++n) {
        // Both records must name three languages, whether their item started with two entries or
        // with one, and each then counts 3 * 100 * 100 * 2 = 60000 bytes of pictures.
        QCOMPARE(int(quint8(controls.at(n * 640 + CTL_TEXT_LANGUAGES))), 3);
        QCOMPARE(CompileFixture::u32(controls, n * 640 + CTL_PICTURE_BYTES), quint32(3 * 100 * 100 * 2));
    }
    // The second record's pictures begin where those of the first end, at byte 60000. An offset is
    // thus counted in raw bytes within the screen's pictures, not in packed ones.
    QCOMPARE(CompileFixture::u32(controls, 640 + CTL_PICTURE_OFFSET), quint32(3 * 100 * 100 * 2));
    // Two controls with three languages each make six pictures.
    QCOMPARE(CompileFixture::u32(f.read(QStringLiteral("PicLenPara.dat")), 1600), 6u);
}

void TstCompileControls::pictureDisplayStates()
{
    CompileFixture f;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    auto *display = new ImageItem;
    const QColor colors[3] = {Qt::red, Qt::green, Qt::blue};
    // Writes one plain image per state into the test's own folder and enters its path, so that the
    // compile has real files to load for the states it goes through.
    for (int i = 0; i < 3; ++i) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colors[i]);
        const QString path = f.env.path(QStringLiteral("s%1.png").arg(i));
        image.save(path);
        display->stateEntries.append({QStringLiteral("s%1.png").arg(i), path, 0, qint16(i)});
    }
    // The picture part is 40 by 20 while the image files are 8 by 8: the size of the compiled
    // pictures comes from the part, not from the files.
    auto *part = new QPixmapItem(QPixmap(display->stateEntries.at(0).path), QSize(40, 20));
    part->setPos(20, 30);
    display->addToGroup(part);
    display->displayMode = 1;
    display->switchCondition = 0;
    display->stateCount = 3;
    display->switchInterval = 4;
    scene->addItem(display);
    // Leaves the display in state 2, so that finding state 0 at the end shows that the compile put
    // it there and not that nothing had changed.
    display->changeState(2, 0);
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));

    const QByteArray controls = f.read(QStringLiteral("ControlPara.dat"));
    QCOMPARE(controls.size(), 640);
    QCOMPARE(int(quint8(controls.at(0))), 15);
    QCOMPARE(int(quint8(controls.at(CTL_PICTURE_COUNT))), 3);
    // Three states of 40 by 20 pixels at two bytes each make 4800 bytes.
    QCOMPARE(CompileFixture::u32(controls, CTL_PICTURE_BYTES), quint32(3 * 40 * 20 * 2));
    const QByteArray lengths = f.read(QStringLiteral("PicLenPara.dat"));
    QCOMPARE(CompileFixture::u32(lengths, 1600), 3u);
    const QList<QByteArray> pictures = CompileFixture::unpack(
        f.read(QStringLiteral("ControlPixel.dat")),
        {CompileFixture::u32(lengths, 2400), CompileFixture::u32(lengths, 2404), CompileFixture::u32(lengths, 2408)},
        {40 * 20 * 2, 40 * 20 * 2, 40 * 20 * 2});
    QCOMPARE(pictures.size(), 3);
    // Looks at the centre of each picture, where the fill colour is free of any effect at the
    // edges. Red, green and blue in this order prove that the pictures follow the order of the
    // states.
    QCOMPARE(CompileFixture::pixel(pictures.at(0), 40, 20, 10), QByteArray("\x00\xf8", 2));
    QCOMPARE(CompileFixture::pixel(pictures.at(1), 40, 20, 10), QByteArray("\xe0\x07", 2));
    QCOMPARE(CompileFixture::pixel(pictures.at(2), 40, 20, 10), QByteArray("\x1f\x00", 2));
    // After the compile the editor shows state 0.
    QCOMPARE(display->currentState(), 0);
}

void TstCompileControls::alarmTableAndBarPictures()
{
    CompileFixture f;
    f.params.nLanguageCount = 2;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    auto *alarm = new AlarmItem;
    alarm->info.rowCount = 4;
    alarm->info.showTime = true;
    alarm->info.titleBackColor = QColor(0, 255, 0);
    // The table needs a text entry for each of the two languages; the second gets a message of its
    // own.
    alarm->info.texts.resize(2);
    alarm->info.texts[1].messageText = QStringLiteral("second");
    alarm->createTable(QRectF(10, 10, 200, 100));
    scene->addItem(alarm);
    auto *bar = new AlarmBar;
    bar->createDefaultPicture();
    bar->setPos(300, 150);
    scene->addItem(bar);
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));

    const QByteArray controls = f.read(QStringLiteral("ControlPara.dat"));
    QCOMPARE(controls.size(), 2 * 640);
    // The table and its pictures are grown by 2 on every side, one picture per language.
    const int a = int(quint8(controls.at(0))) == 18 ? 0 : 640;
    // The two records may come in either order: a is the start of the one of kind 18, the table,
    // and b the start of the other, at 0 or 640.
    const int b = 640 - a;
    QCOMPARE(int(quint8(controls.at(b))), 19);
    // The table was created at x 10 with a width of 200, so growing it by 2 on each side gives x 8
    // and width 204.
    QCOMPARE(qFromLittleEndian<qint16>(controls.constData() + a + CTL_X), qint16(8));
    QCOMPARE(qFromLittleEndian<qint16>(controls.constData() + a + CTL_WIDTH), qint16(204));
    // The height grows from 100 to 104, so two languages make 2 * 204 * 104 * 2 = 84864 bytes.
    QCOMPARE(CompileFixture::u32(controls, a + CTL_PICTURE_BYTES), quint32(2 * 204 * 104 * 2));
    // The bar has one picture of 100 by 100 although the project has two languages, which makes
    // three control pictures in all with the two of the table.
    QCOMPARE(CompileFixture::u32(controls, b + CTL_PICTURE_BYTES), quint32(100 * 100 * 2));
    QCOMPARE(CompileFixture::u32(f.read(QStringLiteral("PicLenPara.dat")), 1600), 3u);
    // Back in the editor's language, and the bar shows its sample text.
    QCOMPARE(alarm->currentLanguage(), 0);
    QCOMPARE(textOf(bar), QStringLiteral("Sample Message"));
}

void TstCompileControls::oneLanguageStaticTextByShowPermission()
{
    // With one language the show permission decides alone: a text with it can be hidden on the
    // panel and needs a record and a picture, a text without it is drawn once into the background.
    for (bool permission : {false, true}) {
        CompileFixture f;
        VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
        CompileFixture::addBackground(scene, QColor(0, 0, 255));
        StaticTextItem *text = staticText(1, QPointF(10, 10));
        SecurityInfo security;
        security.bShowEnabled = permission;
        text->setSecurityInfo(security);
        scene->addItem(text);
        QVERIFY(f.compile());
        QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
        // Without the permission the file is there to be read but holds no record, or cannot be
        // read at all; the size is 0 in both cases.
        QCOMPARE(f.read(QStringLiteral("ControlPara.dat")).size(), permission ? 640 : 0);
        const QByteArray lengths = f.read(QStringLiteral("PicLenPara.dat"));
        const QList<QByteArray> backgrounds = CompileFixture::unpack(
            f.read(QStringLiteral("SheetPixel.dat")), {CompileFixture::u32(lengths, 0)}, {480 * 272 * 2});
        // Without the permission the text is part of the background.
        QCOMPARE(CompileFixture::pixel(backgrounds.at(0), 480, 12, 12),
                 permission ? QByteArray("\x1f\x00", 2) : QByteArray("\x00\xf8", 2));
    }
}

void TstCompileControls::editorAndCompilerAgreeOnSeparateControls()
{
    CompileFixture f;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    auto *display = new ImageItem;   // show permission off: still drawn apart
    auto *alarm = new AlarmItem;
    auto *bar = new AlarmBar;
    StaticTextItem *text = staticText(1, QPointF(0, 0));
    // The casts give the list one element type, as the four classes share only their base and the
    // compiler would not find it by itself.
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(display), static_cast<QGraphicsItem *>(alarm),
                                static_cast<QGraphicsItem *>(bar), static_cast<QGraphicsItem *>(text)})
        scene->addItem(item);
    // The scene takes the language count from the project's parameters, while CompileOrder is
    // handed it. Changing the count between the rounds proves that the scene reads it anew on
    // every call.
    for (int languages : {1, 2}) {
        f.params.nLanguageCount = languages;
        for (QGraphicsItem *item : scene->items()) {
            // scene->items() also lists the parts inside a group. The rule is about whole
            // controls, so only items without a parent are compared.
            if (item->parentItem())
                continue;
            QCOMPARE(scene->isSeparateControl(item), CompileOrder::isSeparateControl(item, languages));
        }
        QVERIFY(scene->isSeparateControl(display));
        QVERIFY(scene->isSeparateControl(alarm) && scene->isSeparateControl(bar));
        // The text has no show permission here, so it becomes a separate control only when there
        // is a second language to switch to.
        QCOMPARE(scene->isSeparateControl(text), languages > 1);
    }
}

void TstCompileControls::unwrittenRecordFailsTheCompile()
{
    CompileFixture f;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    scene->addItem(new UnwrittenControl(18, QRectF(10, 10, 50, 50), Qt::red));
    QVERIFY(f.compile());
    // compile() returning true does not mean success: the run came to its end, and the refused
    // record shows in succeeded() and in the message rows.
    QVERIFY(!f.succeeded());
    bool reported = false;
    for (const QString &row : f.rows())
        reported = reported || row.contains(QStringLiteral("记录未能写入"));
    QVERIFY2(reported, qPrintable(f.rows().join('\n')));
}

void TstCompileControls::backgroundsOfScreensOfEverySizeInTurn()
{
    // Backgrounds are drawn over ones stored a few screens earlier: each screen's is its own
    // size and colour, whichever size came before it (same width, same height, or neither).
    CompileFixture f;
    // The order matters: equal sizes follow one another first, then neighbours that share just the
    // width (480 by 272 and 480 by 100), just the height (480 by 272 and 200 by 272), or neither
    // (200 by 272 and 120 by 60).
    const QList<QSize> sizes{{480, 272}, {480, 272}, {480, 272}, {480, 100}, {200, 272}, {480, 272},
                             {480, 100}, {200, 272}, {120, 60}, {480, 272}, {200, 272}, {480, 100}};
    QList<QColor> colors;
    for (int i = 0; i < sizes.size(); ++i) {
        // Each screen gets a colour of its own. With twelve screens the last is 220,35,128, so the
        // parts stay within 0 to 255; more than thirteen screens would need a smaller step.
        colors << QColor(20 * i, 255 - 20 * i, 128);
        VtlDrawScene *scene = f.addScene(QStringLiteral("画面%1").arg(i + 1), 0, sizes.at(i).width(), sizes.at(i).height());
        CompileFixture::addBackground(scene, colors.last());
    }
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    const QByteArray lengths = f.read(QStringLiteral("PicLenPara.dat"));
    QList<quint32> packed;
    QList<int> raw;
    for (int i = 0; i < sizes.size(); ++i) {
        // The packed lengths of the backgrounds are four bytes apart in the order of the screens:
        // that of the third stands at byte 8.
        packed << CompileFixture::u32(lengths, 4 * i);
        raw << sizes.at(i).width() * sizes.at(i).height() * 2;
    }
    const QList<QByteArray> backgrounds = CompileFixture::unpack(f.read(QStringLiteral("SheetPixel.dat")), packed, raw);
    QCOMPARE(backgrounds.size(), sizes.size());
    for (int i = 0; i < sizes.size(); ++i) {
        // The wanted bytes come from a single pixel sent through CompilePictures, so the test does
        // not need its own idea of how the colour parts are cut down to RGB565.
        QImage one(1, 1, QImage::Format_ARGB32_Premultiplied);
        one.fill(colors.at(i));
        const QByteArray color = CompilePictures::imageToRgb565(one);
        const int w = sizes.at(i).width(), h = sizes.at(i).height();
        QCOMPARE(CompileFixture::pixel(backgrounds.at(i), w, 0, 0), color);
        // The last pixel is found with this screen's own width and height. A background left at
        // the size or colour of an earlier screen would fail here even if its first pixel were
        // right.
        QCOMPARE(CompileFixture::pixel(backgrounds.at(i), w, w - 1, h - 1), color);
    }
}

void TstCompileControls::lockedControlsCompileAsUnlocked_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("switch (a picture of its own)") << 0;
    QTest::newRow("static text (drawn into the background)") << 1;
    QTest::newRow("rectangle") << 2;
    // An open ring is drawn over what lies beneath it; a padlock there is the editor's.
    QTest::newRow("rectangle beneath an open ring") << 3;
    QTest::newRow("switch drawn after an open ring") << 4;
}

// The padlock a locked item shows is the editor's: the panel's pictures are the same bytes
// whether the item is locked or not, and the editor still shows the padlock after the compile.
void TstCompileControls::lockedControlsCompileAsUnlocked()
{
    QFETCH(int, which);
    CompileFixture f;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    CompileFixture::addBackground(scene, QColor(0, 0, 160));
    QGraphicsItem *item = nullptr;
    if (which == 0) {
        auto *sw = new SwitchItem;
        sw->createDefaultPicture();
        item = sw;
    } else if (which == 1) {
        item = staticText(1, QPointF(0, 0));
    } else {
        auto *rect = new QRectItem(QRectF(0, 0, 60, 40), nullptr);
        rect->setBackColor(Qt::yellow);
        item = rect;
    }
    // Row 4 compiles a switch beneath the ring, so here the lock could show in the switch's own
    // picture and also in the ring's, which shows what lies under it.
    if (which == 4) {
        auto *sw = new SwitchItem;
        sw->createDefaultPicture();
        item = sw;
    }
    if (which >= 3) {
        // Three quarters of a ring over the item's corner, above it: compiled first.
        auto *chart = new ChartItem;
        // The ring's box reaches from 20,10 to 100,90 and the item is placed at 40,30, so the
        // item's top left corner, where the padlock sits, lies inside that box.
        auto *ring = new QElipseItem(QRectF(QPointF(20, 10), QSizeF(80, 80)));
        ring->setName("mDonut1");
        chart->addToGroup(ring);
        chart->nChartType = 3;
        DonutParams p;
        p.nSpanAngle = 270;
        p.nRadius = 40;
        p.nFillWidth = 6;
        p.sMonitorAddr = "LW6";
        chart->setDonutParams(p);
        scene->addItemWithZ(chart, 5);
    }
    // Qt ignores setSelected on an item that is not selectable, and lockSelection works on the
    // selection, so the flag has to be set before the lock below.
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setPos(40, 30);
    scene->addItemWithZ(item, 1);
    // Joins backgrounds and control pictures, so a padlock drawn into either one changes the
    // result. The files are read at each call, so the first result must be kept before the second
    // compile writes them again.
    const auto pictures = [&f] { return f.read(QStringLiteral("SheetPixel.dat")) + f.read(QStringLiteral("ControlPixel.dat")); };
    QVERIFY(f.compile() && f.succeeded());
    const QByteArray unlocked = pictures();
    // Two empty results would compare equal, so the first one must hold something for the
    // comparison to mean anything.
    QVERIFY(!unlocked.isEmpty());

    item->setSelected(true);
    scene->lockSelection(true);
    scene->clearSelection();
    VtlDrawItemBase *base = VtlDrawScene::drawBase(item);
    // Makes sure that the padlock is really on show before the second compile; without it the
    // equal bytes would prove nothing.
    QVERIFY(base && base->lockIcon && base->lockIcon->isVisible());
    QVERIFY(f.compile() && f.succeeded());
    QCOMPARE(pictures(), unlocked);
    QVERIFY(base->lockIcon && base->lockIcon->isVisible());
    // The padlock must be back at the item's corner too, not just visible.
    QCOMPARE(base->lockIcon->sceneBoundingRect().topLeft(), item->sceneBoundingRect().topLeft());
}

// Each kind that writes a record, as the factory makes it, compiled straight for a context of
// its own (the message display, whose record goes with its text block, has tests of its own): one record of its kind with the picture table of its index and no macro (the
// context's macros are not its), no error; a record the file refuses counts one.
void TstCompileControls::everyKindCompilesForTheContextItIsHanded_data()
{
    QTest::addColumn<int>("code");
    // A kind added here must be one that ItemKinds can create and that writes exactly one record
    // through ControlRecords.
    const int codes[] = {KIND_SWITCH,      KIND_CHART,          KIND_NUMBER,         KIND_DATA_GROUP,
                         KIND_PICTURE,     KIND_ALARM,          KIND_ALARM_BAR,      KIND_ALARM_HISTORY,
                         KIND_FLOW_BLOCK,  KIND_STATIC_TEXT,    KIND_HISTORY_DATA,   KIND_STATIC_PICTURE,
                         KIND_MULTIFUNCTION, KIND_DROPDOWN,     KIND_XY_CURVE,
                         KIND_HISTORY_TREND, KIND_MOVING_TRACK, KIND_TREND};
    for (int code : codes)
        QTest::newRow(qPrintable(QString::number(code))) << code;
}

void TstCompileControls::everyKindCompilesForTheContextItIsHanded()
{
    QFETCH(int, code);
    TestEnv env;
    std::unique_ptr<QItemGroup> control(ItemKinds::create(code));
    QVERIFY(control);
    LocalControlContext project;
    project.macros = {QStringLiteral("m0"), QStringLiteral("m1")};
    project.compiled = {true, true};
    // The two tables are filled at index 3 only, and 3 is the picture index passed to compileItem.
    // A control that used another index would not bring 0x1234 and 0x5678 into its record.
    project.offsets[3] = 0x1234;
    project.sizes[3] = 0x5678;
    CompileState state;
    project.state = &state;
    QByteArray records;
    int errors = 0;
    // While a byte array is set, the records go into it and not into the file. It has to be taken
    // away again before the last call of this test, which is about writing to the file.
    ControlRecords::collectInto(&records);
    control->compileItem(project, 0, &errors, 3);
    ControlRecords::collectInto(nullptr);
    QCOMPARE(errors, 0);
    QCOMPARE(records.size(), int(CONTROL_RECORD_SIZE));
    QCOMPARE(int(quint8(records.at(CTL_KIND))), control->kind());
    // The context names two macros, both compiled. The control uses neither, so flag and index
    // must stay 0 and not pick up the context's first macro.
    QCOMPARE(int(records.at(CTL_MACRO_FLAG)), 0);
    QCOMPARE(int(records.at(CTL_MACRO_INDEX)), 0);
    QCOMPARE(qFromLittleEndian<qint32>(records.constData() + CTL_PICTURE_OFFSET), 0x1234);
    QCOMPARE(qFromLittleEndian<qint32>(records.constData() + CTL_PICTURE_BYTES), 0x5678);

    // Makes a folder with the name of the record file. It cannot be opened as a file, so the write
    // fails, and errors goes from 0 to exactly 1.
    QVERIFY(QDir(env.programFolder()).mkpath(QStringLiteral("compile/ControlPara.dat")));
    control->compileItem(project, 0, &errors, 3);
    QCOMPARE(errors, 1);
}


// Seventy controls of seventy sizes on a screen, two of no width or height among them, and
// a second screen after it: each record points at its own control's picture, the pictures
// follow one another, a control of no size takes no bytes and shifts none, and a second
// compile (its images drawn over the kept ones) gives the same bytes.
void TstCompileControls::controlsOfManySizesTakeTheirOwnPictures()
{
    CompileFixture f;
    // Records are looked up by their place on the screen, since their order in the file is not
    // taken for granted. Every control therefore needs a place that no other has, on either
    // screen.
    QHash<QPoint, QColor> colours;  // a record's place, the colour of its control
    QHash<QPoint, QSize> sizes;
    for (int screen = 0; screen < 2; ++screen) {
        VtlDrawScene *scene = f.addScene(QStringLiteral("画面%1").arg(screen + 1));
        // The first screen gets 72 controls, the second 70: numbers 70 and 71, the two of no size,
        // are on the first one only.
        for (int i = 0; i < 70 + 2 * (1 - screen); ++i) {
            // A grid of ten columns, 48 by 34 pixels a cell. The screen number shifts x by one,
            // which keeps the places of the two screens apart. For i = 23 on the first screen this
            // gives x 144 and y 69.
            const int x = (i % 10) * 48 + screen, y = (i / 10) * 34 + 1;
            // Ten widths times seven heights make seventy sizes on a screen, at most 33 by 16, so
            // no control reaches into the next cell. For i = 23 on the first screen the size is 14
            // by 8.
            qreal w = 5 + (i % 10) * 3 + screen, h = 4 + (i / 10) * 2;
            if (i == 70)
                w = 0.3;
            else if (i == 71)
                h = 0.4;
            const QColor colour((i * 3) % 256, 255 - (i * 3) % 256, (i * 37 + screen * 90) % 256);
            f.addControl(scene, KIND_MOVING_TRACK, QRectF(x, i >= 70 ? 250 : y, w, h), colour);
            colours.insert(QPoint(x, i >= 70 ? 250 : y), colour);
            // The compile is expected to round to the nearest whole pixel: 0.3 and 0.4 become 0,
            // which leaves the control without any pixels.
            sizes.insert(QPoint(x, i >= 70 ? 250 : y), QSize(int(w + 0.5), int(h + 0.5)));
        }
    }
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    const QByteArray records = f.read(QStringLiteral("ControlPara.dat"));
    QCOMPARE(records.size(), (72 + 70) * 640);
    const QByteArray firstPixels = f.read(QStringLiteral("ControlPixel.dat"));
    int record = 0;
    for (int screen = 0; screen < 2; ++screen) {
        const QByteArray stream = f.screenPictureStream(screen);
        QVERIFY(!stream.isEmpty());
        // Offsets start from 0 again on every screen, while the records of both screens run on in
        // one file: next and r are reset here, record is not.
        quint32 next = 0;
        const int count = screen == 0 ? 72 : 70;
        for (int r = 0; r < count; ++r, ++record) {
            const char *at = records.constData() + record * 640;
            const QPoint place(qFromLittleEndian<qint16>(at + CTL_X), qFromLittleEndian<qint16>(at + CTL_Y));
            QVERIFY2(colours.contains(place), qPrintable(QStringLiteral("%1,%2").arg(place.x()).arg(place.y())));
            const QSize size = sizes.value(place);
            // The stand-in control's record: its picture's offset at 8, its bytes at 12.
            const quint32 offset = qFromLittleEndian<quint32>(at + 8);
            const quint32 bytes = qFromLittleEndian<quint32>(at + 12);
            // Each picture must begin right where the one before it ended. A control of no size
            // has the same offset as the one that follows it, since it adds nothing to next.
            QCOMPARE(offset, next);
            QCOMPARE(bytes, quint32(size.width() * size.height() * 2));
            next += bytes;
            // A picture without pixels has no centre to look at; its offset would name a pixel of
            // the next control, or the end of the stream.
            if (bytes == 0)
                continue;
            const QColor c = colours.value(place);
            const quint16 want = quint16(VTL_RGB565(c.rgb()));
            // The centre of a picture of 14 by 8 is pixel 4 * 14 + 7 = 63, so it lies 126 bytes
            // after the picture's offset.
            const int centre = int(offset) + ((size.height() / 2) * size.width() + size.width() / 2) * 2;
            QCOMPARE(qFromLittleEndian<quint16>(stream.constData() + centre), want);
        }
        // Nothing may follow the last picture of the screen, and nothing may be missing from it.
        QCOMPARE(quint32(stream.size()), next);
    }
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    QCOMPARE(f.read(QStringLiteral("ControlPixel.dat")), firstPixels);
}

// Controls of one size, opaque and clear in turn, drawn into the same kept image one after
// another: a clear one's picture shows the screen's colour behind it, none of the control
// drawn before it.
void TstCompileControls::aControlOfTheSizeBeforeItShowsNothingOfThatOne()
{
    CompileFixture f;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    scene->backColor = QColor(250, 250, 0);
    const QList<QColor> colours{Qt::red, Qt::transparent, Qt::green, Qt::transparent, Qt::blue};
    QHash<int, quint16> wanted;  // by x
    // The clear controls stand between the opaque ones, so each of them follows a control of the
    // same size whose colours would show if the kept image were not cleared.
    for (int i = 0; i < colours.size(); ++i) {
        f.addControl(scene, KIND_MOVING_TRACK, QRectF(10 + 40 * i, 20, 12, 10), colours.at(i));
        // A control of alpha 0 paints nothing, so the screen's back colour is wanted in its place.
        const QColor shown = colours.at(i).alpha() ? colours.at(i) : scene->backColor;
        wanted.insert(10 + 40 * i, quint16(VTL_RGB565(shown.rgb())));
    }
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    const QByteArray records = f.read(QStringLiteral("ControlPara.dat"));
    QCOMPARE(records.size(), int(colours.size()) * 640);
    const QByteArray stream = f.screenPictureStream(0);
    for (int r = 0; r < colours.size(); ++r) {
        const char *at = records.constData() + r * 640;
        const int x = qFromLittleEndian<qint16>(at + CTL_X);
        const quint32 offset = qFromLittleEndian<quint32>(at + 8);
        QCOMPARE(qFromLittleEndian<quint32>(at + 12), quint32(12 * 10 * 2));
        // Every pixel of the 12 by 10 is checked, as a rest of the control before could be left
        // anywhere in the picture.
        for (int p = 0; p < 12 * 10; ++p)
            QCOMPARE(qFromLittleEndian<quint16>(stream.constData() + offset + 2 * p), wanted.value(x));
    }
}

// Lets the struct be stored in a QVariant, which addColumn and QFETCH need for a type that Qt does
// not know. It has to stand at global scope and before its first use as a column.
Q_DECLARE_METATYPE(ControlPictureFacts)

// Each kind of control in each of its modes, in a project of two languages whose second is
// current, the control showing its third state in its first language: the states and
// pictures the compile puts it in, in their order, the pictures it renders (each at the
// control's box, grown by the margin of the kinds that draw a frame around it), the language
// entries it makes first, and the kinds drawn into the background, with no record.
void TstCompileControls::everyModesPicturesInTheirOrder_data()
{
    // In calls the first number is the state or picture and the second the language, as the
    // control records them. The last call usually puts the editor's view back and renders nothing,
    // so renders is often smaller than the number of calls.
    QTest::addColumn<int>("kind");
    QTest::addColumn<ControlPictureFacts>("facts");
    QTest::addColumn<QString>("calls");
    QTest::addColumn<int>("renders");
    QTest::addColumn<int>("margin");
    QTest::addColumn<QString>("ensured");
    // Starts from the default facts and lets a row set just the ones it is about.
    const auto facts = [](const std::function<void(ControlPictureFacts &)> &set) {
        ControlPictureFacts f;
        set(f);
        return f;
    };
    // Every switch row carries 3 monitored states and 4 multi-states. Only operations 4 and 5 may
    // follow them, so the other rows also prove that these counts are left alone there.
    const auto sw = [&](int op, int monitor, QVector<int> flicker, int states = 1) {
        return facts([=](ControlPictureFacts &f) {
            f.switchOperation = op;
            f.monitorMode = monitor;
            f.stateFlicker = flicker;
            f.stateCount = states;
            f.monitorStateCount = 3;
            f.multiStateCount = 4;
        });
    };
    const ControlPictureFacts plain;
    // Two states in two languages make four pictures, the ON state before the OFF state. The fifth
    // call goes back to state 2 in language 0, as the control was shown before.
    QTest::newRow("switch, bit, two states") << int(KIND_SWITCH) << sw(0, 1, {0, 0}, 2)
                                            << "All(1,0) All(0,0) All(1,1) All(0,1) All(2,0)" << 4 << 0 << "Ensure(2,2)";
    // A flickering state has a second picture right after its first, which doubles the four to
    // eight.
    QTest::newRow("switch, bit, both flicker") << int(KIND_SWITCH) << sw(0, 1, {1, 1}, 2)
                                              << "All(1,0) Pic(1,0) All(0,0) Pic(0,0) All(1,1) Pic(1,1) All(0,1) Pic(0,1) All(2,0)"
                                              << 8 << 0 << "Ensure(2,2)";
    // Only entry 1 of the flicker list is set, so state 1 alone gets the second picture: four and
    // two more make six.
    QTest::newRow("switch, screen, ON flickers") << int(KIND_SWITCH) << sw(2, 1, {0, 1})
                                                << "All(1,0) Pic(1,0) All(0,0) All(1,1) Pic(1,1) All(0,1) All(2,0)" << 6 << 0
                                                << "Ensure(1,2)";
    QTest::newRow("switch, word, flickers") << int(KIND_SWITCH) << sw(1, 1, {1})
                                           << "All(0,0) Pic(0,0) All(0,1) Pic(0,1) All(2,0)" << 4 << 0 << "Ensure(1,2)";
    QTest::newRow("switch, function") << int(KIND_SWITCH) << sw(3, 0, {}) << "All(0,0) All(0,1) All(2,0)" << 2 << 0
                                     << "Ensure(1,2)";
    // The count comes from monitorStateCount here: three states in two languages make six
    // pictures, all the states of one language before those of the next.
    QTest::newRow("switch, lamp of three states") << int(KIND_SWITCH) << sw(4, 0, {})
                                                 << "All(0,0) All(1,0) All(2,0) All(0,1) All(1,1) All(2,1) All(2,0)" << 6 << 0
                                                 << "Ensure(1,2)";
    QTest::newRow("switch, multi-state of four") << int(KIND_SWITCH) << sw(5, 0, {})
                                                << "All(0,0) All(1,0) All(2,0) All(3,0) All(0,1) All(1,1) All(2,1) All(3,1) All(2,0)"
                                                << 8 << 0 << "Ensure(1,2)";
    const auto chart = [&](int type, bool full = false) {
        return facts([=](ControlPictureFacts &f) {
            f.chartType = type;
            f.donutLineWidth = 4;
            f.donutFullCircle = full;
        });
    };
    // Both pictures of a bar are rendered. For the meter and the rings below, the Pic(1,0) after
    // the first picture only sets the view and is not counted.
    QTest::newRow("chart, bar") << int(KIND_CHART) << chart(0) << "Pic(0,0) Pic(1,0) All(0,0)" << 2 << 0 << "";
    QTest::newRow("chart, meter") << int(KIND_CHART) << chart(2) << "Pic(0,0) Pic(1,0)" << 1 << 0 << "";
    QTest::newRow("chart, open ring") << int(KIND_CHART) << chart(3) << "Pic(0,0) Pic(1,0)" << 1 << 5 << "";
    QTest::newRow("chart, full ring") << int(KIND_CHART) << chart(3, true) << "Pic(0,0) Pic(1,0)" << 1 << 5 << "";
    QTest::newRow("number") << int(KIND_NUMBER) << plain << "Pic(0,0) Pic(1,0) Pic(2,0) All(2,0)" << 3 << 0 << "";
    QTest::newRow("text display") << int(KIND_ASCII) << plain << "Pic(0,0) All(2,0)" << 1 << 0 << "";
    QTest::newRow("date and time") << int(KIND_DATETIME) << plain << "Pic(0,0) All(2,0)" << 1 << 0 << "";
    for (int kind : {int(KIND_DATA_GROUP), int(KIND_XY_CURVE), int(KIND_HISTORY_TREND), int(KIND_TREND)})
        QTest::newRow(qPrintable(QStringLiteral("curve kind %1").arg(kind))) << kind << plain << "Pic(0,0) Pic(1,0)" << 1 << 0 << "";
    // A single picture still gets two calls, one to render it and one to set the view afterwards,
    // and both ask for state 0.
    QTest::newRow("picture, one") << int(KIND_PICTURE) << plain << "All(0,0) All(0,0)" << 1 << 0 << "";
    QTest::newRow("picture, three states") << int(KIND_PICTURE) << facts([](ControlPictureFacts &f) {
        f.multiPicture = true;
        f.pictureStateCount = 3;
    }) << "All(0,0) All(1,0) All(2,0) All(0,0)" << 3 << 0 << "";
    // After the compile the alarm table shows the project's current language, 1, and not language
    // 0 in which it was shown before. The frame adds 2 pixels on each side.
    QTest::newRow("alarm display") << int(KIND_ALARM) << plain << "All(0,0) All(0,1) All(0,1)" << 2 << 2 << "";
    QTest::newRow("alarm history") << int(KIND_ALARM_HISTORY) << plain << "All(0,0) All(0,1) All(0,1)" << 2 << 2 << "";
    QTest::newRow("alarm bar") << int(KIND_ALARM_BAR) << plain << "Pic(0,0) All(0,0)" << 1 << 0 << "";
    QTest::newRow("flow block") << int(KIND_FLOW_BLOCK) << plain << "Pic(0,0) Pic(1,0) Pic(2,0) Pic(0,0)" << 3 << 0 << "";
    // The state goes back to the 2 it had, but the language becomes the project's current one; a
    // switch goes back to its old language as well.
    QTest::newRow("static text") << int(KIND_STATIC_TEXT) << plain << "All(0,0) All(0,1) All(2,1)" << 2 << 0 << "Ensure(1,2)";
    QTest::newRow("history data") << int(KIND_HISTORY_DATA) << plain << "All(0,0) All(0,1) All(0,1)" << 2 << 2 << "Ensure(1,2)";
    QTest::newRow("GIF of three frames") << int(KIND_STATIC_PICTURE) << facts([](ControlPictureFacts &f) {
        f.gifFrameCount = 3;
    }) << "All(0,0) All(1,0) All(2,0) All(0,0)" << 3 << 0 << "";
    QTest::newRow("message display") << int(KIND_MESSAGE) << plain << "Pic(2,0) All(2,1)" << 1 << 0 << "Ensure(1,2)";
    // Two pictures per language, one from each kind of call, make four.
    QTest::newRow("multifunction") << int(KIND_MULTIFUNCTION) << plain << "All(0,0) Pic(0,0) All(0,1) Pic(0,1) All(2,1)" << 4
                                   << 0 << "Ensure(1,2)";
    QTest::newRow("drop-down") << int(KIND_DROPDOWN) << plain << "All(0,0)" << 1 << 0 << "";
    QTest::newRow("moving track") << int(KIND_MOVING_TRACK) << plain << "All(0,0)" << 1 << 0 << "";
    // These kinds are drawn into the background: the compile must not call them for pictures at
    // all, and they have neither record nor rendered picture.
    for (int kind : {int(KIND_ANIMATION), int(KIND_KEYBOARD), int(KIND_SCALE_MARKS), int(KIND_TABLE), int(KIND_SCHEDULER),
                     int(KIND_ROLLER)})
        QTest::newRow(qPrintable(QStringLiteral("background kind %1").arg(kind))) << kind << plain << "" << 0 << 0 << "";
}

void TstCompileControls::everyModesPicturesInTheirOrder()
{
    QFETCH(int, kind);
    QFETCH(ControlPictureFacts, facts);
    QFETCH(QString, calls);
    QFETCH(int, renders);
    QFETCH(int, margin);
    QFETCH(QString, ensured);
    CompileFixture f;
    f.params.nLanguageCount = 2;
    // The current language 1 differs from the language 0 that the control shows, so the last
    // recorded call tells which of the two the compile goes back to.
    f.params.nCurrentLanguage = 1;
    // The history kinds need a collection to compile.
    HisdatalogProperty log;
    log.sDataAddr.sRegName = QStringLiteral("LW");
    log.sDataAddr.nRegIndex = 1;
    log.sDataAddr.bWordAddr = 1;
    log.sDataAddr.sAddrNum = QStringLiteral("310");
    log.sDataAddr.sShowAddr = QStringLiteral("LW310");
    f.settings.vHisdatalog = {log};
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    FakeControl *control = f.addControl(scene, kind, QRectF(20, 30, 40, 30), Qt::red);
    // Facts and shown state must be set before the compile, since it reads them to choose its
    // calls. State 2 differs from the 0 that several kinds are reset to.
    control->facts = facts;
    control->shownState = 2;
    control->shownLanguage = 0;
    QVERIFY2(f.compile(), qPrintable(f.rows().join('\n')));
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    QCOMPARE(control->calls.join(QLatin1Char(' ')), calls);
    QCOMPARE(control->ensured.join(QLatin1Char(' ')), ensured);
    const QByteArray lengths = f.read(QStringLiteral("PicLenPara.dat"));
    QCOMPARE(CompileFixture::u32(lengths, PICLEN_CHUNK_COUNT), quint32(renders));
    const QByteArray records = f.read(QStringLiteral("ControlPara.dat"));
    // A kind without pictures has no record either, and the test ends there.
    QCOMPARE(records.size(), renders ? 640 : 0);
    if (!renders)
        return;
    // The margin counts on both sides: the 40 by 30 control with margin 2 is rendered at 44 by 34,
    // or 2992 bytes, and with margin 5 at 50 by 40, or 4000 bytes.
    const int bytes = (40 + 2 * margin) * (30 + 2 * margin) * 2;
    QCOMPARE(CompileFixture::u32(records, 12), quint32(renders * bytes));
    QList<quint32> chunks;
    for (int i = 0; i < renders; ++i)
        chunks << CompileFixture::u32(lengths, PICLEN_CHUNKS + 4 * i);
    // Unpacks each chunk against the same raw size, as all the pictures of one control have its
    // box.
    QCOMPARE(CompileFixture::unpack(f.read(QStringLiteral("ControlPixel.dat")), chunks, QList<int>(renders, bytes)).size(), renders);
}

// The number display's normal, high and low pictures are three on most models; on the 7-inch
// and the 5-inch H the panel draws the three from one.
void TstCompileControls::numberDisplayPicturesFollowTheModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("calls");
    QTest::addColumn<int>("renders");
    // The models differ in name only; the test uses the same screen size and controls for all of
    // them, so a change in the calls can come from nothing but the name.
    QTest::newRow("4.3-inch") << "RMX043" << "Pic(0,0) Pic(1,0) Pic(2,0) All(2,0)" << 3;
    QTest::newRow("5-inch") << "RMX050" << "Pic(0,0) Pic(1,0) Pic(2,0) All(2,0)" << 3;
    QTest::newRow("5-inch H") << "RMX050H" << "Pic(0,0) All(2,0)" << 1;
    QTest::newRow("7-inch") << "RMX070" << "Pic(0,0) All(2,0)" << 1;
}

void TstCompileControls::numberDisplayPicturesFollowTheModel()
{
    QFETCH(QString, model);
    QFETCH(QString, calls);
    QFETCH(int, renders);
    CompileFixture f;
    // The name has to be set before compile(), which takes the model from the parameters.
    f.params.sModelName = model;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"), 0, 800, 480);
    FakeControl *first = f.addControl(scene, KIND_NUMBER, QRectF(20, 30, 40, 30), Qt::red);
    // The second control has another size, so that the byte counts below tell the two records
    // apart.
    FakeControl *second = f.addControl(scene, KIND_NUMBER, QRectF(100, 30, 50, 20), Qt::blue);
    for (FakeControl *c : {first, second})
        c->shownState = 2;
    QVERIFY2(f.compile() && f.succeeded(), qPrintable(f.rows().join('\n')));
    QCOMPARE(first->calls.join(QLatin1Char(' ')), calls);
    QCOMPARE(second->calls.join(QLatin1Char(' ')), calls);
    // Both controls render their own pictures, none shared: six in all on the models with three,
    // two on the others.
    QCOMPARE(CompileFixture::u32(f.read(QStringLiteral("PicLenPara.dat")), PICLEN_CHUNK_COUNT), quint32(2 * renders));
    const QByteArray records = f.read(QStringLiteral("ControlPara.dat"));
    QCOMPARE(records.size(), 2 * 640);
    // Each record holds the bytes of its own control's pictures, the later-placed one first.
    QCOMPARE(CompileFixture::u32(records, 12), quint32(renders * 50 * 20 * 2));
    // For three pictures the records hold 3 * 50 * 20 * 2 = 6000 bytes and 3 * 40 * 30 * 2 = 7200
    // bytes.
    QCOMPARE(CompileFixture::u32(records, 640 + 12), quint32(renders * 40 * 30 * 2));
}

VTL_TEST_MAIN(TstCompileControls)
// A ring chart open on one side is drawn over what lies beneath it: its picture shows the
// shape under it around the ring, where every other control's picture shows the control alone.
void TstCompileControls::openDonutShowsWhatLiesBeneathIt()
{
    CompileFixture f;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    // The shape covers 0,0 to 200,200 and the ring's box 40,50 to 120,130, so there is yellow
    // behind every part of the ring.
    auto *under = new QRectItem(QRectF(0, 0, 200, 200), nullptr);
    under->setBackColor(Qt::yellow);
    scene->addItemWithZ(under, 1);
    auto *chart = new ChartItem;
    auto *ring = new QElipseItem(QRectF(QPointF(40, 50), QSizeF(80, 80)));
    ring->setName("mDonut1");
    chart->addToGroup(ring);
    chart->nChartType = 3;
    DonutParams p;   // three quarters of a ring
    p.nSpanAngle = 270;
    p.nRadius = 40;
    p.nFillWidth = 6;
    p.sMonitorAddr = "LW6";
    chart->setDonutParams(p);
    scene->addItemWithZ(chart, 2);
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));

    const QByteArray controls = f.read(QStringLiteral("ControlPara.dat"));
    QCOMPARE(int(quint8(controls.at(0))), 11);
    const int w = qFromLittleEndian<quint16>(controls.constData() + CTL_WIDTH);
    const int h = qFromLittleEndian<quint16>(controls.constData() + CTL_HEIGHT);
    // The picture may be larger than the ring's 80 by 80 box because of its margin. The size is
    // therefore read from the record, and the unpacking below uses it for the raw length.
    QVERIFY(w >= 80 && h >= 80);
    const QByteArray lengths = f.read(QStringLiteral("PicLenPara.dat"));
    const QList<QByteArray> pictures = CompileFixture::unpack(f.read(QStringLiteral("ControlPixel.dat")),
                                                              {CompileFixture::u32(lengths, 2400)}, {w * h * 2});
    // Yellow is 0xFFE0 in RGB565, stored with the low byte first as e0 ff.
    QCOMPARE(pictures.size(), 1);
    // The corner lies outside the ring: the shape beneath shows there.
    QCOMPARE(CompileFixture::pixel(pictures.at(0), w, 1, 1), QByteArray("\xe0\xff", 2));
}

// Each picture is drawn from the items it shows, with no item hidden or shown for it: a
// control's picture shows the control alone (not the control over it, nor the shape under
// it), one hidden in the editor is drawn as nothing, the background leaves the controls out;
// and afterwards every item shows, hides and stacks as before, and the scene has nothing to
// redraw.
void TstCompileControls::picturesLeaveTheSceneAsItWas()
{
    CompileFixture f;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    CompileFixture::addBackground(scene, QColor(0, 0, 160));
    auto *shape = new QRectItem(QRectF(0, 0, 60, 40), nullptr);
    shape->setBackColor(Qt::yellow);
    // The shape covers 100,100 to 160,140, the red control 90,90 to 130,130 and the green one
    // 110,110 to 150,150: each overlaps the other two, with areas left where only one of them
    // lies.
    shape->setPos(100, 100);
    scene->addItemWithZ(shape, 1);
    FakeControl *below = f.addControl(scene, KIND_DROPDOWN, QRectF(90, 90, 40, 40), Qt::red);
    below->setZValue(2);
    FakeControl *above = f.addControl(scene, KIND_DROPDOWN, QRectF(110, 110, 40, 40), Qt::green);
    above->setZValue(3);
    FakeControl *hidden = f.addControl(scene, KIND_DROPDOWN, QRectF(300, 20, 20, 20), Qt::magenta);
    hidden->setZValue(4);
    hidden->setVisible(false);
    // Delivers the change signals of the set-up before the spy is made; otherwise they would be
    // counted as redraws caused by the compile.
    QCoreApplication::processEvents();

    struct State
    {
        QGraphicsItem *item;
        bool visible;
        qreal z;
        QPointF pos;
        bool operator==(const State &o) const
        {
            return item == o.item && visible == o.visible && z == o.z && pos == o.pos;
        }
    };
    // Qt lists the items by their stacking, so comparing two such lists in order also finds items
    // that changed places without a change of z.
    const auto states = [scene] {
        QList<State> out;
        for (QGraphicsItem *item : scene->items())
            out.append({item, item->isVisible(), item->zValue(), item->pos()});
        return out;
    };
    const QList<State> before = states();
    QSignalSpy redraws(scene, &QGraphicsScene::changed);
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    // QGraphicsScene sends changed from the event loop, not at once. Without this turn the spy
    // could stay empty although the compile had touched the scene.
    QCoreApplication::processEvents();
    QVERIFY(states() == before);
    QCOMPARE(redraws.count(), 0);
    // A compile is not an edit, so the project must still count as saved.
    QVERIFY(f.project.saved);

    const auto color = [](const QColor &c) {
        QImage one(1, 1, QImage::Format_ARGB32_Premultiplied);
        one.fill(c);
        return CompilePictures::imageToRgb565(one);
    };
    // The records' order: the overlapping ones by z, their pictures in that order.
    const QByteArray lengths = f.read(QStringLiteral("PicLenPara.dat"));
    const QList<QByteArray> pictures = CompileFixture::unpack(
        f.read(QStringLiteral("ControlPixel.dat")),
        {CompileFixture::u32(lengths, 2400), CompileFixture::u32(lengths, 2404), CompileFixture::u32(lengths, 2408)},
        {40 * 40 * 2, 40 * 40 * 2, 20 * 20 * 2});
    QCOMPARE(pictures.size(), 3);
    // Where the green control and the yellow shape lie over the red one, its picture is red.
    QCOMPARE(CompileFixture::pixel(pictures.at(0), 40, 35, 35), color(Qt::red));
    // Point 15,15 of the control at 90,90 is screen point 105,105, on the yellow shape and clear
    // of the green control. The point 35,35 checked above is 125,125, where all three lie.
    QCOMPARE(CompileFixture::pixel(pictures.at(0), 40, 15, 15), color(Qt::red));
    // The green control's first pixel lies over both red and yellow, its last one over the empty
    // background; both must be plain green.
    QCOMPARE(CompileFixture::pixel(pictures.at(1), 40, 0, 0), color(Qt::green));
    QCOMPARE(CompileFixture::pixel(pictures.at(1), 40, 39, 39), color(Qt::green));
    // The hidden control still has its picture and its place in the order, but none of its colour.
    QVERIFY(CompileFixture::pixel(pictures.at(2), 20, 10, 10) != color(Qt::magenta));
    const QByteArray background = CompileFixture::unpack(f.read(QStringLiteral("SheetPixel.dat")),
                                                         {CompileFixture::u32(lengths, 0)}, {480 * 272 * 2})
                                      .value(0);
    // Point 95,95 lies in the red control but outside the yellow shape, so only the blue of the
    // screen may show.
    QCOMPARE(CompileFixture::pixel(background, 480, 95, 95), color(QColor(0, 0, 160)));
    QCOMPARE(CompileFixture::pixel(background, 480, 155, 135), color(Qt::yellow));
    // Point 145,135 is under the green control, where the background must show the yellow shape as
    // it does at 155,135, which no control covers.
    QCOMPARE(CompileFixture::pixel(background, 480, 145, 135), color(Qt::yellow));
    QCOMPARE(CompileFixture::pixel(background, 480, 310, 30), color(QColor(0, 0, 160)));
}

#include "tst_compilecontrols.moc"
