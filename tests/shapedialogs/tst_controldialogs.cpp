// The dialogs of the static text, the flow block and the GIF display as the editor runs them:
// each builds a new control from its pages; OK gives one undo step whose undo and redo restore
// the control's stream exactly, Cancel and a refused OK change nothing.
#include "common/testenv.h"
#include "common/testmain.h"
#include "common/itembytes.h"
#include "common/sceneitems.h"
#include "controls/gifwriter.h"
#include "editor/editorfixture.h"

#include "controls/flowblock/flowblockitem.h"
#include "controls/gifdisplay/staticpictureitem.h"
#include "controls/statictext/statictextitem.h"
#include "core/globals.h"
#include "core/helprequest.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "core/vtlfiledialog.h"
#include "dialogs/dialogkit.h"
#include "dialogs/shapes/qstaticpicturedlg.h"
#include "dialogs/shapes/shapedialogs.h"
#include "editor/itemdialogs.h"
#include "editor/vtldrawtool.h"
#include "items/itemstream.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

namespace {

// W narrows the search by class as well as by name. A miss gives a warning and null, and callers
// use the result directly, so names must match the dialogs' object names exactly.
template <class W>
W *childControlDialogs(QObject &parent, const char *name)
{
    W *w = parent.findChild<W *>(QLatin1String(name));
    if (!w)
        qWarning("no widget %s", name);
    return w;
}

// A GIF of a few frames; padded after its trailer to a size in bytes when asked.
QString writeGif(const QString &path, qint64 bytes = 0)
{
    GifWriter::writeGif(path, 5, 20, 10);
    // Opened for appending, so f.size() is the length of the GIF just written and the zero bytes
    // bring the file to exactly the size asked for. With kMaxGifBytes + 1 the file is one byte
    // over the dialog's limit.
    QFile f(path);
    if (bytes > 0 && f.open(QIODevice::Append))
        f.write(QByteArray(bytes - f.size(), '\0'));
    return path;
}

} // namespace

// Dialogs are answered without a modal loop: an editor command opens one, the answerer set in
// init() runs fill on it, then presses OK or reports Rejected, and the command goes on with that
// result. A test therefore sets fill, pressOk and pickedFile before the command and looks at the
// scene after it. A QCOMPARE or QVERIFY that fails inside fill leaves just the lambda; the failure
// is recorded but the test function runs on.
class TestControlDialogs : public QObject
{
    Q_OBJECT
    TestEnv *env = nullptr;
    EditorFixture *f = nullptr;
    // Runs on the dialog before OK or Cancel; empty means that the dialog is taken as it opened.
    // It stays set until replaced, so cancelChangesNothing() runs the same edits again. Its
    // lambdas refer to the test's locals, and init() clears them before the next test.
    std::function<void(QDialog &)> fill;
    bool pressOk = true;
    QStringList boxes;
    QList<int> helpTopics;
    QString pickedFile;

