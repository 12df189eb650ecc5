// An X-Y trend made by its dialog, compiled and run: the runtime draws nothing of the curve
// until the trigger bit is on, then a line through the X-Y pairs read from internal words.
#include "compiler/compilefixture.h"
#include "common/panelpixels.h"
#include "common/testmain.h"
#include "controls/xytrend/xytrend.h"
#include "dialogs/trend/xytrenddlg.h"
#include "dialogs/trend/xytrendgendlg.h"

#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_state.h"

#include <QLineEdit>

#include <memory>

class TstSimXYTrend : public QObject
{
    Q_OBJECT
private slots:
    void curveFollowsTheReadWords();
};

namespace {
using PanelPixels::fb;

int countOfSimXytrend(const QRect &r, uint32_t pixel)
{
    return PanelPixels::count_pixels(r.left(), r.top(), r.right(), r.bottom(), pixel);
}

bool near(const QPoint &p, uint32_t pixel)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (fb(p.x() + dx, p.y() + dy) == pixel)
                return true;
    return false;
}
} // namespace

void TstSimXYTrend::curveFollowsTheReadWords()
{
    CompileFixture f;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    CompileFixture::addBackground(scene, QColor(0, 0, 255));

    std::unique_ptr<XYtrend> built;
    {
        XYTrendDlg dialog(nullptr, f.project, nullptr);
        dialog.channelPage()->findChild<QLineEdit *>(QStringLiteral("LE_TriggerAddr"))->setText(QStringLiteral("LB5"));
        dialog.channelPage()->findChild<QLineEdit *>(QStringLiteral("LE_ReadAddr"))->setText(QStringLiteral("LW40"));
        dialog.on_accept_clicked();
        built.reset(dialog.takeResult());
    }
    QVERIFY(built);
    auto *trend = static_cast<XYtrend *>(built->Clone());
    QVERIFY(trend);
    scene->addItem(trend);
    trend->setPos(40, 20);
    const QRect box = trend->sceneBoundingRect().toAlignedRect();
    // The plot area the record carries: the chart's fixed fractions of the box.
    const QRectF plot(box.x() + 0.15 * box.width(), box.y() + 0.08 * box.height(), 0.775 * box.width(),
                      0.76 * box.height());

    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));

    rt_reset();
    os_set_virtual_time(1);
    sim_set_model(sim_model_by_name("RMX_043"));
    QCOMPARE(startup_init(), 1);
    QCOMPARE(load_project_intact(), 1);
    startup_start_kernel(1);
    os_advance(400);
    QCOMPARE(rt.screens.control[0].kind, 40);
    QCOMPARE(rt.services.curve_count, 1);
    const uint32_t red = display_color_to_pixel(0xF800);
    // The compiled picture carries no sample pens.
    QCOMPARE(countOfSimXytrend(box, red), 0);

    rt.memory.internal_words_w[40] = 250; // X
    rt.memory.internal_words_w[41] = 250; // Y
    os_advance(600);
    QCOMPARE(countOfSimXytrend(box, red), 0); // the trigger is still off

    rt.memory.internal_bits[5] = 1;
    os_advance(1500);
    rt.memory.internal_words_w[40] = 750;
    rt.memory.internal_words_w[41] = 750;
    os_advance(1500);
    QVERIFY(countOfSimXytrend(box, red) > 20);
    // The line runs from a quarter to three quarters of both scales: through the plot's centre.
    QVERIFY(near(plot.center().toPoint(), red));
    QVERIFY(!near(QPoint(int(plot.left() + 0.1 * plot.width()), int(plot.top() + 0.1 * plot.height())), red));
    rt_reset();
}

VTL_TEST_MAIN(TstSimXYTrend)
#include "tst_sim_xytrend.moc"
