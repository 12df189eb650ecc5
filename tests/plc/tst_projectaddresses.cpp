/*
 * Tests the address and text functions that span a whole project, with a TestPlcHost standing in
 * for the window: the index of addresses and texts, the link and device commands, find and
 * replace, the control table, and the usage table with its CSV export and import. ProjectFixture
 * owns the project and the two command objects. The commands change the project directly and
 * report to the host, whose recorded rows, tree calls and current scene the tests compare.
 * Dialogs, message boxes and file choices are answered by callbacks that have to be set before the
 * command runs.
 */
#include "plc/addrtestfixture.h"
#include "common/testmain.h"
#include "core/globals.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/safewrite.h"
#include "core/vtldialogs.h"
#include "core/vtlfiledialog.h"
#include "editor/vtldrawscene.h"
#include "items/qitemgroup.h"
#include "controls/alarmdisplay/alarmitem.h"
#include "controls/hisalarm/hisalarmitem.h"
#include "controls/controlcontext.h"
#include "controls/dropdown/dropdownlistitem.h"
#include "controls/historydata/historydatashowattr.h"
#include "controls/messageboard/messageboardattr.h"
#include "controls/scheduler/scheduleritem.h"
#include "controls/statictext/statictextitem.h"
#include "controls/messagedisplay/messageshowattr.h"
#include "controls/mfbutton/mfbtnitem.h"
#include "controls/switch/switchitem.h"
#include "controllers/plc/addressusage.h"
#include "controllers/plc/displayaddressuse.h"
#include "controllers/plc/findactions.h"
#include "controllers/plc/finditemsdlg.h"
#include "controllers/plc/linkactions.h"
#include "plc/addresstext.h"
#include "plc/dialogs/findaddrdlg.h"
#include "plc/dialogs/linkdialogs.h"
#include "plc/plclinks.h"
#include "plc/fakecontrol.h"
#include "plc/plctesthost.h"
#include "project/project.h"
#include "ui_displayaddressuse.h"
#include "ui_findaddrdlg.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTranslator>
#include <functional>
#include <QtTest>

// The project-wide address and text use on a project with no window: the index, device
// rename and delete in the tree, find and replace, and the address usage table.
class TestProjectAddresses : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void indexListsControlsAndSettings();
    void everySettingsAddressUnderItsLabel_data();
    void everySettingsAddressUnderItsLabel();
    void alarmTextsIndexed_data();
    void controlTableRows_data();
    void controlTableRows();
    void deviceAndLinkFieldsOnTheirBounds_data();
    void deviceAndLinkFieldsOnTheirBounds();
    void alarmTextsIndexed();
    void deviceRenameAndDelete();
    void addDevice();
    void driverDefaults();
    void linkPositionsOutsideTheList();
    void findAddressesAndJump();
    void replaceTexts();
    void replaceReachesEveryTextControl();
    void findAndReplaceReachTheSameTexts_data();
    void findAndReplaceReachTheSameTexts();
    void replaceRefusesAnEmptyPart();
    void protocolMakersInEachLanguage_data();
    void protocolMakersInEachLanguage();
    void usageTableFiltersAndJumps();
    void usageTableExportImport();
    void importRefusesShortFiles();
    void exportOnAFullDiskWarns();
};

namespace {

// Member order matters: links and finder take references to project and host, so they are declared
// after them. The settings are allocated by the constructor and deleted by the destructor, which
// also sets the pointers to null before project itself is destroyed.
struct ProjectFixture
{
    AddrFixture fixture;
    Project project;
    TestPlcHost host;
    LinkActions links{project, host};
    FindActions finder{project, host};
    VtlDrawScene *s1 = new VtlDrawScene;
    VtlDrawScene *s2 = new VtlDrawScene;
    ProjectFixture()
    {
        project.systemSettings = new SystemSettings;
        project.systemParams = new SystemParams;
        project.systemParams->plcLinks = AddrFixture::standardLinks();
        project.systemParams->plcLinks[0].sLinkName = "COM1";
        project.systemParams->plcLinks[1].sLinkName = "COM2";
        project.systemParams->languageNames = {"中文", "English"};
        s1->sceneName = "画面1";
        s2->sceneName = "Pump";
        project.addScene(s1);
        project.addScene(s2);
        // Cleared by a command that changes something, so tests set or check this flag to tell a
        // change from a mere look.
        project.saved = true;
    }
    ~ProjectFixture()
    {
        delete project.systemSettings;
        delete project.systemParams;
        project.systemSettings = nullptr;
        project.systemParams = nullptr;
    }
    // The scene takes ownership with addItem. A test may still delete the control itself, because
    // a graphics item removes itself from its scene when destroyed.
    FakeControl *add(VtlDrawScene *scene, const QString &first, const QString &second = QString())
    {
        auto *c = new FakeControl(first, second);
        scene->addItem(c);
        return c;
    }
    QStringList panelRows() const { return host.rows; }
    // Runs the find command with the dialog filled in as given.
    void find(const QString &text, int type, bool wholeText = false, bool matchCase = false, const QString &with = QString())
    {
        // The answerer runs inside OnFindAddressDlg, in place of the user. Type 0 looks for
        // addresses, 1 for texts, and 2 replaces texts; the radio button is clicked, not just
        // checked, so that the dialog's own click handling takes place before OK.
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
        finder.OnFindAddressDlg();
        // The lambda holds references to this function's parameters, so it must not outlive the
        // call.
        VtlDialogs::setDialogAnswerer(nullptr);
    }
    // Gives screen, label and address of a row as one string. It reads the three cells without a
    // null check, so it suits a table whose rows are fully filled.
    QStringList tableRows(DisplayAddressUse &d) const
    {
        QStringList rows;
        for (int r = 0; r < d.ui->m_table->rowCount(); ++r)
            rows << d.ui->m_table->item(r, 0)->text() + "|" + d.ui->m_table->item(r, 1)->text() + "|"
                    + d.ui->m_table->item(r, 2)->text();
        return rows;
    }
};

// Parses a text that must be valid for the project's links. Kind 0 is a bit and 1 a word here,
// unlike the AddrLib calls, which use 1 and 2. Q_ASSERT is compiled out in release builds, so a
// bad text would then pass on silently.
PlcAddress parsed(const Project &project, const QString &text, int kind)
{
    PlcAddress a;
    const int code = AddressText::parse(&a, text, kind, project.systemParams);
    Q_ASSERT(code == 1);
    return a;
}

} // namespace

// Puts back the shared state a test may have changed. A failed check returns from the test at once
// and skips its own resetting, so the language flag and the byte budget have to be restored here;
// -1 lifts the budget.
void TestProjectAddresses::cleanup()
{
    VtlDialogs::setBoxAnswerer(nullptr);
    VtlDialogs::setDialogAnswerer(nullptr);
    VtlDialogs::setFileAnswerer(nullptr);
    SafeWrite::setByteBudget(-1);
    englishUi = false;
}

void TestProjectAddresses::indexListsControlsAndSettings()
{
    ProjectFixture p;
    QVERIFY(p.fixture.ready);
    AddressUsage usage(p.project);
    usage.buildAddresses();
    // Two screens without controls and settings left at their defaults give no records at all, so
    // the settings get a record only when one of their addresses is in use.
    QVERIFY(usage.records.isEmpty());

    FakeControl *top = p.add(p.s2, "LW1", "LB2");
    // Inside a group of items a control is in neither index.
    auto *group = new QItemGroup;
    p.s1->addItem(group);
    auto *inner = new FakeControl("LW9");
    inner->setParentItem(group);
    SystemSettings &s = *p.project.systemSettings;
    // Clock writing and reading are both switched on, yet the labels expected below name only the
    // write addresses, because writing goes first. Trigger type 1 adds the trigger address.
    s.clock.bWriteToPLC = true;
    s.clock.bReadFromPLC = true;
    s.clock.writeSync.nTriggerType = 1;
    s.vHisdatalog.resize(1);
    s.vRecipe.resize(1);
    s.vRecipe[0].sRecipeName = "R1";
    s.vRecipe[0].bRRecipeFromPlc = true;
    // Macros 0 and 2 are switched on and 1 is not, so the labels must carry the position in the
    // list, 0 and 2, and not a running count.
    p.project.systemParams->globalMacros.resize(3);
    p.project.systemParams->globalMacros[0].bAddrControl = true;
    p.project.systemParams->globalMacros[2].bAddrControl = true;
    MacroRecord macro;
    macro.sName = "m1";
    macro.variables.resize(1);
    macro.variables[0].sName = "v";
    p.project.macros = {macro};
    p.s1->macroTriggers.resize(3);
    p.s1->macroTriggers[1].bExtraFlag = true;
    // Each build starts afresh: the first one's (empty) index does not add to the second.
    usage.buildAddresses();
    usage.buildAddresses();
    // One record is for the control on the second screen and one for the project's settings. The
    // item group and the control inside it add nothing.
    QCOMPARE(usage.records.size(), 2);
    QCOMPARE(usage.records[0]->pItem, static_cast<QGraphicsItem *>(top));
    QCOMPARE(usage.records[0]->nSceneIndex, 1);
    QStringList labels;
    for (const AddressRef &use : usage.records[1]->uses)
        labels << use.sLabel;
    QCOMPARE(labels, (QStringList{"时钟写入控制地址", "时钟写入触发地址", "数据采样控制采样地址",
                                  "宏指令: m1 变量: v 地址: ", "全局宏0控制地址", "全局宏2控制地址", "画面1宏指令1控制地址",
                                  "配方：R1从PLC读取配方地址"}));
    // The entry points at the address inside the project, not at a copy, so changes made through
    // the index reach the project. Such a pointer holds only until the vector it points into is
    // resized, after which the index has to be built again.
    QCOMPARE(usage.records[1]->uses[4].pAddress, &p.project.systemParams->globalMacros[0].controlAddr);

    // The text index has every control, also one without texts, then the two alarm tables.
    s.bitAlarm.vAlarm = {BitAlarmEntry{true, "Overheat"}};
    usage.buildTexts();
    // Two entries come from the screens, the item group and the control, and two from the alarm
    // tables. The alarm tables follow the screens, so the bit alarms are at 2, and the condition
    // alarms at 3 are listed although they are empty.
    QCOMPARE(usage.records.size(), 4);
    QCOMPARE(usage.texts.size(), 4);
    QCOMPARE(usage.texts[2].sName, QString("数位地址报警:"));
    QCOMPARE(usage.texts[2].stateLabels, QVector<QString>{"数位地址报警:0"});
    QCOMPARE(usage.texts[3].texts.size(), 0);
}

