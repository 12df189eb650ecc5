// The message display dialog and its general page: a new display, the state count, the
// looks spread over the states of one language, the fit of stored texts to the project's
// languages, the address check, the edit of a display left untouched, and both languages.
#include "../dialogs/pagefixture.h"
#include "common/testmain.h"

#include "controls/controlparts.h"
#include "controls/messagedisplay/messageshowattr.h"
#include "dialogs/messagedisplay/qmessageshow.h"
#include "dialogs/messagedisplay/qmessageshowone.h"
#include "dialogs/pages/securitywidget.h"
#include "items/qitemgroup.h"
#include "items/qsimpletextitem.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextCursor>
#include <QTranslator>

namespace {

QStringList columnMsgdisplaydlg(QWidget &page, int c)
{
    auto *table = child<QTableWidget>(page, "tableWidget");
    QStringList cells;
    for (int r = 0; r < table->rowCount(); ++r)
        cells << (table->item(r, c) ? table->item(r, c)->text() : QString("<none>"));
    return cells;
}

// Gives null when the group has no child of that name or the child is of another type. Callers use
// the pointer at once, so the group must already be built. The part still belongs to the group.
QSimpleTextItem *textPart(QGraphicsItem *group)
{
    return dynamic_cast<QSimpleTextItem *>(ControlParts::childNamed(group, "mText"));
}

// Presses OK and hands over the finished display, which the caller then owns. An empty pointer
// means the dialog refused, so a test can use it for both outcomes and can press again on the same
// dialog.
std::unique_ptr<QMessageShowAttr> acceptedMsgdisplaydlg(qMessageShow &d)
{
    QMetaObject::invokeMethod(&d, "on_accept_clicked");
    if (d.result() != QDialog::Accepted)
        return nullptr;
    return std::unique_ptr<QMessageShowAttr>(dynamic_cast<QMessageShowAttr *>(d.takeResult()));
}

// A display of three states stored with the given number of languages.
std::unique_ptr<QMessageShowAttr> storedDisplay(int languages)
{
    auto d = std::make_unique<QMessageShowAttr>();
    // The count has to agree with the number of records appended below; a test that removes a
    // state lowers both.
    d->nStateCount = 3;
    d->nCurrentState = 1;
    d->monitorAddress.sShowAddr = "LW7";
    for (int s = 0; s < 3; ++s) {
        MessageStateRecord st;
        // The state's own background differs from the green of its texts, so a test can tell which
        // of the two a value came from.
        st.backColor = QColor(1, 2, 3);
        for (int l = 0; l < languages; ++l) {
            MessageTextRecord r;
            // The values run 10, 11, 12 and not 0, 1, 2, so a state's stored value can't be
            // mistaken for its index.
            r.nStateValue = qint16(10 + s);
            // The text names its place: state 2 in language 1 reads "s2l1".
            r.sText = QString("s%1l%2").arg(s).arg(l);
            r.sFontName = "宋体";
            // Not the 16 that a new display starts with in the fixture's project, so a kept size
            // is distinct from a fresh one.
            r.nFontSize = 48;
            r.backColor = QColor(0, 128, 0);
            st.texts.append(r);
        }
        d->states.append(st);
    }
    return d;
}

} // namespace

// The tests construct the dialog directly, with the display to edit or null for a new one, the
// project, and the index of the language shown first. Each makes its own PageFixture, so project
// settings changed in one test don't reach the next.
class TestMsgDisplayDlg : public QObject
{
    Q_OBJECT
private slots:
    // Most expected texts are Chinese, and englishTexts switches the flag, so it is put back
    // before each test.
    void init() { englishUi = false; }
    void newDisplay();
    void newDisplayFontFollowsTheScreen_data();
    void newDisplayFontFollowsTheScreen();
    void stateCountAddsAndRemoves();
    void typedStateCountKeepsTheFocus();
    void countChangeShowsTheStateItLeavesOn_data();
    void countChangeShowsTheStateItLeavesOn();
    void looksSpreadOverOneLanguage();
    void typedTextsLandInTheirStateAndLanguage();
    void everySizeOverTheStatesOfItsLanguage_data();
    void everySizeOverTheStatesOfItsLanguage();
    void okKeepsEachColourInItsOwnField();
    void textsFitTheProjectLanguages_data();
    void textsFitTheProjectLanguages();
    void emptyLanguageListStillGivesTexts();
    void badAddressKeepsTheDialogOpen();
    void editLeavesTheDisplayUntouched();
    void englishTexts();
};

