#pragma once

// The panel controls' kind codes, added to the items' table (ItemKinds) once at the program's
// start, before any stream, scene block or clipboard is read.
namespace ControlKinds {
void registerAll();
}
