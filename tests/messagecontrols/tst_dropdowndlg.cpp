// The drop-down list dialog: a new list, the state count, the table's cell editors, the
// range check of the values, the macro, the edit of a list left untouched and both languages.
#include "../dialogs/pagefixture.h"
#include "common/testmain.h"

#include "controls/controlparts.h"
#include "controls/dropdown/dropdownlistitem.h"
#include "core/colortext.h"
#include "dialogs/dropdown/dropdownlistdlg.h"
#include "dialogs/pages/securitywidget.h"
#include "macro/macrorecord.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// Presses OK by calling the slot by its name, so the dialog need not be shown, and renaming the
// slot breaks this helper. Returns null when the dialog refuses; otherwise the caller owns the new
// item taken from it.
std::unique_ptr<DropDownListItem> accepted(DropDownListDlg &d)
{
    QMetaObject::invokeMethod(&d, "on_m_okBtn_clicked");
    if (d.result() != QDialog::Accepted)
        return nullptr;
    return std::unique_ptr<DropDownListItem>(dynamic_cast<DropDownListItem *>(d.takeResult()));
}

// Collects one column of the state table from top to bottom. Each cell must have an item, as the
// pointer is used without a check.
QStringList column(DropDownListDlg &d, int c)
{
    auto *table = child<QTableWidget>(d, "tableWidget");
    QStringList cells;
    for (int r = 0; r < table->rowCount(); ++r)
        cells << table->item(r, c)->text();
    return cells;
}

// Types text into a cell as the user does: the cell becomes current, its editor takes the
// text, and leaving it finishes the edit.
void editCell(DropDownListDlg &d, int row, int c, const QString &text)
{
    auto *table = child<QTableWidget>(d, "tableWidget");
    table->setCurrentCell(row, c);
    // The editor is fetched after the cell becomes current, because it belongs to that cell.
    // QVERIFY leaves only this helper when it fails, so the calling test runs on with the failure
    // recorded.
    QLineEdit *editor = d.editor();
    QVERIFY(editor);
    QCOMPARE(table->cellWidget(row, c), editor);
    editor->setText(text);
    // setText() does not emit editingFinished, so the signal is invoked by hand to make the dialog
    // store the text.
    QMetaObject::invokeMethod(editor, "editingFinished");
}

MacroRecord macro(const QString &name, bool compiled)
{
    MacroRecord m;
    m.sName = name;
    m.isMacro = true;
    m.bCompiled = compiled;
    return m;
}

} // namespace

// Drives the dialog through its child widgets, found by object name, and judges it by the item it
// hands over, its working states or the messages collected in the fixture. Each test declares the
// PageFixture before the dialog, so the project outlives the dialog that refers to it. Tests of
// keys and focus show the window; the others call the slots directly.
class TestDropDownDlg : public QObject
{
    Q_OBJECT
private slots:
    void init() { englishUi = false; }
    void newList();
    void stateCountAndCells();
    void enterFinishesTheCellNotTheDialog();
    void keysInAndOutOfTheTable_data();
    void keysInAndOutOfTheTable();
    void valuesAreCheckedAgainstTheDataType_data();
    void valuesAreCheckedAgainstTheDataType();
    void macroMustBeCompiledToBeTicked();
    void editLeavesTheListUntouched();
    void englishTexts();
};