void TestMsgDisplayDlg::newDisplay()
{
    PageFixture f;
    // The third argument is the language to show: lanCombox stands on index 1 below and the result
    // stores nCurrentLanguage 1.
    qMessageShow d(nullptr, f.project, 1, nullptr);
    QCOMPARE(d.size(), QSize(850, 641));
    QCOMPARE(d.windowTitle(), QString("消息显示器"));
    auto *tabs = child<QTabWidget>(d, "tabWidget");
    QCOMPARE(tabs->tabText(0), QString("一般"));
    QCOMPARE(tabs->tabText(1), QString("权限设置"));
    // The dialog isn't shown in this test, so isVisible would be false for everything. isVisibleTo
    // asks whether the box would appear if its page did.
    QVERIFY(!child<QGroupBox>(*d.security(), "groupBox_TouchByBit")->isVisibleTo(d.security()));
    qMessageShowOne &page = *d.generalPage();
    QCOMPARE(columnMsgdisplaydlg(page, 0), QStringList({"0", "1"}));
    QCOMPARE(columnMsgdisplaydlg(page, 1), QStringList({"0", "1"}));
    QCOMPARE(child<QSpinBox>(page, "spinBox_total")->value(), 2);
    QCOMPARE(child<QComboBox>(page, "comboBox_move")->currentText(), QString("不移动"));
    QVERIFY(!child<QSpinBox>(page, "spinBox")->isVisibleTo(&page));
    QCOMPARE(child<QComboBox>(page, "fontSize")->currentText(), QString("16"));
    QCOMPARE(child<QComboBox>(page, "lanCombox")->currentIndex(), 1);
    QCOMPARE(textPart(d.preview())->text(), QString("0"));
    QCOMPARE(textPart(d.preview())->textColor(), QColor(0, 0, 0));

    // The marquee shows its speed; 32 bits reach the result.
    child<QComboBox>(page, "comboBox_move")->setCurrentIndex(1);
    QVERIFY(child<QSpinBox>(page, "spinBox")->isVisibleTo(&page));
    QCOMPARE(child<QSpinBox>(page, "spinBox")->value(), 5);
    // Turning the movement off hides the speed but doesn't clear it: the result below has
    // direction 0 and still speed 5.
    child<QComboBox>(page, "comboBox_move")->setCurrentIndex(0);
    // Index 1 is the 32-bit entry and must come back as b32Bit.
    child<QComboBox>(page, "comboBox_dataType")->setCurrentIndex(1);

    auto made = acceptedMsgdisplaydlg(d);
    QVERIFY(made);
    QCOMPARE(made->nStateCount, qint16(2));
    QCOMPARE(made->states.size(), 2);
    QVERIFY(made->b32Bit);
    QCOMPARE(made->monitorAddress.sShowAddr, QString("LW0"));
    QCOMPARE(made->nMoveDirection, qint16(0));
    QCOMPARE(made->nMoveSpeed, qint16(5));
    QCOMPARE(made->nCurrentLanguage, qint16(1));
    // One text for each project language, two in this fixture, and no second texts for a new
    // display.
    for (const MessageStateRecord &s : made->states) {
        QCOMPARE(s.texts.size(), 2);
        QVERIFY(s.secondTexts.isEmpty());
    }
    QCOMPARE(made->states.at(1).texts.at(0).sText, QString("1"));
    // The returned display is already drawn with its own text part, apart from the dialog's
    // preview.
    QCOMPARE(textPart(made.get())->text(), QString("0"));
}

void TestMsgDisplayDlg::newDisplayFontFollowsTheScreen_data()
{
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<bool>("stateless");
    QTest::addColumn<int>("fontSize");
    // Six rows: three screen sizes for a new display and the same three for a stored one without
    // texts. Only 7.0 inch gives 24; the smaller 4.3 and the larger 10.2 both give 16.
    for (bool stateless : {false, true}) {
        const char *kind = stateless ? "a stored display with no text" : "a new display";
        QTest::addRow("%s, 7.0 inch", kind) << "7.0 inch" << stateless << 24;
        QTest::addRow("%s, 4.3 inch", kind) << "4.3 inch" << stateless << 16;
        QTest::addRow("%s, 10.2 inch", kind) << "10.2 inch" << stateless << 16;
    }
}

