/*
 * Drives the PLC commands through a real MainWindow: compiling an address, adding, renaming and
 * deleting devices in the project tree, and jumping from result rows to controls. The dialogs are
 * answered by callbacks set in VtlDialogs before a command is triggered, so no user is needed.
 * Window sets up a project with two screens, and the tests then compare the tree, the message
 * panel and the current scene with what the command should have changed.
 */
#include "plc/addrtestfixture.h"
#include "common/testmain.h"
#include "plc/fakecontrol.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "mainwindow/mainwindow.h"
#include "controllers/plc/linkactions.h"
#include "mainwindow/mydockwidget.h"
#include "mainwindow/mytreewidget.h"
#include "controllers/plc/displayaddressuse.h"
#include "controllers/plc/finditemsdlg.h"
#include "plc/addresstext.h"
#include "plc/dialogs/findaddrdlg.h"
#include "plc/dialogs/linkdialogs.h"
#include "project/projectcontext.h"
#include "ui_displayaddressuse.h"
#include "ui_findaddrdlg.h"
#include "ui_mainwindow.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

// The PLC commands as the window hosts them: the catalogue and the default compile context,
// the link commands on the window's tree, and the find and table rows on its message panel.
class TestMainWindowAddresses : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function, also after one that failed half-way, so that an
    // answerer holding references to dead locals does not reach the next test.
    void cleanup();
    void projectContextReachesTheWindow();
    void linkCommandsOnTheTree();
    void rowsLeadToTheirControls();
};

namespace {

// The fixture is declared before the window because members are built in that order: the driver
// files have to be there when MainWindow is constructed, and they are removed after it is gone.
struct Window
{
    AddrFixture fixture;
    MainWindow w;
    VtlDrawScene *s1 = new VtlDrawScene;
    VtlDrawScene *s2 = new VtlDrawScene;
    Window()
    {
        w.project->systemSettings = new SystemSettings;
        w.project->systemParams = new SystemParams;
        w.project->systemParams->plcLinks = AddrFixture::standardLinks();
        w.project->systemParams->plcLinks[0].sLinkName = "COM1";
        s1->sceneName = "画面1";
        s2->sceneName = "Pump";
        w.project->addScene(s1);
        w.project->addScene(s2);
        // The project starts as saved and open, and enableProjectActions comes last because it has
        // to see that state.
        w.project->saved = true;
        w.project->noProject = false;
        w.enableProjectActions();
    }
    // This body runs before w is destroyed, so both pointers are set to null to keep the window's
    // own destruction from meeting deleted settings.
    ~Window()
    {
        delete w.project->systemSettings;
        delete w.project->systemParams;
        w.project->systemSettings = nullptr;
        w.project->systemParams = nullptr;
    }
    // A row without an item gives an empty string instead of being left out, so an index in the
    // list is the row number in the panel.
    QStringList panelRows() const
    {
        QStringList rows;
        for (int r = 0; r < w.messageTable->rowCount(); ++r)
            rows << (w.messageTable->item(r, 0) ? w.messageTable->item(r, 0)->text() : QString());
        return rows;
    }
};

} // namespace

void TestMainWindowAddresses::cleanup()
{
    VtlDialogs::setBoxAnswerer(nullptr);
    VtlDialogs::setDialogAnswerer(nullptr);
}

void TestMainWindowAddresses::projectContextReachesTheWindow()
{
    AddrFixture f;
    QVERIFY(f.ready);
    MainWindow w;
    QCOMPARE(w.project->plcDrivers.size(), 28);
    QVERIFY(w.project->manufacturers.contains("SIEMENS"));
    QVERIFY(!w.project->protocolNames.isEmpty());
    // The window has no system parameters in this test, so the context is told where to get the
    // links; compile needs them to resolve PLC1.
    w.project->context().setLinkSource([] { return AddrFixture::standardLinks(); });
    PlcAddress a;
    QCOMPARE(AddressText::parse(&a, "[PLC1]D10", 1, AddrFixture::standardLinks()), 1);
    compiled_addr out;
    a.compile(out, AddrUseInfo{1, 0, 0, 0, 8}, w.project->context());
    QCOMPARE(w.project->plcAddrTable.size(), 1);
    QCOMPARE(w.project->plcAddrTable.value("PLC1").nAddress, 10);

    // Remembers the row count, so that the message about the unknown device is proved to be one
    // new row, appended at the end.
    const int rows = w.messageTable->rowCount();
    a.sConnectName = "GONE";
    a.compile(out, AddrUseInfo{1, 0, 0, 0, 8}, w.project->context());
    QCOMPARE(w.messageTable->rowCount(), rows + 1);
    QVERIFY(w.messageTable->item(rows, 0)->text().contains("GONE"));
}

