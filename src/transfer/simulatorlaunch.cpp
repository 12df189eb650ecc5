/*
 * Maps a panel's screen size and platform to the name of a simulator program. Nearby sizes share
 * one: 2.4 to 3.5 inch all give RMX_035 on the new platform. Other models get a name only for 3.5,
 * 4.3 and 7.0 inch.
 */
#include "transfer/simulatorlaunch.h"

#include "core/panelmodel.h"

namespace SimulatorLaunch {

QString programForModel(const QString &modelName, bool newPlatform)
{
    using Size = PanelModel::Size;
    switch (PanelModel::size(modelName)) {
    case Size::Inch2_4:
    case Size::Inch2_8:
    case Size::Inch3_2:
        return newPlatform ? QStringLiteral("RMX_035") : QString();
    case Size::Inch3_5:
        return newPlatform ? QStringLiteral("RMX_035") : QStringLiteral("PanelRun_035");
    case Size::Inch4_3:
        return newPlatform ? QStringLiteral("RMX_043") : QStringLiteral("PanelRun_043");
    case Size::Inch5_0:
        return newPlatform ? QStringLiteral("RMX_043") : QString();
    // The 5.0H panels have the 7-inch screen.
    case Size::Inch5_0H:
    case Size::Inch10_2:
        return newPlatform ? QStringLiteral("RMX_070") : QString();
    case Size::Inch7_0:
        return newPlatform ? QStringLiteral("RMX_070") : QStringLiteral("PanelRun_070");
    // Sizes without a simulator leave the switch and get the empty string.
    case Size::Inch4_5:
    case Size::Unknown:
        break;
    }
    return QString();
}

} // namespace SimulatorLaunch
