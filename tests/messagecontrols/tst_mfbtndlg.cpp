// The multi-function button dialog: a new button, the operation list's limits and order,
// the editors of each kind, the screen targets, the macro, and the edit of a clone.
#include "../dialogs/pagefixture.h"
#include "common/testmain.h"

#include "controls/mfbutton/mfbtnitem.h"
#include "dialogs/mfbutton/mfbtndlg.h"
#include "dialogs/pages/securitywidget.h"
#include "macro/macrorecord.h"

#include <QListWidget>
#include <QTabWidget>

namespace {

// Reads the texts the list widget shows rather than operations(), so a test notices a row that was
// not refreshed after its operation changed.
QStringList rows(MFBtnDlg &d)
{
    QStringList texts;
    auto *list = child<QListWidget>(d, "listWidget");
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// QPushButton::click() does nothing on a disabled button, so a test can also use this to show that
// a disabled command has no effect.
void click(MFBtnDlg &d, const char *name) { child<QPushButton>(d, name)->click(); }

// accept() may refuse and leave the dialog open, in which case the result stays Rejected and null
// comes back. On success takeResult() hands the new button to the caller, who owns it.
std::unique_ptr<MfBtnItem> acceptedMfbtndlg(MFBtnDlg &d)
{
    d.accept();
    if (d.result() != QDialog::Accepted)
        return nullptr;
    return std::unique_ptr<MfBtnItem>(dynamic_cast<MfBtnItem *>(d.takeResult()));
}

// Only the compiled flag varies, since that is what decides whether the dialog offers the macro.
MacroRecord macroMfbtndlg(const QString &name, bool compiled)
{
    MacroRecord m;
    m.sName = name;
    m.isMacro = true;
    m.bCompiled = compiled;
    return m;
}

} // namespace

// Each test builds its own PageFixture, so project, scenes and collected messages start empty.
// Within one test the messages pile up until they are cleared.
class TestMfBtnDlg : public QObject
{
    Q_OBJECT
private slots:
    void init() { englishUi = false; }
    void newButtonHasOneCoilOperation();
    void eightOperationsAndTheScreenOneLast();
    void wordOperationEditors();
    void screenTargets();
    void deletingShowsTheNextOperation();
    void macroMustBeCompiledToBeTicked();
    void editWorksOnAClone();
    void englishTexts();
};

void TestMfBtnDlg::newButtonHasOneCoilOperation()
{
    PageFixture f;
    // A null first argument asks for a new button. It starts with one coil operation on LB0, so
    // the list is never empty when the dialog opens this way.
    MFBtnDlg d(nullptr, f.project, nullptr);
    QCOMPARE(d.size(), QSize(781, 523));
    QCOMPARE(d.windowTitle(), QString("多功能按钮"));
    QCOMPARE(rows(d), QStringList({"线圈操作-置位"}));
    QCOMPARE(child<QLineEdit>(d, "edit_operatingAddr")->text(), QString("LB0"));
    // The editor of the current operation's kind is the one enabled: groupBox for a coil, while
    // the word and screen editors stay off.
    QVERIFY(child<QGroupBox>(d, "groupBox")->isEnabled());
    QVERIFY(!child<QGroupBox>(d, "groupBox_2")->isEnabled());
    QVERIFY(!child<QGroupBox>(d, "groupBox_3")->isEnabled());
    QVERIFY(!child<QPushButton>(d, "pushButton_del")->isEnabled());
    // The last remaining operation can't be deleted: the button is disabled, and the click leaves
    // the count at 1.
    click(d, "pushButton_del");
    QCOMPARE(d.operations().size(), 1);
    auto *tabs = child<QTabWidget>(d, "tabWidget");
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(1), QString("外观设置"));
    QCOMPARE(tabs->tabText(2), QString("权限设置"));
    // isVisibleTo asks whether the group would show with its page. The dialog is never shown here,
    // so isVisible would be false for every widget.
    QVERIFY(!child<QGroupBox>(*d.security(), "groupBox_Notice")->isVisibleTo(d.security()));

