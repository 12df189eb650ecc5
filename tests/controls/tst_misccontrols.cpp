// The flow block, GIF display, keyboard key, recipe selector, scale marks and animation:
// streams byte for byte, copies, damaged streams, the pictures they show and the records the
// flow block and the GIF display compile. Built once more with AddressSanitizer (asan label).
#include "common/testenv.h"
#include "common/testmain.h"
#include "common/testbytes.h"
#include "controls/animation/animationitem.h"
#include "controls/controlcontext.h"
#include "controls/flowblock/flowblockitem.h"
#include "controls/gifdisplay/gifframes.h"
#include "controls/gifdisplay/staticpictureitem.h"
#include "controls/keyboard/keyboarditem.h"
#include "controls/recipeselector/rcipeitem.h"
#include "controls/scalemarks/calibrationitem.h"
#include "core/colortext.h"
#include "core/compiledaddr.h"
#include "core/globals.h"
#include "core/vtlstream.h"
#include "format/flowblockpara.h"
#include "format/gifpara.h"
#include "items/itemstream.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/vectorpicture.h"
#include "items/vtlitemdata.h"
#include "controls/gifwriter.h"

#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <QtEndian>
#include <QtTest>

#include <sys/resource.h>

#include <memory>

namespace {

// Takes the group base class, so one helper serves all the controls tested here. Pinning the
// stream version on both the writing and the reading side is what makes the byte comparisons in
// the stream and clone tests meaningful.
QByteArray savedMisccontrols(QItemGroup &item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    pinStreamVersion(out);
    item.save(out);
    return bytes;
}

// Reads one item of the given code and hands it over as T. A null result means either that the
// stream was refused or that the item was of another type; in the second case the item is deleted
// here, as nobody else owns it. The status, taken right after the read, tells the two apart.
template <class T>
std::unique_ptr<T> reloaded(const QByteArray &bytes, int code, QDataStream::Status *status = nullptr)
{
    QDataStream in(bytes);
    pinStreamVersion(in);
    QGraphicsItem *item = ItemStream::readItem(in, code);
    if (status)
        *status = in.status();
    T *typed = dynamic_cast<T *>(item);
    if (!typed)
        delete item;
    return std::unique_ptr<T>(typed);
}



// Gives the bytes an address should have inside a compiled record, made by the same compile() call
// with use kind 1 and data code 8. The flow block and GIF tests compare a slice of CADDR_SIZE
// bytes of their records with it, so a control that passes other use values may fail there.
QByteArray compiledAddress(PlcAddress address)
{
    AddrUseInfo use;
    use.nUseKind = 1;
    use.nDataCode = 8;
    compiled_addr a;
    address.compile(a, use, AddressCompileContext::none());
    QByteArray bytes(CADDR_SIZE, '\0');
    std::memcpy(bytes.data(), &a, CADDR_SIZE);
    return bytes;
}

// Every cut of a stream is refused whole: no control, the stream marked, no crash.
template <class T>
void expectEveryCutRefused(const QByteArray &bytes, int code)
{
    // The step of 3 keeps long streams affordable, and the full length is never tried since that
    // one must load. A failing QVERIFY2 returns from this helper only: Qt Test records the
    // failure, but the calling test goes on with its next line.
    for (int cut = 0; cut < bytes.size(); cut += 3) {
        QDataStream::Status status = QDataStream::Ok;
        QVERIFY2(!reloaded<T>(bytes.left(cut), code, &status), qPrintable(QString("cut at %1").arg(cut)));
        QVERIFY(status == QDataStream::ReadPastEnd || status == QDataStream::ReadCorruptData);
    }
}

// The number is kept as text in the address, and compiling turns it into an integer: "12" ends up
// as the 32-bit value 12 that flowRecord reads at CADDR_NUMBER.
PlcAddress address(const QString &text, int number)
{
    PlcAddress a;
    a.sShowAddr = text;
    a.sAddrNum = QString::number(number);
    return a;
}

// The reserved texts and words all differ from one another. If the load read two of them in
// another order than the save wrote them, the second save would give other bytes; with equal
// values the swap would go unnoticed.
FlowBlockParams flowParams(int count, int orientation)
{
    FlowBlockParams p;
    p.flowFrontColor = "255+255+255";
    p.flowBackColor = "255+0+0";
    p.pipeFrontColor = "255+255+255";
    p.pipeBackColor = "0+0+255";
    p.frameColor = "0+0+0";
    p.pattern = 1;
    p.orientation = orientation;
    p.direction = 1;
    p.speed = 5;
    p.blockCount = count;
    p.noFrame = true;
    p.triggerAddressText = "LB12";
    p.triggerAddress = address("LB12", 12);
    p.reservedText1 = "r1";
    p.reservedText2 = "r2";
    p.reservedText3 = "r3";
    p.reservedWord1 = 1;
    p.reservedWord2 = 2;
    p.reservedWord3 = 3;
    p.reservedWord4 = 4;
    p.reservedWord5 = 5;
    p.reservedWord6 = 6;
    p.reservedFlag = true;
    p.reservedInt = 77;
    p.directionText = "向右";
    return p;
}

// A flow block as the dialog's preview makes it: count x 3 segments over rect.
FlowBlockItem *flowBlock(int count, int orientation, const QRectF &rect)
{
    auto *f = new FlowBlockItem;
    // The settings must be in place before changeStatePicture, which takes the number of segments
    // and their orientation from them. The single seed rectangle supplies the area: the rebuild
    // replaces it with count x 3 segments that together cover the same rectangle.
    f->setFlowParams(flowParams(count, orientation));
    auto *seed = new QRectItem(rect, nullptr);
    seed->setName("Flow0");
    f->addToGroup(seed);
    f->changeStatePicture(0, 0);
    return f;
}

// Sorted by z value because the tests rely on position j holding the segment named "Flow" plus j.
// The name prefix alone picks the children, and the cast trusts it, so a child of another type
// must not carry a name that starts with "Flow".
QList<QRectItem *> segments(const QItemGroup &g)
{
    QList<QRectItem *> out;
    for (QGraphicsItem *c : g.childItems()) {
        if (VtlItemData::name(c).startsWith("Flow"))
            out << static_cast<QRectItem *>(c);
    }
    std::sort(out.begin(), out.end(), [](QRectItem *a, QRectItem *b) { return a->zValue() < b->zValue(); });
    return out;
}

QPixmapItem *pictureChild(const QItemGroup &g)
{
    for (QGraphicsItem *c : g.childItems()) {
        if (c->type() == QPixmapItem::Type)
            return static_cast<QPixmapItem *>(c);
    }
    return nullptr;
}

// The colour of a picture child at its middle.
QColor shownColor(const QItemGroup &g)
{
    QPixmapItem *p = pictureChild(g);
    // Without a picture the colour is invalid and equals none of the colours the tests expect, so
    // a missing picture shows up as a failed comparison and not as a crash.
    if (!p)
        return QColor();
    const QImage image = p->pixmap().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Builds a display with a borderless frame of 100 x 100 and a white first picture, which a
// successful state change replaces. The path is only stored, so it may name a file that does not
// exist. Width and height of the GIF differ, 20 and 30, to make their order in the stream visible.
QStaticPictureItem *gifDisplay(const QString &path)
{
    auto *g = new QStaticPictureItem;
    auto *frame = new QRectItem(QRectF(0, 0, 100, 100), nullptr);
    frame->setBackColor(Qt::black);
    frame->setLineType(0);
    g->addToGroup(frame);
    QPixmap first(100, 100);
    first.fill(Qt::white);
    g->addToGroup(new QPixmapItem(first, QSize(100, 100)));
    g->para.gifPath = path;
    g->para.bitControl = 1;
    g->para.validState = 1;
    g->para.controlAddressText = "LB33";
    g->para.controlAddress = address("LB33", 33);
    g->para.reserved = 9;
    g->gifWidth = 20;
    g->gifHeight = 30;
    return g;
}

// Leaves out parts on request. The frame and back rectangles are told apart by their names, the
// text by its type. The text's size of 40.5 x 20.4 is fractional on purpose of the rounding check
// in keyPicture, which expects a picture of 41 x 20.
KeyBoardItem *keyWithParts(bool frame, bool back, bool text)
{
    auto *k = new KeyBoardItem;
    if (frame) {
        auto *r = new QRectItem(QRectF(0, 0, 60, 30), nullptr);
        r->setName("mFramRect");
        k->addToGroup(r);
    }
    if (back) {
        auto *r = new QRectItem(QRectF(2, 2, 56, 26), nullptr);
        r->setName("mBackRect");
        k->addToGroup(r);
    }
    if (text)
        k->addToGroup(new QSimpleTextItem(QRectF(5, 5, 40.5, 20.4), "A"));
    return k;
}

// The comparison yields 0 or 1 and is added as a number. Tests use the count to show that a new
// picture takes the place of the old one and does not pile up on it.
int pictureCount(const QItemGroup &g)
{
    int n = 0;
    for (QGraphicsItem *c : g.childItems())
        n += c->type() == QPixmapItem::Type;
    return n;
}

} // namespace

class TestMiscControls : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function. A test may install a context that is one of
    // its own local objects, so the pointer must not live on into the next test. The language flag
    // is global as well, and some tests end with it set to English.
    void init()
    {
        ControlContext::install(nullptr);
        englishUi = false;
    }

