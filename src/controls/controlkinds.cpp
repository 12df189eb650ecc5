/*
 * Fills the ItemKinds table with one factory per kind code, so code that reads a stored kind can
 * create the matching control without knowing its class. Each factory builds a default object on
 * the heap and returns it as a QItemGroup pointer; the settings have to be filled in afterwards.
 * Several codes share a class, so the table leads from code to class and cannot be turned round. A
 * new control needs its header included above and a line in registerAll(), which must run before
 * anything is created by kind.
 */
#include "controls/controlkinds.h"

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
void ControlKinds::registerAll()
{
    // The explicit QItemGroup * return type gives the factories one common signature although they
    // make different classes. They capture nothing, so they stay valid after this function
    // returns.
    const auto add = &ItemKinds::add;
    add(KIND_SWITCH, []() -> QItemGroup * { return new SwitchItem(); });
    add(KIND_CHART, []() -> QItemGroup * { return new ChartItem(); });
    // The factory does not tell the new object which code asked for it. The number, ASCII,
    // date-time and old data display codes give identical fresh objects, and the mode has to be
    // set later.
    add(KIND_NUMBER, []() -> QItemGroup * { return new DataDisplayItem(); });
    add(KIND_DATA_GROUP, []() -> QItemGroup * { return new QTrendDataGroupAttr(); });
    add(KIND_PICTURE, []() -> QItemGroup * { return new ImageItem(); });
    add(KIND_ASCII, []() -> QItemGroup * { return new DataDisplayItem(); });
    add(KIND_DATETIME, []() -> QItemGroup * { return new DataDisplayItem(); });
    add(KIND_ALARM, []() -> QItemGroup * { return new AlarmItem(); });
    add(KIND_ALARM_BAR, []() -> QItemGroup * { return new AlarmBar(); });
    add(KIND_ALARM_HISTORY, []() -> QItemGroup * { return new HisAlarmItem(); });
    add(KIND_FLOW_BLOCK, []() -> QItemGroup * { return new FlowBlockItem(); });
    add(KIND_ANIMATION, []() -> QItemGroup * { return new AnimationItem(); });
    add(KIND_KEYBOARD, []() -> QItemGroup * { return new KeyBoardItem(); });
    // The old and the current history data codes make the same class, so items stored under either
    // one open as the same control.
    add(KIND_HISTORY_DATA_OLD, []() -> QItemGroup * { return new QHistoryDataShowAttr(); });
    add(KIND_STATIC_TEXT, []() -> QItemGroup * { return new StaticTextItem(); });
    add(KIND_RECIPE_SELECTOR, []() -> QItemGroup * { return new QRcipeItem(); });
    add(KIND_SCALE_MARKS, []() -> QItemGroup * { return new CalibrationItem(); });
    add(KIND_HISTORY_DATA, []() -> QItemGroup * { return new QHistoryDataShowAttr(); });
    add(KIND_STATIC_PICTURE, []() -> QItemGroup * { return new QStaticPictureItem(); });
    add(KIND_MESSAGE, []() -> QItemGroup * { return new QMessageShowAttr(); });
    add(KIND_MULTIFUNCTION, []() -> QItemGroup * { return new MfBtnItem(); });
    add(KIND_DROPDOWN, []() -> QItemGroup * { return new DropDownListItem(); });
    add(KIND_MOVING_TRACK, []() -> QItemGroup * { return new moveTrackItem(); });
    add(KIND_TABLE, []() -> QItemGroup * { return new QTableItem(); });
    add(KIND_MESSAGE_BOARD, []() -> QItemGroup * { return new qMessageBoradAttr(); });
    add(KIND_SCHEDULER, []() -> QItemGroup * { return new SchedulerItem(); });
    // Both spin button codes lead to one class as well; dropping the old line would leave that
    // code without a factory here.
    add(KIND_SPIN_BUTTON_OLD, []() -> QItemGroup * { return new rollGraphicItem(); });
    add(KIND_SPIN_BUTTON, []() -> QItemGroup * { return new rollGraphicItem(); });
    add(KIND_XY_CURVE, []() -> QItemGroup * { return new XYtrend(); });
    add(KIND_DATA_DISPLAY_OLD, []() -> QItemGroup * { return new DataDisplayItem(); });
    add(KIND_HISTORY_TREND, []() -> QItemGroup * { return new QHistrendAttr(); });
    add(KIND_TREND, []() -> QItemGroup * { return new QTrendAttr(); });
}
