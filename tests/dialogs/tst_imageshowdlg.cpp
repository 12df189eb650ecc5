// The picture display dialog: the static and multi-picture modes and their conditions, the
// state pictures chosen from files, the two refusals of OK, the monitor address check, and
// that it never changes the control it was opened on.
#include "pagefixture.h"
#include "common/testmain.h"

#include "controls/picturedisplay/imageitem.h"
#include "core/vtlfiledialog.h"
#include "dialogs/pages/securitywidget.h"
#include "gallery/imagelibrarydialog.h"
#include "dialogs/picturedisplay/qimageshowdlg.h"

#include <QGraphicsView>
#include <QImage>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Gives the bytes that the control's own save writes, so that two moments of one control can be
// compared as a whole and not field by field.
QByteArray streamOfImageshowdlg(ImageItem *item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    item->save(out);
    return bytes;
}

// Makes small one-colour picture files in a folder that is deleted with this object. Tests declare
// it before the dialog, so the files outlast the dialog that loads them.
struct Pictures
{
    QTemporaryDir dir;
    // Returns the full path. The plain colour lets a test tell by a single pixel which picture is
    // painted.
    QString make(const QString &name, const QColor &colour)
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = dir.filePath(name);
        image.save(path);
        return path;
    }
};

// Answers every later file request with these files, until the next call replaces them. Several
// files travel as one string with a line break between them: a.png, b.png and c.png become three
// lines. The list is captured by value because the answerer outlives this call.
void answerFiles(const QStringList &files)
{
    VtlDialogs::setFileAnswerer([files](const VtlDialogs::FileRequest &) { return files.join(QLatin1Char('\n')); });
}

} // namespace

// Each test builds its own fixture and dialog and works through the named widgets, calling
// confyButton for OK. Messages are collected in the fixture, and a finished control is handed over
// by takeResult, after which the test owns it. Only the test that clicks rows shows the window;
// the others ask isHidden or isVisibleTo, since isVisible is false for every child of a dialog
// that is not shown.
class TestImageShowDlg : public QObject
{
    Q_OBJECT
private slots:
    void newControlIsStaticByTime();
    void aChosenPictureMakesTheControl();
    void multiPictureByBitHasTwoStates();
    void filesFillStatesFromTheSelectedRow();
    void aClickedRowShowsItsStatesPicture();
    void aLibraryPictureForTheSelectedState();
    void deletingTheOnlyPictureRefusesOk();
    void editWithoutPictureOfItsStateAndClone();
    void badBitAddressKeepsTheDialogOpen();
    void formHasItsWidgets();
};

// A null control opens the dialog for a new one: static mode, time condition, one state and no
// picture.
void TestImageShowDlg::newControlIsStaticByTime()
{
    PageFixture f;
    QImageShowDlg dialog(nullptr, f.project, nullptr);
    QCOMPARE(dialog.size(), QSize(809, 521));
    QVERIFY(child<QRadioButton>(dialog, "m_SingleradioBtn")->isChecked());
    QVERIFY(child<QRadioButton>(dialog, "m_TimeradioBtn")->isChecked());
    auto *condition = child<QGroupBox>(dialog, "groupBox_3");
    // In static mode the condition group is disabled and unticked; the next test shows that these
    // two properties change separately.
    QVERIFY(!condition->isEnabled());
    QVERIFY(condition->isCheckable());
    QVERIFY(!condition->isChecked());
    QCOMPARE(condition->title(), QStringLiteral("状态切换条件"));
    QVERIFY(child<QRadioButton>(dialog, "m_FixedradioBtn")->isHidden());
    QCOMPARE(child<QTableWidget>(dialog, "m_tableWidget")->rowCount(), 1);
    QVERIFY(!child<QSpinBox>(dialog, "m_StatuspBox")->isEnabled());

    dialog.confyButton();
    // Rejected is also the result of a QDialog that was never closed, so it is the message below
    // that proves the refusal.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(f.messages, QStringList{QStringLiteral("没有选择图片!")});
}