    void flowSegments_data();
    void flowSegments();
    void flowSegmentNames();
    void flowStreamCloneAndDamage();
    void flowRecord();
    void flowAddresses();
    void flowCompileReadsTheSnapshot();

    void gifFrameCounts_data();
    void gifFrameCounts();
    void gifShowsSpreadFrames();
    void gifCanvasIsBounded();
    void gifDamagedSignatureKeepsTheBound();
    void gifStreamCloneAndDamage();
    void gifRecordAndAddresses();

    void keyPicture();
    void keyStreamAndClone();

    void recipeMacroCheck();
    void recipeStreamAndClone();

    void scaleStreamAndClone();

    void animationStream();
    void animationStateChange();
    void animationHostileCounts();

    void everyControlClonesWithoutChildren();
    void everyControlClonesItsPartsInPlace();
    void namesFollowTheInterfaceLanguage();

private:
    TestEnv env;
};

// The rectangles divide evenly, so the expected positions are exact: 108 / 3 = 36, 270 / 90 = 3
// and 300 / 6 = 50. The column types must match those named in QFETCH.
void TestMiscControls::flowSegments_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("phase");
    QTest::addColumn<QRectF>("rect");
    QTest::newRow("count 1, phase 0") << 1 << 1 << 0 << QRectF(0, 0, 108, 18);
    QTest::newRow("count 30, phase 2") << 30 << 1 << 2 << QRectF(10, 20, 270, 18);
    QTest::newRow("vertical 300 high, count 2") << 2 << 2 << 1 << QRectF(5, 0, 18, 300);
}

void TestMiscControls::flowSegments()
{
    QFETCH(int, count);
    QFETCH(int, orientation);
    QFETCH(int, phase);
    QFETCH(QRectF, rect);
    std::unique_ptr<FlowBlockItem> f(flowBlock(count, orientation, rect));
    // The block was already built once in phase 0, so this is a rebuild from its own segments. The
    // area must be recovered from them without drift, which the comparison of the whole bounding
    // rectangle at the end confirms.
    f->changeStatePicture(phase, 0);
    const QList<QRectItem *> s = segments(*f);
    QCOMPARE(s.size(), count * 3);
    const double step = (orientation == 2 ? rect.height() : rect.width()) / (count * 3);
    for (int j = 0; j < s.size(); ++j) {
        QCOMPARE(s.at(j)->name(), QString("Flow%1").arg(j));
        const QRectF r = s.at(j)->sceneBoundingRect();
        const QRectF expected = orientation == 2 ? QRectF(rect.x(), rect.y() + j * step, rect.width(), step)
                                                 : QRectF(rect.x() + j * step, rect.y(), step, rect.height());
        QCOMPARE(r, expected);
        // One segment in three has the pipe colour. In phase 1 with two blocks these are segments
        // 1 and 4, since (1 + 1) % 3 and (1 + 4) % 3 are both 2. Raising the phase by one moves
        // the pattern back by one segment.
        const bool pipe = (phase + j) % 3 == 2;
        QCOMPARE(s.at(j)->backColor(), pipe ? QColor(0, 0, 255) : QColor(255, 0, 0));
        QCOMPARE(s.at(j)->lineType(), 0);
        // A selectable segment could be picked by itself in a scene, apart from the block it
        // belongs to.
        QVERIFY(!(s.at(j)->flags() & QGraphicsItem::ItemIsSelectable));
    }
    QCOMPARE(f->sceneBoundingRect(), rect);
    // Phase 0 paints 2, 5, 8 ... in the pipe colours, phase 2 paints 0, 3, 6 ...
    if (phase == 2)
        QCOMPARE(s.at(0)->backColor(), QColor(0, 0, 255));
}

void TestMiscControls::flowSegmentNames()
{
    FlowBlockItem f;
    f.setFlowParams(flowParams(1, 1));
    const auto add = [&f](const QString &name, const QRectF &r) {
        auto *item = new QRectItem(r, nullptr);
        item->setName(name);
        f.addToGroup(item);
    };
    // A segment is recognised by "flow" in upper or lower case followed by digits and nothing
    // else. So "flow7" is replaced by the three new segments, while "Flow" without a number and
    // "Flow7a" with a letter after it stay, ahead of the new ones.
    add("flow7", QRectF(0, 0, 30, 10));
    add("Flow", QRectF(0, 0, 30, 10));
    add("Flow7a", QRectF(0, 0, 30, 10));
    f.changeStatePicture(0, 0);
    QStringList names;
    for (QGraphicsItem *c : f.childItems())
        names << VtlItemData::name(c);
    QCOMPARE(names, QStringList({"Flow", "Flow7a", "Flow0", "Flow1", "Flow2"}));

    // Without a segment nothing is rebuilt.
    FlowBlockItem none;
    none.setFlowParams(flowParams(2, 1));
    add("Flow", QRectF(0, 0, 30, 10));
    none.changeStatePicture(0, 0);
    QCOMPARE(none.childItems().size(), 0);
}

