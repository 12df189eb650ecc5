// The history data display dialog: a new control with its table picture, the refusals of a
// table that cannot be drawn or compiled, check boxes toggled by keyboard, languages that follow
// each other, and a re-edit that keeps the column proportions.
#include "dialogs/pagefixture.h"
#include "common/testmain.h"

#include "controls/historydata/historydatashowattr.h"
#include "core/colorbutton.h"
#include "core/globals.h"
#include "core/vtldialogs.h"
#include "dialogs/historydata/qhisrecorddisplaydatadlg.h"
#include "dialogs/historydata/qhisrecorddisplaygendlg.h"
#include "dialogs/historydata/qhistorydatashow.h"
#include "dialogs/trend/trenddialogs.h"
#include "editor/itemdialogs.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QtEndian>
#include <QGraphicsScene>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include <memory>

namespace {

// Adds one collection with channels ch0, ch1 and so on to the project settings. The tests call it
// before they construct the dialog, because the channel table is already filled when the
// constructor returns.
void addCollectionHisdatadialog(PageFixture &f, int channels)
{
    HisdatalogProperty collection;
    collection.sHisdatalogName = QStringLiteral("采集1");
    for (int i = 0; i < channels; ++i) {
        HisdatalogData channel;
        channel.sAddrName = QStringLiteral("ch%1").arg(i);
        collection.vData.append(channel);
    }
    f.project.systemSettings->vHisdatalog.append(collection);
}

// Looks at direct children and returns the first with this exact name, or null. Two parts may
// share a name, as DateText2 does in a drawn table, and then the later one cannot be reached from
// here.
QGraphicsItem *part(QGraphicsItem *control, const QString &name)
{
    for (QGraphicsItem *child : control->childItems())
        if (VtlItemData::name(child) == name)
            return child;
    return nullptr;
}

// Keeps duplicates and the order of childItems(), so a comparison with a literal list also checks
// the order in which the parts are stacked. The prefix must stand at the start: "Text" does not
// collect "DateText1".
QStringList partNames(QGraphicsItem *control, const QString &prefix)
{
    QStringList names;
    for (QGraphicsItem *child : control->childItems())
        if (VtlItemData::name(child).startsWith(prefix))
            names << VtlItemData::name(child);
    return names;
}

// A missing part, or one that is not a text item, gives a null rectangle, so the comparison in the
// calling test fails instead of the test crashing.
QRectF textRect(QGraphicsItem *control, const QString &name)
{
    auto *t = dynamic_cast<QSimpleTextItem *>(part(control, name));
    return t ? t->rect() : QRectF();
}

// Gives the x of a vertical line in the control's coordinates. Mapping to the parent counts the
// item's own position, so a line shifted with moveBy() is seen where it now stands. A missing line
// gives -1, which no expected boundary equals.
double lineX(QGraphicsItem *control, const QString &name)
{
    QGraphicsItem *l = part(control, name);
    return l ? l->mapToParent(l->boundingRect().center()).x() : -1;
}

// The table has one row per channel of the collection: column 0 holds the channel name, column 1
// the check box that shows or hides the channel.
QTableWidget *table(QHistoryDataShow &d) { return child<QTableWidget>(*d.dataPage(), "HisDataTable"); }

} // namespace

// Qt Test runs each private slot as a test of its own and repeats it for each row of the slot with
// the same name and the suffix _data. The tests build their own PageFixture, so what can pass from
// one to the next is global state: the interface language, the dialog registry and the dialog
// hooks.
class TestHisDataDialog : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test and each data row, also when a failed check has left the test early, so
    // the English interface set in one test cannot reach the next.
    void cleanup() { englishUi = false; }
    void newControlPicture();
    void refusedTables_data();
    void refusedTables();
    void keyboardTogglesAndLanguages();
    void everyTitleSizeInEveryLanguage_data();
    void everyTitleSizeInEveryLanguage();
    void reEditKeepsProportions();
    void frameOnEveryEdge_data();
    void frameOnEveryEdge();
    void registeredAndCompiled();
    void fitsToCollectionAndLanguages();
};

