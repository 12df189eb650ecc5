#pragma once

// The controls' texts for the text list: installed by the main window for its lifetime.
namespace ControlAdapters {
void install();
void uninstall();
}
