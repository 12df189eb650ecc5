// The data display and chart dialogs as the editor runs them: a number input and a donut
// built from their pages compile to the records the runtime reads (offsets written as
// numbers), editing gives one undo step whose undo and redo restore the stream exactly,
// Cancel and a refused OK change nothing, a bad address stays silent while typing, and a
// placed donut paints as its preview did.
#include "common/testenv.h"
#include "editor/editorfixture.h"

#include "controls/chart/chartitem.h"
#include "controls/chart/donutringitem.h"
#include "controls/controlcontext.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "dialogs/chart/donutdlg.h"
#include "dialogs/chart/qchartdlg.h"
#include "dialogs/datadisplay/qvaluedlg.h"
#include "dialogs/datadisplay/qvaluepages.h"
#include "editor/itemdialogs.h"
#include "items/itemstream.h"
#include "items/qarcitem.h"
#include "items/qelipseitem.h"

#include <QBuffer>
#include <QCheckBox>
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
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

QByteArray bytesOf(QGraphicsItem *item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(QDataStream::Qt_4_6);
    out << qint32(ItemStream::recordCode(item));
    ItemStream::writeItem(out, item);
    return bytes;
}

int i16(const QByteArray &b, int o) { return qint16(qFromLittleEndian<quint16>(b.constData() + o)); }
int i32(const QByteArray &b, int o) { return qFromLittleEndian<qint32>(b.constData() + o); }
double f64(const QByteArray &b, int o)
{
    double v;
    memcpy(&v, b.constData() + o, 8);
    return v;
}

QGraphicsItem *reloaded(QGraphicsItem *item)
{
    QByteArray bytes = bytesOf(item);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_6);
    qint32 code = 0;
    in >> code;
    return ItemStream::readItem(in, code);
}

// The item alone on white, its scene rectangle 1:1.
QImage picture(QGraphicsItem *item)
{
    QGraphicsScene scene;
    QGraphicsItem *parentBefore = item->parentItem();
    QGraphicsScene *sceneBefore = item->scene();
    const QPointF posBefore = item->pos();
    if (sceneBefore)
        sceneBefore->removeItem(item);
    scene.addItem(item);
    item->setPos(item->pos() - item->sceneBoundingRect().topLeft());
    QImage image(60, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 60, 60), QRectF(0, 0, 60, 60));
    painter.end();
    scene.removeItem(item);
    item->setPos(posBefore);
    if (sceneBefore && !parentBefore)
        sceneBefore->addItem(item);
    return image;
}