// Time and date shown, two of three channels, five rows: the table the builder draws.
void TestHisDataDialog::newControlPicture()
{
    PageFixture f;
    addCollectionHisdatadialog(f, 3);
    TrendDialogs::registerDialogs();
    // 32 is the type number under which the registry hands out this dialog; the compiled record
    // starts with the same number.
    QVERIFY(ItemDialogs::controlDialog(32));

    // A null first argument asks for a new control; later tests pass an existing control there to
    // edit it.
    QHistoryDataShow dialog(nullptr, f.project, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("历史数据显示器"));
    auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    // The three titles are joined, so one comparison checks their texts and their order.
    QCOMPARE(tabs->tabText(0) + tabs->tabText(1) + tabs->tabText(2), QStringLiteral("一般数据权限设置"));
    QCOMPARE(table(dialog)->rowCount(), 3);
    // Hiding the middle channel, not the last, shows whether columns are matched to channels by
    // number or by position among the shown ones.
    table(dialog)->item(1, 1)->setCheckState(Qt::Unchecked);
    dialog.on_accept_clicked();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // takeResult() hands the new control over to the caller, which must delete it or give it to a
    // scene.
    std::unique_ptr<QHistoryDataShowAttr> c(dialog.takeResult());
    QVERIFY(c);
    QVERIFY(f.messages.isEmpty());
    QCOMPARE(c->m_ShowChannel, QVector<bool>({true, false, true}));
    // Two languages, each with the names of all three channels: a hidden channel keeps its name
    // and loses just its column.
    QCOMPARE(c->m_LanChannels.size(), 2);
    QCOMPARE(c->m_LanChannels.at(1).size(), 3);
    QCOMPARE(c->m_LanChannels.at(1).at(2).name, QStringLiteral("ch2"));
    QCOMPARE(c->m_LanTexts.at(1).timeHeader, QStringLiteral("时间"));
    QCOMPARE(c->m_RowCount, qint16(5));
    // Every colour a new table takes, each unlike its neighbours.
    QCOMPARE(c->m_FgColor, QColor(224, 224, 224));
    QCOMPARE(c->m_GridColor, QColor(0, 192, 0));
    QCOMPARE(c->m_TitleBgColor, QColor(255, 255, 0));
    QCOMPARE(c->m_FrameColor, QColor(Qt::black));
    QCOMPARE(c->m_TitleTextColor, QColor(Qt::black));
    QCOMPARE(c->m_TextColor, QColor(Qt::black));
    QCOMPARE(c->m_TitleFontSize, qint16(16));

    // One title band and five rows of 25 each: 6 * 25 = 150.
    QCOMPARE(c->childrenBoundingRect().height(), 150.0);
    // Four headers for time, date, ch0 and ch2. They share a width of 480, so each column is 120
    // wide and column k starts at 120 * k.
    QCOMPARE(partNames(c.get(), "Text"), QStringList({"Text0", "Text1", "Text2", "Text3"}));
    for (int k = 0; k < 4; ++k)
        QCOMPARE(textRect(c.get(), QStringLiteral("Text%1").arg(k)), QRectF(120 * k, 0, 120, 25));
    // Header numbers count the shown columns. With ch1 hidden, the fourth column belongs to ch2.
    auto *header = dynamic_cast<QSimpleTextItem *>(part(c.get(), "Text3"));
    QCOMPARE(header->text(), QStringLiteral("ch2"));
    // Six bands have five boundaries between them, numbered from 0; four columns have three,
    // numbered from 1. The outer edges belong to the frame and have no line here.
    QCOMPARE(partNames(c.get(), "HLine"), QStringList({"HLine0", "HLine1", "HLine2", "HLine3", "HLine4"}));
    QCOMPARE(partNames(c.get(), "VLine"), QStringList({"VLine1", "VLine2", "VLine3"}));
    QCOMPARE(lineX(c.get(), "VLine2"), 240.0);
    QCOMPARE(partNames(c.get(), "DateText"), QStringList({"DateText1", "DateText2", "DateText2", "DateText3"}));
    // The fourth column starts at 3 * 120 = 360, and y 25 is the first row under the title band.
    QCOMPARE(textRect(c.get(), "DateText3"), QRectF(360, 25, 120, 25));
    QVERIFY(part(c.get(), "mFramRect") && part(c.get(), "mTitleRect"));

    // The English interface changes the titles only.
    englishUi = true;
    // A second dialog is needed, constructed after the language flag is set; the first one was
    // built with Chinese titles.
    QHistoryDataShow english(nullptr, f.project, nullptr);
    QCOMPARE(english.windowTitle(), QStringLiteral("Historical Data Display"));
    auto *etabs = english.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QCOMPARE(etabs->tabText(0) + etabs->tabText(2), QStringLiteral("GeneralpermissionSet"));
    QCOMPARE(child<QLineEdit>(*english.generalPage(), "m_timeedit")->text(), QStringLiteral("Time"));
}

