// The moving track dialog: a new track with its defaults, an edit that keeps what the track
// had and leaves it untouched, the range switch, and the refused addresses.
#include "../dialogs/pagefixture.h"
#include "common/testmain.h"

#include "controls/movetrack/movetrackitem.h"
#include "dialogs/movetrack/movetrackdlg.h"
#include "dialogs/pages/securitywidget.h"
#include "core/vtlfiledialog.h"
#include "editor/itemdialogs.h"

#include <QTemporaryDir>

#include <QTabWidget>

namespace {

// Runs the registered builder as the editor does; the answerer plays the user.
std::unique_ptr<moveTrackItem> build(PageFixture &f, QGraphicsItem *item, std::function<void(moveTrackDlg &)> user)
{
    // The lambda holds the by-value parameter user by reference, so it serves only dialogs opened
    // during this call. Each call of build installs a fresh answerer before it opens anything.
    VtlDialogs::setDialogAnswerer([&](QDialog &dialog) {
        // The cast to a reference throws std::bad_cast when some other dialog turns up, so a wrong
        // builder can't pass unnoticed.
        auto &d = dynamic_cast<moveTrackDlg &>(dialog);
        user(d);
        // The result is whatever the OK or Cancel slot left. A user function that presses neither
        // leaves QDialog's initial value, 0, which counts as Rejected.
        return d.result();
    });
    // 50 is the control kind that newTrack also reads from kind(). The lookup depends on
    // registerDialogs having run in initTestCase.
    ItemDialogs::Builder builder = ItemDialogs::controlDialog(50);
    if (!builder)
        return nullptr;
    // A null item asks for a new track, any other item for an edit of it. A dynamic_cast of null
    // stays null, so a cancelled dialog comes back as an empty pointer; otherwise the caller owns
    // the new track.
    return std::unique_ptr<moveTrackItem>(dynamic_cast<moveTrackItem *>(builder(item, f.project, nullptr)));
}

// The slot is found by its name at run time, so renaming it still compiles and the press then does
// nothing. Dialog and test share a thread, so the slot has finished when this returns.
void pressOk(moveTrackDlg &d) { QMetaObject::invokeMethod(&d, "on_m_okBtn_clicked"); }

// A track whose settings differ from the defaults newTrack checks: distance 250 against 100,
// direction 1 against 3, range type 1 against 0. An edit that falls back to a default therefore
// shows.
std::unique_ptr<moveTrackItem> addressTrack()
{
    auto track = std::make_unique<moveTrackItem>();
    track->createDefaultPicture();
    MoveTrackAttr a;
    a.nMoveDistance = 250;
    a.nDirection = 1;
    a.nRangeType = 1;
    // No test types into this field; editKeepsTheSettings uses it to see that values outside the
    // dialog's inputs survive an edit.
    a.sSpare = "kept";
    a.writeAddr.sShowAddr = "LW12";
    a.minAddr.sShowAddr = "LW20";
    a.maxAddr.sShowAddr = "LW21";
    // With range type 1 the two value strings carry the same text as the bound addresses, and an
    // accepted edit has to keep them equal.
    a.sMinValue = "LW20";
    a.sMaxValue = "LW21";
    a.picture = StatePicture{1, moveTrackItem::kDefaultPicture, 0, 0, QColor()};
    track->setAttributes(a);
    return track;
}

} // namespace

// Each test that opens a dialog makes its own PageFixture, so the project and the recorded
// messages start fresh and no test depends on the order of the slots.
class TestMoveTrackDlg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { moveTrackDlg::registerDialogs(); }
    // The expected labels are Chinese, so the flag is put back before each test, whatever the
    // previous one did.
    void init() { englishUi = false; }
    void newTrack();
    void rangeSwitchEnablesItsFields();
    void editKeepsTheSettings();
    void refusedAddresses_data();
    void refusedAddresses();
    void cancelGivesNothing();
    void pictureFromAFile();
};

