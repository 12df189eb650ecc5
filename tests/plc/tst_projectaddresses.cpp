#include "plc/addrtestfixture.h"
#include "core/globals.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/safewrite.h"
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "items/qitemgroup.h"
#include "controls/switch/switchitem.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mytreewidget.h"
#include "plc/dialogs/displayaddressuse.h"
#include "plc/dialogs/findaddrdlg.h"
#include "plc/dialogs/linkdialogs.h"
#include "ui_displayaddressuse.h"
#include "ui_findaddrdlg.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

// The project-wide address and text use: the index, device rename and delete in the tree,
// find and replace, and the address usage table.
class TestProjectAddresses : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void indexListsControlsAndSettings();
    void deviceRenameAndDelete();
    void linkPositionsOutsideTheList();
    void findAddressesAndJump();
    void replaceTexts();
    void usageTableFiltersAndJumps();
    void usageTableExportImport();
    void importRefusesShortFiles();
};

namespace {

// A control with two addresses and a text per language, as the panel controls report them.
class FakeControl : public QItemGroup
{
public:
    PlcAddress a, b;
    QStringList texts{"Start", "启动"};
    explicit FakeControl(const QString &first, const QString &second = QString())
    {
        a.sShowAddr = first;
        b.sShowAddr = second;
        setFlag(QGraphicsItem::ItemIsSelectable, true);   // as a placed control is
    }
    QVector<AddressRef> addressList() override
    {
        QVector<AddressRef> list{{&a, QStringLiteral("开关监视地址"), 0}};
        if (!b.sShowAddr.isEmpty())
            list.append({&b, QStringLiteral("开关写入地址"), 0});
        return list;
    }
    ItemTextList textList() override
    {
        ItemTextList t;
        t.sName = QStringLiteral("开关");
        for (int i = 0; i < texts.size(); ++i) {
            t.languageIndexes << i;
            t.stateIndexes << 0;
            t.stateLabels << QStringLiteral("状态0");
            t.texts << texts.at(i);
        }
        return t;
    }
    void replaceText(int index, int, const QString &text) override
    {
        if (index >= 0 && index < texts.size())
            texts[index] = text;
    }
};

struct ProjectFixture
{
    AddrFixture fixture;
    MainWindow w;
    VtlDrawScene *s1 = nullptr;
    VtlDrawScene *s2 = nullptr;
    ProjectFixture()
    {
        w.systemSettings = new SystemSettings;
        w.systemParams = new SystemParams;
        w.systemParams->plcLinks = AddrFixture::standardLinks();
        w.systemParams->plcLinks[0].sLinkName = "COM1";
        w.systemParams->plcLinks[1].sLinkName = "COM2";
        w.systemParams->languageNames = {"中文", "English"};
        s1 = new VtlDrawScene(&w);
        s1->sceneName = "画面1";
        s2 = new VtlDrawScene(&w);
        s2->sceneName = "Pump";
        w.sceneList = {s1, s2};
        w.saved = true;
    }
    ~ProjectFixture()
    {
        w.sceneList.clear();
        delete s1;
        delete s2;
        delete w.systemSettings;
        delete w.systemParams;
        w.systemSettings = nullptr;
        w.systemParams = nullptr;
    }
    FakeControl *add(VtlDrawScene *scene, const QString &first, const QString &second = QString())
    {
        auto *c = new FakeControl(first, second);
        scene->addItem(c);
        return c;
    }
    QStringList panelRows() const
    {
        QStringList rows;
        for (int r = 0; r < w.messageTable->rowCount(); ++r)
            rows << (w.messageTable->item(r, 0) ? w.messageTable->item(r, 0)->text() : QString());
        return rows;
    }
    // Runs the find command with the dialog filled in as given.
    void find(const QString &text, int type, bool wholeText = false, bool matchCase = false, const QString &with = QString())
    {
        VtlDialogs::setDialogAnswerer([&](QDialog &d) {
            auto &f = static_cast<FindAddrDlg &>(d);
            f.ui->m_addrinputedit->setText(text);
            f.ui->checkBox_same->setChecked(wholeText);
            f.ui->m_nocasecheck->setChecked(matchCase);
            (type == 0 ? f.ui->radioButton_1 : type == 1 ? f.ui->radioButton_2 : f.ui->radioButton_3)->click();
            f.ui->replaceEdit->setText(with);
            f.ui->m_ok->click();
            return d.result();
        });
        w.OnFindAddressDlg();
        VtlDialogs::setDialogAnswerer(nullptr);
    }
    QStringList tableRows(DisplayAddressUse &d) const
    {
        QStringList rows;
        for (int r = 0; r < d.ui->m_table->rowCount(); ++r)
            rows << d.ui->m_table->item(r, 0)->text() + "|" + d.ui->m_table->item(r, 1)->text() + "|"
                    + d.ui->m_table->item(r, 2)->text();
        return rows;
    }
};

PlcAddress parsed(MainWindow &w, const QString &text, int kind)
{
    PlcAddress a;
    const int code = w.parseAddressText(&a, text, kind);
    Q_ASSERT(code == 1);
    return a;
}

} // namespace

