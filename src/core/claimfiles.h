#pragma once
#include "core/apppaths.h"

#include <QString>

// Empty files beside the program that claim a shared step across threads and windows; every
// studio process of the program folder looks for them by these names, so the names stay.
namespace ClaimFiles {
// Held from a download's or the offline simulator's start (and while a timed repeated download
// is armed) until it ends: a second transfer or the compile it leads to finds it.
inline QString transferName() { return QStringLiteral("gEKip"); }
inline QString transfer() { return AppPaths::inProgramFolder(transferName()); }
// Held from a compile's start until the GUI thread has rendered the start screen's logo; the
// picture lengths wait for it to go.
inline QString logoPendingName() { return QStringLiteral("gSingle"); }
inline QString logoPending() { return AppPaths::inProgramFolder(logoPendingName()); }
} // namespace ClaimFiles