    // Momentary on LB9.
    child<QComboBox>(d, "comboBox_operateType")->setCurrentIndex(3);
    auto *edit = child<QLineEdit>(d, "edit_operatingAddr");
    edit->setText("LB9");
    // setText does not emit editingFinished, which a user's typing followed by leaving the field
    // would. The dialog takes the address on that signal, so it is raised by hand.
    QMetaObject::invokeMethod(edit, "editingFinished");
    auto b = acceptedMfbtndlg(d);
    QVERIFY(b);
    QCOMPARE(b->operationList.size(), 1);
    QCOMPARE(b->operationList.at(0).kind, qint16(1));
    // The stored action is the combo box index plus one: index 3, momentary, becomes 4.
    QCOMPARE(b->operationList.at(0).bitAction, 4);
    QCOMPARE(b->operationList.at(0).bitAddress.sShowAddr, QString("LB9"));
    QCOMPARE(b->useMacro, false);
    QCOMPARE(b->childItems().size(), 3);
    QVERIFY(f.messages.isEmpty());
}

void TestMfBtnDlg::eightOperationsAndTheScreenOneLast()
{
    PageFixture f;
    f.addScene("Main", 0);
    MFBtnDlg d(nullptr, f.project, nullptr);
    for (int i = 0; i < 6; ++i)
        click(d, i % 2 ? "pushButton_word" : "pushButton_bit");
    // The coil a new button starts with, six coils and words in turn and this screen operation
    // make eight, the limit.
    click(d, "pushButton_pic");
    QCOMPARE(d.operations().size(), 8);
    QVERIFY(f.messages.isEmpty());
    const QVector<MfBtnOperation> before = d.operations();
    // The list is full and also ends in a screen operation, yet all three clicks give the message
    // about eight, so the limit is checked before the rules about the screen operation.
    for (const char *button : {"pushButton_bit", "pushButton_word", "pushButton_pic"})
        click(d, button);
    QCOMPARE(f.messages, QStringList(3, "只能添加8个操作命令"));
    QCOMPARE(d.operations().size(), 8);

    click(d, "pushButton_del");   // the screen operation, current since it was added
    click(d, "pushButton_del");
    child<QListWidget>(d, "listWidget")->setCurrentRow(0);
    // Two deletions leave six operations. The screen one is added while row 0 is current and must
    // still land at the end as the seventh.
    click(d, "pushButton_pic");
    f.messages.clear();
    click(d, "pushButton_bit");
    click(d, "pushButton_word");
    click(d, "pushButton_pic");
    // A coil or a word after the screen operation is refused with one message, a second screen
    // operation with another.
    QCOMPARE(f.messages, QStringList({"画面操作命令只能是最后一个命令", "画面操作命令只能是最后一个命令",
                                      "只能添加一项画面操作"}));
    QCOMPARE(d.operations().size(), 7);
    QCOMPARE(d.operations().last().kind, qint16(3));
    // A bad address adds nothing.
    click(d, "pushButton_del");
    f.messages.clear();
    child<QLineEdit>(d, "edit_operatingAddr")->setText("LX");
    click(d, "pushButton_bit");
    QCOMPARE(d.operations().size(), 6);
    QCOMPARE(f.messages.size(), 1);
}

