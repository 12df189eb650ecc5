#include "items/itemkinds.h"

// The item sources alone know no panel control.
void registerControlKinds(ItemKinds::Table &) {}