// Follows one file from the choice through the table and the preview into the control that OK
// hands over.
void TestImageShowDlg::aChosenPictureMakesTheControl()
{
    PageFixture f;
    Pictures pics;
    const QString red = pics.make(QStringLiteral("red.png"), Qt::red);
    QImageShowDlg dialog(nullptr, f.project, nullptr);
    answerFiles({red});
    child<QPushButton>(dialog, "m_SelectPicpushBtn")->click();
    QVERIFY(dialog.builtItem());
    // The table shows the file name alone, while the state entry checked below also keeps the full
    // path.
    QCOMPARE(child<QTableWidget>(dialog, "m_tableWidget")->item(0, 1)->text(), QStringLiteral("red.png"));
    QCOMPARE(child<QGraphicsView>(dialog, "MainView")->scene()->items().size(), 1);

    // Clicking "静态图片" marks the flicker group, which stays disabled.
    child<QRadioButton>(dialog, "m_SingleradioBtn")->click();
    QVERIFY(child<QGroupBox>(dialog, "groupBox_3")->isChecked());
    QVERIFY(!child<QGroupBox>(dialog, "groupBox_3")->isEnabled());

    // OK finishes the control that the preview has been showing.
    dialog.confyButton();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The test owns the control from here on, so it must be deleted with the test and not by the
    // dialog.
    std::unique_ptr<QGraphicsItem> result(dialog.takeResult());
    auto *control = dynamic_cast<ImageItem *>(result.get());
    QVERIFY(control);
    // The control must have left the preview scene: a QGraphicsScene deletes the items it still
    // holds, and the control would then be deleted twice.
    QVERIFY(!control->scene());
    QCOMPARE(control->stateEntries.size(), 1);
    QCOMPARE(control->stateEntries.at(0).fileName, QStringLiteral("red.png"));
    QCOMPARE(control->stateEntries.at(0).path, red);
    // Source 0 marks a picture chosen from a file; the library test below expects 1.
    QCOMPARE(control->stateEntries.at(0).source, 0);
    QCOMPARE(control->displayMode, qint16(0));
    // This comes from the tick that the click on the static button set, although the group itself
    // is disabled.
    QVERIFY(control->flickerEnabled);
    QCOMPARE(control->switchCondition, qint16(0));
    QCOMPARE(control->stateCount, qint16(1));
    QVERIFY(control->picturePart());
    QVERIFY(f.messages.isEmpty());
}

// A bit has two values, so a control stored with five states opens with two and the count is
// locked. Switching to the value condition unlocks the count up to 32 and changes the default
// address from LB0 to LW0.
void TestImageShowDlg::multiPictureByBitHasTwoStates()
{
    PageFixture f;
    ImageItem stored;
    stored.displayMode = 1;
    // In these tests switchCondition 0 goes with the time button, 1 with the bit button and 2 with
    // the value button.
    stored.switchCondition = 1;
    stored.stateCount = 5;
    stored.stateEntries.resize(5);
    QImageShowDlg dialog(&stored, f.project, nullptr);
    auto *count = child<QSpinBox>(dialog, "m_StatuspBox");
    QCOMPARE(count->value(), 2);
    QVERIFY(!count->isEnabled());
    // isVisibleTo tells whether the button would show if the dialog did, which works without
    // opening the window.
    QVERIFY(child<QRadioButton>(dialog, "m_FixedradioBtn")->isVisibleTo(&dialog));
    QCOMPARE(child<QLineEdit>(dialog, "m_MonitorAddress")->text(), QStringLiteral("LB0"));

    child<QRadioButton>(dialog, "m_FixedradioBtn")->click();
    QCOMPARE(count->maximum(), 32);
    QVERIFY(count->isEnabled());
    QCOMPARE(child<QLineEdit>(dialog, "m_MonitorAddress")->text(), QStringLiteral("LW0"));
    QVERIFY(child<QLineEdit>(dialog, "m_MonitorAddress")->isEnabled());

    // A stored value condition in static mode opens with the time condition.
    ImageItem staticValue;
    // Static mode hides the value button, so the stored condition 2 cannot stay selected and time
    // takes its place.
    staticValue.displayMode = 0;
    staticValue.switchCondition = 2;
    QImageShowDlg other(&staticValue, f.project, nullptr);
    QVERIFY(child<QRadioButton>(other, "m_TimeradioBtn")->isChecked());
    QVERIFY(child<QRadioButton>(other, "m_FixedradioBtn")->isHidden());
}

