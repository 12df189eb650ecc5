#include "controllers/macro/macrousage.h"

#include "controls/controlcontext.h"
#include "core/systemparams.h"
#include "editor/vtldrawscene.h"
#include "items/qitemgroup.h"
#include "project/project.h"

namespace {

// A control tells which macro it starts only through checkMacro, which answers against the
// macros of the context it is handed. Against a list that holds the name alone, never built,
// a control that starts it answers 0 ("not built"), one that starts another -1 and one that
// starts none 1.
LocalControlContext oneMacro(const QString &name)
{
    LocalControlContext only;
    only.macros = QStringList(name);
    only.compiled = {false};
    return only;
}

} // namespace

QVector<MacroUsage::Use> MacroUsage::find(const Project &project, const QString &name)
{
    QVector<Use> uses;
    if (name.isEmpty())
        return uses;
    const LocalControlContext only = oneMacro(name);
    for (int i = 0; i < project.sceneList.size(); ++i) {
        const VtlDrawScene *scene = project.sceneList.at(i);
        if (!scene)
            continue;
        for (int k = 0; k < scene->macroTriggers.size(); ++k) {
            if (scene->macroTriggers.at(k).sMacroName == name)
                uses.append({Use::Screen, i, nullptr, k});
        }
        for (QGraphicsItem *item : scene->topLevelItems()) {
            if (item->type() != QItemGroup::Type)
                continue;
            QString called;
            if (static_cast<QItemGroup *>(item)->checkMacro(only, called) == 0)
                uses.append({Use::Control, i, item, -1});
        }
    }
    if (const SystemParams *params = project.systemParams) {
        for (int k = 0; k < params->globalMacros.size(); ++k) {
            if (params->globalMacros.at(k).sMacroName == name)
                uses.append({Use::Global, -1, nullptr, k});
        }
        for (int k = 0; k < params->initMacros.size(); ++k) {
            if (params->initMacros.at(k).sMacroName == name)
                uses.append({Use::Init, -1, nullptr, k});
        }
    }
    return uses;
}
