/*
 * Drives the settings dialogs through the widgets of their generated forms and checks what reaches
 * the settings behind them. The usual path is to bind a dialog to a block of a fixture project,
 * set widgets, call accept() or reject() directly, then compare the recorded message box texts,
 * the dialog result and the block. Several cases go one step further, copying the edited block
 * into a second fixture and compiling it to see that SysPara.dat changes. Nested dialogs are
 * answered by an installed callback instead of a user. That callback, the help handler, the
 * registered runners and the englishUi flag are shared by the whole process, so a test must not
 * leave its own behind.
 */
#include "settingsdialogs/settingsfixture.h"
#include "common/testmain.h"
#include "core/sysfilesfixture.h"

#include "core/helpkey.h"
#include "core/helprequest.h"
#include "dialogs/settings/clockpropertydialog.h"
#include "dialogs/settings/datatransdialog.h"
#include "dialogs/settings/datatranspropertydialog.h"
#include "dialogs/settings/fileprotectiondialog.h"
#include "dialogs/settings/hmistatusdialog.h"
#include "dialogs/settings/plccontroldialog.h"
#include "dialogs/settings/settingsdialogs.h"
#include "project/settingseditors.h"
#include "plc/addresstext.h"
#include "plc/dialogs/addressinputdialog.h"
#include "ui_clockpropertydialog.h"
#include "ui_datatransdialog.h"
#include "ui_datatranspropertydialog.h"
#include "ui_fileprotectiondialog.h"
#include "ui_hmistatusdialog.h"
#include "ui_plccontroldialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QTranslator>
#include <QtTest>

// QtTest runs the private slots in the order declared here. A slot ending in _data is not a test
// but fills the table for its namesake, which then runs once per row. cleanup() runs after each
// test function and after each row, also when a check has failed and returned early.
class TestBlockDialogs : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { TestEnv::resetSeams(); }
    void widgetsByName();
    void fileProtection();
    void plcControlRows_data();
    void plcControlRows();
    void plcControlPickerAndCompile();
    void panelStatus();
    void clock();
    void dataTransEntry();
    void dataTransRunEnd_data();
    void dataTransRunEnd();
    void dataTransList();
    void installedRunners();
};

// Pins the object names in the forms, since findChild lookups and the other tests depend on them.
// missingWidgets() gives back the names it could not find, so an empty list means the form is
// complete.
void TestBlockDialogs::widgetsByName()
{
    SettingsFixture f;
    SystemSettings &s = f.settings();
    FileProtectionDialog fp(&s);
    QCOMPARE(missingWidgets(fp, {"bUsePWD", "sPWD", "buttonBox"}), QStringList());
    PLCControlDialog plc(f.project, &s.plcControl);
    QCOMPARE(missingWidgets(plc, {"bCtlSceneSwitch", "bCtlRecipeChange", "bCtlRecipeWrite", "bCtlCurUserId",
                                  "lineEdit_sSwitchSceneAddr", "lineEdit_sChangeRecipeAddr", "lineEdit_sWriteRecipeAddr",
                                  "lineEdit_sCtlUserIdAddr"}),
             QStringList());
    HMIStatusDialog hmi(f.project, &s.panelStatus);
    QCOMPARE(missingWidgets(hmi, {"bCurSceneId", "bCurRecipeId", "bCurUserLevel", "lineEdit_screen", "lineEdit_formula",
                                  "lineEdit_userlevel"}),
             QStringList());
    ClockPropertyDialog clock(f.project, &s.clock);
    QCOMPARE(missingWidgets(clock, {"bDownloadToHMI", "bWriteToPLC", "nWriteDataType", "nWriteDataLen", "sWriteAddr",
                                    "bWriteByTimeInterval", "bWriteByAddrTrigger", "nWriteTimeInterval",
                                    "sWriteTriggerAddr", "bReadFromPLC", "nReadDataType", "nReadDataLen", "sReadAddr",
                                    "bReadByTimeInterval", "bReadByAddrTrigger", "nReadTimeInterval", "sReadTriggerAddr"}),
             QStringList());
    DataTransProperty entry;
    DataTransPropertyDialog dt(f.project, &entry);
    QCOMPARE(missingWidgets(dt, {"bTimeInterval", "bAddrTrigger", "nTimeInterval", "sTriggerAddr", "nDataType", "nDataLen",
                                 "sSrcAddr", "sDestAddr"}),
             QStringList());
    // A QButtonGroup is a QObject but not a QWidget, so it is looked up separately from the widget
    // names above.
    QVERIFY(dt.findChild<QButtonGroup *>("nTriggerType"));
}

