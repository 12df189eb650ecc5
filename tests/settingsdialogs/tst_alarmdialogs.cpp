/*
 * Drives the bit alarm and conditional alarm settings dialogs through their widgets and checks
 * what they show, store and refuse. The tests build a SettingsFixture, open a dialog on a property
 * record inside its settings, edit through form(), and finish with accept() or reject(). The
 * record is then compared, since edits must reach it on an accepted OK and not on a cancel. Two
 * tests go further and compile the stored record with SysFilesFixture, reading AlarmPara.dat at
 * byte offsets. The fixture must be built before the dialog, because it supplies the project and
 * answers the message boxes that would otherwise block.
 */
#include "settingsdialogs/settingsfixture.h"
#include "common/testmain.h"
#include "core/sysfilesfixture.h"

#include "dialogs/settings/bitalarmdialog.h"
#include "dialogs/settings/condalarmdialog.h"
#include "ui_bitalarmdialog.h"
#include "ui_condalarmdialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

// Slots paired with a _data slot run once per row, and each run builds its own fixture, so no row
// sees settings stored by another.
class TestAlarmDialogs : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after each test function and each data row, so an answerer installed by
    // one test cannot serve the next.
    void cleanup() { TestEnv::resetSeams(); }
    void bitAlarmWidgets();
    void bitAlarmEditsCompile();
    void bitAlarmCancelAndReduce();
    void bitAlarmLanguages();
    void bitAlarmRunEnd_data();
    void bitAlarmRunEnd();
    void bitAlarmKeypadOpensOnTheTypedAddress_data();
    void bitAlarmKeypadOpensOnTheTypedAddress();
    void condAlarmTypesPerLevel();
    void condAlarmFollowsTypedAddress();
    void condAlarmLimitsAndLanguages();
    void condAlarmRunEndAndScanTime();
    void languageListOnOpening_data();
    void languageListOnOpening();
};

void TestAlarmDialogs::bitAlarmWidgets()
{
    SettingsFixture f;
    BitAlarmDialog d(f.project, &f.settings().bitAlarm);
    QCOMPARE(missingWidgets(d, {"nAlarmType", "sReadAddr", "pushButton_addrBegin", "upload", "BitAlarmTable", "lanCombox",
                                "nReadLen", "nScanTime", "sMessageType", "sMessage", "nJumpScreen", "nBackScreen"}),
             QStringList());
    // 0 to 511 alarms: the compiled area's 512th record stays free.
    QCOMPARE(d.form()->nReadLen->count(), 512);
    // The index in the length list equals the number of alarms, which lets the tests below pass a
    // count straight to setCurrentIndex().
    QCOMPARE(d.form()->nReadLen->itemText(511), QString("511"));
    QCOMPARE(d.form()->BitAlarmTable->rowCount(), 0);
    QCOMPARE(d.form()->sReadAddr->text(), QString("LB0"));
}

