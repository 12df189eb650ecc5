#pragma once
#include "core/controlcontext.h"

#include <QString>

// Stored picture paths of a control re-rooted for this installation: gallery pictures are
// found under the program folder that opens the project.
QString resolvePicturePath(const QString &path, int kind);
