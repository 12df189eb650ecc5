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
#include "dialogs/dialogkit.h"
#include "dialogs/pages/securitywidget.h"
#include "dialogs/picturedisplay/qimageshowdlg.h"
#include "dialogs/shapes/qflowblockgendlg.h"
#include "dialogs/shapes/qstaticpicturedlg.h"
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
#include "dialogs/settings/datatransdialog.h"
#include "dialogs/settings/datatranspropertydialog.h"
#include "dialogs/settings/fileprotectiondialog.h"
#include "dialogs/settings/hisdatalogpropertydialog.h"
#include "dialogs/settings/hmistatusdialog.h"
#include "dialogs/settings/plccontroldialog.h"
#include "dialogs/settings/recipepropertydialog.h"
#include "dialogs/settings/systempropertydialog.h"
#include "macroeditor/globalscriptdlg.h"
#include "plc/dialogs/addressinputdialog.h"
#include "plc/dialogs/linkdialogs.h"
#include "common/layoutlook.h"
#include "dialogs/shapes/pathshapedlg.h"
#include "dialogs/shapes/qflowblockgendlg.h"
#include "dialogs/shapes/qlinedlg.h"
#include "dialogs/shapes/qrectdlg.h"
#include "dialogs/shapes/scalesdlg.h"
#include "dialogs/shapes/tabledlg.h"
#include "gallery/imagelibrarydialog.h"
#include "gallery/loadshape.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "newproject/midifylogo.h"
#include "newproject/newprojecthost.h"
#include "newproject/qnewprodlgex.h"
#include "core/globals.h"

#include <QLabel>
#include <QTableWidget>
#include <QRegularExpression>
#include <QAbstractSpinBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QRadioButton>
#include <QComboBox>
#include <QLineEdit>
#include <QApplication>
#include <QMessageBox>
#include <QCheckBox>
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
    void swatchesReadBackTheirOwnWay_data();
    void swatchesReadBackTheirOwnWay();
    void fieldsSideBySide_data();
    void fieldsSideBySide();
    void textsInTheirLanguage_data();
    void textsInTheirLanguage();
    void returnInAFieldDoesNotCancel_data();
    void returnInAFieldDoesNotCancel();
    void englishTellsApartWhatChineseDoes_data();
    void englishTellsApartWhatChineseDoes();
    void everyPageShowsWhole_data();
    void everyPageShowsWhole();
    void fixedAtItsSize_data();
    void fixedAtItsSize();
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
void TestPageLook::swatchesReadBackTheirOwnWay_data()
{
    QTest::addColumn<int>("swatch");
    QTest::addColumn<QColor>("shown");
    QTest::addColumn<QColor>("read");
    const QColor translucent(10, 200, 30, 100), hsv = QColor::fromHsv(120, 255, 200);
    QTest::newRow("shape, translucent") << 0 << translucent << QColor(10, 200, 30);
    QTest::newRow("shape, hsv kept as hsv") << 0 << hsv << hsv;
    QTest::newRow("shape, invalid kept invalid") << 0 << QColor() << QColor();
    QColor window = QPushButton().palette().color(QPalette::Window);
    window.setAlpha(255);
    QTest::newRow("shape, never painted reads its window colour") << 0 << QColor(Qt::transparent) << window;
    QTest::newRow("trend, translucent") << 1 << translucent << QColor(10, 200, 30);
    QTest::newRow("trend, hsv as its rgb") << 1 << hsv << QColor(hsv.rgb());
    QTest::newRow("trend, invalid reads black") << 1 << QColor() << QColor(Qt::black);
    QTest::newRow("trend, never painted reads black") << 1 << QColor(Qt::transparent) << QColor(Qt::black);
}

// Each family's swatch gives back what its dialogs store: opaque, and for the trend pages an
// RGB value, black for a colour that is not one. (A transparent colour here stands for a
// button never painted.)
void TestPageLook::swatchesReadBackTheirOwnWay()
{
    QFETCH(int, swatch);
    QFETCH(QColor, shown);
    QFETCH(QColor, read);
    const DialogKit::Swatch &s = swatch == 0 ? DialogKit::shapeSwatch : DialogKit::trendSwatch;
    QPushButton button;
    if (shown != QColor(Qt::transparent))
        s.show(&button, shown);
    const QColor back = s.colour(&button);
    QCOMPARE(back.isValid(), read.isValid());
    QCOMPARE(back.spec(), read.spec());
    if (read.isValid())
        QCOMPARE(back.rgba(), read.rgba());
}

