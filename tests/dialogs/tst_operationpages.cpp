// The switch's operation pages (bit, word, screen, function, multi-state) and the English
// texts of every page's form.
#include "buttonwalk.h"
#include "pagefixture.h"
#include "common/testmain.h"

#include "dialogs/pages/bitwidget.h"
#include "dialogs/pages/exteriorwidget.h"
#include "dialogs/pages/functionwdiget.h"
#include "dialogs/pages/monitorwidget.h"
#include "dialogs/pages/qmstatebtn.h"
#include "dialogs/pages/screenwidget.h"
#include "dialogs/pages/securitywidget.h"
#include "dialogs/pages/wordwidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTranslator>

// Drives the pages through their real widgets and checks what ends up in the stored record. A
// typical case builds a PageFixture, makes a page on its project, fills it by loadInfo or by
// fields found by object name, calls savePage and reads the operation back. A refused save must
// return false and leave the stored record as it was. The class has no fields: each test function
// makes its own fixture, so no project data passes from one to the next. The expected texts are
// the Chinese ones, except in the last test, which installs the English catalogue for its own
// duration.
class TestOperationPages : public QObject
{
    Q_OBJECT
private slots:
    void bitPageStoresAndRefuses();
    void wordPageFollowsItsDataType();
    void wordValidatorRefusesOutsideTheRange();
    void wordPageRoundTrip();
    void screenPageListsScenesByKind();
    void screenPageKeepsItsLevels();
    // Qt Test runs the slot ending in _data first and then the slot of the same name once for each
    // row, so the two names must stay in step.
    void screenPageKeepsItsStoredTarget_data();
    void screenPageKeepsItsStoredTarget();
    void functionPageSubOperations_data();
    void functionPageSubOperations();
    void functionPageRoundTripAndUnknownCodes();
    void multiStatePageFollowsItsCount();
    void multiStatePageSavesAndRefuses();
    void multiStateReadKeypad_data();
    void multiStateReadKeypad();
    void englishFormsShowTheirTwins();
};