    QGraphicsItem *add(QGraphicsItem *item, QPointF at = {100, 100}) { return SceneItems::place(f->scene, item, at); }
    // The first stored item, or null when the scene is empty. Tests keep one control in the scene,
    // so this finds it even if an edit has put another object in its place.
    QGraphicsItem *placed() const { return SceneItems::stored(f->scene).value(0); }
    // Creates through the dialog and places the pending copy as a click would.
    QGraphicsItem *create(void (EditorActions::*command)())
    {
        (f->actions.*command)();
        return SceneItems::placePending(f->actions, f->scene);
    }
    // Opens the control's dialog by a double click, expects exactly one undo step, and compares
    // streams around undo and redo. It returns null if the step count is wrong; a stream that
    // differs is reported as a warning and the item is still returned. Go on with the returned
    // item, because the one passed in may have been replaced.
    QGraphicsItem *editAndCheck(QGraphicsItem *item)
    {
        const QByteArray before = ItemBytes::withCode(item);
        const int steps = f->project.undoStack->count();
        f->actions.SlotItemDBClick(item);
        if (f->project.undoStack->count() != steps + 1) {
            qWarning("no undo step");
            return nullptr;
        }
        const QByteArray after = ItemBytes::withCode(placed());
        f->project.undoStack->undo();
        if (ItemBytes::withCode(placed()) != before)
            qWarning("undo does not restore the stream");
        f->project.undoStack->redo();
        if (ItemBytes::withCode(placed()) != after)
            qWarning("redo does not restore the stream");
        return placed();
    }
    // Same object, same bytes and same number of undo steps: a replacement with equal content
    // would count as a change too. fill still runs, so any edits it makes are the ones that Cancel
    // has to drop.
    bool cancelChangesNothing(QGraphicsItem *item)
    {
        const QByteArray before = ItemBytes::withCode(item);
        const int steps = f->project.undoStack->count();
        pressOk = false;
        f->actions.SlotItemDBClick(item);
        pressOk = true;
        return placed() == item && ItemBytes::withCode(item) == before && f->project.undoStack->count() == steps;
    }

private slots:
    void init()
    {
        env = new TestEnv;
        f = new EditorFixture;
        openControlDialogsOnA43InchProject(*f);
        boxes.clear();
        helpTopics.clear();
        fill = nullptr;
        pressOk = true;
        pickedFile.clear();
        HelpRequest::setHandler([this](QWidget *, int topic) { helpTopics << topic; });
        VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &r) {
            boxes << r.text;
            return int(QMessageBox::Ok);
        });
        // pickedFile is read at the moment of the click, so a fill can change it between two
        // picks.
        VtlDialogs::setFileAnswerer([this](const VtlDialogs::FileRequest &) { return pickedFile; });
        VtlDialogs::setDialogAnswerer([this](QDialog &d) {
            if (fill)
                fill(d);
            if (!pressOk)
                return int(QDialog::Rejected);
            // The OK button is called accept in the flow block's dialog and m_okBtn in the GIF's;
            // the name that is absent is skipped.
            for (const char *ok : {"accept", "m_okBtn"})
                if (auto *b = d.findChild<QPushButton *>(QLatin1String(ok)))
                    b->click();
            // The result is still 0, that is Rejected, if the dialog refused OK, so a refusal
            // reaches the command as a cancel.
            return d.result();
        });
    }
    void cleanup()
    {
        // The fixture goes first, while the environment and the answerers are still in place.
        // After that the handlers are taken out, as they capture this object and write to its
        // members.
        delete f;
        TestEnv::resetSeams();
        VtlDialogs::setFileAnswerer({});
        HelpRequest::setHandler({});
        ItemDialogs::clear();
        delete env;
    }

    void staticTextInTwoLanguages();
    void staticTextKeepsAMissingFont();
    void staticTextDefaultSizeFollowsTheScreen_data();
    void staticTextDefaultSizeFollowsTheScreen();
    void flowBlock();
    void gifDisplay();
    void storedGifReopens_data();
    void storedGifReopens();
    void testRunShowsEveryFrame_data();
    void testRunShowsEveryFrame();
};

