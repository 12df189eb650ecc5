// A moving track made by its dialog, compiled, and touched in the runtime (virtual time):
// the place touched along the track becomes the value in its word.
#include "compiler/compilefixture.h"
#include "common/panelpixels.h"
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
    void markerStandsAtItsWord_data();
    void markerStandsAtItsWord();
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
    QCOMPARE(startup_init(), 1);
    QCOMPARE(load_project_intact(), 1);
    startup_start_kernel(1);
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

// The track's marker stands at its word's place along the track, whatever the word after it
// holds (another control's, here 0x7777): 0 at the start, the maximum at the end, a value
// past it at the end, the place in between in proportion. Maxima of one byte, of two, and the
// top of a word.
void TstSimMoveTrack::markerStandsAtItsWord_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("value");
    QTest::newRow("max 240, middle") << 240 << 120;
    QTest::newRow("max 1000, a quarter") << 1000 << 250;
    QTest::newRow("max 1000, one past it") << 1000 << 1001;
    QTest::newRow("max 65535, 40000") << 65535 << 40000;
}

void TstSimMoveTrack::markerStandsAtItsWord()
{
    QFETCH(int, max);
    QFETCH(int, value);
    CompileFixture f;
    VtlDrawScene *first = f.addScene(QStringLiteral("画面1"));
    const QColor blue(0, 0, 255);
    CompileFixture::addBackground(first, blue);
    std::unique_ptr<QGraphicsItem> made;
    {
        moveTrackDlg dialog(nullptr, f.project, nullptr);
        childSimMovetrack<QLineEdit>(dialog, "writeAddr_lineEdit")->setText("LW30");
        childSimMovetrack<QSpinBox>(dialog, "moveDistance_spinBox")->setValue(200);
        childSimMovetrack<QLineEdit>(dialog, "max_lineEdit")->setText(QString::number(max));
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
    QCOMPARE(startup_init(), 1);
    QCOMPARE(load_project_intact(), 1);
    startup_start_kernel(1);
    rt.memory.internal_words_w[31] = 0x7777;
    const uint32_t ground = display_color_to_pixel(uint16_t(((blue.red() >> 3) << 11) | ((blue.green() >> 2) << 5) | (blue.blue() >> 3)));
    // The marker's left edge: the first column of the track's rows not of the background.
    const auto left = [&]() {
        for (int x = box.left(); x < box.left() + box.width() + 240 && x < rt.display.W; ++x)
            for (int y = box.top(); y <= box.bottom(); ++y)
                if (PanelPixels::fb(x, y) != ground)
                    return x;
        return -1;
    };
    const auto at = [&](int v) {
        rt.memory.internal_words_w[30] = quint16(v);
        os_advance(400);
        return left();
    };
    const int start = at(0), end = at(max), here = at(value);
    QVERIFY2(start >= box.left() && start <= box.left() + 1, qPrintable(QString::number(start)));
    QVERIFY2(end - start >= 190 && end - start <= 240, qPrintable(QString::number(end - start)));
    const int expected = start + (end - start) * qMin(value, max) / max;
    QVERIFY2(qAbs(here - expected) <= 1, qPrintable(QStringLiteral("%1 for %2").arg(here).arg(expected)));
    QCOMPARE(int(rt.memory.internal_words_w[31]), 0x7777);
    rt_reset();
}

VTL_TEST_MAIN(TstSimMoveTrack)
#include "tst_sim_movetrack.moc"