// The texts the dialog makes for every state and language, of a new display and of one
// stored with no text (as a damaged file may hold), take the size the panel's screen reads.
void TestMsgDisplayDlg::newDisplayFontFollowsTheScreen()
{
    QFETCH(QString, sizeText);
    QFETCH(bool, stateless);
    QFETCH(int, fontSize);
    PageFixture f;
    // Set before the dialog is built, because the constructor already makes the texts and picks
    // their size.
    f.project.systemParams->sSizeText = sizeText;
    std::unique_ptr<QMessageShowAttr> stored;
    if (stateless) {
        // storedDisplay makes three states; one is dropped so that both kinds have two and share
        // the checks below. The states stay in place and only their texts are emptied.
        stored = storedDisplay(2);
        stored->states.removeLast();
        stored->nStateCount = 2;
        for (MessageStateRecord &state : stored->states)
            state.texts.clear();
    }
    // For a new display the pointer is still empty, so get() gives null and the same call covers
    // both kinds.
    qMessageShow d(stored.get(), f.project, 1, nullptr);
    QCOMPARE(child<QComboBox>(*d.generalPage(), "fontSize")->currentText(), QString::number(fontSize));
    auto made = acceptedMsgdisplaydlg(d);
    QVERIFY(made);
    QCOMPARE(made->states.size(), 2);
    for (const MessageStateRecord &s : made->states) {
        QCOMPARE(s.texts.size(), 2);
        for (const MessageTextRecord &t : s.texts)
            QCOMPARE(int(t.nFontSize), fontSize);
    }
}

void TestMsgDisplayDlg::stateCountAddsAndRemoves()
{
    PageFixture f;
    qMessageShow d(nullptr, f.project, 0, nullptr);
    qMessageShowOne &page = *d.generalPage();
    // The looks are set before the count grows, because an added state has to take over the looks
    // of the moment and not the defaults.
    page.set_pushButton_bkColor(QColor(10, 20, 30));
    // Index 3 in the list 12, 16, 24, 48, 64, 96, 192 is size 48, the value expected in the new
    // state.
    child<QComboBox>(page, "fontSize")->setCurrentIndex(3);
    child<QSpinBox>(page, "spinBox_total")->setValue(4);
    QCOMPARE(columnMsgdisplaydlg(page, 0), QStringList({"0", "1", "2", "3"}));
    QCOMPARE(columnMsgdisplaydlg(page, 1), QStringList({"0", "1", "2", "3"}));
    // A new state must be complete at once: a text for each of the two languages, the current
    // looks, and its index 3 as value.
    QCOMPARE(page.states.at(3).texts.size(), 2);
    QCOMPARE(page.states.at(3).texts.at(0).backColor, QColor(10, 20, 30));
    QCOMPARE(page.states.at(3).texts.at(0).nFontSize, qint16(48));
    QCOMPARE(page.states.at(3).texts.at(0).nStateValue, qint16(3));

    // Shrinking drops the surplus from the page's own list straight away, before OK, and the
    // current state has to remain a valid index.
    child<QSpinBox>(page, "spinBox_total")->setValue(1);
    QCOMPARE(columnMsgdisplaydlg(page, 1), QStringList({"0"}));
    QCOMPARE(page.nCurrentState, 0);
    QCOMPARE(page.states.size(), 1);
    auto made = acceptedMsgdisplaydlg(d);
    QVERIFY(made);
    QCOMPARE(made->nStateCount, qint16(1));
}

void TestMsgDisplayDlg::countChangeShowsTheStateItLeavesOn_data()
{
    QTest::addColumn<int>("current");   // the state shown, of five
    QTest::addColumn<QString>("keys");  // typed over the count, or "up N" / "down N" arrow presses
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("shown");     // the state shown after it
    // With the fifth state shown (index 4) and three left, the last valid index is 2, so the page
    // moves there.
    QTest::newRow("last of five, typed three") << 4 << "3" << 3 << 2;
    QTest::newRow("last of five, typed one") << 4 << "1" << 1 << 0;
    QTest::newRow("fourth of five, typed two") << 3 << "2" << 2 << 1;
    QTest::newRow("last of five, one down") << 4 << "down 1" << 4 << 3;
    // Growing never moves the page: index 0 still exists among eight states.
    QTest::newRow("first of five, typed eight") << 0 << "8" << 8 << 0;
    QTest::newRow("third of five, one up") << 2 << "up 1" << 6 << 2;
    // From 5, 123 steps up reach 128, the largest count.
    QTest::newRow("last of five, up to the last count") << 4 << "up 123" << 128 << 4;
    // One press more must have no effect: the count stops at 128 and the state shown stays index
    // 4.
    QTest::newRow("last of five, one past the last count") << 4 << "up 124" << 128 << 4;
}