void TestPageLook::swatchesShowTheirColourExactly()
{
    for (const QColor &colour : {QColor(Qt::red), QColor(10, 200, 30), QColor(100, 100, 100)}) {
        QPushButton page, shape;
        DialogKit::plainSwatch.show(&page, colour);
        DialogKit::shapeSwatch.show(&shape, colour);
        for (QPushButton *button : {&page, &shape}) {
            button->resize(60, 22);
            button->show();
            const QImage image = button->grab().toImage();
            for (const QPoint &at : {QPoint(30, 11), QPoint(6, 5), QPoint(52, 17)})
                QCOMPARE(QColor(image.pixel(at)).name(), colour.name());
        }
    }
}

namespace {

// Each dialog of the studio's property, settings, macro and link editors, and the choice
// that shows each of its kinds.
struct DialogRow
{
    const char *name;
    DialogMaker make;
    DialogStep step;
};

QList<DialogRow> everyDialog()
{
    const DialogStep none = [](QDialog &) {};
        const QList<DialogRow> rows = {
        {"chart bar", [](Project &p) { return new QChartDlg(nullptr, p, nullptr); }, none},
        {"chart meter", [](Project &p) { return new QChartDlg(nullptr, p, nullptr); },
         [](QDialog &d) { static_cast<QChartDlg &>(d).reload_tabwidget(); }},
        {"chart donut", [](Project &p) { return new QChartDlg(nullptr, p, nullptr); },
         [](QDialog &d) { static_cast<QChartDlg &>(d).reload_Donut(); }},
        {"data display number", [](Project &p) { return new QValueDlg(nullptr, p, nullptr); }, none},
        {"data display number, input and ranges", [](Project &p) { return new QValueDlg(nullptr, p, nullptr); },
         [](QDialog &d) {
             auto &v = static_cast<QValueDlg &>(d);
             v.basePage()->allowInputCheck->click();
             v.basePage()->scaleGroup->setChecked(true);
             v.formatPage()->rangeGroup->setChecked(true);
         }},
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
    return rows;
}

// What the new-project dialog reaches of a window that is not there.
class WizardHost : public NewProjectHost
{
public:
    SystemParams p;
    ProjectInfo i;
    QVector<PlcRegisterList> drivers;
    VtlDrawScene first, start;
    SystemParams *params() override { return &p; }
    ProjectInfo *info() override { return &i; }
    const QVector<PlcRegisterList> &serialDrivers() const override { return drivers; }
    QString localizedProtocolName(const QString &key) const override { return key; }
    void showProjectLanguage(const QString &) override {}
    void openNewProject() override {}
    VtlDrawScene *createFirstScreen(const QString &) override { return &first; }
    void finishScreens() override {}
    VtlDrawScene *createStartScreen(const QString &) override { return &start; }
    void cancelNewProject() override {}
};

// The shape dialogs, the new-project and start-screen dialogs and the galleries, beside the
// property dialogs: each page the user reads.
QList<DialogRow> everyForm()
{
    const DialogStep none = [](QDialog &) {};
    QList<DialogRow> rows = everyDialog();
    rows << DialogRow{"rectangle", [](Project &) {
                          static QRectItem rect(QRectF(0, 0, 40, 30), nullptr);
                          return new QRectDlg(&rect, nullptr);
                      }, none}
         << DialogRow{"line", [](Project &) {
                          QPainterPath path(QPointF(0, 0));
                          path.lineTo(40, 30);
                          static QLineItem line(path, nullptr);
                          return new QLineDlg(&line, nullptr);
                      }, none}
         << DialogRow{"rounded rectangle", [](Project &) { return new RoundedRectDlg(nullptr, nullptr); }, none}
         << DialogRow{"arc", [](Project &) { return new ArcDlg(nullptr, nullptr); }, none}
         << DialogRow{"table", [](Project &) { return new Table(nullptr, nullptr); }, none}
         << DialogRow{"scale", [](Project &) { return new qScale(nullptr, nullptr); }, none}
         << DialogRow{"static text", [](Project &p) { return new StaticTexts(nullptr, p, 0, nullptr); }, none}
         << DialogRow{"flow block", [](Project &p) { return new qFlowBlock(nullptr, p, nullptr); }, none}
         << DialogRow{"new project", [](Project &) {
                          static WizardHost host;
                          return new qNewProDlgEx(&host, nullptr);
                      }, none}
         << DialogRow{"start screen", [](Project &p) {
                          auto *d = new MidifyLogo;
                          d->setParamsSource([&p] { return p.systemParams; });
                          d->ModifyLogoScreenDlg();
                          return d;
                      }, none}
         << DialogRow{"data transfers", [](Project &p) {
                          static QVector<DataTransProperty> list;
                          list = {DataTransProperty(), DataTransProperty()};
                          return new DataTransDialog(p, &list);
                      }, none}
         << DialogRow{"file protection", [](Project &p) { return new FileProtectionDialog(p.systemSettings); }, none}
         << DialogRow{"gallery", [](Project &) { return new ImageLibraryDialog; }, none}
         << DialogRow{"shape library", [](Project &) { return new LoadShape; }, none};
    return rows;
}

// A dialog opened as the studio opens it, in one language.// A dialog opened as the studio opens it, in one language.
std::unique_ptr<QDialog> openIn(bool english, QTranslator &translator, PageFixture &f, const DialogRow &row)
{
    // The catalogues the studio loads for each language: Qt's own for the Chinese buttons.
    if (!translator.load(english ? QStringLiteral(":/language/images/language/En.qm")
                                 : QStringLiteral(":/language/images/language/qt_zh_CN.qm")))
        qWarning("no catalogue");
    QCoreApplication::installTranslator(&translator);
    englishUi = english;
    std::unique_ptr<QDialog> dialog(row.make(f.project));
    row.step(*dialog);
    runAsTheStudioDoes(*dialog);
    englishUi = false;
    QCoreApplication::removeTranslator(&translator);
    return dialog;
}

} // namespace

namespace {

// A row of each dialog, by its place in the list.
void addRowsByPlace(const QList<DialogRow> &rows)
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(rows.at(i).name) << i;
}

// A row of each dialog, in each of its kinds, in each language.
void addRowsInBothLanguages(const QList<DialogRow> &rows)
{
    QTest::addColumn<DialogMaker>("make");
    QTest::addColumn<DialogStep>("step");
    QTest::addColumn<bool>("english");
    for (const DialogRow &r : rows)
        for (bool english : {false, true})
            QTest::addRow("%s %s", r.name, english ? "en" : "zh") << r.make << r.step << english;
}

// The dialog of the row, run as the studio runs it and kept shown in its language.
struct ShownDialog
{
    QTranslator translator;
    PageFixture f;
    std::unique_ptr<QDialog> dialog;