void TestProjectAddresses::everySettingsAddressUnderItsLabel_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("zh") << false;
    QTest::newRow("en") << true;
}

// Each address of the project's settings is indexed under its label, in the interface's
// language, exactly when the setting that uses it is on; the entry points at that address.
void TestProjectAddresses::everySettingsAddressUnderItsLabel()
{
    QFETCH(bool, english);
    QTranslator translator;
    if (english) {
        // Labels that go through Qt's translation need the translator, others go by englishUi, so
        // both are switched. The translator is a local object and takes itself out of the
        // application when it is destroyed at the end of the row.
        QVERIFY(translator.load(QStringLiteral(":/language/images/language/En.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    using Uses = QList<QPair<PlcAddress *, QString>>;
    // A case switches settings on and returns the addresses with their labels in the order the
    // index should list them. The name is there for the failure message.
    struct Case
    {
        const char *name;
        std::function<Uses(Project &)> set;   // switches settings on, gives the uses expected
    };
    const auto t = [english](const char *zh, const char *en) { return QString::fromUtf8(english ? en : zh); };
    const QList<Case> cases = {
        {"nothing on", [](Project &) { return Uses(); }},
        {"clock write", [&](Project &p) {
             ClockProperty &c = p.systemSettings->clock;
             c.bWriteToPLC = true;
             return Uses{{&c.writeSync.sAddr, t("时钟写入控制地址", "Clock write control address")}};
         }},
        {"clock write by trigger", [&](Project &p) {
             // Both trigger types are set and reading is on too, but just the two write addresses
             // may appear.
             ClockProperty &c = p.systemSettings->clock;
             c.bWriteToPLC = true;
             c.writeSync.nTriggerType = 1;
             c.bReadFromPLC = true;   // write wins over read
             c.readSync.nTriggerType = 1;
             return Uses{{&c.writeSync.sAddr, t("时钟写入控制地址", "Clock write control address")},
                         {&c.writeSync.sTriggerAddr, t("时钟写入触发地址", "Clock write trigger address")}};
         }},
        {"clock read by trigger", [&](Project &p) {
             ClockProperty &c = p.systemSettings->clock;
             c.bReadFromPLC = true;
             c.readSync.nTriggerType = 1;
             return Uses{{&c.readSync.sAddr, t("时钟读取控制地址", "Clock read control address")},
                         {&c.readSync.sTriggerAddr, t("时钟读取触发地址", "Clock read trigger address")}};
         }},
        {"panel status", [&](Project &p) {
             PanelStatusProperty &st = p.systemSettings->panelStatus;
             st.bCurSceneId = st.bCurRecipeId = st.bCurUserLevel = true;
             return Uses{{&st.sSceneAddr, t("数据控制-当前画面编号 地址", "Date control-current screen Num  addr")},
                         {&st.sRecipeAddr, t("数据控制-当前配方编号 地址", "Date control-current formual Num addr")},
                         {&st.sUserLevelAddr, t("数据控制-当前用户等级 地址", "Date control-corrent user grade addr")}};
         }},
        {"panel status, recipe only", [&](Project &p) {
             // One flag of three on its own shows that the entries do not depend on each other,
             // which the case with all three could not tell.
             PanelStatusProperty &st = p.systemSettings->panelStatus;
             st.bCurRecipeId = true;
             return Uses{{&st.sRecipeAddr, t("数据控制-当前配方编号 地址", "Date control-current formual Num addr")}};
         }},
        {"plc control", [&](Project &p) {
             PLCControlProperty &c = p.systemSettings->plcControl;
             c.bCtlSceneSwitch = c.bCtlRecipeChange = c.bCtlRecipeWrite = c.bCtlCurUserId = true;
             return Uses{{&c.sSceneSwitchAddr, t("数据控制-当前画面切换 地址", "Date control-switchover currnet screen addr")},
                         {&c.sRecipeChangeAddr, t("数据控制-控制更改配方地址", "Date control-control change the formual addr")},
                         {&c.sRecipeWriteAddr, t("数据控制-控制写入配方 地址", "Date control-control write formual addr")},
                         {&c.sCurUserIdAddr, t("数据控制-控制更改用户等级地址", "Date control-control change user grade addr")}};
         }},
        {"plc control, user level only", [&](Project &p) {
             PLCControlProperty &c = p.systemSettings->plcControl;
             c.bCtlCurUserId = true;
             return Uses{{&c.sCurUserIdAddr, t("数据控制-控制更改用户等级地址", "Date control-control change user grade addr")}};
         }},
        {"two samplings, full notice and saving on the second", [&](Project &p) {
             // The first sampling keeps its defaults and gives its data address alone. The second
             // adds the notice address before it and, with sample type 2, the save address after
             // it, so the expected order runs notice, data, trigger.
             QVector<HisdatalogProperty> &logs = p.systemSettings->vHisdatalog;
             logs.resize(2);
             logs[1].bFullNotic = true;
             logs[1].nSampleType = 2;
             return Uses{{&logs[0].sDataAddr, t("数据采样控制采样地址", "Date samplingcontrol sampling addr")},
                         {&logs[1].sFullNoticAddr, t("数据采样取满通知地址", "Date samplingGet full notif addr")},
                         {&logs[1].sDataAddr, t("数据采样控制采样地址", "Date samplingcontrol sampling addr")},
                         {&logs[1].sTriggerAddr, t("数据采样控制数据保存地址", "Date samplingControl date save addr")}};
         }},
        {"alarms with rows", [&](Project &p) {
             SystemSettings &st = *p.systemSettings;
             // The monitor address of an alarm table counts as used once its read length is not 0;
             // a table with length 0 has no entry, as the case with nothing on shows.
             st.bitAlarm.nReadLen = 1;
             st.condAlarm.nReadLen = 3;
             return Uses{{&st.bitAlarm.sReadAddr, t("数位地址报警报警监视地址", "Digit addr alarmAlarm monitor addr")},
                         {&st.condAlarm.sReadAddr, t("条件报警报警监视地址", "Condition alarmAlarm monitor addr")}};
         }},
        {"two transfers, the second by trigger", [&](Project &p) {
             QVector<DataTransProperty> &runs = p.systemSettings->vDataTrans;
             runs.resize(2);
             runs[1].nTriggerType = 1;
             return Uses{{&runs[0].sSrcAddr, t("资料传输源地址", "Data transmissionSource addr")},
                         {&runs[0].sDestAddr, t("资料传输目标地址", "Data transmissionTarget addr")},
                         {&runs[1].sTriggerAddr, t("资料传输触发地址", "Data transmissionTrigger addr")},
                         {&runs[1].sSrcAddr, t("资料传输源地址", "Data transmissionSource addr")},
                         {&runs[1].sDestAddr, t("资料传输目标地址", "Data transmissionTarget addr")}};
         }},
        {"recipes writing and reading", [&](Project &p) {
             QVector<RecipeProperty> &recipes = p.systemSettings->vRecipe;
             // The second recipe has a name but neither transfer, so it must not appear; the third
             // has both and lists writing before reading.
             recipes.resize(3);
             recipes[0].sRecipeName = "A";
             recipes[0].bWRecipeToPlc = true;
             recipes[1].sRecipeName = "B";
             recipes[2].sRecipeName = "C";
             recipes[2].bWRecipeToPlc = recipes[2].bRRecipeFromPlc = true;
             return Uses{{&recipes[0].sWRecipeAddr, t("配方：A写配方到PLC地址", "Formula：AWrite Formula to PLC address")},
                         {&recipes[2].sWRecipeAddr, t("配方：C写配方到PLC地址", "Formula：CWrite Formula to PLC address")},
                         {&recipes[2].sRRecipeAddr, t("配方：C从PLC读取配方地址", "Formula：CFrom PLC read formula to addr")}};
         }},
    };
    ProjectFixture p;
    QVERIFY(p.fixture.ready);
    for (const Case &c : cases) {
        *p.project.systemSettings = SystemSettings();
        // The settings have just been reset, so a case starts from defaults. The expected pointers
        // lead into these settings, and nothing may resize a list between here and the comparison.
        const Uses expected = c.set(p.project);
        // The language flag is on only while the index is built, since the labels are made then,
        // and it is off again before a check can leave the function.
        englishUi = english;
        AddressUsage usage(p.project);
        usage.buildAddresses();
        englishUi = false;
        Uses found;
        for (const auto &record : usage.records)
            for (const AddressRef &use : record->uses)
                found << qMakePair(use.pAddress, use.sLabel);
        // Comparing the sizes first keeps the at() calls in the loop within the list, because
        // QCOMPARE leaves the function on a mismatch.
        QCOMPARE(found.size(), expected.size());
        for (int k = 0; k < expected.size(); ++k) {
            QVERIFY2(found.at(k).first == expected.at(k).first, c.name);
            QCOMPARE(found.at(k).second, expected.at(k).second);
        }
    }
}

void TestProjectAddresses::alarmTextsIndexed_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("zh") << false;
    QTest::newRow("en") << true;
}

// Both alarm tables in the text index, in the interface's language: a bit alarm's message
// is its one row; a condition alarm has a row per limit level, each level's message in its
// own row under its alarm's state and language.
void TestProjectAddresses::alarmTextsIndexed()
{
    QFETCH(bool, english);
    ProjectFixture p;
    QVERIFY(p.fixture.ready);
    SystemSettings &s = *p.project.systemSettings;
    // The second entry has its flag off and is still expected in the index, so texts of such
    // alarms can be found and replaced too.
    s.bitAlarm.vAlarm = {BitAlarmEntry{true, "b0"}, BitAlarmEntry{false, "b1"}, BitAlarmEntry{true, "b2"}};
    s.condAlarm.vAlarm.resize(2);
    for (int n = 0; n < 2; ++n)
        for (int l = 0; l < CondAlarmEntry::kLevelCount; ++l)
            s.condAlarm.vAlarm[n].levels[l].sMessage = QString("c%1l%2").arg(n).arg(l);
    englishUi = english;
    AddressUsage usage(p.project);
    usage.buildTexts();
    englishUi = false;
    QCOMPARE(usage.texts.size(), 2);
    QCOMPARE(usage.records.size(), 2);
    const ItemTextList &bits = usage.texts.at(0);
    QCOMPARE(bits.sName, english ? QString("digit addr alarm:") : QString("数位地址报警:"));
    QCOMPARE(bits.texts, (QVector<QString>{"b0", "b1", "b2"}));
    QCOMPARE(bits.stateIndexes, (QVector<int>{0, 1, 2}));
    QCOMPARE(bits.languageIndexes, (QVector<int>{0, 0, 0}));
    const ItemTextList &conditions = usage.texts.at(1);
    QCOMPARE(conditions.sName, english ? QString("condition alarm:") : QString("条件报警:"));
    // The texts run level by level within an alarm. With four levels per alarm, text k belongs to
    // alarm k / 4: text 5 is c1l1, state 1.
    QCOMPARE(conditions.texts, (QVector<QString>{"c0l0", "c0l1", "c0l2", "c0l3", "c1l0", "c1l1", "c1l2", "c1l3"}));
    QCOMPARE(conditions.stateIndexes, (QVector<int>{0, 0, 0, 0, 1, 1, 1, 1}));
    QCOMPARE(conditions.languageIndexes, (QVector<int>{0, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(conditions.stateLabels.size(), 8);
    // In both languages the label must end with the alarm's number; the full wording is compared
    // for the Chinese interface below.
    for (int k = 0; k < 8; ++k)
        QVERIFY2(conditions.stateLabels.at(k).endsWith(QString(":%1").arg(k / 4)), qPrintable(conditions.stateLabels.at(k)));
    if (!english) {
        QCOMPARE(bits.stateLabels, (QVector<QString>{"数位地址报警:0", "数位地址报警:1", "数位地址报警:2"}));
        QCOMPARE(conditions.stateLabels.first(), QString("条件报警:0"));
    }
}

void TestProjectAddresses::controlTableRows_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("zh") << false;
    QTest::newRow("en") << true;
}

// The control table: a row per control with its screen, its ID, its kind and its addresses,
// each in its own column, under headers in the interface's language.
void TestProjectAddresses::controlTableRows()
{
    QFETCH(bool, english);
    ProjectFixture p;
    QVERIFY(p.fixture.ready);
    // The screen column joins this number and the scene's name, as in 000:画面1, so both have to be
    // set before the table is built.
    p.s1->sceneNumber = "000";
    p.s2->sceneNumber = "001";
    FakeControl *first = p.add(p.s1, "LW5", "LB6");
    FakeControl *second = p.add(p.s2, "LW1");
    // A control's ID is the last entry of a 20-string list kept in the item's data under this key,
    // so the list needs its full length for the table to find the ID at index 19.
    const auto withId = [](FakeControl *c, const QString &id) {
        QStringList list(20);
        list[19] = id;
        c->setData(66537, list);
    };
    withId(first, "SB0003");
    withId(second, "SW0010");
    // The headers and the kind names depend on the language in force when they are asked for. The
    // dialog is built and both type names are read under the same setting, so that they can be
    // compared afterwards.
    englishUi = english;
    Vtl_FindItemsDlg d(p.project, p.finder);
    const QString firstKind = first->typeName(), secondKind = second->typeName();
    englishUi = false;
    QTableWidget *t = d.table();
    QStringList headers;
    for (int c = 0; c < t->columnCount(); ++c)
        headers << t->horizontalHeaderItem(c)->text();
    QCOMPARE(headers, english ? QStringList({"Screen", "Control ID", "Control Type", "Addresses"})
                              : QStringList({"画面", "控件编号", "控件类型", "地址"}));
    QCOMPARE(t->rowCount(), 2);
    // Rows are looked up by control ID, which leaves the order of the table open and checks just
    // what belongs together in a row.
    QMap<QString, QStringList> rows;
    for (int r = 0; r < t->rowCount(); ++r)
        rows[t->item(r, 1)->text()] = {t->item(r, 0)->text(), t->item(r, 2)->text(), t->item(r, 3)->text()};
    QCOMPARE(rows.value("SB0003"), (QStringList{"000:画面1", firstKind, "LW5, LB6"}));
    QCOMPARE(rows.value("SW0010"), (QStringList{"001:Pump", secondKind, "LW1"}));
}

void TestProjectAddresses::deviceAndLinkFieldsOnTheirBounds_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("onBound");    // else: one past, which the field does not take
    QTest::addColumn<QString>("bound");   // "low" or "high"
    QTest::newRow("lowest") << "low" << true << "low";
    QTest::newRow("highest") << "high" << true << "high";
    QTest::newRow("one past the highest") << "high+1" << false << "high";
    QTest::newRow("one below the lowest") << "low-1" << false << "low";
}

// Each number of a device and of a link typed on its bound is what OK stores; one past it
// the field does not take. Opened again, each field shows its own value.
void TestProjectAddresses::deviceAndLinkFieldsOnTheirBounds()
{
    QFETCH(QString, keys);
    QFETCH(bool, onBound);
    QFETCH(QString, bound);
    ProjectFixture p;
    QVERIFY(p.fixture.ready);
    // Name and limits of a spin box as the dialog is expected to set them; the name goes into the
    // failure message.
    struct Field
    {
        const char *name;
        int low, high;
    };
    // Types a number the way a user does, because setValue would clamp it and so skip the
    // validation of the keys. It returns the value the field holds afterwards.
    const auto typed = [&](QSpinBox *spin, const Field &f) {
        const int low = f.low, high = f.high;
        const QString text = keys == "low" ? QString::number(low) : keys == "high" ? QString::number(high)
                             : keys == "high+1"                   ? QString::number(high + 1)
                                                                  : QString::number(low - 1);
        // A field that starts at 0 is first set to 1, so that typing its lowest value has to
        // change something.
        spin->setValue(low == 0 ? 1 : low);    // away from what the keys make
        spin->setFocus();
        spin->selectAll();
        QTest::keyClick(spin, Qt::Key_Delete);
        QTest::keyClicks(spin, text);
        // Takes over the typed text at once; otherwise the spin box may wait for Return or the
        // loss of focus.
        spin->interpretText();
        return spin->value();
    };
    // On a bound the value must match exactly. One past it, the outcome depends on which keys were
    // refused: with a limit of 255, typing 256 loses the 6 and leaves 25. So the check asks just
    // that the value is inside the limits and is not the refused number.
    const auto expected = [&](const Field &f, int got) {
        const int value = bound == "low" ? f.low : f.high;
        return onBound ? got == value : got != (bound == "low" ? f.low - 1 : f.high + 1) && got >= f.low && got <= f.high;
    };

    ProtocolDlg device(PlcProtocol(), -1, 0);
    // The dialog is shown because its fields need the focus and key events that the typing sends.
    device.show();
    const QList<QPair<QSpinBox *, Field>> deviceFields = {
        {device.stationSpin, {"station", 0, 255}},   {device.timeoutSpin, {"timeout", 0, 65535}},
        {device.maxLengthSpin, {"max length", 1, 1024}}, {device.retrySpin, {"retry", 0, 100}},
        {device.intervalSpin, {"interval", 0, 65535}}, {device.cycleSpin, {"cycle", 0, 65535}}};
    QList<int> got;
    for (const auto &[spin, field] : deviceFields) {
        got << typed(spin, field);
        QVERIFY2(expected(field, got.last()), qPrintable(QString("%1: %2").arg(field.name).arg(got.last())));
    }
    device.nameEdit->setText("D1");
    device.accept();
    QCOMPARE(device.result(), int(QDialog::Accepted));
    // Reads the device back from the accepted dialog. The fields are listed in the same order as
    // deviceFields, so got can be compared as a whole.
    const PlcProtocol made = device.protocol();
    QCOMPARE((QList<int>{made.nStation, made.nTimeout, made.nMaxLength, made.nRetry, made.nInterval, made.nCycleTime}),
             got);

    NewPLCCtrl link(0);
    link.show();
    const QList<QPair<QSpinBox *, Field>> linkFields = {
        {link.findChild<QSpinBox *>(), {"link number", 0, 255}}, {link.stationSpin, {"panel station", 0, 255}}};
    // The link number's spin box is found by type and not by a named member, and findChild returns
    // the first match. This check makes sure it exists and is not the station field, which would
    // otherwise be tested twice.
    QVERIFY(linkFields.first().first && linkFields.first().first != link.stationSpin);
    QList<int> linkGot;
    for (const auto &[spin, field] : linkFields) {
        linkGot << typed(spin, field);
        QVERIFY2(expected(field, linkGot.last()), qPrintable(QString("%1: %2").arg(field.name).arg(linkGot.last())));
    }
    link.accept();
    QCOMPARE(link.result(), int(QDialog::Accepted));
    QCOMPARE((QList<int>{link.link().nLinkNo, link.link().nPanelStation}), linkGot);

    // A stored device whose numbers all differ shows each in its own field.
    PlcProtocol stored = made;
    // Six different numbers, so two fields loaded from each other's value would show in the
    // comparison.
    stored.nStation = 7;
    stored.nTimeout = 1234;
    stored.nMaxLength = 1000;
    stored.nRetry = 99;
    stored.nInterval = 65535;
    stored.nCycleTime = 3;
    ProtocolDlg again(stored, 0, 0);
    QCOMPARE((QList<int>{again.stationSpin->value(), again.timeoutSpin->value(), again.maxLengthSpin->value(),
                         again.retrySpin->value(), again.intervalSpin->value(), again.cycleSpin->value()}),
             (QList<int>{7, 1234, 1000, 99, 65535, 3}));
}

void TestProjectAddresses::deviceRenameAndDelete()
{
    ProjectFixture p;
    QVERIFY(p.fixture.ready);
    // The second address spells the device in lower case. The rename below changes the first
    // address and must leave this one as it is.
    FakeControl *c = p.add(p.s1, "[PLC1]D100", "[plc1]D100");
    c->a = parsed(p.project, "[PLC1]D100", 1);
    p.project.systemSettings->clock.bWriteToPLC = true;
    p.project.systemSettings->clock.writeSync.sAddr = parsed(p.project, "[PLC1]D100", 1);
    // A real switch on the other screen, whose address sits inside a word operation, shows that
    // the rename reaches nested addresses and other screens and not just the test's own control.
    auto *sw = new SwitchItem;
    WordOperation op;
    op.addrWrite = parsed(p.project, "[PLC1]D100", 1);
    sw->setWordOperation(op);
    p.s2->addItem(sw);

    // Makes this device the current tree entry. The two numbers are its position in the link and
    // the link's device count; they have to match the stored records, since the delete command
    // treats the first and the sole device differently.
    p.host.selectDevice("COM1", "PLC1", 0, 2);

    VtlDialogs::setDialogAnswerer([](QDialog &d) {
        auto &dlg = static_cast<ProtocolDlg &>(d);
        dlg.nameEdit->setText("P2");
        dlg.accept();
        return d.result();
    });
    p.links.openCurProtocol();
    // The tree entry, the stored device and the addresses that name it change together. If one
    // were left out, an address would point to a device that no longer exists under that name.
    QCOMPARE(p.host.treeCalls, QStringList{"rename P2"});
    QCOMPARE(p.project.systemParams->plcLinks[0].protocols[0].sDeviceName, QString("P2"));
    QCOMPARE(c->a.sShowAddr, QString("[P2]D100"));
    QCOMPARE(c->a.sConnectName, QString("P2"));
    QCOMPARE(c->b.sShowAddr, QString("[plc1]D100"));
    QCOMPARE(p.project.systemSettings->clock.writeSync.sAddr.sShowAddr, QString("[P2]D100"));
    QCOMPARE(sw->wordOp.addrWrite.sShowAddr, QString("[P2]D100"));
    QVERIFY(!p.project.saved);
    QCOMPARE(p.host.saveEnabled, 1);

    // Another device's name is refused.
    QStringList boxes;
    // Records the text of a box and answers yes to the delete question alone, so a refusal can be
    // told from a confirmation by the recorded text.
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) {
        boxes << r.text;
        return int(r.text == "是否确定删除协议" ? QMessageBox::Yes : QMessageBox::Ok);
    });
    VtlDialogs::setDialogAnswerer([](QDialog &d) {
        auto &dlg = static_cast<ProtocolDlg &>(d);
        // The link already has S7, so the new name differs from it in case only and still counts
        // as taken.
        dlg.nameEdit->setText("s7");
        dlg.accept();
        return d.result();
    });
    p.links.openCurProtocol();
    QCOMPARE(boxes, QStringList{"设备名称已存在"});
    QCOMPARE(p.project.systemParams->plcLinks[0].protocols[0].sDeviceName, QString("P2"));

    // COM1's first device stays; its second goes, and the addresses naming it stay.
    boxes.clear();
    p.host.treeCalls.clear();
    // P2 is the first of two devices, so the command refuses it without asking. Later, when it is
    // the only one left, the refusal has a different text.
    p.links.delProtocol();
    QCOMPARE(boxes, QStringList{"第一条协议不能删除"});
    p.host.selectDevice("COM1", "S7", 1, 2);
    boxes.clear();
    p.links.delProtocol();
    QCOMPARE(boxes, QStringList{"是否确定删除协议"});
    QCOMPARE(p.host.treeCalls, QStringList{"remove"});
    QCOMPARE(p.project.systemParams->plcLinks[0].protocols.size(), 1);
    QCOMPARE(p.project.systemParams->plcLinks[0].protocols[0].sDeviceName, QString("P2"));
    // Deleting S7 leaves the other device's addresses untouched; unlike a rename, a delete does
    // not go through the controls.
    QCOMPARE(c->a.sShowAddr, QString("[P2]D100"));
    p.host.selectDevice("COM1", "P2", 0, 1);
    boxes.clear();
    p.links.delProtocol();
    QCOMPARE(boxes, QStringList{"唯一一条协议不能删除"});
    QCOMPARE(p.project.systemParams->plcLinks[0].protocols.size(), 1);

    // Answering no, or a device the records do not have, deletes nothing.
    p.host.treeCalls.clear();
    p.host.selectDevice("COM2", "OM", 1, 4);
    VtlDialogs::setBoxAnswerer([](const VtlDialogs::BoxRequest &) { return int(QMessageBox::No); });
    p.links.delProtocol();
    // The tree entry claims a device that COM2 does not have. Even with the answer yes nothing may
    // be removed, neither from the records nor from the tree, so both still show four devices.
    p.host.selectDevice("COM2", "GONE", 1, 4);
    VtlDialogs::setBoxAnswerer([](const VtlDialogs::BoxRequest &) { return int(QMessageBox::Yes); });
    p.links.delProtocol();
    QVERIFY(p.host.treeCalls.isEmpty());
    QCOMPARE(p.project.systemParams->plcLinks[1].protocols.size(), 4);
}

void TestProjectAddresses::addDevice()
{
    ProjectFixture p;
    QVERIFY(p.fixture.ready);
    // A link with devices offers a copy of its first one under the next name and station.
    QString offered;
    int station = 0;
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        auto &dlg = static_cast<ProtocolDlg &>(d);
        offered = dlg.nameEdit->text();
        station = dlg.stationSpin->value();
        dlg.accept();
        return d.result();
    });
    // A copy of the link from before the command, to show that adding a device leaves the line
    // settings alone.
    const PlcLink before = p.project.systemParams->plcLinks[1];
    p.host.selectLink("COM2", 4);
    p.links.addProtocol();
    // The offer is made from the link's first device: its name with a 2 behind it, and a station
    // number that is free for the copy. Accepting the dialog unchanged stores exactly that.
    QCOMPARE(offered, QString("Q2"));
    QCOMPARE(station, 1);
    QCOMPARE(p.host.treeCalls, QStringList{"add Q2"});
    QCOMPARE(p.project.systemParams->plcLinks[1].protocols.size(), 5);
    QCOMPARE(p.project.systemParams->plcLinks[1].protocols.last().sDeviceName, QString("Q2"));
    QCOMPARE(p.project.systemParams->plcLinks[1].nBaudRate, before.nBaudRate);
    QVERIFY(!p.project.saved);

    // A device entry or an entry no link has adds nothing.
    p.host.treeCalls.clear();
    // The answerer would fill this string again, so its staying empty proves that no dialog was
    // opened for the two entries below.
    offered.clear();
    p.host.entry = PlcHost::TreeEntry{true, "COM9", 0, true, "连接", 2, 3};
    p.links.addProtocol();
    p.host.entry = PlcHost::TreeEntry();
    p.links.addProtocol();
    QVERIFY(offered.isEmpty());
    QVERIFY(p.host.treeCalls.isEmpty());
}

