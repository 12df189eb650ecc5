// The flow block, the GIF display and the background controls in a whole compile: the
// records they write, the pictures the GIF and the flow block get, and what is drawn into the
// screen's background instead.
#include "compiler/compilefixture.h"
#include "common/testmain.h"
#include "controls/animation/animationitem.h"
#include "controls/flowblock/flowblockitem.h"
#include "controls/gifdisplay/staticpictureitem.h"
#include "controls/keyboard/keyboarditem.h"
#include "controls/recipeselector/rcipeitem.h"
#include "controls/scalemarks/calibrationitem.h"
#include "controls/gifwriter.h"
#include "core/projectinfo.h"
#include "format/flowblockpara.h"
#include "format/gifpara.h"
#include "format/piclen.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/vtlitemdata.h"
#include "project/pictureexport.h"

namespace {

// Gives the two bytes in the order the pixel files store them, low byte first: a 16-bit value of
// 0x1234 becomes 34 12. The pixel checks compare these bytes directly, so swapping the two appends
// would break them all.
QByteArray rgb565(const QColor &c)
{
    const quint16 v = VTL_RGB565(quint32(c.rgba()));
    return QByteArray().append(char(v & 0xff)).append(char(v >> 8));
}

// Steps through the bytes one whole record at a time and returns the first record whose leading
// byte is the kind. An incomplete record at the end is never looked at, and an empty array means
// no match. The cast to quint8 keeps kinds above 127 from comparing as negative numbers.
QByteArray recordOfKind(const QByteArray &records, int kind)
{
    for (int at = 0; at + CONTROL_RECORD_SIZE <= records.size(); at += CONTROL_RECORD_SIZE) {
        if (quint8(records.at(at)) == kind)
            return records.mid(at, CONTROL_RECORD_SIZE);
    }
    return QByteArray();
}

} // namespace

// Each test builds its own CompileFixture, so no project, scene or output file carries over from
// one to the next and they can run in any order.
class TstMiscControlsCompile : public QObject
{
    Q_OBJECT

private slots:
    void gifAndFlowBlockPictures();
    void backgroundControlsWriteNoRecord();
    void aFailedRecordWriteFailsTheCompile();
    void packedKeyAndGifPictures();
};

