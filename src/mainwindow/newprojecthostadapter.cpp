#include "mainwindow/newprojecthostadapter.h"

#include <QComboBox>
#include <QTreeWidgetItem>

#include "core/globals.h"
#include "editor/vtldrawscene.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mydockwidget.h"
#include "mainwindow/mytreewidget.h"
#include "ui_mainwindow.h"

SystemParams *NewProjectHostAdapter::params() { return w->project->systemParams; }

ProjectInfo *NewProjectHostAdapter::info() { return w->project->projectInfo; }

const QVector<PlcRegisterList> &NewProjectHostAdapter::serialDrivers() const { return w->project->plcDrivers; }

QString NewProjectHostAdapter::localizedProtocolName(const QString &key) const
{
    const QMap<QString, QString> &names = w->project->protocolNames;
    return !englishUi && names.contains(key) ? names.value(key) : key;
}

void NewProjectHostAdapter::showProjectLanguage(const QString &name)
{
    w->languageCombo->clear();
    w->languageCombo->addItem(name);
    w->languageCombo->setEnabled(true);
}

void NewProjectHostAdapter::openNewProject()
{
    w->project->noProject = false;
    w->setModified();
    w->enableProjectActions();
    w->ui->action_copym->setEnabled(false);
    w->projectTree->expandAll();
    w->screenActions->currentSceneIndex = 0;
}

VtlDrawScene *NewProjectHostAdapter::createFirstScreen(const QString &name)
{
    const QString entry = QStringLiteral("%1%2%3").arg(0).arg(0).arg(0) + QLatin1Char(':') + name;
    delete w->treeActions->sceneEntries[0];
    w->treeActions->sceneEntries[0] = new QTreeWidgetItem(w->treeActions->screenNode, QStringList(entry));
    const int before = int(w->project->sceneList.size());
    w->screenActions->createScreenOfModelSize();
    return w->project->sceneList.size() > before ? w->project->sceneList.last() : nullptr;
}

void NewProjectHostAdapter::finishScreens()
{
    w->treeActions->refreshScreenTree();
    w->messageDock->hide();
    w->ui->action_41->setChecked(false);
    w->toolboxDock->show();
    w->ui->action_tool->setChecked(true);
}

VtlDrawScene *NewProjectHostAdapter::createStartScreen(const QString &name)
{
    delete w->treeActions->startScreenEntry;
    w->treeActions->startScreenEntry = new QTreeWidgetItem(w->treeActions->startScreenNode, QStringList(name));
    w->screenActions->createLogoScreenOfModelSize();
    if (w->project->startScene)
        w->project->startScene->sceneName = name;
    return w->project->startScene;
}

void NewProjectHostAdapter::cancelNewProject()
{
    // The command that ran the dialog takes the tree back.
    w->project->setSaved(true);
}
