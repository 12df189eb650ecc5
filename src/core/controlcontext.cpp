/*
 * Resolves which project context a control gets: the one its own scene supplies, else the one
 * installed for the whole process, else the calling thread's, else defaults that answer for no
 * project.
 */
#include "core/controlcontext.h"

#include "core/globals.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

namespace {
const ControlContext *g_installedContext = nullptr;
thread_local const ControlContext *t_projectContext = nullptr;
}

int ControlContext::loadedVersion() const { return kProjectVersion; }

const ControlContext &ControlContext::defaults()
{
    static const ControlContext none;
    return none;
}

const ControlContext &ControlContext::current()
{
    if (g_installedContext)
        return *g_installedContext;
    return t_projectContext ? *t_projectContext : defaults();
}

const ControlContext &ControlContext::of(const QGraphicsItem *item)
{
    // The cast gives null for a scene that is no ControlContextSource, and also when the item is
    // on no scene, so both cases fall through to current().
    const auto *screen = item ? dynamic_cast<const ControlContextSource *>(item->scene()) : nullptr;
    const ControlContext *project = screen ? screen->controlContext() : nullptr;
    return project ? *project : current();
}

void ControlContext::install(const ControlContext *context) { g_installedContext = context; }

const ControlContext *ControlContext::setThreadContext(const ControlContext *context)
{
    const ControlContext *const was = t_projectContext;
    t_projectContext = context;
    return was;
}
