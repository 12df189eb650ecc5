#include "items/separatecontrol.h"

#include "items/qitemgroup.h"

namespace SeparateControl {

bool isAlwaysSeparateKind(int kind)
{
    switch (kind) {
    // The picture display is always apart: the panel switches its pictures from its own record,
    // which a display drawn into the background would not have.
    case 10: case 11: case 12: case 14: case 15: case 16: case 17: case 18: case 19: case 20: case 21:
    case 32: case 34: case 35: case 38: case 39: case 40: case 47: case 50: case 113:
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
    if (kind != 28)
        return false;
    return languageCount > 1 || group->showPermissionEnabled();
}

} // namespace SeparateControl
