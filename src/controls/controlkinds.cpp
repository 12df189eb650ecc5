#include "items/itemkinds.h"

#include "controls/alarmbar/alarmbar.h"
#include "controls/alarmdisplay/alarmitem.h"
#include "controls/animation/animationitem.h"
#include "controls/chart/chartitem.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/datagroup/datagroupattr.h"
#include "controls/dropdown/dropdownlistitem.h"
#include "controls/flowblock/flowblockitem.h"
#include "controls/gifdisplay/staticpictureitem.h"
#include "controls/hisalarm/hisalarmitem.h"
#include "controls/historydata/historydatashowattr.h"
#include "controls/histrend/histrendattr.h"
#include "controls/keyboard/keyboarditem.h"
#include "controls/messageboard/messageboardattr.h"
#include "controls/messagedisplay/messageshowattr.h"
#include "controls/mfbutton/mfbtnitem.h"
#include "controls/movetrack/movetrackitem.h"
#include "controls/picturedisplay/imageitem.h"
#include "controls/recipeselector/rcipeitem.h"
#include "controls/scalemarks/calibrationitem.h"
#include "controls/scheduler/scheduleritem.h"
#include "controls/spinbutton/rollgraphicitem.h"
#include "controls/statictext/statictextitem.h"
#include "controls/switch/switchitem.h"
#include "controls/table/tableitem.h"
#include "controls/trend/trendattr.h"
#include "controls/xytrend/xytrend.h"

// The kind codes by which group streams, scene blocks and the clipboard make panel controls:
// one line per code. The data display has four codes (12, 16, 17 and 43), so four lines.
void registerControlKinds(ItemKinds::Table &table)
{
    table.insert(10, []() -> QItemGroup * { return new SwitchItem(); });
    table.insert(11, []() -> QItemGroup * { return new ChartItem(); });
    table.insert(12, []() -> QItemGroup * { return new DataDisplayItem(); });
    table.insert(14, []() -> QItemGroup * { return new QTrendDataGroupAttr(); });
    table.insert(15, []() -> QItemGroup * { return new ImageItem(); });
    table.insert(16, []() -> QItemGroup * { return new DataDisplayItem(); });
    table.insert(17, []() -> QItemGroup * { return new DataDisplayItem(); });
    table.insert(18, []() -> QItemGroup * { return new AlarmItem(); });
    table.insert(19, []() -> QItemGroup * { return new AlarmBar(); });
    table.insert(20, []() -> QItemGroup * { return new HisAlarmItem(); });
    table.insert(21, []() -> QItemGroup * { return new FlowBlockItem(); });
    table.insert(22, []() -> QItemGroup * { return new AnimationItem(); });
    table.insert(23, []() -> QItemGroup * { return new KeyBoardItem(); });
    // 27 is an older code of the history data display.
    table.insert(27, []() -> QItemGroup * { return new QHistoryDataShowAttr(); });
    table.insert(28, []() -> QItemGroup * { return new StaticTextItem(); });
    table.insert(29, []() -> QItemGroup * { return new QRcipeItem(); });
    table.insert(31, []() -> QItemGroup * { return new CalibrationItem(); });
    table.insert(32, []() -> QItemGroup * { return new QHistoryDataShowAttr(); });
    table.insert(34, []() -> QItemGroup * { return new QStaticPictureItem(); });
    table.insert(35, []() -> QItemGroup * { return new QMessageShowAttr(); });
    table.insert(38, []() -> QItemGroup * { return new MfBtnItem(); });
    table.insert(39, []() -> QItemGroup * { return new DropDownListItem(); });
    table.insert(50, []() -> QItemGroup * { return new moveTrackItem(); });
    table.insert(36, []() -> QItemGroup * { return new QTableItem(); });
    table.insert(37, []() -> QItemGroup * { return new qMessageBoradAttr(); });
    table.insert(41, []() -> QItemGroup * { return new SchedulerItem(); });
    // 33 is an older code of the spin button.
    table.insert(33, []() -> QItemGroup * { return new rollGraphicItem(); });
    table.insert(44, []() -> QItemGroup * { return new rollGraphicItem(); });
    table.insert(40, []() -> QItemGroup * { return new XYtrend(); });
    table.insert(43, []() -> QItemGroup * { return new DataDisplayItem(); });
    table.insert(47, []() -> QItemGroup * { return new QHistrendAttr(); });
    table.insert(113, []() -> QItemGroup * { return new QTrendAttr(); });
}
