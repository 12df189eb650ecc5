#pragma once

// The project settings dialogs: the editors that the project tree's settings nodes open, and
// the recipe and data-collection dialogs. registerEditors() registers each in the editors by kind
// (project/settingseditors.h).
namespace SettingsDialogs {

void registerEditors();

} // namespace SettingsDialogs