int inked(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

// The settings of the chart control's own donut fixture, entered on the page.
void donutAsControlTest(DonutDlg &page)
{
    page.Date_type->setCurrentIndex(1);
    page.Monitor_Address->setText("LW6");
    page.LineType->setCurrentIndex(1);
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

class TestDataDialogs : public QObject
{
    Q_OBJECT
    TestEnv *env = nullptr;
    EditorFixture *f = nullptr;
    std::function<void(QValueDlg &)> fill;
    std::function<void(QChartDlg &)> fillChart;
    int dialogsRun = 0;
    bool pressOk = true;
    QStringList boxes;
    int dialogResult = -1;

    QGraphicsItem *placed() const
    {
        for (QGraphicsItem *i : f->scene->items(Qt::AscendingOrder))
            if (!i->parentItem() && i->isVisible() && ItemStream::isStreamable(i))
                return i;
        return nullptr;
    }
    QGraphicsItem *create(int kind = 12)
    {
        if (kind == 11)
            f->actions.createchart();
        else
            f->actions.createvalue();
        QItemGroup *pending = f->actions.pendingControl();
        if (!pending)
            return nullptr;
        QGraphicsItem *copy = pending->Clone();
        f->actions.setPendingControl(nullptr);
        f->scene->addItem(copy);
        copy->setPos(100, 100);
        copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
        return copy;
    }
    static void numberInput(QValueDlg &d)
    {
        QValueBaseDlg *b = d.basePage();
        b->modeCombo->setCurrentIndex(0);
        b->monitorEdit->setText("LW100");
        b->allowInputCheck->setChecked(true);
        b->inputMinEdit->setText("0");
        b->inputMaxEdit->setText("100");
        d.formatPage()->digitsSpin->setValue(5);
        d.formatPage()->decimalsSpin->setValue(2);
    }

private slots:
    void init()
    {
        env = new TestEnv;
        f = new EditorFixture;
        auto *params = new SystemParams;
        params->languageNames = {QStringLiteral("中文"), QStringLiteral("English")};
        params->sSizeText = QStringLiteral("4.3");
        f->project.replaceRecords(params, nullptr, nullptr);
        ItemDialogs::clear();
        EditorActions::installItemDialogs();
        boxes.clear();
        fill = nullptr;
        fillChart = nullptr;
        dialogsRun = 0;
        pressOk = true;
        VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &r) {
            boxes << r.text;
            return int(QMessageBox::Ok);
        });
        VtlDialogs::setDialogAnswerer([this](QDialog &d) {
            ++dialogsRun;
            auto *v = qobject_cast<QValueDlg *>(&d);
            if (v && fill)
                fill(*v);
            auto *c = qobject_cast<QChartDlg *>(&d);
            if (c && fillChart)
                fillChart(*c);
            if (!pressOk)
                return int(QDialog::Rejected);
            if (auto *b = d.findChild<QPushButton *>(QLatin1String("m_okBtn")))
                b->click();
            dialogResult = d.result();
            return d.result();
        });
    }
    void cleanup()
    {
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
    void otherChartsAreLeftAlone();
    void pagesInBothLanguages();
};

void TestDataDialogs::numberInputCompiles()
{
    fill = numberInput;
    auto *d = dynamic_cast<DataDisplayItem *>(create());
    QVERIFY(d);
    QCOMPARE(d->kind(), 12);
    QCOMPARE(d->numeric.sMonitorAddr, QStringLiteral("LW100"));
    LocalControlContext context;
    ControlContext::install(&context);
    const QByteArray r = d->compileRecord(0);
    ControlContext::install(nullptr);
    QCOMPARE(r.size(), 640);
    QCOMPARE(int(quint8(r.at(165))), 1);    // input allowed
    QCOMPARE(int(quint8(r.at(168))), 1);    // written to the monitored word
    QCOMPARE(i16(r, 184), 5);               // digits
    QCOMPARE(i16(r, 186), 2);               // decimals
    QCOMPARE(i16(r, 188), 0);               // 16-bit signed
    QCOMPARE(f64(r, 244), 100.0);           // input maximum
    QCOMPARE(f64(r, 252), 0.0);             // input minimum
    QCOMPARE(boxes, QStringList());
}

void TestDataDialogs::editUndoRedoAndCancel()
{
    fill = numberInput;
    QGraphicsItem *item = create();
    QVERIFY(item);
    const QByteArray before = bytesOf(item);
    const QRectF where = item->sceneBoundingRect();

    pressOk = false;
    f->actions.SlotItemDBClick(item);
    QCOMPARE(placed(), item);
    QCOMPARE(bytesOf(item), before);
    pressOk = true;

    const int steps = f->project.undoStack->count();
    fill = [](QValueDlg &d) { d.formatPage()->decimalsSpin->setValue(1); };
    f->actions.SlotItemDBClick(item);
    QCOMPARE(f->project.undoStack->count(), steps + 1);
    auto *edited = dynamic_cast<DataDisplayItem *>(placed());
    QVERIFY(edited);
    QCOMPARE(int(edited->numeric.nDecimals), 1);
    QCOMPARE(edited->sceneBoundingRect(), where);
    const QByteArray after = bytesOf(edited);
    f->project.undoStack->undo();
    QCOMPARE(bytesOf(placed()), before);
    f->project.undoStack->redo();
    QCOMPARE(bytesOf(placed()), after);
}

void TestDataDialogs::badAddressSilentUntilOk()
{
    fill = [](QValueDlg &d) {
        for (const char *t : {"L", "LW", "LWx", "QQ12"})
            d.basePage()->monitorEdit->setText(QLatin1String(t));
    };
    f->actions.createvalue();
    QVERIFY(!f->actions.pendingControl());
    // Only the OK press speaks, once, naming the field.
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().startsWith(QStringLiteral("监视地址")));
    QCOMPARE(f->project.undoStack->count(), 0);
}