// A serial link takes its line settings from its first device's driver; the network and CAN
// links and a link without devices keep theirs.
void TestProjectAddresses::driverDefaults()
{
    PlcDriverInfo driver;
    // The driver gives plain values while the link stores positions in its lists: 7 data bits
    // become 0, 2 stop bits become 1, and parity 3 becomes 2. The baud rate is taken over as it
    // is.
    driver.Baud = 19200;
    driver.DataBits = 7;
    driver.StopBits = 2;
    driver.Parity = 3;
    driver.WorkMode = 1;
    PlcProtocol device;
    device.driver = driver;
    QVector<PlcLink> links(5);
    for (PlcLink &link : links)
        link.protocols = {device};
    // The second link has no device and so no driver to take settings from.
    links[1].protocols.clear();
    // The list has positions 0 to 4, so -1 and 5 lie just outside it and must do nothing. Position
    // 3 is one of the links that are not serial and keeps its settings in spite of having a
    // device.
    for (int position : {-1, 0, 1, 3, 5})
        PlcLinks::applyDriverDefaults(links, position);
    QCOMPARE(links[0].nBaudRate, 19200);
    QCOMPARE(links[0].nDataBits, 0);
    QCOMPARE(links[0].nStopBits, 1);
    QCOMPARE(links[0].nParity, 2);
    QCOMPARE(links[0].nRsMode, 1);
    const PlcLink untouched;
    QCOMPARE(links[1].nBaudRate, untouched.nBaudRate);
    QCOMPARE(links[3].nBaudRate, untouched.nBaudRate);

    // Values the driver's fields do not name leave the link's own.
    links[2].protocols[0].driver.DataBits = 9;
    links[2].protocols[0].driver.StopBits = 0;
    links[2].protocols[0].driver.Parity = 0;
    // Set away from the result that parity 3 would give, so that it can be seen to stay 1. The
    // baud rate is still taken over, so one unusable value does not hold back the others.
    links[2].nParity = 1;
    PlcLinks::applyDriverDefaults(links, 2);
    QCOMPARE(links[2].nDataBits, untouched.nDataBits);
    QCOMPARE(links[2].nStopBits, untouched.nStopBits);
    QCOMPARE(links[2].nParity, 1);
    QCOMPARE(links[2].nBaudRate, 19200);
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
    // None of these names is a serial link of the project. The answerer counts the dialogs, and
    // the count must stay 0.
    for (const char *name : {"以太网", "网络", "CAN总线", "COM9"})
        p.links.openLink(QString::fromUtf8(name));
    QCOMPARE(opened, 0);
    QVERIFY(p.project.saved);

    p.host.selectLink("COM2", 4);
    p.links.openLink("COM2");
    QCOMPARE(opened, 1);
    // The tree is told the link's name again even though it has not changed.
    QCOMPARE(p.host.treeCalls, QStringList{"rename COM2"});
    QCOMPARE(p.project.systemParams->plcLinks[1].nBaudRate, 19200);
    // The dialog edits the line and not the devices, so the accepted link must keep the four it
    // had.
    QCOMPARE(p.project.systemParams->plcLinks[1].protocols.size(), 4);
    QVERIFY(!p.project.saved);
}

