#include "dialogs/trend/trenddialogs.h"

#include "dialogs/historydata/qhistorydatashow.h"
#include "dialogs/trend/qdatagroup.h"
#include "dialogs/trend/qhistrenddisplaydlg.h"
#include "dialogs/trend/qtrend.h"
#include "dialogs/trend/xytrenddlg.h"

namespace TrendDialogs {

void registerDialogs()
{
    XYTrendDlg::registerDialogs();
    QTrend::registerDialogs();
    QDataGroup::registerDialogs();
    QHisTrendDisplayDlg::registerDialogs();
    QHistoryDataShow::registerDialogs();
}

} // namespace TrendDialogs