void TestDataDialogs::pageSignalsFire()
{
    QValueDlg d(nullptr, f->project);
    QSignalSpy modes(d.basePage(), &QValueBaseDlg::onTabWightSwitch);
    QSignalSpy draws(d.formatPage(), &QValueShowDlg::onDrawSence);
    d.basePage()->modeCombo->setCurrentIndex(1);
    d.formatPage()->fontSizeCombo->setCurrentIndex(2);
    QCOMPARE(modes.size(), 1);
    QCOMPARE(modes.first().first().toInt(), 1);
    QCOMPARE(draws.size(), 1);
    QCOMPARE(d.previewItem()->kind(), 12);    // the mode is taken on OK only
    d.basePage()->modeCombo->setCurrentIndex(0);
    d.formatPage()->decimalsSpin->setValue(2);
    QCOMPARE(d.previewItem()->textItem() ? true : false, true);
}

void TestDataDialogs::newDonutDefaults()
{
    QChartDlg d(nullptr, f->project);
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
    QVERIFY(page->savePage(&p));
    QCOMPARE(p.nLineType, 1);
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
    page->radiusStarAngle->setText("");
    page->radiusEdit->setText("");
    page->radiusAngle->setText("");
    page->m_Alpha->setValue(0);
    QVERIFY(page->savePage(&p));
    QCOMPARE(p.nStartAngle, -45);
    QCOMPARE(p.nRadius, 12);
    QCOMPARE(p.nSpanAngle, 0);
    QCOMPARE(p.lineColor.alpha(), 0);
}

void TestDataDialogs::donutCompilesAsTheControlExpects()
{
    fillChart = [](QChartDlg &d) { donutAsControlTest(*d.donutPage()); };
    auto *c = dynamic_cast<ChartItem *>(create(11));
    QVERIFY(c);
    QCOMPARE(c->nChartType, 3);
    LocalControlContext context;
    ControlContext::install(&context);
    const QByteArray r = c->compileRecord(0);
    ControlContext::install(nullptr);
    QCOMPARE(r.size(), 640);
    QCOMPARE(i16(r, 4), 95);                 // x less line width + 1
    QCOMPARE(i16(r, 8), 70);                 // 60 + 2 x 5
    QCOMPARE(i32(r, 160), 3);
    QCOMPARE(i16(r, 164), 1);                // 32-bit unsigned
    QCOMPARE(i32(r, 168), 0x1E140A);
    QCOMPARE(i32(r, 176), 4);
    QCOMPARE(i32(r, 180), 6);
    QCOMPARE(i32(r, 184), 270);
    QCOMPARE(i32(r, 188), 128);
    QCOMPARE(i32(r, 192), 45);
    QCOMPARE(i32(r, 196), 0);                // an arc
    QCOMPARE(f64(r, 200), 1.0);
    QCOMPARE(f64(r, 208), 9.0);
    QCOMPARE(f64(r, 216), 30.0);
    QCOMPARE(f64(r, 224), 130.0);
    QCOMPARE(f64(r, 232), 130.0);
    QCOMPARE(i32(r, 240 + 8), 6);            // LW6
    QCOMPARE(c->donut.addrMonitor.nLength, 2);
    QCOMPARE(boxes, QStringList());
}