void TestDropDownDlg::newList()
{
    PageFixture f;
    DropDownListDlg d(nullptr, f.project, nullptr);
    QCOMPARE(d.size(), QSize(573, 490));
    QCOMPARE(d.windowTitle(), QString("下拉框"));
    auto *tabs = child<QTabWidget>(d, "tabWidget");
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(2), QString("权限设置"));
    // A dialog opened without a list starts with two states: the columns are the number, the value
    // and the text.
    QCOMPARE(column(d, 0), QStringList({"0", "1"}));
    QCOMPARE(column(d, 1), QStringList({"0", "1"}));
    QCOMPARE(column(d, 2), QStringList({"state_0", "state_1"}));
    QVERIFY(!child<QComboBox>(d, "comboBox_macroIndex")->isEnabled());
    // The chosen colour is read back from the button's style sheet.
    QCOMPARE(ColorText::swatchColor(child<QPushButton>(d, "back_color_btn")->styleSheet()), QColor(100, 100, 100));

    auto made = accepted(d);
    QVERIFY(made);
    QCOMPARE(made->stateCount, 2);
    QCOMPARE(made->states.at(1).valueText, QString("1"));
    QCOMPARE(made->states.at(1).texts.value(0), QString("state_1"));
    QCOMPARE(made->dataType, 0);
    QCOMPARE(made->wordAddress.sShowAddr, QString("LW0"));
    QCOMPARE(made->backColor, QColor(100, 100, 100));
    QCOMPARE(made->textColor, QColor(255, 255, 255));
    QCOMPARE(made->styles.first().fontSize, qint16(16));
    QCOMPARE(made->styles.first().alignment, qint16(2));
    QCOMPARE(made->direction, qint16(0));
    QVERIFY(!made->useMacro);
    // Its picture: four outline lines, the filled frame, the button and its arrow, and the
    // first entry's text as the panel draws it.
    QCOMPARE(made->childItems().size(), 8);
    QVERIFY(ControlParts::childNamed(made.get(), "mText"));
    QVERIFY(ControlParts::childNamed(made.get(), "mFrameRect"));
    QVERIFY(ControlParts::childNamed(made.get(), "mBackRect"));
    QVERIFY(ControlParts::childNamed(made.get(), "mLine"));
    QCOMPARE(made->boundingRect().toRect().size().width() >= 108, true);
}

void TestDropDownDlg::stateCountAndCells()
{
    PageFixture f;
    DropDownListDlg d(nullptr, f.project, nullptr);
    auto *count = child<QSpinBox>(d, "spinBox");
    count->setValue(4);
    // Raising the count appends rows whose value is their index and whose text is "state_" with
    // that index. Lowering it drops rows from the end and keeps the others.
    QCOMPARE(column(d, 1), QStringList({"0", "1", "2", "3"}));
    QCOMPARE(column(d, 2), QStringList({"state_0", "state_1", "state_2", "state_3"}));
    count->setValue(3);
    QCOMPARE(column(d, 2), QStringList({"state_0", "state_1", "state_2"}));
    QVERIFY(!d.editor());

    auto *table = child<QTableWidget>(d, "tableWidget");
    // Column 0 holds the state number, which cannot be edited, so making it current opens no
    // editor.
    table->setCurrentCell(1, 0);
    QVERIFY(!d.editor());
    editCell(d, 1, 2, "高速");
    QCOMPARE(d.workStates().at(1).texts.value(0), QString("高速"));
    // Editing the text must leave the value of the same state alone.
    QCOMPARE(d.workStates().at(1).valueText, QString("1"));
    editCell(d, 2, 1, "300");
    QCOMPARE(d.workStates().at(2).valueText, QString("300"));
    // The value editor takes only numbers of the data type.
    QVERIFY(d.editor()->validator());
    // validate() takes both arguments by reference, so they have to be variables.
    QString text = "x";
    int pos = 0;
    // Invalid, unlike Intermediate, makes a line edit reject the keystroke, so a letter cannot
    // even be typed.
    QCOMPARE(d.editor()->validator()->validate(text, pos), QValidator::Invalid);

    auto made = accepted(d);
    QVERIFY(made);
    QCOMPARE(made->stateCount, 3);
    QCOMPARE(made->states.at(1).texts.value(0), QString("高速"));
    QCOMPARE(made->states.at(2).valueText, QString("300"));
}