void TestMfBtnDlg::wordOperationEditors()
{
    PageFixture f;
    MFBtnDlg d(nullptr, f.project, nullptr);
    // Adding an operation reads the address straight from the field, so no editingFinished is
    // needed here, unlike when an existing operation is changed.
    child<QLineEdit>(d, "edit_operatingAddr_2")->setText("LW20");
    click(d, "pushButton_word");
    QCOMPARE(rows(d).last(), QString("字操作-用户输入"));
    QCOMPARE(child<QComboBox>(d, "comboBox_dataType")->currentIndex(), 2);
    // A word the user enters on the panel has no preset value, so the value field appears once the
    // action becomes setting data.
    QVERIFY(!child<QLineEdit>(d, "edit_value")->isVisibleTo(&d));
    child<QComboBox>(d, "comboBox_operateType_2")->setCurrentIndex(1);
    QCOMPARE(rows(d).last(), QString("字操作-设置数据"));
    QVERIFY(child<QLineEdit>(d, "edit_value")->isVisibleTo(&d));

    auto *type = child<QComboBox>(d, "comboBox_dataType");
    auto *value = child<QLineEdit>(d, "edit_value");
    type->setCurrentIndex(5);   // 32-bit BCD
    // Choosing the type sets the register count at once: two words for 32 bits, one again for the
    // 16-bit type chosen further down.
    QCOMPARE(d.operations().last().wordAddress.nLength, 2);
    QCOMPARE(d.operations().last().dataType, 6);
    int pos = 0;
    QString text = "99999999";
    // The validator is fetched from the field at each check, since its range follows the data
    // type: up to 99999999 and no sign for 32-bit BCD, from -32768 for 16-bit signed, where 40000
    // is too big.
    QCOMPARE(value->validator()->validate(text, pos), QValidator::Acceptable);
    text = "-1";
    QVERIFY(value->validator()->validate(text, pos) != QValidator::Acceptable);
    type->setCurrentIndex(0);   // 16-bit signed
    QCOMPARE(d.operations().last().wordAddress.nLength, 1);
    text = "-32768";
    QCOMPARE(value->validator()->validate(text, pos), QValidator::Acceptable);
    text = "40000";
    QVERIFY(value->validator()->validate(text, pos) != QValidator::Acceptable);

    // A typed word address is taken; one that reads as none is named, and the field shows
    // the operation's address again.
    auto *address = child<QLineEdit>(d, "edit_operatingAddr_2");
    address->setText("LW33");
    QMetaObject::invokeMethod(address, "editingFinished");
    QCOMPARE(d.operations().last().wordAddress.sShowAddr, QString("LW33"));
    QVERIFY(f.messages.isEmpty());
    address->setText("QQ1");
    QMetaObject::invokeMethod(address, "editingFinished");
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(address->text(), QString("LW33"));
    QCOMPARE(d.operations().last().wordAddress.sShowAddr, QString("LW33"));
    QCOMPARE(d.operations().last().wordAddress.nLength, 1);
    address->setText("LW20");
    QMetaObject::invokeMethod(address, "editingFinished");

    value->setText("-123");
    QMetaObject::invokeMethod(value, "editingFinished");
    auto b = acceptedMfbtndlg(d);
    QVERIFY(b);
    // Place 1, because the coil of a new button is still at place 0. The action is again the index
    // plus one, and type index 0 is stored as 1.
    const MfBtnOperation w = b->operationList.at(1);
    QCOMPARE(w.wordAddress.sShowAddr, QString("LW20"));
    QCOMPARE(w.wordAction, 2);
    QCOMPARE(w.dataType, 1);
    QCOMPARE(w.value, -123.0);
}

