/*
 * Drives the address dialog through its child widgets, found by object name, and checks the record
 * it writes back, the messages it raises and the labels it shows. Around each test function and
 * data row, init sets up a program folder, two links installed as the compile context and an
 * answerer that records message boxes; cleanup withdraws them. The dialogs are given no links by
 * the tests, so the context has to be installed before one is built.
 */
#include "plc/addrtestfixture.h"
#include "common/testmain.h"
#include "plc/dialogs/addressinputdialog.h"
#include "core/globals.h"
#include "plc/addresstext.h"
#include "core/vtldialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The address keypad driven through its form's widgets.
class TestAddressInputDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void internalEntries_data();
    void internalEntries();
    void plcEntries();
    void lowerCaseTextFindsItsArea();
    void keypadAndCancel();
    void openedFromRecordAndLabels();
    void radixAndRangeFollowTheArea_data();
    void radixAndRangeFollowTheArea();

private:
    // Made anew by init and deleted by cleanup, so no two tests or data rows share a program
    // folder.
    AddrFixture *fixture = nullptr;
    // Installed by address, so it has to outlive every dialog a test opens; cleanup uninstalls it.
    LocalAddressContext context;
    QStringList messages;
};

namespace {
// The class takes part in the search: a widget with the right name but another type is not found.
template <typename T> T *part(QDialog &d, const char *name)
{
    T *w = d.findChild<T *>(QString::fromLatin1(name));
    Q_ASSERT(w);
    return w;
}
// The click is handled before this returns, so a test can read the dialog's result or the messages
// on its next line.
void click(QDialog &d, const char *name) { part<QPushButton>(d, name)->click(); }
} // namespace

void TestAddressInputDialog::init()
{
    // Has to come before standardLinks(), which reads the driver files from the folder this fills.
    fixture = new AddrFixture;
    QVERIFY(fixture->ready);
    context.links = AddrFixture::standardLinks();
    // The storage list shows link names. The record's nConnect counts from 1, so COM1 is 1 and
    // COM2 is 2, while 0 means internal memory.
    context.links[0].sLinkName = "COM1";
    context.links[1].sLinkName = "COM2";
    AddressCompileContext::install(&context);
    // One test object serves all functions, so messages of an earlier one would still be here.
    messages.clear();
    // Title, text and button labels are joined with "|", so one comparison covers the whole box.
    // Without an answerer a refused entry would have no one to close its box.
    VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &r) {
        messages << r.title + "|" + r.text + "|" + r.buttonTexts.join(",");
        return 0;
    });
}

void TestAddressInputDialog::cleanup()
{
    VtlDialogs::setBoxAnswerer(nullptr);
    AddressCompileContext::install(nullptr);
    // Reset here and not at the end of a test, because a failing check leaves the test function
    // early while cleanup still runs.
    englishUi = false;
    delete fixture;
}

void TestAddressInputDialog::internalEntries_data()
{
    // Kind 0 asks for a bit address, kind 1 for a word address.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("reg");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("message");   // empty: accepted
    QTest::newRow("LW4096") << 1 << "LW" << "4096" << "地址值超出范围！";
    QTest::newRow("LW4095") << 1 << "LW" << "4095" << "";
    QTest::newRow("LW007 kept as typed") << 1 << "LW" << "007" << "";
    // Too large for a 32-bit int (at most 2147483647), yet expected as out of range and not as a
    // format error.
    QTest::newRow("eleven digits") << 1 << "RWI" << "99999999999" << "地址值超出范围！";
    QTest::newRow("minus") << 0 << "LB" << "-1" << "输入格式错误！";
    QTest::newRow("fraction") << 0 << "LB" << "1.5" << "输入格式错误！";
    // The area does not fit the kind in this row and the next. The dialog answers with the format
    // error here, while AddressText::parse has code 6 with a message of its own for a typed "LB1"
    // as a word.
    QTest::newRow("LB with word kind") << 1 << "LB" << "3" << "输入格式错误！";
    QTest::newRow("LW with bit kind") << 0 << "LW" << "3" << "输入格式错误！";
    QTest::newRow("empty") << 0 << "LB" << "" << "输入地址不能为空！";
}