// Several files chosen at once go to consecutive states, starting at the selected row. With four
// states and row 1 selected, the three files fill states 1, 2 and 3, and state 0 stays empty.
void TestImageShowDlg::filesFillStatesFromTheSelectedRow()
{
    PageFixture f;
    Pictures pics;
    const QStringList files = {pics.make("a.png", Qt::red), pics.make("b.png", Qt::green), pics.make("c.png", Qt::blue)};
    QImageShowDlg dialog(nullptr, f.project, nullptr);
    child<QRadioButton>(dialog, "m_MutilradioBtn")->click();
    // Multi-picture mode is selected first, because static mode limits the count to 1 and would
    // not take 4.
    child<QSpinBox>(dialog, "m_StatuspBox")->setValue(4);
    auto *table = child<QTableWidget>(dialog, "m_tableWidget");
    QCOMPARE(table->rowCount(), 4);
    // The current row decides where the first file goes, so it is set before the button is
    // clicked.
    table->setCurrentCell(1, 0);
    answerFiles(files);
    child<QPushButton>(dialog, "m_SelectPicpushBtn")->click();
    const QVector<ImageStateEntry> &states = dialog.statePictures();
    QCOMPARE(states.size(), 4);
    QVERIFY(states.at(0).fileName.isEmpty());
    QCOMPARE(states.at(1).fileName, QStringLiteral("a.png"));
    QCOMPARE(states.at(3).fileName, QStringLiteral("c.png"));
    QCOMPARE(table->item(2, 1)->text(), QStringLiteral("b.png"));
    // The preview shows the state that took the first file, not the last one filled.
    QCOMPARE(dialog.builtItem()->currentState(), 1);

    // Fewer states than the row of the only remaining picture: no control is left.
    child<QSpinBox>(dialog, "m_StatuspBox")->setValue(2);
    // Going from four states to two drops b.png and c.png with states 2 and 3. Only a.png in state
    // 1 is left, and it is still the state shown.
    QCOMPARE(dialog.statePictures().size(), 2);
    QCOMPARE(dialog.builtItem()->currentState(), 1);
    table->setCurrentCell(1, 1);
    child<QPushButton>(dialog, "m_deletepicbtn")->click();
    // Deleting the last picture leaves nothing to draw, so the control is dropped although two
    // empty states remain.
    QVERIFY(!dialog.builtItem());
}