// Follows one set of edits all the way: typed into the dialog, stored by OK, shown again on
// reopening, then compiled to bytes.
void TestAlarmDialogs::bitAlarmEditsCompile()
{
    SettingsFixture f;
    f.addScene("Main");
    f.addScene("Alarm");
    BitAlarmDialog d(f.project, &f.settings().bitAlarm);
    Ui::BitAlarmDialog *ui = d.form();
    // Three alarms make rows 0 to 2, and row 2 reads LB0 + 2 = LB2.
    ui->nReadLen->setCurrentIndex(3);
    QCOMPARE(ui->BitAlarmTable->item(2, 0)->text(), QString("LB2"));
    // A typed address shows in the table at once; a text that does not read yet leaves it.
    ui->sReadAddr->selectAll();
    // Real key events are needed here because setText() does not emit textEdited. The first key
    // replaces the selected text, and once "LB5" is complete row 2 becomes 5 + 2 = LB7.
    QTest::keyClicks(ui->sReadAddr, "LB5");
    QCOMPARE(ui->BitAlarmTable->item(0, 0)->text(), QString("LB5"));
    QCOMPARE(ui->BitAlarmTable->item(2, 0)->text(), QString("LB7"));
    // The field passes through "LB" and then "LBx"; neither reads as an address, so the rows stay
    // numbered from LB5.
    QTest::keyClick(ui->sReadAddr, Qt::Key_Backspace);
    QTest::keyClicks(ui->sReadAddr, "x");
    QCOMPARE(ui->BitAlarmTable->item(2, 0)->text(), QString("LB7"));
    // Puts a readable address back before OK is pressed.
    ui->sReadAddr->setText("LB5");
    QCOMPARE(ui->BitAlarmTable->rowCount(), 3);
    // 未使用 means "not used"; it is the placeholder for a row without a chosen screen, and the
    // stored screen lists below hold the same text.
    QCOMPARE(ui->BitAlarmTable->item(0, 3)->text(), QString("未使用"));
    // The detail editors write to the current row, so the row must be selected before the message
    // and the jump screen are entered.
    ui->BitAlarmTable->setCurrentCell(1, 2);
    typeInto(ui->sMessage, "温度过高");
    ui->nJumpScreen->setCurrentIndex(ui->nJumpScreen->findText("Alarm"));
    // Column 1 carries the use flag as a check box, and it can be changed on a row that is not the
    // current one.
    ui->BitAlarmTable->item(2, 1)->setCheckState(Qt::Unchecked);
    ui->nScanTime->setValue(3);
    d.accept();
    QCOMPARE(d.result(), int(QDialog::Accepted));

    const BitAlarmProperty &b = f.settings().bitAlarm;
    QCOMPARE(b.sReadAddr.sShowAddr, QString("LB5"));
    QCOMPARE(b.nReadLen, 3);
    QCOMPARE(b.nScanTime, 3);
    QCOMPARE(b.nLanCount, 1);
    // One entry per alarm and language: 3 alarms times 1 language, as the project names no
    // languages.
    QCOMPARE(b.vAlarm.size(), 3);
    QCOMPARE(b.vAlarm.at(1).sMessage, QString("温度过高"));
    QVERIFY(b.vAlarm.at(0).bUse && !b.vAlarm.at(2).bUse);
    // The screen lists hold one text per alarm; the choice made on row 1 must not spill over to
    // its neighbours.
    QCOMPARE(b.vJumpScreen, (QStringList{"未使用", "Alarm", "未使用"}));
    QCOMPARE(b.vBackScreen, (QStringList{"未使用", "未使用", "未使用"}));

    // Reopened, the first column numbers the run from the stored address.
    BitAlarmDialog again(f.project, &f.settings().bitAlarm);
    QCOMPARE(again.form()->BitAlarmTable->item(2, 0)->text(), QString("LB7"));
    QCOMPARE(again.form()->BitAlarmTable->item(1, 2)->text(), QString("温度过高"));
    QCOMPARE(again.form()->BitAlarmTable->item(2, 1)->checkState(), Qt::Unchecked);

    // The scene names are given in the order in which the scenes were added, so "Alarm" has index
    // 1, the jump target expected in the compiled record.
    SysFilesFixture c;
    c.sceneNames = {"Main", "Alarm"};
    c.settings.bitAlarm = b;
    QVERIFY(c.compile());
    const QByteArray para = c.read("AlarmPara.dat");
    // The alarm records start at byte 44 and are 76 bytes long: alarm 1 is at 44 + 76 = 120 and
    // alarm 2 at 44 + 152 = 196. Within a record the use flag is at 0, the jump screen at 2 and
    // the GB2312 message at 24.
    QCOMPARE(u8(para, 0), quint8(1));
    QCOMPARE(u8(para, 1), quint8(3));                       // scan time
    QCOMPARE(u16(para, 4), quint16(3));                     // alarms
    QCOMPARE(i32(para, 8 + 8), 5);                          // LB5
    QCOMPARE(u8(para, 44 + 76), quint8(1));
    QCOMPARE(u16(para, 44 + 76 + 2), quint16(1));           // jump to "Alarm"
    QCOMPARE(decodeGb2312(para.mid(44 + 76 + 24, 50)), QString("温度过高"));
    QCOMPARE(u8(para, 44 + 2 * 76), quint8(0));             // alarm 2 not used
}