void TestMfBtnDlg::screenTargets()
{
    PageFixture f;
    f.addScene("Main", 0);
    // The second argument separates the windows from the screens: only "Pop" has 1 and is offered
    // for opening a window, and the other two are offered for opening a screen.
    f.addScene("Pop", 1);
    f.addScene("Next", 0);
    MFBtnDlg d(nullptr, f.project, nullptr);
    click(d, "pushButton_pic");
    QCOMPARE(rows(d).last(), QString("画面操作-打开画面"));
    QCOMPARE(d.operations().last().targetName, QString("Main"));
    auto *names = child<QComboBox>(d, "comboBox_ScreenIndex");
    QCOMPARE(names->count(), 2);
    names->setCurrentIndex(1);
    QCOMPARE(d.operations().last().targetName, QString("Next"));
    auto *action = child<QComboBox>(d, "comboBox_operType");
    action->setCurrentIndex(2);
    QCOMPARE(names->count(), 1);
    QCOMPARE(names->itemText(0), QString("Pop"));
    // A change to windows replaces the list of names and takes its first entry as the target at
    // once, so no screen's name stays in a window operation.
    QCOMPARE(d.operations().last().targetName, QString("Pop"));
    action->setCurrentIndex(3);
    // Closing a window needs no target: the names are hidden and the stored one is left alone.
    QVERIFY(!names->isVisibleTo(&d));
    QCOMPARE(d.operations().last().targetName, QString("Pop"));
    QCOMPARE(rows(d).last(), QString("画面操作-关闭窗口"));
    action->setCurrentIndex(0);
    names->setCurrentIndex(1);
    auto b = acceptedMfbtndlg(d);
    QVERIFY(b);

    // Reopened after "Next" went under another name: the stored name stays, named as missing,
    // however the stored place now reads; a screen operation added after deleting it targets
    // the first screen.
    b->operationList[1].targetIndex = 2;
    f.project.sceneList.at(2)->sceneName = "Renamed";
    MFBtnDlg again(b.get(), f.project, nullptr);
    child<QListWidget>(again, "listWidget")->setCurrentRow(1);
    auto *list = child<QComboBox>(again, "comboBox_ScreenIndex");
    QCOMPARE(list->currentText(), QString("Next（不存在）"));
    // "Main", "Renamed" and the missing name as an extra entry.
    QCOMPARE(list->count(), 3);
    action = child<QComboBox>(again, "comboBox_operType");
    // Going to windows and back must not lose the missing name: "Pop" is the target in between and
    // "Next" returns.
    action->setCurrentIndex(2);
    QCOMPARE(again.operations().at(1).targetName, QString("Pop"));
    action->setCurrentIndex(0);
    QCOMPARE(again.operations().at(1).targetName, QString("Next"));
    auto kept = acceptedMfbtndlg(again);
    QVERIFY(kept);
    QCOMPARE(kept->operationList.at(1).targetName, QString("Next"));
    MFBtnDlg third(kept.get(), f.project, nullptr);
    child<QListWidget>(third, "listWidget")->setCurrentRow(1);
    click(third, "pushButton_del");
    click(third, "pushButton_pic");
    QCOMPARE(third.operations().last().targetName, QString("Main"));
    // The extra entry belonged to the deleted operation, so the list is back to the two screens
    // that exist.
    QCOMPARE(child<QComboBox>(third, "comboBox_ScreenIndex")->count(), 2);
}

void TestMfBtnDlg::deletingShowsTheNextOperation()
{
    PageFixture f;
    MFBtnDlg d(nullptr, f.project, nullptr);
    click(d, "pushButton_word");
    // The different address marks the third operation, so the checks after the deletion can tell
    // which one moved up.
    child<QLineEdit>(d, "edit_operatingAddr")->setText("LB7");
    click(d, "pushButton_bit");
    auto *list = child<QListWidget>(d, "listWidget");
    list->setCurrentRow(1);
    click(d, "pushButton_del");
    QCOMPARE(d.operations().size(), 2);
    QCOMPARE(d.operations().at(1).bitAddress.sShowAddr, QString("LB7"));
    // The row number stays 1 but now means another operation, so the editors must be loaded
    // afresh: from the word to the coil on LB7.
    QCOMPARE(list->currentRow(), 1);
    QVERIFY(child<QGroupBox>(d, "groupBox")->isEnabled());
    QVERIFY(!child<QGroupBox>(d, "groupBox_2")->isEnabled());
    QCOMPARE(child<QLineEdit>(d, "edit_operatingAddr")->text(), QString("LB7"));
}