// Goes from what a new page holds, through a good save, to a refused one that must leave the good
// record alone. A second page then loads that record, to show that the fields can be rebuilt from
// it.
void TestOperationPages::bitPageStoresAndRefuses()
{
    PageFixture f;
    BitWidget page(f.project);
    // The page has to be on screen: QApplication::focusWidget(), used further down, reports a
    // widget of the active window.
    showPage(page);
    auto *edit = child<QLineEdit>(page, "edit_operatingAddr");
    auto *operation = child<QComboBox>(page, "comboBox_operateType");
    QVERIFY(edit && operation && child<QPushButton>(page, "btn_bitAddr"));
    QCOMPARE(edit->text(), QStringLiteral("LB0"));
    QCOMPARE(operation->count(), 4);

    QSignalSpy changed(&page, &BitWidget::AddrChanged);
    // One key typed behind the default "LB0" gives "LB01". The signal must come once and carry the
    // whole new text, not just the key.
    QTest::keyClicks(edit, QStringLiteral("1"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.last().first().toString(), QStringLiteral("LB01"));

    edit->setText(QStringLiteral("LB7"));
    operation->setCurrentIndex(3);
    QVERIFY(page.savePage());
    QCOMPARE(page.operation().addrWrite.sShowAddr, QStringLiteral("LB7"));
    QCOMPARE(page.operation().addrWrite.nLength, qint32(1));
    QCOMPARE(page.operation().nOperation, 3);

    // "LB" is no address: the message names the field, the focus goes back, nothing changes.
    edit->setText(QStringLiteral("LB"));
    // The index is moved off the stored 3 on purpose: if the refused save wrote even part of the
    // record, nOperation would read 1 below.
    operation->setCurrentIndex(1);
    QVERIFY(!page.savePage());
    QCOMPARE(f.messages.size(), 1);
    QVERIFY2(f.messages.first().startsWith(QStringLiteral("写入地址")), qPrintable(f.messages.first()));
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(page.operation().nOperation, 3);
    QCOMPARE(page.operation().addrWrite.sShowAddr, QStringLiteral("LB7"));

    BitWidget again(f.project);
    again.loadInfo(page.operation());
    QCOMPARE(child<QComboBox>(again, "comboBox_operateType")->currentIndex(), 3);
    QCOMPARE(again.addressText(), QStringLiteral("LB7"));
}

void TestOperationPages::wordPageFollowsItsDataType()
{
    PageFixture f;
    WordWidget page(f.project);
    auto *type = child<QComboBox>(page, "comboBox_dataType");
    auto *operation = child<QComboBox>(page, "comboBox_operateType");
    auto *value = child<QLineEdit>(page, "edit_value");
    auto *min = child<QLineEdit>(page, "edit_min");
    auto *max = child<QLineEdit>(page, "edit_max");
    auto *total = child<QSpinBox>(page, "spin_total");
    auto *dot = child<QSpinBox>(page, "spin_dot");
    QVERIFY(type && operation && value && min && max && total && dot);
    QCOMPARE(child<QLineEdit>(page, "edit_operatingAddr")->text(), QStringLiteral("LW0"));
    // Index 2 is the signed 16-bit type, as its limits -32768 and 32767 show.
    QCOMPARE(type->currentIndex(), 2);
    QCOMPARE(value->text(), QStringLiteral("1"));
    QCOMPARE(min->text(), QStringLiteral("-32768"));
    QCOMPARE(max->text(), QStringLiteral("32767"));
    QCOMPARE(total->value(), 4);
    QCOMPARE(dot->value(), 0);
    // Set constant shows the constant only.
    QVERIFY(!value->isHidden() && min->isHidden() && max->isHidden() && total->isHidden() && dot->isHidden());

    // Index 1 is the unsigned 32-bit type. Its upper limit is 2^32 - 1 = 4294967295, which has ten
    // digits, hence the maximum of 10 for the total; the save below must give it a length of two
    // words.
    type->setCurrentIndex(1);
    QCOMPARE(min->text(), QStringLiteral("0"));
    QCOMPARE(max->text(), QStringLiteral("4294967295"));
    QCOMPARE(total->maximum(), 10);

    // Each operation shows its own fields (constant, min, max, total, decimals).
    const QVector<QVector<bool>> shown{{1, 0, 0, 0, 0}, {0, 1, 1, 1, 1}, {0, 1, 1, 1, 0}, {1, 0, 1, 0, 0},
                                       {1, 1, 0, 0, 0}, {1, 1, 1, 0, 0}, {1, 1, 1, 0, 0}};
    for (int op = 0; op < shown.size(); ++op) {
        operation->setCurrentIndex(op);
        // isHidden() is asked rather than isVisible() because this page is not shown: isVisible()
        // would be false for every field, while isHidden() tells whether the page itself has
        // hidden that one.
        const QVector<bool> now{!value->isHidden(), !min->isHidden(), !max->isHidden(), !total->isHidden(),
                                !dot->isHidden()};
        QCOMPARE(now, shown.at(op));
    }
    // Another operation puts the limits back to the type's.
    max->setText(QStringLiteral("77"));
    total->setValue(9);
    // The loop above ended on operation 6, so choosing 3 is a real change that the combo box
    // signals. Setting the index it already has would emit nothing.
    operation->setCurrentIndex(3);
    QCOMPARE(max->text(), QStringLiteral("4294967295"));
    QCOMPARE(total->value(), 4);

    // An emptied constant is no reason to refuse: it is saved as 0.
    value->clear();
    QVERIFY(page.savePage());
    QCOMPARE(page.operation().dConstant, 0.0);
    QCOMPARE(page.operation().addrWrite.nLength, qint32(2));
    QCOMPARE(page.operation().nDataType, 1);
    QCOMPARE(page.operation().nOperation, 3);
    // The limit is held as a double, which represents whole numbers up to 2^53 exactly, so
    // 4294967295 can be compared without a tolerance.
    QCOMPARE(page.operation().dMax, 4294967295.0);
}

void TestOperationPages::wordValidatorRefusesOutsideTheRange()
{
    PageFixture f;
    WordWidget page(f.project);
    showPage(page);
    // Index 0 is the unsigned 16-bit type, with 0 to 65535 as its range.
    child<QComboBox>(page, "comboBox_dataType")->setCurrentIndex(0);
    auto *value = child<QLineEdit>(page, "edit_value");
    value->clear();
    value->setFocus();
    // The keys pass the validator one at a time: 7, 70, 700 and 7000 are within the range, the
    // fifth key would make 70000 and is dropped.
    QTest::keyClicks(value, QStringLiteral("70000"));
    QCOMPARE(value->text(), QStringLiteral("7000"));
    // validate() takes both the text and the cursor position by non-const reference, so they have
    // to be variables.
    int pos = 0;
    QString text = QStringLiteral("70000");
    QCOMPARE(value->validator()->validate(text, pos), QValidator::Invalid);
    text = QStringLiteral("65535");
    QCOMPARE(value->validator()->validate(text, pos), QValidator::Acceptable);
    text = QStringLiteral("-1");
    // Invalid is required here, not Intermediate: a line edit lets Intermediate text be typed, and
    // a negative number could then stand in the field.
    QCOMPARE(value->validator()->validate(text, pos), QValidator::Invalid);
}

// The address, type, operation, limits and digits all differ from those a new page opens with, so
// a field that loadInfo or savePage skipped would show up.
void TestOperationPages::wordPageRoundTrip()
{
    PageFixture f;
    WordOperation op;
    op.addrWrite.sShowAddr = QStringLiteral("LW12");
    op.nOperation = 1;
    op.nDataType = 4; // 16-bit BCD: four digits
    // Operation 1 hides the constant's field, as the table in wordPageFollowsItsDataType shows,
    // yet the 5 has to survive the save.
    op.dConstant = 5;
    op.dMax = 900;
    op.dMin = 10;
    op.nTotalDigits = 3;
    // Six decimals do not fit a number of three digits: the page cuts them to the total, so the
    // box shows 3 and 3 is saved.
    op.nDecimals = 6;
    // This flag is not touched through any field here. The save must carry it over from the loaded
    // record instead of starting from a new one.
    op.bReservedA = true;
    WordWidget page(f.project);
    page.loadInfo(op);
    QCOMPARE(child<QLineEdit>(page, "edit_max")->text(), QStringLiteral("900"));
    QCOMPARE(child<QSpinBox>(page, "spin_dot")->value(), 3);
    QVERIFY(page.savePage());
    const WordOperation &r = page.operation();
    QCOMPARE(r.addrWrite.sShowAddr, QStringLiteral("LW12"));
    QCOMPARE(r.addrWrite.nLength, qint32(1));
    QCOMPARE(r.nOperation, 1);
    QCOMPARE(r.nDataType, 4);
    QCOMPARE(r.dConstant, 5.0);
    QCOMPARE(r.dMax, 900.0);
    QCOMPARE(r.dMin, 10.0);
    QCOMPARE(r.nTotalDigits, 3);
    QCOMPARE(r.nDecimals, 3);
    QCOMPARE(r.bReservedA, true);

    // An address is required, unlike the constant: without one the save is refused and LW12 stays
    // stored.
    child<QLineEdit>(page, "edit_operatingAddr")->clear();
    QVERIFY(!page.savePage());
    QCOMPARE(page.operation().addrWrite.sShowAddr, QStringLiteral("LW12"));
}

void TestOperationPages::screenPageListsScenesByKind()
{
    PageFixture f;
    // The scenes go in as A, W, B so that a place in the filtered list differs from a place in the
    // project. Kind 0 is listed as a screen and kind 1 as a window.
    f.addScene(QStringLiteral("A"), 0);
    f.addScene(QStringLiteral("W"), 1);
    f.addScene(QStringLiteral("B"), 0);
    ScreenWidget page(f.project);
    auto *operation = child<QComboBox>(page, "comboBox_operType");
    auto *names = child<QComboBox>(page, "comboBox_ScreenIndex");
    auto *label = child<QLabel>(page, "label_4");
    QVERIFY(operation && names && label && child<QCheckBox>(page, "checkBox") && child<QGroupBox>(page, "groupBox"));
    QCOMPARE(names->count(), 2);
    QCOMPARE(names->itemText(1), QStringLiteral("B"));
    names->setCurrentIndex(1);
    QVERIFY(page.savePage());
    QCOMPARE(page.operation().sScreenName, QStringLiteral("B"));
    // B is entry 1 of the list but scene 2 of the project (A is 0, W is 1), and the record holds
    // the project's number. Storing the list index would give 1, which is the window.
    QCOMPARE(page.operation().nScreenIndex, 2);
    QCOMPARE(page.operation().nNewLevel, 1);

    operation->setCurrentIndex(2);
    QCOMPARE(names->count(), 1);
    QCOMPARE(names->itemText(0), QStringLiteral("W"));
    QCOMPARE(label->text(), QStringLiteral("窗口名称："));
    operation->setCurrentIndex(1);
    // The list is locked, not emptied: the data rows below expect a page opened with operation 1
    // to list the screens still.
    QVERIFY(!names->isEnabled());
    operation->setCurrentIndex(0);
    QCOMPARE(names->count(), 2);
    QCOMPARE(label->text(), QStringLiteral("画面名称："));

}

void TestOperationPages::screenPageKeepsItsStoredTarget_data()
{
    // Values are streamed in the order of the columns and must match their types. A plain literal
    // arrives as a QString, but the list has to be written as a QStringList.
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("listed");   // the list as the page opens
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("saved");        // OK untouched
    QTest::addColumn<int>("index");
    // The missing target heads the list with a mark behind its name. The mark is for display: the
    // save gives back the bare name, with index 0 because no scene matches.
    QTest::newRow("deleted screen") << 0 << "gone" << QStringList{"gone（不存在）", "A", "B"} << "gone（不存在）" << "gone" << 0;
    QTest::newRow("deleted window") << 2 << "gone" << QStringList{"gone（不存在）", "W"} << "gone（不存在）" << "gone" << 0;
    // The name is matched without regard to case, so "b" finds B, no missing entry is added, and
    // the save takes the project's spelling and B's index 2.
    QTest::newRow("screen but for case") << 0 << "b" << QStringList{"A", "B"} << "B" << "B" << 2;
    // Jumping to a window's name is what the compile finds: it is no missing one.
    QTest::newRow("a window to jump to") << 0 << "W" << QStringList{"W", "A", "B"} << "W" << "W" << 1;
    QTest::newRow("no name") << 2 << "" << QStringList{"（不存在）", "W"} << "（不存在）" << "" << 0;
    // Going back and closing use no target: the record keeps whatever it named.
    QTest::newRow("back, deleted screen") << 1 << "gone" << QStringList{"gone（不存在）", "A", "B"} << "gone（不存在）" << "gone" << 0;
    QTest::newRow("close, screen named") << 3 << "B" << QStringList{"A", "B"} << "B" << "B" << 2;
}

// A target no entry has is shown as stored and kept by OK; a refill for another operation
// drops it and one for its own operation brings it back, as the page opened.
void TestOperationPages::screenPageKeepsItsStoredTarget()
{
    QFETCH(int, operation);
    QFETCH(QString, stored);
    QFETCH(QStringList, listed);
    QFETCH(QString, current);
    QFETCH(QString, saved);
    QFETCH(int, index);
    PageFixture f;
    f.addScene(QStringLiteral("A"), 0);
    f.addScene(QStringLiteral("W"), 1);
    f.addScene(QStringLiteral("B"), 0);
    ScreenOperation op;
    op.nOperation = operation;
    op.sScreenName = stored;
    op.nNewLevel = 3;
    ScreenWidget page(f.project);
    page.loadInfo(op);
    auto *names = child<QComboBox>(page, "comboBox_ScreenIndex");
    // Reads the combo box anew at each call, since the list is refilled between the checks.
    const auto entries = [names] {
        QStringList out;
        for (int i = 0; i < names->count(); ++i)
            out << names->itemText(i);
        return out;
    };
    QCOMPARE(entries(), listed);
    QCOMPARE(names->currentText(), current);
    QVERIFY(page.savePage());
    QCOMPARE(page.operation().sScreenName, saved);
    QCOMPARE(page.operation().nScreenIndex, index);

    auto *kind = child<QComboBox>(page, "comboBox_operType");
    // There are two lists, windows for operation 2 and screens for the rest, so operations 1 and 3
    // share the list of operation 0. Going to the other list and back forces two refills.
    const int own = operation == 2 ? 2 : 0;
    kind->setCurrentIndex(own == 2 ? 0 : 2);
    // W is let through because it is a real window and belongs in the window list in its own
    // right. Any other first entry must be gone after the switch.
    QVERIFY(!entries().contains(listed.first()) || listed.first() == "W");
    kind->setCurrentIndex(own);
    QCOMPARE(entries(), listed);
    // A real choice replaces the kept target: the save must now store the chosen name, even where
    // the page opened on a missing one.
    names->setCurrentIndex(names->findText(own == 2 ? "W" : "A"));
    QVERIFY(page.savePage());
    QCOMPARE(page.operation().sScreenName, own == 2 ? QString("W") : QString("A"));
}

void TestOperationPages::screenPageKeepsItsLevels()
{
    PageFixture f;
    f.addScene(QStringLiteral("A"), 0);
    ScreenOperation op;
    op.nOperation = 2; // no windows: an empty list
    op.bLoginIfLevelLow = true;
    op.bChangeLevel = true;
    op.nNewLevel = 8;
    ScreenWidget page(f.project);
    page.loadInfo(op);
    // Levels count from 1 and the entries from 0, so level 8 is entry 7.
    QCOMPARE(child<QComboBox>(page, "comboBox_UserLevel")->currentIndex(), 7);
    QVERIFY(page.savePage());
    QCOMPARE(page.operation().nNewLevel, 8);
    QCOMPARE(page.operation().sScreenName, QString());
    QCOMPARE(page.operation().nScreenIndex, 0);
    QVERIFY(page.operation().bLoginIfLevelLow && page.operation().bChangeLevel);

    // By the same sum level 0 would be entry -1. It must still be saved as 0 and not turn into
    // level 1.
    op.nNewLevel = 0;
    ScreenWidget zero(f.project);
    zero.loadInfo(op);
    QVERIFY(zero.savePage());
    QCOMPARE(zero.operation().nNewLevel, 0);
}

void TestOperationPages::functionPageSubOperations_data()
{
    QTest::addColumn<QString>("function");
    // The code is what the record stores, not a place in the list: the list has 16 entries, places
    // 0 to 15, yet the download function is stored as 16.
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("first");
    QTest::newRow("history") << "历史数据操作" << 10 << 6 << "清除全部历史数据";
    QTest::newRow("recipe") << "配方操作" << 11 << 11 << "当前配方写入PLC";
    QTest::newRow("alarm") << "报警操作" << 12 << 13 << "确认报警";
    QTest::newRow("language") << "语言切换" << 13 << 2 << "中文";
    QTest::newRow("download") << "下载方式" << 16 << 2 << "USB下载";
    // A function without sub-operations leaves the type box disabled and empty, and the test then
    // skips the comparison with the last column.
    QTest::newRow("reboot") << "系统重启" << 2 << 0 << "";
}

void TestOperationPages::functionPageSubOperations()
{
    QFETCH(QString, function);
    QFETCH(int, code);
    QFETCH(int, entries);
    QFETCH(QString, first);
    PageFixture f;
    FunctionWdiget page(f.project);
    auto *functions = child<QComboBox>(page, "combo_Funciton");
    auto *type = child<QComboBox>(page, "combo_Type");
    QVERIFY(functions && type);
    QCOMPARE(functions->count(), 16);
    // Checked before a function is picked, so that the enabling further down is known to come from
    // the pick.
    QVERIFY(!type->isEnabled());
    functions->setCurrentText(function);
    QCOMPARE(type->isEnabled(), entries > 0);
    QCOMPARE(type->count(), entries);
    if (entries)
        QCOMPARE(type->currentText(), first);
    QVERIFY(page.savePage());
    QCOMPARE(page.operation().nFunction, code);
    QCOMPARE(page.operation().nSubOperation, 0);
}

void TestOperationPages::functionPageRoundTripAndUnknownCodes()
{
    PageFixture f;
    FunctionOperation op;
    op.nFunction = 12;
    // The alarm list has 13 entries, so 12 is its last one; an index lost or cut short on loading
    // would show another text.
    op.nSubOperation = 12;
    op.sReservedA = QStringLiteral("kept");
    FunctionWdiget page(f.project);
    page.loadInfo(op);
    QCOMPARE(child<QComboBox>(page, "combo_Type")->currentText(), QStringLiteral("历史报警导出"));
    QVERIFY(page.savePage());
    QCOMPARE(page.operation().nFunction, 12);
    QCOMPARE(page.operation().nSubOperation, 12);
    QCOMPARE(page.operation().sReservedA, QStringLiteral("kept"));

    // Switching to a function without a list keeps the list and its index.
    child<QComboBox>(page, "combo_Funciton")->setCurrentText(QStringLiteral("系统重启"));
    QVERIFY(page.savePage());
    QCOMPARE(page.operation().nFunction, 2);
    // On a new page the reboot function saves 0, as its data row expects: there no earlier list
    // has left an index behind.
    QCOMPARE(page.operation().nSubOperation, 12);

    // The language switch of a project without language names stores 0, not -1.
    f.project.systemParams->languageNames.clear();
    FunctionWdiget empty(f.project);
    child<QComboBox>(empty, "combo_Funciton")->setCurrentText(QStringLiteral("语言切换"));
    QCOMPARE(child<QComboBox>(empty, "combo_Type")->count(), 0);
    QVERIFY(empty.savePage());
    QCOMPARE(empty.operation().nFunction, 13);
    QCOMPARE(empty.operation().nSubOperation, 0);

    // A code the list does not offer is kept as it was.
    FunctionOperation unknown;
    unknown.nFunction = 6;
    FunctionWdiget odd(f.project);
    odd.loadInfo(unknown);
    // Nothing is selected for code 6. The save has to take -1 as no choice made and keep the
    // loaded code.
    QCOMPARE(child<QComboBox>(odd, "combo_Funciton")->currentIndex(), -1);
    QVERIFY(odd.savePage());
    QCOMPARE(odd.operation().nFunction, 6);
}

void TestOperationPages::multiStatePageFollowsItsCount()
{
    PageFixture f;
    QMStateBtn page(f.project);
    QSignalSpy counts(&page, &QMStateBtn::StatusCountChanged);
    auto *total = child<QSpinBox>(page, "SP_TotalNO");
    QVERIFY(total);
    QCOMPARE(total->minimum(), 2);
    QCOMPARE(total->maximum(), 32);
    // Calling the slot directly checks the signal apart from the spin box. takeFirst() removes the
    // entry it reads, so the next step finds its own signal at the front.
    page.on_SP_TotalNO_valueChanged(3);
    QCOMPARE(counts.takeFirst().first().toInt(), 3);
    total->setValue(5);
    // The values are numbered from 0 up to one less than the count: five states give 0 to 4, and
    // going down to two leaves 0 and 1.
    QCOMPARE(page.values(), QVector<double>({0, 1, 2, 3, 4}));
    QCOMPARE(counts.takeFirst().first().toInt(), 5);
    total->setValue(2);
    QCOMPARE(page.values(), QVector<double>({0, 1}));

    // The same-address box copies and locks only with a monitor address typed.
    auto *monitor = child<QLineEdit>(page, "LE_Monitor");
    auto *write = child<QLineEdit>(page, "LE_WriteAddr");
    auto *same = child<QCheckBox>(page, "CK_ASSame");
    // With NoFocus a click on the box leaves the keyboard focus where it was.
    QCOMPARE(same->focusPolicy(), Qt::NoFocus);
    monitor->clear();
    same->click();
    QVERIFY(monitor->isEnabled() && write->isEnabled());
    // This click undoes the one before, so that the next one ticks the box again, this time with
    // an address to copy.
    same->click();
    monitor->setText(QStringLiteral("LW8"));
    same->click();
    QCOMPARE(write->text(), QStringLiteral("LW8"));
    QVERIFY(!monitor->isEnabled() && !write->isEnabled());
}

void TestOperationPages::multiStatePageSavesAndRefuses()
{
    PageFixture f;
    MultiStateOperation op;
    op.nMode = 4;
    op.bSameAddress = false;
    op.addrMonitor.sShowAddr = QStringLiteral("LW3");
    op.addrWrite.sShowAddr = QStringLiteral("LW4");
    op.nDataType = 1;
    op.nStateCount = 4;
    // The sevens show where the saved values come from: the save numbers the four states 0 to 3
    // and does not keep what was loaded.
    op.values = {7, 7, 7, 7};
    QMStateBtn page(f.project);
    showPage(page);
    QSignalSpy counts(&page, &QMStateBtn::StatusCountChanged);
    page.loadInfo(op);
    // The last signal counts: whatever was emitted while loading, listeners must end up with the
    // record's count.
    QCOMPARE(counts.last().first().toInt(), 4);
    // This is the button for mode 4. It is looked at again after mode 9 has been loaded and must
    // still be the checked one.
    QVERIFY(child<QRadioButton>(page, "RB_DecreaseProRE")->isChecked());
    QVERIFY(page.savePage());
    const MultiStateOperation &r = page.multiStateOperation();
    QCOMPARE(r.nMode, 4);
    QCOMPARE(r.nDataType, 1);
    QCOMPARE(r.addrMonitor.sShowAddr, QStringLiteral("LW3"));
    QCOMPARE(r.addrWrite.sShowAddr, QStringLiteral("LW4"));
    QCOMPARE(r.nStateCount, 4);
    QCOMPARE(r.values, QVector<double>({0, 1, 2, 3}));

    // A mode the page does not offer leaves the buttons alone.
    op.nMode = 9;
    page.loadInfo(op);
    QVERIFY(child<QRadioButton>(page, "RB_DecreaseProRE")->isChecked());

    // Bit addresses are refused, the monitor first.
    child<QLineEdit>(page, "LE_Monitor")->setText(QStringLiteral("LB0"));
    child<QLineEdit>(page, "LE_WriteAddr")->setText(QStringLiteral("LB0"));
    QVERIFY(!page.savePage());
    // Both addresses are wrong, yet one message is expected: the save stops at the first refusal.
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages.first().startsWith(QStringLiteral("监控地址")));
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(page, "LE_Monitor"));
    child<QLineEdit>(page, "LE_Monitor")->setText(QStringLiteral("LW1"));
    QVERIFY(!page.savePage());
    QVERIFY(f.messages.last().startsWith(QStringLiteral("写入地址")));
    // LW1 was acceptable on the second try, but the write address was not, so LW3 must still be
    // stored: a save takes over nothing until both addresses have passed.
    QCOMPARE(page.multiStateOperation().addrMonitor.sShowAddr, QStringLiteral("LW3"));
}