void TestControlDialogs::staticTextInTwoLanguages()
{
    // Changing the language must save the page into the language being left and load the one
    // chosen. Language 0 gets 启动, language 1 gets Start and alignment index 1, and going back has
    // to bring 启动 and alignment index 0 again.
    fill = [&](QDialog &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("静态文本"));
        QCOMPARE(childControlDialogs<QTabWidget>(d, "tabWidget")->count(), 2);
        childControlDialogs<QPlainTextEdit>(d, "plainTextEdit")->setPlainText(QStringLiteral("启动"));
        childControlDialogs<QComboBox>(d, "lanCombox")->setCurrentIndex(1);
        childControlDialogs<QPlainTextEdit>(d, "plainTextEdit")->setPlainText(QStringLiteral("Start"));
        childControlDialogs<QComboBox>(d, "combo_Alignment")->setCurrentIndex(1);
        childControlDialogs<QComboBox>(d, "lanCombox")->setCurrentIndex(0);
        QCOMPARE(childControlDialogs<QPlainTextEdit>(d, "plainTextEdit")->toPlainText(), QStringLiteral("启动"));
        QCOMPARE(childControlDialogs<QComboBox>(d, "combo_Alignment")->currentIndex(), 0);
    };
    auto *text = dynamic_cast<StaticTextItem *>(create(&EditorActions::onDrawText));
    QVERIFY(text);
    const StaticTextParams &p = text->textParams();
    QCOMPARE(p.nLanguageCount, 2);
    QCOMPARE(p.entries.size(), 2);
    QCOMPARE(p.entries[0].sText, QStringLiteral("启动"));
    QCOMPARE(p.entries[1].sText, QStringLiteral("Start"));
    // The entries store the value behind the alignment choice, not its index: index 0 is stored as
    // 5 and index 1 as 4.
    QCOMPARE(p.entries[0].nAlignment, 5);
    QCOMPARE(p.entries[1].nAlignment, 4);
    QCOMPARE(p.entries[0].nFontSize, 16);
    QCOMPARE(p.entries[0].sFontColor, QStringLiteral("#000000"));
    // The control's own text is that of the language on show at OK, here language 0 after the
    // switch back.
    QCOMPARE(p.sText, QStringLiteral("启动"));
    QCOMPARE(text->securityInfo().bTouchEnabled, false);
    QVERIFY(text->boundingRect().width() <= 101);

    QVERIFY(cancelChangesNothing(text));
    // Edited in language 1: the other language stays.
    fill = [&](QDialog &d) {
        childControlDialogs<QComboBox>(d, "lanCombox")->setCurrentIndex(1);
        childControlDialogs<QCheckBox>(d, "IfBold")->click();
    };
    auto *now = dynamic_cast<StaticTextItem *>(editAndCheck(text));
    QVERIFY(now);
    QCOMPARE(now->textParams().entries[1].bBold, true);
    QCOMPARE(now->textParams().entries[0].bBold, false);
    QCOMPARE(now->textParams().entries[0].sText, QStringLiteral("启动"));
    QCOMPARE(now->textParams().nCurrentLanguage, 1);

    // A pattern of each language's own: each stays with its language.
    int codes[2] = {-1, -1};
    fill = [&](QDialog &d) {
        auto *pattern = childControlDialogs<QComboBox>(d, "Pattern");
        auto *languages = childControlDialogs<QComboBox>(d, "lanCombox");
        for (int k : {0, 1}) {
            languages->setCurrentIndex(k);
            pattern->setCurrentIndex(2 + k);
            // The stored number is the value attached to the list entry, so it is read from the
            // box rather than taken from the index.
            codes[k] = DialogKit::currentValue(pattern, -1);
        }
        languages->setCurrentIndex(0);
        QCOMPARE(pattern->currentIndex(), 2);
    };
    auto *patterned = dynamic_cast<StaticTextItem *>(editAndCheck(now));
    QVERIFY(patterned);
    QVERIFY(codes[0] != codes[1]);
    QCOMPARE(patterned->textParams().entries[0].nPattern, codes[0]);
    QCOMPARE(patterned->textParams().entries[1].nPattern, codes[1]);
    // The control's own pattern follows language 0, which the fill selected last.
    QCOMPARE(int(patterned->textParams().nPattern), codes[0]);
}

// A new text proposes 30 px on a 7.0-inch panel, 16 elsewhere (the 10.2-inch one included).
void TestControlDialogs::staticTextDefaultSizeFollowsTheScreen_data()
{
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<int>("fontSize");
    QTest::newRow("7.0 inch") << "7.0 inch" << 30;
    QTest::newRow("4.3 inch") << "4.3 inch" << 16;
    QTest::newRow("10.2 inch") << "10.2 inch" << 16;
}