void TstMiscControlsCompile::gifAndFlowBlockPictures()
{
    CompileFixture f;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    const QString gifPath = f.env.path(QStringLiteral("thirty.gif"));
    // Thirty frames are more than the twelve the record is expected to hold, so the compile has to
    // pick among them.
    QVERIFY(GifWriter::writeGif(gifPath, 30));

    auto *gif = new QStaticPictureItem;
    auto *frame = new QRectItem(QRectF(0, 0, 20, 20), nullptr);
    frame->setBackColor(Qt::black);
    frame->setLineType(0);
    gif->addToGroup(frame);
    // The bitmap starts out white, while the checks below expect the colours of the GIF's own
    // frames, both in the compiled pictures and in this item afterwards.
    QPixmap white(20, 20);
    white.fill(Qt::white);
    gif->addToGroup(new QPixmapItem(white, QSize(20, 20)));
    gif->para.gifPath = gifPath;
    gif->setPos(200, 100);
    scene->addItem(gif);

    auto *flow = new FlowBlockItem;
    FlowBlockParams p;
    // Front and back are given the same colour within the flow and within the pipe. A sampled
    // pixel is then plain red or plain blue, whichever of the pair painted it.
    p.flowBackColor = QStringLiteral("255+0+0");
    p.flowFrontColor = QStringLiteral("255+0+0");
    p.pipeBackColor = QStringLiteral("0+0+255");
    p.pipeFrontColor = QStringLiteral("0+0+255");
    p.frameColor = QStringLiteral("0+0+0");
    p.pattern = 1;
    p.orientation = 1;
    p.speed = 4;
    p.blockCount = 1;
    p.noFrame = true;
    flow->setFlowParams(p);
    // The 30 x 10 size fixes the numbers checked later: three segments of 10 pixels, and 30 * 10 *
    // 2 = 600 bytes for a phase.
    auto *seed = new QRectItem(QRectF(10, 10, 30, 10), nullptr);
    seed->setName(QStringLiteral("Flow0"));
    flow->addToGroup(seed);
    flow->changeStatePicture(0, 0);
    scene->addItem(flow);

    // Both checks are needed: compile() can return true for a compile that reports failure, as
    // aFailedRecordWriteFailsTheCompile shows.
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));

    const QByteArray records = f.read(QStringLiteral("ControlPara.dat"));
    QCOMPARE(records.size(), 2 * CONTROL_RECORD_SIZE);
    // The records are found by kind because the test does not assume which of the two controls is
    // compiled first.
    const QByteArray g = recordOfKind(records, KIND_STATIC_PICTURE);
    const QByteArray b = recordOfKind(records, KIND_FLOW_BLOCK);
    QVERIFY(!g.isEmpty() && !b.isEmpty());
    QCOMPARE(CompileFixture::u32(g, CTL_GIF_FRAMES), 12u);
    // The byte count covers all pictures of the control before packing: 12 * 800 = 9600 for the
    // GIF and 3 * 600 = 1800 for the flow block.
    QCOMPARE(CompileFixture::u32(g, CTL_PICTURE_BYTES), 12u * 20 * 20 * 2);
    QCOMPARE(CompileFixture::u32(b, CTL_PICTURE_BYTES), 3u * 30 * 10 * 2);
    QCOMPARE(qint16(qFromLittleEndian<quint16>(b.constData() + CTL_FLOW_SPEED)), qint16(4));

    // The control pictures in compile order: 12 GIF frames and the 3 flow phases.
    const QByteArray lengths = f.read(QStringLiteral("PicLenPara.dat"));
    // In this file the number of control pictures stands at byte 1600 and their packed lengths
    // start at byte 2400, four bytes each.
    QCOMPARE(CompileFixture::u32(lengths, 1600), 15u);
    // The control whose pictures start at offset 0 came first. With the GIF first, pictures 0 to
    // 11 are its frames and 12 to 14 the flow phases; otherwise the phases are 0 to 2 and the
    // frames 3 to 14.
    const bool gifFirst = CompileFixture::u32(g, CTL_PICTURE_OFFSET) == 0;
    QList<quint32> chunkLengths;
    QList<int> sizes;
    for (int k = 0; k < 15; ++k) {
        chunkLengths << CompileFixture::u32(lengths, 2400 + 4 * k);
        const bool isGif = gifFirst ? k < 12 : k >= 3;
        // Unpacking needs the full size of each picture beside its packed length, and the two
        // lists must follow the same order as the pictures in the file.
        sizes << (isGif ? 20 * 20 * 2 : 30 * 10 * 2);
    }
    const QList<QByteArray> pictures = CompileFixture::unpack(f.read(QStringLiteral("ControlPixel.dat")), chunkLengths, sizes);
    QCOMPARE(pictures.size(), 15);
    const int gifAt = gifFirst ? 0 : 3;
    const int flowAt = gifFirst ? 12 : 0;
    // Frame k of the twelve is frame (30 / 12) x k of the file.
    for (int k = 0; k < 12; ++k)
        QCOMPARE(CompileFixture::pixel(pictures.at(gifAt + k), 20, 10, 10), rgb565(GifWriter::frameColor(2 * k)));
    // Phase p paints segment j in the pipe colour when (p + j) mod 3 is 2; segments are 10 wide.
    for (int phase = 0; phase < 3; ++phase) {
        // Blue moves one segment to the left with each phase: segment 2 in phase 0, segment 1 in
        // phase 1, segment 0 in phase 2. The samples at x = 5, 15 and 25 are the middles of the
        // segments.
        for (int j = 0; j < 3; ++j) {
            const QColor expected = (phase + j) % 3 == 2 ? QColor(0, 0, 255) : QColor(255, 0, 0);
            QCOMPARE(CompileFixture::pixel(pictures.at(flowAt + phase), 30, 10 * j + 5, 5), rgb565(expected));
        }
    }
    // The editor shows phase 0 and the first frame again.
    QCOMPARE(CompileFixture::pixel(pictures.at(flowAt), 30, 25, 5), rgb565(QColor(0, 0, 255)));
    // The cast is unchecked and relies on the bitmap being the last child of the group, as it was
    // when added after the frame.
    QImage shown = static_cast<QPixmapItem *>(gif->childItems().last())->pixmap().toImage();
    QCOMPARE(shown.pixelColor(10, 10), GifWriter::frameColor(0));
}

