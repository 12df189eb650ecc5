#pragma once
#include <QString>

// The picture chosen last in any picture file dialog or the gallery of the open project:
// the next chooser starts there. New, open and close put it back to "/home".
namespace PictureFolder {
QString &last();
void reset();
} // namespace PictureFolder
