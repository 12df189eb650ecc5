#pragma once

// Registers the shape and drawing dialogs in the item-dialog registry (editor/itemdialogs.h).
namespace ShapeDialogs {
void registerDialogs();
}