void TestControlDialogs::staticTextDefaultSizeFollowsTheScreen()
{
    QFETCH(QString, sizeText);
    QFETCH(int, fontSize);
    f->project.systemParams->sSizeText = sizeText;
    QString proposed;
    fill = [&](QDialog &d) { proposed = childControlDialogs<QComboBox>(d, "FontSize")->currentText(); };
    auto *text = dynamic_cast<StaticTextItem *>(create(&EditorActions::onDrawText));
    QVERIFY(text);
    QCOMPARE(proposed, QString::number(fontSize));
    QCOMPARE(text->textParams().entries[0].nFontSize, fontSize);
    QCOMPARE(text->textParams().entries[1].nFontSize, fontSize);
}

void TestControlDialogs::staticTextKeepsAMissingFont()
{
    fill = nullptr;
    auto *text = dynamic_cast<StaticTextItem *>(create(&EditorActions::onDrawText));
    QVERIFY(text);
    // The parameters are copied, changed and set back, which gives the control a font family that
    // was never chosen in the dialog.
    StaticTextParams p = text->textParams();
    p.entries[0].sFontFamily = QStringLiteral("Microsoft YaHei UI Missing");
    text->setTextParams(p);
    QString shown;
    fill = [&](QDialog &d) {
        shown = childControlDialogs<QComboBox>(d, "font")->currentText();
        // Touching the list elsewhere does not lose the family.
        childControlDialogs<QComboBox>(d, "lanCombox")->setCurrentIndex(1);
        childControlDialogs<QComboBox>(d, "lanCombox")->setCurrentIndex(0);
    };
    // Nothing differs after this edit, yet OK still counts as one undo step; editAndCheck() would
    // return null otherwise.
    auto *now = dynamic_cast<StaticTextItem *>(editAndCheck(text));
    QVERIFY(now);
    QCOMPARE(shown, QStringLiteral("Microsoft YaHei UI Missing"));
    QCOMPARE(now->textParams().entries[0].sFontFamily, QStringLiteral("Microsoft YaHei UI Missing"));
}

void TestControlDialogs::flowBlock()
{
    fill = nullptr;
    auto *flow = dynamic_cast<FlowBlockItem *>(create(&EditorActions::createflowblock));
    QVERIFY(flow);
    // Nine child items for three blocks here; the edit below asks for two blocks and expects six.
    QCOMPARE(flow->childItems().size(), 9);
    const FlowBlockParams &p = flow->flowParams();
    QCOMPARE(p.orientation, 1);
    QCOMPARE(p.blockCount, qint16(3));
    QCOMPARE(p.pattern, qint16(5));
    QCOMPARE(p.speed, 4);
    QCOMPARE(p.flowBackColor, QStringLiteral("255+0+0"));
    QCOMPARE(p.flowFrontColor, QStringLiteral("255+255+255"));
    QCOMPARE(p.pipeFrontColor, QStringLiteral("255+255+255"));
    QCOMPARE(p.pipeBackColor, QStringLiteral("255+255+255"));
    QCOMPARE(p.frameColor, QStringLiteral("0+0+0"));
    QCOMPARE(p.triggerAddress.sShowAddr, QStringLiteral("LB0"));
    QCOMPARE(p.directionText, QStringLiteral("向左"));
    QVERIFY(cancelChangesNothing(flow));

    // A bad trigger address: one message, labelled as the dialog's, and the dialog stays.
    fill = [&](QDialog &d) {
        // The fill presses OK itself while the address is empty, checks the refusal, then repairs
        // the address. The answerer's own OK afterwards is the one that closes the dialog.
        childControlDialogs<QLineEdit>(d, "Monitor_Address")->setText(QString());
        childControlDialogs<QPushButton>(d, "accept")->click();
        QCOMPARE(d.result(), 0);
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().startsWith(QStringLiteral("触发地址")));
        childControlDialogs<QLineEdit>(d, "Monitor_Address")->setText(QStringLiteral("LB12"));
        childControlDialogs<QRadioButton>(d, "m_Vradio")->click();
        childControlDialogs<QSpinBox>(d, "m_countspinBox")->setValue(2);
        // A click toggles the box: a new control starts with noFrame set, and one click leaves it
        // false.
        childControlDialogs<QCheckBox>(d, "m_noframcheck")->click();
        childControlDialogs<QPushButton>(d, "help")->click();
    };
    auto *now = dynamic_cast<FlowBlockItem *>(editAndCheck(flow));
    QVERIFY(now);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(now->flowParams().triggerAddress.sShowAddr, QStringLiteral("LB12"));
    QCOMPARE(now->flowParams().orientation, 2);
    // The fill never touches the pattern; it goes from 5 to 3 as a result of the other edits.
    QCOMPARE(now->flowParams().pattern, qint16(3));
    QCOMPARE(now->flowParams().noFrame, false);
    QCOMPARE(now->childItems().size(), 6);
    QCOMPARE(helpTopics, QList<int>{21});
}