// Lowering the alarm count loses definitions, so it needs a confirmation; cancelling the whole
// dialog must undo even a confirmed loss.
void TestAlarmDialogs::bitAlarmCancelAndReduce()
{
    SettingsFixture f;
    BitAlarmProperty &b = f.settings().bitAlarm;
    b.nReadLen = 3;
    // The entries and both screen lists are sized to nReadLen, so the record is consistent when
    // the dialog opens on it.
    b.vAlarm = QVector<BitAlarmEntry>(3);
    b.vAlarm[2].sMessage = "kept";
    b.vJumpScreen = b.vBackScreen = QStringList(3, "未使用");
    // A copy by value, so that a write into the live record while the dialog is open shows up in
    // the final comparison.
    const BitAlarmProperty before = b;
    {
        BitAlarmDialog d(f.project, &b);
        Ui::BitAlarmDialog *ui = d.form();
        // Lowering asks; Cancel keeps every row.
        f.boxAnswer = QMessageBox::Cancel;
        // Going from 3 to 1 asks once. After Cancel the list returns to 3, and that return must
        // not raise a second question, hence the count of exactly one box.
        ui->nReadLen->setCurrentIndex(1);
        QCOMPARE(f.boxes.size(), 1);
        QCOMPARE(f.boxes.last().text, QString("减小报警区大小将会导致丢失一些报警定义"));
        QCOMPARE(ui->nReadLen->currentIndex(), 3);
        QCOMPARE(ui->BitAlarmTable->rowCount(), 3);
        // OK on the question drops the rows; raising again brings default rows.
        f.boxAnswer = QMessageBox::Ok;
        ui->nReadLen->setCurrentIndex(2);
        ui->nReadLen->setCurrentIndex(5);
        QCOMPARE(ui->BitAlarmTable->rowCount(), 5);
        // Row 2 held "kept" before the count went from 3 to 2 to 5. An empty text proves that the
        // row was created anew and not brought back.
        QCOMPARE(ui->BitAlarmTable->item(2, 2)->text(), QString());
        QCOMPARE(ui->BitAlarmTable->item(4, 1)->checkState(), Qt::Checked);
        d.reject();
    }
    QVERIFY(b == before);
}