void TestMiscControls::flowStreamCloneAndDamage()
{
    std::unique_ptr<FlowBlockItem> f(flowBlock(2, 1, QRectF(0, 0, 120, 20)));
    SecurityInfo security;
    security.bShowEnabled = true;
    security.nShowMode = 0;
    f->setSecurityInfo(security);
    f->itemId = 17;
    const QByteArray bytes = savedMisccontrols(*f);
    std::unique_ptr<FlowBlockItem> back = reloaded<FlowBlockItem>(bytes, 21);
    QVERIFY(back);
    // Saving the loaded control again compares all the stream carries in one step. The single
    // fields checked after it guard against a value lost the same way on both sides, which equal
    // bytes alone would not show.
    QCOMPARE(savedMisccontrols(*back), bytes);
    QCOMPARE(back->flowParams().reservedText3, QString("r3"));
    QCOMPARE(back->flowParams().reservedWord6, qint16(6));
    QCOMPARE(segments(*back).size(), 6);   // the segments come back with the group

    std::unique_ptr<QGraphicsItem> copy(f->Clone());
    auto *c = dynamic_cast<FlowBlockItem *>(copy.get());
    QVERIFY(c);
    QCOMPARE(savedMisccontrols(*c), bytes);

    expectEveryCutRefused<FlowBlockItem>(bytes, 21);
    // A segment count the dialog never offers would build a huge control: damage.
    FlowBlockParams p = f->flowParams();
    p.blockCount = 31;
    // Only the stored number changes: no rebuild follows, so the group still holds its six
    // segments. The refusal therefore rests on the count of 31 in the stream and not on the number
    // of children.
    f->setFlowParams(p);
    QDataStream::Status status = QDataStream::Ok;
    QVERIFY(!reloaded<FlowBlockItem>(savedMisccontrols(*f), 21, &status));
    QCOMPARE(status, QDataStream::ReadCorruptData);
}

void TestMiscControls::flowRecord()
{
    std::unique_ptr<FlowBlockItem> f(flowBlock(1, 2, QRectF(10.4, 20.6, 18, 108)));
    const QByteArray r = f->compileRecord(ControlContext::defaults(), 0);
    QCOMPARE(r.size(), int(CONTROL_RECORD_SIZE));
    QCOMPARE(int(quint8(r.at(CTL_KIND))), 21);
    QCOMPARE(int(r.at(CTL_MACRO_FLAG)), 0);
    // Positions are rounded to the nearest whole pixel, not cut off: 10.4 becomes 10 and 20.6
    // becomes 21.
    QCOMPARE(TestBytes::i16(r, CTL_X), 10);
    QCOMPARE(TestBytes::i16(r, CTL_Y), 21);
    QCOMPARE(TestBytes::i16(r, CTL_FLOW_ORIENTATION), 2);
    QCOMPARE(TestBytes::i16(r, CTL_FLOW_DIRECTION), 1);
    QCOMPARE(TestBytes::i16(r, CTL_FLOW_SPEED), 5);
    QVERIFY(TestBytes::zero(r, CTL_FLOW_STEP, CTL_FLOW_TRIGGER_ADDR));
    QCOMPARE(r.mid(CTL_FLOW_TRIGGER_ADDR, CADDR_SIZE), compiledAddress(address("LB12", 12)));
    QCOMPARE(TestBytes::i32(r, CTL_FLOW_TRIGGER_ADDR + CADDR_NUMBER), 12);
    QVERIFY(TestBytes::zero(r, CTL_FLOW_END, CONTROL_RECORD_SIZE));
}

void TestMiscControls::flowAddresses()
{
    FlowBlockItem f;
    f.setFlowParams(flowParams(1, 1));
    QVector<AddressRef> list = f.addressList();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.at(0).sLabel, QString("流动块--触发地址"));
    QCOMPARE(list.at(0).pAddress->sShowAddr, QString("LB12"));
    SecurityInfo security;
    // Touch control in mode 0 and the notice add one address each after the trigger address, hence
    // three entries. Both of the added ones carry the same label, so the label cannot serve as a
    // key.
    security.bTouchEnabled = true;
    security.nTouchMode = 0;
    security.bNoticeEnabled = true;
    f.setSecurityInfo(security);
    list = f.addressList();
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(1).sLabel, QString("流动块--权限地址"));
    QCOMPARE(list.at(2).sLabel, QString("流动块--权限地址"));
    // The labels are made at the time of the call, so a language switch shows in the next list
    // without touching the control.
    englishUi = true;
    QCOMPARE(f.addressList().at(0).sLabel, QString("Flow-block--trigger addr"));
}

void TestMiscControls::flowCompileReadsTheSnapshot()
{
    // The compile thread writes the rectangle and settings of the last rebuild on the GUI
    // thread, whatever the control holds meanwhile.
    std::unique_ptr<FlowBlockItem> f(flowBlock(1, 1, QRectF(0, 0, 90, 18)));
    // This rebuild on the GUI thread takes the snapshot, with x = 0 and speed 5. The move to x =
    // 50 and the new speed of 3 come after it and must not reach a record compiled on another
    // thread.
    f->changeStatePicture(0, 0);
    f->setPos(50, 40);
    FlowBlockParams p = f->flowParams();
    p.speed = 3;
    f->setFlowParams(p);
    QByteArray fromCompileThread;
    // The lambda holds its variables by reference and writes the result from the worker. The wait
    // has to succeed before fromCompileThread is read, and the objects it refers to must outlive
    // the thread.
    std::unique_ptr<QThread> worker(QThread::create([&] { fromCompileThread = f->compileRecord(ControlContext::defaults(), 0); }));
    worker->start();
    QVERIFY(worker->wait(10000));
    QCOMPARE(TestBytes::i16(fromCompileThread, CTL_X), 0);
    QCOMPARE(TestBytes::i16(fromCompileThread, CTL_FLOW_SPEED), 5);
    // On the GUI thread the record follows the control at once.
    const QByteArray now = f->compileRecord(ControlContext::defaults(), 0);
    QCOMPARE(TestBytes::i16(now, CTL_X), 50);
    QCOMPARE(TestBytes::i16(now, CTL_FLOW_SPEED), 3);
}