void TestProjectAddresses::cleanup()
{
    VtlDialogs::setBoxAnswerer(nullptr);
    VtlDialogs::setDialogAnswerer(nullptr);
    englishUi = false;
}

void TestProjectAddresses::indexListsControlsAndSettings()
{
    ProjectFixture p;
    QVERIFY(p.fixture.ready);
    p.w.buildAddressUsage();
    QVERIFY(p.w.addressUsage.isEmpty());

    FakeControl *top = p.add(p.s2, "LW1", "LB2");
    // Inside a group of items a control is in neither index.
    auto *group = new QItemGroup;
    p.s1->addItem(group);
    auto *inner = new FakeControl("LW9");
    inner->setParentItem(group);
    SystemSettings &s = *p.w.systemSettings;
    s.clock.bWriteToPLC = true;
    s.clock.bReadFromPLC = true;
    s.clock.writeSync.nTriggerType = 1;
    s.vHisdatalog.resize(1);
    s.vRecipe.resize(1);
    s.vRecipe[0].sRecipeName = "R1";
    s.vRecipe[0].bRRecipeFromPlc = true;
    p.w.systemParams->globalMacros.resize(3);
    p.w.systemParams->globalMacros[0].bAddrControl = true;
    p.w.systemParams->globalMacros[2].bAddrControl = true;
    MacroRecord macro;
    macro.sName = "m1";
    macro.variables.resize(1);
    macro.variables[0].sName = "v";
    p.w.macros = {macro};
    p.s1->macroTriggers.resize(3);
    p.s1->macroTriggers[1].bExtraFlag = true;
    p.w.buildAddressUsage();
    QCOMPARE(p.w.addressUsage.size(), 2);
    QCOMPARE(p.w.addressUsage[0]->pItem, static_cast<QGraphicsItem *>(top));
    QCOMPARE(p.w.addressUsage[0]->nSceneIndex, 1);
    QStringList labels;
    for (const AddressRef &use : p.w.addressUsage[1]->uses)
        labels << use.sLabel;
    QCOMPARE(labels, (QStringList{"时钟写入控制地址", "时钟写入触发地址", "数据采样控制采样地址",
                                  "宏指令: m1 变量: v 地址: ", "全局宏0控制地址", "全局宏2控制地址", "画面1宏指令1控制地址",
                                  "配方：R1从PLC读取配方地址"}));
    QCOMPARE(p.w.addressUsage[1]->uses[4].pAddress, &p.w.systemParams->globalMacros[0].controlAddr);

    // The text index has every control, also one without texts, then the two alarm tables.
    p.w.clearAddressUsage();
    s.bitAlarm.vAlarm = {BitAlarmEntry{true, "Overheat"}};
    p.w.buildTextUsage();
    QCOMPARE(p.w.addressUsage.size(), 4);
    QCOMPARE(p.w.textUsage.size(), 4);
    QCOMPARE(p.w.textUsage[2].sName, QString("数位地址报警:"));
    QCOMPARE(p.w.textUsage[2].stateLabels, QVector<QString>{"数位地址报警:0"});
    QCOMPARE(p.w.textUsage[3].texts.size(), 0);
    p.w.clearAddressUsage();
}

