// The switch dialog: a new control at once, the function switch, the address check that keeps
// the dialog open, the edit of a clone, and the form's widgets.
#include "pagefixture.h"
#include "common/testmain.h"

#include "controls/switch/switchitem.h"
#include "dialogs/pages/bitwidget.h"
#include "dialogs/pages/exteriorwidget.h"
#include "dialogs/pages/monitorwidget.h"
#include "dialogs/pages/qmstatebtn.h"
#include "dialogs/pages/securitywidget.h"
#include "dialogs/pages/wordwidget.h"
#include "dialogs/switch/macrolist.h"
#include "dialogs/datadisplay/qvaluedlg.h"
#include "dialogs/dropdown/dropdownlistdlg.h"
#include "dialogs/mfbutton/mfbtndlg.h"
#include "dialogs/switch/switchdlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QRadioButton>
#include <QTabWidget>

#include <memory>

namespace {
// Bytes written by the item's own save(), so two states of a control can be compared in one step.
// editWorksOnAClone() takes them before a dialog opens and again after a Cancel and an OK. The
// item stays with its owner.
QByteArray streamOfSwitchdlg(SwitchItem *item)
{
    QByteArray bytes;
    // The stream writes straight into the array, so bytes is complete when it is returned even
    // though the stream is still open.
    QDataStream out(&bytes, QIODevice::WriteOnly);
    item->save(out);
    return bytes;
}

// Chooses a function by the object name of its radio button. A failed QVERIFY marks the test as
// failed but returns from this helper only, so the calling test goes on to its next line.
void clickFunction(SwitchDlg &dialog, const char *radio)
{
    auto *button = dialog.findChild<QRadioButton *>(QLatin1String(radio));
    QVERIFY(button);
    // click() does nothing on a disabled button; without this check a test would go on with the
    // old page still in place.
    QVERIFY(button->isEnabled());
    // click() sends clicked() as a user's press does, while setChecked() would send only
    // toggled().
    button->click();
}
} // namespace

// Each slot builds its own fixture and dialog, so no state passes from one test to the next. No
// dialog is run modally: the tests call accept() or reject() themselves, read result(), then fetch
// the control with takeResult(). A slot whose name ends in _data supplies the rows for the slot of
// the same name without it.
class TestSwitchDlg : public QObject
{
    Q_OBJECT
private slots:
    void newControlAtOnce();
    void withoutThePermissionPage();
    void badAddressKeepsTheDialogOpen();
    void functionsSwitchPages();
    void lampTurnsTouchAndMacroOff();
    void lampLeftGivesBackTheSameAddressBoxes_data();
    void lampLeftGivesBackTheSameAddressBoxes();
    void editWorksOnAClone();
    void macroListAndName();
    void writeMacroRefillsTheList();
    void macroSelectedByExactName_data();
    void macroSelectedByExactName();
    void reopenedOnItsStoredMacro_data();
    void reopenedOnItsStoredMacro();
    void writeMacroKeepsTheChoice_data();
    void writeMacroKeepsTheChoice();
    void formHasItsWidgets();
};

// A null item asks for a new control. OK is given with nothing touched, so the values checked are
// the ones a new switch starts with.
void TestSwitchDlg::newControlAtOnce()
{
    // Declared before the dialog, which is given its project: locals are destroyed in reverse
    // order, so the project outlives the dialog.
    PageFixture f;
    SwitchDlg dialog(nullptr, f.project, nullptr);
    QCOMPARE(dialog.size(), QSize(794, 550));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("开关"));
    QCOMPARE(dialog.functionType(), 0);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // takeResult() hands over a bare pointer that the test must free; the unique_ptr does so even
    // when a later check returns early.
    std::unique_ptr<QGraphicsItem> result(dialog.takeResult());
    // A result of another type gives null here, so the next check fails instead of the reads below
    // going through a wrong pointer.
    auto *control = dynamic_cast<SwitchItem *>(result.get());
    QVERIFY(control);
    QCOMPARE(control->nOperationType, 0);
    QCOMPARE(control->bitOp.addrWrite.sShowAddr, QStringLiteral("LB0"));
    QCOMPARE(control->bitOp.nOperation, 0);
    QCOMPARE(control->securityInfo().nTouchMode, 2);
    QCOMPARE(control->monitor.nMode, 1);
    QCOMPARE(control->monitor.addrMonitor.sShowAddr, QStringLiteral("LB0"));
    // The control comes back outside any scene; adding it to one is left to the caller.
    QVERIFY(!result->scene());
    QVERIFY(f.messages.isEmpty());
}

