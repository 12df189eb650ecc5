#include "items/separatecontrol.h"
#include "format/controlpara.h"

#include "items/qitemgroup.h"

namespace SeparateControl {

bool isAlwaysSeparateKind(int kind)
{
    switch (kind) {
    // The picture display is always apart: the panel switches its pictures from its own record,
    // which a display drawn into the background would not have.
    case KIND_SWITCH: case KIND_CHART: case KIND_NUMBER: case KIND_DATA_GROUP: case KIND_PICTURE: case KIND_ASCII: case KIND_DATETIME: case KIND_ALARM: case KIND_ALARM_BAR: case KIND_ALARM_HISTORY: case KIND_FLOW_BLOCK:
    case KIND_HISTORY_DATA: case KIND_STATIC_PICTURE: case KIND_MESSAGE: case KIND_MULTIFUNCTION: case KIND_DROPDOWN: case KIND_XY_CURVE: case KIND_HISTORY_TREND: case KIND_MOVING_TRACK: case KIND_TREND:
        return true;
    default:
        return false;
    }
}

bool isSeparate(const QGraphicsItem *item, int languageCount)
{
    if (!item || item->type() != QItemGroup::Type)
        return false;
    const auto *group = static_cast<const QItemGroup *>(item);
    const int kind = group->kind();
    if (isAlwaysSeparateKind(kind))
        return true;
    if (kind != KIND_STATIC_TEXT)
        return false;
    return languageCount > 1 || group->showPermissionEnabled();
}

} // namespace SeparateControl