void TestMainWindowAddresses::linkCommandsOnTheTree()
{
    Window f;
    QVERIFY(f.fixture.ready);
    MainWindow &w = f.w;
    // The tree is filled by hand and has to agree with the first link of the project, COM1 with
    // PLC1 and S7, because the commands go from the current tree entry to the stored record.
    auto *com1 = new QTreeWidgetItem(w.treeActions->linkNode, {"COM1"});
    new QTreeWidgetItem(com1, {"PLC1"});
    QTreeWidgetItem *s7 = new QTreeWidgetItem(com1, {"S7"});
    w.ui->action_save->setEnabled(false);

    // Deleting the current device entry takes it out of the tree.
    VtlDialogs::setBoxAnswerer([](const VtlDialogs::BoxRequest &) { return int(QMessageBox::Yes); });
    w.projectTree->setCurrentItem(s7);
    w.linkActions->delProtocol();
    QCOMPARE(com1->childCount(), 1);
    QVERIFY(w.ui->action_save->isEnabled());

    // A device added to the current link entry shows under it, expanded.
    VtlDialogs::setDialogAnswerer([](QDialog &d) {
        auto &dlg = static_cast<ProtocolDlg &>(d);
        // One answerer serves two commands. Adding offers PLC12, the first device's name with a 2
        // behind it, and is answered M2; editing shows PLC1 and is answered P9.
        dlg.nameEdit->setText(dlg.nameEdit->text() == "PLC12" ? "M2" : "P9");
        dlg.accept();
        return d.result();
    });
    w.projectTree->setCurrentItem(com1);
    w.linkActions->addProtocol();
    QCOMPARE(com1->childCount(), 2);
    QCOMPARE(com1->child(1)->text(0), QString("M2"));
    QVERIFY(!com1->child(1)->icon(0).isNull());
    QVERIFY(com1->isExpanded());

    // Editing the current device entry renames it.
    w.projectTree->setCurrentItem(com1->child(0));
    w.linkActions->openCurProtocol();
    QCOMPARE(com1->child(0)->text(0), QString("P9"));
    QCOMPARE(w.project->systemParams->plcLinks[0].protocols[0].sDeviceName, QString("P9"));
}

// The find action's rows lead to their controls through the panel; the address table's own
// rows do so too and leave the panel's targets alone.
void TestMainWindowAddresses::rowsLeadToTheirControls()
{
    Window f;
    QVERIFY(f.fixture.ready);
    MainWindow &w = f.w;
    auto *c1 = new FakeControl("LW5", "LW6");
    f.s1->addItem(c1);
    auto *c2 = new FakeControl("LW1");
    f.s2->addItem(c2);

    VtlDialogs::setDialogAnswerer([](QDialog &d) {
        auto &find = static_cast<FindAddrDlg &>(d);
        find.ui->m_addrinputedit->setText("LW1");
        find.ui->checkBox_same->setChecked(true);
        find.ui->m_ok->click();
        return d.result();
    });
    // The dock is hidden and its menu action unchecked first, so that the checks after the search
    // prove that the command itself brings the panel up.
    w.messageDock->hide();
    w.ui->action_41->setChecked(false);
    w.ui->action_address_find->trigger();
    QCOMPARE(f.panelRows(), (QStringList{"正在查找 'LW1'...", "位置: Pump-开关监视地址LW1", "1 个结果被找到"}));
    QVERIFY(!w.messageDock->isHidden());
    QVERIFY(w.ui->action_41->isChecked());

    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        auto &table = static_cast<DisplayAddressUse &>(d);
        // Row 1 of the address table is LW6, the second address of c1 on the first screen. Row 1
        // of the panel belongs to c2 on the second one, so a mix-up of the two target lists would
        // lead to the wrong control.
        table.ui->m_table->cellDoubleClicked(1, 0);
        return int(QDialog::Rejected);
    });
    // Starts on the second screen, since a jump to scene 0 would prove nothing from scene 0.
    w.screenActions->currentSceneIndex = 1;
    w.ui->action_address_table->trigger();
    QCOMPARE(w.screenActions->currentSceneIndex, 0);
    QVERIFY(c1->isSelected());

    w.MsgOutputListDoubleClicked(1, 0);
    QCOMPARE(w.screenActions->currentSceneIndex, 1);
    QVERIFY(c2->isSelected());

    // The control table lists each control with its addresses; a row leads to its control.
    QStringList addresses;
    QString title;
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        // A dynamic_cast to a reference throws if another dialog was opened, where a static_cast
        // would go on with the wrong type.
        auto &table = dynamic_cast<Vtl_FindItemsDlg &>(d);
        title = table.windowTitle();
        for (int row = 0; row < table.table()->rowCount(); ++row)
            addresses << table.table()->item(row, 3)->text();
        table.table()->cellDoubleClicked(0, 0);
        return int(QDialog::Rejected);
    });
    w.ui->action_items_table->trigger();
    QCOMPARE(title, QString("控件一览表"));
    QCOMPARE(addresses, (QStringList{"LW5, LW6", "LW1"}));
    QCOMPARE(w.screenActions->currentSceneIndex, 0);
    QVERIFY(c1->isSelected());
}

VTL_TEST_MAIN(TestMainWindowAddresses)
#include "tst_mainwindowaddresses.moc"