void TestDropDownDlg::enterFinishesTheCellNotTheDialog()
{
    PageFixture f;
    DropDownListDlg d(nullptr, f.project, nullptr);
    d.show();
    // Key presses and focus need an active window, so the test waits for it.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // The table is on the second tab, which has to be current before the editor can take the
    // focus.
    child<QTabWidget>(d, "tabWidget")->setCurrentIndex(1);
    auto *table = child<QTableWidget>(d, "tableWidget");
    table->setCurrentCell(0, 2);
    QLineEdit *editor = d.editor();
    QVERIFY(editor);
    editor->setFocus();
    // Selecting the old text makes the typing replace it; otherwise "slow" would be added to
    // "state_0".
    editor->selectAll();
    QTest::keyClicks(editor, "slow");
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(d.isVisible());
    // Rejected is also the result of a dialog that has not been closed, so this counts only
    // together with the visibility check.
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(d.workStates().at(0).texts.value(0), QString("slow"));
    // Outside the table Enter still presses OK.
    child<QTabWidget>(d, "tabWidget")->setCurrentIndex(0);
    child<QSpinBox>(d, "spinBox")->setFocus();
    QTest::keyClick(child<QSpinBox>(d, "spinBox"), Qt::Key_Return);
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void TestDropDownDlg::keysInAndOutOfTheTable_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("column");   // the cell edited; -1 the table itself, -2 a field outside it
    QTest::addColumn<int>("result");   // -1: the dialog stays open
    const QList<QPair<const char *, int>> keys = {
        {"Return", Qt::Key_Return}, {"keypad Enter", Qt::Key_Enter}, {"Escape", Qt::Key_Escape}};
    const QList<QPair<const char *, int>> places = {{"state text", 2}, {"state value", 1}, {"table", -1}, {"outside", -2}};
    // Three keys in four places give twelve rows, each with a name of its own.
    for (const auto &[keyName, key] : keys)
        for (const auto &[placeName, column] : places) {
            const bool escape = key == Qt::Key_Escape;
            // Escape gives Rejected in each place. Return and Enter give Accepted only for column
            // -2, outside the table; in a cell or on the table the result is -1, still open.
            const int result = escape ? int(QDialog::Rejected) : column == -2 ? int(QDialog::Accepted) : -1;
            QTest::addRow("%s in the %s", keyName, placeName) << key << column << result;
        }
}

// Return and keypad Enter in the state table, in a cell's editor or on the table, finish the
// cell and leave the dialog open; elsewhere they press OK. Escape closes the dialog from anywhere.
void TestDropDownDlg::keysInAndOutOfTheTable()
{
    QFETCH(int, key);
    QFETCH(int, column);
    QFETCH(int, result);
    PageFixture f;
    DropDownListDlg d(nullptr, f.project, nullptr);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    auto *tabs = child<QTabWidget>(d, "tabWidget");
    auto *table = child<QTableWidget>(d, "tableWidget");
    QWidget *target = nullptr;
    // The value column has a validator for numbers, so it is given "7"; letters would not get in.
    const QString typed = column == 2 ? "fast" : "7";
    if (column >= 0) {
        tabs->setCurrentIndex(1);
        table->setCurrentCell(1, column);
        QLineEdit *editor = d.editor();
        QVERIFY(editor);
        editor->setFocus();
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        target = editor;
    } else if (column == -1) {
        // Here the table itself has the focus and the test opens no cell editor, so the key
        // reaches the table directly.
        tabs->setCurrentIndex(1);
        table->setFocus();
        target = table;
    } else {
        tabs->setCurrentIndex(0);
        target = child<QSpinBox>(d, "spinBox");
        target->setFocus();
    }
    // keyClick() sends the key to the given widget even without focus, so this makes sure that a
    // real key press would arrive there too.
    QCOMPARE(QApplication::focusWidget(), target);
    // A real keypad Enter carries the keypad modifier, so the simulated one does as well.
    QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    if (result < 0) {
        QVERIFY(d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // Finishing the cell has to store the text, not merely keep the dialog open. The two
        // column checks are skipped when the table itself was the target.
        if (column == 2)
            QCOMPARE(d.workStates().at(1).texts.value(0), typed);
        if (column == 1)
            QCOMPARE(d.workStates().at(1).valueText, typed);
        // The checks below are for a closed dialog only.
        return;
    }
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), result);
}