void TestProjectAddresses::deviceRenameAndDelete()
{
    ProjectFixture p;
    QVERIFY(p.fixture.ready);
    FakeControl *c = p.add(p.s1, "[PLC1]D100", "[plc1]D100");
    c->a = parsed(p.w, "[PLC1]D100", 1);
    p.w.systemSettings->clock.bWriteToPLC = true;
    p.w.systemSettings->clock.writeSync.sAddr = parsed(p.w, "[PLC1]D100", 1);
    auto *sw = new SwitchItem;
    WordOperation op;
    op.addrWrite = parsed(p.w, "[PLC1]D100", 1);
    sw->setWordOperation(op);
    p.s2->addItem(sw);

    auto *com1 = new QTreeWidgetItem(p.w.linkNode, {"COM1"});
    new QTreeWidgetItem(com1, {"PLC1"});
    QTreeWidgetItem *s7 = new QTreeWidgetItem(com1, {"S7"});
    p.w.projectTree->setCurrentItem(com1->child(0));

    VtlDialogs::setDialogAnswerer([](QDialog &d) {
        auto &dlg = static_cast<ProtocolDlg &>(d);
        dlg.nameEdit->setText("P2");
        dlg.accept();
        return d.result();
    });
    p.w.openCurProtocol();
    QCOMPARE(com1->child(0)->text(0), QString("P2"));
    QCOMPARE(p.w.systemParams->plcLinks[0].protocols[0].sDeviceName, QString("P2"));
    QCOMPARE(c->a.sShowAddr, QString("[P2]D100"));
    QCOMPARE(c->a.sConnectName, QString("P2"));
    QCOMPARE(c->b.sShowAddr, QString("[plc1]D100"));
    QCOMPARE(p.w.systemSettings->clock.writeSync.sAddr.sShowAddr, QString("[P2]D100"));
    QCOMPARE(sw->wordOp.addrWrite.sShowAddr, QString("[P2]D100"));
    QVERIFY(!p.w.saved);

    // Another device's name is refused.
    QStringList boxes;
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) {
        boxes << r.text;
        return int(r.text == "是否确定删除协议" ? QMessageBox::Yes : QMessageBox::Ok);
    });
    VtlDialogs::setDialogAnswerer([](QDialog &d) {
        auto &dlg = static_cast<ProtocolDlg &>(d);
        dlg.nameEdit->setText("s7");
        dlg.accept();
        return d.result();
    });
    p.w.openCurProtocol();
    QCOMPARE(boxes, QStringList{"设备名称已存在"});
    QCOMPARE(p.w.systemParams->plcLinks[0].protocols[0].sDeviceName, QString("P2"));

    // COM1's first device stays; its second goes, and the addresses naming it stay.
    boxes.clear();
    p.w.delProtocol();
    QCOMPARE(boxes, QStringList{"第一条协议不能删除"});
    p.w.projectTree->setCurrentItem(s7);
    boxes.clear();
    p.w.delProtocol();
    QCOMPARE(boxes, QStringList{"是否确定删除协议"});
    QCOMPARE(com1->childCount(), 1);
    QCOMPARE(p.w.systemParams->plcLinks[0].protocols.size(), 1);
    p.w.projectTree->setCurrentItem(com1->child(0));
    boxes.clear();
    p.w.delProtocol();
    QCOMPARE(boxes, QStringList{"唯一一条协议不能删除"});
    QCOMPARE(p.w.systemParams->plcLinks[0].protocols.size(), 1);
}

void TestProjectAddresses::linkPositionsOutsideTheList()
{
    ProjectFixture p;
    int opened = 0;
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        ++opened;
        auto &dlg = static_cast<NewPLCCtrl &>(d);
        dlg.baudCombo->setCurrentText("19200");
        dlg.accept();
        return d.result();
    });
    for (const char *name : {"以太网", "网络", "CAN总线", "COM9"})
        p.w.openLink(QString::fromUtf8(name));
    QCOMPARE(opened, 0);
    QVERIFY(p.w.saved);

    p.w.openLink("COM2");
    QCOMPARE(opened, 1);
    QCOMPARE(p.w.systemParams->plcLinks[1].nBaudRate, 19200);
    QCOMPARE(p.w.systemParams->plcLinks[1].protocols.size(), 4);
    QVERIFY(!p.w.saved);
}

