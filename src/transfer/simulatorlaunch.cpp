#include "transfer/simulatorlaunch.h"

#include <initializer_list>

namespace SimulatorLaunch {

QString programForModel(const QString &modelName, bool newPlatform)
{
    struct Row { std::initializer_list<const char *> tokens; const char *program; };
    // Order decides: "050H" before "050", "070" before the smaller sizes.
    static const Row newRows[] = {
        {{"035", "3.5"}, "RMX_035"},
        {{"043", "4.3"}, "RMX_043"},
        {{"070", "7.0", "701", "Q7102"}, "RMX_070"},
        {{"050H", "5.0H"}, "RMX_070"},
        {{"050", "5.0"}, "RMX_043"},
        {{"024", "2.4"}, "RMX_035"},
        {{"028", "2.8"}, "RMX_035"},
        {{"032", "3.2"}, "RMX_035"},
    };
    static const Row oldRows[] = {
        {{"035", "3.5"}, "PanelRun_035"},
        {{"043", "4.3"}, "PanelRun_043"},
        {{"070", "7.0", "701"}, "PanelRun_070"},
    };
    const Row *begin = newPlatform ? std::begin(newRows) : std::begin(oldRows);
    const Row *end = newPlatform ? std::end(newRows) : std::end(oldRows);
    for (const Row *row = begin; row != end; ++row) {
        for (const char *token : row->tokens) {
            if (modelName.contains(QLatin1String(token)))
                return QLatin1String(row->program);
        }
    }
    return QString();
}

} // namespace SimulatorLaunch