namespace {
// Gives the caption of a named widget, whether group box, button or label. A name that is not
// found, or a widget of another kind, gives "<no name>" with the name filled in, so a failed
// comparison says which widget was meant; the casts accept the null pointer of a failed search.
QString textOfOperationpages(QWidget &page, const char *name)
{
    QObject *o = page.findChild<QObject *>(QLatin1String(name));
    if (auto *g = qobject_cast<QGroupBox *>(o))
        return g->title();
    if (auto *b = qobject_cast<QAbstractButton *>(o))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(o))
        return l->text();
    return QStringLiteral("<no %1>").arg(QLatin1String(name));
}
} // namespace

void TestOperationPages::multiStateReadKeypad_data()
{
    // All rows start with LW3 read and LW4 written. The write address ends as LW4 in the first
    // two, as the entered address in the third and as LW3 in the fourth.
    QTest::addColumn<bool>("same");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("own write address, entered") << false << true;
    QTest::newRow("own write address, keypad left") << false << false;
    QTest::newRow("writes where it reads, entered") << true << true;
    QTest::newRow("writes where it reads, keypad left") << true << false;
}

// The read address's keypad: the write address follows it only when the switch writes where
// it reads and an address was entered; a write address of its own is never overwritten.
void TestOperationPages::multiStateReadKeypad()
{
    QFETCH(bool, same);
    QFETCH(bool, confirmed);
    PageFixture f;
    MultiStateOperation op;
    op.bSameAddress = false;
    op.addrMonitor.sShowAddr = QStringLiteral("LW3");
    op.addrWrite.sShowAddr = QStringLiteral("LW4");
    op.nStateCount = 3;
    op.values = {0, 1, 2};
    QMStateBtn page(f.project);
    showPage(page);
    page.loadInfo(op);
    auto *monitor = child<QLineEdit>(page, "LE_Monitor");
    auto *write = child<QLineEdit>(page, "LE_WriteAddr");
    if (same)
        child<QCheckBox>(page, "CK_ASSame")->click();
    // Taken after the click on the box, which has by then copied LW3 over LW4 if the addresses are
    // shared; the last check of this test confirms that.
    const QString writeBefore = write->text();
    const QVector<ButtonWalk::Click> clicks = ButtonWalk::clickEach(page, {"PB_MonitorAddr"}, confirmed);
    // The size is checked first because a failed QCOMPARE leaves the function, so clicks[0] is not
    // read from an empty list.
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks[0].opens, ButtonWalk::Opens::Keypad);
    // A keypad left without entering must keep the loaded LW3.
    const QString entered = confirmed ? clicks[0].address : QStringLiteral("LW3");
    QCOMPARE(monitor->text(), entered);
    QCOMPARE(write->text(), same ? entered : writeBefore);
    QCOMPARE(writeBefore, same ? QStringLiteral("LW3") : QStringLiteral("LW4"));
}