void TestProjectAddresses::findAddressesAndJump()
{
    ProjectFixture p;
    FakeControl *c1 = p.add(p.s1, "LW1");
    p.add(p.s2, "LW10", "LW2");
    p.find("LW1", 0);
    QCOMPARE(p.panelRows(), (QStringList{"正在查找 'LW1'...", "位置: 画面1-开关监视地址LW1",
                                         "位置: Pump-开关监视地址LW10", "2 个结果被找到"}));
    p.find("lw1", 0, true, true);
    QCOMPARE(p.panelRows().last(), QString("没有找到地址 'lw1'."));
    p.find("lw1", 0, true, false);
    QCOMPARE(p.panelRows().size(), 3);

    p.w.currentSceneIndex = 1;
    p.w.MsgOutputListDoubleClicked(1, 0);
    QCOMPARE(p.w.currentSceneIndex, 0);
    QVERIFY(c1->isSelected());

    // After the control is deleted its row leads nowhere.
    p.w.currentSceneIndex = 1;
    delete c1;
    p.w.MsgOutputListDoubleClicked(1, 0);
    QVERIFY(p.s1->selectedItems().isEmpty());
    QVERIFY(p.w.saved);
}

void TestProjectAddresses::replaceTexts()
{
    ProjectFixture p;
    FakeControl *c = p.add(p.s1, "LW1");
    SystemSettings &s = *p.w.systemSettings;
    s.bitAlarm.vAlarm = {BitAlarmEntry{true, "Start"}, BitAlarmEntry{true, "Start pump"}};
    s.condAlarm.vAlarm.resize(1);
    s.condAlarm.vAlarm[0].levels[2].sMessage = "Start";
    s.vRecipe.resize(1);
    s.vRecipe[0].sRecipeName = "Start";

    // Cancelled: nothing happens.
    VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
    const QStringList before = p.panelRows();
    p.w.OnFindAddressDlg();
    QCOMPARE(p.panelRows(), before);

    p.find("Start", 1);
    QCOMPARE(p.panelRows().last(), QString("4 个结果被找到"));
    QVERIFY(p.panelRows().contains("位置: 画面1-开关-语言:中文-状态0-文本内容:Start"));
    QVERIFY(p.w.saved);

    p.find("Start", 2, false, false, "Go");
    QCOMPARE(p.panelRows().last(), QString("3 个结果被替换"));
    QCOMPARE(c->texts, (QStringList{"Go", "启动"}));
    QCOMPARE(s.bitAlarm.vAlarm[0].sMessage, QString("Go"));
    QCOMPARE(s.bitAlarm.vAlarm[1].sMessage, QString("Start pump"));
    QCOMPARE(s.condAlarm.vAlarm[0].levels[2].sMessage, QString("Go"));
    QCOMPARE(s.vRecipe[0].sRecipeName, QString("Start"));
    QVERIFY(!p.w.saved);

    p.w.saved = true;
    p.find("Nothing", 2, false, false, "X");
    QCOMPARE(p.panelRows().last(), QString("没有找到文本 'Nothing'."));
    QVERIFY(p.w.saved);
}

void TestProjectAddresses::usageTableFiltersAndJumps()
{
    ProjectFixture p;
    FakeControl *c1 = p.add(p.s1, "LW0", "LB0");
    p.add(p.s2, "lw5");
    p.w.systemSettings->panelStatus.bCurSceneId = true;
    p.w.systemSettings->panelStatus.sSceneAddr = parsed(p.w, "LW0", 1);
    for (PlcAddress *a : {&c1->a, &c1->b})
        *a = parsed(p.w, a->sShowAddr, a->sShowAddr.startsWith("LB") ? 0 : 1);
    static_cast<FakeControl *>(p.s2->items().first())->a = parsed(p.w, "lw5", 1);

    DisplayAddressUse d(&p.w);
    QCOMPARE(d.size(), QSize(614, 513));
    QCOMPARE(p.tableRows(d), (QStringList{"画面1|开关监视地址|LW0", "画面1|开关写入地址|LB0", "Pump|开关监视地址|lw5",
                                          "工程管理器|数据控制-当前画面编号 地址|LW0"}));
    d.ui->m_radio2->click();
    d.ui->m_sheetcmb->setCurrentText("Pump");
    QCOMPARE(p.tableRows(d), QStringList{"Pump|开关监视地址|lw5"});

    d.ui->m_radio3->click();
    QCOMPARE(d.ui->keyCombox->count(), 3);   // LW, LB, lw
    QCOMPARE(d.ui->keyCombox->currentText(), QString("LW"));
    QCOMPARE(p.tableRows(d).size(), 3);
    d.ui->showType->setCurrentIndex(1);
    d.ui->label_2->setText("0");
    QCOMPARE(p.tableRows(d), (QStringList{"画面1|开关监视地址|LW0", "画面1|开关写入地址|LB0",
                                          "工程管理器|数据控制-当前画面编号 地址|LW0"}));

    // A jump selects the control on its screen; a project-wide row and a deleted control do nothing.
    d.ui->m_table->cellDoubleClicked(2, 0);
    QCOMPARE(p.w.currentSceneIndex, 0);
    d.ui->m_radio1->click();
    p.w.currentSceneIndex = 1;
    d.ui->m_table->cellDoubleClicked(0, 0);
    QCOMPARE(p.w.currentSceneIndex, 0);
    QVERIFY(c1->isSelected());
    p.w.currentSceneIndex = 1;
    d.ui->m_table->cellDoubleClicked(3, 0);
    QCOMPARE(p.w.currentSceneIndex, 1);
    delete c1;
    d.ui->m_table->cellDoubleClicked(0, 0);
    QCOMPARE(p.w.currentSceneIndex, 1);
}

