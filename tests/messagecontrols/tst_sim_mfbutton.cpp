// A multi-function button made by its dialog, compiled, and touched in the runtime (virtual
// time): its operations run in their order, the screen change last.
#include "common/panelfinger.h"
#include "compiler/compilefixture.h"
#include "common/testmain.h"
#include "controls/mfbutton/mfbtnitem.h"
#include "dialogs/mfbutton/mfbtndlg.h"

#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_state.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {


// Advances virtual time by 400 after the release, so all operations of the touched button have run
// before the caller compares memory.
void tapSimMfbutton(const QPoint &at)
{
    PanelFinger::touch(at.x(), at.y(), true);
    PanelFinger::touch(-1, -1, false);
    os_advance(400);
}

// Null unless a descendant has both this object name and type T; the names below must match the
// dialog's form.
template <typename T> T *childSimMfbutton(QWidget &w, const char *name) { return w.findChild<T *>(QLatin1String(name)); }

// setText alone does not emit editingFinished, so it is raised here for the edits whose entry is
// taken when the user leaves them.
void finishEdit(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    QMetaObject::invokeMethod(edit, "editingFinished");
}

// Fills an address record without the dialog: word with 21 gives LW21 with register index 1, bit
// with 11 gives LB11 with index 0.
PlcAddress internalSimMfbutton(bool word, int number)
{
    PlcAddress a;
    a.bWordAddr = word ? 1 : 0;
    a.nRegIndex = word ? 1 : 0;
    a.sRegName = word ? "LW" : "LB";
    a.sAddrNum = QString::number(number);
    a.sShowAddr = a.sRegName + a.sAddrNum;
    return a;
}

} // namespace

class TstSimMfButton : public QObject
{
    Q_OBJECT
private slots:
    void operationsRunInOrder();
};

void TstSimMfButton::operationsRunInOrder()
{
    CompileFixture f;
    VtlDrawScene *first = f.addScene(QStringLiteral("画面1"));
    CompileFixture::addBackground(first, QColor(0, 0, 255));
    VtlDrawScene *second = f.addScene(QStringLiteral("画面2"));
    CompileFixture::addBackground(second, QColor(0, 255, 0));

    // Set ON LB10, write 1234 into LW20, open 画面2: as the engineer fills the dialog.
    std::unique_ptr<QGraphicsItem> made;
    {
        MFBtnDlg dialog(nullptr, f.project, nullptr);
        finishEdit(childSimMfbutton<QLineEdit>(dialog, "edit_operatingAddr"), "LB10");
        childSimMfbutton<QLineEdit>(dialog, "edit_operatingAddr_2")->setText("LW20");
        childSimMfbutton<QPushButton>(dialog, "pushButton_word")->click();
        childSimMfbutton<QComboBox>(dialog, "comboBox_operateType_2")->setCurrentIndex(1);
        finishEdit(childSimMfbutton<QLineEdit>(dialog, "edit_value"), "1234");
        childSimMfbutton<QPushButton>(dialog, "pushButton_pic")->click();
        auto *names = childSimMfbutton<QComboBox>(dialog, "comboBox_ScreenIndex");
        // findText gives -1 for a missing name, which would leave no screen selected.
        names->setCurrentIndex(names->findText(QStringLiteral("画面2")));
        // Bit, word and screen entries were each taken; counted before accept, so a missed entry
        // fails here and not at the touch.
        QCOMPARE(dialog.operations().size(), 3);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        made.reset(dialog.takeResult());
    }
    auto *button = dynamic_cast<MfBtnItem *>(made.release());
    QVERIFY(button);
    first->addItem(button);
    button->setPos(50, 50);

    // Set ON then OFF LB11, write 5 then 7 into LW21: only the order leaves 0 and 7.
    auto *ordered = new MfBtnItem;
    // This button is built without the dialog, so it gets its default picture, one state text and
    // one state picture by hand.
    ordered->createDefaultPicture();
    ordered->stateTexts = {{StateText()}};
    StatePicture grey;
    grey.nKind = 3;
    grey.backColor = QColor(128, 128, 128);
    ordered->statePictures = {grey};
    MfBtnOperation on, off, five, seven;
    on.kind = off.kind = 1;
    on.bitAddress = off.bitAddress = internalSimMfbutton(false, 11);
    on.bitAction = 1;
    off.bitAction = 2;
    five.kind = seven.kind = 2;
    five.wordAddress = seven.wordAddress = internalSimMfbutton(true, 21);
    five.wordAction = seven.wordAction = 2;
    five.dataType = seven.dataType = 3;
    five.value = 5;
    seven.value = 7;
    // Swapping on and off would leave LB11 at 1, and swapping five and seven would leave 5 in
    // LW21, so each pair proves its own order.
    ordered->operationList = {on, off, five, seven};
    first->addItem(ordered);
    ordered->setPos(250, 50);

    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    // Scene positions serve directly as panel coordinates for the touches.
    const QPoint buttonAt = button->sceneBoundingRect().center().toPoint();
    const QPoint orderedAt = ordered->sceneBoundingRect().center().toPoint();

    rt_reset();
    os_set_virtual_time(1);
    sim_set_model(sim_model_by_name("RMX_043"));
    QCOMPARE(startup_init(), 1);
    QCOMPARE(load_project_intact(), 1);
    startup_start_kernel(1);
    os_advance(400);
    QCOMPARE(rt.sys.system_parameter[SP_CURRENT_SHEET], 0);

    // Touched first, because the other button leaves this screen, and the second screen holds only
    // a background.
    tapSimMfbutton(orderedAt);
    QCOMPARE(int(rt.memory.internal_words_w[21]), 7);
    QCOMPARE(int(rt.memory.internal_bits[11]), 0);
    QCOMPARE(rt.sys.system_parameter[SP_CURRENT_SHEET], 0);

    // The other button's targets are still 0, so the values after the next tap come from that tap
    // alone.
    QCOMPARE(int(rt.memory.internal_bits[10]), 0);
    QCOMPARE(int(rt.memory.internal_words_w[20]), 0);
    tapSimMfbutton(buttonAt);
    QCOMPARE(int(rt.memory.internal_bits[10]), 1);
    QCOMPARE(int(rt.memory.internal_words_w[20]), 1234);
    // Sheets count from 0 in the order the scenes were added, so 1 is the second screen.
    QCOMPARE(rt.sys.system_parameter[SP_CURRENT_SHEET], 1);
    rt_reset();
}

VTL_TEST_MAIN(TstSimMfButton)
#include "tst_sim_mfbutton.moc"