void TestDropDownDlg::valuesAreCheckedAgainstTheDataType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("refusal");
    // An empty refusal means the value is accepted; otherwise it is the one message expected,
    // which names the state by its index. Type 0 is unsigned 16-bit, so -1 is below its range.
    QTest::newRow("u16 -1") << 0 << 1 << "-1" << "状态值1超出范围";
    QTest::newRow("s16 -1") << 2 << 1 << "-1" << "";
    // Row 2 is the last of the three states, so this also shows that the check reaches the end of
    // the table. 70000 is above 65535.
    QTest::newRow("u16 70000 last") << 0 << 2 << "70000" << "状态值2超出范围";
    QTest::newRow("u32 4294967295") << 1 << 2 << "4294967295" << "";
    // The lowest signed 32-bit value is still allowed; the next row, 2147483648, is one above the
    // highest.
    QTest::newRow("s32 -2147483648") << 3 << 0 << "-2147483648" << "";
    QTest::newRow("s32 2147483648") << 3 << 0 << "2147483648" << "状态值0超出范围";
    // Four BCD digits fit into 16 bits, so 9999 is the limit and 10000 is just past it.
    QTest::newRow("bcd16 10000") << 4 << 0 << "10000" << "状态值0超出范围";
    QTest::newRow("text counts as 0") << 0 << 0 << "abc" << "";
}

void TestDropDownDlg::valuesAreCheckedAgainstTheDataType()
{
    QFETCH(int, type);
    QFETCH(int, row);
    QFETCH(QString, value);
    QFETCH(QString, refusal);
    PageFixture f;
    DropDownListDlg d(nullptr, f.project, nullptr);
    // Row 2 exists only with three states, so the count is raised before the cell is chosen.
    child<QSpinBox>(d, "spinBox")->setValue(3);
    child<QComboBox>(d, "comboBox_dataType")->setCurrentIndex(type);
    // Typed past the validator, as a stored list may hold it.
    auto *table = child<QTableWidget>(d, "tableWidget");
    table->setCurrentCell(row, 1);
    // Making the cell current supplies the editor, so its validator can be removed only
    // afterwards.
    d.editor()->setValidator(nullptr);
    d.editor()->setText(value);
    QMetaObject::invokeMethod(d.editor(), "editingFinished");
    auto made = accepted(d);
    if (refusal.isEmpty()) {
        QVERIFY(made);
        QCOMPARE(made->dataType, type);
        QVERIFY(f.messages.isEmpty());
    } else {
        QVERIFY(!made);
        // The whole list is compared, so a second message would fail the test as well.
        QCOMPARE(f.messages, QStringList({refusal}));
    }
}

void TestDropDownDlg::macroMustBeCompiledToBeTicked()
{
    PageFixture f;
    f.project.macros = {macro("built", true), macro("broken", false)};
    {
        DropDownListDlg d(nullptr, f.project, nullptr);
        auto *box = child<QCheckBox>(d, "check_macro_down");
        // click() acts as the user does and emits clicked(), which setChecked() would not.
        box->click();
        QVERIFY(child<QComboBox>(d, "comboBox_macroIndex")->isEnabled());
        // Of the two macros only the compiled one is offered.
        QCOMPARE(child<QComboBox>(d, "comboBox_macroIndex")->count(), 1);
        auto made = accepted(d);
        QVERIFY(made);
        QVERIFY(made->useMacro);
        QCOMPARE(made->macroName, QString("built"));
    }
    // The first dialog is gone by now, and the new one finds a project without a compiled macro.
    f.project.macros = {macro("broken", false)};
    DropDownListDlg d(nullptr, f.project, nullptr);
    child<QCheckBox>(d, "check_macro_down")->click();
    QVERIFY(!accepted(d));
    QCOMPARE(f.messages, QStringList({"请选择一个已编译的宏"}));
    // A refusal leaves the dialog usable: with the box cleared, the same dialog accepts.
    child<QCheckBox>(d, "check_macro_down")->click();
    QVERIFY(accepted(d));
}

