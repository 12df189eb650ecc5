#include "dialogs/trend/trenddialogs.h"

#include "controls/datagroup/datagroupattr.h"
#include "controls/histrend/histrendattr.h"
#include "controls/trend/trendattr.h"
#include "controls/xytrend/xytrend.h"
#include "core/vtldialogs.h"
#include "dialogs/historydata/qhistorydatashow.h"
#include "dialogs/trend/qdatagroup.h"
#include "dialogs/trend/qhistrenddisplaydlg.h"
#include "dialogs/trend/qtrend.h"
#include "dialogs/trend/xytrenddlg.h"
#include "editor/itemdialogs.h"
#include "format/controlpara.h"

namespace TrendDialogs {

void registerDialogs()
{
    // The dialog opens on the control, or on none for a new one; the control its OK built is
    // the caller's.
    ItemDialogs::setModalControlDialog<XYTrendDlg>(KIND_XY_CURVE);
    ItemDialogs::setModalControlDialog<QTrend>(KIND_TREND);
    ItemDialogs::setModalControlDialog<QDataGroup>(KIND_DATA_GROUP);
    ItemDialogs::setModalControlDialog<QHisTrendDisplayDlg>(KIND_HISTORY_TREND);
    QHistoryDataShow::registerDialogs();
}

} // namespace TrendDialogs
