// The trend, X-Y trend, data group, history trend and history data dialogs answered through
// their own OK and Cancel buttons, as the editor runs them for a new control, in both
// languages, over a project with a data collection: OK gives a control of the kind, Cancel
// none.
#include "messagecontrols/dialogbuttons.h"
#include "../dialogs/pagefixture.h"
#include "common/testmain.h"

#include "core/systemsettings.h"
#include "dialogs/trend/trenddialogs.h"
#include "format/controlpara.h"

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
    DialogButtons::addRows({{"trend", KIND_TREND},
                            {"X-Y trend", KIND_XY_CURVE},
                            {"data group", KIND_DATA_GROUP},
                            {"history trend", KIND_HISTORY_TREND},
                            {"history data", KIND_HISTORY_DATA}});
}

void TestTrendButtons::okAndCancelAreTheDialogsOwnButtons()
{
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
    DialogButtons::check(f.project);
}

VTL_TEST_MAIN(TestTrendButtons)
#include "tst_trendbuttons.moc"