// Three dialogs are opened in turn on the same settings. Each new one is built from what the
// previous one stored, which shows that values survive a round trip and not just inside one form.
void TestBlockDialogs::fileProtection()
{
    SettingsFixture f;
    SystemSettings &s = f.settings();
    {
        FileProtectionDialog d(&s);
        Ui::FileProtectionDialog *ui = d.form();
        QVERIFY(!ui->bUsePWD->isChecked() && !ui->sPWD->isEnabled());
        QCOMPARE(ui->sPWD->echoMode(), QLineEdit::Password);
        ui->bUsePWD->setChecked(true);
        QVERIFY(ui->sPWD->isEnabled());
        // Protection is on but no password was typed: OK must show one box and leave the settings
        // as they were, which is why bUsePWD is still false below.
        d.accept();
        QCOMPARE(f.boxTexts(), QStringList{"密码输入错误！"});
        QVERIFY(!s.bUsePWD);
        // Two blanks count as a password. They are neither trimmed nor treated as empty, and
        // exactly two blanks are stored.
        ui->sPWD->setText("  ");
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(s.bUsePWD);
        QCOMPARE(s.sPWD, QString("  "));
    }
    {
        // Off keeps the password for the next time it is switched on.
        FileProtectionDialog d(&s);
        d.form()->sPWD->setText("Secret");
        d.form()->bUsePWD->setChecked(false);
        QVERIFY(!d.form()->sPWD->isEnabled());
        d.accept();
        QVERIFY(!s.bUsePWD);
        QCOMPARE(s.sPWD, QString("Secret"));
    }
    // The saved password is shown again although protection is off, and Cancel drops the edit made
    // here.
    FileProtectionDialog d(&s);
    QCOMPARE(d.form()->sPWD->text(), QString("Secret"));
    d.form()->sPWD->setText("changed");
    d.reject();
    QCOMPARE(s.sPWD, QString("Secret"));
}

// The four texts follow the order of the edits array in plcControlRows(): scene switch, recipe
// change, recipe write, user level. An empty message means that OK is expected to succeed.
void TestBlockDialogs::plcControlRows_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    // A lower-case area name is accepted. The check on this row upper-cases the stored text first,
    // so it does not fix which case the dialog stores.
    QTest::newRow("words pass") << QStringList{"LW10", "lw11", "LW12", "LW13"} << QString();
    QTest::newRow("bit refused") << QStringList{"LB0", "LW1", "LW2", "LW3"}
                                 << QString("控制画面切换寄存器类型与地址要求不匹配！");
    // LW4095 is the last internal word, so LW4096 is one too far. The three other rows share LW1,
    // and the complaint is still about the fourth row alone.
    QTest::newRow("range refused") << QStringList{"LW1", "LW1", "LW1", "LW4096"}
                                   << QString("控制当前用户权限等级地址值超出范围！");
    // Rows one and three are both malformed, yet one box is expected, naming the first of them.
    QTest::newRow("first of two reported") << QStringList{"x", "LW1", "", "LW1"} << QString("控制画面切换输入格式错误！");
}