void TestDataDialogs::donutEditUndoRedo()
{
    QGraphicsItem *item = create(11);
    QVERIFY(dynamic_cast<DonutRingItem *>(item->childItems().value(0)));
    const QByteArray before = bytesOf(item);
    const QRectF where = item->sceneBoundingRect();

    pressOk = false;
    f->actions.SlotItemDBClick(item);
    QCOMPARE(bytesOf(placed()), before);
    pressOk = true;

    const int steps = f->project.undoStack->count();
    fillChart = [](QChartDlg &d) {
        QCOMPARE(d.donutPage()->radiusEdit->text(), QStringLiteral("12"));
        d.donutPage()->radiusEdit->setText("20");
        d.donutPage()->LineWidth->setCurrentIndex(5);
    };
    f->actions.SlotItemDBClick(item);
    QCOMPARE(f->project.undoStack->count(), steps + 1);
    auto *edited = dynamic_cast<ChartItem *>(placed());
    QVERIFY(edited);
    QCOMPARE(edited->donut.nRadius, 20);
    QCOMPARE(edited->sceneBoundingRect(), where);
    const QByteArray after = bytesOf(edited);
    QVERIFY(after != before);
    f->project.undoStack->undo();
    QCOMPARE(bytesOf(placed()), before);
    f->project.undoStack->redo();
    QCOMPARE(bytesOf(placed()), after);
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
    QImage preview;
    fillChart = [&](QChartDlg &d) {
        d.donutPage()->LineWidth->setCurrentIndex(3);
        d.donutPage()->radiusEdit->setText("20");
        if (arc) {
            d.donutPage()->radiusAngle->setText("90");
            d.donutPage()->drawArcRadio->click();
        }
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
    std::unique_ptr<QGraphicsItem> copy(dynamic_cast<ChartItem *>(back.get())->Clone());
    QCOMPARE(picture(copy.get()), preview);
    if (!arc) {
        // The ring, not a filled disc: the centre stays white.
        QCOMPARE(preview.pixel(30, 30), qRgb(255, 255, 255));
        QVERIFY(preview.pixel(30, 10) != qRgb(255, 255, 255));
    }
}

void TestDataDialogs::donutRangeFollowsDataType()
{
    DonutDlg page(f->project);
    page.loadFromItem(nullptr);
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
    fillChart = [](QChartDlg &d) { d.donutPage()->Monitor_Address->setText("QQ12"); };
    f->actions.createchart();
    QVERIFY(!f->actions.pendingControl());
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().startsWith(QStringLiteral("监控字地址")));
}

void TestDataDialogs::otherChartsAreLeftAlone()
{
    // Bar charts and meters have no pages here yet: a double click opens nothing and changes nothing.
    auto *bar = new ChartItem;
    bar->addToGroup(new QElipseItem(QRectF(0, 0, 40, 40)));
    bar->nChartType = 2;
    f->scene->addItem(bar);
    const QByteArray before = bytesOf(bar);
    f->actions.SlotItemDBClick(bar);
    QCOMPARE(dialogsRun, 0);
    QCOMPARE(bytesOf(placed()), before);
    QCOMPARE(f->project.undoStack->count(), 0);
}

// The pages as a user of either language opens them; with VTL_SHOT_DIR set, every page of
// both dialogs is saved there as a picture.
void TestDataDialogs::pagesInBothLanguages()
{
    const QString shots = qEnvironmentVariable("VTL_SHOT_DIR");
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/language/images/language/En.qm")));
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
        englishUi = inEnglish;
        if (inEnglish)
            QCoreApplication::installTranslator(&english);
        QChartDlg chart(nullptr, f->project);
        QCOMPARE(chart.tabs()->tabText(0), inEnglish ? QStringLiteral("BasicSet") : QStringLiteral("基本"));
        QCOMPARE(chart.tabs()->tabText(1), inEnglish ? QStringLiteral("permissionSet") : QStringLiteral("权限设置"));
        QCOMPARE(chart.donutPage()->drawArcRadio->text(), inEnglish ? QStringLiteral("drawArc") : QStringLiteral("画圆弧"));
        QCOMPARE(chart.donutPage()->Date_type->itemText(6),
                 inEnglish ? QStringLiteral("32-Bit Float") : QStringLiteral("32位浮点数"));
        save(chart, chart.tabs(), QStringLiteral("chart-donut"));
        QValueDlg value(nullptr, f->project);
        if (auto *tabs = value.findChild<QTabWidget *>())
            save(value, tabs, QStringLiteral("datadisplay"));
        QCoreApplication::removeTranslator(&english);
    }
    englishUi = false;
}

QTEST_MAIN(TestDataDialogs)
#include "tst_datadialogs.moc"
