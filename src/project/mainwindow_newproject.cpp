// The new-project command: the project reset and the new-project dialog, and the first
// device of the link the dialog chose.
#include "mainwindow/mainwindow.h"

#include <QComboBox>
#include <QDebug>
#include <QProcess>
#include <QScrollBar>
#include <QGraphicsView>
#include <QTabWidget>
#include <QTreeWidgetItem>

#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "mainwindow/mydockwidget.h"
#include "mainwindow/mytreewidget.h"
#include "newproject/newprojecthost.h"
#include "newproject/qnewprodlgex.h"
#include "transfer/transferactions.h"
#include "ui_mainwindow.h"

namespace {

const char *const kLinkIcon = ":/tree/images/tree/com.ico";

// Gives the new-project dialog access to the main window through the NewProjectHost interface. It
// keeps a plain pointer to the window and owns nothing; createprodlg creates it on the stack for
// one run of the dialog.
class MainWindowNewProjectHost : public NewProjectHost
{
public:
    explicit MainWindowNewProjectHost(MainWindow *w) : w(w) {}

    // Read from the window at the time of the call, so the dialog gets the objects that
    // resetProjectData has just created.
    SystemParams *params() override { return w->systemParams; }
    ProjectInfo *info() override { return w->projectInfo; }
    const QVector<PlcRegisterList> &serialDrivers() const override { return w->plcDrivers; }
    QString localizedProtocolName(const QString &key) const override
    {
        // The English interface shows the key itself, and so does the Chinese one for a key that
        // has no entry in the map.
        return !englishUi && w->protocolNames.contains(key) ? w->protocolNames.value(key) : key;
    }
    void showProjectLanguage(const QString &name) override
    {
        w->languageCombo->clear();
        w->languageCombo->addItem(name);
        w->languageCombo->setEnabled(true);
    }
    void openNewProject() override
    {
        w->treeActive = true;
        w->noProject = false;
        w->setModified();
        w->enableProjectActions();
        // Comes after enableProjectActions, so this action ends up disabled whatever that call did
        // to it.
        w->ui->action_copym->setEnabled(false);
        w->projectTree->expandAll();
        w->currentSceneIndex = 0;
    }
    VtlDrawScene *createFirstScreen(const QString &name) override
    {
        // The three zeros are joined in front of the name: "Main" becomes "000:Main".
        const QString entry = QStringLiteral("%1%2%3").arg(0).arg(0).arg(0) + QLatin1Char(':') + name;
        // Deleting a tree item also takes it out of its parent. The slot is refilled at once, so
        // it never keeps a dead pointer.
        delete w->sceneEntries[0];
        w->sceneEntries[0] = new QTreeWidgetItem(w->screenNode, QStringList(entry));
        // The count before the call shows whether a screen was really added; if the list did not
        // grow, the caller gets null instead of some older scene.
        const int before = int(w->sceneList.size());
        w->createScreenOfModelSize();
        return w->sceneList.size() > before ? w->sceneList.last() : nullptr;
    }
    void finishScreens() override
    {
        w->previewsActive = true;
        w->refreshScreenTree();
        w->messageDock->hide();
        w->ui->action_41->setChecked(false);
        w->toolboxDock->show();
        w->ui->action_tool->setChecked(true);
    }
    VtlDrawScene *createStartScreen(const QString &name) override
    {
        delete w->startScreenEntry;
        w->startScreenEntry = new QTreeWidgetItem(w->startScreenNode, QStringList(name));
        w->createLogoScreenOfModelSize();
        return w->startScene;
    }
    void cancelNewProject() override
    {
        // closeProject asks about saving whenever this flag is false, so an abandoned new project
        // has to count as saved.
        w->treeActive = false;
        w->saved = true;
    }

private:
    MainWindow *w;
};

// takeChildren detaches the entries before they are deleted, and their own children go with them.
// The node itself stays for new entries.
void dropLinkEntries(QTreeWidgetItem *linkNode)
{
    if (linkNode)
        qDeleteAll(linkNode->takeChildren());
}

} // namespace