// A host that leaves the permission page out still gets its control on OK, with the access
// settings a new switch has.
void TestSwitchDlg::withoutThePermissionPage()
{
    PageFixture f;
    // The fourth argument leaves the permission page out, which makes three tabs instead of the
    // four that formHasItsWidgets() counts.
    SwitchDlg dialog(nullptr, f.project, nullptr, true);
    auto *tabs = dialog.findChild<QTabWidget *>();
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 3);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    std::unique_ptr<QGraphicsItem> result(dialog.takeResult());
    auto *control = dynamic_cast<SwitchItem *>(result.get());
    QVERIFY(control);
    // Compared with a newly constructed item rather than a number, so the test still holds if the
    // default touch mode changes.
    QCOMPARE(control->securityInfo().nTouchMode, SwitchItem().securityInfo().nTouchMode);
    QVERIFY(f.messages.isEmpty());
}

void TestSwitchDlg::badAddressKeepsTheDialogOpen()
{
    PageFixture f;
    SwitchDlg dialog(nullptr, f.project, nullptr);
    auto *edit = dialog.operationPage()->findChild<QLineEdit *>(QStringLiteral("edit_operatingAddr"));
    QVERIFY(edit);
    // An area without a number, which OK must refuse.
    edit->setText(QStringLiteral("LB"));
    dialog.accept();
    // A QDialog's result is Rejected from the start, so this shows that accept() did not close the
    // dialog, not that reject() ran.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(f.messages.size(), 1);
    // Only the start of the message is fixed, the name of the field at fault; the rest of its
    // wording may change.
    QVERIFY2(f.messages.first().startsWith(QStringLiteral("写入地址")), qPrintable(f.messages.first()));
    // The same dialog is used again: after the refusal it must still take a corrected address and
    // close with Accepted.
    edit->setText(QStringLiteral("LB3"));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    std::unique_ptr<QGraphicsItem> result(dialog.takeResult());
    QCOMPARE(static_cast<SwitchItem *>(result.get())->bitOp.addrWrite.sShowAddr, QStringLiteral("LB3"));
}

// The operation page is replaced whenever the function changes, so it has to be fetched from the
// dialog again after each click; a pointer kept from before, such as edit, must not be used any
// more.
void TestSwitchDlg::functionsSwitchPages()
{
    PageFixture f;
    SwitchDlg dialog(nullptr, f.project, nullptr);
    auto *edit = dialog.operationPage()->findChild<QLineEdit *>(QStringLiteral("edit_operatingAddr"));
    edit->setText(QStringLiteral("LB9"));
    // The button of the current function is disabled. Getting a fresh bit page therefore takes a
    // detour over the word function, and clickFunction() would fail on radio_bit here.
    QVERIFY(!dialog.findChild<QRadioButton *>(QStringLiteral("radio_bit"))->isEnabled());

    clickFunction(dialog, "radio_word");
    QVERIFY(qobject_cast<WordWidget *>(dialog.operationPage()));
    clickFunction(dialog, "radio_bit");
    auto *bit = qobject_cast<BitWidget *>(dialog.operationPage());
    QVERIFY(bit);
    // A fresh page: what was typed before is gone.
    QCOMPARE(bit->addressText(), QStringLiteral("LB0"));

    clickFunction(dialog, "radio_Mstate");
    auto *multi = qobject_cast<QMStateBtn *>(dialog.operationPage());
    QVERIFY(multi);
    // Choosing the multi-state function also changes the exterior page to three states, and the
    // stored control must agree: three states and three pictures.
    QCOMPARE(dialog.exterior()->stateCount(), 3);
    QVERIFY(dialog.findChildren<QMStateBtn *>().size() <= 2); // the old one goes later
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    std::unique_ptr<QGraphicsItem> result(dialog.takeResult());
    auto *control = static_cast<SwitchItem *>(result.get());
    // The multi-state function is stored as 5; the bit function is 0 and the lamp 4.
    QCOMPARE(control->nOperationType, 5);
    QCOMPARE(control->multiOp.nStateCount, 3);
    QCOMPARE(control->pictures.size(), 3);
}

