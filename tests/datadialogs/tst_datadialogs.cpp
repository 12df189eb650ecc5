// The data display and chart dialogs as the editor runs them: a number input and a donut
// built from their pages compile to the records the runtime reads (offsets written as
// numbers), editing gives one undo step whose undo and redo restore the stream exactly,
// Cancel and a refused OK change nothing, a bad address stays silent while typing, and a
// placed donut paints as its preview did.
#include "common/testenv.h"
#include "common/testmain.h"
#include "common/itembytes.h"
#include "common/testbytes.h"
#include "common/sceneitems.h"
#include "editor/editorfixture.h"

#include "controls/chart/chartitem.h"
#include "controls/chart/donutringitem.h"
#include "controls/controlcontext.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "format/datadisplay.h"
#include "core/colortext.h"
#include "core/colorbutton.h"
#include "core/helprequest.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "gallery/imagelibrarydialog.h"
#include "core/vtlfiledialog.h"
#include "dialogs/chart/chartcommonpages.h"
#include "dialogs/chart/chartmeterpages.h"
#include "dialogs/chart/donutdlg.h"
#include "dialogs/chart/qchartdlg.h"
#include "dialogs/datadisplay/qvaluedlg.h"
#include "dialogs/datadisplay/qvaluepages.h"
#include "dialogs/switch/switchdlg.h"
#include "editor/itemdialogs.h"
#include "items/itemstream.h"
#include "items/qarcitem.h"
#include "items/qelipseitem.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

#include <QBuffer>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QGraphicsView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTranslator>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <array>

#include <memory>

namespace {

// Copies eight bytes out with memcpy because the doubles of a compiled record need not be aligned:
// a bar chart's stand at 172, 180 and 188, none a multiple of 8. The bytes are taken in the host's
// order, and o + 8 must lie within b, so a record's size matters before its fields are read.
double f64(const QByteArray &b, int o)
{
    double v;
    memcpy(&v, b.constData() + o, 8);
    return v;
}

// Writes the item to bytes with its type code in front and reads it back, as saving and opening
// would. A picture of the result shows whether what is painted survives the stream. The returned
// item belongs to no scene, so the caller must hold and delete it; the tests keep it in a
// unique_ptr.
QGraphicsItem *reloaded(QGraphicsItem *item)
{
    QByteArray bytes = ItemBytes::withCode(item);
    QDataStream in(bytes);
    // The version has to be set before the first read, since the layout of Qt's own types in a
    // QDataStream depends on it.
    in.setVersion(QDataStream::Qt_4_6);
    qint32 code = 0;
    in >> code;
    // The code was read off the front first, because readItem takes it as an argument and goes on
    // from the bytes behind it.
    return ItemStream::readItem(in, code);
}

// The item alone on white, its scene rectangle 1:1.
QImage picture(QGraphicsItem *item)
{
    // The item is only borrowed: it leaves its own scene, is rendered alone in this local one and
    // goes back afterwards at its old position. Alone on white, a preview item and a placed item
    // can be compared pixel by pixel whatever else their scenes hold.
    QGraphicsScene scene;
    QGraphicsItem *parentBefore = item->parentItem();
    QGraphicsScene *sceneBefore = item->scene();
    const QPointF posBefore = item->pos();
    if (sceneBefore)
        sceneBefore->removeItem(item);
    scene.addItem(item);
    // Moves the item so that its bounding rectangle starts at (0, 0). An item at (100, 100) whose
    // rectangle starts at (95, 95) goes to (5, 5). Without this a placed control and its preview
    // would land on different pixels.
    item->setPos(item->pos() - item->sceneBoundingRect().topLeft());
    QImage image(60, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 60, 60), QRectF(0, 0, 60, 60));
    painter.end();
    // Has to come before the return: a QGraphicsScene deletes the items it still holds when it is
    // destroyed, and this one is local.
    scene.removeItem(item);
    item->setPos(posBefore);
    // An item that had a parent is not added back here; a top-level item returns to the scene it
    // came from.
    if (sceneBefore && !parentBefore)
        sceneBefore->addItem(item);
    return image;
}

// The top left of the item's text box as its scene draws it, on white.
QImage textCorner(QGraphicsItem *item)
{
    // Renders the whole scene but only the 8 by 8 area at the text box's corner, so whatever lies
    // behind the text, such as a background picture, shows in the result. A null item or one
    // without a scene gives plain white, which makes a colour check fail instead of crash. The
    // text child is looked for among the direct children.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!item || !item->scene())
        return image;
    QRectF box;
    for (QGraphicsItem *child : item->childItems())
        if (VtlItemData::name(child) == QLatin1String("mText"))
            box = child->sceneBoundingRect();
    QPainter painter(&image);
    item->scene()->render(&painter, QRectF(0, 0, 8, 8), QRectF(box.topLeft(), QSizeF(8, 8)));
    return image;
}

// Counts the pixels that are not opaque white. The tests ask for a minimum before they compare two
// pictures, since two blank pictures would be equal as well and prove nothing.
int inked(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

// A new chart opens as a bar chart: the donut tests switch by its radio first.
DonutDlg &toDonut(QChartDlg &d)
{
    // click() sends the clicked signal as a user's press does, so the dialog's own switch to the
    // donut layout runs; setting the radio's state in code would not send it. The donut page is
    // asked for after the switch.
    d.commonPage()->m_DonutBtn->click();
    return *d.donutPage();
}

// The settings of the chart control's own donut fixture, entered on the page.
void donutAsControlTest(QChartDlg &d)
{
    DonutDlg &page = toDonut(d);
    // Index 1 is the 32-bit unsigned type. It comes back in donutCompilesAsTheControlExpects as 1
    // at offset 164 and as an address length of 2.
    page.Date_type->setCurrentIndex(1);
    page.Monitor_Address->setText("LW6");
    page.LineType->setCurrentIndex(1);
    // The widths are chosen by list index, and the index is what gets stored: 4 and 6 here are the
    // 4 and 6 expected at offsets 176 and 180 of the record, not the numbers the lists show.
    page.LineWidth->setCurrentIndex(4);
    page.Load_LineWid->setCurrentIndex(6);
    page.radiusEdit->setText("40");
    page.radiusAngle->setText("270");
    page.radiusStarAngle->setText("45");
    page.m_Alpha->setValue(128);
    page.SetLineColor(QColor(10, 20, 30));
    page.min_spinBox->setText("1");
    page.max_spinBox->setText("9");
    page.drawArcRadio->click();
}

} // namespace

// Runs the real editor actions with every modal dialog answered in code. A test puts its input
// into fill or fillChart, then starts an action; the answerer installed by init applies that input
// to the dialog and presses OK, or rejects it when pressOk is false. What came of it is read from
// the scene, the undo stack and the message texts in boxes.
class TestDataDialogs : public QObject
{
    Q_OBJECT
    TestEnv *env = nullptr;
    // Made anew for each test and each data row, so scene, undo stack, macros and system
    // parameters start the same and the order of the tests does not matter.
    EditorFixture *f = nullptr;
    // Applied each time a data display dialog opens until it is replaced. A test that opens the
    // same control twice has to set it again, or the first input is entered a second time, where a
    // click() on a check box would turn it back.
    std::function<void(QValueDlg &)> fill;
    std::function<void(QChartDlg &)> fillChart;
    // Counts the dialogs answered since init, so a test can tell that an edit really opened one.
    int dialogsRun = 0;
    // False stands for Cancel: the fields are still filled in first, so the rejected dialog holds
    // changes that must not reach the control.
    bool pressOk = true;
    // The texts of the message boxes in the order they came, each answered with OK. An empty list
    // at the end of a test means nothing was refused on the way.
    QStringList boxes;
    int dialogResult = -1;

    // The first stored item of the scene, or null when there is none, since value() gives a
    // default for a missing index. Tests call it again after an accepted edit, an undo or a redo
    // instead of relying on a pointer they took earlier.
    QGraphicsItem *placed() const { return SceneItems::stored(f->scene).value(0); }
    // Makes a control as the user does: the action opens the dialog, an accepted one leaves a
    // pending control, and a clone of that is placed. Kind 11 makes a chart and any other value a
    // data display. Returns null when the dialog was refused or cancelled.
    QGraphicsItem *create(int kind = 12)
    {
        if (kind == 11)
            f->actions.createchart();
        else
            f->actions.createvalue();
        QItemGroup *pending = f->actions.pendingControl();
        if (!pending)
            return nullptr;
        // The clone is taken while the pending control is still set; after it is cleared below,
        // the pending pointer is not used again.
        QGraphicsItem *copy = pending->Clone();
        f->actions.setPendingControl(nullptr);
        f->scene->addItem(copy);
        // The place counts in the record checks: with the control at (100, 100), a 60 by 60 dial
        // has its centre at (130, 130), the numbers the chart tests expect.
        copy->setPos(100, 100);
        copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
        return copy;
    }
    // A checkable group ticked as the user ticks it.
    static void clickGroupOf(QGroupBox *group)
    {
        // setChecked() alone sends toggled but not clicked, which QGroupBox keeps for the user's
        // own action. The signal is sent by hand so that whatever listens to clicked runs too.
        group->setChecked(true);
        emit group->clicked(true);
    }
    static void numberInput(QValueDlg &d)
    {
        // The sound number input most tests start from. The monitor address is entered before
        // input is allowed, because allowing input starts with the input address equal to it. With
        // input already allowed, the click below would turn it off again, so this suits a new
        // display.
        QValueBaseDlg *b = d.basePage();
        b->monitorEdit->setText("LW100");
        b->allowInputCheck->click();
        b->inputMinEdit->setText("0");
        b->inputMaxEdit->setText("100");
        // Digits go in before decimals, which have to stay below them. Five is also what a new
        // display has, so the spin box reports no change and the maximum of 100 typed above stays;
        // a different count refills it, as 3 digits give 999 in decimalsStayBelowDigits.
        d.formatPage()->digitsSpin->setValue(5);
        d.formatPage()->decimalsSpin->setValue(2);
    }

private slots:
    // Qt Test calls this before every test function and again for each data row, so whatever a
    // test replaced, the answerers included, is set afresh here.
    void init()
    {
        // The environment is made before the fixture that works in it, and cleanup deletes them in
        // the opposite order.
        env = new TestEnv;
        f = new EditorFixture;
        openControlDialogsOnA43InchProject(*f);
        boxes.clear();
        fill = nullptr;
        fillChart = nullptr;
        dialogsRun = 0;
        pressOk = true;
        // Message boxes are recorded and answered at once; a real one would wait for a user and
        // stop the run.
        VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &r) {
            boxes << r.text;
            return int(QMessageBox::Ok);
        });
        // Called in place of running a dialog. The input goes in first and OK is pressed
        // afterwards, so that the dialog's checks see the finished form.
        VtlDialogs::setDialogAnswerer([this](QDialog &d) {
            ++dialogsRun;
            auto *v = qobject_cast<QValueDlg *>(&d);
            if (v && fill)
                fill(*v);
            auto *c = qobject_cast<QChartDlg *>(&d);
            if (c && fillChart)
                fillChart(*c);
            // Returned without pressing a button, but after the fields were filled, so a cancelled
            // edit is one that had something to lose.
            if (!pressOk)
                return int(QDialog::Rejected);
            // Found by its object name, so one answerer serves both dialogs. The click runs the
            // dialog's own checks: if they refuse a field, the dialog is not accepted, its result
            // stays Rejected, and the action behaves as if no control had been made.
            if (auto *b = d.findChild<QPushButton *>(QLatin1String("m_okBtn")))
                b->click();
            dialogResult = d.result();
            return d.result();
        });
    }
    void cleanup()
    {
        // The fixture goes while the environment still stands, the reverse of the order in init.
        delete f;
        TestEnv::resetSeams();
        ItemDialogs::clear();
        delete env;
    }

    void numberInputCompiles();
    void editUndoRedoAndCancel();
    void badAddressSilentUntilOk();
    void pageSignalsFire();
    void newDonutDefaults();
    void donutCompilesAsTheControlExpects();
    void donutEditUndoRedo();
    void placedDonutPaintsAsPreview_data();
    void placedDonutPaintsAsPreview();
    void donutRangeFollowsDataType();
    void donutBadAddressKeepsDialogOpen();
    void numberDisplayFullForm();
    void inputLimitsFromAddresses();
    void dataTypePastTheListShowsAsTheLast_data();
    void dataTypePastTheListShowsAsTheLast();
    void inputAddressTickedSameAsMonitor();
    void fieldAtFaultRefusesOk_data();
    void fieldAtFaultRefusesOk();
    void unlistedMacroNameIsKept_data();
    void unlistedMacroNameIsKept();
    void writingAMacroKeepsTheStoredName_data();
    void writingAMacroKeepsTheStoredName();
    void dateTimeParts();
    void pictureKeepsTheOtherModes();
    void newChartIsABarChart();
    void chartTypesCompile_data();
    void chartTypesCompile();
    void chartColourButtonsTakeTheirChoice();
    void chartEditUndoRedo_data();
    void chartEditUndoRedo();
    void switchingTypesKeepsOthersAtDefaults();
    void barDirectionMovesTheBar_data();
    void barDirectionMovesTheBar();
    void barDataPageRules();
    void barBadLimitAddressKeepsDialogOpen();
    void meterPicture_data();
    void meterPicture();
    void meterColourPageRedraws();
    void rasterPictureBehindTheDisplay_data();
    void rasterPictureBehindTheDisplay();
    void libraryPictureBehindTheDisplay();
    void meterScaleFollowsTheTypedRange_data();
    void meterScaleFollowsTheTypedRange();
    void pagesInBothLanguages();
    void newControlDefaults_data();
    void newControlDefaults();
    void dataTypeSetsRangeAndDigits_data();
    void dataTypeSetsRangeAndDigits();
    void decimalsStayBelowDigits();
    void limitsInTheTypesBaseCompile();
    void asciiCodeSwapAndWrap();
    void asciiTurnedNumberTakesNewRangeColours();
    void fontListsFollowTheMode();
    void formatPageFollowsTheMode_data();
    void groupsNamedInTheirLanguage_data();
    void groupsNamedInTheirLanguage();
    void formatPageFollowsTheMode();
    void writeMacroRefillsTheList();
};

