#include "pagefixture.h"
#include "common/testmain.h"
#include "dialogs/alarmbar/alarmbardlg.h"
#include "dialogs/alarmdisplay/alarmlistdlg.h"
#include "dialogs/chart/qchartdlg.h"
#include "dialogs/datadisplay/qvaluedlg.h"
#include "dialogs/datadisplay/qvaluepages.h"
#include "dialogs/dropdown/dropdownlistdlg.h"
#include "dialogs/historydata/qhistorydatashow.h"
#include "dialogs/messagedisplay/qmessageshow.h"
#include "dialogs/mfbutton/mfbtndlg.h"
#include "dialogs/movetrack/movetrackdlg.h"
#include "dialogs/pages/monitorwidget.h"
#include "dialogs/pages/pagetools.h"
#include "dialogs/pages/securitywidget.h"
#include "dialogs/picturedisplay/qimageshowdlg.h"
#include "dialogs/shapes/qflowblockgendlg.h"
#include "dialogs/shapes/qstaticpicturedlg.h"
#include "dialogs/shapes/shapedialogkit.h"
#include "dialogs/shapes/statictexts.h"
#include "dialogs/switch/switchdlg.h"
#include "dialogs/trend/qdatagroup.h"
#include "dialogs/trend/qhistrenddisplaydlg.h"
#include "dialogs/trend/qtrend.h"
#include "dialogs/trend/xytrenddlg.h"
#include "core/vtldialogs.h"
#include "dialogs/settings/bitalarmdialog.h"
#include "dialogs/settings/clockpropertydialog.h"
#include "dialogs/settings/condalarmdialog.h"
#include "dialogs/settings/datatranspropertydialog.h"
#include "dialogs/settings/hisdatalogpropertydialog.h"
#include "dialogs/settings/hmistatusdialog.h"
#include "dialogs/settings/plccontroldialog.h"
#include "dialogs/settings/recipepropertydialog.h"
#include "dialogs/settings/systempropertydialog.h"
#include "macro/actions/globalscriptdlg.h"
#include "plc/dialogs/addressinputdialog.h"
#include "plc/dialogs/linkdialogs.h"
#include "common/layoutlook.h"
#include "core/globals.h"

#include <QRadioButton>
#include <QTabWidget>
#include <QTranslator>
#include <functional>
#include <memory>

using DialogMaker = std::function<QDialog *(Project &)>;
Q_DECLARE_METATYPE(DialogMaker)
// A choice made on the open dialog before it is looked at: the kind or mode that shows its pages.
using DialogStep = std::function<void(QDialog &)>;
Q_DECLARE_METATYPE(DialogStep)

namespace {

// The named widgets under the page that show but stick out of their parent, so that the
// user sees them cut off or not at all.
QStringList clippedUnder(QWidget *page)
{
    QStringList clipped;
    const QList<QWidget *> widgets = page->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || !w->isVisibleTo(page))
            continue;
        const QWidget *parent = w->parentWidget();
        if (!parent->rect().contains(w->geometry()))
            clipped << QStringLiteral("%1 %2,%3 %4x%5 in %6x%7")
                           .arg(w->objectName())
                           .arg(w->x())
                           .arg(w->y())
                           .arg(w->width())
                           .arg(w->height())
                           .arg(parent->width())
                           .arg(parent->height());
    }
    return clipped;
}

// Runs the dialog as the studio does, through the seam that first fits its texts, and leaves
// it shown.
void runAsTheStudioDoes(QDialog &dialog)
{
    VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
    VtlDialogs::execDialog(dialog);
    VtlDialogs::setDialogAnswerer(nullptr);
    showPage(dialog);
}

} // namespace

// A page of a property dialog shows whole in the tab that holds it.
class TestPageLook : public QObject
{
    Q_OBJECT
private slots:
    void permissionPageShowsWhole_data();
    void permissionPageShowsWhole();
    void indicatorPageShowsWhole();
    void dataDisplayDialogHasItsFixedSize();
    void swatchesShowTheirColourExactly();
    void fieldsSideBySide_data();
    void fieldsSideBySide();
};

