#include "macro/macrocmptrd.h"

#include "core/apppaths.h"

#include <QFileInfo>

MacroCmptrd::MacroCmptrd(QObject *parent) : QThread(parent) {}

void MacroCmptrd::startCompileAll(const QVector<MacroRecord> &list)
{
    compileAll = true;
    result = false;
    failedName.clear();
    macros = list;
    start();
}

void MacroCmptrd::run()
{
    for (const MacroRecord &macro : qAsConst(macros)) {
        if (isInterruptionRequested()) {
            failedName = macro.sName;
            return;
        }
        const bool plain = !macro.sName.isEmpty() && !macro.sName.contains(QLatin1Char('/'))
            && !macro.sName.contains(QLatin1Char('\\')) && !macro.sName.contains(QLatin1String(".."));
        const QFileInfo binary(AppPaths::inProgramFolder(QStringLiteral("script/") + macro.sName
                                                         + QStringLiteral(".bin")));
        if (!plain || !binary.isFile()) {
            failedName = macro.sName;
            return;
        }
    }
    result = true;
}