void TestSwitchDlg::lampTurnsTouchAndMacroOff()
{
    PageFixture f;
    SwitchDlg dialog(nullptr, f.project, nullptr);
    clickFunction(dialog, "radio_indicator");
    // The lamp has no operation page, so operationPage() returns null and its callers must allow
    // for that.
    QVERIFY(!dialog.operationPage());
    QVERIFY(!dialog.findChild<QGroupBox *>(QStringLiteral("groupBox_macro"))->isEnabled());
    auto *touch = dialog.security()->findChild<QGroupBox *>(QStringLiteral("groupBox_Touch"));
    // The pointer is tested first, so a missing group box fails the check instead of crashing it.
    QVERIFY(touch && !touch->isEnabled() && !touch->isChecked());
    QCOMPARE(dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->currentWidget(), dialog.monitor());
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    std::unique_ptr<QGraphicsItem> result(dialog.takeResult());
    auto *control = static_cast<SwitchItem *>(result.get());
    QCOMPARE(control->nOperationType, 4);
    // The lamp must be stored with monitoring on; which mode it gets is left open.
    QVERIFY(control->monitor.nMode != 0);
}

void TestSwitchDlg::lampLeftGivesBackTheSameAddressBoxes_data()
{
    // The column names and types must match the QFETCH lines of the test, which look them up by
    // name.
    QTest::addColumn<bool>("word");         // the word indicator rather than the bit one
    QTest::addColumn<bool>("same");         // its "same as the operation" box before the lamp
    QTest::addColumn<QStringList>("path");  // functions chosen from the lamp on, none with an address
    QTest::addColumn<QString>("back");      // the function with an address chosen after them
    // The row names give the index in this list. Path 4 begins with a function other than the
    // lamp, and paths 1 and 3 come back to the lamp, which must not overwrite the remembered state
    // of the box with the cleared one.
    const QList<QStringList> paths = {{"radio_indicator"},
                                      {"radio_indicator", "radio_scene", "radio_indicator"},
                                      {"radio_indicator", "radio_Mstate"},
                                      {"radio_indicator", "radio_function", "radio_indicator", "radio_scene"},
                                      {"radio_scene", "radio_indicator"}};
    // Two indicators, two box states, five paths and two functions to return to make 40 rows. back
    // + 6 skips the six characters of "radio_", so "radio_word" ends a name such as "bit, same on,
    // path 0, then word".
    for (bool word : {false, true})
        for (bool same : {true, false})
            for (int p = 0; p < paths.size(); ++p)
                for (const char *back : {"radio_bit", "radio_word"})
                    QTest::addRow("%s, same %s, path %d, then %s", word ? "word" : "bit", same ? "on" : "off", p,
                                  back + 6)
                        << word << same << paths.at(p) << QString::fromLatin1(back);
}