void TestDataDialogs::numberInputCompiles()
{
    // The plain case: a value of two decimals that the panel shows and lets the user type, read
    // back from the compiled record at fixed offsets. The offsets are written as numbers on
    // purpose, so that a shift in the layout is caught here.
    fill = numberInput;
    auto *d = dynamic_cast<DataDisplayItem *>(create());
    QVERIFY(d);
    QCOMPARE(d->kind(), 12);
    QCOMPARE(d->numeric.sMonitorAddr, QStringLiteral("LW100"));
    LocalControlContext context;
    const QByteArray r = d->compileRecord(context, 0);
    // The size comes first, since the reads below go to fixed offsets without checking them.
    QCOMPARE(r.size(), 640);
    QCOMPARE(int(quint8(r.at(165))), 1);    // input allowed
    QCOMPARE(int(quint8(r.at(168))), 1);    // written to the monitored word
    QCOMPARE(TestBytes::i16(r, 184), 5);               // digits
    QCOMPARE(TestBytes::i16(r, 186), 2);               // decimals
    QCOMPARE(TestBytes::i16(r, 188), 0);               // 16-bit signed
    // The maximum stands before the minimum in the record: 244 and then 252, eight bytes each.
    QCOMPARE(f64(r, 244), 100.0);           // input maximum
    QCOMPARE(f64(r, 252), 0.0);             // input minimum
    QCOMPARE(boxes, QStringList());
}

void TestDataDialogs::editUndoRedoAndCancel()
{
    fill = numberInput;
    QGraphicsItem *item = create();
    QVERIFY(item);
    // The whole stream with its type code serves as the fingerprint of the control. Comparing it
    // catches a change in a field the test does not name.
    const QByteArray before = ItemBytes::withCode(item);
    const QRectF where = item->sceneBoundingRect();

    // fill is still numberInput here, and its click on the allow-input box toggles what is stored.
    // The dialog therefore holds real changes when it is cancelled, and the stream must still be
    // the same.
    pressOk = false;
    f->actions.SlotItemDBClick(item);
    QCOMPARE(placed(), item);
    QCOMPARE(ItemBytes::withCode(item), before);
    pressOk = true;

    // The count is taken just before the edit, because what matters is that an accepted dialog
    // adds exactly one step however many fields it changes.
    const int steps = f->project.undoStack->count();
    fill = [](QValueDlg &d) { d.formatPage()->decimalsSpin->setValue(1); };
    f->actions.SlotItemDBClick(item);
    QCOMPARE(f->project.undoStack->count(), steps + 1);
    auto *edited = dynamic_cast<DataDisplayItem *>(placed());
    QVERIFY(edited);
    QCOMPARE(int(edited->numeric.nDecimals), 1);
    // The edited control must stay where it was on the screen, with the same outline.
    QCOMPARE(edited->sceneBoundingRect(), where);
    const QByteArray after = ItemBytes::withCode(edited);
    f->project.undoStack->undo();
    // Undo has to give back the stream byte for byte, not just the decimals that were changed.
    // placed() is asked again because the step may have put another object into the scene.
    QCOMPARE(ItemBytes::withCode(placed()), before);
    f->project.undoStack->redo();
    QCOMPARE(ItemBytes::withCode(placed()), after);
}

void TestDataDialogs::badAddressSilentUntilOk()
{
    fill = [](QValueDlg &d) {
        // Each text stands for a moment of typing and fires the field's change signals. The last
        // one, QQ12, is what OK then judges, so the single message counted below also shows that
        // the four changes raised none.
        for (const char *t : {"L", "LW", "LWx", "QQ12"})
            d.basePage()->monitorEdit->setText(QLatin1String(t));
    };
    f->actions.createvalue();
    QVERIFY(!f->actions.pendingControl());
    // Only the OK press speaks, once, naming the field.
    QCOMPARE(boxes.size(), 1);
    // The message starts with the field's name in the interface language, which is Chinese while
    // englishUi is false.
    QVERIFY(boxes.first().startsWith(QStringLiteral("监视地址")));
    QCOMPARE(f->project.undoStack->count(), 0);
}

void TestDataDialogs::pageSignalsFire()
{
    // Built directly and not run, so the answerer plays no part and the signals of the pages can
    // be watched one change at a time.
    QValueDlg d(nullptr, f->project);
    QSignalSpy modes(d.basePage(), &QValueBaseDlg::onTabWightSwitch);
    QSignalSpy lengths(d.basePage(), &QValueBaseDlg::setDataLength);
    QSignalSpy draws(d.formatPage(), &QValueShowDlg::onDrawSence);
    d.basePage()->asciiModeBtn->click();
    QCOMPARE(modes.size(), 1);
    QCOMPARE(modes.first().first().toInt(), 1);
    // The button of the current mode is disabled, so the mode cannot be chosen a second time; the
    // others stay open.
    QVERIFY(!d.basePage()->asciiModeBtn->isEnabled());
    QVERIFY(d.basePage()->numberModeBtn->isEnabled());
    // The second argument carries the length: 256 characters for a text, and further down 4 digits
    // once data type 2 is chosen.
    QCOMPARE(lengths.last().at(1).toInt(), 256);    // characters of a text
    d.formatPage()->fontSizeCombo->setCurrentIndex(2);
    QCOMPARE(draws.size(), 1);
    QCOMPARE(draws.first().first().toString(), QStringLiteral("FontSize"));
    // The page already shows the ASCII mode, but the preview item is still of kind 12, a number
    // display, where an ASCII display is kind 16.
    QCOMPARE(d.previewItem()->kind(), 12);    // the mode is taken on OK only
    d.basePage()->numberModeBtn->click();
    d.basePage()->dataTypeCombo->setCurrentIndex(2);
    QCOMPARE(lengths.last().at(1).toInt(), 4);
    QCOMPARE(d.formatPage()->digitsSpin->value(), 4);
    d.formatPage()->decimalsSpin->setValue(2);
    // The sample text follows both spin boxes: four digits with two decimals give 88.88.
    QCOMPARE(static_cast<QSimpleTextItem *>(d.previewItem()->textItem())->text(), QStringLiteral("88.88"));
}

void TestDataDialogs::newDonutDefaults()
{
    QChartDlg d(nullptr, f->project);
    toDonut(d);
    // A donut has two pages where a bar chart has three, as its appearance is set on the basic
    // page.
    QCOMPARE(d.tabs()->count(), 2);
    QCOMPARE(d.tabs()->tabText(0), QStringLiteral("基本"));
    QCOMPARE(d.tabs()->tabText(1), QStringLiteral("权限设置"));
    QCOMPARE(d.previewView()->scene(), d.donutPage()->scene());
    DonutDlg *page = d.donutPage();
    QCOMPARE(page->LineType->currentText(), QStringLiteral("实线"));
    QCOMPARE(page->LineWidth->currentText(), QStringLiteral("3"));
    QCOMPARE(page->Load_LineWid->currentText(), QStringLiteral("3"));
    QCOMPARE(page->Monitor_Address->text(), QStringLiteral("LW0"));
    QVERIFY(page->drawCirclecRadio->isChecked());
    QVERIFY(!page->m_DonutBtn->isEnabled());

    DonutParams p;
    // savePage fills the record from the page and returns whether the fields were accepted, so its
    // result is checked before the record is looked at.
    QVERIFY(page->savePage(&p));
    QCOMPARE(p.nLineType, 1);
    // The lists are stored by index, not by the text shown: the width that reads 3 is the third
    // entry and is stored as 2.
    QCOMPARE(p.nLineWidth, 2);
    QCOMPARE(p.nFillWidth, 2);
    QCOMPARE(p.nRadius, 12);
    QCOMPARE(p.nSpanAngle, 360);
    QCOMPARE(p.nStartAngle, 0);
    QCOMPARE(p.nAlpha, 255);
    QVERIFY(p.bFullRing);
    QCOMPARE(p.dMax, 100.0);
    QCOMPARE(p.addrMonitor.sShowAddr, QStringLiteral("LW0"));
    QCOMPARE(p.lineColor, QColor(255, 0, 0));

    // A start angle below zero, cleared edits, and opacity 0 in the colour.
    page->radiusStarAngle->setText("-45");
    // Setting -45 and then clearing the edit leaves -45 stored: an empty start angle keeps the
    // last value. The cleared radius likewise stays 12, while the cleared span goes from 360 to 0.
    page->radiusStarAngle->setText("");
    page->radiusEdit->setText("");
    page->radiusAngle->setText("");
    page->m_Alpha->setValue(0);
    QVERIFY(page->savePage(&p));
    QCOMPARE(p.nStartAngle, -45);
    QCOMPARE(p.nRadius, 12);
    QCOMPARE(p.nSpanAngle, 0);
    // The opacity goes into the alpha of the line colour as well as into nAlpha, so an opacity of
    // 0 has to show up there.
    QCOMPARE(p.lineColor.alpha(), 0);
}

void TestDataDialogs::donutCompilesAsTheControlExpects()
{
    // The same settings as the control's own fixture, entered through the dialog, so that a
    // difference points at the pages and not at the compile step.
    fillChart = [](QChartDlg &d) { donutAsControlTest(d); };
    auto *c = dynamic_cast<ChartItem *>(create(11));
    QVERIFY(c);
    QCOMPARE(c->nChartType, 3);
    LocalControlContext context;
    const QByteArray r = c->compileRecord(context, 0);
    QCOMPARE(r.size(), 640);
    QCOMPARE(TestBytes::i16(r, 4), 95);                 // x less line width + 1
    QCOMPARE(TestBytes::i16(r, 8), 70);                 // 60 + 2 x 5
    QCOMPARE(TestBytes::i32(r, 160), 3);
    QCOMPARE(TestBytes::i16(r, 164), 1);                // 32-bit unsigned
    // A colour has red in its lowest byte: (10, 20, 30) is 0A, 14, 1E and reads as 0x1E140A.
    QCOMPARE(TestBytes::i32(r, 168), 0x1E140A);
    QCOMPARE(TestBytes::i32(r, 176), 4);
    QCOMPARE(TestBytes::i32(r, 180), 6);
    QCOMPARE(TestBytes::i32(r, 184), 270);
    QCOMPARE(TestBytes::i32(r, 188), 128);
    QCOMPARE(TestBytes::i32(r, 192), 45);
    QCOMPARE(TestBytes::i32(r, 196), 0);                // an arc
    QCOMPARE(f64(r, 200), 1.0);
    QCOMPARE(f64(r, 208), 9.0);
    // With the chart at (100, 100), 30 and (130, 130) fit half the width and the centre of a 60 by
    // 60 square. The 40 entered as radius is not among these three numbers.
    QCOMPARE(f64(r, 216), 30.0);
    QCOMPARE(f64(r, 224), 130.0);
    QCOMPARE(f64(r, 232), 130.0);
    // The address block starts at 240 and the number of the word stands 8 bytes into it, which is
    // why address checks are written as a start plus 8.
    QCOMPARE(TestBytes::i32(r, 240 + 8), 6);            // LW6
    QCOMPARE(c->donut.addrMonitor.nLength, 2);
    QCOMPARE(boxes, QStringList());
}

void TestDataDialogs::donutEditUndoRedo()
{
    fillChart = [](QChartDlg &d) { toDonut(d); };
    QGraphicsItem *item = create(11);
    // value(0) gives null for a chart without children, and the cast of null is null, so a missing
    // ring fails the check instead of crashing.
    QVERIFY(dynamic_cast<DonutRingItem *>(item->childItems().value(0)));
    const QByteArray before = ItemBytes::withCode(item);
    const QRectF where = item->sceneBoundingRect();

    pressOk = false;
    f->actions.SlotItemDBClick(item);
    QCOMPARE(ItemBytes::withCode(placed()), before);
    pressOk = true;

    const int steps = f->project.undoStack->count();
    fillChart = [](QChartDlg &d) {
        // A failing QCOMPARE returns from the function it stands in, here just the lambda. The
        // failure is still recorded, but the dialog goes on to its OK. The macro needs a lambda
        // that returns nothing.
        QCOMPARE(d.donutPage()->radiusEdit->text(), QStringLiteral("12"));
        d.donutPage()->radiusEdit->setText("20");
        d.donutPage()->LineWidth->setCurrentIndex(5);
    };
    f->actions.SlotItemDBClick(item);
    QCOMPARE(f->project.undoStack->count(), steps + 1);
    auto *edited = dynamic_cast<ChartItem *>(placed());
    QVERIFY(edited);
    QCOMPARE(edited->donut.nRadius, 20);
    // The radius goes from 12 to 20 and the line gets wider, yet the chart's outline on the screen
    // must not change.
    QCOMPARE(edited->sceneBoundingRect(), where);
    const QByteArray after = ItemBytes::withCode(edited);
    // Makes sure the edit left a trace in the stream; otherwise the undo and redo checks below
    // would pass without having done anything.
    QVERIFY(after != before);
    f->project.undoStack->undo();
    QCOMPARE(ItemBytes::withCode(placed()), before);
    f->project.undoStack->redo();
    QCOMPARE(ItemBytes::withCode(placed()), after);
}

void TestDataDialogs::placedDonutPaintsAsPreview_data()
{
    QTest::addColumn<bool>("arc");
    QTest::newRow("ring") << false;
    QTest::newRow("arc") << true;
}

void TestDataDialogs::placedDonutPaintsAsPreview()
{
    QFETCH(bool, arc);
    // Filled from inside the dialog's callback, because the preview item belongs to the page and
    // can't be reached once the action has returned.
    QImage preview;
    fillChart = [&](QChartDlg &d) {
        toDonut(d);
        d.donutPage()->LineWidth->setCurrentIndex(3);
        d.donutPage()->radiusEdit->setText("20");
        if (arc) {
            d.donutPage()->radiusAngle->setText("90");
            d.donutPage()->drawArcRadio->click();
        }
        // Taken after the last setting, so it shows what OK is about to store. picture() gives the
        // item back to the page's scene afterwards.
        preview = picture(d.donutPage()->shownItem());
    };
    QGraphicsItem *placedItem = create(11);
    QVERIFY(placedItem);
    QVERIFY(inked(preview) > 50);            // the arc is shown too, not hidden
    QCOMPARE(picture(placedItem), preview);
    // Saved and opened again (the ring streams as an ellipse), and copied.
    std::unique_ptr<QGraphicsItem> back(reloaded(placedItem));
    QVERIFY(back);
    QCOMPARE(picture(back.get()), preview);
    // Cloned from the reloaded chart and not from the placed one, so copying is tested on what
    // came out of the stream.
    std::unique_ptr<QGraphicsItem> copy(dynamic_cast<ChartItem *>(back.get())->Clone());
    QCOMPARE(picture(copy.get()), preview);
    if (!arc) {
        // The ring, not a filled disc: the centre stays white.
        QCOMPARE(preview.pixel(30, 30), qRgb(255, 255, 255));
        // This pixel is 20 above the centre at (30, 30), on the radius of 20 entered above. The
        // arc row skips both points, since a quarter arc need not pass through the top.
        QVERIFY(preview.pixel(30, 10) != qRgb(255, 255, 255));
    }
}