void TestMfBtnDlg::macroMustBeCompiledToBeTicked()
{
    PageFixture f;
    f.project.macros = {macroMfbtndlg("lib", false), macroMfbtndlg("ok", true)};
    MFBtnDlg d(nullptr, f.project, nullptr);
    auto *combo = child<QComboBox>(d, "combo_macroIndex");
    // Two macros, one entry: the uncompiled one is not offered.
    QCOMPARE(combo->count(), 1);
    clickGroup(child<QGroupBox>(d, "group_macro"), true);
    QVERIFY(combo->isEnabled());
    combo->setCurrentIndex(-1);
    d.accept();
    // A dialog that was never accepted also reads Rejected, so it is the message on the next line
    // that shows accept() was refused.
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(f.messages, QStringList({"请选择一个已编译的宏"}));
    combo->setCurrentIndex(0);
    auto b = acceptedMfbtndlg(d);
    QVERIFY(b);
    QCOMPARE(b->useMacro, true);
    QCOMPARE(b->macroName, QString("ok"));
    // The user picks just the macro's name. The entry point is filled in by the dialog.
    QCOMPARE(b->macroEntry, QString("MACRO_MAIN"));

    // A button whose macro is no longer compiled opens with the group ticked and nothing chosen.
    f.project.macros = {macroMfbtndlg("ok", false)};
    MFBtnDlg again(b.get(), f.project, nullptr);
    QVERIFY(child<QGroupBox>(again, "group_macro")->isChecked());
    QCOMPARE(child<QComboBox>(again, "combo_macroIndex")->currentIndex(), -1);
}

void TestMfBtnDlg::editWorksOnAClone()
{
    PageFixture f;
    MfBtnItem original;
    original.createDefaultPicture();
    MfBtnOperation op;
    op.kind = 2;
    op.wordAddress.sShowAddr = "LW5";
    op.wordAction = 2;
    op.dataType = 4;
    // 70000 does not fit 16 bits, so a value cut to the range of another type while the editors
    // are being filled would show below.
    op.value = 70000;
    original.operationList = {op};
    original.stateTexts = {{StateText()}};
    original.statePictures = {StatePicture()};
    original.setPos(200, 100);
    QByteArray before;
    {
        // The original is streamed before and after the dialog and the bytes compared, which
        // covers every field save() writes without naming them.
        QDataStream out(&before, QIODevice::WriteOnly);
        original.save(out);
    }
    {
        MFBtnDlg d(&original, f.project, nullptr);
        QCOMPARE(rows(d), QStringList({"字操作-设置数据"}));
        QVERIFY(child<QGroupBox>(d, "groupBox_2")->isEnabled());
        // Stored type 4 is shown as index 3, the reverse of the step made on saving.
        QCOMPARE(child<QComboBox>(d, "comboBox_dataType")->currentIndex(), 3);
        QCOMPARE(child<QLineEdit>(d, "edit_value")->text(), QString("70000"));
        QCOMPARE(d.operations().at(0).value, 70000.0);
        // The added coil goes into the clone. Rejecting must drop it, and the inner block also
        // destroys the dialog before the original is streamed again.
        click(d, "pushButton_bit");
        d.reject();
    }
    QByteArray after;
    {
        QDataStream out(&after, QIODevice::WriteOnly);
        original.save(out);
    }
    QCOMPARE(after, before);
    QCOMPARE(original.operationList.size(), 1);
}

void TestMfBtnDlg::englishTexts()
{
    PageFixture f;
    // Set before the dialog is built, so that the title and the first row come out in English.
    englishUi = true;
    MFBtnDlg d(nullptr, f.project, nullptr);
    QCOMPARE(d.windowTitle(), QString("Multifunction button"));
    QCOMPARE(rows(d), QStringList({"Coil Operation-Set ON"}));
    click(d, "pushButton_word");
    child<QComboBox>(d, "comboBox_operateType_2")->setCurrentIndex(1);
    QCOMPARE(rows(d).last(), QString("Word Operation-Set Data"));
    click(d, "pushButton_pic");
    QCOMPARE(rows(d).last(), QString("Screen Operation-Open Screen"));
    click(d, "pushButton_pic");
    // The text is compared letter for letter, so the spelling here has to follow the one in the
    // dialog.
    QCOMPARE(f.messages, QStringList({"Can't add second screen opteration!"}));
    englishUi = false;
}

VTL_TEST_MAIN(TestMfBtnDlg)
#include "tst_mfbtndlg.moc"
