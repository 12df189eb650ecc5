#pragma once
#include <QString>

class Project;

// Re-lays the open project for another panel model or display direction: the model's
// description goes into the system parameters and the project information, and every
// screen, window and custom keyboard follows the new screen size. Nothing of it is undoable:
// the model is a property of the whole project, not an edit of a scene.
namespace SettingsRelayout {

// The width and height of a model's pixels text ("800*480"); false unless both are positive
// numbers, since a zero part would give no scale factor.
bool parsePixels(const QString &pixels, int *width, int *height);

// direction 1 horizontal, 2 vertical (already stored in the system parameters). False, with
// nothing changed, when the catalogue has no such model or its pixels text is unusable.
bool relayoutForModel(Project &project, const QString &modelName, int direction);

} // namespace SettingsRelayout