void TestProjectAddresses::findAddressesAndJump()
{
    ProjectFixture p;
    FakeControl *c1 = p.add(p.s1, "LW1");
    p.add(p.s2, "LW10", "LW2");
    // Without the whole-text option LW1 also matches LW10, but not LW2, so two of the three
    // addresses are listed.
    p.find("LW1", 0);
    QCOMPARE(p.panelRows(), (QStringList{"正在查找 'LW1'...", "位置: 画面1-开关监视地址LW1",
                                         "位置: Pump-开关监视地址LW10", "2 个结果被找到"}));
    QVERIFY(p.host.panelShown);
    // Row 0 is the heading and the last row the count, and neither leads to a control. The targets
    // are therefore keyed by row number, 1 and 2 here.
    QCOMPARE(p.host.rowTargets.keys(), (QList<int>{1, 2}));
    QCOMPARE(p.host.rowTargets.value(2).nSceneIndex, 1);
    // Compares case and the whole text, so lw1 does not match LW1. The same search without case
    // finds the one address and leaves three rows: heading, hit and count.
    p.find("lw1", 0, true, true);
    QCOMPARE(p.panelRows().last(), QString("没有找到地址 'lw1'."));
    p.find("lw1", 0, true, false);
    QCOMPARE(p.panelRows().size(), 3);

    // Takes a copy of the target, which the test goes on using after the control is gone.
    const MsgOutPut target = p.host.rowTargets.value(1);
    QVERIFY(p.finder.jumpToTarget(&target));
    QCOMPARE(p.host.currentScene, 0);
    QVERIFY(c1->isSelected());

    // After the control is deleted its row leads nowhere.
    p.host.currentScene = -1;
    // The target still refers to the deleted control. The jump has to notice that, return false
    // and leave scene and selection as they were.
    delete c1;
    QVERIFY(!p.finder.jumpToTarget(&target));
    QCOMPARE(p.host.currentScene, -1);
    QVERIFY(p.s1->selectedItems().isEmpty());
    QVERIFY(p.project.saved);
}