// The widgets are checked inside the user function, before OK, and the stored attributes after it.
// A failed QCOMPARE in the lambda leaves only the lambda: pressOk is skipped and the dialog ends
// as rejected.
void TestMoveTrackDlg::newTrack()
{
    PageFixture f;
    auto made = build(f, nullptr, [](moveTrackDlg &d) {
        QCOMPARE(d.size(), QSize(809, 559));
        QCOMPARE(d.windowTitle(), QString("移动轨迹"));
        auto *tabs = child<QTabWidget>(d, "tabWidget");
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QString("外观设置"));
        QCOMPARE(tabs->tabText(1), QString("权限设置"));
        QCOMPARE(child<QComboBox>(d, "range_Combox")->currentIndex(), 0);
        // The combo's index is the stored direction, so this entry is index 3, the value expected
        // in nDirection below.
        QCOMPARE(child<QComboBox>(d, "direction_comboBox")->currentText(), QString("向右"));
        QCOMPARE(child<QSpinBox>(d, "moveDistance_spinBox")->value(), 100);
        QCOMPARE(child<QSpinBox>(d, "moveDistance_spinBox")->maximum(), 900);
        QCOMPARE(child<QLineEdit>(d, "max_lineEdit")->text(), QString("100"));
        QCOMPARE(child<QLineEdit>(d, "min_lineEdit")->text(), QString("0"));
        for (const char *name : {"writeAddr_lineEdit", "minAddr_lineEdit", "maxAddr_lineEdit"})
            QCOMPARE(child<QLineEdit>(d, name)->text(), QString("LW0"));
        QVERIFY(d.previewItem());
        QCOMPARE(d.previewItem()->picturePath(), moveTrackItem::kDefaultPicture);
        pressOk(d);
    });
    QVERIFY(made);
    QCOMPARE(made->kind(), 50);
    const MoveTrackAttr &a = made->m_attr;
    QCOMPARE(a.nRangeType, qint16(0));
    QCOMPARE(a.sMinValue, QString("0"));
    QCOMPARE(a.sMaxValue, QString("100"));
    QCOMPARE(a.nDirection, qint16(3));
    QCOMPARE(a.nMoveDistance, 100);
    // Both forms of the write address must be filled from the one line edit: the structured one
    // and the plain string.
    QCOMPARE(a.writeAddr.sShowAddr, QString("LW0"));
    QCOMPARE(a.sWriteAddr, QString("LW0"));
    QCOMPARE(a.picture.nKind, 1);
    QCOMPARE(a.picture.sPath, QString(":/btn/images/gray.vvg"));
    // The range is constants: the bound addresses stay the default bit address.
    QCOMPARE(a.minAddr.sShowAddr, QString("LB0"));
    QCOMPARE(a.maxAddr.sShowAddr, QString("LB0"));
    QVERIFY(!made->childItems().isEmpty());
    QVERIFY(f.messages.isEmpty());
}

void TestMoveTrackDlg::rangeSwitchEnablesItsFields()
{
    PageFixture f;
    moveTrackDlg d(nullptr, f.project, nullptr);
    auto *range = child<QComboBox>(d, "range_Combox");
    // Gives six flags in a fixed order: the two constant edits, the two address edits, then the
    // two address buttons. The expected lists below rely on this order.
    const auto states = [&] {
        QList<bool> on;
        for (const char *name : {"max_lineEdit", "min_lineEdit", "maxAddr_lineEdit", "minAddr_lineEdit"})
            on << child<QWidget>(d, name)->isEnabled();
        for (const char *name : {"maxAddr_btn", "minAddr_btn"})
            on << child<QWidget>(d, name)->isEnabled();
        return on;
    };
    // Checked before any switch, so the constructor itself has to apply the rule, not only the
    // combo's change signal.
    QCOMPARE(states(), QList<bool>({true, true, false, false, false, false}));
    range->setCurrentIndex(1);
    QCOMPARE(states(), QList<bool>({false, false, true, true, true, true}));
    // Going back proves that the switch works in both directions and that nothing stays enabled
    // from the address range.
    range->setCurrentIndex(0);
    QCOMPARE(states(), QList<bool>({true, true, false, false, false, false}));
}

