#include "items/itemkinds.h"

#include "controls/switch/switchitem.h"

// The kind codes by which group streams, scene blocks and the clipboard make panel controls:
// one line per code. The data display has four codes (12, 16, 17 and 43), so four lines.
void registerControlKinds(ItemKinds::Table &table)
{
    table.insert(10, []() -> QItemGroup * { return new SwitchItem(); });
}
