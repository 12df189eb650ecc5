#include "plc/addrtestfixture.h"
#include "mainwindow/mainwindow.h"
#include "project/projectcontexts.h"
#include "core/vtldialogs.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

// The address services as the main window offers them: the check of an address line edit,
// the default compile context (its links, plcAddrTable, message panel) and the catalogue.
class TestMainWindowAddresses : public QObject
{
    Q_OBJECT
private slots:
    void checkAddressEdit();
    void defaultContextUsesTheMainWindow();
};

void TestMainWindowAddresses::checkAddressEdit()
{
    AddrFixture f;
    QVERIFY(f.ready);
    MainWindow w;
    QCOMPARE(w.plcDrivers.size(), 28);
    QVERIFY(w.manufacturers.contains("SIEMENS"));
    QVERIFY(!w.protocolNames.isEmpty());
    ProjectContexts::setLinkSource([] { return AddrFixture::standardLinks(); });

    QStringList shown, buttons;
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) {
        shown << r.title + "|" + r.text;
        buttons << r.buttonTexts;
        return 0;
    });
    QLineEdit edit;
    edit.setText("LB4096");
    PlcAddress a;
    QVERIFY(!w.checkAddressEdit(&a, "地址", &edit, 0));
    QCOMPARE(shown, QStringList{"VantrelStudio|地址地址值超出范围！"});
    QCOMPARE(buttons, QStringList{"确定"});
    QCOMPARE(edit.selectedText(), QString("LB4096"));
    QVERIFY(a == PlcAddress());

    edit.setText("[plc1]D10");
    QVERIFY(w.checkAddressEdit(&a, "地址", &edit, 1));
    QCOMPARE(edit.text(), QString("[plc1]D10"));
    QCOMPARE(int(a.bWordAddr), 1);
    QCOMPARE(a.sConnectName, QString("plc1"));
    QCOMPARE(shown.size(), 1);
    VtlDialogs::setBoxAnswerer(nullptr);
    ProjectContexts::setLinkSource(nullptr);
}

void TestMainWindowAddresses::defaultContextUsesTheMainWindow()
{
    AddrFixture f;
    QVERIFY(f.ready);
    MainWindow w;
    ProjectContexts::setLinkSource([] { return AddrFixture::standardLinks(); });
    PlcAddress a;
    QCOMPARE(w.parseAddressText(&a, "[PLC1]D10", 1), 1);
    compiled_addr out;
    a.compile(out, AddrUseInfo{1, 0, 0, 0, 8});
    QCOMPARE(w.plcAddrTable.size(), 1);
    QCOMPARE(w.plcAddrTable.value("PLC1").nAddress, 10);

    const int rows = w.messageTable->rowCount();
    a.sConnectName = "GONE";
    a.compile(out, AddrUseInfo{1, 0, 0, 0, 8});
    QCOMPARE(w.messageTable->rowCount(), rows + 1);
    QVERIFY(w.messageTable->item(rows, 0)->text().contains("GONE"));
    ProjectContexts::setLinkSource(nullptr);
}

QTEST_MAIN(TestMainWindowAddresses)
#include "tst_mainwindowaddresses.moc"
