// A drop-down list of four states made by its dialog, compiled, and chosen in the runtime
// (virtual time): the chosen state's value lands in its word.
#include "common/panelfinger.h"
#include "compiler/compilefixture.h"
#include "common/testmain.h"
#include "controls/dropdown/dropdownlistitem.h"
#include "dialogs/dropdown/dropdownlistdlg.h"

#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_state.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

namespace {

using PanelFinger::touch;

// Lifts with coordinates -1, -1, then advances virtual time by 400, so the runtime has acted on
// the touch before the caller reads its memory.
void tap(const QPoint &at)
{
    touch(at.x(), at.y(), true);
    touch(-1, -1, false);
    os_advance(400);
}

// Null unless a descendant has both this object name and type T, so the names below must match the
// dialog's form.
template <typename T> T *childSimDropdown(QWidget &w, const char *name) { return w.findChild<T *>(QLatin1String(name)); }

} // namespace

class TstSimDropDown : public QObject
{
    Q_OBJECT
private slots:
    void choiceWritesItsValue();
};

void TstSimDropDown::choiceWritesItsValue()
{
    CompileFixture f;
    VtlDrawScene *first = f.addScene(QStringLiteral("画面1"));
    CompileFixture::addBackground(first, QColor(0, 0, 255));

    std::unique_ptr<QGraphicsItem> made;
    {
        // The inner scope ends the dialog before the item is used; takeResult hands the item to
        // made, which outlives it.
        DropDownListDlg dialog(nullptr, f.project, nullptr);
        childSimDropdown<QLineEdit>(dialog, "edit_operatingAddr")->setText("LW40");
        childSimDropdown<QSpinBox>(dialog, "spinBox")->setValue(4);
        auto *table = childSimDropdown<QTableWidget>(dialog, "tableWidget");
        const int values[] = {5, 150, 300, 4000};
        for (int row = 0; row < 4; ++row) {
            table->setCurrentCell(row, 1);
            // The editor is fetched again for each row, after the current cell has moved.
            QLineEdit *editor = dialog.editor();
            QVERIFY(editor);
            editor->setText(QString::number(values[row]));
            // setText does not emit editingFinished, so the signal is raised by hand as if the
            // user had left the cell.
            QMetaObject::invokeMethod(editor, "editingFinished");
        }
        QMetaObject::invokeMethod(&dialog, "on_m_okBtn_clicked");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        made.reset(dialog.takeResult());
    }
    auto *list = dynamic_cast<DropDownListItem *>(made.release());
    QVERIFY(list);
    QCOMPARE(list->stateCount, 4);
    first->addItem(list);
    list->setPos(100, 60);

    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    const QRect box = list->sceneBoundingRect().toAlignedRect();

    rt_reset();
    os_set_virtual_time(1);
    sim_set_model(sim_model_by_name("RMX_043"));
    QCOMPARE(startup_init(), 1);
    QCOMPARE(load_project_intact(), 1);
    startup_start_kernel(1);
    os_advance(400);
    // Zero before the first tap, so the 300 below can only come from the choice.
    QCOMPARE(int(rt.memory.internal_words_w[40]), 0);

    // Open the list, then pick its third entry, each entry as high as the box.
    const int x = box.center().x();
    const int rowHeight = box.height();
    tap(QPoint(x, box.center().y()));
    // QRect's bottom() is the last row inside the box, hence the + 1. For a box 30 high with
    // bottom 89, the middle of entry 2 is 89 + 1 + 60 + 15 = 165.
    tap(QPoint(x, box.bottom() + 1 + 2 * rowHeight + rowHeight / 2));
    QCOMPARE(int(rt.memory.internal_words_w[40]), 300);

    // The pick has closed the list, so it is opened again before the fourth entry is touched.
    tap(QPoint(x, box.center().y()));
    tap(QPoint(x, box.bottom() + 1 + 3 * rowHeight + rowHeight / 2));
    QCOMPARE(int(rt.memory.internal_words_w[40]), 4000);
    rt_reset();
}

VTL_TEST_MAIN(TstSimDropDown)
#include "tst_sim_dropdown.moc"
