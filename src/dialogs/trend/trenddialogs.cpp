#include "dialogs/trend/trenddialogs.h"

#include "dialogs/historydata/qhistorydatashow.h"
#include "dialogs/trend/qdatagroup.h"
#include "dialogs/trend/qhistrenddisplaydlg.h"
#include "dialogs/trend/qtrend.h"
#include "dialogs/trend/xytrenddlg.h"

namespace TrendDialogs {

void install()
{
    XYTrendDlg::install();
    QTrend::install();
    QDataGroup::install();
    QHisTrendDisplayDlg::install();
    QHistoryDataShow::install();
}

} // namespace TrendDialogs