void TestPageLook::permissionPageShowsWhole_data()
{
    QTest::addColumn<DialogMaker>("make");
    auto add = [](const char *name, DialogMaker make) { QTest::newRow(name) << make; };
    add("multi-function button", [](Project &p) { return new MFBtnDlg(nullptr, p, nullptr); });
    add("drop-down", [](Project &p) { return new DropDownListDlg(nullptr, p, nullptr); });
    add("data display", [](Project &p) { return new QValueDlg(nullptr, p, nullptr); });
    add("chart", [](Project &p) { return new QChartDlg(nullptr, p, nullptr); });
    add("switch", [](Project &p) { return new SwitchDlg(nullptr, p, nullptr); });
    add("alarm bar", [](Project &p) { return new AlarmbarDlg(nullptr, p, nullptr); });
    add("alarm display", [](Project &p) { return new AlarmListDlg(nullptr, 0, p, nullptr); });
    add("picture display", [](Project &p) { return new QImageShowDlg(nullptr, p, nullptr); });
    add("flow block", [](Project &p) { return new qFlowBlock(nullptr, p, nullptr); });
    add("static text", [](Project &p) { return new StaticTexts(nullptr, p, 0, nullptr); });
    add("static picture", [](Project &p) { return new QStaticPictureDlg(nullptr, p, nullptr); });
    add("trend", [](Project &p) { return new QTrend(nullptr, p, nullptr); });
    add("x-y trend", [](Project &p) { return new XYTrendDlg(nullptr, p, nullptr); });
    add("history trend", [](Project &p) { return new QHisTrendDisplayDlg(nullptr, p, nullptr); });
    add("data group", [](Project &p) { return new QDataGroup(nullptr, p, nullptr); });
    add("moving track", [](Project &p) { return new moveTrackDlg(nullptr, p, nullptr); });
    add("history data", [](Project &p) { return new QHistoryDataShow(nullptr, p, nullptr); });
    add("message display", [](Project &p) { return new qMessageShow(nullptr, p, 0, nullptr); });
}

void TestPageLook::permissionPageShowsWhole()
{
    QFETCH(DialogMaker, make);
    PageFixture f;
    std::unique_ptr<QDialog> dialog(make(f.project));
    auto *page = dialog->findChild<SecurityWidget *>();
    QVERIFY(page);
    QTabWidget *tabs = nullptr;
    for (QWidget *w = page->parentWidget(); w && !tabs; w = w->parentWidget())
        tabs = qobject_cast<QTabWidget *>(w);
    QVERIFY(tabs);
    tabs->setCurrentWidget(page);
    runAsTheStudioDoes(*dialog);
    QVERIFY(page->isVisible());
    QVERIFY2(page->parentWidget()->rect().contains(page->geometry()),
             qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(page->width()).arg(page->height())
                            .arg(page->parentWidget()->width()).arg(page->parentWidget()->height())));
    QCOMPARE(clippedUnder(page), QStringList());
    // The page itself is not cut by the tab widget or the dialog.
    QCOMPARE(clippedUnder(dialog.get()).filter(QLatin1String("tabWidget")), QStringList());
}

void TestPageLook::indicatorPageShowsWhole()
{
    PageFixture f;
    Monitorwidget page(f.project);
    showPage(page);
    for (const char *group : {"groupBox", "group_bit", "group_word"})
        child<QGroupBox>(page, group)->setChecked(true);
    QCOMPARE(clippedUnder(&page), QStringList());
}

void TestPageLook::dataDisplayDialogHasItsFixedSize()
{
    PageFixture f;
    QValueDlg dialog(nullptr, f.project, nullptr);
    runAsTheStudioDoes(dialog);
    QCOMPARE(dialog.minimumSize(), QSize(765, 533));
    QCOMPARE(dialog.maximumSize(), QSize(765, 533));
}

// A colour button of a page shows the colour it holds, not the style's paler face of it.
void TestPageLook::swatchesShowTheirColourExactly()
{
    for (const QColor &colour : {QColor(Qt::red), QColor(10, 200, 30), QColor(100, 100, 100)}) {
        QPushButton page, shape;
        PageTools::paintSwatch(&page, colour);
        ShapeKit::showColor(&shape, colour);
        for (QPushButton *button : {&page, &shape}) {
            button->resize(60, 22);
            button->show();
            const QImage image = button->grab().toImage();
            for (const QPoint &at : {QPoint(30, 11), QPoint(6, 5), QPoint(52, 17)})
                QCOMPARE(QColor(image.pixel(at)).name(), colour.name());
        }
    }
}