// A stored multi-picture display of a bitmap, a vector picture and a state with none: a click
// on each row paints that state's picture in the preview (the one without keeps what showed).
void TestImageShowDlg::aClickedRowShowsItsStatesPicture()
{
    PageFixture f;
    Pictures pics;
    const QString vector = pics.dir.filePath(QStringLiteral("blue.svg"));
    {
        // The inner block closes the file, which flushes it to disk before the dialog reads it.
        QFile svg(vector);
        QVERIFY(svg.open(QIODevice::WriteOnly));
        svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>"
                  "<rect width='8' height='8' fill='#0000ff'/></svg>");
    }
    ImageItem stored;
    stored.displayMode = 1;
    stored.switchCondition = 2;
    stored.stateCount = 3;
    // Three entries, of which the last stays empty: it is the state without a picture.
    stored.stateEntries.resize(3);
    stored.stateEntries[0] = {QStringLiteral("red.png"), pics.make(QStringLiteral("red.png"), Qt::red), 0, 0};
    // The vector picture carries source 1, the bitmap above source 0.
    stored.stateEntries[1] = {QStringLiteral("blue.svg"), vector, 1, 0};
    QImageShowDlg dialog(&stored, f.project, nullptr);
    dialog.show();
    // Real mouse clicks and a grab of the preview need a window that is laid out and exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *table = child<QTableWidget>(dialog, "m_tableWidget");
    auto *view = child<QGraphicsView>(dialog, "MainView");
    QCOMPARE(table->rowCount(), 3);
    // The row is scrolled into view first, since a click outside the visible area would miss it.
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // table.
    const auto clickRow = [table](int row) {
        table->scrollToItem(table->item(row, 0));
        const QRect cell = table->visualItemRect(table->item(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    };
    // Reads the colour actually painted in the middle of the preview, so a state that changes
    // without a repaint is noticed.
    const auto shownCentre = [view] { return view->grab().toImage().pixelColor(view->rect().center()); };
    // Row 2 has no picture, so after it the preview must still be the blue of row 1. Going back to
    // row 0 must then turn it red again, which shows that the empty row did not block later
    // clicks.
    for (int row : {0, 1, 2, 0}) {
        const QColor before = shownCentre();
        clickRow(row);
        QCOMPARE(table->currentRow(), row);
        const QColor expected = row == 0 ? QColor(Qt::red) : row == 1 ? QColor(Qt::blue) : before;
        QCOMPARE(shownCentre().name(), expected.name());
        // The current state is checked only for the rows with a picture.
        if (row < 2)
            QCOMPARE(dialog.builtItem()->currentState(), row);
    }
}

// A library picture chosen for the second of three states: that state alone takes it, as a
// library picture, and the preview is the control on that state.
void TestImageShowDlg::aLibraryPictureForTheSelectedState()
{
    PageFixture f;
    QVERIFY(f.env.copyFromProgramDir("Extern"));
    QString chosen;
    // Stands in for the user in the library. Any other dialog is rejected, which leaves chosen
    // empty and makes the check on its ending fail.
    VtlDialogs::setDialogAnswerer([&chosen](QDialog &d) {
        auto *library = qobject_cast<ImageLibraryDialog *>(&d);
        if (!library)
            return int(QDialog::Rejected);
        // Selects the first item that carries a non-empty string under key 32. Once chosen is set
        // the condition is false for the rest, so exactly one item gets selected here.
        for (QGraphicsItem *item : library->pictureScene().items(Qt::AscendingOrder))
            if (chosen.isEmpty() && !item->data(32).toString().isEmpty()) {
                item->setSelected(true);
                chosen = item->data(32).toString();
            }
        // The library's own accept runs as if its button were pressed; returning Accepted alone
        // would not call it.
        library->accept();
        return int(QDialog::Accepted);
    });
    QImageShowDlg dialog(nullptr, f.project, nullptr);
    child<QRadioButton>(dialog, "m_MutilradioBtn")->click();
    child<QSpinBox>(dialog, "m_StatuspBox")->setValue(3);
    // The second of three rows is current, so states 0 and 2 must stay empty.
    child<QTableWidget>(dialog, "m_tableWidget")->setCurrentCell(1, 0);
    child<QPushButton>(dialog, "m_SelectLibpushBtn")->click();
    QVERIFY(chosen.endsWith(QLatin1String(".svg")));
    const QVector<ImageStateEntry> &states = dialog.statePictures();
    QCOMPARE(states.size(), 3);
    QVERIFY(states.at(0).fileName.isEmpty() && states.at(2).fileName.isEmpty());
    // The string under key 32 is the path that the state entry must end up with.
    QCOMPARE(states.at(1).path, chosen);
    QCOMPARE(states.at(1).source, 1);
    QCOMPARE(child<QTableWidget>(dialog, "m_tableWidget")->item(1, 1)->text(), states.at(1).fileName);
    QVERIFY(dialog.builtItem());
    QCOMPARE(dialog.builtItem()->currentState(), 1);
    QVERIFY(f.messages.isEmpty());
}

// Deleting the only picture takes the dialog back to where a new one starts: no control, an empty
// preview, and OK refused with the same message.
void TestImageShowDlg::deletingTheOnlyPictureRefusesOk()
{
    PageFixture f;
    Pictures pics;
    QImageShowDlg dialog(nullptr, f.project, nullptr);
    answerFiles({pics.make("a.png", Qt::red)});
    child<QPushButton>(dialog, "m_SelectPicpushBtn")->click();
    child<QTableWidget>(dialog, "m_tableWidget")->setCurrentCell(0, 1);
    child<QPushButton>(dialog, "m_deletepicbtn")->click();
    QVERIFY(!dialog.builtItem());
    QVERIFY(child<QGraphicsView>(dialog, "MainView")->scene()->items().isEmpty());
    dialog.confyButton();
    // The list holds this one message, so neither choosing nor deleting the picture raised
    // another.
    QCOMPARE(f.messages, QStringList{QStringLiteral("没有选择图片!")});
    // A file that cannot be loaded changes nothing.
    answerFiles({pics.dir.filePath("missing.png")});
    child<QPushButton>(dialog, "m_SelectPicpushBtn")->click();
    // The entry stays empty after the failed load, so no file name is kept for a picture that
    // could not be read.
    QVERIFY(dialog.statePictures().at(0).fileName.isEmpty());
}

// The stored control stands on state 0, which has no picture, while state 1 has one. OK is refused
// until a row with a picture is clicked, and then gives a new control while the stored one keeps
// its bytes.
void TestImageShowDlg::editWithoutPictureOfItsStateAndClone()
{
    PageFixture f;
    Pictures pics;
    ImageItem stored;
    stored.displayMode = 1;
    stored.switchCondition = 0;
    stored.stateCount = 2;
    stored.stateEntries.resize(2);
    stored.stateEntries[1].fileName = QStringLiteral("b.png");
    stored.stateEntries[1].path = pics.make("b.png", Qt::green);
    stored.nCurrentState = 0;
    // Taken before the dialog exists, so that any change made by opening, editing or accepting
    // shows in the last comparison.
    const QByteArray before = streamOfImageshowdlg(&stored);
    {
        // The block ends the dialog and its result before the stored control is compared, so their
        // destruction is covered too.
        QImageShowDlg dialog(&stored, f.project, nullptr);
        QVERIFY(!dialog.builtItem());
        dialog.confyButton();
        // This is the other refusal: a picture exists in one of the states, but no control could
        // be built for the current one.
        QCOMPARE(f.messages, QStringList{QStringLiteral("图片有误，请重新选择!")});
        auto *table = child<QTableWidget>(dialog, "m_tableWidget");
        table->setCurrentCell(1, 1);
        // Setting the current cell does not emit clicked, so the signal is sent by hand for the
        // slot that changes the preview.
        QMetaObject::invokeMethod(table, "clicked", Q_ARG(QModelIndex, table->model()->index(1, 1)));
        QVERIFY(dialog.builtItem());
        child<QSpinBox>(dialog, "m_TimespBox")->setValue(9);
        dialog.confyButton();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        std::unique_ptr<QGraphicsItem> result(dialog.takeResult());
        auto *control = dynamic_cast<ImageItem *>(result.get());
        QCOMPARE(control->switchInterval, qint16(9));
        // The clicked row becomes the state of the new control, and both entries are kept, the
        // empty one included.
        QCOMPARE(control->currentState(), 1);
        QCOMPARE(control->stateEntries.size(), 2);
    }
    // The new control has interval 9 and state 1; the stored one must still write exactly what it
    // wrote before.
    QCOMPARE(streamOfImageshowdlg(&stored), before);
}

// "LB" has no number and is refused with one message. The same dialog then accepts LB3, so a
// refusal must leave it usable with its other settings intact.
void TestImageShowDlg::badBitAddressKeepsTheDialogOpen()
{
    PageFixture f;
    Pictures pics;
    QImageShowDlg dialog(nullptr, f.project, nullptr);
    answerFiles({pics.make("a.png", Qt::red)});
    child<QPushButton>(dialog, "m_SelectPicpushBtn")->click();
    // The condition group is disabled in static mode, so multi-picture mode is chosen before the
    // bit condition.
    child<QRadioButton>(dialog, "m_MutilradioBtn")->click();
    child<QRadioButton>(dialog, "m_BitradioBtn")->click();
    auto *edit = child<QLineEdit>(dialog, "m_MonitorAddress");
    edit->setText(QStringLiteral("LB"));
    dialog.confyButton();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(f.messages.size(), 1);
    // Only the start of the message is compared, which is enough to tell the address check from
    // the two picture refusals.
    QVERIFY(f.messages.first().startsWith(QStringLiteral("位地址")));
    edit->setText(QStringLiteral("LB3"));
    dialog.confyButton();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    std::unique_ptr<QGraphicsItem> result(dialog.takeResult());
    auto *control = dynamic_cast<ImageItem *>(result.get());
    // The address is kept twice, in the address record and as plain text, and the two must agree.
    QCOMPARE(control->monitorAddress.sShowAddr, QStringLiteral("LB3"));
    QCOMPARE(control->monitorAddressText, QStringLiteral("LB3"));
    QCOMPARE(control->switchCondition, qint16(1));
    QCOMPARE(control->displayMode, qint16(1));
    // The static button was never clicked here, so flicker stays off, unlike in the static test
    // above.
    QVERIFY(!control->flickerEnabled);
}

// Pins the ranges, focus rules, headers and names that the other tests and the dialog's users rely
// on.
void TestImageShowDlg::formHasItsWidgets()
{
    PageFixture f;
    QImageShowDlg dialog(nullptr, f.project, nullptr);
    // The dialog narrows the state count by mode: one static picture, 2 to 32 switched by time.
    auto *count = child<QSpinBox>(dialog, "m_StatuspBox");
    QCOMPARE(count->maximum(), 1);
    child<QRadioButton>(dialog, "m_MutilradioBtn")->click();
    // The lower limit of 2 means that entering multi-picture mode raises the single state of
    // static mode to two.
    QCOMPARE(count->minimum(), 2);
    QCOMPARE(count->maximum(), 32);
    auto *interval = child<QSpinBox>(dialog, "m_TimespBox");
    QCOMPARE(interval->minimum(), 1);
    QCOMPARE(interval->maximum(), 1000);
    // Without a focus policy, a click on the button leaves the focus where it was; the delete
    // button below follows the same rule.
    QCOMPARE(child<QPushButton>(dialog, "Monitor_Address_EntryBtn")->focusPolicy(), Qt::NoFocus);
    QVERIFY(child<QPushButton>(dialog, "Monitor_Address_EntryBtn")->isFlat());
    QCOMPARE(child<QPushButton>(dialog, "m_deletepicbtn")->focusPolicy(), Qt::NoFocus);
    auto *table = child<QTableWidget>(dialog, "m_tableWidget");
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("S#"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("图片"));
    auto *tabs = child<QTabWidget>(dialog, "tabWidget");
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("基本"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("权限设置"));
    // The security page is shared, and this dialog hides its touch group.
    QVERIFY(child<QGroupBox>(*dialog.security(), "groupBox_Touch")->isHidden());
    // Widgets are looked up by object name, so a renamed one is reported here by the name that is
    // missing.
    for (const char *name : {"m_okBtn", "m_cancelBtn", "m_helpBtn", "m_SelectLibpushBtn", "label_6", "label_25", "label_3", "label_4"})
        QVERIFY2(dialog.findChild<QWidget *>(QLatin1String(name)), name);
}

// Supplies the program entry for this test class.
VTL_TEST_MAIN(TestImageShowDlg)
#include "tst_imageshowdlg.moc"
