// A moving track made by its dialog, compiled, and touched in the runtime (virtual time):
// the place touched along the track becomes the value in its word.
#include "compiler/compilefixture.h"
#include "common/testmain.h"
#include "controls/movetrack/movetrackitem.h"
#include "dialogs/movetrack/movetrackdlg.h"
#include "items/itempropertyeditor.h"

#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_state.h"

#include <QLineEdit>
#include <QSpinBox>

namespace {

void tapSimMovetrack(const QPoint &at)
{
    gui_pointer_state down = {at.x(), at.y(), 1};
    gui_store_pointer(&down);
    os_advance(25);
    gui_pointer_state up = {-1, -1, 0};
    gui_store_pointer(&up);
    os_advance(400);
}

template <typename T> T *childSimMovetrack(QWidget &w, const char *name) { return w.findChild<T *>(QLatin1String(name)); }

} // namespace

class TstSimMoveTrack : public QObject
{
    Q_OBJECT
private slots:
    void touchWritesThePlace();
};

void TstSimMoveTrack::touchWritesThePlace()
{
    CompileFixture f;
    VtlDrawScene *first = f.addScene(QStringLiteral("画面1"));
    CompileFixture::addBackground(first, QColor(0, 0, 255));

    std::unique_ptr<QGraphicsItem> made;
    {
        moveTrackDlg dialog(nullptr, f.project, nullptr);
        childSimMovetrack<QLineEdit>(dialog, "writeAddr_lineEdit")->setText("LW30");
        childSimMovetrack<QSpinBox>(dialog, "moveDistance_spinBox")->setValue(200);
        childSimMovetrack<QLineEdit>(dialog, "max_lineEdit")->setText("240");
        QMetaObject::invokeMethod(&dialog, "on_m_okBtn_clicked");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        made.reset(dialog.previewItem()->Clone());
    }
    auto *track = dynamic_cast<moveTrackItem *>(made.release());
    QVERIFY(track);
    first->addItem(track);
    ItemPropertyEditor(track).setWidth(40);
    ItemPropertyEditor(track).setHeight(40);
    track->setPos(track->pos() + QPointF(100, 60) - track->sceneBoundingRect().topLeft());

    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    const QRect box = track->sceneBoundingRect().toAlignedRect();

    rt_reset();
    os_set_virtual_time(1);
    sim_set_model(sim_model_by_name("RMX_043"));
    QCOMPARE(runtime_init(), 1);
    QCOMPARE(project_intact(), 1);
    start_kernel(1);
    os_advance(400);
    QCOMPARE(int(rt.memory.internal_words_w[30]), 0);

    // To the right: the track spans the control and the 200 pixels after it, 0 to 240.
    const int span = box.width() + 200;
    for (int along : {120, 30, 220}) {
        tapSimMovetrack(QPoint(box.left() + along, box.center().y()));
        QCOMPARE(int(rt.memory.internal_words_w[30]), 240 * along / span);
    }
    // Beyond the track nothing is written.
    tapSimMovetrack(QPoint(box.left() + span + 20, box.center().y()));
    QCOMPARE(int(rt.memory.internal_words_w[30]), 240 * 220 / span);
    rt_reset();
}

VTL_TEST_MAIN(TstSimMoveTrack)
#include "tst_sim_movetrack.moc"