    ShownDialog(const DialogMaker &make, const DialogStep &step, bool english)
    {
        if (english) {
            if (!translator.load(QStringLiteral(":/language/images/language/En.qm")))
                qWarning("no English catalogue");
            QCoreApplication::installTranslator(&translator);
        }
        englishUi = english;
        dialog.reset(make(f.project));
        step(*dialog);
        runAsTheStudioDoes(*dialog);
    }
    ~ShownDialog()
    {
        englishUi = false;
        QCoreApplication::removeTranslator(&translator);
    }
};

} // namespace

// Every page of each dialog, in each of its kinds and in both languages: no field drawn over
// another and the labels of a column lined up.
void TestPageLook::fieldsSideBySide_data() { addRowsInBothLanguages(everyDialog()); }

void TestPageLook::fieldsSideBySide()
{
    QFETCH(DialogMaker, make);
    QFETCH(DialogStep, step);
    QFETCH(bool, english);
    const ShownDialog shown(make, step, english);
    const QStringList faults = LayoutLook::faultsOnEveryPage(shown.dialog.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

namespace {

// What a dialog shows in words, by the widget that shows it: labels, buttons, group and tab
// titles, list entries and table headers, on every page.
QMap<QString, QString> wordsOf(QDialog &dialog)
{
    QMap<QString, QString> words;
    const auto put = [&](QObject *o, const QString &what, const QString &text) {
        if (!text.isEmpty())
            words.insert(LayoutLook::nameOf(static_cast<QWidget *>(o)) + QLatin1Char('/') + what, text);
    };
    put(&dialog, QStringLiteral("title"), dialog.windowTitle());
    for (QWidget *w : dialog.findChildren<QWidget *>()) {
        // Qt's standard buttons say what Qt's own catalogue says.
        if (w->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<QAbstractSpinBox *>(w->parentWidget())
            || qobject_cast<QDialogButtonBox *>(w->parentWidget()))
            continue;
        if (auto *l = qobject_cast<QLabel *>(w))
            put(w, QStringLiteral("text"), l->text());
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            put(w, QStringLiteral("text"), b->text());
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            put(w, QStringLiteral("title"), g->title());
        else if (auto *c = qobject_cast<QComboBox *>(w); c && !c->isEditable())
            for (int i = 0; i < c->count(); ++i)
                put(w, QStringLiteral("item%1").arg(i), c->itemText(i));
        else if (auto *t = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < t->count(); ++i)
                put(w, QStringLiteral("tab%1").arg(i), t->tabText(i));
        else if (auto *t = qobject_cast<QTableWidget *>(w))
            for (int i = 0; i < t->columnCount(); ++i)
                if (QTableWidgetItem *h = t->horizontalHeaderItem(i))
                    put(w, QStringLiteral("column%1").arg(i), h->text());
    }
    return words;
}

bool hasChineseIn(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            return true;
    return false;
}

// A word of English: four letters or more, three of them small (a unit such as "min" is
// no word).
bool hasEnglishWord(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]*[a-z]{3,}[A-Za-z]*"));
    QRegularExpressionMatchIterator it = word.globalMatch(text);
    while (it.hasNext())
        if (it.next().capturedLength() >= 4)
            return true;
    return false;
}

} // namespace

void TestPageLook::textsInTheirLanguage_data() { addRowsByPlace(everyDialog()); }

// Each dialog opened in Chinese and in English says each thing in the language it is
// opened in: no Chinese in the English one, and no English word in the Chinese one where the
// English dialog says the same.
void TestPageLook::textsInTheirLanguage()
{
    QFETCH(int, row);
    const DialogRow r = everyDialog().at(row);
    PageFixture f;
    QTranslator translator;
    const auto chineseDialog = openIn(false, translator, f, r);
    const auto englishDialog = openIn(true, translator, f, r);
    const QMap<QString, QString> zh = wordsOf(*chineseDialog), en = wordsOf(*englishDialog);
    QVERIFY(!zh.isEmpty());
    // The project's language names and the system's font families are names, in no language.
    QStringList names = QFontDatabase::families();
    for (const QString &language : std::as_const(f.project.systemParams->languageNames))
        names << language;
    QStringList faults;
    for (auto it = en.cbegin(); it != en.cend(); ++it)
        if (hasChineseIn(it.value()) && !names.contains(it.value()))
            faults << QStringLiteral("en %1: %2").arg(it.key(), it.value());
    for (auto it = zh.cbegin(); it != zh.cend(); ++it)
        if (hasEnglishWord(it.value()) && en.value(it.key()) == it.value() && !names.contains(it.value()))
            faults << QStringLiteral("zh %1: %2").arg(it.key(), it.value());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

void TestPageLook::returnInAFieldDoesNotCancel_data() { textsInTheirLanguage_data(); }

// Return typed in a dialog's field, reached by Tab from where the dialog opens, presses OK:
// the dialog closes accepted or stays open with its refusal; it never closes as cancelled.
void TestPageLook::returnInAFieldDoesNotCancel()
{
    QFETCH(int, row);
    const DialogRow r = everyDialog().at(row);
    PageFixture f;
    QTranslator translator;
    const auto dialog = openIn(false, translator, f, r);
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    QStringList boxes;
    VtlDialogs::setBoxAnswerer([&boxes](const VtlDialogs::BoxRequest &b) {
        boxes << b.text;
        return int(QMessageBox::Ok);
    });
    const auto isField = [](QWidget *w) {
        if (!w)
            return false;
        if (auto *e = qobject_cast<QLineEdit *>(w))
            return !e->isReadOnly();
        return qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w)
               || qobject_cast<QAbstractSpinBox *>(w->parentWidget()) || qobject_cast<QCheckBox *>(w)
               || qobject_cast<QRadioButton *>(w);
    };
    QWidget *field = QApplication::focusWidget();
    for (int i = 0; i < 80 && !isField(field); ++i) {
        QTest::keyClick(field ? field : dialog.get(), Qt::Key_Tab);
        field = QApplication::focusWidget();
    }
    if (!isField(field))
        QSKIP("no field reached by Tab");
    const QString name = field->objectName().isEmpty() ? field->parentWidget()->objectName() : field->objectName();
    QTest::keyClick(field, Qt::Key_Return);
    VtlDialogs::setBoxAnswerer(nullptr);
    QVERIFY2(dialog->isVisible() || dialog->result() == QDialog::Accepted,
             qPrintable(QStringLiteral("Return in %1 cancelled the dialog").arg(name)));
}

namespace {

// A caption as a reader takes it in: its words without case, punctuation or spacing, the
// short forms the forms use read out.
QString readAs(const QString &text)
{
    static const QHash<QString, QString> spelled{{"bg", "background"}, {"bd", "border"}, {"btm", "bottom"},
                                                 {"colour", "color"}, {"addr", "address"}};
    QString out;
    const QStringList words = text.toLower().split(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}]+")),
                                                   Qt::SkipEmptyParts);
    for (const QString &w : words)
        out += spelled.value(w, w);
    return out;
}