void TestDataDialogs::donutRangeFollowsDataType()
{
    DonutDlg page(f->project);
    page.loadFromItem(nullptr);
    // Both values are entered before the type changes, to see what the new type's range does to
    // them. Index 2, up to 32767, cuts 100000 down and leaves -5. Index 4 runs from 0 to 9999, so
    // 32767 becomes 9999 and -5 becomes 0.
    page.max_spinBox->setText("100000");
    page.min_spinBox->setText("-5");
    page.Date_type->setCurrentIndex(2);
    QCOMPARE(page.max_spinBox->text(), QStringLiteral("32767"));
    QCOMPARE(page.min_spinBox->text(), QStringLiteral("-5"));
    page.Date_type->setCurrentIndex(4);
    QCOMPARE(page.max_spinBox->text(), QStringLiteral("9999"));
    QCOMPARE(page.min_spinBox->text(), QStringLiteral("0"));
}

void TestDataDialogs::donutBadAddressKeepsDialogOpen()
{
    fillChart = [](QChartDlg &d) { toDonut(d).Monitor_Address->setText("QQ12"); };
    f->actions.createchart();
    // The answerer pressed OK and the dialog refused, so the action ends without a pending control
    // and the one message names the field.
    QVERIFY(!f->actions.pendingControl());
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().startsWith(QStringLiteral("监控字地址")));
}

void TestDataDialogs::numberDisplayFullForm()
{
    fill = [](QValueDlg &d) {
        // Builds on the plain input and switches on the remaining options. Input is allowed by
        // then, which ticks "same as the monitor address", so the click below unticks it and opens
        // the input address.
        numberInput(d);
        QValueBaseDlg *b = d.basePage();
        b->sameAsMonitorCheck->click();
        QVERIFY(b->inputAddrEdit->isEnabled());
        b->inputAddrEdit->setText("LW200");
        b->passwordCheck->setChecked(true);
        b->showInputFlagCheck->setChecked(true);
        b->scaleGroup->setChecked(true);
        b->gainEdit->setText("2");
        b->offsetEdit->setText("1.5");
        QValueShowDlg *s = d.formatPage();
        s->adjustCombo->setCurrentIndex(1);
        s->alphaSpin->setValue(128);
        s->alignCombo->setCurrentIndex(2);
        s->rangeGroup->setChecked(true);
        s->highLimitEdit->setText("90");
        s->lowLimitEdit->setText("10");
    };
    auto *d = dynamic_cast<DataDisplayItem *>(create());
    QVERIFY(d);
    QCOMPARE(d->numeric.nAlpha, 128);
    QVERIFY(d->numeric.bShowInputFlag);
    QCOMPARE(d->textAlignment(), 6);
    LocalControlContext context;
    const QByteArray r = d->compileRecord(context, 0);
    QCOMPARE(int(quint8(r.at(166))), 1);    // scaled
    QCOMPARE(int(quint8(r.at(167))), 1);    // range colours
    // The counterpart of numberInputCompiles, where the same byte is 1 because the input goes to
    // the monitored word. Here it goes to LW200, whose number is read further down at 440 + 8.
    QCOMPARE(int(quint8(r.at(168))), 0);    // written elsewhere
    QCOMPARE(int(quint8(r.at(169))), 1);    // password
    QCOMPARE(TestBytes::i16(r, 190), 1);               // leading zeros
    // Red is the lowest byte here too, so cyan, which is green and blue, reads as 0xFFFF00 and red
    // as 0x0000FF.
    QCOMPARE(TestBytes::i32(r, 204), 0xFFFF00);        // high colour cyan
    QCOMPARE(TestBytes::i32(r, 208), 0x0000FF);        // low colour red
    QCOMPARE(f64(r, 212), 2.0);
    QCOMPARE(f64(r, 220), 1.5);
    QCOMPARE(f64(r, 228), 90.0);
    QCOMPARE(f64(r, 236), 10.0);
    QCOMPARE(TestBytes::i32(r, 440 + 8), 200);         // LW200
    QCOMPARE(boxes, QStringList());

    // A gain that is no number is refused on OK, naming the field.
    fill = [](QValueDlg &d) { d.basePage()->gainEdit->setText("x"); };
    // Taken after the successful creation, so it shows that the refused OK left the placed control
    // alone.
    const QByteArray before = ItemBytes::withCode(d);
    f->actions.SlotItemDBClick(d);
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().startsWith(QStringLiteral("增益")));
    QCOMPARE(ItemBytes::withCode(placed()), before);
}

void TestDataDialogs::inputLimitsFromAddresses()
{
    fill = [](QValueDlg &d) {
        numberInput(d);
        // Index 1 takes the limits from two words of the controller instead of the typed numbers,
        // so now the address fields are the ones judged.
        d.basePage()->inputLimitSourceCombo->setCurrentIndex(1);
        d.basePage()->inputMaxAddrEdit->setText("QQ1");
        d.basePage()->inputMinAddrEdit->setText("QQ2");
    };
    // Both addresses are bad, yet one message is expected: the check stops at the first field it
    // refuses, so the user is not shown a row of boxes.
    f->actions.createvalue();
    QVERIFY(!f->actions.pendingControl());
    // The maximum is checked first, and its refusal is the only message.
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().startsWith(QStringLiteral("输入最大值地址")));

    // Emptied so that the check at the end speaks for the second, sound dialog alone.
    boxes.clear();
    fill = [](QValueDlg &d) {
        numberInput(d);
        d.basePage()->inputLimitSourceCombo->setCurrentIndex(1);
        d.basePage()->inputMaxAddrEdit->setText("LW300");
        d.basePage()->inputMinAddrEdit->setText("LW301");
    };
    auto *d = dynamic_cast<DataDisplayItem *>(create());
    QVERIFY(d);
    LocalControlContext context;
    const QByteArray r = d->compileRecord(context, 0);
    QCOMPARE(TestBytes::i16(r, 194), 1);               // input limits from addresses
    // The blocks for the maximum and the minimum stand 36 bytes apart, 368 and 404, each with its
    // word number 8 bytes in: LW300 and LW301.
    QCOMPARE(TestBytes::i32(r, 368 + 8), 300);
    QCOMPARE(TestBytes::i32(r, 404 + 8), 301);
    QCOMPARE(boxes, QStringList());
}

void TestDataDialogs::dataTypePastTheListShowsAsTheLast_data()
{
    QTest::addColumn<int>("type");
    // Types count from 0, so the count itself is the first number past the list.
    QTest::newRow("one past the last type") << int(DD_TYPE_COUNT);
    QTest::newRow("two past the last type") << int(DD_TYPE_COUNT) + 1;
}

// A number display whose file names a data type past the list (a damaged or newer file): its
// input limits show as the last type shows them, in its digits.
void TestDataDialogs::dataTypePastTheListShowsAsTheLast()
{
    QFETCH(int, type);
    fill = [](QValueDlg &d) { numberInput(d); };
    auto *display = dynamic_cast<DataDisplayItem *>(create());
    QVERIFY(display);
    // The record is changed directly, since the dialog offers no type past its list and could not
    // produce such a control.
    display->numeric.bAllowInput = true;
    display->numeric.nInputLimitSource = 0;
    display->numeric.sInputMin = QStringLiteral("5");
    display->numeric.sInputMax = QStringLiteral("20");
    // Stores the type and opens a fresh dialog on the control, because the limits are turned into
    // text when the page loads.
    const auto shownLimits = [&](int stored) {
        display->numeric.nDataType = qint16(stored);
        QValueDlg d(display, f->project, nullptr);
        return QStringList{d.basePage()->inputMinEdit->text(), d.basePage()->inputMaxEdit->text()};
    };
    const QStringList last = shownLimits(DD_TYPE_COUNT - 1);
    // The last type shows its limits in binary digits: 5 is 101 and 20 is 10100. A number past the
    // list has to give the same two texts instead of reading beyond the table.
    QCOMPARE(last, (QStringList{"101", "10100"}));
    QCOMPARE(shownLimits(type), last);
}

// "Same as the monitor address" ticked again after an input address of its own was typed:
// the input address follows the monitor address, as typed later too, and OK stores that.
void TestDataDialogs::inputAddressTickedSameAsMonitor()
{
    fill = [](QValueDlg &d) {
        numberInput(d);
        QValueBaseDlg *b = d.basePage();
        // Allowing input ticked it already. The next three steps untick it, type an address of its
        // own and tick it again, which must throw LW200 away in favour of LW100.
        QVERIFY(b->sameAsMonitorCheck->isChecked());
        b->sameAsMonitorCheck->click();
        b->inputAddrEdit->setText("LW200");
        b->sameAsMonitorCheck->click();
        QCOMPARE(b->inputAddrEdit->text(), QStringLiteral("LW100"));
        QVERIFY(!b->inputAddrEdit->isEnabled() && !b->inputAddrBtn->isEnabled());
        // Shows that the link lives on and was not just one copy: the monitor address changes
        // later and the disabled input address follows.
        b->monitorEdit->setText("LW9");
        QCOMPARE(b->inputAddrEdit->text(), QStringLiteral("LW9"));
    };
    auto *d = dynamic_cast<DataDisplayItem *>(create());
    QVERIFY(d);
    QVERIFY(d->numeric.bInputSameAsMonitor);
    QCOMPARE(d->numeric.addrMonitor.sShowAddr, QStringLiteral("LW9"));
    QCOMPARE(d->numeric.addrInput.sShowAddr, QStringLiteral("LW9"));
}

void TestDataDialogs::fieldAtFaultRefusesOk_data()
{
    // The number picks the branch in the test that spoils one field; the text is how the expected
    // message must start. From 11 on the rows use a text display, below that a number display.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("message");
    QTest::newRow("monitor address") << 0 << "监视地址";
    QTest::newRow("input address") << 1 << "输入地址";
    QTest::newRow("input maximum, a sign alone") << 2 << "输入最大值不是数字";
    QTest::newRow("input minimum, a sign alone") << 3 << "输入最小值不是数字";
    QTest::newRow("gain") << 4 << "增益不是数字";
    QTest::newRow("offset") << 5 << "偏移量不是数字";
    QTest::newRow("hexadecimal maximum") << 6 << "输入最大值不是数字";
    QTest::newRow("range display high address") << 7 << "输入最大值地址";
    QTest::newRow("range display low address") << 8 << "输入最小值地址";
    QTest::newRow("range display high limit") << 9 << "高限值不是数字";
    QTest::newRow("range display low limit") << 10 << "低限值不是数字";
    QTest::newRow("text display write address") << 11 << "写入地址";
    QTest::newRow("text display input address") << 12 << "输入地址";
}

// A number or text display whose dialog holds one field at fault, every other one sound: OK
// names that field alone, the dialog stays open and nothing is placed.
void TestDataDialogs::fieldAtFaultRefusesOk()
{
    QFETCH(int, field);
    QFETCH(QString, message);
    fill = [field](QValueDlg &d) {
        QValueBaseDlg *b = d.basePage();
        QValueShowDlg *s = d.formatPage();
        // The text display takes its own way out and leaves the number fields alone. One of the
        // two addresses is bad and the other sound, so the message can come from just one of them.
        if (field >= 11) {
            b->asciiModeBtn->click();
            b->monitorEdit->setText(field == 11 ? "QQ3" : "LW7");
            b->allowInputCheck->click();
            // click() toggles, so it is used only when the box is ticked; otherwise the input
            // address would be tied to the monitor address and the typed text lost.
            if (b->sameAsMonitorCheck->isChecked())
                b->sameAsMonitorCheck->click();
            b->inputAddrEdit->setText(field == 12 ? "QQ4" : "LW8");
            return;
        }
        numberInput(d);
        switch (field) {
        case 0: b->monitorEdit->setText("QQ1"); break;
        case 1:
            if (b->sameAsMonitorCheck->isChecked())
                b->sameAsMonitorCheck->click();
            b->inputAddrEdit->setText("QQ2");
            break;
        // A sign alone is what a field holds while a negative number is being typed, so it has to
        // be caught on OK.
        case 2: b->inputMaxEdit->setText("-"); break;
        case 3: b->inputMinEdit->setText("-"); break;
        case 4:
        case 5:
            clickGroupOf(b->scaleGroup);
            (field == 4 ? b->gainEdit : b->offsetEdit)->setText("-");
            break;
        case 6:
            // The type is set before the maximum, since choosing a type refills the limits. G is
            // no hexadecimal digit; setText puts it in although the field's validator would stop
            // it at the keyboard.
            b->dataTypeCombo->setCurrentIndex(DD_TYPE_HEX16);
            b->inputMaxEdit->setText("G1");
            break;
        default:
            clickGroupOf(s->rangeGroup);
            // Rows 7 and 8 take the range limits from addresses, 9 and 10 from constants. In each
            // pair the other limit gets a sound value, so just one field is at fault.
            if (field <= 8) {
                s->rangeSourceCombo->setCurrentIndex(1);
                s->highAddrEdit->setText(field == 7 ? "QQ5" : "LW20");
                s->lowAddrEdit->setText(field == 8 ? "QQ6" : "LW21");
            } else {
                s->highLimitEdit->setText(field == 9 ? "-" : "50");
                s->lowLimitEdit->setText(field == 10 ? "-" : "5");
            }
            break;
        }
    };
    f->actions.createvalue();
    QVERIFY(!f->actions.pendingControl());
    QCOMPARE(boxes.size(), 1);
    // One message with the right start shows two things: the right field was named and the checks
    // stopped there.
    QVERIFY2(boxes.first().startsWith(message), qPrintable(boxes.first()));
    QCOMPARE(f->project.undoStack->count(), 0);
}

void TestDataDialogs::unlistedMacroNameIsKept_data()
{
    // Number and ASCII displays keep the macro name in records of their own, so both are tried.
    QTest::addColumn<int>("mode");
    QTest::newRow("number") << 0;
    QTest::newRow("ascii") << 1;
}