// Entries are interleaved by language: the index is alarm * nLanCount + language. With two
// languages, alarm 1 in language 1 is entry 1 * 2 + 1 = 3. Messages belong to a language, while
// the use flag belongs to the alarm.
void TestAlarmDialogs::bitAlarmLanguages()
{
    SettingsFixture f;
    f.params().languageNames = {"中文", "English"};
    BitAlarmProperty &b = f.settings().bitAlarm;
    // Stored for one language: the texts stay as language 0, language 1 starts empty.
    b.nReadLen = 2;
    // The record was stored for one language but the project names two, so the dialog has to
    // spread the two old entries over four.
    b.nLanCount = 1;
    b.vAlarm = QVector<BitAlarmEntry>(2);
    b.vAlarm[0].sMessage = "旧的";
    b.vAlarm[1].bUse = false;
    BitAlarmDialog d(f.project, &b);
    Ui::BitAlarmDialog *ui = d.form();
    QCOMPARE(ui->lanCombox->currentIndex(), 0);
    // The use flags are the stored ones, not those of the language added since.
    QCOMPARE(ui->BitAlarmTable->item(0, 1)->checkState(), Qt::Checked);
    QCOMPARE(ui->BitAlarmTable->item(1, 1)->checkState(), Qt::Unchecked);
    ui->lanCombox->setCurrentIndex(1);
    QCOMPARE(ui->BitAlarmTable->item(0, 2)->text(), QString());
    ui->BitAlarmTable->setCurrentCell(1, 2);
    // Goes to alarm 1 in language 1 alone; the checks after switching back show that language 0
    // still has no text there.
    typeInto(ui->sMessage, "Hot");
    ui->lanCombox->setCurrentIndex(0);
    QCOMPARE(ui->BitAlarmTable->item(0, 2)->text(), QString("旧的"));
    QCOMPARE(ui->BitAlarmTable->item(1, 2)->text(), QString());
    d.accept();
    // Both languages are stored although language 0 is the one shown when OK is pressed.
    QCOMPARE(b.nLanCount, 2);
    QCOMPARE(b.vAlarm.size(), 4);
    QCOMPARE(b.vAlarm.at(0).sMessage, QString("旧的"));
    QCOMPARE(b.vAlarm.at(1).sMessage, QString());
    QCOMPARE(b.vAlarm.at(3).sMessage, QString("Hot"));
    // Entries 0 and 1 are alarm 0 in both languages, entries 2 and 3 are alarm 1, so the stored
    // flags were copied across languages.
    QVERIFY(b.vAlarm.at(0).bUse && b.vAlarm.at(1).bUse);
    QVERIFY(!b.vAlarm.at(2).bUse && !b.vAlarm.at(3).bUse);
}

// The last usable number is 4095 for both LB and LW, and the alarm type decides how many addresses
// a run takes. Type 0 takes one bit per alarm: 4086 + 10 - 1 = 4095 fits, 4090 + 10 - 1 = 4099
// does not. Type 1 packs 16 alarms into a word, so the 17th needs another. Type 2 reads one word
// whatever the count.
void TestAlarmDialogs::bitAlarmRunEnd_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("bits end at LB4095") << 0 << "LB4086" << 10 << true;
    QTest::newRow("bits pass LB4095") << 0 << "LB4090" << 10 << false;
    QTest::newRow("16 bits in LW4095") << 1 << "LW4095" << 16 << true;
    QTest::newRow("17 bits need LW4096") << 1 << "LW4095" << 17 << false;
    QTest::newRow("value of LW4095") << 2 << "LW4095" << 511 << true;
}

void TestAlarmDialogs::bitAlarmRunEnd()
{
    QFETCH(int, type);
    QFETCH(QString, address);
    QFETCH(int, count);
    QFETCH(bool, accepted);
    SettingsFixture f;
    BitAlarmDialog d(f.project, &f.settings().bitAlarm);
    d.form()->nAlarmType->setCurrentIndex(type);
    d.form()->sReadAddr->setText(address);
    // The count is set by index, so the index is also the value expected in nReadLen.
    d.form()->nReadLen->setCurrentIndex(count);
    d.accept();
    QCOMPARE(d.result() == QDialog::Accepted, accepted);
    // A refused OK must leave the record untouched, and its nReadLen is still the initial 0.
    QCOMPARE(f.settings().bitAlarm.nReadLen, accepted ? count : 0);
    if (!accepted)
        QVERIFY(f.boxes.last().text.contains("4095"));
}

// A typed text that does not fit the alarm type is ignored, so the keypad opens on the type's
// starting address: LB0 for type 0, LW0 for type 1.
void TestAlarmDialogs::bitAlarmKeypadOpensOnTheTypedAddress_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("area");     // the keypad's area and number when it opens
    QTest::addColumn<QString>("number");
    QTest::newRow("bits, a bit typed") << 0 << "LB9" << "LB" << "9";
    QTest::newRow("bits, last bit of the run") << 0 << "LB4094" << "LB" << "4094";
    QTest::newRow("bits, lower case") << 0 << "lb8" << "LB" << "8";
    QTest::newRow("bits, a word does not read") << 0 << "LW9" << "LB" << "0";
    QTest::newRow("bit numbers, a word typed") << 1 << "LW20" << "LW" << "20";
    QTest::newRow("bit numbers, a bit does not read") << 1 << "LB3" << "LW" << "0";
    QTest::newRow("values, last word") << 2 << "LW4095" << "LW" << "4095";
    QTest::newRow("values, device word") << 2 << "RWI7" << "RWI" << "7";
}