void TestControlDialogs::gifDisplay()
{
    // OK with no picture is refused.
    fill = [&](QDialog &d) {
        childControlDialogs<QPushButton>(d, "m_okBtn")->click();
        QCOMPARE(d.result(), 0);
        QCOMPARE(boxes, QStringList{QStringLiteral("没有选择图片!")});
        // The test run without a picture stays stopped.
        childControlDialogs<QPushButton>(d, "m_runstopbtn")->click();
        QVERIFY(!qobject_cast<QStaticPictureDlg *>(&d)->testRunning());
    };
    pressOk = false;
    f->actions.createstaticpicturedlg();
    QVERIFY(!f->actions.pendingControl());
    pressOk = true;

    const QString gif = writeGif(env->path(QStringLiteral("run.gif")));
    const QString big = writeGif(env->path(QStringLiteral("big.gif")), QStaticPictureDlg::kMaxGifBytes + 1);
    fill = [&](QDialog &d) {
        auto *dlg = qobject_cast<QStaticPictureDlg *>(&d);
        pickedFile = gif;
        childControlDialogs<QPushButton>(d, "m_pathbtn")->click();
        QVERIFY(dlg->newItem());
        // Cleared because the message of the first dialog is still in the list and the next check
        // compares the whole list.
        boxes.clear();
        pickedFile = big;
        childControlDialogs<QPushButton>(d, "m_pathbtn")->click();
        QCOMPARE(boxes, QStringList{QStringLiteral("GIF大小超过1M，无法添加！")});
        QCOMPARE(dlg->newItem()->para.gifPath, gif);
        // A small file whose damaged signature hides a 1280 x 14597 canvas is measured, not decoded.
        boxes.clear();
        pickedFile = env->path(QStringLiteral("tall.gif"));
        QFile::remove(pickedFile); // the dialog may be filled more than once
        QVERIFY(QFile::copy(TestEnv::sourceDir() + QStringLiteral("/tests/fuzz/regressions/gif/screen-1280x14597-bad-signature"),
                            pickedFile));
        QElapsedTimer timer;
        timer.start();
        childControlDialogs<QPushButton>(d, "m_pathbtn")->click();
        // The time tells measuring from decoding: 1280 * 14597 is 18684160 pixels, about nine
        // times the 2097152 allowed, and the height is past 4096 as well.
        QVERIFY(timer.elapsed() < 200);
        QCOMPARE(boxes, QStringList{QStringLiteral("GIF文件无法读取，或其画布超过每边4096像素、共2097152像素，无法添加！")});
        QCOMPARE(dlg->newItem()->para.gifPath, gif);
        // The test run in English: the flag, not the caption, says it runs.
        englishUi = true;
        childControlDialogs<QPushButton>(d, "m_runstopbtn")->click();
        QVERIFY(dlg->testRunning());
        childControlDialogs<QPushButton>(d, "m_runstopbtn")->click();
        QVERIFY(!dlg->testRunning());
        // Switched back before anything else, as the titles and messages in these tests are
        // compared in Chinese.
        englishUi = false;
        // The click toggles this box as well, so a second run of the fill on the stored control
        // turns bit control off; that run is the cancelled one, which must drop the change.
        childControlDialogs<QCheckBox>(d, "IfBitControl")->click();
        childControlDialogs<QLineEdit>(d, "ControlBit")->setText(QStringLiteral("LB7"));
        childControlDialogs<QRadioButton>(d, "available_0")->click();
    };
    auto *item = dynamic_cast<QStaticPictureItem *>(create(&EditorActions::createstaticpicturedlg));
    QVERIFY(item);
    QCOMPARE(item->para.gifPath, gif);
    QCOMPARE(item->gifWidth, qint16(20));
    QCOMPARE(item->para.bitControl, qint16(1));
    QCOMPARE(item->para.validState, qint16(0));
    QCOMPARE(item->para.controlAddress.sShowAddr, QStringLiteral("LB7"));
    QVERIFY(cancelChangesNothing(item));

    // Edited without changes: the same file, size, bit control and address.
    fill = nullptr;
    auto *now = dynamic_cast<QStaticPictureItem *>(editAndCheck(item));
    QVERIFY(now);
    QCOMPARE(now->para.gifPath, gif);
    QCOMPARE(now->para.controlAddress.sShowAddr, QStringLiteral("LB7"));
    QCOMPARE(now->para.validState, qint16(0));
}

