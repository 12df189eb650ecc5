#include "items/itemkinds.h"

#include "controls/switch/switchitem.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/chart/chartitem.h"
#include "controls/trend/trendattr.h"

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
}