// Every page of each dialog, in each of its kinds and in both languages: no field drawn over
// another and the labels of a column lined up.
void TestPageLook::fieldsSideBySide_data()
{
    QTest::addColumn<DialogMaker>("make");
    QTest::addColumn<DialogStep>("step");
    QTest::addColumn<bool>("english");
    const DialogStep none = [](QDialog &) {};
    struct Row { const char *name; DialogMaker make; DialogStep step; };
    const QList<Row> rows = {
        {"chart bar", [](Project &p) { return new QChartDlg(nullptr, p, nullptr); }, none},
        {"chart meter", [](Project &p) { return new QChartDlg(nullptr, p, nullptr); },
         [](QDialog &d) { static_cast<QChartDlg &>(d).reload_tabwidget(); }},
        {"chart donut", [](Project &p) { return new QChartDlg(nullptr, p, nullptr); },
         [](QDialog &d) { static_cast<QChartDlg &>(d).reload_Donut(); }},
        {"data display number", [](Project &p) { return new QValueDlg(nullptr, p, nullptr); }, none},
        {"data display ascii", [](Project &p) { return new QValueDlg(nullptr, p, nullptr); },
         [](QDialog &d) { static_cast<QValueDlg &>(d).basePage()->asciiModeBtn->click(); }},
        {"data display time", [](Project &p) { return new QValueDlg(nullptr, p, nullptr); },
         [](QDialog &d) { static_cast<QValueDlg &>(d).basePage()->timeModeBtn->click(); }},
        {"history data", [](Project &p) { return new QHistoryDataShow(nullptr, p, nullptr); }, none},
        {"multi-function button", [](Project &p) { return new MFBtnDlg(nullptr, p, nullptr); }, none},
        {"drop-down", [](Project &p) { return new DropDownListDlg(nullptr, p, nullptr); }, none},
        {"switch", [](Project &p) { return new SwitchDlg(nullptr, p, nullptr); }, none},
        {"alarm bar", [](Project &p) { return new AlarmbarDlg(nullptr, p, nullptr); }, none},
        {"alarm display", [](Project &p) { return new AlarmListDlg(nullptr, 0, p, nullptr); }, none},
        {"history alarm display", [](Project &p) { return new AlarmListDlg(nullptr, 1, p, nullptr); }, none},
        {"picture display", [](Project &p) { return new QImageShowDlg(nullptr, p, nullptr); }, none},
        {"static picture", [](Project &p) { return new QStaticPictureDlg(nullptr, p, nullptr); }, none},
        {"trend", [](Project &p) { return new QTrend(nullptr, p, nullptr); }, none},
        {"x-y trend", [](Project &p) { return new XYTrendDlg(nullptr, p, nullptr); }, none},
        {"history trend", [](Project &p) { return new QHisTrendDisplayDlg(nullptr, p, nullptr); }, none},
        {"data group", [](Project &p) { return new QDataGroup(nullptr, p, nullptr); }, none},
        {"moving track", [](Project &p) { return new moveTrackDlg(nullptr, p, nullptr); }, none},
        {"message display", [](Project &p) { return new qMessageShow(nullptr, p, 0, nullptr); }, none},
        // The settings, macro and link dialogs edit a record the row keeps for them.
        {"bit alarm", [](Project &p) { static BitAlarmProperty r; r = {}; return new BitAlarmDialog(p, &r); }, none},
        {"condition alarm", [](Project &p) { static CondAlarmProperty r; r = {}; return new CondAlarmDialog(p, &r); }, none},
        {"data transfer", [](Project &p) { static DataTransProperty r; r = {}; return new DataTransPropertyDialog(p, &r); }, none},
        {"recipe", [](Project &p) { static RecipeProperty r; r = {}; return new RecipePropertyDialog(p, &r, -1); }, none},
        {"data log", [](Project &p) { static HisdatalogProperty r; r = {}; return new HisdatalogPropertyDialog(p, &r, -1); }, none},
        {"clock", [](Project &p) { static ClockProperty r; r = {}; return new ClockPropertyDialog(p, &r); }, none},
        {"panel status", [](Project &p) { static PanelStatusProperty r; r = {}; return new HMIStatusDialog(p, &r); }, none},
        {"plc control", [](Project &p) { static PLCControlProperty r; r = {}; return new PLCControlDialog(p, &r); }, none},
        {"system", [](Project &p) { return new SystemPropertyDialog(p); }, none},
        {"global macro", [](Project &p) { static GlobalScript r; r = {}; return new newGlobalScriptDlg(p, &r); }, none},
        {"init macro", [](Project &p) { static InitScript r; r = {}; return new newInitScriptDlg(p, &r); }, none},
        {"global macros", [](Project &p) { return new globalScriptDlg(p); }, none},
        {"init macros", [](Project &p) { return new initScriptDlg(p); }, none},
        {"address", [](Project &) { static PlcAddress r; r = {}; return new AddressInputDialog(&r, QStringLiteral("LW0"), 0); }, none},
        {"link", [](Project &) { return new NewPLCCtrl(1); }, none},
        {"device", [](Project &) { return new ProtocolDlg(PlcProtocol(), -1, 0); }, none},
    };
    for (const Row &r : rows)
        for (bool english : {false, true})
            QTest::addRow("%s %s", r.name, english ? "en" : "zh") << r.make << r.step << english;
}

void TestPageLook::fieldsSideBySide()
{
    QFETCH(DialogMaker, make);
    QFETCH(DialogStep, step);
    QFETCH(bool, english);
    QTranslator translator;
    if (english) {
        QVERIFY(translator.load(QStringLiteral(":/language/images/language/En.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    englishUi = english;
    PageFixture f;
    std::unique_ptr<QDialog> dialog(make(f.project));
    step(*dialog);
    runAsTheStudioDoes(*dialog);
    const QStringList faults = LayoutLook::faultsOnEveryPage(dialog.get());
    englishUi = false;
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

VTL_TEST_MAIN(TestPageLook)
#include "tst_pagelook.moc"