void TestAddressInputDialog::internalEntries()
{
    QFETCH(int, kind);
    QFETCH(QString, reg);
    QFETCH(QString, number);
    QFETCH(QString, message);

    PlcAddress target;
    // The dialog is given no length, so an accepted entry must leave this value standing.
    target.nLength = 7;
    const PlcAddress before = target;
    AddressInputDialog d(&target, QString(), kind);
    QCOMPARE(d.size(), QSize(368, 285));
    auto *regs = part<QComboBox>(d, "comboBox_register");
    // For an area the list does not hold, findText gives -1 and the box is left with no area
    // selected.
    regs->setCurrentIndex(regs->findText(reg));
    part<QLineEdit>(d, "addressinputdialog_address_lineedit")->setText(number);
    click(d, "pushbtnintput");
    if (message.isEmpty()) {
        QVERIFY(messages.isEmpty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The digits are stored as typed: LW with 007 gives "LW007" and the number "007", not
        // "LW7".
        QCOMPARE(target.sShowAddr, reg + number);
        QCOMPARE(target.sAddrNum, number);
        QCOMPARE(int(target.cNumBase), int('d'));
        QCOMPARE(int(target.bWordAddr), kind);
        QCOMPARE(int(target.nConnect), 0);
        QVERIFY(target.sConnectName.isEmpty());
        QCOMPARE(target.nLength, 7);
    } else {
        QCOMPARE(messages, QStringList{"VantrelStudio|" + message + "|确定"});
        QVERIFY(target == before);
        QVERIFY(d.result() != int(QDialog::Accepted));
        // The refused number stays in the field, selected, so that typing replaces it. In the
        // empty row both sides are empty.
        QCOMPARE(part<QLineEdit>(d, "addressinputdialog_address_lineedit")->selectedText(), number);
    }
}

// An address typed in lower case opens on its area and is written back by the area's name.
void TestAddressInputDialog::lowerCaseTextFindsItsArea()
{
    for (const char *text : {"rwi7", "lw7", "lb7"}) {
        PlcAddress target;
        // The second letter tells the kind: "lb7" has a b and opens as a bit, "lw7" and "rwi7"
        // have a w and open as words.
        AddressInputDialog d(&target, QString::fromLatin1(text), text[1] == 'b' ? 0 : 1);
        const QString area = QString::fromLatin1(text).chopped(1).toUpper();
        QCOMPARE(part<QComboBox>(d, "comboBox_register")->currentText(), area);
        QCOMPARE(part<QLineEdit>(d, "addressinputdialog_address_lineedit")->text(), QString("7"));
        click(d, "pushbtnintput");
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // AddressText::parse alone would keep the typed case ("lw12" gives the area "lw"); the
        // dialog composes the text from the area's entry in the list instead.
        QCOMPARE(target.sShowAddr, area + "7");
        QCOMPARE(target.sRegName, area);
    }
    // A device's first and last area, typed in lower case, opened with the kind it holds.
    const QStringList areas = context.links[0].protocols[0].driver.registerNames;
    // With a single area, first and last would be the same and the loop would test it twice.
    QVERIFY(areas.size() > 1);
    for (const QString &area : {areas.first(), areas.last()}) {
        // The number 7 is valid in octal areas too; an 8 would be refused in the FX2N's X.
        const QString typed = "[PLC1]" + area.toLower() + "7";
        PlcAddress probe;
        // The kind is found by trial: if the text is accepted as a bit the kind is 0, otherwise it
        // is taken as a word. The result goes into a probe, so the dialog's target starts out
        // empty.
        const int kind = AddressText::parse(&probe, typed, 0, context.links) == AddrLib::Accepted ? 0 : 1;
        PlcAddress target;
        AddressInputDialog d(&target, typed, kind);
        QCOMPARE(part<QComboBox>(d, "comboBox_register")->currentText(), area);
        click(d, "pushbtnintput");
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(target.sRegName, area);
        QCOMPARE(target.sShowAddr, "[PLC1]" + area + "7");
    }
}

void TestAddressInputDialog::plcEntries()
{
    // Opened on a PLC text: the link, device, register and number follow it.
    PlcAddress target;
    // PLC2 is the fourth device of the second link, so both lists must move off their first entry.
    AddressInputDialog d(&target, "[PLC2]D100", 1);
    auto *storage = part<QComboBox>(d, "comboBox_storage");
    auto *device = part<QComboBox>(d, "comboBox_protocol");
    auto *regs = part<QComboBox>(d, "comboBox_register");
    auto *edit = part<QLineEdit>(d, "addressinputdialog_address_lineedit");
    QCOMPARE(storage->currentText(), QString("COM2"));
    QCOMPARE(device->currentText(), QString("PLC2"));
    QVERIFY(device->isVisibleTo(&d));
    QCOMPARE(regs->currentText(), QString("D"));
    QCOMPARE(edit->text(), QString("100"));

    edit->setText("");
    click(d, "pushbtnintput");
    // Taking the message out empties the list again, which lets the accepted entry below prove
    // that it raised none.
    QCOMPARE(messages.takeFirst(), QString("VantrelStudio|输入地址不能为空！|确定"));

    // The D area of this driver ends at 7999.
    edit->setText("99999");
    click(d, "pushbtnintput");
    QCOMPARE(messages.takeFirst(), QString("VantrelStudio|地址值超出范围！|确定"));
    QVERIFY(target == PlcAddress());

    edit->setText("120");
    click(d, "pushbtnintput");
    QVERIFY(messages.isEmpty());
    QCOMPARE(target.sShowAddr, QString("[PLC2]D120"));
    QCOMPARE(target.sConnectName, QString("PLC2"));
    QCOMPARE(int(target.nConnect), 2);
    QCOMPARE(target.sRegName, QString("D"));
    // The register index is the position in the driver's own list; protocols[3] is PLC2.
    QCOMPARE(int(target.nRegIndex), int(context.links[1].protocols[3].driver.registerNames.indexOf("D")));

    // Octal X of an FX: the base and range labels follow the register.
    PlcAddress bit;
    // This dialog is only opened: the labels must be right before any list is touched.
    AddressInputDialog b(&bit, "[PLC1]X7", 0);
    QCOMPARE(part<QComboBox>(b, "comboBox_register")->currentText(), QString("X"));
    QCOMPARE(part<QLabel>(b, "radix_index")->text(), QString("8进制"));
    QVERIFY(part<QLabel>(b, "range_index")->text().startsWith("0-"));
}

void TestAddressInputDialog::keypadAndCancel()
{
    PlcAddress target;
    target.sShowAddr = "LW5";
    const PlcAddress before = target;
    // The text passed in decides what is shown, not the record: the number below is 0 and not the
    // 5 of "LW5".
    AddressInputDialog d(&target, "garbage", 1);
    auto *edit = part<QLineEdit>(d, "addressinputdialog_address_lineedit");
    // An unreadable text opens on internal memory, LW for a word, number 0.
    QCOMPARE(part<QComboBox>(d, "comboBox_storage")->currentIndex(), 0);
    QCOMPARE(part<QComboBox>(d, "comboBox_register")->currentText(), QString("LW"));
    QVERIFY(!part<QComboBox>(d, "comboBox_protocol")->isVisibleTo(&d));
    QCOMPARE(edit->text(), QString("0"));
    // Needed first, as the keys add to what the field holds and it opened with "0".
    click(d, "pushbtnclear");
    click(d, "pushbtn1");
    click(d, "pushButton0");
    click(d, "pushbtna");
    click(d, "pushbtncolon");
    QCOMPARE(edit->text(), QString("10A:"));
    // Puts the cursor after the 1 to show that the back key ignores it: the last character goes,
    // giving "10A". Deleting before the cursor would give "0A:".
    edit->setCursorPosition(1);
    click(d, "pushbtnback");
    QCOMPARE(edit->text(), QString("10A"));
    click(d, "pushbtnquit");
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(target == before);
}

void TestAddressInputDialog::openedFromRecordAndLabels()
{
    // Set before the dialog is built, so that the labels filled in on opening are already English.
    englishUi = true;
    PlcAddress record;
    record.nConnect = 1;
    record.sRegName = "M";
    record.sAddrNum = "12";
    // Without a text the dialog reads the record's fields. Connection 1 leads to COM1, and with no
    // connection name set its first device, PLC1, is shown.
    AddressInputDialog d(&record, 0);
    QCOMPARE(d.kind(), 0);
    auto *storage = part<QComboBox>(d, "comboBox_storage");
    QCOMPARE(storage->itemText(0), QString("Internal memory"));
    QCOMPARE(storage->currentText(), QString("COM1"));
    QCOMPARE(part<QComboBox>(d, "comboBox_protocol")->currentText(), QString("PLC1"));
    QCOMPARE(part<QComboBox>(d, "comboBox_register")->currentText(), QString("M"));
    QCOMPARE(part<QLineEdit>(d, "addressinputdialog_address_lineedit")->text(), QString("12"));
    QCOMPARE(part<QLabel>(d, "radix_index")->text(), QString("10-Mary"));

    // A connection that no offered link has: no storage entry, and the input says so.
    record.nConnect = 9;
    AddressInputDialog none(&record, 0);
    // Unlike an unreadable text, which falls back to internal memory at index 0, an unknown
    // connection selects nothing.
    QCOMPARE(part<QComboBox>(none, "comboBox_storage")->currentIndex(), -1);
    click(none, "pushbtnintput");
    QCOMPARE(messages, QStringList{"VantrelStudio|No add connection interface!|Ensure"});
}

void TestAddressInputDialog::radixAndRangeFollowTheArea_data()
{
    QTest::addColumn<QString>("opened");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("english");
    for (bool english : {false, true}) {
        // The language goes into the row name to keep the names of the two passes apart.
        const char *lang = english ? "en" : "zh";
        QTest::addRow("octal device, bits, %s", lang) << "[PLC1]X7" << 0 << english;
        QTest::addRow("octal device, words, %s", lang) << "[PLC1]D0" << 1 << english;
        QTest::addRow("other maker, words, %s", lang) << "[FP]DT0" << 1 << english;
        QTest::addRow("internal words, %s", lang) << "LW3" << 1 << english;
    }
}

// Each area the dialog offers shows the number base and the range its driver gives it (the
// internal memory: decimal, 0 to 4095), in the interface's language, as the area, the device
// or the storage changes.
void TestAddressInputDialog::radixAndRangeFollowTheArea()
{
    QFETCH(QString, opened);
    QFETCH(int, kind);
    QFETCH(bool, english);
    englishUi = english;
    PlcAddress target;
    AddressInputDialog d(&target, opened, kind);
    auto *storage = part<QComboBox>(d, "comboBox_storage");
    auto *device = part<QComboBox>(d, "comboBox_protocol");
    auto *regs = part<QComboBox>(d, "comboBox_register");
    auto *radix = part<QLabel>(d, "radix_index");
    auto *range = part<QLabel>(d, "range_index");
    // Maps a driver's radix code to the label expected: O is octal, H is hexadecimal, and every
    // other code, an empty one included, counts as decimal.
    const auto base = [&](const QString &code) {
        if (code == "O")
            return english ? QString("8-Mary") : QString("8进制");
        if (code == "H")
            return english ? QString("16-Mary") : QString("16进制");
        return english ? QString("10-Mary") : QString("10进制");
    };
    const auto checkInternal = [&] {
        QCOMPARE(radix->text(), base("D"));
        QCOMPARE(range->text(), QString("0~4095"));
    };
    // Only the rows opened on internal memory enter here; the others start on a device and reach
    // internal memory at the end.
    if (storage->currentIndex() == 0) {
        checkInternal();
        for (int r = 0; r < regs->count(); ++r) {
            regs->setCurrentIndex(r);
            checkInternal();
        }
        // Over to a device and its areas: a device's own base and range replace the internal ones.
        storage->setCurrentIndex(1);
    }
    QVERIFY(storage->currentIndex() > 0);
    int link = 0;
    // The link is found by its name, so the check does not depend on the order of the storage
    // list.
    while (link < context.links.size() && context.links.at(link).sLinkName != storage->currentText())
        ++link;
    QVERIFY(link < context.links.size());
    int seen = 0;
    for (int dev = 0; dev < device->count(); ++dev) {
        // The device list is taken to be in the order of the link's protocols. The register count
        // is read again for each device, since its areas replace those of the one before.
        device->setCurrentIndex(dev);
        const PlcDriverInfo &driver = context.links.at(link).protocols.at(dev).driver;
        for (int r = 0; r < regs->count(); ++r) {
            regs->setCurrentIndex(r);
            // An area left over from another driver would not be found here and would fail the
            // row.
            const int at = int(driver.registerNames.indexOf(regs->currentText()));
            QVERIFY2(at >= 0, qPrintable(regs->currentText()));
            QCOMPARE(radix->text(), base(driver.registerRadix.value(at)));
            QCOMPARE(range->text(), driver.registerRanges.value(at));
            ++seen;
        }
    }
    // Guards against empty lists, with which the loops above would pass without comparing
    // anything.
    QVERIFY(seen > 1);
    // Going back must replace the last device's base and range with the internal ones.
    storage->setCurrentIndex(0);
    checkInternal();
}

VTL_TEST_MAIN(TestAddressInputDialog)
#include "tst_addressinputdialog.moc"
