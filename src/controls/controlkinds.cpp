#include "items/itemkinds.h"

// The kind codes by which group streams, scene blocks and the clipboard make panel controls:
// one line per code, for example
//     table.insert(10, [] () -> QItemGroup * { return new SwitchItem(); });
// The data display has four codes (12, 16, 17 and 43), so four lines.
void registerControlKinds(ItemKinds::Table &table)
{
    Q_UNUSED(table)
}
