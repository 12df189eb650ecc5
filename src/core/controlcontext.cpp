#include "core/controlcontext.h"

#include "core/globals.h"

namespace {
const ControlContext *g_installedContext = nullptr;
thread_local const ControlContext *t_overrideContext = nullptr;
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
    if (t_overrideContext)
        return *t_overrideContext;
    if (g_installedContext)
        return *g_installedContext;
    return t_projectContext ? *t_projectContext : defaults();
}

void ControlContext::install(const ControlContext *context) { g_installedContext = context; }

const ControlContext *ControlContext::setThreadContext(const ControlContext *context)
{
    const ControlContext *const was = t_projectContext;
    t_projectContext = context;
    return was;
}

ControlContext::Override::Override(const ControlContext &context) : was(t_overrideContext) { t_overrideContext = &context; }

ControlContext::Override::~Override() { t_overrideContext = was; }