// A stored macro the list no longer offers is neither lost nor swapped for another macro.
void TestDataDialogs::unlistedMacroNameIsKept()
{
    QFETCH(int, mode);
    // "Other" is there as a trap: with "Pump" gone from the list, a combo box that fell back to
    // its first entry would put "Other" into the control without a word.
    for (const char *name : {"Other", "Pump"}) {
        MacroRecord m;
        m.sName = QLatin1String(name);
        m.setCompiled(true);
        f->project.macros.append(m);
    }
    fill = [mode](QValueDlg &d) {
        (mode == 0 ? d.basePage()->numberModeBtn : d.basePage()->asciiModeBtn)->click();
        d.basePage()->macroGroup->setChecked(true);
        d.basePage()->macroCombo->setCurrentText("Pump");
    };
    auto *d = dynamic_cast<DataDisplayItem *>(create());
    QVERIFY(d);
    QCOMPARE(mode == 0 ? d->numeric.sMacroName : d->ascii.sMacroName, QStringLiteral("Pump"));

    // The list offers compiled macros, so this takes "Pump" out of it while the control still
    // refers to it.
    f->project.macros[1].setCompiled(false);
    // currentIndex() gives -1 for no selection, so -2 tells apart a callback that did not run from
    // the expected result.
    int shown = -2;
    fill = [&shown](QValueDlg &dialog) { shown = dialog.basePage()->macroCombo->currentIndex(); };
    const QByteArray before = ItemBytes::withCode(d);
    f->actions.SlotItemDBClick(d);
    QCOMPARE(shown, -1);
    auto *edited = dynamic_cast<DataDisplayItem *>(placed());
    QVERIFY(edited);
    QCOMPARE(mode == 0 ? edited->numeric.sMacroName : edited->ascii.sMacroName, QStringLiteral("Pump"));
    QVERIFY(mode == 0 ? edited->numeric.bUseMacro : edited->ascii.bUseMacro);
    // OK with nothing selected in the list must give the same stream, the macro name and its
    // switch included.
    QCOMPARE(ItemBytes::withCode(edited), before);
}

void TestDataDialogs::writingAMacroKeepsTheStoredName_data()
{
    QTest::addColumn<QString>("written");
    // The list index expected after writing: "Pump" is then the one entry, at 0, while "Valve"
    // alone in the list leaves nothing selected.
    QTest::addColumn<int>("shown");
    QTest::newRow("the stored macro compiled again") << QStringLiteral("Pump") << 0;
    QTest::newRow("another macro") << QStringLiteral("Valve") << -1;
}

// A stored macro the list no longer offers, then "写宏": written again it is listed and selected;
// another macro written leaves nothing selected, and the stored name stays.
void TestDataDialogs::writingAMacroKeepsTheStoredName()
{
    QFETCH(QString, written);
    QFETCH(int, shown);
    MacroRecord pump;
    pump.sName = QStringLiteral("Pump");
    pump.setCompiled(true);
    f->project.macros.append(pump);
    fill = [](QValueDlg &d) {
        d.basePage()->macroGroup->setChecked(true);
        d.basePage()->macroCombo->setCurrentText("Pump");
    };
    auto *d = dynamic_cast<DataDisplayItem *>(create());
    QVERIFY(d);
    f->project.macros[0].setCompiled(false);
    // Stands in for the macro editor behind the button. It either compiles "Pump" again or adds a
    // new compiled macro, the two ways in which the list can change while the dialog is open.
    f->project.services.writeMacro = [written, &p = f->project](QWidget *, const QString &) {
        if (written == QLatin1String("Pump")) {
            p.macros[0].setCompiled(true);
            return;
        }
        MacroRecord m;
        m.sName = written;
        m.setCompiled(true);
        p.macros.append(m);
    };
    int index = -2;
    QString text;
    fill = [&](QValueDlg &dialog) {
        QValueBaseDlg *b = dialog.basePage();
        // The starting point for both rows: the stored macro is not listed, so nothing is
        // selected. The button then runs the service above and the list is filled again.
        QCOMPARE(b->macroCombo->currentIndex(), -1);
        b->newMacroBtn->click();
        index = b->macroCombo->currentIndex();
        text = b->macroCombo->currentText();
    };
    f->actions.SlotItemDBClick(d);
    f->project.services.writeMacro = nullptr;
    QCOMPARE(index, shown);
    QCOMPARE(text, shown < 0 ? QString() : written);
    auto *edited = dynamic_cast<DataDisplayItem *>(placed());
    QVERIFY(edited);
    // Holds in both rows. Writing "Valve" must not make the control take it over just because it
    // is the sole entry in the list.
    QCOMPARE(edited->numeric.sMacroName, QStringLiteral("Pump"));
}

void TestDataDialogs::dateTimeParts()
{
    fill = [](QValueDlg &d) {
        QValueBaseDlg *b = d.basePage();
        b->timeModeBtn->click();
        QVERIFY(b->dateTimeGroup->isVisibleTo(b));
        QCOMPARE(b->sampleEdit->text(), QStringLiteral("YYYY/MM/DD"));
        // The date is the one part shown, so hiding it would leave nothing. The page puts the tick
        // back and gives the message that is checked below as the only one.
        b->dateCheck->click();                   // the last part shown: refused
        QVERIFY(b->dateCheck->isChecked());
        // Time and week are turned on before the date goes off, so at least one part is shown at
        // each step and no second message comes.
        b->timeCheck->click();
        b->weekCheck->click();
        b->dateCheck->click();
        b->timeFormatCombo->setCurrentIndex(1);
        QCOMPARE(b->sampleEdit->text(), QStringLiteral("(Mon) HH:MM:SS"));
    };
    auto *d = dynamic_cast<DataDisplayItem *>(create());
    QVERIFY(d);
    QCOMPARE(d->kind(), 17);
    QCOMPARE(boxes, QStringList({QStringLiteral("不能隐藏所有时间和星期")}));
    QVERIFY(!d->dateTime.bShowDate && d->dateTime.bShowWeek && d->dateTime.bShowTime);
    QCOMPARE(d->dateTime.nTimeFormat, qint16(1));
    QCOMPARE(d->dateTime.sPreviewText, QStringLiteral("(Mon) HH:MM:SS"));

    // Opened again, the page shows what was stored.
    fill = [](QValueDlg &dialog) {
        QVERIFY(!dialog.basePage()->dateCheck->isChecked());
        QCOMPARE(dialog.basePage()->timeFormatCombo->currentIndex(), 1);
    };
    const QByteArray before = ItemBytes::withCode(d);
    f->actions.SlotItemDBClick(d);
    // Loading the page and storing it unchanged must not alter the record, neither the sample text
    // nor the format.
    QCOMPARE(ItemBytes::withCode(placed()), before);

    // A record that shows no part and keeps no sample (as a damaged file may hold) opens
    // with the date shown and its sample drawn, and OK stores that.
    auto *bare = dynamic_cast<DataDisplayItem *>(placed());
    QVERIFY(bare);
    // The page cannot reach this state, as it refuses to hide the last part, so it is written into
    // the record directly.
    bare->dateTime.bShowDate = bare->dateTime.bShowWeek = bare->dateTime.bShowTime = false;
    bare->dateTime.sPreviewText.clear();
    QString sample;
    fill = [&sample](QValueDlg &dialog) {
        QVERIFY(dialog.basePage()->dateCheck->isChecked());
        QVERIFY(!dialog.basePage()->weekCheck->isChecked() && !dialog.basePage()->timeCheck->isChecked());
        sample = dialog.basePage()->sampleEdit->text();
    };
    f->actions.SlotItemDBClick(bare);
    QCOMPARE(sample, QStringLiteral("YYYY/MM/DD"));
    auto *mended = dynamic_cast<DataDisplayItem *>(placed());
    QVERIFY(mended);
    QVERIFY(mended->dateTime.bShowDate && !mended->dateTime.bShowWeek && !mended->dateTime.bShowTime);
    QCOMPARE(mended->dateTime.sPreviewText, QStringLiteral("YYYY/MM/DD"));
}

// A picture goes behind the dialog's own control: the records of the other modes stay, and
// a vector picture of no size is refused.
void TestDataDialogs::pictureKeepsTheOtherModes()
{
    QImage shownPreview;
    // Holds the two pictures and removes them when the test ends; the paths stored in the control
    // point into it.
    QTemporaryDir dir;
    // Writes a small picture file and returns its path. The file object is destroyed on return,
    // which closes it, so the content is on disk before the dialog reads it.
    const auto svg = [&](const char *name, const char *body) {
        QFile file(dir.filePath(QLatin1String(name)));
        file.open(QIODevice::WriteOnly);
        file.write(body);
        return file.fileName();
    };
    const QString empty = svg("empty.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='0' height='10'/>");
    const QString good = svg("good.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
                                         "<rect width='20' height='10' fill='red'/></svg>");
    QString answer;
    // Returns whatever answer holds at the moment of asking. The callback below changes it between
    // two clicks to offer first the empty picture and then the good one.
    VtlDialogs::setFileAnswerer([&answer](const VtlDialogs::FileRequest &) { return answer; });

    fill = numberInput;
    auto *d = dynamic_cast<DataDisplayItem *>(create());
    QVERIFY(d);
    // A value in a record the number mode does not use. It has to survive an edit that writes the
    // picture into all three mode records.
    d->ascii.nCharCount = 7;                 // left by an earlier ASCII mode
    const QByteArray before = ItemBytes::withCode(d);
    fill = [&](QValueDlg &dialog) {
        answer = empty;
        dialog.formatPage()->pictureFileBtn->click();
        // The picture of width 0 must be refused right at the choice, with its own message, and
        // not first on OK.
        QCOMPARE(boxes.size(), 1);
        answer = good;
        dialog.formatPage()->pictureFileBtn->click();
        shownPreview = textCorner(dialog.previewItem());
    };
    f->actions.SlotItemDBClick(d);
    auto *edited = dynamic_cast<DataDisplayItem *>(placed());
    QVERIFY(edited);
    QCOMPARE(edited->ascii.nCharCount, qint16(7));
    QCOMPARE(edited->numeric.nDecimals, qint16(2));
    QCOMPARE(edited->nPictureKind, 1);
    // The picture belongs to the display and not to a mode, so the path goes into all three
    // records and is still there after a change of mode.
    for (const QString &path : {edited->numeric.sPicturePath, edited->ascii.sPicturePath, edited->dateTime.sPicturePath})
        QCOMPARE(path, good);
    QVERIFY(boxes.first().contains(empty));
    // The picture shows through the text's box, in the preview and in the screen.
    QCOMPARE(shownPreview.pixel(3, 3), qRgb(255, 0, 0));
    QCOMPARE(textCorner(edited).pixel(3, 3), qRgb(255, 0, 0));
    f->project.undoStack->undo();
    QCOMPARE(ItemBytes::withCode(placed()), before);
}

void TestDataDialogs::rasterPictureBehindTheDisplay_data()
{
    QTest::addColumn<bool>("sound");
    QTest::newRow("a picture") << true;
    QTest::newRow("a file that is no picture") << false;
}

// A bitmap chosen for the display's background, and a file of the same name that holds none:
// that one leaves the display as it was.
void TestDataDialogs::rasterPictureBehindTheDisplay()
{
    QFETCH(bool, sound);
    QTemporaryDir dir;
    // Both rows use the same name, so the ending alone cannot tell them apart; the content has to
    // be read.
    const QString file = dir.filePath(QStringLiteral("tank.png"));
    if (sound) {
        QImage red(20, 10, QImage::Format_RGB32);
        red.fill(qRgb(255, 0, 0));
        QVERIFY(red.save(file));
    } else {
        QFile broken(file);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
    }
    VtlDialogs::setFileAnswerer([file](const VtlDialogs::FileRequest &) { return file; });
    fill = numberInput;
    auto *d = dynamic_cast<DataDisplayItem *>(create());
    QVERIFY(d);
    QImage shownPreview;
    fill = [&](QValueDlg &dialog) {
        dialog.formatPage()->pictureFileBtn->click();
        shownPreview = textCorner(dialog.previewItem());
    };
    f->actions.SlotItemDBClick(d);
    // Replaces the answerer with one that names no file, so nothing later in this test can pick
    // the picture again.
    VtlDialogs::setFileAnswerer([](const VtlDialogs::FileRequest &) { return QString(); });
    auto *edited = dynamic_cast<DataDisplayItem *>(placed());
    QVERIFY(edited);
    QCOMPARE(boxes, QStringList());
    // A loaded bitmap is kind 0. The unreadable file leaves the kind at 3 with an empty path,
    // without a message box, unlike the empty vector picture in pictureKeepsTheOtherModes.
    QCOMPARE(edited->nPictureKind, sound ? 0 : 3);
    QCOMPARE(edited->numeric.sPicturePath, sound ? file : QString());
    // Compared with the row's flag, one line covers both cases: red at the corner for the picture,
    // anything else for the broken file.
    QCOMPARE(shownPreview.pixel(3, 3) == qRgb(255, 0, 0), sound);
    QCOMPARE(textCorner(edited).pixel(3, 3) == qRgb(255, 0, 0), sound);
}

// A picture of the library chosen behind the display: every mode's record takes it, and the
// next library opens where it was found.
void TestDataDialogs::libraryPictureBehindTheDisplay()
{
    // The library dialog needs its pictures, so they are copied into the test's environment before
    // it opens.
    QVERIFY(env->copyFromProgramDir("Extern"));
    fill = numberInput;
    auto *d = dynamic_cast<DataDisplayItem *>(create());
    QVERIFY(d);
    QString chosen;
    int libraries = 0;
    // Takes the place of the answerer from init because two dialogs nest here: the click on the
    // library button opens the library while the display's dialog is still being answered, so this
    // function is entered a second time.
    VtlDialogs::setDialogAnswerer([&](QDialog &dialog) {
        if (auto *library = qobject_cast<ImageLibraryDialog *>(&dialog)) {
            ++libraries;
            // Picks the first entry that carries a path under data key 32 and remembers it. Once
            // chosen is set, further entries are passed over, so a single picture is selected.
            for (QGraphicsItem *item : library->pictureScene().items(Qt::AscendingOrder))
                if (chosen.isEmpty() && !item->data(32).toString().isEmpty()) {
                    item->setSelected(true);
                    chosen = item->data(32).toString();
                }
            library->accept();
            return int(QDialog::Accepted);
        }
        auto *v = qobject_cast<QValueDlg *>(&dialog);
        if (!v)
            return int(QDialog::Rejected);
        v->formatPage()->pictureLibBtn->click();
        v->findChild<QPushButton *>(QStringLiteral("m_okBtn"))->click();
        return v->result();
    });
    f->actions.SlotItemDBClick(d);
    QCOMPARE(libraries, 1);
    QVERIFY(chosen.endsWith(QLatin1String(".svg")));
    auto *edited = dynamic_cast<DataDisplayItem *>(placed());
    QVERIFY(edited);
    QCOMPARE(boxes, QStringList());
    QCOMPARE(edited->nPictureKind, 1);
    for (const QString &path : {edited->numeric.sPicturePath, edited->ascii.sPicturePath, edited->dateTime.sPicturePath})
        QCOMPARE(path, chosen);
    // The project remembers the path, which is what lets the next library open at the same place.
    QCOMPARE(f->project.lastPicturePath, chosen);
}