void TestOperationPages::englishFormsShowTheirTwins()
{
    PageFixture f;
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/language/images/language/En.qm")));
    // Installed before any page is made, since the checks read the texts a page was given while it
    // was built.
    QCoreApplication::installTranslator(&english);
    // A failed QCOMPARE returns at once, so the removal is tied to the end of the scope. The pages
    // below are declared later and are therefore destroyed before the translator is taken out.
    const auto removed = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    SecurityWidget security(f.project);
    QCOMPARE(textOfOperationpages(security, "groupBox_Touch"), QStringLiteral("Touch Availability"));
    QCOMPARE(textOfOperationpages(security, "label_3"), QStringLiteral("Effective minimum level"));
    // An address is not a caption: the default stays LB0 in English too.
    QCOMPARE(child<QLineEdit>(security, "edit_ctlAddrT")->text(), QStringLiteral("LB0"));
    ExteriorWidget exterior(f.project);
    QCOMPARE(textOfOperationpages(exterior, "btn_copyPic"), QStringLiteral("Copy shape from 0 states"));
    QCOMPARE(textOfOperationpages(exterior, "btn_bold"), QStringLiteral("B"));
    Monitorwidget monitor(f.project);
    QCOMPARE(textOfOperationpages(monitor, "group_word"), QStringLiteral("Polymorphic Monitoring"));
    WordWidget word(f.project);
    QCOMPARE(textOfOperationpages(word, "label"), QStringLiteral("Word Addr:"));
    QCOMPARE(child<QComboBox>(word, "comboBox_operateType")->itemText(5), QStringLiteral("Increase and wrap"));
    FunctionWdiget function(f.project);
    QCOMPARE(child<QComboBox>(function, "combo_Funciton")->itemText(0), QStringLiteral("Background Light Switch"));
    QMStateBtn multi(f.project);
    // Captions are compared to the letter, here with the space at the end, so a change in the
    // catalogue's spacing has to be made in this line as well.
    QCOMPARE(textOfOperationpages(multi, "RB_IncreasePro"), QStringLiteral("increase "));
    QCOMPARE(textOfOperationpages(multi, "RB_Holding"), QStringLiteral("Keep"));
}

// The moc file is included after this because the Q_OBJECT class is declared in a source file: its
// generated code needs the full class and has no header to include.
VTL_TEST_MAIN(TestOperationPages)
#include "tst_operationpages.moc"