// The lamp has no operation address: it clears and locks both "same as the operation" boxes,
// and they stay so through every function after it without an address; the next function with an address
// gives the indicator's box back as it was before the lamp, and the indicator then follows that
// function's address.
void TestSwitchDlg::lampLeftGivesBackTheSameAddressBoxes()
{
    QFETCH(bool, word);
    QFETCH(bool, same);
    QFETCH(QStringList, path);
    QFETCH(QString, back);
    PageFixture f;
    SwitchDlg dialog(nullptr, f.project, nullptr);
    // The monitor page has to stay the same object through all function changes: the boxes found
    // in it here are used until the end of the test.
    Monitorwidget &monitor = *dialog.monitor();
    auto *sameBit = child<QCheckBox>(monitor, "check_sameBit");
    auto *sameWord = child<QCheckBox>(monitor, "check_sameWord");
    // Qt disables the children of an unticked checkable group box, so the groups are ticked before
    // the box is expected to be enabled.
    clickGroup(child<QGroupBox>(monitor, "groupBox"), true);
    clickGroup(child<QGroupBox>(monitor, word ? "group_word" : "group_bit"), true);
    QCheckBox *box = word ? sameWord : sameBit;
    QVERIFY(box->isEnabled());
    // click() toggles, so it is used only when the box differs from the wanted state; the row then
    // does not depend on the box's default.
    if (box->isChecked() != same)
        box->click();
    QCOMPARE(box->isChecked(), same);

    bool lampSeen = false;
    for (const QString &function : path) {
        clickFunction(dialog, function.toLatin1().constData());
        // Stays true once the lamp has been chosen. In path 4 the scene function comes first and
        // is skipped, and the checks start with the lamp; in path 1 they run for all three
        // functions.
        lampSeen = lampSeen || function == "radio_indicator";
        if (!lampSeen)
            continue;
        // Both boxes are checked, not just the one this row is about.
        QVERIFY(!sameBit->isChecked() && !sameWord->isChecked());
        QVERIFY(!sameBit->isEnabled() && !sameWord->isEnabled());
    }
    clickFunction(dialog, back.toLatin1().constData());
    QVERIFY(box->isEnabled());
    QCOMPARE(box->isChecked(), same);

    // The address typed must suit the function returned to: a bit address for radio_bit, a word
    // address for radio_word.
    const QString operation = back == "radio_bit" ? "LB21" : "LW21";
    auto *edit = dialog.operationPage()->findChild<QLineEdit *>(QStringLiteral("edit_operatingAddr"));
    QVERIFY(edit);
    // Selecting the text first makes the typed keys replace the default address instead of adding
    // to it. Key clicks also send textEdited(), which setText() does not.
    edit->selectAll();
    QTest::keyClicks(edit, operation);
    auto *indicator = child<QLineEdit>(monitor, word ? "edit_wordAddr" : "edit_bitAddr");
    // Two truths are compared. With the box on, the indicator must read the address just typed,
    // even a word indicator after a bit function; with it off, it must read something else.
    QCOMPARE(indicator->text() == operation, same);
    // The indicator's own field is locked exactly while it follows the operation.
    QCOMPARE(indicator->isEnabled(), !same);
}

void TestSwitchDlg::editWorksOnAClone()
{
    PageFixture f;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"), 0);
    auto *original = new SwitchItem;
    original->createDefaultPicture();
    BitOperation op;
    // LB5 and operation 3 differ from a new switch's LB0 and 0, so a dialog that showed defaults
    // instead of the control's values would fail.
    op.addrWrite.sShowAddr = QStringLiteral("LB5");
    op.nOperation = 3;
    original->setBitOperation(op);
    // From here on the scene owns the item, so the test does not delete it.
    scene->addItem(original);
    const QByteArray before = streamOfSwitchdlg(original);

    {
        // This dialog lives in a block of its own, so the comparison after it also covers whatever
        // its destruction does.
        SwitchDlg dialog(original, f.project, nullptr);
        auto *bit = qobject_cast<BitWidget *>(dialog.operationPage());
        QVERIFY(bit);
        QCOMPARE(bit->addressText(), QStringLiteral("LB5"));
        bit->findChild<QLineEdit *>(QStringLiteral("edit_operatingAddr"))->setText(QStringLiteral("LB6"));
        dialog.reject();
    }
    QCOMPARE(streamOfSwitchdlg(original), before);
    QCOMPARE(original->scene(), scene);

    SwitchDlg dialog(original, f.project, nullptr);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The result must be a separate item: the unique_ptr deletes it, while the original still
    // belongs to the scene.
    std::unique_ptr<QGraphicsItem> result(dialog.takeResult());
    auto *edited = static_cast<SwitchItem *>(result.get());
    QCOMPARE(edited->bitOp.addrWrite.sShowAddr, QStringLiteral("LB5"));
    QCOMPARE(edited->bitOp.nOperation, 3);
    // An OK leaves the original alone too; putting the edited control in its place is left to the
    // caller.
    QCOMPARE(streamOfSwitchdlg(original), before);
}