namespace {

// Collects, through all levels below the item, the names that start with the prefix. "Pointer"
// therefore does not count "mPointerBase", and "MainLineScal" finds each numbered tick.
QStringList namesIn(const QGraphicsItem *item, const QString &prefix)
{
    QStringList names;
    for (QGraphicsItem *child : item->childItems()) {
        const QString name = VtlItemData::name(child);
        if (name.startsWith(prefix))
            names << name;
        names << namesIn(child, prefix);
    }
    return names;
}

// The value texts of a meter picture, in drawing order.
QStringList meterValues(const QGraphicsItem *item)
{
    // Walks the children in their order and goes down into each one, so the texts come in the
    // order the meter drew them. The tests rely on it: an anticlockwise scale shows as the same
    // numbers in another order.
    QStringList texts;
    for (QGraphicsItem *child : item->childItems()) {
        if (auto *t = dynamic_cast<QSimpleTextItem *>(child))
            texts << t->text();
        texts << meterValues(child);
    }
    return texts;
}

// The settings of the chart control's own bar fixture, entered on the pages.
void barAsControlTest(QChartDlg &d)
{
    QChartCommon *c = d.commonPage();
    c->Monitor_Address->setText("LW1");
    c->Date_type->setCurrentIndex(6);
    // Index 1 takes the range from LW2 and LW3; the numbers below are the display range, which is
    // stored apart from it.
    c->range_Combox->setCurrentIndex(1);
    c->m_sMaxlineEdit->setText("LW2");
    c->m_sMinlineEdit->setText("LW3");
    c->min_numEdit->setText("-5");
    c->max_numEdit->setText("95");
    // Typed before the box is ticked, since ticking it keeps a value that is already there. 45 is
    // also the middle of -5 and 95, the value an empty field would get.
    c->twopoles_numEdit->setText("45");
    c->twopoles_checkBox->click();
}

// The meter fixture of the chart control: LW7 as a 32-bit signed value, triangle pointer.
void meterAsControlTest(QChartDlg &d)
{
    d.commonPage()->m_MeterButton_2->click();
    QChartMeter *m = d.meterPage();
    m->Monitor_Address->setText("LW7");
    m->datatype_comboBox->setCurrentIndex(3);
    QChartMeColor *c = d.meterColorPage();
    c->m_PointTypecbBox->setCurrentIndex(3);
    c->setshowcolorbtnColor(QColor(0, 0, 255));
    c->setbackcolorbtnColor(QColor(255, 255, 255));
    // Five divisions on the half circle chosen below make six ticks, since an open scale has one
    // at both ends.
    c->m_mainScaleSpBox->setValue(5);
    c->m_load_shape->setCurrentIndex(0);
}

} // namespace

void TestDataDialogs::newChartIsABarChart()
{
    QChartDlg d(nullptr, f->project);
    QCOMPARE(d.chartType(), 0);
    QCOMPARE(d.tabs()->count(), 3);
    QCOMPARE(d.tabs()->tabText(0), QStringLiteral("基本"));
    QCOMPARE(d.tabs()->tabText(1), QStringLiteral("外形"));
    QCOMPARE(d.tabs()->tabText(2), QStringLiteral("权限设置"));
    // The bar's preview is drawn by the shape page, so the view shows that page's scene, while a
    // donut or a meter shows the scene of its basic page.
    QCOMPARE(d.previewView()->scene(), d.commonShapePage()->scene());
    QChartCommon *c = d.commonPage();
    QVERIFY(!c->m_CommonButton_2->isEnabled() && c->m_CommonButton_2->isChecked());
    QCOMPARE(c->Date_type->currentIndex(), 2);
    QVERIFY(!c->twopoles_numEdit->isEnabled());
    // With constant limits the number fields are open and the address fields closed.
    QVERIFY(!c->m_sMaxlineEdit->isEnabled() && c->max_Spinbox->isEnabled());

    // A yellow square with a red lower half.
    const QImage shown = picture(d.commonShapePage()->shownItem());
    QCOMPARE(shown.pixel(30, 10), qRgb(255, 255, 0));
    QCOMPARE(shown.pixel(30, 55), qRgb(255, 0, 0));

    CommonChartParams p;
    // Two pages share one record: the data page fills address, type and range, the shape page
    // direction and colours. Both have to run on the same object before it is complete.
    QVERIFY(c->savePage(&p));
    QVERIFY(d.commonShapePage()->savePage(&p));
    QCOMPARE(p.sMonitorAddr, QStringLiteral("LW0"));
    QCOMPARE(p.nDataType, qint16(2));
    QCOMPARE(p.nRangeSource, qint16(0));
    QCOMPARE(p.sSourceMin, QStringLiteral("0"));
    QCOMPARE(p.sSourceMax, QStringLiteral("100"));
    QCOMPARE(p.dDisplayMax, 100.0);
    QCOMPARE(p.addrSourceMax.sShowAddr, PlcAddress().sShowAddr);   // untouched with constant limits
    // The direction is stored as a code and not as the list index: the first entry, up, is 5. The
    // other pairs are in barDirectionMovesTheBar_data.
    QCOMPARE(p.nDirection, 5);
    QCOMPARE(p.sBarColor, QStringLiteral("255+0+0"));
    QCOMPARE(p.sBackColor, QStringLiteral("255+255+0"));
    QCOMPARE(p.sPatternColor, QStringLiteral("0+0+0"));
    QCOMPARE(p.nPattern, qint16(1));
    QCOMPARE(p.nShapeValues[1], 180);
    QCOMPARE(p.nShapeValues[4], 4);
    QCOMPARE(p.ptShapeB, QPoint(25, 25));
    QCOMPARE(p.sShapeB, QStringLiteral("255+255+255"));

    // The handler catches the topic number instead of opening help. It refers to this local
    // variable, so it is taken out again right after the click.
    int topic = -1;
    HelpRequest::setHandler([&topic](QWidget *, int t) { topic = t; });
    d.findChild<QPushButton *>(QStringLiteral("m_helpBtn"))->click();
    HelpRequest::setHandler({});
    QCOMPARE(topic, 11);
}

void TestDataDialogs::chartTypesCompile_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("bar chart") << 0;
    QTest::newRow("meter") << 2;
}

// Offsets as numbers: the compiled record the runtime reads.
void TestDataDialogs::chartTypesCompile()
{
    QFETCH(int, type);
    QImage preview;
    // The preview is taken from the item of the type being tested and after its settings are in,
    // as in placedDonutPaintsAsPreview.
    fillChart = [type, &preview](QChartDlg &d) {
        type == 0 ? barAsControlTest(d) : meterAsControlTest(d);
        preview = picture(type == 0 ? d.commonShapePage()->shownItem() : d.meterPage()->shownItem());
    };
    auto *c = dynamic_cast<ChartItem *>(create(11));
    QVERIFY(c);
    QCOMPARE(c->nChartType, type);
    // Placed, and saved and opened again, it paints as its preview did.
    QVERIFY(inked(preview) > 100);
    QCOMPARE(picture(c), preview);
    std::unique_ptr<QGraphicsItem> back(reloaded(c));
    QCOMPARE(picture(back.get()), preview);
    LocalControlContext context;
    const QByteArray r = c->compileRecord(context, 0);
    QCOMPARE(r.size(), 640);
    // The chart type stands at 160 and decides how the bytes behind it are read: 164 is the
    // two-pole switch of a bar chart but the data type of a meter.
    QCOMPARE(TestBytes::i32(r, 160), type);
    if (type == 0) {
        QCOMPARE(int(quint8(r.at(164))), 1);          // two poles
        QCOMPARE(TestBytes::i16(r, 166), 6);                     // 32-bit float
        QCOMPARE(TestBytes::i16(r, 168), 1);                     // range from addresses
        QCOMPARE(TestBytes::i16(r, 170), 5);                     // up
        QCOMPARE(f64(r, 172), 45.0);
        QCOMPARE(f64(r, 180), -5.0);
        QCOMPARE(f64(r, 188), 95.0);
        QCOMPARE(TestBytes::i32(r, 196 + 8), 1);                 // LW1
        QCOMPARE(TestBytes::i32(r, 232 + 8), 2);                 // LW2, the upper limit
        QCOMPARE(TestBytes::i32(r, 268 + 8), 3);
        // A 32-bit float takes two 16-bit words, so the limits' addresses are 2 long as well, not
        // just the monitored one.
        QCOMPARE(c->common.addrSourceMin.nLength, 2);
        // With the range taken from addresses, the source text holds the address and not a number.
        QCOMPARE(c->common.sSourceMax, QStringLiteral("LW2"));
    } else {
        QCOMPARE(TestBytes::i16(r, 164), 3);                     // 32-bit signed
        QCOMPARE(TestBytes::i32(r, 168), 8);                     // clockwise
        // Blue is the highest of the three colour bytes, so (0, 0, 255) reads as 0xFF0000 and the
        // red of the scale as 0x0000FF.
        QCOMPARE(TestBytes::i32(r, 172), 0xFF0000);              // blue pointer
        QCOMPARE(TestBytes::i32(r, 176), 0xFFFFFF);
        QCOMPARE(TestBytes::i32(r, 180), 0x0000FF);              // red scale
        QCOMPARE(TestBytes::i32(r, 184), 3);                     // triangle
        QCOMPARE(TestBytes::i32(r, 188), 0);                     // half circle
        QCOMPARE(f64(r, 192), 0.0);
        QCOMPARE(f64(r, 200), 100.0);
        QCOMPARE(f64(r, 208), 30.0);                  // the 60 x 60 dial at (100, 100)
        QCOMPARE(f64(r, 216), 130.0);
        QCOMPARE(f64(r, 224), 130.0);
        QCOMPARE(TestBytes::i32(r, 232 + 8), 7);
        QCOMPARE(c->meter.addrMonitor.nLength, 2);
        QCOMPARE(c->meter.nMainDivisions, qint16(5));
        // The half circle's angles, and its five divisions as six ticks.
        QCOMPARE(c->meter.nReservedI, qint16(180));
        QCOMPARE(c->meter.nSpanAngle, qint16(180));
        // Five divisions need six ticks on a half circle, because its start and its end do not
        // meet.
        QCOMPARE(namesIn(c, "MainLineScal").size(), 6);
    }
    QCOMPARE(boxes, QStringList());
}

// Each colour button of the bar shape and meter colour pages asks from its own colour and
// puts the chosen one in its own field; a cancelled choice changes nothing.
void TestDataDialogs::chartColourButtonsTakeTheirChoice()
{
    QChartDlg d(nullptr, f->project);
    // What each colour dialog was opened with, in order, two entries for each button.
    QList<QColor> initials;
    QColor answer;
    // Stands in for the colour dialog: it notes the colour it was asked to start from and returns
    // answer. A QColor without a value is invalid, which is how a cancelled dialog reports.
    ColorButton::setColorDialogRunner([&](const QColor &initial, QWidget *) {
        initials << initial;
        return answer;
    });
    QChartCmColor *bar = d.commonShapePage();
    QChartMeColor *meter = d.meterColorPage();
    const struct
    {
        QPushButton *button;
        QColor was, chosen;
    } cases[] = {
        {bar->m_showcolorbtn, QColor(255, 0, 0), QColor(1, 2, 3)},
        {bar->m_backgroudcolorbtn, QColor(255, 255, 0), QColor(4, 5, 6)},
        {bar->m_shapecolorbtn, QColor(0, 0, 0), QColor(7, 8, 9)},
        {meter->m_showcolorbtn, QColor(255, 0, 0), QColor(10, 11, 12)},
        {meter->m_backcolorbtn, QColor(0, 255, 255), QColor(13, 14, 15)},
        {meter->m_ScaleColorBtn, QColor(255, 0, 0), QColor(16, 17, 18)},
    };
    // The dialog opened as a bar chart, so the meter page is given its defaults before its buttons
    // are pressed.
    meter->loadFromItem(nullptr);
    // Each button is pressed twice, first cancelled and then answered. The second press must start
    // from the same colour as the first, which shows that the cancelled one changed nothing.
    for (const auto &c : cases) {
        answer = QColor();
        c.button->click();
        answer = c.chosen;
        c.button->click();
    }
    ColorButton::setColorDialogRunner({});
    // Six buttons with two presses each. Button i has its entries at 2 * i and 2 * i + 1, and both
    // must be its own old colour and not that of a neighbour.
    QCOMPARE(initials.size(), 12);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(initials.at(2 * i), cases[i].was);
        QCOMPARE(initials.at(2 * i + 1), cases[i].was);
    }
    CommonChartParams p;
    QVERIFY(bar->savePage(&p));
    QCOMPARE(p.sBarColor, QStringLiteral("1+2+3"));
    QCOMPARE(p.sBackColor, QStringLiteral("4+5+6"));
    QCOMPARE(p.sPatternColor, QStringLiteral("7+8+9"));
    MeterParams m;
    QVERIFY(meter->MeterColorSave(&m));
    QCOMPARE(m.sDisplayColor, QStringLiteral("10+11+12"));
    QCOMPARE(m.sBackColor, QStringLiteral("13+14+15"));
    QCOMPARE(m.sScaleColor, QStringLiteral("16+17+18"));
}

void TestDataDialogs::chartEditUndoRedo_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("bar chart") << 0;
    QTest::newRow("meter") << 2;
}

void TestDataDialogs::chartEditUndoRedo()
{
    QFETCH(int, type);
    fillChart = [type](QChartDlg &d) {
        if (type == 2)
            d.commonPage()->m_MeterButton_2->click();
    };
    QGraphicsItem *item = create(11);
    QVERIFY(item);
    const QByteArray before = ItemBytes::withCode(item);

    pressOk = false;
    f->actions.SlotItemDBClick(item);
    // One dialog from create() and one from the cancelled edit. Without this check an edit that
    // opened no dialog would look like a cancelled one.
    QCOMPARE(dialogsRun, 2);
    QCOMPARE(ItemBytes::withCode(placed()), before);
    pressOk = true;

    const int steps = f->project.undoStack->count();
    fillChart = [type](QChartDlg &d) {
        // The edited chart opens in its own layout with its settings.
        QCOMPARE(d.chartType(), type);
        if (type == 0) {
            QCOMPARE(d.commonPage()->Monitor_Address->text(), QStringLiteral("LW0"));
            d.commonPage()->Monitor_Address->setText("LW40");
            // Index 3 is "right", stored as code 4, where a new bar chart has 5.
            d.commonShapePage()->direct_Combobox->setCurrentIndex(3);
        } else {
            QCOMPARE(d.meterColorPage()->m_PointTypecbBox->currentIndex(), 1);
            d.meterPage()->Monitor_Address->setText("LW40");
            d.meterColorPage()->m_PointTypecbBox->setCurrentIndex(2);
        }
    };
    f->actions.SlotItemDBClick(item);
    QCOMPARE(f->project.undoStack->count(), steps + 1);
    auto *edited = dynamic_cast<ChartItem *>(placed());
    QVERIFY(edited);
    QCOMPARE(edited->nChartType, type);
    if (type == 0)
        QCOMPARE(edited->common.nDirection, 4);
    else
        QCOMPARE(edited->meter.nPointerType, 2);
    const QByteArray after = ItemBytes::withCode(edited);
    // Guards the undo and redo checks against an edit that changed nothing.
    QVERIFY(after != before);
    f->project.undoStack->undo();
    QCOMPARE(ItemBytes::withCode(placed()), before);
    f->project.undoStack->redo();
    QCOMPARE(ItemBytes::withCode(placed()), after);

    // Opened again, the edit shows and OK without a change gives the same stream.
    fillChart = nullptr;
    // With no input set, the dialog is opened and OK pressed at once. Loading the pages and saving
    // them again has to be a round trip without loss.
    f->actions.SlotItemDBClick(placed());
    QCOMPARE(ItemBytes::withCode(placed()), after);
}