void TestProjectAddresses::replaceTexts()
{
    ProjectFixture p;
    FakeControl *c = p.add(p.s1, "LW1");
    SystemSettings &s = *p.project.systemSettings;
    // Four texts hold Start: the control's own, both bit alarms and the condition alarm below. The
    // recipe name has the same word but is not part of the text index, so it is neither counted
    // nor changed.
    s.bitAlarm.vAlarm = {BitAlarmEntry{true, "Start"}, BitAlarmEntry{true, "Start pump"}};
    s.condAlarm.vAlarm.resize(1);
    s.condAlarm.vAlarm[0].levels[2].sMessage = "Start";
    s.vRecipe.resize(1);
    s.vRecipe[0].sRecipeName = "Start";

    // Cancelled: nothing happens.
    VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
    const QStringList before = p.panelRows();
    p.finder.OnFindAddressDlg();
    QCOMPARE(p.panelRows(), before);

    p.find("Start", 1);
    QCOMPARE(p.panelRows().last(), QString("4 个结果被找到"));
    QVERIFY(p.panelRows().contains("位置: 画面1-开关-语言:中文-状态0-文本内容:Start"));
    QVERIFY(p.project.saved);

    // Whole texts, case-sensitive: a text that only holds the find text stays.
    p.find("Start", 2, true, true, "Go");
    QCOMPARE(p.panelRows().last(), QString("3 个结果被替换"));
    QCOMPARE(c->texts, (QStringList{"Go", "启动"}));
    QCOMPARE(s.bitAlarm.vAlarm[0].sMessage, QString("Go"));
    QCOMPARE(s.bitAlarm.vAlarm[1].sMessage, QString("Start pump"));
    QCOMPARE(s.condAlarm.vAlarm[0].levels[2].sMessage, QString("Go"));
    QCOMPARE(s.vRecipe[0].sRecipeName, QString("Start"));
    QVERIFY(!p.project.saved);
    QCOMPARE(p.host.saveEnabled, 1);

    // Set back by hand, so that the check after the next command shows that a search without a hit
    // does not mark the project as modified.
    p.project.saved = true;
    p.find("Nothing", 2, false, false, "X");
    QCOMPARE(p.panelRows().last(), QString("没有找到文本 'Nothing'."));
    QVERIFY(p.project.saved);
}

