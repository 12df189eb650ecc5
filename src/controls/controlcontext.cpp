#include "controls/controlcontext.h"

#include <QDir>
#include <QFileInfo>

#include "core/globals.h"

namespace {
const ControlContext *g_context = nullptr;
thread_local const ControlContext *t_override = nullptr;
thread_local const ControlContext *t_project = nullptr;
}

int ControlContext::loadedVersion() const { return kProjectVersion; }

const ControlContext &ControlContext::current()
{
    static const ControlContext defaults;
    if (t_override)
        return *t_override;
    if (g_context)
        return *g_context;
    return t_project ? *t_project : defaults;
}

void ControlContext::install(const ControlContext *context) { g_context = context; }

const ControlContext *ControlContext::setThreadContext(const ControlContext *context)
{
    const ControlContext *const was = t_project;
    t_project = context;
    return was;
}

ControlContext::Override::Override(const ControlContext &context) : was(t_override) { t_override = &context; }

ControlContext::Override::~Override() { t_override = was; }

QString resolvePicturePath(const QString &path, int kind)
{
    if (path.contains(QLatin1String("Picture")))
        return path;
    const QString root = QDir::currentPath();
    if (path.contains(QLatin1String("Mycustom")))
        return root + QStringLiteral("/Mycustom") + path.section(QStringLiteral("Mycustom"), -1, -1);
    const QString suffix = QFileInfo(path).suffix();
    for (const char *known : {"jpg", "jpeg", "png", "bmp"}) {
        if (suffix.contains(QLatin1String(known)))
            return path;
    }
    if (kind == 1 && (path.contains(QLatin1String("Extern")) || path.contains(QLatin1String("extern")))) {
        const QString word = path.contains(QLatin1String("extern")) ? QStringLiteral("extern") : QStringLiteral("Extern");
        return root + QStringLiteral("/Extern") + path.section(word, -1, -1);
    }
    return path;
}
