// The trend, X-Y trend, data group, history trend and history data dialogs answered through
// their own OK and Cancel buttons, as the editor runs them for a new control, in both
// languages, over a project with a data collection: OK gives a control of the kind, Cancel
// none.
#include "messagecontrols/dialogbuttons.h"
#include "../dialogs/pagefixture.h"
#include "common/testmain.h"

#include "core/globals.h"
#include "core/systemsettings.h"
#include "dialogs/trend/trenddialogs.h"
#include "format/controlpara.h"
#include "items/qitemgroup.h"

#include <QtTest>

class TestTrendButtons : public QObject
{
    Q_OBJECT

private slots:
    void okAndCancelAreTheDialogsOwnButtons_data();
    void okAndCancelAreTheDialogsOwnButtons();
};

void TestTrendButtons::okAndCancelAreTheDialogsOwnButtons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("ok");
    const std::pair<const char *, int> kinds[] = {{"trend", KIND_TREND},
                                                  {"X-Y trend", KIND_XY_CURVE},
                                                  {"data group", KIND_DATA_GROUP},
                                                  {"history trend", KIND_HISTORY_TREND},
                                                  {"history data", KIND_HISTORY_DATA}};
    for (const auto &[name, kind] : kinds)
        for (bool english : {false, true})
            for (bool ok : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                             .arg(QLatin1String(name), english ? "English" : "Chinese", ok ? "OK" : "Cancel")))
                    << kind << english << ok;
}

void TestTrendButtons::okAndCancelAreTheDialogsOwnButtons()
{
    QFETCH(int, kind);
    QFETCH(bool, english);
    QFETCH(bool, ok);
    PageFixture f;
    // Two channels of a collection, for the history kinds.
    HisdatalogProperty collection;
    collection.sHisdatalogName = QStringLiteral("采集1");
    for (int i = 0; i < 2; ++i) {
        HisdatalogData channel;
        channel.sAddrName = QStringLiteral("ch%1").arg(i);
        collection.vData.append(channel);
    }
    f.project.systemSettings->vHisdatalog.append(collection);
    ItemDialogs::clear();
    TrendDialogs::registerDialogs();
    const bool was = englishUi;
    englishUi = english;
    const DialogButtons::Outcome out = DialogButtons::run(kind, f.project, ok);
    englishUi = was;
    ItemDialogs::clear();
    QCOMPARE(out.buttons, 1);
    QCOMPARE(out.result, ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
    auto *control = dynamic_cast<QItemGroup *>(out.made.get());
    QCOMPARE(control != nullptr, ok);
    if (ok)
        QCOMPARE(control->kind(), kind);
}

VTL_TEST_MAIN(TestTrendButtons)
#include "tst_trendbuttons.moc"