// Switches on all four rows, types one address into each and presses OK. With every row on, each
// text has to pass its check before anything is stored.
void TestBlockDialogs::plcControlRows()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    SettingsFixture f;
    PLCControlProperty &block = f.settings().plcControl;
    // A full copy for the refusal case: a single bad row must keep the good ones from being stored
    // too. With LW1, LW1, LW1, LW4096 the first three are valid, but the block has to stay equal
    // to this copy.
    const PLCControlProperty before = block;
    PLCControlDialog d(f.project, &block);
    Ui::PLCControlDialog *ui = d.form();
    QVERIFY(!ui->lineEdit_sSwitchSceneAddr->isEnabled() && !ui->pushButton_addrBegin->isEnabled());
    QLineEdit *edits[] = {ui->lineEdit_sSwitchSceneAddr, ui->lineEdit_sChangeRecipeAddr, ui->lineEdit_sWriteRecipeAddr,
                          ui->lineEdit_sCtlUserIdAddr};
    // The click is aimed near the left edge, on the check mark. A check box reacts within its own
    // click area, and the default centre of a wide one can lie outside it.
    for (QCheckBox *box : {ui->bCtlSceneSwitch, ui->bCtlRecipeChange, ui->bCtlRecipeWrite, ui->bCtlCurUserId})
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    QVERIFY(ui->lineEdit_sSwitchSceneAddr->isEnabled());
    for (int i = 0; i < 4; ++i)
        edits[i]->setText(texts.at(i));
    d.accept();
    if (message.isEmpty()) {
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(block.bCtlSceneSwitch && block.bCtlCurUserId);
        QCOMPARE(block.sRecipeChangeAddr.sShowAddr.toUpper(), QString("LW11"));
        QCOMPARE(block.sCurUserIdAddr.sShowAddr, QString("LW13"));
    } else {
        QCOMPARE(f.boxTexts(), QStringList{message});
        QVERIFY(block == before);
    }
}

void TestBlockDialogs::plcControlPickerAndCompile()
{
    SettingsFixture f;
    PLCControlProperty &block = f.settings().plcControl;
    int keypads = 0;
    // The callback receives the dialog that would otherwise wait for a user and returns its result
    // code. Counting by type shows that the button opened the address keypad and not some other
    // dialog.
    VtlDialogs::setDialogAnswerer([&keypads](QDialog &dialog) {
        // The keypad opens on the row's kind and is cancelled.
        keypads += qobject_cast<AddressInputDialog *>(&dialog) ? 1 : 0;
        return int(QDialog::Rejected);
    });
    PLCControlDialog d(f.project, &block);
    Ui::PLCControlDialog *ui = d.form();
    ui->lineEdit_sWriteRecipeAddr->setText("typed");
    // The row's check box is still off, so the button is enabled by hand. A disabled button would
    // ignore the click and no keypad would open.
    ui->pushButton_addrBegin_3->setEnabled(true);
    QTest::mouseClick(ui->pushButton_addrBegin_3, Qt::LeftButton);
    // The keypad was cancelled: the edit keeps what was typed, for OK to check.
    QCOMPARE(keypads, 1);
    QCOMPARE(ui->lineEdit_sWriteRecipeAddr->text(), QString("typed"));
    ui->bCtlSceneSwitch->setChecked(true);
    ui->lineEdit_sSwitchSceneAddr->setText("LW20");
    // The text "typed" is still in the recipe write edit and is no valid address. OK passes
    // because that row is off.
    d.accept();
    QVERIFY(block.bCtlSceneSwitch);
    QCOMPARE(block.sSceneSwitchAddr.sShowAddr, QString("LW20"));

    // Two compiles whose settings differ in nothing but the scene switch flag must give different
    // SysPara.dat contents, which shows that the flag reaches the panel file.
    SysFilesFixture s;
    s.settings.plcControl = block;
    QVERIFY(s.compile());
    const QByteArray before = s.read("SysPara.dat");
    s.settings.plcControl.bCtlSceneSwitch = false;
    QVERIFY(s.compile());
    QVERIFY(s.read("SysPara.dat") != before);
}