void TestSwitchDlg::macroListAndName()
{
    PageFixture f;
    MacroRecord compiled;
    compiled.sName = QStringLiteral("m1");
    compiled.setCompiled(true);
    MacroRecord raw;
    raw.sName = QStringLiteral("m2");
    MacroRecord library;
    library.sName = QStringLiteral("lib");
    library.isMacro = false;
    library.setCompiled(true);
    // The compiled macro is at index 1, the place where its compiled mark is taken away further
    // down.
    f.project.macros = {raw, compiled, library};

    SwitchDlg dialog(nullptr, f.project, nullptr);
    auto *list = dialog.findChild<QComboBox *>(QStringLiteral("comboBox_macroIndex"));
    // Of the three records only m1 is listed: m2 is not compiled, and lib is not a macro.
    QCOMPARE(list->count(), 1);
    QVERIFY(!list->isEnabled());
    auto *use = dialog.findChild<QCheckBox *>(QStringLiteral("check_macro_down"));
    use->click();
    QVERIFY(list->isEnabled());
    dialog.accept();
    std::unique_ptr<QGraphicsItem> result(dialog.takeResult());
    auto *control = static_cast<SwitchItem *>(result.get());
    QVERIFY(control->bUseMacro);
    // Nothing was picked in the list, so its single entry must have been selected already when the
    // box was ticked.
    QCOMPARE(control->sMacroName, QStringLiteral("m1"));
    QCOMPARE(control->sMacroEntry, QStringLiteral("MACRO_MAIN"));

    // A macro no longer compiled: the box stays checked with nothing selected.
    f.project.macros[1].setCompiled(false);
    // The first dialog's result serves as the control to edit. It is declared before this dialog
    // and so outlives it.
    SwitchDlg again(control, f.project, nullptr);
    QVERIFY(again.findChild<QCheckBox *>(QStringLiteral("check_macro_down"))->isChecked());
    // The list must show no selection rather than fall back to another entry, which would quietly
    // change the control's macro.
    QCOMPARE(again.findChild<QComboBox *>(QStringLiteral("comboBox_macroIndex"))->currentIndex(), -1);
}

void TestSwitchDlg::writeMacroRefillsTheList()
{
    PageFixture f;
    MacroRecord m1;
    m1.sName = QStringLiteral("m1");
    m1.setCompiled(true);
    MacroRecord m0;
    m0.sName = QStringLiteral("m0");
    m0.setCompiled(true);
    f.project.macros = {m0, m1};
    QStringList titles;
    // Stands in for the macro editor: a press of the button calls it, and it adds a record to the
    // project. It works on the test's locals by reference, so they are declared before the dialog.
    f.project.services.writeMacro = [&, &p = f.project](QWidget *, const QString &title) {
        titles << title;
        MacroRecord written;
        // The name comes from the count before the append: with two macros the first press writes
        // m2, the second m3.
        written.sName = QStringLiteral("m%1").arg(p.macros.size());
        // The title was added just above, so the size is 1 on the first press only: m2 is compiled
        // and m3 is not.
        written.setCompiled(titles.size() == 1);
        p.macros.append(written);
    };
    SwitchDlg dialog(nullptr, f.project, nullptr);
    dialog.findChild<QCheckBox *>(QStringLiteral("check_macro_down"))->click();
    auto *list = dialog.findChild<QComboBox *>(QStringLiteral("comboBox_macroIndex"));
    // The second entry is chosen because a refill that jumped back to the first would go unnoticed
    // with index 0.
    list->setCurrentIndex(1);
    auto *write = dialog.findChild<QPushButton *>(QStringLiteral("btn_new"));
    QVERIFY(write->isEnabled());
    write->click();
    QCOMPARE(titles, QStringList{QStringLiteral("添加宏")});
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->currentText(), QStringLiteral("m1"));
    // A macro not compiled yet is not listed.
    write->click();
    // The project has grown to four macros while the list stays at three, so the second press did
    // write one and the list left it out.
    QCOMPARE(f.project.macros.size(), 4);
    QCOMPARE(list->count(), 3);
}

void TestSwitchDlg::macroSelectedByExactName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    // An index of -1 means that the name is not listed. "pump" and "Pu" catch a search that
    // ignores case or accepts the start of a name.
    QTest::newRow("first") << QStringLiteral("Pump") << 0;
    QTest::newRow("second") << QStringLiteral("Valve") << 1;
    QTest::newRow("other case") << QStringLiteral("pump") << -1;
    QTest::newRow("a prefix") << QStringLiteral("Pu") << -1;
    QTest::newRow("not listed") << QStringLiteral("Ghost") << -1;
}

