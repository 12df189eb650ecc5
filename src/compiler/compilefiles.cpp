#include "compiler/compilefiles.h"

#include "core/apppaths.h"

QString CompileFiles::path(const QString &relative)
{
    return AppPaths::inProgramFolder(relative);
}

bool CompileFiles::isPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() == 0)
            return false;
    }
    return true;
}