// A new state count leaves the page on a state that still exists: the one shown when it
// remains, else the new last. Its row is current, its text is in the edit and typing goes there.
void TestMsgDisplayDlg::countChangeShowsTheStateItLeavesOn()
{
    QFETCH(int, current);
    QFETCH(QString, keys);
    QFETCH(int, count);
    QFETCH(int, shown);
    PageFixture f;
    qMessageShow d(nullptr, f.project, 0, nullptr);
    qMessageShowOne &page = *d.generalPage();
    d.show();
    // Key presses and focus need an active window, so the test waits for it before it sends any.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    auto *total = child<QSpinBox>(page, "spinBox_total");
    auto *table = child<QTableWidget>(page, "tableWidget");
    auto *edit = child<QPlainTextEdit>(page, "plainTextEdit");
    total->setValue(5);
    // Gives the five states the texts "state 0" to "state 4". The click comes first, since the
    // edit writes into the current state.
    for (int k = 0; k < 5; ++k) {
        QMetaObject::invokeMethod(table, "cellClicked", Q_ARG(int, k), Q_ARG(int, 1));
        edit->setPlainText(QString("state %1").arg(k));
    }
    QMetaObject::invokeMethod(table, "cellClicked", Q_ARG(int, current), Q_ARG(int, 1));
    QCOMPARE(edit->toPlainText(), QString("state %1").arg(current));

    total->setFocus();
    // "up 123" is cut at the space, so 123 is the number of presses. Every press is a count change
    // of its own, which also tests all the steps in between.
    if (keys.startsWith("up ") || keys.startsWith("down ")) {
        const int presses = keys.section(' ', 1).toInt();
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(total, keys.startsWith("up") ? Qt::Key_Up : Qt::Key_Down);
    } else {
        // With the old 5 selected, the typed digit replaces it; otherwise "3" would be added to it
        // and give another number.
        total->selectAll();
        QTest::keyClicks(total, keys);
    }
    QCOMPARE(total->value(), count);
    QCOMPARE(page.states.size(), count);
    QCOMPARE(page.nCurrentState, shown);
    // The current state is held in several places: the page's index, the table's row, the edit and
    // the preview. All have to move together, or typing would go to a state other than the one
    // marked.
    QCOMPARE(table->currentRow(), shown);
    QCOMPARE(edit->toPlainText(), QString("state %1").arg(shown));
    QCOMPARE(textPart(d.preview())->text(), QString("state %1").arg(shown));
    edit->setFocus();
    // The cursor goes to the end so that the plus sign is appended and the old text stays in front
    // of it.
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, "+");
    auto made = acceptedMsgdisplaydlg(d);
    QVERIFY(made);
    QCOMPARE(made->states.size(), count);
    // Only the first five states were given a "state" text, so states added beyond them are left
    // out. With count 3 and state 2 shown, the texts are "state 0", "state 1" and "state 2+".
    for (int k = 0; k < qMin(count, 5); ++k)
        QCOMPARE(made->states.at(k).texts.at(0).sText, QString("state %1").arg(k) + (k == shown ? "+" : ""));
}

void TestMsgDisplayDlg::typedStateCountKeepsTheFocus()
{
    PageFixture f;
    qMessageShow d(nullptr, f.project, 0, nullptr);
    qMessageShowOne &page = *d.generalPage();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    auto *count = child<QSpinBox>(page, "spinBox_total");
    count->setFocus();
    // The selected 2 is replaced, and typing 128 then passes through 1 and 12. If rebuilding the
    // states took the focus after the first key, the other digits would land elsewhere and the
    // count would not reach 128.
    count->selectAll();
    // Each key goes where the focus is, as the user's keyboard sends it.
    for (const char c : QByteArray("128"))
        QTest::keyClick(QApplication::focusWidget(), c);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(count));
    QCOMPARE(count->value(), 128);
    QCOMPARE(page.states.size(), 128);
    // Samples the two original states and the last added one; each text is the state's own index.
    for (int s : {0, 1, 127})
        QCOMPARE(page.states.at(s).texts.at(0).sText, QString::number(s));
}