void TestControlDialogs::storedGifReopens_data()
{
    QTest::addColumn<int>("width");     // 0: the file is gone
    QTest::addColumn<bool>("shown");
    QTest::newRow("readable") << 20 << true;
    // The canvases are width by 1, so the side bound decides: 4096 pixels in all are far below the
    // total allowed, and 4097 fails by its side alone.
    QTest::newRow("canvas on the side bound") << 4096 << true;
    QTest::newRow("canvas one past the side bound") << 4097 << false;
    QTest::newRow("file gone") << 0 << false;
}

// A GIF display opened again reads its stored file as a picked one is read: a file that is
// gone or whose canvas is past the bound shows as no picture and is not decoded; the path
// is kept either way.
void TestControlDialogs::storedGifReopens()
{
    QFETCH(int, width);
    QFETCH(bool, shown);
    const QString path = env->path(QStringLiteral("stored.gif"));
    QVERIFY(GifWriter::writeGif(path, 3, 20, 10));
    fill = [&](QDialog &d) {
        pickedFile = path;
        childControlDialogs<QPushButton>(d, "m_pathbtn")->click();
    };
    auto *item = dynamic_cast<QStaticPictureItem *>(create(&EditorActions::createstaticpicturedlg));
    QVERIFY(item);
    QCOMPARE(item->para.gifPath, path);
    // The control was stored from a 20 by 10 file with three frames. Now the same path holds
    // nothing, or a single frame of the row's width, while the stored path stays as it was.
    QFile::remove(path);
    if (width > 0)
        QVERIFY(GifWriter::writeGif(path, 1, width, 1));

    // Starts invalid, so finding no pixmap part counts as no picture, the same as a part with a
    // null pixmap.
    QSize picture(-1, -1);
    fill = [&](QDialog &d) {
        auto *dlg = qobject_cast<QStaticPictureDlg *>(&d);
        for (QGraphicsItem *part : dlg->newItem()->childItems())
            if (auto *p = dynamic_cast<QGraphicsPixmapItem *>(part))
                picture = p->pixmap().isNull() ? QSize() : p->pixmap().size();
        QCOMPARE(dlg->newItem()->para.gifPath, path);
    };
    pressOk = false;
    f->actions.SlotItemDBClick(item);
    pressOk = true;
    QCOMPARE(picture.isValid() && !picture.isEmpty(), shown);
}

