#pragma once
#include <QString>
#include <QTemporaryDir>

// A temporary program folder and settings store for one test: the studio's relative
// files, language.ini, compile/ and QSettings all land in it, so tests run in parallel.
class TestEnv
{
public:
    TestEnv();
    ~TestEnv();

    QString programFolder() const { return dir.path(); }
    QString path(const QString &relative) const;
    // Copies a file or folder of the built program folder (model.dat, Link/...) in.
    bool copyFromProgramDir(const QString &relative) const;

    // Puts every test seam back to the real behaviour (answered boxes, help opener and
    // launcher, elevation check, splash wait) and the interface language to Chinese.
    static void resetSeams();

    // Where the built program folder and the source tree are (set by CTest).
    static QString builtProgramDir();
    static QString sourceDir();

private:
    QTemporaryDir dir;
    QString oldCurrent;
};