void TstMiscControlsCompile::backgroundControlsWriteNoRecord()
{
    CompileFixture f;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    // The screen is blue and every control gets a colour of its own, so a sampled pixel tells
    // which control was drawn there.
    CompileFixture::addBackground(scene, QColor(0, 0, 255));
    const auto part = [](const QRectF &r, const QColor &c, const QString &name) {
        auto *rect = new QRectItem(r, nullptr);
        rect->setBackColor(c);
        rect->setLineType(0);
        rect->setName(name);
        return rect;
    };
    auto *key = new KeyBoardItem;
    key->addToGroup(part(QRectF(10, 10, 30, 20), QColor(255, 0, 0), QStringLiteral("mFramRect")));
    scene->addItem(key);
    auto *recipe = new QRcipeItem;
    recipe->addToGroup(part(QRectF(100, 10, 30, 20), QColor(0, 255, 0), QString()));
    scene->addItem(recipe);
    auto *scale = new CalibrationItem;
    scale->addToGroup(part(QRectF(200, 10, 30, 20), QColor(255, 255, 0), QStringLiteral("MainLine")));
    scene->addItem(scale);
    auto *animation = new AnimationItem;
    // The animation's rectangle sits one group deeper than those of the other controls, so it
    // appears only if nested groups are drawn too.
    auto *picture = new QItemGroup;
    picture->setData(VtlItemData::Name, QStringLiteral("mMain"));
    picture->addToGroup(part(QRectF(300, 10, 30, 20), QColor(255, 0, 255), QString()));
    animation->addToGroup(picture);
    scene->addItem(animation);
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    QVERIFY(f.read(QStringLiteral("ControlPara.dat")).isEmpty());
    const QByteArray lengths = f.read(QStringLiteral("PicLenPara.dat"));
    QCOMPARE(CompileFixture::u32(lengths, 1600), 0u);
    // The length of the single screen background is the first entry of the file, and unpacked it
    // must fill 480 x 272 pixels of two bytes.
    const QList<QByteArray> backgrounds = CompileFixture::unpack(f.read(QStringLiteral("SheetPixel.dat")),
                                                                 {CompileFixture::u32(lengths, 0)}, {480 * 272 * 2});
    QCOMPARE(backgrounds.size(), 1);
    // Each sample lies 10 pixels inside its rectangle: x = 20 falls in the key's span of 10 to 40.
    // The last one, at x = 400, is to the right of all four, which end at 330, and must still show
    // the screen's blue.
    QCOMPARE(CompileFixture::pixel(backgrounds.at(0), 480, 20, 20), rgb565(QColor(255, 0, 0)));
    QCOMPARE(CompileFixture::pixel(backgrounds.at(0), 480, 110, 20), rgb565(QColor(0, 255, 0)));
    QCOMPARE(CompileFixture::pixel(backgrounds.at(0), 480, 210, 20), rgb565(QColor(255, 255, 0)));
    QCOMPARE(CompileFixture::pixel(backgrounds.at(0), 480, 310, 20), rgb565(QColor(255, 0, 255)));
    QCOMPARE(CompileFixture::pixel(backgrounds.at(0), 480, 400, 20), rgb565(QColor(0, 0, 255)));
}