void TestControlDialogs::testRunShowsEveryFrame_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("reopened");   // the control opened again rather than the file picked
    for (int frames : {1, 2, 3, 5})
        for (bool reopened : {false, true})
            QTest::addRow("%d frames, %s", frames, reopened ? "reopened" : "picked") << frames << reopened;
}

// The test run shows the GIF's frames in turn and starts over after the last, whether the
// file was just picked or the stored control was opened again.
void TestControlDialogs::testRunShowsEveryFrame()
{
    QFETCH(int, frames);
    QFETCH(bool, reopened);
    const QString path = env->path(QStringLiteral("frames.gif"));
    QVERIFY(GifWriter::writeGif(path, frames, 20, 10));
    QList<QColor> shown;
    const auto run = [&](QDialog &d) {
        if (!reopened) {
            pickedFile = path;
            childControlDialogs<QPushButton>(d, "m_pathbtn")->click();
        }
        auto *view = d.findChild<QGraphicsView *>();
        QVERIFY(view && view->scene());
        // The first pixmap in the view that is not null gives the colour of its middle pixel, at
        // 10,5 for a 20 by 10 frame. Frames are told apart by this one pixel. No picture gives an
        // invalid colour.
        const auto previewColour = [view]() {
            for (QGraphicsItem *i : view->scene()->items())
                if (auto *p = dynamic_cast<QGraphicsPixmapItem *>(i))
                    if (!p->pixmap().isNull())
                        return p->pixmap().toImage().pixelColor(p->pixmap().width() / 2, p->pixmap().height() / 2);
            return QColor();
        };
        // The colour before the run starts the list, so the first frame is recorded even though no
        // change leads to it.
        shown = {previewColour()};
        childControlDialogs<QPushButton>(d, "m_runstopbtn")->click();
        QElapsedTimer timer;
        timer.start();
        // Each change of the picture, until the run is back on the first frame; a single
        // frame is watched for a few turns of the run.
        while (shown.size() < frames + 1 && timer.elapsed() < (frames == 1 ? 500 : 5000)) {
            // Waiting runs the event loop, without which a timed run could not advance. The 10 ms
            // between two looks must be shorter than the time a frame stands, or a frame would be
            // missed.
            QTest::qWait(10);
            const QColor now = previewColour();
            // Repeated looks at one frame add nothing, so neighbouring frames need different
            // colours. With 3 frames the list ends as 0, 1, 2, 0, four entries.
            if (now != shown.last())
                shown << now;
        }
        childControlDialogs<QPushButton>(d, "m_runstopbtn")->click();
    };
    if (reopened) {
        // A first dialog picks the file and stores the control; after that fill becomes run, which
        // works on the second dialog.
        fill = [&](QDialog &d) {
            pickedFile = path;
            childControlDialogs<QPushButton>(d, "m_pathbtn")->click();
        };
        auto *item = dynamic_cast<QStaticPictureItem *>(create(&EditorActions::createstaticpicturedlg));
        QVERIFY(item);
        fill = run;
        pressOk = false;
        f->actions.SlotItemDBClick(item);
        pressOk = true;
    } else {
        fill = run;
        pressOk = false;
        f->actions.createstaticpicturedlg();
        pressOk = true;
    }
    QList<QColor> expected;
    for (int i = 0; i < frames; ++i)
        expected << GifWriter::frameColor(i);
    // The wrap to the first frame is seen as a change only if there is another frame. A single
    // frame must leave just one colour, so a blank flash between two turns would fail the
    // comparison.
    if (frames > 1)
        expected << GifWriter::frameColor(0);
    QCOMPARE(shown, expected);
}

VTL_TEST_MAIN(TestControlDialogs)
#include "tst_controldialogs.moc"