// The keypad button opens on the address last typed that reads for the alarm type; closed
// without a choice, the field shows that address and OK stores it.
void TestAlarmDialogs::bitAlarmKeypadOpensOnTheTypedAddress()
{
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QString, area);
    QFETCH(QString, number);
    SettingsFixture f;
    BitAlarmDialog d(f.project, &f.settings().bitAlarm);
    Ui::BitAlarmDialog *ui = d.form();
    ui->nAlarmType->setCurrentIndex(type);
    // setCurrentIndex() does not emit activated, which a user's pick would, so the signal is sent
    // by hand.
    emit ui->nAlarmType->activated(type);
    // Two alarms let the run from LB4094 end exactly on LB4095, so OK is still accepted for that
    // row.
    ui->nReadLen->setCurrentIndex(2);
    ui->sReadAddr->selectAll();
    QTest::keyClicks(ui->sReadAddr, typed);
    QString shownArea, shownNumber;
    int opened = 0;
    // Replaces the fixture's default answerer: it reads the keypad's widgets by object name, then
    // cancels it. A widget that is not found leaves its string empty, which fails the comparison
    // below.
    VtlDialogs::setDialogAnswerer([&](QDialog &k) {
        ++opened;
        if (auto *c = k.findChild<QComboBox *>("comboBox_register"))
            shownArea = c->currentText();
        if (auto *e = k.findChild<QLineEdit *>("addressinputdialog_address_lineedit"))
            shownNumber = e->text();
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(ui->pushButton_addrBegin, Qt::LeftButton);
    // Rules out a click that opens nothing, or opens the keypad twice.
    QCOMPARE(opened, 1);
    QCOMPARE(shownArea, area);
    QCOMPARE(shownNumber, number);
    // A text that was read stays as typed, so "lb8" is not rewritten to upper case. One that was
    // not read is replaced: "LW9" under type 0 becomes "LB0".
    const QString shown = typed.startsWith(area, Qt::CaseInsensitive) ? typed : area + number;
    QCOMPARE(ui->sReadAddr->text(), shown);
    d.accept();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(f.settings().bitAlarm.sReadAddr.sShowAddr, shown);
    QCOMPARE(f.settings().bitAlarm.sReadAddr.sAddrNum, number);
    // Type 0 reads bits; types 1 and 2 read words.
    QCOMPARE(int(f.settings().bitAlarm.sReadAddr.bWordAddr), type == 0 ? 0 : 1);
    QCOMPARE(f.settings().bitAlarm.BitAlarmType, type);
}

// A word takes four table rows, one per level, so the row is word * 4 + level.
void TestAlarmDialogs::condAlarmTypesPerLevel()
{
    SettingsFixture f;
    CondAlarmDialog d(f.project, &f.settings().condAlarm);
    QCOMPARE(missingWidgets(d, {"sReadAddr", "pushButton_addrBegin", "nReadLen", "nScanTime", "lanCombox", "upload",
                                "CondAlarmTable", "sCondAddr", "sCondType", "nDataType", "sLimit", "sMessage"}),
             QStringList());
    Ui::CondAlarmDialog *ui = d.form();
    ui->nReadLen->setCurrentIndex(3);
    // Three words times four levels. Row 5 is word 1, level 1 (低, "low"), and row 4 is the first
    // row of word 1, which carries its address.
    QCOMPARE(ui->CondAlarmTable->rowCount(), 12);
    QCOMPARE(ui->CondAlarmTable->item(5, 0)->text(), QString("低"));
    QCOMPARE(ui->CondAlarmTable->verticalHeaderItem(4)->text(), QString("LW1"));
    // A type picked on one row belongs to that level of that word alone.
    ui->CondAlarmTable->setCurrentCell(1, 0);
    ui->nDataType->setCurrentIndex(3);
    ui->CondAlarmTable->setCurrentCell(6, 0);
    ui->nDataType->setCurrentIndex(6);
    ui->CondAlarmTable->setCurrentCell(1, 0);
    QCOMPARE(ui->nDataType->currentIndex(), 3);
    ui->CondAlarmTable->setCurrentCell(0, 0);
    QCOMPARE(ui->nDataType->currentIndex(), 0);
    // Words of a 32-bit type take two words of the run.
    QCOMPARE(ui->CondAlarmTable->verticalHeaderItem(4)->text(), QString("LW2"));
    // Type 3 on one level of word 0 is enough to make that word two wide, and type 6 does the same
    // for word 1. The words therefore start at LW0, LW2 and LW4.
    QCOMPARE(ui->CondAlarmTable->verticalHeaderItem(8)->text(), QString("LW4"));
    d.accept();
    const CondAlarmProperty &c = f.settings().condAlarm;
    QCOMPARE(c.vAlarm.size(), 3);
    QCOMPARE(c.vAlarm.at(0).levels[0].nLevelCode, 0);
    QCOMPARE(c.vAlarm.at(0).levels[1].nLevelCode, 3);
    QCOMPARE(c.vAlarm.at(1).levels[2].nLevelCode, 6);
    QCOMPARE(c.vAlarm.at(2).levels[2].nLevelCode, 0);

    SysFilesFixture s;
    s.settings.condAlarm = c;
    QVERIFY(s.compile());
    const QByteArray para = s.read("AlarmPara.dat");
    // Start of the first level of word 0. Levels are 64 bytes apart and words 276, which is 20
    // bytes in front plus 4 * 64. The type is the second byte of a level, so word 1, level 2 has
    // it at level + 276 + 128 + 1.
    const int level = 38960 + 44 + 20;
    QCOMPARE(u8(para, level + 1), quint8(0));
    QCOMPARE(u8(para, level + 64 + 1), quint8(3));
    QCOMPARE(u8(para, level + 276 + 2 * 64 + 1), quint8(6));   // word 1, high
}

// The table and the selected row's detail show the words of the read address as it is typed,
// not the address the dialog opened with.
void TestAlarmDialogs::condAlarmFollowsTypedAddress()
{
    SettingsFixture f;
    CondAlarmDialog d(f.project, &f.settings().condAlarm);
    Ui::CondAlarmDialog *ui = d.form();
    ui->nReadLen->setCurrentIndex(3);
    // Row 5 belongs to word 1, and with all types at their default that word is LW0 + 1.
    ui->CondAlarmTable->setCurrentCell(5, 0);
    QCOMPARE(ui->sCondAddr->text(), QString("LW1"));
    ui->sReadAddr->selectAll();
    QTest::keyClicks(ui->sReadAddr, "LW100");
    // Samples every fourth row, the first of each word, to get one address per word.
    auto headers = [ui] {
        QStringList texts;
        for (int r = 0; r < ui->CondAlarmTable->rowCount(); r += 4)
            texts << ui->CondAlarmTable->verticalHeaderItem(r)->text();
        return texts;
    };
    QCOMPARE(headers(), (QStringList{"LW100", "LW101", "LW102"}));
    QCOMPARE(ui->sCondAddr->text(), QString("LW101"));
    // Row 9 is in word 2, so the detail must give LW100 + 2.
    ui->CondAlarmTable->setCurrentCell(9, 0);
    QCOMPARE(ui->sCondAddr->text(), QString("LW102"));
    // A text that does not read keeps the last address that did.
    QTest::keyClicks(ui->sReadAddr, "x");
    QCOMPARE(headers(), (QStringList{"LW100", "LW101", "LW102"}));
    QTest::keyClick(ui->sReadAddr, Qt::Key_Backspace);
    // The first word's rows follow too.
    ui->CondAlarmTable->setCurrentCell(0, 0);
    // With a row of word 0 selected, the detail has to show the new start address itself, without
    // an offset.
    ui->sReadAddr->selectAll();
    QTest::keyClicks(ui->sReadAddr, "LW200");
    QCOMPARE(ui->sCondAddr->text(), QString("LW200"));
    d.accept();
    QCOMPARE(f.settings().condAlarm.sReadAddr.sShowAddr, QString("LW200"));
}

// A limit and a use flag belong to the level in all languages, while a message belongs to one
// language. The edits are made twice: first cancelled, to show that nothing is stored, then
// accepted.
void TestAlarmDialogs::condAlarmLimitsAndLanguages()
{
    SettingsFixture f;
    f.params().languageNames = {"中文", "English"};
    CondAlarmProperty &c = f.settings().condAlarm;
    {
        CondAlarmDialog d(f.project, &c);
        Ui::CondAlarmDialog *ui = d.form();
        ui->nReadLen->setCurrentIndex(2);
        ui->CondAlarmTable->setCurrentCell(2, 1);
        typeInto(ui->sLimit, "80");
        typeInto(ui->sMessage, "高温");
        ui->lanCombox->setCurrentIndex(1);
        // The row is selected again after the language change, so that the detail editors are on
        // word 0, level 2 before they are read and written.
        ui->CondAlarmTable->setCurrentCell(2, 1);
        QCOMPARE(ui->sLimit->text(), QString("80"));
        typeInto(ui->sMessage, "Hot");
        ui->CondAlarmTable->item(3, 0)->setCheckState(Qt::Unchecked);
        d.reject();
    }
    QVERIFY(c.vAlarm.isEmpty());
    CondAlarmDialog d(f.project, &c);
    Ui::CondAlarmDialog *ui = d.form();
    ui->nReadLen->setCurrentIndex(2);
    ui->CondAlarmTable->setCurrentCell(2, 1);
    typeInto(ui->sLimit, "80");
    typeInto(ui->sMessage, "高温");
    ui->lanCombox->setCurrentIndex(1);
    ui->CondAlarmTable->setCurrentCell(2, 1);
    typeInto(ui->sMessage, "Hot");
    ui->CondAlarmTable->item(3, 0)->setCheckState(Qt::Unchecked);
    d.accept();
    QCOMPARE(c.nLanCount, 2);
    // Two words times two languages, ordered as word * 2 + language: entries 0 and 1 are word 0,
    // entries 2 and 3 are word 1.
    QCOMPARE(c.vAlarm.size(), 4);
    QCOMPARE(c.vAlarm.at(0).levels[2].sMessage, QString("高温"));
    QCOMPARE(c.vAlarm.at(1).levels[2].sMessage, QString("Hot"));
    // The limit was typed while language 0 was shown, yet language 1 has it too.
    QCOMPARE(c.vAlarm.at(1).levels[2].sLimit, QString("80"));
    QCOMPARE(c.vAlarm.at(0).levels[1].sLimit, QString("0"));
    // Row 3 was unchecked once, under language 1, and is off in both languages; the same level of
    // word 1 stays on.
    QVERIFY(!c.vAlarm.at(0).levels[3].bUse && !c.vAlarm.at(1).levels[3].bUse);
    QVERIFY(c.vAlarm.at(2).levels[3].bUse);
}

// A refused OK leaves the dialog usable: the type is corrected and the same dialog is accepted
// afterwards.
void TestAlarmDialogs::condAlarmRunEndAndScanTime()
{
    SettingsFixture f;
    CondAlarmDialog d(f.project, &f.settings().condAlarm);
    Ui::CondAlarmDialog *ui = d.form();
    // The compiled header keeps the scan time in a byte.
    QCOMPARE(ui->nScanTime->maximum(), 255);
    // The spin box clamps 1000 to its maximum, so 255 is what gets stored at the end.
    ui->nScanTime->setValue(1000);
    ui->sReadAddr->setText("LW4094");
    ui->nReadLen->setCurrentIndex(2);
    // Row 4 is the first level of word 1, which starts at LW4095. A one-word type ends there; the
    // two-word type 1 would run past it.
    ui->CondAlarmTable->setCurrentCell(4, 0);
    ui->nDataType->setCurrentIndex(1);          // the second word needs LW4095 and LW4096
    d.accept();
    QVERIFY(d.result() != QDialog::Accepted);
    QVERIFY(f.boxes.last().text.contains("4095"));
    QCOMPARE(f.settings().condAlarm.nReadLen, 0);
    // Row 4 is still current, so this narrows word 1 again and the run ends on LW4095.
    ui->nDataType->setCurrentIndex(0);
    d.accept();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(f.settings().condAlarm.nScanTime, 255);
    QCOMPARE(f.settings().condAlarm.sReadAddr.sShowAddr, QString("LW4094"));
}

VTL_TEST_MAIN(TestAlarmDialogs)
void TestAlarmDialogs::languageListOnOpening_data()
{
    // The stored language is restored when storedCount equals the number of project languages and
    // the index lies within the list. Otherwise the list opens on 0: index 3 of three is out of
    // range, and index 1 stored for two or four languages may no longer mean the same one.
    QTest::addColumn<bool>("conditional");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("storedCount");
    QTest::addColumn<int>("storedCurrent");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("current");
    const QStringList three{"中文", "English", "Deutsch"};
    // Both dialogs must follow the same rules, so the cases are repeated for each, with the kind
    // in the row name.
    for (bool conditional : {false, true}) {
        const char *kind = conditional ? "conditional" : "bit";
        QTest::addRow("%s, no language named", kind) << conditional << QStringList() << 1 << 0 << QStringList{"1"} << 0;
        QTest::addRow("%s, the last of three", kind) << conditional << three << 3 << 2 << three << 2;
        QTest::addRow("%s, the first of three", kind) << conditional << three << 3 << 0 << three << 0;
        QTest::addRow("%s, one past the last", kind) << conditional << three << 3 << 3 << three << 0;
        QTest::addRow("%s, below the first", kind) << conditional << three << 3 << -1 << three << 0;
        QTest::addRow("%s, stored for fewer languages", kind) << conditional << three << 2 << 1 << three << 0;
        QTest::addRow("%s, stored for more languages", kind) << conditional << three << 4 << 1 << three << 0;
    }
}

// The language list of each alarm dialog as it opens: the project's languages (one numbered
// entry when it names none), on the stored language while it still means the same one.
void TestAlarmDialogs::languageListOnOpening()
{
    QFETCH(bool, conditional);
    QFETCH(QStringList, names);
    QFETCH(int, storedCount);
    QFETCH(int, storedCurrent);
    QFETCH(QStringList, listed);
    QFETCH(int, current);
    SettingsFixture f;
    f.params().languageNames = QVector<QString>(names.cbegin(), names.cend());
    // Takes just the combo box, so it serves both dialog classes. A failing QCOMPARE returns from
    // the lambda alone, which is enough because nothing follows the call in either branch.
    const auto check = [&](QComboBox *list) {
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->itemText(i);
        QCOMPARE(shown, listed);
        QCOMPARE(list->currentIndex(), current);
    };
    if (conditional) {
        CondAlarmProperty &c = f.settings().condAlarm;
        // The stored values are set before the dialog is built, since the list is checked as it
        // stands right after construction.
        c.nLanCount = storedCount;
        c.nCurLan = storedCurrent;
        CondAlarmDialog d(f.project, &c);
        check(d.form()->lanCombox);
    } else {
        BitAlarmProperty &b = f.settings().bitAlarm;
        b.nLanCount = storedCount;
        b.nCurLan = storedCurrent;
        BitAlarmDialog d(f.project, &b);
        check(d.form()->lanCombox);
    }
}

#include "tst_alarmdialogs.moc"
