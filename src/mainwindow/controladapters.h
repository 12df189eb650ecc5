#pragma once

// The open project as the context of the panel controls and of the text list: installed by
// the main window for its lifetime.
namespace ControlAdapters {
void install();
void uninstall();
}