void TestProjectAddresses::usageTableExportImport()
{
    ProjectFixture p;
    p.s1->sceneName = "A,B";
    FakeControl *c = p.add(p.s1, "", "");
    c->a = parsed(p.w, "[PLC1]D100", 1);
    c->a.nLength = 4;
    c->b = parsed(p.w, "LB7", 0);
    p.w.systemSettings->panelStatus.bCurSceneId = true;
    // A device whose name holds "LB": its addresses stay words.
    p.w.systemParams->plcLinks[1].protocols[3].sDeviceName = "PLB1";
    p.w.systemSettings->panelStatus.sSceneAddr = parsed(p.w, "[PLB1]D100", 1);
    const PlcAddress a = c->a, b = c->b, s = p.w.systemSettings->panelStatus.sSceneAddr;

    DisplayAddressUse d(&p.w);
    const QString file = p.fixture.env.path("address.csv");
    QVERIFY(d.exportTo(file));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("\"A,B\""));
    f.close();
    VtlDialogs::setBoxAnswerer([](const VtlDialogs::BoxRequest &r) -> int { qFatal("%s", qPrintable(r.text)); });
    QVERIFY(d.importFrom(file));
    QVERIFY(c->a == a);
    QVERIFY(c->b == b);
    QVERIFY(p.w.systemSettings->panelStatus.sSceneAddr == s);
    QCOMPARE(c->a.nLength, 4);
    QVERIFY(p.w.saved);

    // A word text for a bit use turns it into a word address, and the project is modified.
    QVERIFY(safeWriteFile(file, "h\nx,l1,[PLC1]D100\nx,l2,LW10\nx,l3,[PLB1]D100\n"));
    QVERIFY(d.importFrom(file));
    QCOMPARE(c->b.sShowAddr, QString("LW10"));
    QCOMPARE(int(c->b.bWordAddr), 1);
    QCOMPARE(d.ui->m_table->item(1, 1)->text(), QString("l2"));
    QVERIFY(!p.w.saved);
}

void TestProjectAddresses::importRefusesShortFiles()
{
    ProjectFixture p;
    FakeControl *c = p.add(p.s1, "", "");
    c->a = parsed(p.w, "LW1", 1);
    c->b = parsed(p.w, "LB1", 0);
    DisplayAddressUse d(&p.w);
    QStringList boxes;
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) {
        boxes << r.title + "|" + r.text;
        return 0;
    });
    const QString file = p.fixture.env.path("address.csv");
    QVERIFY(safeWriteFile(file, "h\nx,l1,LW2\n"));
    QVERIFY(!d.importFrom(file));
    QVERIFY(safeWriteFile(file, "h\nx,l1,LW2\nLB3\n"));
    QVERIFY(!d.importFrom(file));
    QCOMPARE(c->a.sShowAddr, QString("LW1"));
    QVERIFY(safeWriteFile(file, "h\nx,l1,LW2\nx,l2,LB9999\n"));
    QVERIFY(!d.importFrom(file));
    QCOMPARE(boxes.size(), 3);
    QCOMPARE(boxes.last(), QString("格式出错|LB9999地址格式出错"));
    QCOMPARE(c->a.sShowAddr, QString("LW2"));
    QCOMPARE(c->b.sShowAddr, QString("LB1"));
    QVERIFY(!p.w.saved);
}

QTEST_MAIN(TestProjectAddresses)
#include "tst_projectaddresses.moc"