// Puts the window's records back to those of an empty project; both the new and the open command
// go through it. Afterwards systemSettings, systemParams and projectInfo are fresh, non-null
// objects, and pointers to the old ones taken before the call are dead. A save question must
// therefore come earlier, since saveProject still needs the old projectInfo.
void MainWindow::resetProjectData()
{
    transferActions->dropSimulator();
    // Scenes of an earlier project (a close keeps them) go with its records.
    if (!sceneList.isEmpty() || startScene)
        reTree_ScreenAndWindow();
    delete systemSettings;
    systemSettings = new SystemSettings;
    projectVersion = kProjectVersion;
    delete systemParams;
    systemParams = new SystemParams;
    systemParams->linkSettings.append(LinkSetting());
    dropLinkEntries(linkNode);
    // The position in plcLinks and the child position under linkNode must agree: 0 is COM1 and 1
    // is COM2. createprodlg uses one index for both, which is why the old tree entries are dropped
    // before this loop. Without a tree node the two records are still made.
    for (int n = 0; n < 2; ++n) {
        PlcLink link;
        link.nLinkNo = n;
        link.sLinkName = n == 0 ? tr("COM1") : tr("COM2");
        link.nPort = n;
        if (linkNode) {
            auto *entry = new QTreeWidgetItem(linkNode, QStringList(link.sLinkName));
            entry->setIcon(0, QIcon(QString::fromLatin1(kLinkIcon)));
        }
        systemParams->plcLinks.append(link);
    }
    setWindowTitle(QStringLiteral("VantrelStudio"));
    delete projectInfo;
    projectInfo = new ProjectInfo;
    macros.clear();
    macroVariableList.clear();
    itemIdList.clear();
    loadedVersion = kProjectVersion;
    // A save-as target belongs to the project it was chosen for.
    saveAsTarget.clear();
    saveAsPending = false;
}

namespace {

// Call it after resetProjectData, so that the names come from the new SystemParams. With no names
// the box stays empty and its index is -1.
void refillLanguageBox(MainWindow *w)
{
    w->languageCombo->clear();
    for (const QString &name : std::as_const(w->systemParams->languageNames))
        w->languageCombo->addItem(name);
    w->languageCombo->setEnabled(true);
    w->languageCombo->setCurrentIndex(0);
}

} // namespace

