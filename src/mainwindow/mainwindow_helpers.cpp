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

bool MainWindow::writeToFile(const char *data, int length, const QString &fileName, bool truncate)
{
    // A short write (a full disk) is a failure, never reported as written.
    return writeBytesToFile(data, length, fileName, truncate);
}

int MainWindow::modelFamily(const QString &modelName)
{
    return Project::modelFamily(modelName);
}

int MainWindow::isNewPlatformModel() const
{
    return project->isNewPlatformModel();
}

void MainWindow::deleteFilesInFolder(const QFileInfo &info)
{
    // A link is removed as itself, never followed into a folder elsewhere.
    if (info.isDir() && !info.isSymLink()) {
        const QFileInfoList entries = QDir(info.absoluteFilePath()).entryInfoList();
        if (entries.size() <= 2)
            return;
        for (const QFileInfo &entry : entries) {
            if (entry.fileName() != QLatin1String(".") && entry.fileName() != QLatin1String(".."))
                deleteFilesInFolder(entry);
        }
        return;
    }
    QFile::remove(info.absoluteFilePath());
}

void MainWindow::sendInformation(const QString &text, MSG_TYPE type)
{
    emit SignalInformation(text, type);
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
