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

namespace {

// The dialog opens on the control, or on none for a new one; the control its OK built is the
// caller's.
template <class Dialog> void registerTrendDialog(int kind)
{
    ItemDialogs::setControlDialog(kind, [](QGraphicsItem *item, Project &project, QWidget *parent) -> QGraphicsItem * {
        Dialog dialog(item, project, parent);
        if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
            return nullptr;
        return dialog.takeResult();
    });
}

} // namespace

namespace TrendDialogs {

void registerDialogs()
{
    registerTrendDialog<XYTrendDlg>(KIND_XY_CURVE);
    registerTrendDialog<QTrend>(KIND_TREND);
    registerTrendDialog<QDataGroup>(KIND_DATA_GROUP);
    registerTrendDialog<QHisTrendDisplayDlg>(KIND_HISTORY_TREND);
    QHistoryDataShow::registerDialogs();
}

} // namespace TrendDialogs
