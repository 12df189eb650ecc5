/*
 * Copies a project's language count, current index and names out of its system parameters and back
 * in, turning the names from the parameters' QVector into a QStringList and back again.
 */
#include "dialogs/language/multilanguagesettings.h"

#include "core/systemparams.h"
#include "project/project.h"

MultiLanguageSettings MultiLanguageSettings::of(const Project &project)
{
    if (!project.systemParams)
        return MultiLanguageSettings{1, 0, {QStringLiteral("中文")}};
    MultiLanguageSettings languages;
    languages.nLanguageCount = project.systemParams->nLanguageCount;
    languages.nCurrentLanguage = project.systemParams->nCurrentLanguage;
    languages.languageNames = QStringList(project.systemParams->languageNames.begin(), project.systemParams->languageNames.end());
    return languages;
}

void MultiLanguageSettings::applyTo(Project &project) const
{
    if (!project.systemParams)
        return;
    // Both numbers are narrowed to 16 bits here. All three values are replaced together, because
    // the current language is a zero-based index into the names.
    project.systemParams->nLanguageCount = qint16(nLanguageCount);
    project.systemParams->nCurrentLanguage = qint16(nCurrentLanguage);
    project.systemParams->languageNames = QVector<QString>(languageNames.begin(), languageNames.end());
}
