// The control dialogs as the editor runs them: the tool's dialog gives the control that the
// click places; a double click edits it (every widget walked) as one undo step whose undo and
// redo restore the stream and the control's ID exactly; Cancel changes neither the scene, the
// undo stack nor the modified flag.
#include "common/dialogwalk.h"
#include "common/testenv.h"
#include "common/testmain.h"
#include "common/itembytes.h"
#include "common/sceneitems.h"
#include "editor/editorfixture.h"

#include "controls/alarmbar/alarmbar.h"
#include "controls/gifwriter.h"
#include "controls/alarmdisplay/alarmitem.h"
#include "controls/hisalarm/hisalarmitem.h"
#include "controls/picturedisplay/imageitem.h"
#include "controls/switch/switchitem.h"
#include "core/helprequest.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "core/vtlfiledialog.h"
#include "editor/itemdialogs.h"
#include "items/controlids.h"
#include "items/itemstream.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

// Each data row drives one control through the editor: create, cancelled edit, accepted edit,
// undo, redo. No user is needed, because init installs answerers that take over message boxes,
// file choices and dialogs. The dialog answerer runs the current fill on the open dialog, then
// presses OK or rejects according to pressOk, so a test sets these two members before it triggers
// an editor command. Message boxes are answered and collected in boxes, which lets a test fail
// with their text instead of waiting. QtTest calls init and cleanup around every row, so no row
// sees the state of another.
class TestDialogRoad : public QObject
{
    Q_OBJECT
    TestEnv *env = nullptr;
    // Built after env and deleted before it, so the fixture lives wholly inside the test
    // environment.
    EditorFixture *f = nullptr;
    // Runs on the open dialog before it is answered; while it is empty, the dialog is answered
    // just as it opened.
    std::function<void(QDialog &)> fill;
    // When false, the dialog is rejected after fill has run, so a Cancel can be tested with
    // changed widgets.
    bool pressOk = true;
    QStringList boxes;
    // Lives as long as the test object; init writes the same file names into it again for each
    // row.
    QTemporaryDir pictures;
    QString pictureFile;

    // The first stored control, or null when the scene holds none. The tests place a single
    // control, so a changed pointer here means that the control object was replaced.
    QGraphicsItem *placed() const { return SceneItems::stored(f->scene).value(0); }
    // The command's dialog is answered inside this call, so fill must be set beforehand. The
    // second step stands for the click that places the pending control.
    QGraphicsItem *create(void (EditorActions::*command)())
    {
        (f->actions.*command)();
        return SceneItems::placePending(f->actions, f->scene);
    }

private slots:
    void init()
    {
        env = new TestEnv;
        f = new EditorFixture;
        auto *params = new SystemParams;
        // The names and the count below describe the same list and must agree: two names, count 2.
        params->languageNames = {QStringLiteral("中文"), QStringLiteral("English")};
        params->nLanguageCount = 2;
        f->project.replaceRecords(params, nullptr, nullptr);
        // The registry is reached through static calls and outlives a test. It is emptied first so
        // that only what installItemDialogs registers can be found.
        ItemDialogs::clear();
        EditorActions::installItemDialogs();
        boxes.clear();
        fill = nullptr;
        pressOk = true;
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        pictureFile = pictures.filePath(QStringLiteral("red.png"));
        image.save(pictureFile);
        GifWriter::writeGif(pictures.filePath(QStringLiteral("moving.gif")), 3, 12, 10);
        // Swallows help requests, which a walk over the widgets could otherwise raise.
        HelpRequest::setHandler([](QWidget *, int) {});
        // Each box is answered with Ok and kept as one line, "title: text button/button", which
        // the tests print when a box was not expected.
        VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &r) {
            boxes << r.title + ": " + r.text + " " + r.buttonTexts.join("/");
            return int(QMessageBox::Ok);
        });
        // A filter containing lower-case "gif" gets the animated file and every other request gets
        // red.png, so each dialog receives a kind of file it asked for.
        VtlDialogs::setFileAnswerer([this](const VtlDialogs::FileRequest &r) {
            return r.filter.contains(QLatin1String("gif")) ? pictures.filePath(QStringLiteral("moving.gif")) : pictureFile;
        });
        VtlDialogs::setDialogAnswerer([this](QDialog &d) {
            if (fill)
                fill(d);
            if (!pressOk)
                return int(QDialog::Rejected);
            // A dialog's own OK button is tried first, then a standard button box. Pressing the
            // real button runs the dialog's own checks.
            if (auto *ok = d.findChild<QPushButton *>(QStringLiteral("m_okBtn")))
                ok->click();
            else if (auto *box = d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox")))
                box->button(QDialogButtonBox::Ok)->click();
            // The dialog's own result is returned, not a fixed Accepted: when its checks refuse
            // OK, the editor must see that it was not accepted.
            return d.result();
        });
    }
    void cleanup()
    {
        delete f;
        TestEnv::resetSeams();
        // The file answerer captures this test object and the registry is static, so both are
        // emptied here and do not reach the next test.
        VtlDialogs::setFileAnswerer({});
        HelpRequest::setHandler({});
        ItemDialogs::clear();
        delete env;
    }

    void everyKindHasItsDialog();
    void editUndoRedoAndCancel_data();
    void editUndoRedoAndCancel();
};