void TestDataDialogs::switchingTypesKeepsOthersAtDefaults()
{
    fillChart = [](QChartDlg &d) {
        // Entered on the bar page before the tour through meter and donut; finding 80 at the end
        // shows that the page kept it.
        d.commonPage()->max_numEdit->setText("80");
        d.commonPage()->m_MeterButton_2->click();
        QCOMPARE(d.tabs()->tabText(1), QStringLiteral("外形"));
        QCOMPARE(d.previewView()->scene(), d.meterPage()->scene());
        // Each page has its own set of type buttons, so the way back goes through the buttons of
        // the page shown at that moment.
        d.meterPage()->m_DonutBtn->click();
        QCOMPARE(d.tabs()->count(), 2);
        d.donutPage()->m_CommonButton_2->click();
        QCOMPARE(d.tabs()->count(), 3);
        QCOMPARE(d.previewView()->scene(), d.commonShapePage()->scene());
    };
    auto *c = dynamic_cast<ChartItem *>(create(11));
    QVERIFY(c);
    QCOMPARE(c->nChartType, 0);
    QCOMPARE(c->common.dDisplayMax, 80.0);          // kept across the switches
    // The types that were visited but not chosen must not leave page values in the control, or the
    // file would carry settings the user did not ask for.
    QCOMPARE(c->meter.nMainDivisions, MeterParams().nMainDivisions);
    QCOMPARE(c->meter.sMonitorAddr, QString());
    QCOMPARE(c->donut.nRadius, DonutParams().nRadius);
}

void TestDataDialogs::barDirectionMovesTheBar_data()
{
    // Index is the place in the list and code the stored direction; the order differs, with up and
    // down as 5 and 6, left and right as 3 and 4. The points are one inside the bar and one on the
    // free side of the 60 by 60 picture.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("code");
    QTest::addColumn<QPoint>("bar");
    QTest::addColumn<QPoint>("body");
    QTest::newRow("up") << 0 << 5 << QPoint(30, 55) << QPoint(30, 5);
    QTest::newRow("down") << 1 << 6 << QPoint(30, 5) << QPoint(30, 55);
    QTest::newRow("left") << 2 << 3 << QPoint(55, 30) << QPoint(5, 30);
    QTest::newRow("right") << 3 << 4 << QPoint(5, 30) << QPoint(55, 30);
}

// The preview shows the bar where the direction puts it, and the placed chart, saved and
// opened again, paints the same.
void TestDataDialogs::barDirectionMovesTheBar()
{
    QFETCH(int, index);
    QFETCH(int, code);
    QFETCH(QPoint, bar);
    QFETCH(QPoint, body);
    QImage preview;
    fillChart = [&](QChartDlg &d) {
        d.commonShapePage()->direct_Combobox->setCurrentIndex(index);
        // Taken after the direction is chosen. Two points are enough to tell the four directions
        // apart, as the bar fills one half.
        preview = picture(d.commonShapePage()->shownItem());
    };
    auto *c = dynamic_cast<ChartItem *>(create(11));
    QVERIFY(c);
    QCOMPARE(c->common.nDirection, code);
    QCOMPARE(preview.pixel(bar), qRgb(255, 0, 0));
    QCOMPARE(preview.pixel(body), qRgb(255, 255, 0));
    QCOMPARE(picture(c), preview);
    std::unique_ptr<QGraphicsItem> back(reloaded(c));
    QCOMPARE(picture(back.get()), preview);
}

void TestDataDialogs::barDataPageRules()
{
    QChartCommon page(f->project);
    page.loadFromItem(nullptr);
    QSignalSpy redraw(&page, &QChartCommon::reDrawBar);
    // The maximum is 100, so 101 is above it and the preview is left alone. 100 equals it and is
    // accepted, so the bar is drawn once.
    page.min_numEdit->setText("101");
    QCOMPARE(redraw.count(), 0);                     // minimum above maximum
    page.min_numEdit->setText("100");
    QCOMPARE(redraw.count(), 1);

    // The data type's range resets what lies outside it, and no exponent form.
    page.Date_type->setCurrentIndex(3);
    // Type 3 has room for both -5 and 70000. Changing to type 0, which runs from 0 to 65535, moves
    // them to 0 and 65535, while the 50 lies inside and stays.
    page.min_numEdit->setText("-5");
    page.max_numEdit->setText("70000");
    page.min_Spinbox->setText("50");
    page.Date_type->setCurrentIndex(0);
    QCOMPARE(page.min_numEdit->text(), QStringLiteral("0"));
    QCOMPARE(page.max_numEdit->text(), QStringLiteral("65535"));
    QCOMPARE(page.min_Spinbox->text(), QStringLiteral("50"));
    // An empty field and a sign alone hold no number, so the next type fills in its own ends.
    // 4294967295 has to be written in full, not in exponent form.
    page.max_Spinbox->clear();
    page.min_Spinbox->setText("-");                  // a sign alone is no number either
    page.Date_type->setCurrentIndex(1);
    QCOMPARE(page.max_Spinbox->text(), QStringLiteral("4294967295"));
    QCOMPARE(page.min_Spinbox->text(), QStringLiteral("0"));
    // The address buttons are flat icons that take no focus.
    for (QPushButton *button : {page.Monitor_Address_EntryBtn, page.m_maxAddress_EntryBtn, page.m_minAddress_EntryBtn}) {
        QVERIFY(button->isFlat());
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }

    // The two-pole middle: cut towards zero, an existing value stays.
    page.Date_type->setCurrentIndex(2);
    page.min_numEdit->setText("-3");
    page.max_numEdit->setText("0");
    // The middle of -3 and 0 is -1.5, and cutting towards zero gives -1, where rounding down would
    // give -2. The field is empty before the tick, so the value is worked out here.
    page.twopoles_checkBox->click();
    QCOMPARE(page.twopoles_numEdit->text(), QStringLiteral("-1"));
    QVERIFY(page.twopoles_numEdit->isEnabled());
    // Unticking closes the field but leaves its value, so ticking it again later finds the user's
    // number.
    page.twopoles_checkBox->click();
    QCOMPARE(page.twopoles_numEdit->text(), QStringLiteral("-1"));
    QVERIFY(!page.twopoles_numEdit->isEnabled());
    QCOMPARE(page.twopoles_numEdit->maxLength(), 21);

    // Constants as the source: the limit address fields are not checked.
    page.m_sMaxlineEdit->setText("QQ1");
    CommonChartParams p;
    // A bad address passes here because the range comes from constants.
    // barBadLimitAddressKeepsDialogOpen is the same text with the source on addresses, and there
    // it is refused.
    QVERIFY(page.savePage(&p));
    QCOMPARE(boxes, QStringList());
}

void TestDataDialogs::barBadLimitAddressKeepsDialogOpen()
{
    fillChart = [](QChartDlg &d) {
        // With the source on addresses the limit field counts, so the same QQ1 that
        // barDataPageRules lets pass now stops OK.
        d.commonPage()->range_Combox->setCurrentIndex(1);
        d.commonPage()->m_sMaxlineEdit->setText("QQ1");
    };
    f->actions.createchart();
    QVERIFY(!f->actions.pendingControl());
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().startsWith(QStringLiteral("最大值地址")));
}

void TestDataDialogs::meterPicture_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QPointF>("firstTick");
    QTest::addColumn<QPointF>("tip");     // of the wide line pointer, 20 from the centre
    // Four divisions of 0 to 100 are 25 apart. On a full circle the 100 would fall on the 0, so
    // four numbers are shown; the half circle shows five. Turning the direction round changes
    // which tick carries which number, while the first tick stays in place.
    QTest::newRow("full circle") << 1 << 0 << QStringList({"0", "25", "50", "75"}) << QPointF(30, 0) << QPointF(30, 10);
    QTest::newRow("full circle anticlockwise") << 1 << 1 << QStringList({"0", "75", "50", "25"}) << QPointF(30, 0)
                                                << QPointF(30, 10);
    QTest::newRow("half circle") << 0 << 0 << QStringList({"0", "25", "50", "75", "100"}) << QPointF(0, 30)
                                  << QPointF(10, 30);
    QTest::newRow("half circle anticlockwise") << 0 << 1 << QStringList({"100", "75", "50", "25", "0"})
                                                << QPointF(0, 30) << QPointF(50, 30);
}

void TestDataDialogs::meterPicture()
{
    QFETCH(int, shape);
    QFETCH(int, direction);
    QFETCH(QStringList, values);
    QFETCH(QPointF, firstTick);
    QFETCH(QPointF, tip);
    QChartDlg d(nullptr, f->project);
    // Switches the dialog to the meter layout without a button press; the bar chart it opens with
    // is of no use here.
    d.reload_tabwidget();
    QCOMPARE(d.previewView()->scene(), d.meterPage()->scene());
    d.meterColorPage()->m_load_shape->setCurrentIndex(shape);
    d.meterPage()->direction_comboBox_2->setCurrentIndex(direction);
    // Asked for after shape and direction are set, so that it is the picture drawn with both.
    ChartItem *m = d.meterPage()->shownItem();
    QVERIFY(m);
    QCOMPARE(meterValues(m), values);
    QCOMPARE(namesIn(m, "SubLineScal").size(), 4);   // one in each of the four gaps
    // Finds a part by name two levels down, below the children of the meter, and returns its two
    // end points from the path. A name that is not found gives a null line, and the distance
    // checks then fail for points away from (0, 0).
    const auto line = [m](const QString &name) -> QLineF {
        for (QGraphicsItem *i : m->childItems())
            for (QGraphicsItem *part : i->childItems())
                if (VtlItemData::name(part) == name) {
                    const QPainterPath path = dynamic_cast<QLineItem *>(part)->path();
                    return QLineF(path.elementAt(0), path.elementAt(1));
                }
        return QLineF();
    };
    // Compared by distance because the ends come from angles and carry rounding errors.
    QVERIFY(QLineF(line("MainLineScal0").p1(), firstTick).length() < 0.01);
    // The pointer marks the scale's start, the minimum's end of the scale.
    const QLineF pointer = line("Pointer");
    QVERIFY2(QLineF(pointer.p2(), tip).length() < 0.01, qPrintable(QString("%1,%2").arg(pointer.p2().x()).arg(pointer.p2().y())));
    QCOMPARE(namesIn(m, "mPointerBase").size(), 1);
}

void TestDataDialogs::meterScaleFollowsTheTypedRange_data()
{
    // An empty text means that this end of the range is not touched and keeps its default, 0 or
    // 100.
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QStringList>("values");
    // Four divisions again: 20 to 100 gives steps of 20, 0 to 180 steps of 45, and -60 to 20 steps
    // of 20 across zero. 100.0 is the same number as 100, so the scale must not change.
    QTest::newRow("minimum alone") << "20" << QString() << QStringList({"20", "40", "60", "80", "100"});
    QTest::newRow("maximum alone") << QString() << "180" << QStringList({"0", "45", "90", "135", "180"});
    QTest::newRow("both, below zero") << "-60" << "20" << QStringList({"-60", "-40", "-20", "0", "20"});
    QTest::newRow("maximum retyped as it reads") << QString() << "100.0" << QStringList({"0", "25", "50", "75", "100"});
}

// The half-circle meter's scale numbers as the user types one end of the range, or both.
void TestDataDialogs::meterScaleFollowsTheTypedRange()
{
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    QFETCH(QStringList, values);
    QChartDlg d(nullptr, f->project);
    d.reload_tabwidget();
    d.meterColorPage()->m_load_shape->setCurrentIndex(0);
    QChartMeter *m = d.meterPage();
    QCOMPARE(meterValues(m->shownItem()), QStringList({"0", "25", "50", "75", "100"}));
    // Types key by key, so the scale passes through states such as 1, 18 and 180 and must end up
    // right. Selecting everything first makes the first key replace the old text.
    const auto type = [](QLineEdit *edit, const QString &text) {
        if (text.isEmpty())
            return;
        edit->selectAll();
        QTest::keyClicks(edit, text);
    };
    type(m->min_spinBox, minimum);
    type(m->max_spinBox, maximum);
    QCOMPARE(meterValues(m->shownItem()), values);
}

void TestDataDialogs::meterColourPageRedraws()
{
    QChartDlg d(nullptr, f->project);
    d.reload_tabwidget();
    QChartMeColor *c = d.meterColorPage();
    QCOMPARE(c->m_PointTypecbBox->currentIndex(), 1);
    QCOMPARE(c->m_load_shape->currentIndex(), 1);
    QCOMPARE(c->mainScaleCount(), 4);
    QCOMPARE(c->subScaleCount(), 2);
    // The group box is changed in code and its clicked signal sent by hand, as clickGroupOf does,
    // since the redraw is what this test is after.
    c->m_SubSgroupBox->setChecked(false);
    emit c->m_SubSgroupBox->clicked(false);
    QCOMPARE(namesIn(d.meterPage()->shownItem(), "SubLineScal").size(), 0);
    // Hiding the values takes the main ticks with it; the dial and the pointer stay, as the checks
    // below show.
    c->m_ShowScalevalueCkBox->click();
    QCOMPARE(namesIn(d.meterPage()->shownItem(), "MainLineScal").size(), 0);
    QCOMPARE(meterValues(d.meterPage()->shownItem()), QStringList());
    QCOMPARE(namesIn(d.meterPage()->shownItem(), "mMeterCircle").size(), 1);
    QCOMPARE(namesIn(d.meterPage()->shownItem(), "Pointer").size(), 1);
    MeterParams p;
    QVERIFY(c->MeterColorSave(&p));
    // Hiding the small ticks is a switch of its own. The count of 2 is stored all the same, so
    // showing them again brings back the old division.
    QCOMPARE(p.nSubDivisions, qint16(2));            // kept while hidden
    QVERIFY(!p.bShowSubScale);
    QVERIFY(!p.bShowScaleValues);
}