// A display uses at most 12 frames: 13 and 30 are both cut to 12, while 5 and 1 stay as they are.
// totalFrames still reports the real number in the file.
void TestMiscControls::gifFrameCounts_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("used");
    QTest::newRow("5 frames") << 5 << 5;
    QTest::newRow("13 frames") << 13 << 12;
    QTest::newRow("30 frames") << 30 << 12;
    QTest::newRow("one picture") << 1 << 1;
}

void TestMiscControls::gifFrameCounts()
{
    QFETCH(int, frames);
    QFETCH(int, used);
    const QString path = env.path(QString("g%1.gif").arg(frames));
    QVERIFY(GifWriter::writeGif(path, frames));
    QVERIFY(QFileInfo(path).size() < 1024000);
    QCOMPARE(GifFrames::totalFrames(path), frames);
    std::unique_ptr<QStaticPictureItem> g(gifDisplay(path));
    QCOMPARE(g->gifFrameCount(), used);
    QCOMPARE(TestBytes::i32(g->compileRecord(ControlContext::defaults(), 0), CTL_GIF_FRAMES), used);
}

void TestMiscControls::gifShowsSpreadFrames()
{
    for (int frames : {30, 13, 5}) {
        const QString path = env.path(QString("s%1.gif").arg(frames));
        QVERIFY(GifWriter::writeGif(path, frames));
        QGraphicsScene scene;
        QStaticPictureItem *g = gifDisplay(path);
        scene.addItem(g);
        const int used = g->gifFrameCount();
        for (int state = 0; state < used; ++state) {
            g->changeState(state, 0);
            QCOMPARE(pictureCount(*g), 1);
            // The frames used are spread with an integer step. For 30 frames and 12 states the
            // step is 30 / 12 = 2, so state 11 shows frame 22. For 13 frames it is 1, and the last
            // frame is not shown.
            QCOMPARE(shownColor(*g), GifWriter::frameColor((frames / used) * state));
        }
        // The picture keeps the 100 x 100 place of the one it replaced, whatever size the frames
        // in the file have.
        QCOMPARE(pictureChild(*g)->sceneBoundingRect(), QRectF(0, 0, 100, 100));
    }
    // An unreadable file or a state past the last frame changes nothing.
    std::unique_ptr<QStaticPictureItem> missing(gifDisplay(env.path("missing.gif")));
    QPixmapItem *before = pictureChild(*missing);
    missing->changeState(0, 0);
    QCOMPARE(pictureChild(*missing), before);
    QCOMPARE(missing->gifFrameCount(), 0);
    const QString five = env.path("s5.gif");
    std::unique_ptr<QStaticPictureItem> g(gifDisplay(five));
    before = pictureChild(*g);
    // The five states are 0 to 4, so 5 is the first one past the end. Comparing the pointer shows
    // that the old picture item itself was left in place, not replaced by an equal one.
    g->changeState(5, 0);
    QCOMPARE(pictureChild(*g), before);
    // This device delivers zeros without end, so the answer has to come from a bounded look at the
    // first bytes; reading to the end of the file would not return.
    QCOMPARE(GifFrames::totalFrames(QStringLiteral("/dev/zero")), 0);
}

// A 1 KB file declaring a canvas of 1280 x 14597 is not decoded at all, whatever its name; one
// at the bound is.
void TestMiscControls::gifCanvasIsBounded()
{
    // In a GIF the canvas size follows the six signature bytes as two 16-bit numbers, low byte
    // first. For 1280, which is 0x0500, bytes 6 and 7 become 00 and 05. The frames inside stay as
    // they were written, so the file remains tiny while its header asks for a large canvas.
    const auto withCanvas = [](int width, int height) {
        QByteArray bytes = GifWriter::gif(3, 4, 4);
        bytes[6] = char(width & 0xff);
        bytes[7] = char(width >> 8);
        bytes[8] = char(height & 0xff);
        bytes[9] = char(height >> 8);
        return bytes;
    };
    // The cases mark two separate limits. 4097 x 16 has few pixels but too long a side, while a
    // side of 4096 passes. 2048 x 1025 has allowed sides but 2,099,200 pixels, just over the
    // 2,097,152 of 2048 x 1024, which passes.
    struct Case { int width, height, frames; } cases[] = {
        {1280, 14597, 0}, {4097, 16, 0}, {2048, 1025, 0}, {2048, 1024, 3}, {16, 4096, 3}};
    // A stored picture path may name a GIF by any suffix, or none: the bytes decide.
    for (const char *suffix : {".gif", ".GIF", ".png", ""}) {
        for (const Case &c : cases) {
            // Size and suffix are both part of the name, so a case writes its own file and does
            // not read one left by another.
            const QString path = env.path(QString("canvas%1x%2%3").arg(c.width).arg(c.height).arg(QLatin1String(suffix)));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(withCanvas(c.width, c.height));
            file.close();
            QVERIFY2(GifFrames::totalFrames(path) == c.frames, qPrintable(QString("%1x%2: %3").arg(c.width).arg(c.height).arg(GifFrames::totalFrames(path))));
            // The limit has to hold at each way into the file: counting, choosing the frames for
            // the states, reading a single frame, and the control that uses them.
            QCOMPARE(GifFrames::stateFrames(path).size(), c.frames);
            QCOMPARE(GifFrames::readFrame(path, 0).isNull(), c.frames == 0);
            std::unique_ptr<QStaticPictureItem> g(gifDisplay(path));
            QCOMPARE(g->gifFrameCount(), c.frames);
        }
    }
}

