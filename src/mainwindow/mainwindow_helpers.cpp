// Small services of the main window that the whole studio calls.
#include "mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/filewrite.h"
#include "core/systemparams.h"

void MainWindow::setModified()
{
    project->setModified();
    ui->action_save->setEnabled(true);
}

MultiLanguageSettings MainWindow::projectLanguages() const
{
    if (!project->systemParams)
        return MultiLanguageSettings{1, 0, {QStringLiteral("中文")}};
    MultiLanguageSettings languages;
    languages.nLanguageCount = project->systemParams->nLanguageCount;
    languages.nCurrentLanguage = project->systemParams->nCurrentLanguage;
    languages.languageNames = QStringList(project->systemParams->languageNames.begin(), project->systemParams->languageNames.end());
    return languages;
}

void MainWindow::setProjectLanguages(const MultiLanguageSettings &languages)
{
    if (!project->systemParams)
        return;
    project->systemParams->nLanguageCount = qint16(languages.nLanguageCount);
    project->systemParams->nCurrentLanguage = qint16(languages.nCurrentLanguage);
    project->systemParams->languageNames = QVector<QString>(languages.languageNames.begin(), languages.languageNames.end());
}