// The pages as a user of either language opens them; with VTL_SHOT_DIR set, every page of
// both dialogs is saved there as a picture.
void TestDataDialogs::pagesInBothLanguages()
{
    const QString shots = qEnvironmentVariable("VTL_SHOT_DIR");
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/language/images/language/En.qm")));
    // Does nothing unless a folder is given, so a normal run writes no pictures. The dialog is
    // shown and events are processed for each tab, so that the page is laid out before it is
    // grabbed.
    const auto save = [&](QDialog &d, QTabWidget *tabs, const QString &name) {
        if (shots.isEmpty())
            return;
        d.show();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            d.grab().save(QStringLiteral("%1/%2-page%3-%4.png").arg(shots, name).arg(i).arg(englishUi ? "en" : "zh"));
        }
        d.hide();
    };
    for (bool inEnglish : {false, true}) {
        // The language has two switches, this flag and the translator. Both are set before the
        // dialogs are built, because the texts are put in during construction.
        englishUi = inEnglish;
        if (inEnglish)
            QCoreApplication::installTranslator(&english);
        QChartDlg chart(nullptr, f->project);
        QCOMPARE(chart.tabs()->tabText(0), inEnglish ? QStringLiteral("BasicSet") : QStringLiteral("基本"));
        QCOMPARE(chart.tabs()->tabText(1), inEnglish ? QStringLiteral("Shape") : QStringLiteral("外形"));
        QCOMPARE(chart.tabs()->tabText(2), inEnglish ? QStringLiteral("permissionSet") : QStringLiteral("权限设置"));
        QCOMPARE(chart.commonPage()->twopoles_checkBox->text(), inEnglish ? QStringLiteral("Bipolar Bar") : QStringLiteral("两极柱"));
        QCOMPARE(chart.commonShapePage()->direct_Combobox->itemText(3), inEnglish ? QStringLiteral("Right") : QStringLiteral("向右"));
        QCOMPARE(chart.meterPage()->direction_comboBox_2->itemText(1),
                 inEnglish ? QStringLiteral("Anticlockwise") : QStringLiteral("逆时针"));
        QCOMPARE(chart.meterColorPage()->m_load_shape->itemText(3),
                 inEnglish ? QStringLiteral("Pointer of three-fourths circle up") : QStringLiteral("四分之三圆指针向上"));
        save(chart, chart.tabs(), QStringLiteral("chart-bar"));
        chart.reload_tabwidget();
        save(chart, chart.tabs(), QStringLiteral("chart-meter"));
        chart.reload_Donut();
        QCOMPARE(chart.tabs()->tabText(1), inEnglish ? QStringLiteral("permissionSet") : QStringLiteral("权限设置"));
        QCOMPARE(chart.donutPage()->drawArcRadio->text(), inEnglish ? QStringLiteral("drawArc") : QStringLiteral("画圆弧"));
        QCOMPARE(chart.donutPage()->Date_type->itemText(6),
                 inEnglish ? QStringLiteral("32-Bit Float") : QStringLiteral("32位浮点数"));
        save(chart, chart.tabs(), QStringLiteral("chart-donut"));
        QValueDlg value(nullptr, f->project);
        auto *tabs = value.findChild<QTabWidget *>();
        QVERIFY(tabs);
        QCOMPARE(value.basePage()->asciiModeBtn->text(),
                 inEnglish ? QStringLiteral("ASCII Input/Display") : QStringLiteral("ASCII输入/显示"));
        save(value, tabs, QStringLiteral("datadisplay"));
        value.basePage()->asciiModeBtn->click();
        QCOMPARE(value.formatPage()->totalLabel->text(), inEnglish ? QStringLiteral("chartNum") : QStringLiteral("显示字符数"));
        save(value, tabs, QStringLiteral("datadisplay-ascii"));
        value.basePage()->timeModeBtn->click();
        save(value, tabs, QStringLiteral("datadisplay-datetime"));
        // Removed at the end of each round; in the Chinese round it was not installed, and
        // removing it then has no effect.
        QCoreApplication::removeTranslator(&english);
    }
    // The flag is global, and the other tests expect Chinese texts.
    englishUi = false;
}

void TestDataDialogs::newControlDefaults_data()
{
    // The panel's size as the system parameters keep it, as text, and the font size a new display
    // should start with on it.
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("fontSize");
    QTest::newRow("4.3 inch") << "4.3" << "16";
    QTest::newRow("7 inch") << "7.0" << "24";
}

void TestDataDialogs::newControlDefaults()
{
    QFETCH(QString, size);
    QFETCH(QString, fontSize);
    // The size is changed in a copy of the project's parameters that then replaces the old ones,
    // before the dialog is built, since the defaults are taken when it opens.
    auto *params = new SystemParams(*f->project.systemParams);
    params->sSizeText = size;
    f->project.replaceRecords(params, nullptr, nullptr);
    QValueDlg d(nullptr, f->project);
    QValueBaseDlg *b = d.basePage();
    QValueShowDlg *s = d.formatPage();
    QVERIFY(b->numberModeBtn->isChecked() && !b->numberModeBtn->isEnabled());
    QVERIFY(b->asciiModeBtn->isEnabled() && b->timeModeBtn->isEnabled());
    QCOMPARE(b->dataTypeCombo->currentIndex(), 0);
    QVERIFY(!b->allowInputCheck->isChecked());
    // The list type is spelled out because the widgets are of different classes and the compiler
    // could not deduce a common pointer type.
    for (QWidget *w : std::initializer_list<QWidget *>{b->inputRangeGroup, b->sameAsMonitorCheck, b->inputAddrEdit,
                                                        b->inputAddrBtn, b->passwordCheck})
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    QCOMPARE(b->inputMinEdit->text(), QStringLiteral("0"));
    // The input range starts at 0, while the range display further down covers the whole signed
    // type from -32768 to 32767.
    QCOMPARE(b->inputMaxEdit->text(), QStringLiteral("32767"));
    QCOMPARE(b->gainEdit->text(), QStringLiteral("1"));
    QCOMPARE(b->offsetEdit->text(), QStringLiteral("0"));
    for (QLineEdit *e : {b->monitorEdit, b->inputAddrEdit, b->inputMaxAddrEdit, b->inputMinAddrEdit})
        QCOMPARE(e->text(), QStringLiteral("LW0"));
    QCOMPARE(b->sampleEdit->text(), QStringLiteral("YYYY/MM/DD"));
    QCOMPARE(s->totalDigits(), 5);
    QCOMPARE(s->decimals(), 0);
    QCOMPARE(s->valueBackColor(), QColor(160, 160, 255));
    QCOMPARE(s->fontSizeCombo->currentText(), fontSize);
    QCOMPARE(s->lowLimitEdit->text(), QStringLiteral("-32768"));
    QCOMPARE(s->highLimitEdit->text(), QStringLiteral("32767"));
    QCOMPARE(static_cast<QSimpleTextItem *>(d.previewItem()->textItem())->text(), QStringLiteral("88888"));
    // The same capture as in newChartIsABarChart. The topic equals the control's kind in both
    // tests: 11 for charts and 12 here.
    int topic = -1;
    HelpRequest::setHandler([&topic](QWidget *, int t) { topic = t; });
    d.findChild<QPushButton *>(QStringLiteral("m_helpBtn"))->click();
    HelpRequest::setHandler({});
    QCOMPARE(topic, 12);

    // Allowing input starts with the input address equal to the monitor address.
    b->monitorEdit->setText("LW7");
    // The input address is taken from the monitor address now and follows it afterwards, from LW7
    // to LW8, until the tick is removed below.
    b->allowInputCheck->click();
    QVERIFY(b->sameAsMonitorCheck->isChecked() && !b->inputAddrEdit->isEnabled());
    QCOMPARE(b->inputAddrEdit->text(), QStringLiteral("LW7"));
    b->monitorEdit->setText("LW8");
    QCOMPARE(b->inputAddrEdit->text(), QStringLiteral("LW8"));
    b->sameAsMonitorCheck->click();
    QVERIFY(b->inputAddrEdit->isEnabled() && b->inputAddrBtn->isEnabled());
    b->inputAddrEdit->setText("LW9");
    // Goes to ASCII and back, which loads the fields of another mode in between; the separate
    // input address has to come back as typed.
    b->asciiModeBtn->click();
    b->numberModeBtn->click();
    QCOMPARE(b->inputAddrEdit->text(), QStringLiteral("LW9"));    // a mode switch keeps it
}

void TestDataDialogs::dataTypeSetsRangeAndDigits_data()
{
    // One row for each kind of base. Maximum is the input limit that the type and digit count
    // give, low and high the range display's limits, and the rest are texts that the fields'
    // validators must take or turn away.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<QString>("refused");
    // The values on each end of the type's range, and one past each.
    QTest::addColumn<QStringList>("onTheEnds");
    QTest::addColumn<QStringList>("pastTheEnds");
    // Three digits bring the input maximum down to 999, while the range display keeps the ends of
    // the 16-bit type whatever the digits are.
    QTest::newRow("16-bit signed, 3 digits") << 0 << 3 << "999" << "-32768" << "32767" << "-5" << "1.5"
                                             << QStringList{"-32768", "32767"} << QStringList{"-32769", "32768"};
    // Ten digits would allow more than the maximum shown, so the type's own end wins. Four places
    // after the point are accepted and a fifth is refused.
    QTest::newRow("32-bit float") << 8 << 10 << "2147483647" << "-2147483648" << "2147483647" << "1.2345" << "1.23456"
                                  << QStringList{"-2147483648", "2147483647"}
                                  << QStringList{"-2147483649", "2147483648"};
    QTest::newRow("16-bit hex") << 4 << 4 << "FFFF" << "0" << "ffff" << "fF" << "-1" << QStringList{"0", "FFFF"}
                                << QStringList{"10000"};
    // The two maxima differ: 17777777777 in octal is 2^31 - 1 and 37777777777 is 2^32 - 1. The
    // first text past the end is 40000000000, one more than the latter.
    QTest::newRow("32-bit octal") << 9 << 11 << "17777777777" << "0" << "37777777777" << "17" << "8"
                                  << QStringList{"0", "37777777777"} << QStringList{"40000000000"};
    // Five binary digits give 11111, which is 31, as input maximum, while the range display goes
    // up to 100000, which is 32.
    QTest::newRow("16-bit binary") << 11 << 5 << "11111" << "0" << "100000" << "101" << "2"
                                   << QStringList{"0", "100000"} << QStringList{"100001"};
}

void TestDataDialogs::dataTypeSetsRangeAndDigits()
{
    QFETCH(int, type);
    QFETCH(int, digits);
    QValueDlg d(nullptr, f->project);
    QValueBaseDlg *b = d.basePage();
    QValueShowDlg *s = d.formatPage();
    // The type goes first, because it sets the largest digit count the spin box takes; a larger
    // value set before that would be cut.
    b->dataTypeCombo->setCurrentIndex(type);
    QCOMPARE(s->digitsSpin->maximum(), QValueBaseDlg::dataType(type).digits);
    s->digitsSpin->setValue(digits);
    QCOMPARE(s->digitsSpin->value(), digits);
    // QTEST compares with the column of that name in the current data row.
    QTEST(b->inputMaxEdit->text(), "maximum");
    QCOMPARE(b->inputMinEdit->text(), QStringLiteral("0"));
    QTEST(s->lowLimitEdit->text(), "low");
    QTEST(s->highLimitEdit->text(), "high");
    QCOMPARE(s->decimalsSpin->isEnabled(), QValueBaseDlg::dataType(type).decimals);
    QFETCH(QString, accepted);
    QFETCH(QString, refused);
    // validate() takes its text and position by reference and may change them, so each text is put
    // into a variable first.
    for (QLineEdit *e : {b->inputMaxEdit, b->inputMinEdit, s->lowLimitEdit, s->highLimitEdit}) {
        int pos = 0;
        QString text = accepted;
        QCOMPARE(e->validator()->validate(text, pos), QValidator::Acceptable);
        text = refused;
        QCOMPARE(e->validator()->validate(text, pos), QValidator::Invalid);
    }
    // The range display's limits take the whole range of the type, and nothing past it; an
    // emptied field is one being typed.
    QFETCH(QStringList, onTheEnds);
    QFETCH(QStringList, pastTheEnds);
    for (QLineEdit *e : {s->lowLimitEdit, s->highLimitEdit}) {
        int pos = 0;
        // The loop copies each text on purpose, for the same reason: the validator needs one it
        // may change. Past the ends, further down, either Invalid or Intermediate will do, since a
        // validator may let a number that is too large be typed on.
        for (QString text : onTheEnds)
            QVERIFY2(e->validator()->validate(text, pos) == QValidator::Acceptable, qPrintable(text));
        for (QString text : pastTheEnds)
            QVERIFY2(e->validator()->validate(text, pos) != QValidator::Acceptable, qPrintable(text));
        QString empty;
        QCOMPARE(e->validator()->validate(empty, pos), QValidator::Intermediate);
    }
}

void TestDataDialogs::decimalsStayBelowDigits()
{
    QValueDlg d(nullptr, f->project);
    QValueShowDlg *s = d.formatPage();
    // With five digits four decimals still leave one digit before the point. Five would leave
    // none, so the change to 5 has no effect.
    s->decimalsSpin->setValue(4);
    QCOMPARE(s->decimals(), 4);
    s->decimalsSpin->setValue(5);
    QCOMPARE(s->decimals(), 4);
    // Fewer digits pull the decimals down with them: 3 digits allow 2 and 1 digit allows 0. The
    // input maximum follows as well, to 999.
    s->digitsSpin->setValue(3);
    QCOMPARE(s->decimals(), 2);
    QCOMPARE(d.basePage()->inputMaxEdit->text(), QStringLiteral("999"));
    s->digitsSpin->setValue(1);
    QCOMPARE(s->decimals(), 0);

    // Custom text: 5 digits, no decimals, both locked until unticked.
    s->customCheck->click();
    // The count goes from 1 back to 5 with custom text on, as the number of digits then no longer
    // comes from the user.
    QCOMPARE(s->totalDigits(), 5);
    QVERIFY(!s->digitsSpin->isEnabled() && !s->decimalsSpin->isEnabled());
    s->customCheck->click();
    QVERIFY(s->digitsSpin->isEnabled() && s->decimalsSpin->isEnabled());
    int pos = 0;
    QString text = QStringLiteral("12.5");
    QCOMPARE(s->customEdit->validator()->validate(text, pos), QValidator::Acceptable);
    text = QStringLiteral("1a");
    QCOMPARE(s->customEdit->validator()->validate(text, pos), QValidator::Invalid);
}

