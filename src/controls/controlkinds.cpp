#include "items/itemkinds.h"

#include "format/controlpara.h"
#include "format/itemkinds.h"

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
// one line per code. The data display has four codes (its three modes and an older one), so four
// lines.
void registerControlKinds(ItemKinds::Table &table)
{
    table.insert(KIND_SWITCH, []() -> QItemGroup * { return new SwitchItem(); });
    table.insert(KIND_CHART, []() -> QItemGroup * { return new ChartItem(); });
    table.insert(KIND_NUMBER, []() -> QItemGroup * { return new DataDisplayItem(); });
    table.insert(KIND_DATA_GROUP, []() -> QItemGroup * { return new QTrendDataGroupAttr(); });
    table.insert(KIND_PICTURE, []() -> QItemGroup * { return new ImageItem(); });
    table.insert(KIND_ASCII, []() -> QItemGroup * { return new DataDisplayItem(); });
    table.insert(KIND_DATETIME, []() -> QItemGroup * { return new DataDisplayItem(); });
    table.insert(KIND_ALARM, []() -> QItemGroup * { return new AlarmItem(); });
    table.insert(KIND_ALARM_BAR, []() -> QItemGroup * { return new AlarmBar(); });
    table.insert(KIND_ALARM_HISTORY, []() -> QItemGroup * { return new HisAlarmItem(); });
    table.insert(KIND_FLOW_BLOCK, []() -> QItemGroup * { return new FlowBlockItem(); });
    table.insert(KIND_ANIMATION, []() -> QItemGroup * { return new AnimationItem(); });
    table.insert(KIND_KEYBOARD, []() -> QItemGroup * { return new KeyBoardItem(); });
    table.insert(KIND_HISTORY_DATA_OLD, []() -> QItemGroup * { return new QHistoryDataShowAttr(); });
    table.insert(KIND_STATIC_TEXT, []() -> QItemGroup * { return new StaticTextItem(); });
    table.insert(KIND_RECIPE_SELECTOR, []() -> QItemGroup * { return new QRcipeItem(); });
    table.insert(KIND_SCALE_MARKS, []() -> QItemGroup * { return new CalibrationItem(); });
    table.insert(KIND_HISTORY_DATA, []() -> QItemGroup * { return new QHistoryDataShowAttr(); });
    table.insert(KIND_STATIC_PICTURE, []() -> QItemGroup * { return new QStaticPictureItem(); });
    table.insert(KIND_MESSAGE, []() -> QItemGroup * { return new QMessageShowAttr(); });
    table.insert(KIND_MULTIFUNCTION, []() -> QItemGroup * { return new MfBtnItem(); });
    table.insert(KIND_DROPDOWN, []() -> QItemGroup * { return new DropDownListItem(); });
    table.insert(KIND_MOVING_TRACK, []() -> QItemGroup * { return new moveTrackItem(); });
    table.insert(KIND_TABLE, []() -> QItemGroup * { return new QTableItem(); });
    table.insert(KIND_MESSAGE_BOARD, []() -> QItemGroup * { return new qMessageBoradAttr(); });
    table.insert(KIND_SCHEDULER, []() -> QItemGroup * { return new SchedulerItem(); });
    table.insert(KIND_SPIN_BUTTON_OLD, []() -> QItemGroup * { return new rollGraphicItem(); });
    table.insert(KIND_SPIN_BUTTON, []() -> QItemGroup * { return new rollGraphicItem(); });
    table.insert(KIND_XY_CURVE, []() -> QItemGroup * { return new XYtrend(); });
    table.insert(KIND_DATA_DISPLAY_OLD, []() -> QItemGroup * { return new DataDisplayItem(); });
    table.insert(KIND_HISTORY_TREND, []() -> QItemGroup * { return new QHistrendAttr(); });
    table.insert(KIND_TREND, []() -> QItemGroup * { return new QTrendAttr(); });
}