// The editor opens the dialog of every control kind it places: each family registers its own.
void TestDialogRoad::everyKindHasItsDialog()
{
    for (int kind : {10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 28, 31, 32, 34, 35, 36, 38, 39, 40, 47, 50, 113})
        QVERIFY2(ItemDialogs::controlDialog(kind), qPrintable(QString::number(kind)));
    // An unknown kind must give nothing; otherwise a lookup that answers for any number would pass
    // the loop above.
    QVERIFY(!ItemDialogs::controlDialog(9999));
}

void TestDialogRoad::editUndoRedoAndCancel_data()
{
    QTest::addColumn<int>("kind");
    // Index into the commands array of the test, so the two must keep the same order. Rows share a
    // slot when one command makes several kinds: slot 7 gives kind 12 as it opens, 16 after the
    // text button and 17 after the time button.
    QTest::addColumn<quintptr>("slot");
    // Clicked in the dialog that makes the control: its kind, or the picture it needs.
    QTest::addColumn<QStringList>("choices");
    QTest::newRow("switch") << 10 << quintptr(0) << QStringList();
    QTest::newRow("picture display") << 15 << quintptr(1) << QStringList{"m_SelectPicpushBtn"};
    QTest::newRow("alarm display") << 18 << quintptr(2) << QStringList();
    QTest::newRow("alarm bar") << 19 << quintptr(3) << QStringList();
    QTest::newRow("history alarm display") << 20 << quintptr(4) << QStringList();
    QTest::newRow("multi-function button") << 38 << quintptr(5) << QStringList();
    QTest::newRow("chart") << 11 << quintptr(6) << QStringList();
    // Chart and meter share command and kind 11; only the clicked button tells the two rows apart.
    QTest::newRow("meter") << 11 << quintptr(6) << QStringList{"m_MeterButton_2"};
    QTest::newRow("data display, number") << 12 << quintptr(7) << QStringList();
    QTest::newRow("data display, text") << 16 << quintptr(7) << QStringList{"m_asciiInputBtn"};
    QTest::newRow("data display, date and time") << 17 << quintptr(7) << QStringList{"m_timeInputBtn"};
    QTest::newRow("drop-down list") << 39 << quintptr(8) << QStringList();
    QTest::newRow("moving picture") << 34 << quintptr(9) << QStringList{"m_pathbtn"};
}