// The macro lists of the switch, multi-function button, drop-down and data display dialogs
// select a stored macro by its exact name and say whether it is listed.
void TestSwitchDlg::macroSelectedByExactName()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QComboBox list;
    list.addItems({QStringLiteral("Pump"), QStringLiteral("Valve")});
    // Starts on Valve, so the row for Pump has to move the selection and the rows with -1 have to
    // clear it.
    list.setCurrentIndex(1);
    QCOMPARE(MacroList::select(&list, name), index >= 0);
    QCOMPARE(list.currentIndex(), index);
}

namespace {

// The four dialogs with a macro list, over a project of three compiled macros.
struct MacroDialogs
{
    PageFixture f;
    // 0 is the switch, 1 the multi-function button, 2 the drop-down list and 3 the data display.
    // The switch statements, the array in list() and the names in addMacroRows() all rely on this
    // order.
    int dialog;
    const QStringList names{"Fill", "Drain", "Rinse"};

    // The macros are appended in the order of names and all are compiled, so a position in names
    // is also the position in a dialog's list.
    explicit MacroDialogs(int which) : dialog(which)
    {
        for (const QString &name : names) {
            MacroRecord m;
            m.sName = name;
            m.setCompiled(true);
            f.project.macros.append(m);
        }
    }
    // A null item opens the dialog for a new control, any other item for an edit. The caller owns
    // the dialog, which must be gone before this object because it was given f.project.
    std::unique_ptr<QDialog> open(QGraphicsItem *item)
    {
        switch (dialog) {
        case 0: return std::make_unique<SwitchDlg>(item, f.project, nullptr);
        case 1: return std::make_unique<MFBtnDlg>(item, f.project, nullptr);
        case 2: return std::make_unique<DropDownListDlg>(item, f.project, nullptr);
        default: return std::make_unique<QValueDlg>(item, f.project, nullptr);
        }
    }
    // The casts are unchecked, so d must come from open() of this same object. The caller owns the
    // control returned.
    QGraphicsItem *result(QDialog &d) const
    {
        switch (dialog) {
        case 0: return static_cast<SwitchDlg &>(d).takeResult();
        case 1: return static_cast<MFBtnDlg &>(d).takeResult();
        case 2: return static_cast<DropDownListDlg &>(d).takeResult();
        default: return static_cast<QValueDlg &>(d).takeResult();
        }
    }
    QComboBox *list(QDialog &d) const
    {
        // Object names by dialog number. Unlike the switch statements there is no default here, so
        // the number must be 0 to 3.
        const char *const lists[] = {"comboBox_macroIndex", "combo_macroIndex", "comboBox_macroIndex", "m_MacroCmBox"};
        return d.findChild<QComboBox *>(QLatin1String(lists[dialog]));
    }
    QPushButton *writeButton(QDialog &d) const
    {
        return d.findChild<QPushButton *>(QLatin1String(dialog == 2 ? "btn_writeMacro" : "btn_new"));
    }
    // The macro switched on as the user ticks it: a check box, or the group's own tick.
    static void useMacro(QDialog &d)
    {
        // Names that the dialog lacks are passed over, so one loop serves all four. A check box is
        // toggled, not set, so this belongs on a fresh dialog whose box is still unticked.
        for (const char *use : {"check_macro_down", "group_macro", "m_UseMacroCkkgroupBox"}) {
            if (auto *box = d.findChild<QCheckBox *>(QLatin1String(use)))
                box->click();
            else if (auto *group = d.findChild<QGroupBox *>(QLatin1String(use)); group && group->isCheckable())
                clickGroup(group, true);
        }
    }
    // Tries the named OK buttons and stops pressing once the dialog is accepted, so OK does not
    // run twice. A dialog not accepted by then gets accept() directly.
    static void pressOk(QDialog &d)
    {
        for (const char *ok : {"accept", "m_okBtn"})
            if (auto *b = d.findChild<QPushButton *>(QLatin1String(ok)); b && d.result() != QDialog::Accepted)
                b->click();
        if (d.result() != QDialog::Accepted)
            d.accept();
    }
};

// The rows shared by both tests below: four dialogs with three macros each make 12, for example
// "drop-down list, macro 3 of 3" for dialog 2 and macro 2.
void addMacroRows()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<int>("macro");
    const char *names[] = {"switch", "multi-function button", "drop-down list", "number display"};
    for (int d = 0; d < 4; ++d)
        for (int m = 0; m < 3; ++m)
            QTest::addRow("%s, macro %d of 3", names[d], m + 1) << d << m;
}

} // namespace