// Each row breaks one rule and keeps the others, so the expected message can come from that rule
// alone.
void TestHisDataDialog::refusedTables_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("timeDate");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("message");
    QTest::newRow("no column") << 3 << false << 0 << 5 << QStringLiteral("请至少显示时间、日期或一个通道");
    QTest::newRow("no row") << 3 << true << 3 << 0 << QStringLiteral("行数至少为1");
    // 32 channels with time and date make 34 columns, one more than the limit of 33.
    QTest::newRow("34 columns") << 32 << true << 32 << 5 << QStringLiteral("最多只能显示33列");
}

// A table the picture cannot divide, or whose boundaries the record cannot hold, is refused
// with a message; the corrected settings then build exactly one control.
void TestHisDataDialog::refusedTables()
{
    QFETCH(int, channels);
    QFETCH(bool, timeDate);
    QFETCH(int, shown);
    QFETCH(int, rows);
    QFETCH(QString, message);
    PageFixture f;
    addCollectionHisdatadialog(f, channels);
    QHistoryDataShow dialog(nullptr, f.project, nullptr);
    child<QCheckBox>(*dialog.generalPage(), "m_timecheck")->setChecked(timeDate);
    child<QCheckBox>(*dialog.generalPage(), "m_datecheck")->setChecked(timeDate);
    child<QSpinBox>(*dialog.generalPage(), "m_rowspin")->setValue(rows);
    // Unchecks the channels from number "shown" on: 0 hides them all, while a value equal to the
    // channel count hides none.
    for (int i = shown; i < channels; ++i)
        table(dialog)->item(i, 1)->setCheckState(Qt::Unchecked);
    dialog.on_accept_clicked();
    // Comparing the whole list proves that one message appeared, not a series of them.
    QCOMPARE(f.messages, QStringList({message}));
    // The result check alone would prove little, as a QDialog that was never closed also reports
    // Rejected. The missing item shows that nothing was built.
    QVERIFY(!dialog.newItem());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // The corrections lead to the limits themselves. Without the time column, the 34 columns
    // become 33, the largest table accepted; with ch0 checked again, the empty table has one
    // column; one row is the smallest row count.
    child<QCheckBox>(*dialog.generalPage(), "m_timecheck")->setChecked(false);
    child<QSpinBox>(*dialog.generalPage(), "m_rowspin")->setValue(1);
    table(dialog)->item(0, 1)->setCheckState(Qt::Checked);
    dialog.on_accept_clicked();
    // Still the one message of the first attempt, so the second accept added none. It also shows
    // that a refused dialog can be corrected and accepted without being opened again.
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(dialog.newItem());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// A space on the check-box column counts as a click; the two language selectors follow each
// other and each language keeps its own channel names.
void TestHisDataDialog::keyboardTogglesAndLanguages()
{
    PageFixture f;
    addCollectionHisdatadialog(f, 4);
    QHistoryDataShow dialog(nullptr, f.project, nullptr);
    // The page has to be shown and its tab made current before the table can take the focus and
    // receive the key.
    showPage(dialog);
    child<QTabWidget>(dialog, "tabWidget")->setCurrentIndex(1);
    QTableWidget *t = table(dialog);
    t->setFocus();
    // The key acts on the current cell, so it must be column 1, the check-box column, of the
    // channel to be toggled.
    t->setCurrentCell(3, 1);
    QTest::keyClick(t, Qt::Key_Space);
    QCOMPARE(t->item(3, 1)->checkState(), Qt::Unchecked);
    // The page's flags must follow the key at once, before anything is accepted.
    QCOMPARE(dialog.dataPage()->showChannel(), QVector<bool>({true, true, true, false}));

    // Making a row current loads its name into the edit field; text set there then belongs to that
    // channel in the language selected at that moment, here language 0.
    t->setCurrentCell(2, 0);
    auto *name = child<QLineEdit>(*dialog.dataPage(), "sDataNameEdit");
    QCOMPARE(name->text(), QStringLiteral("ch2"));
    name->setText(QStringLiteral("压力"));
    // The language is changed on the data page and must move the selector of the general page too.
    // Row 2 shows ch2 again, since the new name was given in language 0.
    child<QComboBox>(*dialog.dataPage(), "lanCombox")->setCurrentIndex(1);
    QCOMPARE(child<QComboBox>(*dialog.generalPage(), "lanCombox")->currentIndex(), 1);
    QCOMPARE(t->item(2, 0)->text(), QStringLiteral("ch2"));
    // The same in the other direction: a header is edited in language 1, then the general page
    // switches back. The table must show the renamed channel and the field the header of language
    // 0.
    child<QLineEdit>(*dialog.generalPage(), "m_timeedit")->setText(QStringLiteral("Time"));
    child<QComboBox>(*dialog.generalPage(), "lanCombox")->setCurrentIndex(0);
    QCOMPARE(t->item(2, 0)->text(), QStringLiteral("压力"));
    QCOMPARE(child<QLineEdit>(*dialog.generalPage(), "m_timeedit")->text(), QStringLiteral("时间"));

    // Accepted while language 0 is selected, so the header typed for language 1 must have been
    // kept when the languages were switched.
    dialog.on_accept_clicked();
    std::unique_ptr<QHistoryDataShowAttr> c(dialog.takeResult());
    QVERIFY(c);
    QCOMPARE(c->m_ShowChannel, QVector<bool>({true, true, true, false}));
    QCOMPARE(c->m_LanChannels.at(0).at(2).name, QStringLiteral("压力"));
    QCOMPARE(c->m_LanChannels.at(1).at(2).name, QStringLiteral("ch2"));
    QCOMPARE(c->m_LanTexts.at(1).timeHeader, QStringLiteral("Time"));
    QCOMPARE(c->m_CurLan, 0);
    // Time and date come first, then the shown channels in collection order; ch3 is missing
    // because the space key unchecked it.
    QCOMPARE(c->headers(0), QStringList({"时间", "日期", "ch0", "ch1", "压力"}));
}

// Two languages by four sizes give eight rows. The index is the place of the size in the list and
// is used to count the key presses.
void TestHisDataDialog::everyTitleSizeInEveryLanguage_data()
{
    QTest::addColumn<int>("language");   // shown while the size is chosen
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    const int sizes[] = {12, 16, 24, 48};
    for (int language : {0, 1})
        for (int i = 0; i < int(std::size(sizes)); ++i)
            QTest::addRow("language %d, size %d", language, sizes[i]) << language << i << sizes[i];
}

// Each title size of the list, chosen by keys in any language, is the size of every language's
// headers, stored, and shown again when the control is opened in either language.
void TestHisDataDialog::everyTitleSizeInEveryLanguage()
{
    QFETCH(int, language);
    QFETCH(int, index);
    QFETCH(int, size);
    PageFixture f;
    addCollectionHisdatadialog(f, 2);
    QHistoryDataShow dialog(nullptr, f.project, nullptr);
    QHisRecordDisplayGenDlg &page = *dialog.generalPage();
    auto *lan = child<QComboBox>(page, "lanCombox");
    // Selecting language 1 needs at least two entries; with fewer, the rows for that language
    // would test something else.
    QVERIFY(lan->count() >= 2);
    lan->setCurrentIndex(language);
    auto *sizes = child<QComboBox>(page, "m_tfontsizecmb");
    QCOMPARE(sizes->count(), 4);
    // Starts at the far end for the first size and at the top for the others, so at least one key
    // press is needed and the size never comes from setCurrentIndex() alone. Index 0 takes three
    // presses of Up from 3, index 2 takes two of Down from 0.
    const int from = index == 0 ? 3 : 0;
    sizes->setCurrentIndex(from);
    for (int i = 0; i < qAbs(index - from); ++i)
        QTest::keyClick(sizes, index < from ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(sizes->currentText(), QString::number(size));
    dialog.on_accept_clicked();
    std::unique_ptr<QHistoryDataShowAttr> c(dialog.takeResult());
    QVERIFY(c);
    QCOMPARE(int(c->m_TitleFontSize), size);
    QCOMPARE(c->m_LanTexts.size(), lan->count());
    // The size is stored once for the control and once more with the texts of each language; the
    // copies must agree, whichever language was shown.
    for (const HisDataLanText &t : c->m_LanTexts)
        QCOMPARE(int(t.fontSize), size);
    // The current language is changed before the dialog is constructed, since the constructor
    // reads it from the control to fill the page.
    for (int shown = 0; shown < lan->count(); ++shown) {
        c->m_CurLan = shown;
        QHistoryDataShow again(c.get(), f.project, nullptr);
        QCOMPARE(child<QComboBox>(*again.generalPage(), "m_tfontsizecmb")->currentText(), QString::number(size));
    }
}

// Four row counts, grid on and off, and three zooms: 24 rows. One row gives the lowest table, 50
// high, and twenty rows one of 525.
void TestHisDataDialog::frameOnEveryEdge_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<int>("zoom");
    for (int rows : {1, 2, 5, 20})
        for (bool grid : {true, false})
            for (int zoom : {1, 2, 3})
                QTest::addRow("%d rows, grid %s, zoom %d", rows, grid ? "on" : "off", zoom) << rows << grid << zoom;
}

// The table's frame is drawn in its colour along all four edges, over the title and the rows,
// and closes at its four corners, whatever the row count, the grid and the editor's zoom.
void TestHisDataDialog::frameOnEveryEdge()
{
    QFETCH(int, rows);
    QFETCH(bool, grid);
    QFETCH(int, zoom);
    PageFixture f;
    addCollectionHisdatadialog(f, 3);
    QHistoryDataShow dialog(nullptr, f.project, nullptr);
    QHisRecordDisplayGenDlg &page = *dialog.generalPage();
    // Frame and grid get different colours, neither of them white or black, so a grid line or a
    // cell background cannot pass for the frame in the pixel checks.
    const QColor frame(200, 0, 0), gridColour(0, 0, 200);
    for (const auto &[name, colour] : {std::pair{"Frame_Color", frame}, std::pair{"m_linecolorbtn", gridColour}}) {
        // The runner answers in place of the colour dialog and must be set before the click that
        // asks for a colour. It holds its colour by value.
        ColorButton::setColorDialogRunner([colour](const QColor &, QWidget *) { return colour; });
        child<QPushButton>(page, name)->click();
    }
    // The runner is static and would outlive this test, so it is taken away as soon as both
    // colours are chosen.
    ColorButton::setColorDialogRunner({});
    child<QSpinBox>(page, "m_rowspin")->setValue(rows);
    child<QCheckBox>(page, "m_horizontalcheck")->setChecked(grid);
    child<QCheckBox>(page, "m_verticalcheck")->setChecked(grid);
    dialog.on_accept_clicked();
    std::unique_ptr<QHistoryDataShowAttr> c(dialog.takeResult());
    QVERIFY(c);
    QCOMPARE(c->m_FrameColor, frame);

    // Five columns share the width of 480; the height is 25 for the title and for each row, so
    // five rows give 150.
    const int w = 480, h = 25 * (rows + 1);
    // The picture is the table with 5 points of margin at the left and top and 6 at the right and
    // bottom. Image and scene area have the same proportions, so render() scales by exactly the
    // zoom.
    QImage image(zoom * (w + 11), zoom * (h + 11), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read. Painter and scene are both
        // local to it.
        QGraphicsScene scene;
        scene.addItem(c.get());
        c->setPos(5, 5);
        QPainter painter(&image);
        scene.render(&painter, QRectF(image.rect()), QRectF(0, 0, w + 11, h + 11));
        // A scene deletes the items it still holds. The control belongs to the unique_ptr, so it
        // must leave the scene first or it would be deleted twice.
        scene.removeItem(c.get());
    }
    // Each edge, at points along it clear of the grid lines that meet it (picture pixels, the
    // table's own points times the zoom).
    const int left = 5 * zoom, top = 5 * zoom, right = (5 + w) * zoom, bottom = (5 + h) * zoom;
    // Accepts the frame colour on the edge or one pixel to either side, as rounding may shift a
    // thin line. The search runs across the edge: sideways for a point on the left or right edge,
    // up and down otherwise.
    const auto onFrame = [&](int x, int y) {
        for (int d = -1; d <= 1; ++d) {
            const bool vertical = x == left || x == right;
            if (image.pixelColor(vertical ? x + d : x, vertical ? y : y + d) == frame)
                return true;
        }
        return false;
    };
    // Gives 17, 247 and 473, away from the column lines at 96, 192, 288 and 384.
    for (int x : {17, w / 2 + 7, w - 7}) {
        QVERIFY2(onFrame(left + zoom * x, top), qPrintable(QString("top at %1").arg(x)));
        QVERIFY2(onFrame(left + zoom * x, bottom), qPrintable(QString("bottom at %1").arg(x)));
    }
    // The middle point stays clear of the row lines at multiples of 25: five rows give 150 / 2 + 3
    // = 78, next to the line at 75, and one row gives 28, next to 25.
    for (int y : {7, h / 2 + 3, h - 7}) {
        QVERIFY2(onFrame(left, top + zoom * y), qPrintable(QString("left at %1").arg(y)));
        QVERIFY2(onFrame(right, top + zoom * y), qPrintable(QString("right at %1").arg(y)));
    }
    // Every pixel of both edges that meet at a corner, for the first two points from it.
    for (int d = 1; d <= 2 * zoom; ++d) {
        // Both edges are tested at the same distance from the corner, so a frame whose sides stop
        // short of each other fails. At zoom 3 this covers the distances 1 to 6.
        QVERIFY2(onFrame(left + d, top) && onFrame(left, top + d), qPrintable(QString("top left, %1 from it").arg(d)));
        QVERIFY2(onFrame(right - d, top) && onFrame(right, top + d), qPrintable(QString("top right, %1 from it").arg(d)));
        QVERIFY2(onFrame(left + d, bottom) && onFrame(left, bottom - d),
                 qPrintable(QString("bottom left, %1 from it").arg(d)));
        QVERIFY2(onFrame(right - d, bottom) && onFrame(right, bottom - d),
                 qPrintable(QString("bottom right, %1 from it").arg(d)));
    }
}

// Opening a placed control takes its edges; the same column and row counts keep the column
// proportions, another row count goes back to equal widths.
void TestHisDataDialog::reEditKeepsProportions()
{
    PageFixture f;
    addCollectionHisdatadialog(f, 3);
    QHistoryDataShow first(nullptr, f.project, nullptr);
    // Without date and time the three channels fill the width of 480 with columns of 160.
    child<QCheckBox>(*first.generalPage(), "m_datecheck")->setChecked(false);
    child<QCheckBox>(*first.generalPage(), "m_timecheck")->setChecked(false);
    first.on_accept_clicked();
    // A plain pointer, because the scene takes the control over in addItem() and deletes it at the
    // end of the test.
    QHistoryDataShowAttr *placed = first.takeResult();
    QVERIFY(placed);
    QGraphicsScene scene;
    scene.addItem(placed);
    placed->setPos(100, 40);
    // The user had dragged the first boundary from 160 to 100.
    part(placed, "VLine1")->moveBy(-60, 0);

    QHistoryDataShow edit(placed, f.project, nullptr);
    // Edges include both outer sides: three columns have four, and a title with five rows has
    // seven.
    QCOMPARE(edit.columnEdges().size(), 4);
    QCOMPARE(edit.rowEdges().size(), 7);
    // Edges are in scene coordinates: the control stands at 100 and its first boundary was moved
    // to 100 within it, which gives 200.
    QCOMPARE(edit.columnEdges().at(1), 200.0);
    edit.on_accept_clicked();
    std::unique_ptr<QHistoryDataShowAttr> kept(edit.takeResult());
    QVERIFY(kept);
    // The rebuilt table keeps the first column at 100 wide, while the second boundary stays at
    // 320, so the second column has grown to 220.
    QCOMPARE(textRect(kept.get(), "Text0").width(), 100.0);
    QCOMPARE(lineX(kept.get(), "VLine2"), 320.0);

    // Accepting gave a new control and left the placed one as it was, so the same starting state,
    // with its moved boundary, serves again here.
    QHistoryDataShow other(placed, f.project, nullptr);
    child<QSpinBox>(*other.generalPage(), "m_rowspin")->setValue(6);
    other.on_accept_clicked();
    std::unique_ptr<QHistoryDataShowAttr> equal(other.takeResult());
    QCOMPARE(lineX(equal.get(), "VLine1"), 160.0);
    QCOMPARE(textRect(equal.get(), "Text1"), QRectF(160, 0, 160, 25));
}

// The toolbox and a double click reach the dialog through the registry; its picture's
// vertical lines are the column boundaries of the compiled record.
void TestHisDataDialog::registeredAndCompiled()
{
    PageFixture f;
    addCollectionHisdatadialog(f, 2);
    // Emptying the registry first proves that the entry used below comes from registerDialogs()
    // and not from another test.
    ItemDialogs::clear();
    TrendDialogs::registerDialogs();
    // Answers the dialog in place of a user. The accept slot is called by name through the
    // meta-object, as the answerer receives a plain QDialog; the returned result tells the caller
    // whether it was accepted.
    VtlDialogs::setDialogAnswerer([](QDialog &dialog) {
        QMetaObject::invokeMethod(&dialog, "on_accept_clicked");
        return dialog.result();
    });
    std::unique_ptr<QGraphicsItem> item(ItemDialogs::controlDialog(32)(nullptr, f.project, nullptr));
    auto *c = dynamic_cast<QHistoryDataShowAttr *>(item.get());
    QVERIFY(c);
    c->setPos(100, 50);
    const QByteArray r = c->compileRecord(f.project.context(), 0);
    // Record numbers are read as little-endian whatever the machine that runs the test.
    const auto f64 = [&r](int at) { return qFromLittleEndian<double>(r.constData() + at); };
    const auto i16 = [&r](int at) { return qFromLittleEndian<qint16>(r.constData() + at); };
    QCOMPARE(int(quint8(r.at(0))), 32);
    QCOMPARE(i16(180), qint16(5));
    // Time, date and two channels: four columns, stored after the row count.
    QCOMPARE(i16(182), qint16(4));
    // Table at 100 grown by its 2-pixel border to 98, 484 wide; lines at 220, 340 and 460.
    QCOMPARE(f64(224), (220.0 - 98) / 484);
    // Boundaries are fractions of the grown width, eight bytes apart; this one is 242 / 484 = 0.5.
    // Four columns need three of them, so the slot at 248 stays zero.
    QCOMPARE(f64(232), (340.0 - 98) / 484);
    QCOMPARE(f64(240), (460.0 - 98) / 484);
    QCOMPARE(f64(248), 0.0);
    ItemDialogs::clear();
}

// A control saved with 4 channels and one language, opened after the collection changed and a
// second language was added: its lists are fitted to the project, new channels are shown.
void TestHisDataDialog::fitsToCollectionAndLanguages()
{
    // Six channels make the saved lists of four too short, two make them too long.
    for (const int now : {6, 2}) {
        PageFixture f;
        addCollectionHisdatadialog(f, now);
        // Lives on the stack: the dialog reads it and builds a separate control, without taking it
        // over.
        QHistoryDataShowAttr saved;
        saved.m_ShowChannel = {false, true, true, false};
        HisDataLanChannels names;
        for (int i = 0; i < 4; ++i) {
            HisDataChannelName c;
            // Saved names start with "old", those of the project with "ch", so each result shows
            // where it was taken from.
            c.name = QStringLiteral("old%1").arg(i);
            names.append(c);
        }
        saved.m_LanChannels = {names};
        HisDataLanText text;
        text.timeHeader = QStringLiteral("T");
        saved.m_LanTexts = {text};
        saved.m_LanCount = 1;
        saved.m_RowCount = 3;
        saved.m_CurLan = 0;

        QHistoryDataShow dialog(&saved, f.project, nullptr);
        dialog.on_accept_clicked();
        std::unique_ptr<QHistoryDataShowAttr> c(dialog.takeResult());
        QVERIFY2(c, qPrintable(f.messages.join('|')));
        // Flags keep their place: with six channels the four saved ones are followed by two that
        // are shown, with two channels the last two are dropped.
        const QVector<bool> flags = now == 6 ? QVector<bool>({false, true, true, false, true, true})
                                             : QVector<bool>({false, true});
        QCOMPARE(c->m_ShowChannel, flags);
        QCOMPARE(c->m_LanChannels.size(), 2);
        QCOMPARE(c->m_LanChannels.at(0).size(), now);
        QCOMPARE(c->m_LanChannels.at(1).size(), now);
        QCOMPARE(c->m_LanChannels.at(0).at(1).name, QStringLiteral("old1"));
        // The saved control knew one language, so the second takes its names from the collection.
        QCOMPARE(c->m_LanChannels.at(1).at(1).name, QStringLiteral("ch1"));
        // Channel 5 has no saved name in language 0 either and falls back to the collection.
        if (now == 6)
            QCOMPARE(c->m_LanChannels.at(0).at(5).name, QStringLiteral("ch5"));
        QCOMPARE(c->m_LanTexts.size(), 2);
        // The saved header survives for the first language; the added one gets the default header.
        QCOMPARE(c->m_LanTexts.at(0).timeHeader, QStringLiteral("T"));
        QCOMPARE(c->m_LanTexts.at(1).timeHeader, QStringLiteral("时间"));
        QCOMPARE(c->m_LanCount, 2);
    }
}

VTL_TEST_MAIN(TestHisDataDialog)
#include "tst_hisdatadialog.moc"
