#include "items/itemkinds.h"

#include "controls/switch/switchitem.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/chart/chartitem.h"
#include "controls/trend/trendattr.h"
#include "controls/alarmbar/alarmbar.h"
#include "controls/alarmdisplay/alarmitem.h"
#include "controls/hisalarm/hisalarmitem.h"
#include "controls/picturedisplay/imageitem.h"
#include "controls/statictext/statictextitem.h"

// The kind codes by which group streams, scene blocks and the clipboard make panel controls:
// one line per code. The data display has four codes (12, 16, 17 and 43), so four lines.
void registerControlKinds(ItemKinds::Table &table)
{
    table.insert(10, []() -> QItemGroup * { return new SwitchItem(); });
    table.insert(11, []() -> QItemGroup * { return new ChartItem(); });
    table.insert(12, []() -> QItemGroup * { return new DataDisplayItem(); });
    table.insert(16, []() -> QItemGroup * { return new DataDisplayItem(); });
    table.insert(17, []() -> QItemGroup * { return new DataDisplayItem(); });
    table.insert(43, []() -> QItemGroup * { return new DataDisplayItem(); });
    table.insert(113, []() -> QItemGroup * { return new QTrendAttr(); });
    table.insert(15, []() -> QItemGroup * { return new ImageItem(); });
    table.insert(18, []() -> QItemGroup * { return new AlarmItem(); });
    table.insert(19, []() -> QItemGroup * { return new AlarmBar(); });
    table.insert(20, []() -> QItemGroup * { return new HisAlarmItem(); });
    table.insert(28, []() -> QItemGroup * { return new StaticTextItem(); });
}
