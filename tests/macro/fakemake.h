#pragma once
// A stand-in for make in the macro tool chain's place: "builds" <name>.bin from <name>.c of
// script/ unless the source holds "#error", for which it writes the compiler's kind of
// message with the line into cerr.txt and fails.
#include "macro/macrotoolchain.h"

#include <QFile>
#include <QString>

inline QString installFakeMake(const QString &folder)
{
    const QString path = folder + QStringLiteral("/fakemake.sh");
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    script.write("#!/bin/sh\n"
                 "for a in \"$@\"; do case \"$a\" in MACRO=*) name=\"${a#MACRO=}\";; esac; done\n"
                 "echo \"$name\" >> make.log\n"
                 "line=$(grep -n '#error' \"$name.c\" | head -n 1 | cut -d: -f1)\n"
                 "if [ -n \"$line\" ]; then\n"
                 "  echo \"$name.c:$line:2: error: #error stop\" > cerr.txt\n"
                 "  exit 2\n"
                 "fi\n"
                 ": > cerr.txt\n"
                 ": > lerr.txt\n"
                 "printf 'BIN:%s' \"$name\" > \"$name.bin\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    MacroToolchain::setMakeProgram(path);
    return path;
}