void TestSwitchDlg::reopenedOnItsStoredMacro_data() { addMacroRows(); }

// Each dialog with a macro list: the macro chosen (first, middle or last of three) is stored by
// OK, and the dialog opened again on the control shows it chosen.
void TestSwitchDlg::reopenedOnItsStoredMacro()
{
    QFETCH(int, dialog);
    QFETCH(int, macro);
    MacroDialogs m(dialog);
    std::unique_ptr<QDialog> made = m.open(nullptr);
    MacroDialogs::useMacro(*made);
    QComboBox *list = m.list(*made);
    QVERIFY(list && list->isEnabled());
    QCOMPARE(list->count(), 3);
    list->setCurrentIndex(macro);
    // setCurrentIndex() does not send activated(), which a user's choice does, so it is sent by
    // hand for a dialog that listens to it.
    emit list->activated(macro);
    MacroDialogs::pressOk(*made);
    // If OK was refused, the failure prints the messages the fixture collected, which tell why.
    QVERIFY2(made->result() == QDialog::Accepted, qPrintable(m.f.messages.join("; ")));
    // Declared before the second dialog, so the control is still there for as long as that dialog
    // edits it.
    std::unique_ptr<QGraphicsItem> control(m.result(*made));
    QVERIFY(control);
    std::unique_ptr<QDialog> again = m.open(control.get());
    // Compared by name, not by index, so the check is on the macro itself.
    QCOMPARE(m.list(*again)->currentText(), m.names.at(macro));
}

void TestSwitchDlg::writeMacroKeepsTheChoice_data() { addMacroRows(); }

// Each dialog's Write Macro button, with a macro chosen: the macro the user writes joins the
// list, and the one chosen stays chosen.
void TestSwitchDlg::writeMacroKeepsTheChoice()
{
    QFETCH(int, dialog);
    QFETCH(int, macro);
    MacroDialogs m(dialog);
    int writes = 0;
    // Set before the dialog opens. Each call adds one compiled macro, so the list has to grow by
    // one entry per press.
    m.f.project.services.writeMacro = [&](QWidget *, const QString &) {
        ++writes;
        MacroRecord written;
        written.sName = QStringLiteral("Dose");
        written.setCompiled(true);
        m.f.project.macros.append(written);
    };
    std::unique_ptr<QDialog> d = m.open(nullptr);
    MacroDialogs::useMacro(*d);
    QComboBox *list = m.list(*d);
    list->setCurrentIndex(macro);
    emit list->activated(macro);
    QPushButton *write = m.writeButton(*d);
    QVERIFY(write && write->isEnabled());
    write->click();
    QCOMPARE(writes, 1);
    QCOMPARE(list->count(), 4);
    // The new macro comes last, at index 3 after the three from the fixture.
    QCOMPARE(list->itemText(3), QStringLiteral("Dose"));
    // Writing a macro must not select it: the refill has to find the earlier choice again among
    // the four entries.
    QCOMPARE(list->currentText(), m.names.at(macro));
}

void TestSwitchDlg::formHasItsWidgets()
{
    PageFixture f;
    SwitchDlg dialog(nullptr, f.project, nullptr);
    for (const char *name : {"radio_bit", "radio_word", "radio_scene", "radio_function", "radio_Mstate", "radio_indicator"})
        QVERIFY2(dialog.findChild<QRadioButton *>(QLatin1String(name)), name);
    QVERIFY(dialog.findChild<QCheckBox *>(QStringLiteral("check_cloud")));
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("btn_new")));
    // The preview must have a scene as soon as the dialog is built, before anything is chosen.
    QVERIFY(dialog.findChild<QGraphicsView *>(QStringLiteral("View"))->scene());
    auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->tabText(1), QStringLiteral("指示灯设置"));
    QCOMPARE(tabs->tabText(3), QStringLiteral("权限设置"));
    // Same project, but without the permission page: the count falls from four tabs to three.
    SwitchDlg noPermission(nullptr, f.project, nullptr, true);
    QCOMPARE(noPermission.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->count(), 3);
}

// The class with Q_OBJECT is declared in this .cpp and not in a header, so the moc output has to
// be included at the end of it.
VTL_TEST_MAIN(TestSwitchDlg)
#include "tst_switchdlg.moc"