// Qt decodes a file named .gif whatever its signature says: the bound is read from the
// bytes, and the files once found are refused at once, without their canvas in memory.
void TestMiscControls::gifDamagedSignatureKeepsTheBound()
{
    const QString kept = TestEnv::sourceDir() + QStringLiteral("/tests/fuzz/regressions/gif/");
    for (const char *name : {"screen-1280x14597-bad-signature", "screen-65530x240-signature-GIF89-9f"}) {
        // The kept files have no suffix. Copying them to a name that ends in .gif is what makes Qt
        // choose its GIF decoder by name, which is the situation under test.
        const QString path = env.path(QLatin1String(name) + QStringLiteral(".gif"));
        QVERIFY(QFile::copy(kept + QLatin1String(name), path));
        // ru_maxrss is the highest memory use of the process so far, in kilobytes on Linux. The
        // difference is how far these calls raised that peak, and it must stay under 64 MB. At
        // four bytes a pixel, a canvas of 1280 x 14597 alone would take about 71 MB.
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(GifFrames::totalFrames(path), 0);
        QVERIFY(GifFrames::stateFrames(path).isEmpty());
        QVERIFY(GifFrames::readFrame(path, 0).isNull());
        std::unique_ptr<QStaticPictureItem> g(gifDisplay(path));
        QCOMPARE(g->gifFrameCount(), 0);
        QVERIFY2(timer.elapsed() < 200, name);
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        QVERIFY2(after.ru_maxrss - before.ru_maxrss < 64 * 1024, name);
    }
    // A damaged signature alone is no reason to refuse a file of a fitting canvas.
    QByteArray small = GifWriter::gif(3, 4, 4);
    // Byte 5 is the last one of the signature. The canvas size begins at byte 6 and is left
    // intact, so it still reads 4 x 4 and the three frames are found.
    small[5] = char(0x9f);
    const QString path = env.path(QStringLiteral("small-damaged.gif"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(small);
    file.close();
    QCOMPARE(GifFrames::totalFrames(path), 3);
    QCOMPARE(GifFrames::stateFrames(path).size(), 3);
}

void TestMiscControls::gifStreamCloneAndDamage()
{
    std::unique_ptr<QStaticPictureItem> g(gifDisplay(env.path("x.gif")));
    g->setData(VtlItemData::Name, "gif1");
    g->itemId = 5;
    const QByteArray bytes = savedMisccontrols(*g);
    // The height before the width, then the reserved int, at the end of the stream.
    QDataStream tail(bytes.right(8));
    qint16 h = 0, w = 0;
    qint32 reserved = 0;
    tail >> h >> w >> reserved;
    QCOMPARE(h, qint16(30));
    QCOMPARE(w, qint16(20));
    QCOMPARE(reserved, 9);
    std::unique_ptr<QStaticPictureItem> back = reloaded<QStaticPictureItem>(bytes, 34);
    QVERIFY(back);
    QCOMPARE(savedMisccontrols(*back), bytes);
    QCOMPARE(back->gifHeight, qint16(30));
    // The caller owns what Clone returns, hence the unique_ptr around the base pointer. The cast
    // then checks that the copy has the class of the original and not merely that of a plain
    // group.
    std::unique_ptr<QGraphicsItem> copy(g->Clone());
    auto *c = dynamic_cast<QStaticPictureItem *>(copy.get());
    QVERIFY(c);
    QCOMPARE(savedMisccontrols(*c), bytes);
    QCOMPARE(VtlItemData::name(c), QString("gif1"));
    expectEveryCutRefused<QStaticPictureItem>(bytes, 34);
}

void TestMiscControls::gifRecordAndAddresses()
{
    const QString path = env.path("r30.gif");
    QVERIFY(GifWriter::writeGif(path, 30));
    LocalControlContext project;
    // The picture's offset and size come from the project under the index passed to compileRecord,
    // here 3. The size is 12 x 100 x 100 x 2 = 240,000 bytes and must reach the record unchanged.
    project.offsets[3] = 1000;
    project.sizes[3] = 12 * 100 * 100 * 2;
    std::unique_ptr<QStaticPictureItem> g(gifDisplay(path));
    const QByteArray r = g->compileRecord(project, 3);
    QCOMPARE(int(quint8(r.at(CTL_KIND))), 34);
    QCOMPARE(TestBytes::i32(r, CTL_PICTURE_OFFSET), 1000);
    QCOMPARE(TestBytes::i32(r, CTL_PICTURE_BYTES), 12 * 100 * 100 * 2);
    QCOMPARE(TestBytes::i32(r, CTL_GIF_FRAMES), 12);
    QCOMPARE(TestBytes::i32(r, CTL_GIF_CURRENT), 0);
    QCOMPARE(TestBytes::i16(r, CTL_GIF_BIT_CONTROL), 1);
    QCOMPARE(TestBytes::i16(r, CTL_GIF_VALID_STATE), 1);
    QCOMPARE(r.mid(CTL_GIF_CONTROL_ADDR, CADDR_SIZE), compiledAddress(address("LB33", 33)));
    QVERIFY(TestBytes::zero(r, CTL_GIF_END, CONTROL_RECORD_SIZE));

    QCOMPARE(g->addressList().size(), 1);
    QCOMPARE(g->addressList().at(0).sLabel, QString("GIF显示器位控制地址"));
    // Switching bit control off takes the address out of the list of used addresses but not out of
    // the record. The two are decided separately, so a change to one must not be assumed to carry
    // over to the other.
    g->para.bitControl = 0;
    QVERIFY(g->addressList().isEmpty());
    // The record still carries the address.
    QCOMPARE(g->compileRecord(project, 3).mid(CTL_GIF_CONTROL_ADDR, CADDR_SIZE), compiledAddress(address("LB33", 33)));
    englishUi = true;
    g->para.bitControl = 1;
    QCOMPARE(g->addressList().at(0).sLabel, QString("GIF-display bit-monitor addr"));
}

void TestMiscControls::keyPicture()
{
    const QString file = env.path("key.png");
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(QColor(0, 200, 0));
    QVERIFY(image.save(file));

    // Without the picture flag, or without one of the three parts, nothing changes.
    for (int missing = 0; missing < 4; ++missing) {
        // Round 0 has all three parts but the picture flag off; rounds 1, 2 and 3 have the flag on
        // and lack the frame, the back or the text in turn.
        std::unique_ptr<KeyBoardItem> k(keyWithParts(missing != 1, missing != 2, missing != 3));
        QByteArray bytes = savedMisccontrols(*k);
        k.reset(reloaded<KeyBoardItem>(bytes, 23).release());   // the parts are found on load
        k->params.usePicture = missing != 0;
        k->params.keyPicture = file;
        const int children = k->childItems().size();
        k->changeState(0, 0);
        QCOMPARE(k->childItems().size(), children);
        QCOMPARE(pictureCount(*k), 0);
    }

    QGraphicsScene scene;
    // The temporary key lives until the end of this whole expression, so it is still there while
    // its bytes are saved and read back. After the release below, the scene owns the loaded key.
    std::unique_ptr<KeyBoardItem> loaded(reloaded<KeyBoardItem>(savedMisccontrols(*std::unique_ptr<KeyBoardItem>(keyWithParts(true, true, true))), 23));
    KeyBoardItem *k = loaded.release();
    scene.addItem(k);
    k->params.usePicture = true;
    k->params.keyPicture = file;
    k->changeState(0, 0);
    // A second change, with another state and language, must replace the picture of the first one:
    // the count stays at 1.
    k->changeState(1, 1);
    QCOMPARE(pictureCount(*k), 1);
    QPixmapItem *p = pictureChild(*k);
    // The picture takes the place and size of the text, rounded to whole pixels: 40.5 becomes 41
    // and 20.4 becomes 20. Its z value of 3 puts it above the two rectangles and below the text,
    // which is at 5.
    QCOMPARE(p->pixmap().size(), QSize(41, 20));
    QCOMPARE(p->zValue(), 3.0);
    QCOMPARE(p->sceneBoundingRect().topLeft(), QPointF(5, 5));
    QStringList order;
    for (QGraphicsItem *c : k->childItems())
        order << (c->type() == QPixmapItem::Type ? QString("picture") : c->type() == QSimpleTextItem::Type ? QString("text") : VtlItemData::name(c));
    QCOMPARE(order, QStringList({"mFramRect", "mBackRect", "picture", "text"}));
    QCOMPARE(k->textItem()->zValue(), 5.0);

    // A picture that cannot be read leaves the key as it is.
    k->params.keyPicture = env.path("none.png");
    k->changeState(0, 0);
    // The same pointer as before: the old picture may be removed only once the new one has been
    // read.
    QCOMPARE(pictureChild(*k), p);
}

void TestMiscControls::keyStreamAndClone()
{
    std::unique_ptr<KeyBoardItem> k(keyWithParts(true, true, true));
    KeyBoardParams &p = k->params;
    p.color1 = Qt::red;
    p.color5 = QColor(1, 2, 3);         // color2, 3, 4, 6, 7 stay invalid
    p.value1 = 1;
    p.value2 = 2;
    p.value3 = 3;
    p.value4 = 4;
    p.value5 = 5;
    p.value6 = 6;
    // 100000 does not fit in 16 bits and -7 needs the sign, so a field written too narrow or read
    // as unsigned would come back changed.
    p.number1 = 100000;
    p.number2 = -7;
    p.text1 = "t1";
    p.text2 = "t2";
    p.text3 = "t3";
    p.usePicture = true;
    p.keyPicture = "Picture/key.png";
    k->setData(VtlItemData::Name, "key");
    const QByteArray bytes = savedMisccontrols(*k);
    std::unique_ptr<KeyBoardItem> back = reloaded<KeyBoardItem>(bytes, 23);
    QVERIFY(back);
    QCOMPARE(savedMisccontrols(*back), bytes);
    QVERIFY(!back->params.color2.isValid());
    QCOMPARE(back->params.color5, QColor(1, 2, 3));
    // The pointers to the parts are not stream data. They have to be found again among the loaded
    // children, and setText below works on the text item found that way.
    QVERIFY(back->mFrameItem && back->backItem() && back->mTextItem);
    back->setText("B");
    QCOMPARE(static_cast<QSimpleTextItem *>(back->mTextItem)->text(), QString("B"));

    std::unique_ptr<QGraphicsItem> copy(k->Clone());
    auto *c = dynamic_cast<KeyBoardItem *>(copy.get());
    QVERIFY(c);
    QCOMPARE(savedMisccontrols(*c), bytes);
    QVERIFY(c->mFrameItem && c->backItem() && c->mTextItem);
    // The copy must point to its own frame. A pointer taken over from the original would dangle
    // once the original is deleted.
    QVERIFY(c->mFrameItem != k->mFrameItem);
    expectEveryCutRefused<KeyBoardItem>(bytes, 23);
}

void TestMiscControls::recipeMacroCheck()
{
    LocalControlContext project;
    // The two lists run in parallel: index 0 is the first "dup", not compiled, index 1 the second
    // "dup", compiled, and index 2 "good", compiled. The search stops at the first match, so "dup"
    // gives 0 although a compiled macro of that name follows.
    project.macros = {"dup", "dup", "good"};
    project.compiled = {false, true, true};
    struct Case { bool use; QString name; int result; };
    // The results are 1 for fine, 0 for a macro that exists but is not compiled, and -1 for a name
    // not found. With the macro switched off the result is 1 without regard to the list.
    const QList<Case> cases = {
        {false, "missing", 1},      // no macro run: fine, the name still handed back
        {true, "missing", -1},
        {true, "dup", 0},           // the first of two macros of a name decides
        {true, "good", 1},
        {true, "Good", -1},         // names match exactly
    };
    for (const Case &c : cases) {
        QRcipeItem r;
        r.params.useMacro = c.use;
        r.params.macroName = c.name;
        // Starts with a text that no case uses, so the comparison shows that checkMacro hands the
        // name back whatever its result is.
        QString name = "before";
        QCOMPARE(r.checkMacro(project, name), c.result);
        QCOMPARE(name, c.name);
    }
}

void TestMiscControls::recipeStreamAndClone()
{
    QRcipeItem r;
    r.addToGroup(new QRectItem(QRectF(0, 0, 50, 20), nullptr));
    r.params = {1, -2, "caption", 3, QColor(), QColor(9, 8, 7), 4, true, "m", "extra", 5};
    const QByteArray bytes = savedMisccontrols(r);
    std::unique_ptr<QRcipeItem> back = reloaded<QRcipeItem>(bytes, 29);
    QVERIFY(back);
    QCOMPARE(savedMisccontrols(*back), bytes);
    // An unset colour must come back unset. If it returned as black or some other valid colour,
    // the control could no longer tell it from a chosen one.
    QVERIFY(!back->params.color1.isValid());
    QCOMPARE(back->params.extraText, QString("extra"));
    std::unique_ptr<QGraphicsItem> copy(r.Clone());
    QVERIFY(dynamic_cast<QRcipeItem *>(copy.get()));
    QCOMPARE(savedMisccontrols(*static_cast<QRcipeItem *>(copy.get())), bytes);
    expectEveryCutRefused<QRcipeItem>(bytes, 29);
}

void TestMiscControls::scaleStreamAndClone()
{
    CalibrationItem s;
    auto *main = new QRectItem(QRectF(0, 0, 2, 100), nullptr);
    main->setName("MainLine");
    s.addToGroup(main);
    ScaleParams p;
    p.reservedInt1 = 1;
    p.lineColor = "0+0+0";
    p.textColor = "1+2+3";
    p.position = 2;
    p.textDirectionText = "向上";
    p.mainMarkCount = 4;
    p.subDivisions = 1;
    p.showValues = true;
    p.maxText = "100";
    p.minText = "0";
    p.decimalPlaces = 2;
    p.fontSizeIndex = 5;
    p.fontSizeText = "16";
    p.reservedInt2 = 2;
    p.reservedInt3 = 3;
    p.reservedInt4 = 4;
    p.reservedInt5 = 5;
    // This value and the one after it are not kept in the stream: a loaded control has 0 in both,
    // although its bytes match. A clone does keep 7, so Clone cannot be replaced by a save and a
    // load without losing them.
    p.reservedInt6 = 6;
    p.reservedInt7 = 7;
    s.setScaleParams(p);
    const QByteArray bytes = savedMisccontrols(s);
    std::unique_ptr<CalibrationItem> back = reloaded<CalibrationItem>(bytes, 31);
    QVERIFY(back);
    QCOMPARE(savedMisccontrols(*back), bytes);
    QCOMPARE(back->scaleParams().reservedInt5, 5);
    QCOMPARE(back->scaleParams().textColor, QString("1+2+3"));
    QCOMPARE(back->scaleParams().reservedInt6, 0);
    QCOMPARE(back->scaleParams().reservedInt7, 0);
    std::unique_ptr<QGraphicsItem> copy(s.Clone());
    auto *c = dynamic_cast<CalibrationItem *>(copy.get());
    QVERIFY(c);
    QCOMPARE(c->scaleParams().reservedInt7, 7);
    QCOMPARE(savedMisccontrols(*c), bytes);
    expectEveryCutRefused<CalibrationItem>(bytes, 31);
}

namespace {

AnimationItem *animation(const QString &pictureFile)
{
    auto *a = new AnimationItem;
    auto *main = new QItemGroup;
    main->setData(VtlItemData::Name, "mMain");
    main->addToGroup(new QRectItem(QRectF(10, 10, 40, 30), nullptr));
    main->addToGroup(new QSimpleTextItem(QRectF(10, 10, 40, 30), "old"));
    a->addToGroup(main);
    a->params.stateCount = 3;
    a->params.moveAddress = address("LW1", 1);
    a->params.word1 = 9;
    // The fourth value is the source of the picture. The tests have 0 and 2 load from a file and 1
    // copy an item from another screen, while 7 is unknown and must leave the display as it is.
    // Only state 0 has a text entry, so state 1 shows what happens without one.
    a->params.pictureEntries = {{"p0", 0, pictureFile, 0, 0}, {"p1", 1, pictureFile, 2, 0}, {"p2", 2, "x", 7, 0}};
    a->params.textEntries = {{0, "s0", 0, "zero"}};
    a->trackPoints = {{0, 1, 2}, {1, -3, 4}};
    return a;
}

} // namespace

void TestMiscControls::animationStream()
{
    std::unique_ptr<AnimationItem> a(animation("pic.png"));
    const QByteArray bytes = savedMisccontrols(*a);
    std::unique_ptr<AnimationItem> back = reloaded<AnimationItem>(bytes, 22);
    QVERIFY(back);
    QCOMPARE(savedMisccontrols(*back), bytes);
    QCOMPARE(back->trackPoints.size(), 2);
    // Track points are signed 16-bit values, so a negative coordinate has to survive the stream.
    QCOMPARE(back->trackPoints.at(1).x, qint16(-3));
    QCOMPARE(back->params.stateCount, qint16(3));
    QCOMPARE(back->params.pictureEntries.at(1).source, 2);
    QCOMPARE(back->params.textEntries.at(0).text, QString("zero"));
    // The settings the project does not keep come back as defaults.
    QCOMPARE(back->params.word1, qint16(0));
    QCOMPARE(back->params.moveAddress.sShowAddr, QString("LB0"));
    QCOMPARE(back->stateNames(), QStringList({"0", "1", "2"}));
    back->params.stateCount = 0;
    QVERIFY(back->stateNames().isEmpty());

    std::unique_ptr<QGraphicsItem> copy(a->Clone());
    auto *c = dynamic_cast<AnimationItem *>(copy.get());
    QVERIFY(c);
    QCOMPARE(savedMisccontrols(*c), bytes);
    // The clone keeps word1, which a load resets to 0. As with the scale marks, a clone carries
    // more than the stream does, and equal bytes do not prove the settings equal.
    QCOMPARE(c->params.word1, qint16(9));
    const QVector<AddressRef> list = c->addressList();
    QCOMPARE(list.size(), 3);
    // The list holds pointers into the control's own settings. They must lead to the copy and not
    // to the original, and they are valid only as long as that control lives.
    QCOMPARE(list.at(0).pAddress, &c->params.moveAddress);
    QCOMPARE(list.at(0).sLabel, QString("动画移动控制地址"));
    QCOMPARE(c->textList().sName, QString("动画"));
    QVERIFY(c->textList().texts.isEmpty());
    expectEveryCutRefused<AnimationItem>(bytes, 22);
}

void TestMiscControls::animationStateChange()
{
    const QString file = env.path("state.png");
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(QColor(200, 10, 10));
    QVERIFY(image.save(file));
    QGraphicsScene scene;
    AnimationItem *a = animation(file);
    scene.addItem(a);
    // The group is looked up afresh after a change, since a state change may put another one in
    // its place. That also makes the pointer a test: where it is the same as before, nothing was
    // rebuilt.
    const auto mainGroup = [a]() -> QItemGroup * {
        for (QGraphicsItem *c : a->childItems()) {
            if (VtlItemData::name(c) == "mMain")
                return static_cast<QItemGroup *>(c);
        }
        return nullptr;
    };
    const auto texts = [](QItemGroup *g) {
        QStringList out;
        for (QGraphicsItem *c : g->childItems()) {
            if (c->type() == QSimpleTextItem::Type)
                out << static_cast<QSimpleTextItem *>(c)->text();
        }
        return out;
    };
    a->changeState(0, 0);
    QCOMPARE(a->currentState(), 0);
    QItemGroup *g = mainGroup();
    QVERIFY(g);
    QCOMPARE(a->childItems().size(), 1);
    QCOMPARE(texts(g), QStringList({"zero"}));
    QCOMPARE(shownColor(*g), QColor(200, 10, 10));
    // The image is 4 x 4, but it is fitted to the place of the part it replaces, 40 x 30 at (10,
    // 10).
    QCOMPARE(pictureChild(*g)->sceneBoundingRect(), QRectF(10, 10, 40, 30));
    // State 1 has a picture but no text entry: the texts stay as they were.
    a->changeState(1, 0);
    QCOMPARE(a->currentState(), 1);
    QCOMPARE(texts(mainGroup()), QStringList({"zero"}));
    // An unknown source, a state past the count: nothing changes.
    g = mainGroup();
    // State 2 has the unknown source 7. State 3 is out of range, as a count of 3 allows 0 to 2.
    // Both must also leave the current state at 1 and not move on without a picture.
    a->changeState(2, 0);
    a->changeState(3, 0);
    QCOMPARE(mainGroup(), g);
    QCOMPARE(a->currentState(), 1);

    // Source 1: a copy of a named item of another screen, fitted to the picture's place.
    struct OtherScreens : LocalControlContext
    {
        QGraphicsItem *copyOfSceneItem(int sceneIndex, const QString &name) const override
        {
            // The number before the dash in the stored path picks the screen, and the whole path
            // is still the item's name: "4-logo" is looked up on screen 4 under "4-logo". Null
            // stands for no such item; otherwise the caller gets a new item to own.
            if (sceneIndex != 4 || name != "4-logo")
                return nullptr;
            auto *rect = new QRectItem(QRectF(0, 0, 5, 5), nullptr);
            rect->setBackColor(QColor(0, 90, 0));
            return rect;
        }
    } screens;
    ControlContext::install(&screens);
    a->params.pictureEntries[2] = {"p2", 2, "4-logo", 1, 0};
    a->changeState(2, 0);
    QCOMPARE(a->currentState(), 2);
    QList<QGraphicsItem *> parts = mainGroup()->childItems();
    // The first child is the lowest in the stack, so the copied item takes the picture's layer and
    // leaves the text above it.
    QCOMPARE(parts.first()->type(), int(QRectItem::Type));
    QCOMPARE(parts.first()->sceneBoundingRect(), QRectF(10, 10, 40, 30));
    a->params.pictureEntries[2].path = "5-logo";
    g = mainGroup();
    a->changeState(2, 0);
    // Screen 5 has no such item, so the lookup gives null and the group in place must stay, even
    // though the state asked for is the current one.
    QCOMPARE(mainGroup(), g);
}

void TestMiscControls::animationHostileCounts()
{
    AnimationItem a;
    a.addToGroup(new QRectItem(QRectF(0, 0, 10, 10), nullptr));
    // Taken from an animation without track points, pictures or texts. With all lists empty, the
    // end of the stream has a fixed length of 22 bytes, and the position of the count can be
    // worked out from the end.
    QByteArray bytes = savedMisccontrols(a);
    // The track count sits right after the base block and the current state.
    const int countAt = bytes.size() - (4 + 4 + 2 + 4 + 4 + 4);
    // Three ways to be wrong: a negative count, one whose size in bytes would overflow 32 bits,
    // and a modest 1000 that is still far more than the 18 bytes after it can hold.
    for (const qint32 hostile : {qint32(-1), qint32(0x7fffffff), qint32(1000)}) {
        QByteArray damaged = bytes;
        qToBigEndian<qint32>(hostile, damaged.data() + countAt);
        QDataStream::Status status = QDataStream::Ok;
        QVERIFY(!reloaded<AnimationItem>(damaged, 22, &status));
        QCOMPARE(status, QDataStream::ReadCorruptData);
    }
}

namespace {

// One control of each kind these tests cover.
std::vector<std::unique_ptr<QItemGroup>> controlsOfThisFolder()
{
    std::vector<std::unique_ptr<QItemGroup>> controls;
    controls.emplace_back(new FlowBlockItem);
    controls.emplace_back(new QStaticPictureItem);
    controls.emplace_back(new KeyBoardItem);
    controls.emplace_back(new QRcipeItem);
    controls.emplace_back(new CalibrationItem);
    controls.emplace_back(new AnimationItem);
    return controls;
}

} // namespace

// Unlike the history data display, which has no copy when it is empty, these six controls must
// give one even without a child. Kind, item id and saved bytes have to agree with the original.
void TestMiscControls::everyControlClonesWithoutChildren()
{
    const std::vector<std::unique_ptr<QItemGroup>> controls = controlsOfThisFolder();
    for (const auto &control : controls) {
        control->itemId = 3;
        std::unique_ptr<QGraphicsItem> copy(control->Clone());
        auto *group = dynamic_cast<QItemGroup *>(copy.get());
        QVERIFY2(group, qPrintable(control->typeName()));
        QCOMPARE(group->kind(), control->kind());
        QCOMPARE(group->itemId, 3);
        QCOMPARE(savedMisccontrols(*group), savedMisccontrols(*control));
    }
}

// The controls that copy their parts one by one: a vector picture part comes back from its
// file at the place and size of the original, over the other parts as there.
void TestMiscControls::everyControlClonesItsPartsInPlace()
{
    const QString vector = QStringLiteral(":/btn/images/default.vvg");
    const std::vector<std::unique_ptr<QItemGroup>> controls = controlsOfThisFolder();
    int n = 0;
    for (const auto &control : controls) {
        ++n;
        VectorPicture *svg = ItemStream::makeSvgItem(vector);
        // The scale below divides by this width, so an unreadable vector file is caught here
        // first.
        QVERIFY(svg->boundingRect().width() > 0);
        svg->setTransform(QTransform::fromScale(40.0 / svg->boundingRect().width(), 30.0 / svg->boundingRect().height()));
        // The place differs from control to control, so a copy put at some fixed position could
        // match at most one of them.
        svg->setPos(10 + n, 20 + 2 * n);
        svg->setZValue(3);
        control->setPicturePath(vector);
        control->addToGroup(svg);
        auto *rect = new QRectItem(QRectF(60, 5 * n, 25 + n, 12), nullptr);
        // The rectangle is added after the picture but has the lower z value. A copy that kept the
        // order of adding and lost the z values would put the rectangle on top, which the check on
        // the last child would catch.
        rect->setZValue(1);
        control->addToGroup(rect);
        std::unique_ptr<QGraphicsItem> copy(control->Clone());
        auto *group = dynamic_cast<QItemGroup *>(copy.get());
        QVERIFY2(group, qPrintable(control->typeName()));
        QCOMPARE(group->picturePath(), vector);
        const VectorPicture *copied = nullptr;
        const QGraphicsItem *copiedRect = nullptr;
        for (QGraphicsItem *child : group->childItems()) {
            if (child->type() == VectorPicture::Type)
                copied = static_cast<const VectorPicture *>(child);
            else
                copiedRect = child;
        }
        QVERIFY2(copied && copiedRect, qPrintable(control->typeName()));
        const QRectF want = svg->sceneBoundingRect(), got = copied->sceneBoundingRect();
        // Scaling by a divided factor is not exact in floating point, so the picture's rectangle
        // is compared with a tolerance of 0.01, against the wanted 40 x 30.
        QVERIFY2(qAbs(got.x() - want.x()) < 0.01 && qAbs(got.y() - want.y()) < 0.01 && qAbs(got.width() - 40) < 0.01
                     && qAbs(got.height() - 30) < 0.01,
                 qPrintable(control->typeName()));
        QCOMPARE(copied->zValue(), 3.0);
        QCOMPARE(copiedRect->sceneBoundingRect(), rect->sceneBoundingRect());
        // Stacked as in the original: the picture over the rectangle.
        QCOMPARE(group->childItems().last(), static_cast<const QGraphicsItem *>(copied));
        QVERIFY(!(copied->flags() & QGraphicsItem::ItemIsSelectable));
    }
}

void TestMiscControls::namesFollowTheInterfaceLanguage()
{
    const QList<std::pair<QItemGroup *, QStringList>> names = {
        {new FlowBlockItem, {"流动块", "Flow-block"}},
        {new QStaticPictureItem, {"GIF显示器", "GIF-display"}},
        {new KeyBoardItem, {"键盘组件", "Keyboard"}},
        {new QRcipeItem, {"配方选择器", "Formula finder"}},
        {new CalibrationItem, {"刻度", "Mark"}},
        {new AnimationItem, {"动画", "cartoon"}},
    };
    for (const auto &entry : names) {
        // Set anew in each round, because the round before ends with the English names switched
        // on.
        englishUi = false;
        QCOMPARE(entry.first->typeName(), entry.second.at(0));
        englishUi = true;
        QCOMPARE(entry.first->typeName(), entry.second.at(1));
        // The list holds plain pointers, so each control is freed here after its two names have
        // been compared.
        delete entry.first;
    }
}

VTL_TEST_MAIN(TestMiscControls)
#include "tst_misccontrols.moc"