void TestDropDownDlg::editLeavesTheListUntouched()
{
    PageFixture f;
    f.project.macros = {macro("built", true)};
    auto list = std::make_unique<DropDownListItem>();
    DropDownListAttr a;
    a.stateCount = 3;
    a.dataType = 2;
    a.wordAddress.sShowAddr = "LW9";
    a.backColor = QColor(0, 0, 255);
    a.textColor = QColor(255, 255, 0);
    a.direction = 1;
    a.reservedValue = 5;
    a.useMacro = true;
    a.macroName = "built";
    a.styles = {DropDownStyle{0, 20, QColor()}};
    // The values are 0, -1 and -2, which fit the signed type 2 set above, so OK will not refuse
    // them.
    for (int i = 0; i < 3; ++i)
        a.states.append({i, QString::number(-i), {QString("s%1").arg(i)}});
    list->setAttributes(a);
    {
        // The list stays owned by the test and has to outlive the dialog that is given its
        // pointer.
        DropDownListDlg d(list.get(), f.project, nullptr);
        QCOMPARE(child<QSpinBox>(d, "spinBox")->value(), 3);
        QCOMPARE(child<QComboBox>(d, "comboBox_dataType")->currentIndex(), 2);
        QCOMPARE(child<QComboBox>(d, "comboBox_macroIndex")->currentText(), QString("built"));
        QVERIFY(child<QComboBox>(d, "comboBox_macroIndex")->isEnabled());
        QCOMPARE(ColorText::swatchColor(child<QPushButton>(d, "text_color_btn")->styleSheet()), QColor(255, 255, 0));
        QCOMPARE(column(d, 1), QStringList({"0", "-1", "-2"}));
        // Five states are set and then cancelled. The source must still have three afterwards,
        // which shows that the dialog edits its own copy.
        child<QSpinBox>(d, "spinBox")->setValue(5);
        QMetaObject::invokeMethod(&d, "on_m_cancelBtn_clicked");
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // After Cancel there is no item to take, so the result is null.
        QVERIFY(!d.takeResult());
    }
    QCOMPARE(list->states.size(), 3);
    {
        DropDownListDlg d(list.get(), f.project, nullptr);
        auto made = accepted(d);
        QVERIFY(made);
        // Nothing was changed in this dialog, so the new item must carry the source's fields over,
        // including this reserved value.
        QCOMPARE(made->reservedValue, 5);
        QCOMPARE(made->direction, qint16(1));
        QCOMPARE(made->styles.first().fontSize, qint16(20));
        QCOMPARE(made->states.at(2).valueText, QString("-2"));
        QCOMPARE(made->wordAddress.sShowAddr, QString("LW9"));
    }
}

void TestDropDownDlg::englishTexts()
{
    PageFixture f;
    // The language is set before the dialog is constructed, so its texts are built in English.
    englishUi = true;
    DropDownListDlg d(nullptr, f.project, nullptr);
    QCOMPARE(d.windowTitle(), QString("DropDownList"));
    QCOMPARE(child<QTabWidget>(d, "tabWidget")->tabText(2), QString("PermissionSet"));
    QCOMPARE(child<QComboBox>(d, "direction_comboBox")->itemText(1), QString("Up"));
    QCOMPARE(child<QComboBox>(d, "comboBox_dataType")->itemText(6), QString("32-Bit Float"));
    // A failed check returns before this line; init() then resets the flag for the next test.
    englishUi = false;
}

VTL_TEST_MAIN(TestDropDownDlg)
#include "tst_dropdowndlg.moc"
