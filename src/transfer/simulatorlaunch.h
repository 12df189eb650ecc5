#pragma once
#include <QString>

namespace SimulatorLaunch {

// The simulator program of a panel model, by the first row whose size token the name holds;
// empty when no row matches.
QString programForModel(const QString &modelName, bool newPlatform);

} // namespace SimulatorLaunch