void TestProjectAddresses::replaceReachesEveryTextControl()
{
    ProjectFixture p;
    auto stateText = [](const QString &t) {
        StateText e;
        e.sText = t;
        return e;
    };
    // Two states with two languages. The list goes through the states of the first language and
    // then those of the second, so it reads Start, Stop, Start, Start and not in the order filled
    // in here.
    auto *message = new QMessageShowAttr;
    message->nStateCount = 2;
    for (const QStringList &texts : {QStringList{"Start", "Start"}, QStringList{"Stop", "Start"}}) {
        MessageStateRecord state;
        for (const QString &t : texts) {
            MessageTextRecord r;
            r.sText = t;
            state.texts << r;
        }
        message->states << state;
    }
    auto *dropDown = new DropDownListItem;
    dropDown->stateCount = 2;
    dropDown->states = {DropDownState{0, "0", {"Start"}}, DropDownState{1, "1", {"Stop"}}};
    // A button without an indicator: a state count of 0, one text per language.
    auto *button = new MfBtnItem;
    button->stateTexts = {{stateText("Start"), stateText("Stop")}};
    auto *sw = new SwitchItem;
    sw->createDefaultPicture();
    sw->setStateAppearance(false, {{stateText("Start"), stateText("Start")}, {stateText("Stop"), stateText("Stop")}},
                           {StatePicture{3, {}, 0, 0, {}}, StatePicture{3, {}, 0, 0, {}}});
    const QList<QItemGroup *> controls{message, dropDown, button, sw};
    for (QItemGroup *c : controls)
        p.s1->addItem(c);
    // Reads a control's texts through the same list the index uses, so the states before and after
    // the replacement compare directly.
    auto texts = [](QItemGroup *c) { return c->textList().texts; };
    const QList<QStringList> before{texts(message), texts(dropDown), texts(button), texts(sw)};
    QCOMPARE(before.at(0), (QStringList{"Start", "Stop", "Start", "Start"}));

    int starts = 0;
    for (const QStringList &list : before)
        starts += int(list.count("Start"));
    // The expected lists are worked out from what the controls report. If they reported too few
    // texts, the loop below would compare little and still pass, and this lower bound prevents
    // that.
    QVERIFY(starts >= 6);

    p.find("Start", 2, true, false, "Go");
    // Every counted text is changed, in every kind that lists texts, and nothing else.
    QCOMPARE(p.panelRows().last(), QString("%1 个结果被替换").arg(starts));
    for (int i = 0; i < controls.size(); ++i) {
        QStringList expected = before.at(i);
        // The anchors make this a whole-text match like the search above, so the expected lists
        // are worked out without the code under test.
        expected.replaceInStrings(QRegularExpression("^Start$"), "Go");
        QCOMPARE(texts(controls.at(i)), expected);
    }
    // Looks into the stored state itself, to show that the replacement reached the record and not
    // just the list made from it.
    QCOMPARE(dropDown->states.at(0).texts, QVector<QString>{"Go"});
    QVERIFY(!p.project.saved);
}

void TestProjectAddresses::findAndReplaceReachTheSameTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("wholeText");
    QTest::addColumn<bool>("matchCase");
    const QStringList kinds{"static text", "alarm display", "history alarm display", "scheduler", "history data", "message board",
                            "message display", "drop-down", "multi-function button", "switch", "bit alarms",
                            "condition alarms"};
    for (const QString &kind : kinds) {
        // The two rows per kind are opposite settings: a part of a text in any case, and the whole
        // text with its case. Together they take both paths of the comparison.
        QTest::newRow(qPrintable(kind + ", part of a text")) << kind << false << false;
        QTest::newRow(qPrintable(kind + ", whole text, case")) << kind << true << true;
    }
}

// Whatever text find lists, replace with the same find text and options changes, in every kind
// of record the text index holds, in both project languages; and it counts what it changed.
void TestProjectAddresses::findAndReplaceReachTheSameTexts()
{
    QFETCH(QString, kind);
    QFETCH(bool, wholeText);
    QFETCH(bool, matchCase);
    ProjectFixture p;
    // With one language, the texts in the second one would not be part of the project, so the
    // count has to be set before the index is built.
    p.project.systemParams->nLanguageCount = 2;
    // Texts in turn: the find text, a text holding it in other case, and one without it.
    int next = 0;
    // Hands out the three texts in turn and counts the calls in next. Four calls give Film roll,
    // Check film roll, Other, Film roll: two whole matches, or three when a part is enough.
    auto text = [&next] {
        static const QString cycle[] = {"Film roll", "Check film roll", "Other"};
        return cycle[next++ % 3];
    };
    auto stateText = [](const QString &t) {
        StateText e;
        e.sText = t;
        return e;
    };
    SystemSettings &s = *p.project.systemSettings;
    if (kind == "static text") {
        auto *c = new StaticTextItem;
        StaticTextParams params;
        params.entries.resize(2);
        for (StaticTextProperty &e : params.entries)
            e.sText = text();
        c->setTextParams(params);
        p.s1->addItem(c);
        // One more on the other screen.
        auto *second = new StaticTextItem;
        // Refills the same parameters for the second control. The first one must keep its own
        // texts, or the counts below would be off.
        params.entries[0].sText = text();
        params.entries[1].sText = text();
        second->setTextParams(params);
        p.s2->addItem(second);
    } else if (kind == "alarm display" || kind == "history alarm display") {
        // The cast gives both branches of the conditional a common type. The two tables share
        // their text fields, so one block serves both kinds.
        AlarmTableItem *c = kind == "alarm display" ? static_cast<AlarmTableItem *>(new AlarmItem) : new HisAlarmItem;
        c->info.texts.resize(2);
        for (AlarmTextInfo &t : c->info.texts) {
            t.timeText = text();
            t.dateText = text();
            t.messageText = text();
            t.clearTimeText = text();
            t.clearDateText = text();
        }
        p.s1->addItem(c);
    } else if (kind == "scheduler") {
        auto *c = new SchedulerItem;
        // A scheduler keeps texts in three places: its states, its commands with descriptions and
        // units, and the operations within a command. Each place gets two texts, one per language.
        c->m_stateTexts = {{stateText(text()), stateText(text())}};
        ScheduleCommand command;
        command.descriptions = QStringList{text(), text()};
        command.units = QStringList{text(), text()};
        ScheduleOperation op;
        op.descriptions = {text(), text()};
        command.operations = {op};
        c->m_commands = {command};
        p.s1->addItem(c);
    } else if (kind == "history data") {
        auto *c = new QHistoryDataShowAttr;
        c->m_LanTexts = QVector<HisDataLanText>(2);
        // Two languages with two channels each. Together with the three headers that makes ten
        // texts.
        c->m_LanChannels = QVector<HisDataLanChannels>(2, HisDataLanChannels(2));
        for (int l = 0; l < 2; ++l) {
            for (HisDataChannelName &channel : c->m_LanChannels[l])
                channel.name = text();
            c->m_LanTexts[l].serialHeader = text();
            c->m_LanTexts[l].timeHeader = text();
            c->m_LanTexts[l].dateHeader = text();
        }
        p.s1->addItem(c);
    } else if (kind == "message board") {
        auto *c = new qMessageBoradAttr;
        c->titles.resize(2);
        for (BoardTitleRecord &r : c->titles) {
            r.numberTitle = text();
            r.dateTitle = text();
            r.timeTitle = text();
            r.messageTitle = text();
        }
        p.s1->addItem(c);
    } else if (kind == "message display") {
        auto *c = new QMessageShowAttr;
        c->nStateCount = 2;
        for (int state = 0; state < 2; ++state) {
            MessageStateRecord record;
            for (int l = 0; l < 2; ++l) {
                MessageTextRecord r;
                r.sText = text();
                record.texts << r;
            }
            c->states << record;
        }
        p.s1->addItem(c);
    } else if (kind == "drop-down") {
        auto *c = new DropDownListItem;
        // A drop-down keeps one text per state, in the first language.
        c->stateCount = 4;
        for (int state = 0; state < 4; ++state)
            c->states << DropDownState{state, QString::number(state), {text()}};
        p.s1->addItem(c);
    } else if (kind == "multi-function button") {
        auto *c = new MfBtnItem;
        // The texts are fetched one after the other into names, so the first state gets the first
        // two of the cycle; c is already the control.
        const QString a = text(), b = text(), d = text(), e = text();
        c->stateTexts = {{stateText(a), stateText(b)}, {stateText(d), stateText(e)}};
        p.s1->addItem(c);
    } else if (kind == "switch") {
        auto *c = new SwitchItem;
        c->createDefaultPicture();
        const QString a = text(), b = text(), d = text(), e = text();
        c->setStateAppearance(false, {{stateText(a), stateText(b)}, {stateText(d), stateText(e)}},
                              {StatePicture{3, {}, 0, 0, {}}, StatePicture{3, {}, 0, 0, {}}});
        p.s1->addItem(c);
    } else if (kind == "bit alarms") {
        // Two alarms in two languages, alarm-major.
        s.bitAlarm.nLanCount = 2;
        // Two alarms in two languages need four entries: 0 and 1 belong to the first alarm, 2 and
        // 3 to the second. The lengths and the number of entries have to agree.
        s.bitAlarm.nReadLen = 2;
        for (int i = 0; i < 4; ++i)
            s.bitAlarm.vAlarm << BitAlarmEntry{true, text()};
    } else if (kind == "condition alarms") {
        s.condAlarm.nLanCount = 2;
        s.condAlarm.nReadLen = 1;
        // One alarm in two languages takes two entries, and their levels bring the number of texts
        // to eight.
        s.condAlarm.vAlarm.resize(2);
        for (CondAlarmEntry &entry : s.condAlarm.vAlarm)
            for (CondAlarmLevel &level : entry.levels)
                level.sMessage = text();
    }
    // Builds a new index at each call, so the texts are read from the project as it is now and not
    // from an earlier index.
    auto indexTexts = [&p] {
        AddressUsage usage(p.project);
        usage.buildTexts();
        QStringList all;
        for (const ItemTextList &list : std::as_const(usage.texts))
            all += QStringList(list.texts.cbegin(), list.texts.cend());
        return all;
    };
    const QStringList before = indexTexts();
    // A kind name that matches none of the branches leaves the counter at 0, and the row would
    // then test an empty project. This check catches that.
    QVERIFY(next >= 4);
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Repeats the search rule in plain Qt calls. With the whole text and its case, Film roll
    // matches and Check film roll does not; with neither, both do.
    auto matches = [&](const QString &t) {
        return wholeText ? t.compare("Film roll", cs) == 0 : t.contains("Film roll", cs);
    };
    QStringList expected;
    int changes = 0;
    for (const QString &t : before) {
        QString after = t;
        if (matches(t))
            after = wholeText ? QString("Web") : QString(t).replace("Film roll", "Web", cs);
        // Counts a text that really becomes different, which is what the replace command reports.
        // Check film roll turns into Check Web, and Other stays.
        changes += after != t;
        expected << after;
    }
    // Four texts already hold two whole matches, as the cycle repeats after three, so fewer than
    // two would mean that the index lost some.
    QVERIFY(changes >= 2);

    p.find("Film roll", 1, wholeText, matchCase);
    const QStringList found = p.panelRows();
    QCOMPARE(found.last(), QString("%1 个结果被找到").arg(changes));
    // The rows name both languages of the project (the drop-down keeps one).
    QVERIFY2(found.filter("语言:中文").size() > 0
                 && (kind == "drop-down" || found.filter("语言:English").size() > 0),
             qPrintable(found.join('\n')));
    QVERIFY(p.project.saved);

    p.find("Film roll", 2, wholeText, matchCase, "Web");
    QCOMPARE(p.panelRows().last(), QString("%1 个结果被替换").arg(changes));
    // One row per changed text, plus the heading and the count.
    QCOMPARE(p.panelRows().size(), changes + 2);
    QCOMPARE(indexTexts(), expected);
    QVERIFY(!p.project.saved);

    // Found again, nothing is left to replace; a replace that changes nothing counts nothing.
    p.find("Film roll", 1, wholeText, matchCase);
    QCOMPARE(p.panelRows().last(), QString("没有找到文本 'Film roll'."));
    p.project.saved = true;
    // Web is found and replaced by itself. The command then reports 0 replacements, not an
    // unsuccessful search, and the project stays saved.
    p.find("Web", 2, true, true, "Web");
    QCOMPARE(p.panelRows().last(), QString("0 个结果被替换"));
    QCOMPARE(indexTexts(), expected);
    QVERIFY(p.project.saved);
}