// Covers one row that is on and one that is off with bad text, then the effect on SysPara.dat. The
// inner scope ends the dialog before the block is inspected.
void TestBlockDialogs::panelStatus()
{
    SettingsFixture f;
    PanelStatusProperty &block = f.settings().panelStatus;
    {
        HMIStatusDialog d(f.project, &block);
        Ui::HMIStatusDialog *ui = d.form();
        QCOMPARE(ui->lineEdit_formula->text(), QString("LW0"));
        ui->bCurRecipeId->setChecked(true);
        // LB3 is well formed but names a bit, while the recipe row needs a word, so the message is
        // about the register type and not the format.
        ui->lineEdit_formula->setText("LB3");
        d.accept();
        QCOMPARE(f.boxTexts(), QStringList{"配方地址寄存器类型与地址要求不匹配！"});
        // An unchecked row with garbage does not block OK.
        ui->lineEdit_userlevel->setText("garbage");
        ui->lineEdit_formula->setText("LW7");
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    QVERIFY(block.bCurRecipeId && !block.bCurUserLevel);
    QCOMPARE(block.sRecipeAddr.sShowAddr, QString("LW7"));
    // The unchecked row's garbage is dropped on OK: the stored address reads LW0, not the typed
    // text.
    QCOMPARE(block.sUserLevelAddr.sShowAddr, QString("LW0"));

    SysFilesFixture s;
    QVERIFY(s.compile());
    const QByteArray off = s.read("SysPara.dat");
    // The block is copied from the first fixture into the second, so the compile sees what the
    // dialog stored and not hand-made values.
    s.settings.panelStatus = block;
    QVERIFY(s.compile());
    QVERIFY(s.read("SysPara.dat") != off);
}

// Reading and writing the clock exclude each other in the form: switching one on greys out the
// other. Each direction has its own choice between a time interval and a trigger address.
void TestBlockDialogs::clock()
{
    SettingsFixture f;
    ClockProperty &c = f.settings().clock;
    const ClockProperty before = c;
    {
        ClockPropertyDialog d(f.project, &c);
        Ui::ClockPropertyDialog *ui = d.form();
        QVERIFY(ui->bWriteByTimeInterval->isChecked() && ui->bReadByTimeInterval->isChecked());
        QCOMPARE(ui->nWriteTimeInterval->value(), 60);
        // Trigger mode on the read side, then the read direction off again and writing on.
        QTest::mouseClick(ui->bReadFromPLC, Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(ui->bReadFromPLC->isChecked() && !ui->bWriteToPLC->isEnabled());
        ui->bReadByAddrTrigger->click();
        QVERIFY(!ui->nReadTimeInterval->isEnabled() && ui->sReadTriggerAddr->isEnabled());
        // Reading has to go off first. While it is on, the write box is disabled and the next
        // click would do nothing.
        QTest::mouseClick(ui->bReadFromPLC, Qt::LeftButton, {}, QPoint(8, 8));
        QTest::mouseClick(ui->bWriteToPLC, Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(ui->bWriteToPLC->isChecked() && !ui->bReadFromPLC->isChecked());
        QVERIFY(!ui->bReadFromPLC->isEnabled());
        // A trigger must be a bit, so the word address LW1 is refused, while the write address
        // next to it is a valid word.
        ui->sReadTriggerAddr->setText("LW1");
        ui->sWriteAddr->setText("LW100");
        d.accept();
        // The read side's trigger is checked even while the read direction is off.
        QCOMPARE(f.boxTexts(), QStringList{"读取触发地址：寄存器类型与地址要求不匹配！"});
        // The refusal concerns the read side, but the write side's new values must not be stored
        // either: OK takes over both halves or nothing.
        QVERIFY(c == before);
        ui->sReadTriggerAddr->setText("LB9");
        // A value above the limit is cut without a message: 1000 goes in, OK succeeds and 255 is
        // stored.
        ui->nWriteTimeInterval->setValue(1000);
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    QVERIFY(c.bWriteToPLC && !c.bReadFromPLC);
    QCOMPARE(c.writeSync.sAddr.sShowAddr, QString("LW100"));
    QCOMPARE(c.writeSync.nTimeInterval, 255);
    // The read side keeps its trigger mode and address although reading is off, so the choice is
    // there when it is switched on again.
    QCOMPARE(c.readSync.nTriggerType, 1);
    QCOMPARE(c.readSync.sTriggerAddr.sShowAddr, QString("LB9"));

    // Both directions stored on: the read side is usable and the write side greyed out.
    c.bReadFromPLC = true;
    ClockPropertyDialog d(f.project, &c);
    QVERIFY(d.form()->bReadFromPLC->isEnabled() && !d.form()->bWriteToPLC->isEnabled());

    SysFilesFixture s;
    QVERIFY(s.compile());
    const QByteArray off = s.read("SysPara.dat");
    s.settings.clock = c;
    QVERIFY(s.compile());
    QVERIFY(s.read("SysPara.dat") != off);
}

// Takes one entry through two refusals to a success on the same open dialog. A refusal leaves the
// form usable and the entry at its defaults.
void TestBlockDialogs::dataTransEntry()
{
    SettingsFixture f;
    DataTransProperty entry;
    DataTransPropertyDialog d(f.project, &entry);
    Ui::DataTransPropertyDialog *ui = d.form();
    // The dialog is not shown here, so isVisible() would be false for both frames. isVisibleTo()
    // tells whether a frame would appear once the dialog does.
    QVERIFY(ui->fTimeInterval->isVisibleTo(&d) && !ui->fAddrTrigger->isVisibleTo(&d));
    // Index 1 selects words: the source address then reads LW0, while the trigger stays a bit
    // address, LB0, whatever the data type.
    ui->nDataType->setCurrentIndex(1);
    QCOMPARE(ui->sSrcAddr->text(), QString("LW0"));
    QCOMPARE(ui->sTriggerAddr->text(), QString("LB0"));
    ui->sTriggerAddr->setText("not an address");     // not checked while timed
    ui->sSrcAddr->setText("LB1");
    d.accept();
    QCOMPARE(f.boxTexts(), QStringList{"源地址：寄存器类型与地址要求不匹配！"});
    ui->sSrcAddr->setText("LW10");
    ui->sDestAddr->setText("LW20");
    // The spin box lets 65 through, so the upper limit of 64 is enforced when OK is pressed.
    // Below, 64 itself is accepted.
    ui->nDataLen->setValue(65);
    d.accept();
    // The box texts accumulate over the life of the fixture and the first refusal is still in the
    // list, so the newest one is read with last().
    QCOMPARE(f.boxTexts().last(), QString("长度要在1-64之间"));
    QVERIFY(entry == DataTransProperty());
    ui->nDataLen->setValue(64);
    d.accept();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(entry.nDataType, 1);
    QCOMPARE(entry.nDataLen, 64);
    QCOMPARE(entry.sSrcAddr.sShowAddr, QString("LW10"));
    // The bad trigger text was not checked in timed mode, and it is not stored either: the address
    // remains LB0.
    QCOMPARE(entry.sTriggerAddr.sShowAddr, QString("LB0"));
}

// Builds pairs of rows on either side of the last internal address, 4095, once per interface
// language. The last address of a run is start + units - 1, where a double word counts as two
// units.
void TestBlockDialogs::dataTransRunEnd_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("type");         // 0 bits, 1 words, 2 double words
    QTest::addColumn<QString>("src");
    QTest::addColumn<QString>("dest");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("message");  // empty: accepted
    for (const bool english : {false, true}) {
        const char *lan = english ? "en, " : "zh, ";
        // Builds the expected refusal text. The two languages place the count and the start in a
        // different order, so the arg() calls differ too. For source LB4033 with 64 bits, the
        // Chinese text names LB4033, 64, the reached LB4096 and the limit LB4095.
        auto past = [english](const char *label, const char *start, int count, const char *area, int last) {
            return english ? QString("%1 %2 data from %3 reach %4%5, past the internal address %4%6!")
                                 .arg(label).arg(count).arg(start, area).arg(last).arg(4095)
                           : QString("%1%2起的%3个数据到%4%5，超出内部地址%4%6！")
                                 .arg(label, start).arg(count).arg(area).arg(last).arg(4095);
        };
        const char *from = english ? "Source Addr:" : "源地址：";
        const char *to = english ? "TargetAddr:" : "目标地址：";
        // 4032 + 64 - 1 = 4095, the last bit, so it is accepted. The next row starts one higher
        // and reaches 4096.
        QTest::addRow("%sbits end at LB4095", lan) << english << 0 << "LB4032" << "LB0" << 64 << QString();
        QTest::addRow("%sbits pass LB4095", lan) << english << 0 << "LB4033" << "LB0" << 64
                                                 << past(from, "LB4033", 64, "LB", 4096);
        QTest::addRow("%sone bit on LB4095", lan) << english << 0 << "LB0" << "LB4095" << 1 << QString();
        QTest::addRow("%stwo bits from LB4095", lan) << english << 0 << "LB0" << "LB4095" << 2
                                                     << past(to, "LB4095", 2, "LB", 4096);
        QTest::addRow("%swords end at LW4095", lan) << english << 1 << "LW0" << "LW4032" << 64 << QString();
        QTest::addRow("%swords pass LW4095", lan) << english << 1 << "LW4033" << "LW0" << 64
                                                  << past(from, "LW4033", 64, "LW", 4096);
        // RWI ends at 4095 like LW: 4090 + 7 - 1 = 4096. The message has to name the area that was
        // typed, not LW.
        QTest::addRow("%swords pass RWI4095", lan) << english << 1 << "LW0" << "RWI4090" << 7
                                                   << past(to, "RWI4090", 7, "RWI", 4096);
        // 64 double words take 128 words: 3968 + 128 - 1 = 4095 just fits, and a start of 3969
        // reaches 4096.
        QTest::addRow("%sdouble words end at LW4095", lan) << english << 2 << "LW3968" << "LW0" << 64 << QString();
        QTest::addRow("%sdouble words pass LW4095", lan) << english << 2 << "LW3969" << "LW0" << 64
                                                         << past(from, "LW3969", 64, "LW", 4096);
        QTest::addRow("%sone double word on LW4094", lan) << english << 2 << "LW0" << "RWI4094" << 1 << QString();
        // Even a single double word fails here, because its second half would lie at LW4096.
        QTest::addRow("%sone double word from LW4095", lan) << english << 2 << "LW4095" << "LW0" << 1
                                                            << past(from, "LW4095", 1, "LW", 4096);
        // Three double words take six words: 4093 + 6 - 1 = 4098. The message must give the
        // address really reached, not simply the first one past the end.
        QTest::addRow("%sthree double words far past", lan) << english << 2 << "LW0" << "LW4093" << 3
                                                            << past(to, "LW4093", 3, "LW", 4098);
    }
}

// A run copies its count of units (a double word takes two words) from each address: the last
// unit on the internal memory's end is accepted, one past it refused with the field chosen.
void TestBlockDialogs::dataTransRunEnd()
{
    QFETCH(bool, english);
    QFETCH(int, type);
    QFETCH(QString, src);
    QFETCH(QString, dest);
    QFETCH(int, count);
    QFETCH(QString, message);
    // Declared before the fixture and the dialog, so it is destroyed after them. Its destructor
    // also takes it out of the application, so the next row does not inherit the English texts.
    QTranslator translator;
    if (english) {
        QVERIFY(translator.load(QStringLiteral(":/language/images/language/En.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    // Set together with the translator before the dialog is built, so that text filled in during
    // construction is already in the right language.
    englishUi = english;
    SettingsFixture f;
    DataTransProperty entry;
    DataTransPropertyDialog d(f.project, &entry);
    Ui::DataTransPropertyDialog *ui = d.form();
    // The type is chosen first because it decides which kind of address the two edits must hold.
    ui->nDataType->setCurrentIndex(type);
    ui->sSrcAddr->setText(src);
    ui->sDestAddr->setText(dest);
    ui->nDataLen->setValue(count);
    // The focus check at the end needs a real window: widgets of a dialog that is not on screen do
    // not become the application's focus widget.
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.accept();
    // Reset straight after OK, ahead of the checks, because a failing QCOMPARE returns from the
    // function at once and would leave the flag set for later tests.
    englishUi = false;
    if (message.isEmpty()) {
        QCOMPARE(f.boxTexts(), QStringList());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(entry.nDataType, type);
        QCOMPARE(entry.nDataLen, count);
        QCOMPARE(entry.sSrcAddr.sShowAddr, src);
        QCOMPARE(entry.sDestAddr.sShowAddr, dest);
        return;
    }
    QCOMPARE(f.boxTexts(), QStringList{message});
    QVERIFY(d.result() != int(QDialog::Accepted));
    QVERIFY(entry == DataTransProperty());
    // The message quotes the start address of the run that failed. In the rows refused for their
    // target the source is LB0 or LW0, which does not occur in the message, so the lookup cannot
    // pick the wrong edit.
    QLineEdit *refused = message.contains(src) ? ui->sSrcAddr : ui->sDestAddr;
    QCOMPARE(QApplication::focusWidget(), refused);
    // The refused text is fully selected, so typing a new address replaces it.
    QCOMPARE(refused->selectedText(), refused->text());
}

// Covers the list dialog: how rows are shown, that Cancel discards changes, the limit of ten
// entries and the English type name.
void TestBlockDialogs::dataTransList()
{
    SettingsFixture f;
    QVector<DataTransProperty> &list = f.settings().vDataTrans;
    // Unlike the default entry beside it, this one has an address trigger and double words, so the
    // two rows show different texts and can be told apart after a deletion.
    DataTransProperty triggered;
    triggered.nTriggerType = 1;
    triggered.nDataType = 2;
    triggered.sTriggerAddr = AddressText::defaultAddress(true);
    triggered.sTriggerAddr.sShowAddr = "LB7";
    list = {DataTransProperty(), triggered};
    // New runs the entry dialog; every entry dialog is answered with OK on its defaults.
    VtlDialogs::setDialogAnswerer([](QDialog &dialog) {
        // accept() runs the entry dialog's own checks, and the result is read back instead of
        // assumed, so a refused entry would not be reported as accepted.
        dialog.accept();
        return dialog.result();
    });
    {
        DataTransDialog d(f.project, &list);
        Ui::DataTransDialog *ui = d.form();
        QCOMPARE(ui->vDataTrans->topLevelItemCount(), 2);
        QCOMPARE(ui->vDataTrans->topLevelItem(0)->text(3), QString("时间触发：频率 = 1秒"));
        QCOMPARE(ui->vDataTrans->topLevelItem(1)->text(3), QString("地址触发：地址 = LB7"));
        QCOMPARE(ui->vDataTrans->topLevelItem(1)->text(2), QString("双字"));
        ui->NewButton->click();
        QCOMPARE(ui->vDataTrans->topLevelItemCount(), 3);
        // The tree already shows three rows, but the dialog edits its own copy: after Cancel the
        // project's list still has two.
        d.reject();
    }
    QCOMPARE(list.size(), 2);

    DataTransDialog d(f.project, &list);
    Ui::DataTransDialog *ui = d.form();
    // Deleting the default entry leaves the triggered one. Of the twelve clicks on New, nine fill
    // the list up to ten and the remaining three are refused.
    ui->vDataTrans->setCurrentItem(ui->vDataTrans->topLevelItem(0));
    ui->DeleteButton->click();
    for (int i = 0; i < 12; ++i)
        ui->NewButton->click();
    // The panel runs at most ten: the eleventh is refused.
    QCOMPARE(ui->vDataTrans->topLevelItemCount(), 10);
    QVERIFY(f.boxTexts().last().contains("10"));
    d.accept();
    QCOMPARE(list.size(), 10);
    // Type 2 in first place shows that the selected row was deleted and that new entries go after
    // the existing ones.
    QCOMPARE(list.at(0).nDataType, 2);

    // No translator is installed in this test, so the type name in the list follows this flag.
    englishUi = true;
    DataTransDialog english(f.project, &list);
    QCOMPARE(english.form()->vDataTrans->topLevelItem(0)->text(2), QString("Dword"));
}

// Runs the registered editors the way a caller would, through the SettingsEditors function table,
// and checks that each entry opens the expected dialog with its own help page.
void TestBlockDialogs::installedRunners()
{
    SettingsFixture f;
    SettingsDialogs::registerEditors();
    QStringList titles;
    // Each dialog's Help opens its own page through the one help request.
    QList<int> topics;
    HelpRequest::setHandler([&topics](QWidget *, int topic) { topics << topic; });
    // Notes the real class of the dialog, presses its Help button if it has one and then cancels.
    // Both lists grow in the order of opening, so they can be compared position by position.
    VtlDialogs::setDialogAnswerer([&titles](QDialog &dialog) {
        titles << dialog.metaObject()->className();
        dialog.show();
        if (QAbstractButton *help = HelpKey::helpButtonOf(&dialog))
            help->click();
        return int(QDialog::Rejected);
    });
    // Covers the runners numbered below GlobalMacroEditor. Their order in the table is checked
    // too, because the class names are compared as a sequence.
    for (int e = 0; e < SettingsEditors::GlobalMacroEditor; ++e) {
        QVERIFY(SettingsEditors::runners[e]);
        QCOMPARE(SettingsEditors::runners[e](f.project, nullptr), int(QDialog::Rejected));
    }
    RecipeProperty recipe;
    HisdatalogProperty log;
    // These two have runners of their own because they also take the record to edit, here a
    // default one local to the test.
    QCOMPARE(SettingsEditors::recipeRunner(f.project, nullptr, &recipe, -1), int(QDialog::Rejected));
    QCOMPARE(SettingsEditors::hisdatalogRunner(f.project, nullptr, &log, -1), int(QDialog::Rejected));
    QCOMPARE(titles, (QStringList{"SystemPropertyDialog", "HMIStatusDialog", "PLCControlDialog", "ClockPropertyDialog",
                                  "FileProtectionDialog", "DataTransDialog", "BitAlarmDialog", "CondAlarmDialog",
                                  "RecipePropertyDialog", "HisdatalogPropertyDialog"}));
    // Matches the class names above by position: FileProtectionDialog asks for 127 and
    // DataTransDialog for 132, so the topics do not simply count upwards.
    QCOMPARE(topics, (QList<int>{123, 124, 125, 126, 127, 132, 129, 130, 131, 135}));
    // The handler refers to the local list topics, so it has to be removed before the function
    // returns. The runners are global as well and are cleared with it.
    HelpRequest::setHandler({});
    SettingsEditors::clear();
}

// The Q_OBJECT class is defined in this .cpp and not in a header, so its moc output has to be
// included here, after the class definition.
VTL_TEST_MAIN(TestBlockDialogs)
#include "tst_blockdialogs.moc"
