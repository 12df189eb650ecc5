#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

class Project;

// The languages a project's panel texts come in, as the system parameters keep them:
// how many are in use, which one is current, and their names.
struct MultiLanguageSettings
{
    int nLanguageCount = 1;
    int nCurrentLanguage = 0;
    QStringList languageNames;

    // The project's (one Chinese language while it has no system parameters).
    static MultiLanguageSettings of(const Project &project);
    // Into the project's system parameters; a project without them keeps nothing.
    void applyTo(Project &project) const;
};

// The multi-language block of the system settings that the multi-language dialog edits.
struct MulLanguageBlock
{
    int m_nLanNum = 6;       // language slots
    int m_nCurLan = 0;       // languages in use minus one
    int m_nCurLanNum = 0;    // current language among those in use
    bool m_nInit = false;    // the default names have been filled in
    QVector<QString> languageNames;
};
