#pragma once

// The dialogs of the curve controls, registered with the item dialogs in one call.
namespace TrendDialogs {
void registerDialogs();
}