// A replace of a part needs a part to look for: an empty find text would match between every
// two letters.
void TestProjectAddresses::replaceRefusesAnEmptyPart()
{
    ProjectFixture p;
    FakeControl *c = p.add(p.s1, "LW1");
    QList<VtlDialogs::BoxRequest> boxes;
    // Keeps the boxes that are shown; the refusal of the empty text must be the only one.
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) {
        boxes << r;
        return int(QMessageBox::Ok);
    });
    bool stayedOpen = false, boxesShown = false;
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        auto &f = static_cast<FindAddrDlg &>(d);
        f.ui->radioButton_3->click();
        // isVisibleTo asks whether a widget would show if the dialog did, so the check does not
        // depend on the dialog being on screen. Choosing to replace must leave both options
        // available.
        boxesShown = f.ui->checkBox_same->isVisibleTo(&f) && f.ui->m_nocasecheck->isVisibleTo(&f);
        f.ui->replaceEdit->setText("Go");
        f.ui->m_ok->click();
        // The refused OK must not have accepted the dialog, so the user can go on in it with the
        // text already entered.
        stayedOpen = d.result() != QDialog::Accepted;
        // With the whole text asked for, an empty find text replaces the empty texts.
        f.ui->checkBox_same->setChecked(true);
        // The second OK goes through because a whole-text search for nothing has a clear meaning.
        // The project has no empty text, so the result is a search without a hit.
        f.ui->m_ok->click();
        return d.result();
    });
    p.finder.OnFindAddressDlg();
    QVERIFY(stayedOpen);
    QVERIFY(boxesShown);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text, QString("替换时查找内容不能为空"));
    QCOMPARE(c->texts, (QStringList{"Start", "启动"}));
    QCOMPARE(p.panelRows().last(), QString("没有找到文本 ''."));
}

void TestProjectAddresses::protocolMakersInEachLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

// The protocol dialog lists each maker of the catalogue: with its Chinese name in the Chinese
// interface, by its Latin name alone in the English one; the device keeps the maker's key.
void TestProjectAddresses::protocolMakersInEachLanguage()
{
    QFETCH(bool, english);
    AddrFixture fixture;
    QVERIFY(fixture.ready);
    // Set before the dialog is built, because the names are put into the list then. The cleanup
    // function switches it back.
    englishUi = english;
    PlcProtocol device;
    device.sMaker = "MODBUS";
    ProtocolDlg dialog(device, -1, 0);
    QStringList named, chinese;
    for (int i = 0; i < dialog.makerCombo->count(); ++i) {
        const QString text = dialog.makerCombo->itemText(i);
        if (text.contains('('))
            named << text;
        // The ranges cover Chinese characters, their punctuation and full-width forms, such as a
        // full-width bracket that the plain search for ( would overlook.
        if (text.contains(QRegularExpression("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]")))
            chinese << text;
    }
    // The entry is found by its data, the maker's key, which is the same in both languages; the
    // shown text is not.
    const int mitsubishi = dialog.makerCombo->findData("MITSUBISHI");
    QVERIFY(mitsubishi >= 0);
    if (english) {
        QCOMPARE(chinese, QStringList());
        QCOMPARE(named, QStringList());
        QCOMPARE(dialog.makerCombo->itemText(mitsubishi), QString("MITSUBISHI"));
    } else {
        QCOMPARE(dialog.makerCombo->itemText(mitsubishi), QString("MITSUBISHI(三菱)"));
        QVERIFY2(chinese.size() >= 25, qPrintable(chinese.join(", ")));
        // A maker the catalogue names only in Latin is not named twice.
        QCOMPARE(dialog.makerCombo->itemText(dialog.makerCombo->findData("MODBUS")), QString("MODBUS"));
    }
    // Choosing the maker has to fill the list of its protocols, without which there would be
    // nothing to accept.
    dialog.makerCombo->setCurrentIndex(mitsubishi);
    QVERIFY(dialog.protocolCombo->count() > 0);
    dialog.nameEdit->setText("FX");
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.protocol().sMaker, QString("MITSUBISHI"));
}