void TstMiscControlsCompile::aFailedRecordWriteFailsTheCompile()
{
    CompileFixture f;
    // The compile writes into a fresh folder: a control of the screen before plants the
    // obstacle while the compile runs, so that the flow block's record is the one refused.
    struct Obstacle : FakeControl
    {
        using FakeControl::FakeControl;
        QString target;
        // Creates a directory under the very name of the record file, so the file can no longer be
        // opened for writing.
        void compileItem(const ControlContext &, int, int *, int) override { QDir().mkpath(target); }
    };
    auto *obstacle = new Obstacle(12, QRectF(0, 0, 10, 10), Qt::red);
    obstacle->target = f.file(QStringLiteral("ControlPara.dat"));
    f.addScene(QStringLiteral("画面1"))->addItem(obstacle);
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面2"));
    auto *flow = new FlowBlockItem;
    auto *seed = new QRectItem(QRectF(10, 10, 30, 10), nullptr);
    seed->setName(QStringLiteral("Flow0"));
    flow->addToGroup(seed);
    scene->addItem(flow);
    QVERIFY(f.compile());
    QVERIFY(!f.succeeded());
    // The messages must name the second screen's controls and say that the record could not be
    // written, which ties the failure to the flow block and not to the obstacle's screen.
    QVERIFY2(f.rows().join('\n').contains(QStringLiteral("画面2的控件")), qPrintable(f.rows().join('\n')));
    QVERIFY2(f.rows().join('\n').contains(QStringLiteral("记录未能写入")), qPrintable(f.rows().join('\n')));
}

void TstMiscControlsCompile::packedKeyAndGifPictures()
{
    CompileFixture f;
    ProjectInfo &info = *(f.project.projectInfo = new ProjectInfo);
    PictureExport pictures(f.project);
    // The name is set after the PictureExport is built and still has to appear in the packed
    // paths, so it must be read when pictures are collected.
    info.sProjectName = QStringLiteral("Line1");
    const QString png = f.env.path(QStringLiteral("key.png"));
    QImage image(6, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(png));
    const QString gifPath = f.env.path(QStringLiteral("five.gif"));
    QVERIFY(GifWriter::writeGif(gifPath, 5));

    KeyBoardItem key;
    key.addToGroup(new QRectItem(QRectF(0, 0, 30, 20), nullptr));
    key.params.keyPicture = png;
    // One map goes through every collect and restore call. The restores at the end get the same
    // map the collects were given, and must bring back both original paths.
    QMap<QString, QString> renames;
    // A key that shows no picture packs none.
    pictures.collectItemPictures(&key, renames);
    QCOMPARE(key.params.keyPicture, png);
    key.params.usePicture = true;
    pictures.collectItemPictures(&key, renames);
    QVERIFY2(key.params.keyPicture.startsWith(QStringLiteral("Picture/Line1/")), qPrintable(key.params.keyPicture));
    QStaticPictureItem gif;
    gif.addToGroup(new QRectItem(QRectF(0, 0, 30, 20), nullptr));
    gif.para.gifPath = gifPath;
    pictures.collectItemPictures(&gif, renames);
    QVERIFY2(gif.para.gifPath.endsWith(QStringLiteral(".gif")) && gif.para.gifPath.startsWith(QStringLiteral("Picture/Line1/")),
             qPrintable(gif.para.gifPath));
    pictures.restoreItemPictures(&key, renames);
    pictures.restoreItemPictures(&gif, renames);
    // The full original paths must return exactly, so that packing leaves the open project
    // pointing at the user's own files.
    QCOMPARE(key.params.keyPicture, png);
    QCOMPARE(gif.para.gifPath, gifPath);
}

VTL_TEST_MAIN(TstMiscControlsCompile)
#include "tst_misccontrols_compile.moc"