// Settles the fate of the current project, resets the data, runs the dialog and then builds the
// first device from what projectInfo holds. The dialog works on the live systemParams and
// projectInfo through the host, so the reset has to come before it.
void MainWindow::createprodlg()
{
    if (compiling)
        return;
    screenTabs->clear();
    if (treeActive) {
        if (!saved) {
            const int answer = VtlDialogs::ask(this, QMessageBox::Information, englishUi ? tr("Prompt") : tr("提示"),
                                               englishUi ? tr("Is Save The Current Project ?") : tr("是否保存当前工程"),
                                               QMessageBox::Ok | QMessageBox::No | QMessageBox::Cancel);
            // Ok saves first and No drops the changes; any other answer ends the command before
            // the data is reset.
            if (answer == QMessageBox::Ok) {
                // A project that could not be saved is kept open rather than lost.
                if (!saveProject())
                    return;
            } else if (answer != QMessageBox::No) {
                return;
            }
        }
        clearTree();
        noProject = true;
        treeActive = false;
        enableProjectActions();
        reTree_ScreenAndWindow();
        clearMessage();
        currentSceneIndex = 0;
        setWindowTitle(QStringLiteral("VantrelStudio"));
        resetProjectData();
        refillLanguageBox(this);
    } else {
        clearTree();
        resetProjectData();
        refillLanguageBox(this);
        treeActive = true;
    }

    // Declared before the dialog, so it is destroyed after it and the dialog's pointer to it stays
    // valid throughout.
    MainWindowNewProjectHost host(this);
    qNewProDlgEx dialog(&host, this);
    if (VtlDialogs::execDialog(dialog) != QDialog::Accepted) {
        // resetProjectData has already put COM1 and COM2 into the tree, so a cancelled dialog must
        // take them out again. With treeActive false, the next new-project command skips the save
        // question.
        dropLinkEntries(linkNode);
        treeActive = false;
        return;
    }

    PlcProtocol device;
    device.sDeviceName = projectInfo->sPortField;
    const QString makerText = projectInfo->sPortChoice1;
    // The maker is cut at the last parenthesis to get the plain key that is compared with
    // sMakerKey: "MODBUS(text)" gives "MODBUS", and a text without a parenthesis is used whole.
    const int paren = int(makerText.lastIndexOf(QLatin1Char('(')));
    device.sMaker = paren < 0 ? makerText : makerText.left(paren);
    device.sProtocol = projectInfo->sPortChoice2;
    // These values hold when the catalogue has no matching driver; a match below replaces the six
    // numbers with the driver's own defaults.
    device.nStation = 1;
    device.nTimeout = 1000;
    device.nMaxLength = 32;
    device.nRetry = 3;
    device.nInterval = 10;
    device.nCycleTime = 1;
    device.driver = PlcDriverInfo();
    for (const PlcRegisterList &maker : std::as_const(plcDrivers)) {
        // Maker and driver names must match exactly, including case.
        if (maker.sMakerKey != device.sMaker)
            continue;
        for (const PlcDriverInfo &d : maker.drivers) {
            if (d.sDriverName != device.sProtocol)
                continue;
            device.driver = d;
            device.nStation = d.DefaultStation;
            device.nTimeout = d.DefaultTimeout;
            device.nMaxLength = d.DefaultMaxRwLen;
            device.nRetry = d.DefaultRetryTimes;
            device.nInterval = d.DefaultIntervalTime;
            device.nCycleTime = d.DefaultCollectRate;
            break;
        }
        // Ends the search at the first maker with this key, even if none of its drivers matched;
        // the inner break leaves just the driver loop.
        break;
    }
    device.sExtraText1 = QStringLiteral("192.168.1.100");
    device.nExtraValue1 = 12345;
    device.bExtraFlag = false;
    device.nExtraValue2 = 0;
    device.sExtraText2 = QStringLiteral("LW0");

    const QString port = projectInfo->sPortName;
    // A port other than COM1 or COM2 gives -1, and the device is then added to no link.
    const int linkIndex = port == QLatin1String("COM1") ? 0 : port == QLatin1String("COM2") ? 1 : -1;
    if (linkIndex >= 0 && linkIndex < systemParams->plcLinks.size()) {
        // The tree entry and the record are handled apart: the device is stored in plcLinks even
        // if the tree has no entry to show it under.
        if (linkNode && linkNode->childCount() > linkIndex) {
            QTreeWidgetItem *entry = linkNode->child(linkIndex);
            auto *child = new QTreeWidgetItem(entry, QStringList(device.sDeviceName));
            child->setIcon(0, QIcon(QString::fromLatin1(kLinkIcon)));
            entry->setExpanded(true);
        }
        systemParams->plcLinks[linkIndex].protocols.append(device);
        // Receives just the link's index, so the device has to be in the list before this call.
        applyDriverDefaultsToLink(linkIndex);
    }
    const QString ports = systemParams->sComPortsText;
    // A port missing from the text is greyed out: with "COM1" alone, the COM2 entry is disabled.
    for (int i = 0; linkNode && i < 2 && i < linkNode->childCount(); ++i)
        linkNode->child(i)->setDisabled(!ports.contains(i == 0 ? QLatin1String("COM1") : QLatin1String("COM2")));

    refreshScreenTabs();
    if (editView) {
        editView->horizontalScrollBar()->setValue(1);
        editView->verticalScrollBar()->setValue(1);
    }
    if (resolutionEdit)
        resolutionEdit->setText(systemParams->sResolutionText);
    qDebug() << "bExist !!!" << systemParams->sResolutionText;
    needsCompile = true;
}