void TestProjectAddresses::usageTableFiltersAndJumps()
{
    ProjectFixture p;
    FakeControl *c1 = p.add(p.s1, "LW0", "LB0");
    p.add(p.s2, "lw5");
    p.project.systemSettings->panelStatus.bCurSceneId = true;
    p.project.systemSettings->panelStatus.sSceneAddr = parsed(p.project, "LW0", 1);
    // Parses the addresses again from their own text, so that they carry their register and number
    // for the filters. The prefix LB decides between bit and word.
    for (PlcAddress *a : {&c1->a, &c1->b})
        *a = parsed(p.project, a->sShowAddr, a->sShowAddr.startsWith("LB") ? 0 : 1);
    static_cast<FakeControl *>(p.s2->items().first())->a = parsed(p.project, "lw5", 1);

    DisplayAddressUse d(p.project, p.finder);
    QCOMPARE(d.size(), QSize(614, 513));
    // The rows follow the screens, with a control's addresses together, and end with the project's
    // own settings, which show the project manager's name instead of a screen.
    QCOMPARE(p.tableRows(d), (QStringList{"画面1|开关监视地址|LW0", "画面1|开关写入地址|LB0", "Pump|开关监视地址|lw5",
                                          "工程管理器|数据控制-当前画面编号 地址|LW0"}));
    d.ui->m_radio2->click();
    d.ui->m_sheetcmb->setCurrentText("Pump");
    QCOMPARE(p.tableRows(d), QStringList{"Pump|开关监视地址|lw5"});

    d.ui->m_radio3->click();
    // The register list tells LW from lw and so has three entries, but the filter itself ignores
    // case: LW also shows lw5, which makes three rows.
    QCOMPARE(d.ui->keyCombox->count(), 3);   // LW, LB, lw
    QCOMPARE(d.ui->keyCombox->currentText(), QString("LW"));
    QCOMPARE(p.tableRows(d).size(), 3);
    d.ui->showType->setCurrentIndex(1);
    // The text set here is the number to look for. With 0 the two LW0 and LB0 remain whatever
    // their register, and lw5 drops out.
    d.ui->label_2->setText("0");
    QCOMPARE(p.tableRows(d), (QStringList{"画面1|开关监视地址|LW0", "画面1|开关写入地址|LB0",
                                          "工程管理器|数据控制-当前画面编号 地址|LW0"}));

    // A jump selects the control on its screen; a project-wide row and a deleted control do nothing.
    d.ui->m_table->cellDoubleClicked(2, 0);
    // The third row of the filtered table is a project setting. It has no screen to go to, so the
    // host still has the start value -1.
    QCOMPARE(p.host.currentScene, -1);
    // Lists all uses again, and the row numbers change with it: the project setting is now row 3.
    d.ui->m_radio1->click();
    d.ui->m_table->cellDoubleClicked(0, 0);
    QCOMPARE(p.host.currentScene, 0);
    QVERIFY(c1->isSelected());
    p.host.currentScene = -1;
    d.ui->m_table->cellDoubleClicked(3, 0);
    QCOMPARE(p.host.currentScene, -1);
    // The table is not refreshed after this, so its first row still refers to the deleted control,
    // and a double-click on it must do nothing.
    delete c1;
    d.ui->m_table->cellDoubleClicked(0, 0);
    QCOMPARE(p.host.currentScene, -1);
}

void TestProjectAddresses::usageTableExportImport()
{
    ProjectFixture p;
    // A comma in a screen's name would split the column in the CSV file, so the export has to put
    // the name in quotes and the import has to read it back as one field.
    p.s1->sceneName = "A,B";
    FakeControl *c = p.add(p.s1, "", "");
    c->a = parsed(p.project, "[PLC1]D100", 1);
    // The length is no part of the address text. It is set away from the default to show that an
    // import of the same address does not reset it.
    c->a.nLength = 4;
    c->b = parsed(p.project, "LB7", 0);
    p.project.systemSettings->panelStatus.bCurSceneId = true;
    // A device whose name holds "LB": its addresses stay words.
    p.project.systemParams->plcLinks[1].protocols[3].sDeviceName = "PLB1";
    // The kind must come from the register after the bracket, D, and not from LB anywhere in the
    // text, or this word address would come back as a bit.
    p.project.systemSettings->panelStatus.sSceneAddr = parsed(p.project, "[PLB1]D100", 1);
    // Copies by value, since the import writes into the originals.
    const PlcAddress a = c->a, b = c->b, s = p.project.systemSettings->panelStatus.sSceneAddr;

    DisplayAddressUse d(p.project, p.finder);
    const QString file = p.fixture.env.path("address.csv");
    QVERIFY(d.exportTo(file));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("\"A,B\""));
    f.close();
    // No box is expected in this test, so one ends the program with its text. The return type is
    // written out because qFatal does not return and the lambda has no value to infer it from.
    VtlDialogs::setBoxAnswerer([](const VtlDialogs::BoxRequest &r) -> int { qFatal("%s", qPrintable(r.text)); });
    QVERIFY(d.importFrom(file));
    QVERIFY(c->a == a);
    QVERIFY(c->b == b);
    QVERIFY(p.project.systemSettings->panelStatus.sSceneAddr == s);
    QCOMPARE(c->a.nLength, 4);
    // Importing what was just exported changes no address, so the project must not be marked as
    // modified.
    QVERIFY(p.project.saved);

    // A word text for a bit use turns it into a word address, and the project is modified.
    QVERIFY(safeWriteFile(file, "h\nx,l1,[PLC1]D100\nx,l2,LW10\nx,l3,[PLB1]D100\n"));
    // The first line is a header and is skipped. The lines after it belong to the uses by
    // position, not by label: the control's two addresses first, then the project setting.
    QVERIFY(d.importFrom(file));
    // The second line replaces the bit LB7 with the word LW10, so text and word flag have to
    // change together.
    QCOMPARE(c->b.sShowAddr, QString("LW10"));
    QCOMPARE(int(c->b.bWordAddr), 1);
    QCOMPARE(d.ui->m_table->item(1, 1)->text(), QString("l2"));
    QVERIFY(!p.project.saved);
}

void TestProjectAddresses::importRefusesShortFiles()
{
    ProjectFixture p;
    FakeControl *c = p.add(p.s1, "", "");
    c->a = parsed(p.project, "LW1", 1);
    c->b = parsed(p.project, "LB1", 0);
    DisplayAddressUse d(p.project, p.finder);
    QStringList boxes;
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) {
        boxes << r.title + "|" + r.text;
        return 0;
    });
    const QString file = p.fixture.env.path("address.csv");
    QVERIFY(safeWriteFile(file, "h\nx,l1,LW2\n"));
    // There are two uses in the project and one line in the file. As lines are matched by
    // position, the counts have to agree.
    QVERIFY(!d.importFrom(file));
    QVERIFY(safeWriteFile(file, "h\nx,l1,LW2\nLB3\n"));
    QVERIFY(!d.importFrom(file));
    // Both files so far were refused as a whole, before a first address was written: the valid LW2
    // in their first line has not arrived. The second file fails because its last line has no
    // third column.
    QCOMPARE(c->a.sShowAddr, QString("LW1"));
    QVERIFY(safeWriteFile(file, "h\nx,l1,LW2\nx,l2,LB9999\n"));
    QVERIFY(!d.importFrom(file));
    QCOMPARE(boxes.size(), 3);
    QCOMPARE(boxes.last(), QString("格式出错|LB9999地址格式出错"));
    // This file has the right shape, so its lines are taken in turn. LW2 is stored before LB9999
    // stops the import, and that address keeps its old value. The project therefore counts as
    // modified although the import returned false.
    QCOMPARE(c->a.sShowAddr, QString("LW2"));
    QCOMPARE(c->b.sShowAddr, QString("LB1"));
    QVERIFY(!p.project.saved);
}

// The moc code that follows lets the class, declared in a .cpp file, have its meta-object. The
// test defined below it is run all the same, since its declaration among the slots is what counts.
VTL_TEST_MAIN(TestProjectAddresses)
#include "tst_projectaddresses.moc"

// The export button on a disk that fills up: the user is told which file and why, and the
// earlier export stays whole.
void TestProjectAddresses::exportOnAFullDiskWarns()
{
    ProjectFixture p;
    FakeControl *c = p.add(p.s1, "", "");
    c->a = parsed(p.project, "LW1", 1);
    c->b = parsed(p.project, "LB1", 0);
    DisplayAddressUse d(p.project, p.finder);
    const QString file = p.fixture.env.path("address.csv");
    // An export from before, with content that the new one would not contain, to show whether a
    // failed write damages it.
    QVERIFY(safeWriteFile(file, QByteArray("earlier")));
    // The export button asks for a file to save to and gets this path; another kind of request
    // gets an empty name.
    VtlDialogs::setFileAnswerer([&](const VtlDialogs::FileRequest &r) {
        return r.kind == VtlDialogs::FileRequest::Kind::Save ? file : QString();
    });
    QStringList told;
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) {
        told << r.text;
        return int(QMessageBox::Ok);
    });
    // Lets 16 bytes through before writing fails, less than the table needs, which stands in for a
    // full disk.
    SafeWrite::setByteBudget(16);
    d.ui->btnExport->click();
    // Lifted right after the click, so the rest of the test writes without a limit.
    SafeWrite::setByteBudget(-1);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(file) && told.first().contains("No space left on device"), qPrintable(told.first()));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The old content is complete and not cut short, so a failed export must leave the target file
    // as it was.
    QCOMPARE(f.readAll(), QByteArray("earlier"));
    f.close();

    // On a disk with room the export says nothing.
    told.clear();
    // The same button with room on the disk: no box appears, and the file now holds the table in
    // place of the earlier content.
    d.ui->btnExport->click();
    QVERIFY(told.isEmpty());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("LW1"));
}