void TestMsgDisplayDlg::looksSpreadOverOneLanguage()
{
    PageFixture f;
    qMessageShow d(nullptr, f.project, 0, nullptr);
    qMessageShowOne &page = *d.generalPage();
    auto *table = child<QTableWidget>(page, "tableWidget");
    // A click in the value column has to select the state just as one in the text column does.
    QMetaObject::invokeMethod(table, "cellClicked", Q_ARG(int, 1), Q_ARG(int, 0));
    QCOMPARE(page.nCurrentState, 1);
    QCOMPARE(child<QPlainTextEdit>(page, "plainTextEdit")->toPlainText(), QString("1"));
    child<QPlainTextEdit>(page, "plainTextEdit")->setPlainText("运行");
    QCOMPARE(columnMsgdisplaydlg(page, 1), QStringList({"0", "运行"}));
    QCOMPARE(textPart(d.preview())->text(), QString("运行"));

    // The size goes to both states in language 0, although only state 1 is shown, while language 1
    // keeps 16.
    child<QComboBox>(page, "fontSize")->setCurrentText("48");
    for (int s = 0; s < 2; ++s) {
        QCOMPARE(page.states.at(s).texts.at(0).nFontSize, qint16(48));
        QCOMPARE(page.states.at(s).texts.at(1).nFontSize, qint16(16));
    }
    QCOMPARE(textPart(d.preview())->font().pixelSize(), 48);

    child<QComboBox>(page, "lanCombox")->setCurrentIndex(1);
    // The text typed for state 1 belongs to language 0, so here the row still reads "1". The size
    // box has to follow the language too, or it would show 48.
    QCOMPARE(columnMsgdisplaydlg(page, 1), QStringList({"0", "1"}));
    QCOMPARE(child<QComboBox>(page, "fontSize")->currentText(), QString("16"));
    QCOMPARE(textPart(d.preview())->font().pixelSize(), 16);
    child<QComboBox>(page, "fontSize")->setCurrentText("24");
    QCOMPARE(textPart(d.preview())->font().pixelSize(), 24);
    // Goes back to 16 after the preview has followed 24, which shows that the size can be lowered
    // as well as raised.
    child<QComboBox>(page, "fontSize")->setCurrentText("16");
    page.set_pushButton_bkColor(QColor(0, 0, 255));
    page.set_pushButton_fontColor(QColor(255, 0, 0));
    // Index 0 is pattern 0; language 0 keeps pattern 1, so the two languages can be told apart
    // below.
    child<QComboBox>(page, "comboBox_style")->setCurrentIndex(0);
    // Text records differ by language, but a state has only one background and one pattern of its
    // own. Those follow the latest change, here the one made in language 1, while the texts of
    // language 0 stay white.
    for (int s = 0; s < 2; ++s) {
        QCOMPARE(page.states.at(s).texts.at(1).backColor, QColor(0, 0, 255));
        QCOMPARE(page.states.at(s).texts.at(0).backColor, QColor(255, 255, 255));
        QCOMPARE(page.states.at(s).backColor, QColor(0, 0, 255));
        QCOMPARE(page.states.at(s).texts.at(1).fontColor, QColor(255, 0, 0));
        QCOMPARE(page.states.at(s).texts.at(1).nPattern, 0);
        QCOMPARE(page.states.at(s).texts.at(0).nPattern, 1);
        QCOMPARE(page.states.at(s).nPattern, 0);
    }
    QCOMPARE(textPart(d.preview())->textColor(), QColor(255, 0, 0));
    auto made = acceptedMsgdisplaydlg(d);
    QVERIFY(made);
    QCOMPARE(made->states.at(1).texts.at(0).sText, QString("运行"));
    QCOMPARE(made->states.at(1).texts.at(1).backColor, QColor(0, 0, 255));
    QCOMPARE(made->nCurrentState, 1);
}