void TestMoveTrackDlg::editKeepsTheSettings()
{
    PageFixture f;
    auto track = addressTrack();
    // The saved bytes cover everything save writes, so a change to a field that no check names
    // still shows. The inner block ends the stream before the bytes are used.
    QByteArray before;
    {
        QDataStream out(&before, QIODevice::WriteOnly);
        track->save(out);
    }
    auto edited = build(f, track.get(), [](moveTrackDlg &d) {
        QVERIFY(d.previewItem() && d.previewItem() != nullptr);
        QCOMPARE(child<QComboBox>(d, "range_Combox")->currentIndex(), 1);
        QCOMPARE(child<QComboBox>(d, "direction_comboBox")->currentIndex(), 1);
        QCOMPARE(child<QSpinBox>(d, "moveDistance_spinBox")->value(), 250);
        // The stored sMaxValue is "LW21" here, yet the constant edit shows 100: in the address
        // range the stored strings are addresses, so the constant edits keep their defaults.
        QCOMPARE(child<QLineEdit>(d, "max_lineEdit")->text(), QString("100"));
        QCOMPARE(child<QLineEdit>(d, "min_lineEdit")->text(), QString("0"));
        QCOMPARE(child<QLineEdit>(d, "minAddr_lineEdit")->text(), QString("LW20"));
        QCOMPARE(child<QLineEdit>(d, "maxAddr_lineEdit")->text(), QString("LW21"));
        QCOMPARE(child<QLineEdit>(d, "writeAddr_lineEdit")->text(), QString("LW12"));
        QVERIFY(child<QLineEdit>(d, "minAddr_lineEdit")->isEnabled());
        // The only change made, so any other difference in the edited track comes from the dialog
        // itself.
        child<QSpinBox>(d, "moveDistance_spinBox")->setValue(300);
        pressOk(d);
    });
    QVERIFY(edited);
    // An edit yields a new object; the caller still owns the old one and decides what becomes of
    // it.
    QVERIFY(edited.get() != track.get());
    const MoveTrackAttr &a = edited->m_attr;
    QCOMPARE(a.nMoveDistance, 300);
    QCOMPARE(a.nDirection, qint16(1));
    QCOMPARE(a.nRangeType, qint16(1));
    QCOMPARE(a.writeAddr.sShowAddr, QString("LW12"));
    QCOMPARE(a.minAddr.sShowAddr, QString("LW20"));
    QCOMPARE(a.maxAddr.sShowAddr, QString("LW21"));
    QCOMPARE(a.sMinValue, QString("LW20"));
    QCOMPARE(a.sMaxValue, QString("LW21"));
    QCOMPARE(a.sSpare, QString("kept"));
    QCOMPARE(a.picture.sPath, moveTrackItem::kDefaultPicture);
    // The track the dialog was opened on is as it was.
    QByteArray after;
    {
        QDataStream out(&after, QIODevice::WriteOnly);
        track->save(out);
    }
    QCOMPARE(after, before);
    QCOMPARE(track->m_attr.nMoveDistance, 250);

    // Back to constants: the typed constants are taken, the bound addresses reset.
    auto constants = build(f, edited.get(), [](moveTrackDlg &d) {
        child<QComboBox>(d, "range_Combox")->setCurrentIndex(0);
        child<QLineEdit>(d, "max_lineEdit")->setText("800");
        child<QLineEdit>(d, "min_lineEdit")->setText("-5");
        pressOk(d);
    });
    QVERIFY(constants);
    QCOMPARE(constants->m_attr.nRangeType, qint16(0));
    QCOMPARE(constants->m_attr.sMaxValue, QString("800"));
    QCOMPARE(constants->m_attr.sMinValue, QString("-5"));
    QCOMPARE(constants->m_attr.minAddr.sShowAddr, QString("LB0"));
    QCOMPARE(constants->m_attr.nMoveDistance, 300);
}

void TestMoveTrackDlg::refusedAddresses_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");   // empty: accepted
    QTest::newRow("empty write address") << 0 << "writeAddr_lineEdit" << "" << "写入地址";
    // LB3 is well formed but names a bit, while the write address must be a word such as LW0.
    QTest::newRow("bit as write address") << 0 << "writeAddr_lineEdit" << "LB3" << "写入地址";
    QTest::newRow("empty minimum, addresses") << 1 << "minAddr_lineEdit" << "" << "最小值地址";
    QTest::newRow("empty maximum, addresses") << 1 << "maxAddr_lineEdit" << "" << "最大值地址";
    // The same empty text that is refused in range 1 passes here, because constants leave the
    // bound addresses unused.
    QTest::newRow("empty minimum, constants") << 0 << "minAddr_lineEdit" << "" << "";
}