void TestDialogRoad::editUndoRedoAndCancel()
{
    QFETCH(int, kind);
    QFETCH(quintptr, slot);
    QFETCH(QStringList, choices);
    using Command = void (EditorActions::*)();
    // The position of each command is the slot number used in the data rows; a new command goes at
    // the end, or the slots must be renumbered.
    const Command commands[] = {&EditorActions::createbitbtndlg,        &EditorActions::createimage,
                                &EditorActions::createalarmcontroldlg,  &EditorActions::createdynalarmbar,
                                &EditorActions::createhisalarm,         &EditorActions::createMFbtndlg,
                                &EditorActions::createchart,            &EditorActions::createvalue,
                                &EditorActions::createDropListdlg,      &EditorActions::createstaticpicturedlg};
    // The choices are captured by value because fill is a member that outlives this statement. A
    // failed check leaves only the lambda, but QtTest still marks the row as failed.
    fill = [choices](QDialog &d) {
        for (const QString &name : choices)
            QVERIFY2(DialogWalk::choose(d, name), qPrintable(name));
    };
    QGraphicsItem *item = create(commands[slot]);
    QVERIFY(item);
    QCOMPARE(dynamic_cast<QItemGroup *>(item)->kind(), kind);
    // A known ID with the family's own prefix, so that the replaced control can be checked for
    // exactly this one.
    const QString id = ControlIds::familyPrefix(item) + QStringLiteral("0042");
    ControlIds::setId(item, id);
    // The item number the editor keeps beside the control's ID.
    VtlDrawItemBase *base = VtlDrawScene::drawBase(item);
    QVERIFY(base);
    base->itemId = 4242;
    QVERIFY(boxes.isEmpty());
    // Creating the control may have left its own undo step and modified flag. Both are reset so
    // that the checks below count the edits alone.
    f->project.undoStack->clear();
    f->project.setSaved(true);

    // Cancel: nothing moves.
    const QByteArray before = ItemBytes::withCode(item);
    pressOk = false;
    // Every spin box is moved to its maximum before the rejection. A dialog that wrote to the
    // control while being edited would show up in the byte comparison.
    fill = [](QDialog &d) {
        for (auto *spin : d.findChildren<QSpinBox *>())
            spin->setValue(spin->maximum());
    };
    f->actions.SlotItemDBClick(item);
    pressOk = true;
    QCOMPARE(placed(), item);
    QCOMPARE(ItemBytes::withCode(item), before);
    QCOMPARE(f->project.undoStack->count(), 0);
    QVERIFY(f->project.saved);

    // An edit that changes something every kind stores: the show permission by a bit.
    fill = [](QDialog &d) {
        // setChecked emits toggled but not clicked, so clicked is invoked by hand for the slots
        // that listen to it.
        for (const char *name : {"GroupV", "groupBox_ShowByBit"}) {
            auto *box = d.findChild<QGroupBox *>(QLatin1String(name));
            QVERIFY(box);
            box->setChecked(true);
            QMetaObject::invokeMethod(box, "clicked", Q_ARG(bool, true));
        }
        // The address is the mark looked for after OK, so its field is left out of the walk below
        // and keeps LB5.
        d.findChild<QLineEdit *>(QStringLiteral("edit_ctlAddrV"))->setText(QStringLiteral("LB5"));
        // And every other widget but the kind's own choices, the macro ticks, which OK refuses
        // without a compiled macro, and the date tick, which the dialog keeps while the time
        // and week are off.
        DialogWalk::setEveryWidget(d, {"GroupV", "groupBox_ShowByBit", "edit_ctlAddrV", "check_macro_down",
                                       "group_macro", "radio_bit", "radio_word", "radio_scene", "radio_function",
                                       "radio_Mstate", "radio_indicator", "m_CommonButton_2", "m_MeterButton_2",
                                       "m_DonutBtn", "m_dateInputBtn", "m_asciiInputBtn", "m_timeInputBtn",
                                       "m_DateckBox"});
    };
    f->actions.SlotItemDBClick(item);
    QCOMPARE(f->project.undoStack->count(), 1);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join("; ")));
    QGraphicsItem *edited = placed();
    QVERIFY(edited);
    // An accepted edit puts a new object in place of the old one. The old object must stay alive,
    // because it is read below and undo brings it back.
    QVERIFY(edited != item);
    QCOMPARE(dynamic_cast<QVisableItem *>(edited)->securityInfo().addrShow.sShowAddr, QStringLiteral("LB5"));
    // Only the corner is compared: the walk sets other widgets too, and the position must survive
    // whatever they do.
    QCOMPARE(edited->sceneBoundingRect().topLeft(), item->sceneBoundingRect().topLeft());
    const QByteArray after = ItemBytes::withCode(edited);
    QVERIFY(after != before);
    QCOMPARE(ControlIds::id(edited), id);
    QCOMPARE(VtlDrawScene::drawBase(edited)->itemId, 4242);
    f->project.undoStack->undo();
    // Undo must return the very same object, not an equal copy, with its former bytes, ID and item
    // number.
    QCOMPARE(placed(), item);
    QCOMPARE(ItemBytes::withCode(placed()), before);
    QCOMPARE(ControlIds::id(placed()), id);
    QCOMPARE(VtlDrawScene::drawBase(placed())->itemId, 4242);
    f->project.undoStack->redo();
    // Redo likewise brings back the object that the edit made, without opening the dialog again.
    QCOMPARE(placed(), edited);
    QCOMPARE(ItemBytes::withCode(placed()), after);
    QCOMPARE(ControlIds::id(placed()), id);
}

VTL_TEST_MAIN(TestDialogRoad)
#include "tst_dialogroad.moc"
