// A message display made by its dialog with its defaults (static text, scroll speed 5) shows the
// text of its state in the runtime from the first screen on, before its word ever changes.
#include "compiler/compilefixture.h"
#include "common/panelpixels.h"
#include "common/testmain.h"
#include "controls/messagedisplay/messageshowattr.h"
#include "dialogs/messagedisplay/qmessageshow.h"

#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_display.h"
#include "simulator/runtime/rt_state.h"

class TstSimMsgDisplay : public QObject
{
    Q_OBJECT
private slots:
    void staticTextShownAtOnce();
};

void TstSimMsgDisplay::staticTextShownAtOnce()
{
    CompileFixture f;
    QVERIFY(f.env.copyFromProgramDir(QStringLiteral("Firmware/HZ.bin")));  // the panel's text font
    VtlDrawScene *first = f.addScene(QStringLiteral("画面1"));
    CompileFixture::addBackground(first, QColor(0, 0, 255));

    std::unique_ptr<QGraphicsItem> made;
    {
        qMessageShow dialog(nullptr, f.project, 0, nullptr);
        QMetaObject::invokeMethod(&dialog, "on_accept_clicked");
        made.reset(dialog.takeResult());
    }
    auto *display = dynamic_cast<QMessageShowAttr *>(made.release());
    QVERIFY(display);
    QCOMPARE(display->nMoveDirection, 0);
    QVERIFY(display->nMoveSpeed > 1);
    first->addItem(display);
    display->setPos(100, 60);

    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    const QRect box = display->sceneBoundingRect().toAlignedRect();

    rt_reset();
    os_set_virtual_time(1);
    sim_set_model(sim_model_by_name("RMX_043"));
    QCOMPARE(startup_init(), 1);
    QCOMPARE(load_project_intact(), 1);
    startup_start_kernel(1);
    os_advance(2000);

    // The default text colour is black; the display's own face is not.
    const uint32_t black = display_color_to_pixel(0);
    const int inked = PanelPixels::count_pixels(box.left(), box.top(), box.right(), box.bottom(), black);
    QVERIFY2(inked > 5, qPrintable(QString::number(inked)));
    rt_reset();
}

VTL_TEST_MAIN(TstSimMsgDisplay)
#include "tst_sim_msgdisplay.moc"