// The captions of one box: labels, buttons and group titles whose parent is that box, by
// object name (the pages' own Qt widgets left out).
QMap<QString, QString> captionsUnder(QWidget *box)
{
    QMap<QString, QString> captions;
    for (QWidget *w : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString text;
        if (auto *l = qobject_cast<QLabel *>(w))
            text = l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            text = b->text();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            text = g->title();
        if (!text.isEmpty())
            captions.insert(w->objectName(), text);
    }
    return captions;
}

// Where a widget sits in its dialog, by the object names above it: pages reuse names.
QString placeOf(const QWidget *w, const QWidget *dialog)
{
    QString place;
    for (; w && w != dialog; w = w->parentWidget())
        place.prepend(QLatin1Char('/') + w->objectName());
    return place;
}

} // namespace

void TestPageLook::englishTellsApartWhatChineseDoes_data() { addRowsByPlace(everyForm()); }

// Two captions side by side that say different things in Chinese say different things in
// English: "Background Colour:" beside "BG Color:" reads as one colour twice.
void TestPageLook::englishTellsApartWhatChineseDoes()
{
    QFETCH(int, row);
    const DialogRow r = everyForm().at(row);
    PageFixture f;
    QTranslator translator;
    const auto chineseDialog = openIn(false, translator, f, r);
    const auto englishDialog = openIn(true, translator, f, r);
    QStringList faults;
    QHash<QString, QWidget *> twins{{QString(), chineseDialog.get()}};
    for (QWidget *w : chineseDialog->findChildren<QWidget *>())
        twins.insert(placeOf(w, chineseDialog.get()), w);
    QList<QWidget *> boxes = englishDialog->findChildren<QWidget *>();
    boxes.prepend(englishDialog.get());
    for (QWidget *box : std::as_const(boxes)) {
        QWidget *twin = twins.value(placeOf(box, englishDialog.get()));
        if (!twin)
            continue;
        const QMap<QString, QString> en = captionsUnder(box), zh = captionsUnder(twin);
        for (auto a = en.cbegin(); a != en.cend(); ++a)
            for (auto b = std::next(a); b != en.cend(); ++b)
                if (readAs(a.value()) == readAs(b.value()) && readAs(zh.value(a.key())) != readAs(zh.value(b.key())))
                    faults << QStringLiteral("%1: %2 \"%3\" and %4 \"%5\" (%6 / %7)")
                                  .arg(box->objectName(), a.key(), a.value(), b.key(), b.value(), zh.value(a.key()),
                                       zh.value(b.key()));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

void TestPageLook::everyPageShowsWhole_data() { addRowsInBothLanguages(everyForm()); }

// Every page of each dialog, in each of its kinds and in both languages: no field or caption
// runs past the box or page that holds it, where the user sees it cut.
void TestPageLook::everyPageShowsWhole()
{
    QFETCH(DialogMaker, make);
    QFETCH(DialogStep, step);
    QFETCH(bool, english);
    const ShownDialog shown(make, step, english);
    QDialog *dialog = shown.dialog.get();
    QStringList faults = clippedUnder(dialog);
    for (QTabWidget *tabs : dialog->findChildren<QTabWidget *>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            for (const QString &c : clippedUnder(dialog))
                if (!faults.contains(c))
                    faults << QStringLiteral("[%1] ").arg(tabs->tabText(i)) + c;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestPageLook::fixedAtItsSize_data() { addRowsByPlace(everyForm()); }

// Each dialog of the studio's own, opened as the studio opens it, keeps its size: the user cannot
// drag it larger or smaller (the galleries, the macro lists and the link dialogs size freely).
void TestPageLook::fixedAtItsSize()
{
    QFETCH(int, row);
    const DialogRow r = everyForm().at(row);
    static const QStringList resizable{"gallery", "shape library", "global macro", "init macro", "global macros",
                                       "init macros", "address", "link", "device"};
    if (resizable.contains(QLatin1String(r.name)))
        return;
    PageFixture f;
    QTranslator translator;
    const std::unique_ptr<QDialog> dialog = openIn(false, translator, f, r);
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QCOMPARE(dialog->size(), dialog->minimumSize());
}

VTL_TEST_MAIN(TestPageLook)
#include "tst_pagelook.moc"