void TestMoveTrackDlg::refusedAddresses()
{
    QFETCH(int, range);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, label);
    PageFixture f;
    // Built directly and not through build, so the dialog is still there to inspect after a
    // refused OK.
    moveTrackDlg d(nullptr, f.project, nullptr);
    // The page has to be on screen: the checks on visibility and keyboard focus below mean nothing
    // for a hidden window.
    showPage(d);
    // The range comes first, since it enables the address edits and a disabled edit could not take
    // the focus after a refusal.
    child<QComboBox>(d, "range_Combox")->setCurrentIndex(range);
    auto *edit = child<QLineEdit>(d, field.toLatin1().constData());
    edit->setText(text);
    pressOk(d);
    if (label.isEmpty()) {
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(f.messages.isEmpty());
        return;
    }
    // Rejected is also the value of a dialog nobody has answered, so the visibility check below is
    // what proves that the refused OK left it open.
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(d.isVisible());
    QCOMPARE(f.messages.size(), 1);
    QVERIFY2(f.messages.first().contains(label), qPrintable(f.messages.first()));
    QCOMPARE(QApplication::focusWidget(), edit);
    // Nothing reached the preview while the page refused.
    QCOMPARE(d.previewItem()->m_attr.writeAddr.sShowAddr, QString("LB0"));
}

void TestMoveTrackDlg::cancelGivesNothing()
{
    PageFixture f;
    auto track = addressTrack();
    auto none = build(f, track.get(), [](moveTrackDlg &d) {
        // Gives Cancel a change to throw away; without it the final check on 250 would prove
        // little.
        child<QSpinBox>(d, "moveDistance_spinBox")->setValue(10);
        QMetaObject::invokeMethod(&d, "on_m_cancelBtn_clicked");
    });
    QVERIFY(!none);
    QCOMPARE(track->m_attr.nMoveDistance, 250);
}

void TestMoveTrackDlg::pictureFromAFile()
{
    PageFixture f;
    QTemporaryDir dir;
    const QString png = dir.filePath("track.png");
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    QVERIFY(pixmap.save(png));
    // The upper-case suffix is deliberate: it tests that the file type is told apart regardless of
    // letter case.
    const QString vvg = dir.filePath("knob.VVG");
    QFile svg(vvg);
    QVERIFY(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10'/></svg>");
    // Closing flushes the text to disk before the dialog gets to read the file.
    svg.close();
    const QString text = dir.filePath("notes.txt");
    QFile other(text);
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("not a picture");
    other.close();

    moveTrackDlg d(nullptr, f.project, nullptr);
    QString answer;
    // The answerer reads answer by reference, so each pass of the loop sets a new reply without
    // installing another one. An empty string plays the cancelled dialog.
    VtlDialogs::setFileAnswerer([&](const VtlDialogs::FileRequest &) { return answer; });
    struct Case
    {
        QString file;
        int kind;
        QString path;
    };
    // A bitmap is kind 0, a vector picture (any letter case) kind 1; a cancelled dialog and
    // a file that is neither leave the picture as it was.
    const Case cases[] = {{png, 0, png}, {vvg, 1, vvg}, {QString(), 1, vvg}, {text, 1, vvg}};
    // The order of the cases matters: the last two expect kind 1 and the vector file only because
    // the second case chose it. The remembered path likewise moves only with an accepted picture.
    for (const Case &c : cases) {
        answer = c.file;
        QMetaObject::invokeMethod(d.generalPage(), "on_btn_picture_clicked");
        QCOMPARE(d.generalPage()->picture().nKind, c.kind);
        QCOMPARE(d.generalPage()->picture().sPath, c.path);
        QCOMPARE(f.project.lastPicturePath, c.path);
    }
    // Until OK the choice is read from the page; afterwards it must have reached the preview
    // item's attributes.
    pressOk(d);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.previewItem()->m_attr.picture.nKind, 1);
    QCOMPARE(d.previewItem()->m_attr.picture.sPath, vvg);
}

VTL_TEST_MAIN(TestMoveTrackDlg)
#include "tst_movetrackdlg.moc"