// A click on a state's row and the keys typed next: the text lands in that state and the
// language shown, for every state and language, in an order that visits each twice apart.
void TestMsgDisplayDlg::typedTextsLandInTheirStateAndLanguage()
{
    PageFixture f;
    // The names have to be in place before the dialog is built, since the texts are laid out for
    // the project's languages at that point.
    f.project.systemParams->languageNames = {"中文", "English", "Deutsch"};
    qMessageShow d(nullptr, f.project, 0, nullptr);
    qMessageShowOne &page = *d.generalPage();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    child<QSpinBox>(page, "spinBox_total")->setValue(3);
    auto *table = child<QTableWidget>(page, "tableWidget");
    auto *language = child<QComboBox>(page, "lanCombox");
    // All nine pairs of state and language, each once. Neighbouring entries never share a state,
    // so every click has to move the page to another row.
    const QList<QPair<int, int>> order = {{2, 0}, {0, 1}, {1, 2}, {0, 0}, {2, 1}, {1, 0}, {2, 2}, {0, 2}, {1, 1}};
    for (const auto &[state, lan] : order) {
        language->setCurrentIndex(lan);
        // visualRect is in the viewport's coordinates, so the click must go to the viewport and
        // not to the table around it.
        const QRect cell = table->visualRect(table->model()->index(state, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(page.nCurrentState, state);
        // The keys go to whatever has the focus, so the click alone must bring it to the text
        // edit. The final check expects nothing but the typed text, so the old text has to be
        // replaced, not extended.
        QTest::keyClicks(QApplication::focusWidget(), QString("s%1l%2").arg(state).arg(lan));
    }
    language->setCurrentIndex(1);
    QCOMPARE(columnMsgdisplaydlg(page, 1), QStringList({"s0l1", "s1l1", "s2l1"}));
    auto made = acceptedMsgdisplaydlg(d);
    QVERIFY(made);
    QCOMPARE(made->states.size(), 3);
    // Read only after all nine entries, so a text that overwrote an earlier one in another place
    // is found.
    for (int s = 0; s < 3; ++s)
        for (int l = 0; l < 3; ++l)
            QCOMPARE(made->states.at(s).texts.at(l).sText, QString("s%1l%2").arg(s).arg(l));
}

void TestMsgDisplayDlg::everySizeOverTheStatesOfItsLanguage_data()
{
    QTest::addColumn<int>("state");      // shown while the size is chosen
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    // In the order of the combo's entries, since the position in this array is used as the combo
    // index.
    const int sizes[] = {12, 16, 24, 48, 64, 96, 192};
    // Three pairs that between them use each state and each language once; with seven sizes this
    // makes 21 rows.
    const QList<QPair<int, int>> shown = {{0, 0}, {2, 1}, {1, 2}};
    for (const auto &[state, language] : shown)
        for (int i = 0; i < int(std::size(sizes)); ++i)
            QTest::addRow("state %d, language %d, size %d", state, language, sizes[i])
                << state << language << i << sizes[i];
}

// Each size of the list, chosen by keys, is the size of every state's text in the language
// shown, drawn in the preview and stored; the other languages keep theirs.
void TestMsgDisplayDlg::everySizeOverTheStatesOfItsLanguage()
{
    QFETCH(int, state);
    QFETCH(int, language);
    QFETCH(int, index);
    QFETCH(int, size);
    PageFixture f;
    f.project.systemParams->languageNames = {"中文", "English", "Deutsch"};
    qMessageShow d(nullptr, f.project, 0, nullptr);
    qMessageShowOne &page = *d.generalPage();
    // Three states are needed first, because some rows select state 2.
    child<QSpinBox>(page, "spinBox_total")->setValue(3);
    child<QComboBox>(page, "lanCombox")->setCurrentIndex(language);
    QMetaObject::invokeMethod(child<QTableWidget>(page, "tableWidget"), "cellClicked", Q_ARG(int, state), Q_ARG(int, 0));
    QCOMPARE(page.nCurrentState, state);
    auto *sizes = child<QComboBox>(page, "fontSize");
    QCOMPARE(sizes->count(), 7);
    // Read before any size is chosen. All languages start with the same size, so one value stands
    // for those that must not change.
    const int before = page.states.at(0).texts.at(0).nFontSize;
    // The start always differs from the target, so at least one key press does the work. For index
    // 0 it is 6 with six presses up; for index 3 it is 0 with three presses down.
    const int from = index == 0 ? 6 : 0;
    sizes->setCurrentIndex(from);
    for (int i = 0; i < qAbs(index - from); ++i)
        QTest::keyClick(sizes, index < from ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(sizes->currentText(), QString::number(size));
    QCOMPARE(textPart(d.preview())->font().pixelSize(), size);
    auto made = acceptedMsgdisplaydlg(d);
    QVERIFY(made);
    QCOMPARE(made->states.size(), 3);
    // The shown language has the new size in all three states, not only in the selected one; the
    // other two languages hold the starting size.
    for (int s = 0; s < 3; ++s)
        for (int l = 0; l < 3; ++l)
            QCOMPARE(int(made->states.at(s).texts.at(l).nFontSize), l == language ? size : before);
}

// Four colours of their own: a colour stored in a neighbour's field shows.
void TestMsgDisplayDlg::okKeepsEachColourInItsOwnField()
{
    PageFixture f;
    qMessageShow d(nullptr, f.project, 0, nullptr);
    qMessageShowOne &page = *d.generalPage();
    const QColor font(200, 10, 20), fore(30, 180, 40), back(50, 60, 170), frame(90, 100, 110);
    page.set_pushButton_fontColor(font);
    page.set_pushButton_foreColor(fore);
    page.set_pushButton_bkColor(back);
    page.set_pushButton_frameColor(frame);
    auto made = acceptedMsgdisplaydlg(d);
    QVERIFY(made);
    QVERIFY(!made->states.isEmpty());
    // The state record takes three of the colours in every state; the font colour is checked only
    // on the text record below.
    for (const MessageStateRecord &st : made->states) {
        QCOMPARE(st.foreColor, fore);
        QCOMPARE(st.backColor, back);
        QCOMPARE(st.frameColor, frame);
    }
    // Language 0 is the one shown, so its text record of the current state must carry all four
    // colours.
    const MessageTextRecord &shown = made->states.at(page.nCurrentState).texts.at(0);
    QCOMPARE(shown.fontColor, font);
    QCOMPARE(shown.foreColor, fore);
    QCOMPARE(shown.backColor, back);
    QCOMPARE(shown.frameColor, frame);
}

void TestMsgDisplayDlg::textsFitTheProjectLanguages_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("projectLanguages");
    // The three rows cover fewer, more and exactly as many stored languages as the project has.
    QTest::newRow("two stored, three in the project") << 2 << 3;
    QTest::newRow("two stored, one in the project") << 2 << 1;
    QTest::newRow("three stored, three in the project") << 3 << 3;
}

void TestMsgDisplayDlg::textsFitTheProjectLanguages()
{
    QFETCH(int, stored);
    QFETCH(int, projectLanguages);
    PageFixture f;
    f.project.systemParams->languageNames = {"中文", "English", "Deutsch"};
    // Cuts the list to the wanted length; three names are the most a row needs.
    f.project.systemParams->languageNames.resize(projectLanguages);
    auto control = storedDisplay(stored);
    qMessageShow d(control.get(), f.project, 0, nullptr);
    qMessageShowOne &page = *d.generalPage();
    // The stored values are shown, not the row numbers, so fitting the languages must leave them
    // alone.
    QCOMPARE(columnMsgdisplaydlg(page, 0), QStringList({"10", "11", "12"}));
    for (int s = 0; s < 3; ++s) {
        const MessageStateRecord &st = page.states.at(s);
        QCOMPARE(st.texts.size(), projectLanguages);
        // The first language's text survives in each row, whether languages are added or dropped.
        QCOMPARE(st.texts.at(0).sText, QString("s%1l0").arg(s));
        if (projectLanguages > stored) {
            // New languages copy state 0's first look with the state's number as text.
            QCOMPARE(st.texts.last().sText, QString::number(s));
            // The size 48 comes from the stored look, not from the 16 of a new text. The text just
            // above is the index, so state 2 reads "2" and not its stored value 12.
            QCOMPARE(st.texts.last().nFontSize, qint16(48));
            // Adding languages also sets the state's own background to white, in place of the
            // stored (1, 2, 3). When none is added, the stored colour stays.
            QCOMPARE(st.backColor, QColor(255, 255, 255));
        } else {
            QCOMPARE(st.backColor, QColor(1, 2, 3));
        }
    }
    auto made = acceptedMsgdisplaydlg(d);
    QVERIFY(made);
    QCOMPARE(made->monitorAddress.sShowAddr, QString("LW7"));
    for (const MessageStateRecord &s : made->states)
        QCOMPARE(s.texts.size(), projectLanguages);
}

void TestMsgDisplayDlg::emptyLanguageListStillGivesTexts()
{
    PageFixture f;
    // A project without language names is handled as if it had one language: each state ends with
    // exactly one text, including the state added below.
    f.project.systemParams->languageNames.clear();
    qMessageShow d(nullptr, f.project, 0, nullptr);
    QCOMPARE(columnMsgdisplaydlg(*d.generalPage(), 1), QStringList({"0", "1"}));
    child<QSpinBox>(*d.generalPage(), "spinBox_total")->setValue(3);
    child<QPlainTextEdit>(*d.generalPage(), "plainTextEdit")->setPlainText("x");
    auto made = acceptedMsgdisplaydlg(d);
    QVERIFY(made);
    QCOMPARE(made->states.size(), 3);
    for (const MessageStateRecord &s : made->states)
        QCOMPARE(s.texts.size(), 1);
}

void TestMsgDisplayDlg::badAddressKeepsTheDialogOpen()
{
    PageFixture f;
    qMessageShow d(nullptr, f.project, 0, nullptr);
    // The edit can only report the focus once its window is shown.
    showPage(d);
    auto *edit = child<QLineEdit>(*d.generalPage(), "lineEdit_addr");
    // A bit address, while the monitored address has to be a word.
    edit->setText("LB3");
    QVERIFY(!acceptedMsgdisplaydlg(d));
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages.first().startsWith("监视地址"));
    QVERIFY(edit->hasFocus());
    // A refused OK must leave no half-made display behind to be taken.
    QVERIFY(!d.takeResult());
    // The same dialog goes on: after the correction the next OK is accepted, so a refusal must not
    // leave it in a blocked state.
    edit->setText("LW12");
    auto made = acceptedMsgdisplaydlg(d);
    QVERIFY(made);
    QCOMPARE(made->monitorAddress.sShowAddr, QString("LW12"));
}

void TestMsgDisplayDlg::editLeavesTheDisplayUntouched()
{
    PageFixture f;
    auto control = storedDisplay(2);
    // The bytes are compared in place of single fields, so the test also notices changes to fields
    // it doesn't name.
    const QByteArray before = [&] {
        QByteArray b;
        QDataStream s(&b, QIODevice::WriteOnly);
        control->save(s);
        return b;
    }();
    {
        // The block destroys the dialog before the second save, so anything done to the display
        // while it closes is covered as well.
        qMessageShow d(control.get(), f.project, 0, nullptr);
        // Count, text and frame colour are all changed, so a page that worked on the display's own
        // records and not on a copy would leave a trace.
        child<QSpinBox>(*d.generalPage(), "spinBox_total")->setValue(5);
        child<QPlainTextEdit>(*d.generalPage(), "plainTextEdit")->setPlainText("changed");
        d.generalPage()->set_pushButton_frameColor(QColor(9, 9, 9));
        QMetaObject::invokeMethod(&d, "on_cancel_clicked");
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(!d.takeResult());
    }
    QByteArray after;
    QDataStream s(&after, QIODevice::WriteOnly);
    control->save(s);
    QCOMPARE(after, before);
}

void TestMsgDisplayDlg::englishTexts()
{
    PageFixture f;
    // Set before the dialog is built, since it picks its texts while it is constructed.
    englishUi = true;
    qMessageShow d(nullptr, f.project, 0, nullptr);
    QCOMPARE(d.windowTitle(), QString("MessageDisplay"));
    auto *tabs = child<QTabWidget>(d, "tabWidget");
    QCOMPARE(tabs->tabText(0), QString("General"));
    QCOMPARE(tabs->tabText(1), QString("PermissionSet"));
    QCOMPARE(child<QComboBox>(*d.generalPage(), "comboBox_move")->itemText(1), QString("Move left"));
    QCOMPARE(child<QComboBox>(*d.generalPage(), "comboBox_dataType")->itemText(1), QString("32-Bit Unsigned Int"));
    // Put back before the QVERIFY below, which leaves the function at once if the translation
    // can't be loaded.
    englishUi = false;

    // The page's English labels are shown whole, in two lines where one does not hold them.
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/language/images/language/En.qm")));
    // The translator must be installed before the page is made, because its labels take their
    // texts during construction.
    QCoreApplication::installTranslator(&english);
    englishUi = true;
    qMessageShowOne page(f.project, 0, nullptr);
    // Flag and translator are put back right after construction; the page keeps its English texts,
    // and a failing check below can't leave either in force.
    englishUi = false;
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(child<QLabel>(page, "label_7")->text(), QString("Total state number:"));
    for (QLabel *label : page.findChildren<QLabel *>()) {
        // The page is never shown, so these are the places and sizes the labels were given when it
        // was built.
        const QRect box = label->geometry();
        // Measures the text in the label's own width with 1000 pixels of height, more than a label
        // needs, so a text that is too tall shows as a larger height. Only labels that wrap are
        // measured with wrapping; for the others an overlong line shows as a larger width.
        const QRect needed = QFontMetrics(label->font())
                                 .boundingRect(QRect(0, 0, box.width(), 1000),
                                               label->wordWrap() ? int(Qt::TextWordWrap) : 0, label->text());
        QVERIFY2(needed.width() <= box.width() && needed.height() <= box.height(), qPrintable(label->text()));
        // Each label must also end left of x = 90, so a label can't be made to fit simply by
        // widening it past that edge.
        QVERIFY2(box.right() < 90, qPrintable(label->text()));
    }
}

VTL_TEST_MAIN(TestMsgDisplayDlg)
#include "tst_msgdisplaydlg.moc"
