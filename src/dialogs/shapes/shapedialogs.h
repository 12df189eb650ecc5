#pragma once

// Registers the shape and drawing dialogs in the item-dialog registry (editor/itemdialogs.h).
#include <functional>

namespace ShapeDialogs {
void install();
// The language the screens show, in which the static text dialog opens; until the main window
// sets it, the first language.
void setShownLanguage(std::function<int()> language);
int shownLanguage();
}