// Limits typed in the data type's base reach the panel as their values, and show in that
// base again when the control is opened.
void TestDataDialogs::limitsInTheTypesBaseCompile()
{
    fill = [](QValueDlg &d) {
        numberInput(d);
        // The type is changed before the limits are typed, as a new type refills the limit fields.
        d.basePage()->dataTypeCombo->setCurrentIndex(3);    // 16-bit octal
        d.basePage()->inputMaxEdit->setText("777");
        QValueShowDlg *s = d.formatPage();
        s->rangeGroup->setChecked(true);
        s->highLimitEdit->setText("100");
        s->lowLimitEdit->setText("7");
    };
    auto *d = dynamic_cast<DataDisplayItem *>(create());
    QVERIFY(d);
    LocalControlContext context;
    const QByteArray r = d->compileRecord(context, 0);
    QCOMPARE(TestBytes::i16(r, 188), 3);
    // 777 in octal is 7 x 64 + 7 x 8 + 7 = 511, and 100 is 64. The record holds plain values, so
    // the panel does not need to know the base they were typed in.
    QCOMPARE(f64(r, 244), 511.0);           // input maximum
    QCOMPARE(f64(r, 228), 64.0);            // high limit
    QCOMPARE(f64(r, 236), 7.0);             // low limit

    fill = [](QValueDlg &dialog) {
        // The way back: the stored value is turned into octal again, so the user sees 777 and not
        // 511, and an unchanged OK leaves the stream as it was.
        QCOMPARE(dialog.basePage()->inputMaxEdit->text(), QStringLiteral("777"));
        QCOMPARE(dialog.formatPage()->highLimitEdit->text(), QStringLiteral("100"));
    };
    const QByteArray before = ItemBytes::withCode(d);
    f->actions.SlotItemDBClick(d);
    QCOMPARE(ItemBytes::withCode(placed()), before);
}

void TestDataDialogs::asciiCodeSwapAndWrap()
{
    fill = [](QValueDlg &d) {
        QValueBaseDlg *b = d.basePage();
        b->asciiModeBtn->click();
        // The dialog is not on the screen while it is answered, so isVisible() would be false for
        // everything. isVisibleTo() asks whether the widget would show if its page did.
        QVERIFY(b->gb2312Check->isVisibleTo(b) && b->byteSwapCheck->isVisibleTo(b) && b->autoWrapCheck->isVisibleTo(b));
        QVERIFY(!b->dataTypeCombo->isVisibleTo(b) && !b->scaleGroup->isVisibleTo(b));
        QCOMPARE(d.formatPage()->totalLabel->text(), QStringLiteral("显示字符数"));
        QCOMPARE(d.formatPage()->colorLabel->text(), QStringLiteral("文本颜色"));
        b->monitorEdit->setText("LW20");
        b->gb2312Check->click();
        b->byteSwapCheck->click();
        b->autoWrapCheck->click();
        // The sample runs through the alphabet and starts over: 28 characters are the 26 letters
        // followed by A and B.
        d.formatPage()->digitsSpin->setValue(28);
        QCOMPARE(static_cast<QSimpleTextItem *>(d.previewItem()->textItem())->text(),
                 QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZAB"));
    };
    auto *d = dynamic_cast<DataDisplayItem *>(create());
    QVERIFY(d);
    QCOMPARE(d->kind(), 16);
    QCOMPARE(d->ascii.nCode, qint16(1));
    QVERIFY(d->ascii.bByteSwap && d->ascii.bAutoWrap);
    QCOMPARE(d->ascii.nCharCount, qint16(28));
    // Opened again, the page shows what was stored.
    fill = [](QValueDlg &dialog) {
        QValueBaseDlg *b = dialog.basePage();
        QVERIFY(b->asciiModeBtn->isChecked() && !b->asciiModeBtn->isEnabled());
        QVERIFY(b->gb2312Check->isChecked() && b->byteSwapCheck->isChecked() && b->autoWrapCheck->isChecked());
        QCOMPARE(dialog.formatPage()->fontCombo->itemText(0), QStringLiteral("汉字库字体"));
        QCOMPARE(dialog.formatPage()->totalDigits(), 28);
    };
    const QByteArray before = ItemBytes::withCode(d);
    f->actions.SlotItemDBClick(d);
    QCOMPARE(ItemBytes::withCode(placed()), before);
    // Fetched again, because the accepted dialog may have put a new object in place of the old
    // one.
    d = dynamic_cast<DataDisplayItem *>(placed());
    LocalControlContext context;
    const QByteArray r = d->compileRecord(context, 0);
    QCOMPARE(TestBytes::i16(r, 160), 1);               // word wrap
    // The record of an ASCII display uses the same places for other things: 167 is the byte swap
    // here and the range colours of a number, 186 the character code here and the decimals there.
    QCOMPARE(int(quint8(r.at(167))), 1);    // bytes swapped
    QCOMPARE(TestBytes::i16(r, 184), 28);
    QCOMPARE(TestBytes::i16(r, 186), 1);               // GB2312
}

// An ASCII display turned into a number display takes a new display's range colours: red
// below the range, cyan above it.
void TestDataDialogs::asciiTurnedNumberTakesNewRangeColours()
{
    // The control starts as an ASCII display, so its number record has not been filled by the page
    // when the mode is changed later.
    fill = [](QValueDlg &d) {
        d.basePage()->asciiModeBtn->click();
        d.basePage()->monitorEdit->setText("LW20");
    };
    auto *d = dynamic_cast<DataDisplayItem *>(create());
    QVERIFY(d);
    QCOMPARE(d->mode, 1);
    fill = [](QValueDlg &dialog) { dialog.basePage()->numberModeBtn->click(); };
    f->actions.SlotItemDBClick(d);
    auto *edited = dynamic_cast<DataDisplayItem *>(placed());
    QVERIFY(edited);
    QCOMPARE(edited->mode, 0);
    // Colours are stored as text, so they are turned back into a QColor for the comparison.
    QCOMPARE(ColorText::stringToColor(edited->numeric.sLowColor), QColor(255, 0, 0));
    QCOMPARE(ColorText::stringToColor(edited->numeric.sHighColor), QColor(0, 255, 255));
}

void TestDataDialogs::fontListsFollowTheMode()
{
    QValueDlg d(nullptr, f->project);
    QValueShowDlg *s = d.formatPage();
    QCOMPARE(s->fontCombo->count(), 3);
    QCOMPARE(s->fontSizeCombo->count(), 8);
    // 32 is a size that the number mode offers and the date and time mode does not, so the change
    // of mode has to fall back to one from its own list.
    s->fontSizeCombo->setCurrentText("32");
    d.basePage()->timeModeBtn->click();
    QCOMPARE(s->fontCombo->count(), 1);
    QCOMPARE(s->fontSizeCombo->currentText(), QStringLiteral("12"));    // 32 is not offered
    QVERIFY(!s->digitsSpin->isEnabled() && !s->threeDCheck->isEnabled() && !s->rangeGroup->isVisibleTo(s));
    // 24 is in both lists, so it has to survive the change back, in the combo box as well as in
    // the size the page reports.
    s->fontSizeCombo->setCurrentText("24");
    d.basePage()->numberModeBtn->click();
    QCOMPARE(s->fontSizeCombo->currentText(), QStringLiteral("24"));
    QCOMPARE(s->fontSize(), 24);
    s->fontCombo->setCurrentIndex(1);
    QCOMPARE(s->fontFamily(), QStringLiteral("DigifaceWide"));
    QCOMPARE(static_cast<QSimpleTextItem *>(d.previewItem()->textItem())->font().pixelSize(), 24);
}

// The format page names its colours and offers its fields after the mode, whichever mode it
// came from, in both languages.
void TestDataDialogs::formatPageFollowsTheMode_data()
{
    // Mode is the one under test and from the one shown just before it: 0 number, 1 ASCII, 2 date
    // and time.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("labels");    // total, colour, back colour
    QTest::addColumn<bool>("numberFields");      // range, custom, limits' colours, adjust
    QTest::addColumn<bool>("digitsAndThreeD");
    const QStringList number = {"总位数:", "数值颜色", "数值背景颜色"};
    const QStringList numberEn = {"Digits:", "ValClr", "ValBGClr"};
    const QStringList ascii = {"显示字符数", "文本颜色", "文本背景颜色"};
    const QStringList asciiEn = {"chartNum", "TextClr", "TextBGClr"};
    for (bool english : {false, true}) {
        const char *lang = english ? "en" : "zh";
        // From and mode may be the same here; then the page goes through the other two first and
        // arrives once.
        for (int from : {0, 1, 2}) {
            QTest::addRow("number from %d %s", from, lang) << 0 << from << english << (english ? numberEn : number) << true << true;
            QTest::addRow("ascii from %d %s", from, lang) << 1 << from << english << (english ? asciiEn : ascii) << false << true;
        }
        // The time shows no count (its label is not looked at); its colours are the number's.
        for (int from : {0, 1})
            QTest::addRow("time from %d %s", from, lang) << 2 << from << english
                                                      << QStringList{QString(), (english ? numberEn : number).at(1),
                                                                     (english ? numberEn : number).at(2)}
                                                      << false << false;
    }
}

void TestDataDialogs::formatPageFollowsTheMode()
{
    QFETCH(int, mode);
    QFETCH(int, from);
    QFETCH(bool, english);
    QFETCH(QStringList, labels);
    QFETCH(bool, numberFields);
    QFETCH(bool, digitsAndThreeD);
    // Stays set through the mode changes, because the page writes its labels anew on each of them.
    // It is cleared before the first check, so a failing check, which returns at once, does not
    // leave the flag on for other tests.
    englishUi = english;
    QValueDlg d(nullptr, f->project);
    QValueBaseDlg *b = d.basePage();
    QValueShowDlg *s = d.formatPage();
    // In the order of the mode numbers. For from 1 and mode 0 the loop below goes 2, 0, 1, 0, so
    // the page really arrives from the ASCII mode.
    QRadioButton *modes[3] = {b->numberModeBtn, b->asciiModeBtn, b->timeModeBtn};
    // Through the other modes first, so that nothing the page shows is left from the start.
    for (int m : {(from + 1) % 3, (from + 2) % 3, from, mode})
        if (!modes[m]->isChecked())
            modes[m]->click();
    englishUi = false;
    QVERIFY(modes[mode]->isChecked());
    // The time rows give an empty first label, which leaves the digit label out of the comparison.
    QCOMPARE((QStringList{labels.at(0).isEmpty() ? QString() : s->totalLabel->text(), s->colorLabel->text(),
                          s->backColorLabel->text()}),
             labels);
    for (QWidget *w : std::initializer_list<QWidget *>{s->rangeGroup, s->customCheck, s->customEdit})
        QCOMPARE(w->isVisibleTo(s), numberFields);
    for (QWidget *w : std::initializer_list<QWidget *>{s->lowColorLabel, s->lowColorBtn, s->highColorLabel,
                                                       s->highColorBtn, s->adjustCombo})
        QCOMPARE(w->isEnabled(), numberFields);
    QCOMPARE(s->digitsSpin->isEnabled(), digitsAndThreeD);
    QCOMPARE(s->threeDCheck->isEnabled(), digitsAndThreeD);
    QCOMPARE(s->decimalsSpin->isEnabled(), numberFields);
}

void TestDataDialogs::groupsNamedInTheirLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("zh") << false;
    QTest::newRow("en") << true;
}

// Each group of both pages says what it holds, in the interface's language.
void TestDataDialogs::groupsNamedInTheirLanguage()
{
    QFETCH(bool, english);
    englishUi = english;
    QValueDlg d(nullptr, f->project);
    englishUi = false;
    // The object name of each group with its Chinese and its English title.
    const QList<std::array<const char *, 3>> groups = {
        {"m_AllowInputgroupBox", "数值输入范围", "ValueInput Range"}, {"m_scalGroupBox", "缩放设置", "Zoom Set"},
        {"m_UseMacroCkkgroupBox", "宏指令", "Macro"},                {"m_DateTimegroupBox", "监控日期/时间", "Monitor Date/Time"},
        {"groupBox_2", "颜色设置", "Color Set"},                      {"groupBox_show", "显示", "Display"},
        {"groupBox_font", "字体", "Font"},                            {"groupBox_4", "外形属性", "Shape prop"},
        {"groupBox_Range", "范围显示设置", "Range Display setting"}};
    for (const auto &[name, zh, en] : groups) {
        // An object name may occur on both pages, so all groups of that name are collected and one
        // of them must carry the title. An empty result is reported by name before that.
        const QList<QGroupBox *> found = d.findChildren<QGroupBox *>(QLatin1String(name));
        QVERIFY2(!found.isEmpty(), name);
        QStringList titles;
        for (QGroupBox *g : found)
            titles << g->title();
        QVERIFY2(titles.contains(QString::fromUtf8(english ? en : zh)), qPrintable(QString(name) + ": " + titles.join('|')));
    }
}

void TestDataDialogs::writeMacroRefillsTheList()
{
    MacroRecord first;
    first.sName = QStringLiteral("Pump");
    first.setCompiled(true);
    f->project.macros.append(first);
    int written = 0;
    // Takes the place of the macro editor: it counts its calls, checks the title it was given and
    // adds a compiled macro, so the list has something new to show.
    f->project.services.writeMacro = [&written, &p = f->project](QWidget *, const QString &title) {
        ++written;
        QCOMPARE(title, QStringLiteral("添加宏"));
        MacroRecord m;
        m.sName = QStringLiteral("Valve");
        m.setCompiled(true);
        p.macros.append(m);
    };
    QValueDlg d(nullptr, f->project);
    QValueBaseDlg *b = d.basePage();
    b->macroGroup->setChecked(true);
    QCOMPARE(b->macroCombo->currentText(), QStringLiteral("Pump"));
    b->newMacroBtn->click();
    f->project.services.writeMacro = nullptr;
    QCOMPARE(written, 1);
    QCOMPARE(b->macroCombo->count(), 2);
    QCOMPARE(b->macroCombo->itemText(1), QStringLiteral("Valve"));
    // The new macro is in the list, but the selection stays on the one that was chosen before the
    // button was pressed.
    QCOMPARE(b->macroCombo->currentText(), QStringLiteral("Pump"));
}

// The class with Q_OBJECT stands in a source file, so the code that moc makes for it has to be
// included at the end, after the class is complete.
VTL_TEST_MAIN(TestDataDialogs)
#include "tst_datadialogs.moc"
