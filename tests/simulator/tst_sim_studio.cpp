// The studio and the simulator end to end: the studio compiles a project with a real switch
// into the program folder, and the runtime started there loads it (no damaged-project
// screen), and a touch on the switch sets its bit and changes the pixels of its lamp.
#include "compiler/compilefixture.h"
#include "controls/switch/switchitem.h"
#include "core/projectinfo.h"

#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_state.h"

class TstSimStudio : public QObject
{
    Q_OBJECT

private slots:
    void compiledSwitchRunsInTheSimulator();
};

namespace {

uint32_t fb(int x, int y) { return rt.display.frame_buffer[y * rt.display.W + x]; }

QVector<uint32_t> area(int x, int y, int w, int h)
{
    QVector<uint32_t> out;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            out << fb(i, j);
    return out;
}

void touch(int x, int y, bool down)
{
    gui_pointer_state p = {x, y, uint8_t(down ? 1 : 0)};
    gui_store_pointer(&p);
    os_advance(25);
}

// A bit switch (alternate) that shows its bit, or an indicator lamp of the same bit.
SwitchItem *lampSwitch(bool lampOnly)
{
    auto *s = new SwitchItem;
    s->createDefaultPicture();
    BitOperation bit;
    bit.addrWrite.sShowAddr = QStringLiteral("LB10");
    bit.addrWrite.sAddrNum = QStringLiteral("10");
    bit.nOperation = 3;  // alternate
    if (lampOnly)
        s->setIndicatorMode();
    else
        s->setBitOperation(bit);
    MonitorParams monitor;
    monitor.nMode = 1;
    monitor.bSameAsOperation = true;
    monitor.addrMonitor = bit.addrWrite;
    monitor.nStateCount = 2;
    s->setMonitorParams(monitor);
    QVector<QVector<StateText>> texts(2);
    QVector<StatePicture> pictures(2);
    const char *labels[2] = {"OFF", "ON"};
    for (int i = 0; i < 2; ++i) {
        StateText t;
        t.sText = QString::fromLatin1(labels[i]);
        t.nPixelSize = 24;
        t.color = i ? QColor(255, 0, 0) : QColor(255, 255, 255);
        texts[i] = {t};
        pictures[i].nKind = 3;
        pictures[i].backColor = i ? QColor(0, 255, 0) : QColor(128, 128, 128);
    }
    s->setStateAppearance(false, texts, pictures);
    s->changeState(0, 0);
    return s;
}

} // namespace

void TstSimStudio::compiledSwitchRunsInTheSimulator()
{
    CompileFixture f;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    CompileFixture::addBackground(scene, QColor(0, 0, 255));
    SwitchItem *s = lampSwitch(false);
    scene->addItem(s);
    s->setPos(100, 50);
    SwitchItem *lamp = lampSwitch(true);
    scene->addItem(lamp);
    lamp->setPos(300, 50);
    // A saved project: its file is the archive the compile packs for the panel.
    ProjectInfo info;
    info.sProjectFolder = f.env.programFolder() + QLatin1Char('/');
    info.sProjectName = QStringLiteral("plant");
    f.w.projectInfo = &info;
    QVERIFY(f.w.saveProject());
    QVERIFY(f.compile());
    f.w.projectInfo = nullptr;
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    const QRect r = s->sceneBoundingRect().toAlignedRect();
    const QRect l = lamp->sceneBoundingRect().toAlignedRect();
    // The Xvfb run (scripts/sim_xvfb_switch.sh) takes this compiled folder.
    const QString keep = qEnvironmentVariable("VTL_KEEP_COMPILE");
    if (!keep.isEmpty()) {
        QDir().mkpath(keep);
        for (const QFileInfo &file : QDir(f.env.path(QStringLiteral("compile"))).entryInfoList(QDir::Files)) {
            QFile::remove(keep + QLatin1Char('/') + file.fileName());
            QVERIFY(QFile::copy(file.filePath(), keep + QLatin1Char('/') + file.fileName()));
        }
    }

    // The runtime in the same program folder.
    rt_reset();
    os_set_virtual_time(1);
    sim_set_model(sim_model_by_name("RMX_043"));
    QCOMPARE(project_present(), 1);
    QCOMPARE(runtime_init(), 1);
    QCOMPARE(project_intact(), 1);
    start_kernel(1);
    os_advance(400);
    QCOMPARE(rt.sys.system_parameter[SP_SCREEN_COUNT], 1);
    QCOMPARE(rt.screens.control[0].kind, 10);
    QCOMPARE(fb(5, 5), lcd_color_to_pixel(0x001F));  // the background, not the no-project screen

    const QVector<uint32_t> before = area(r.x(), r.y(), r.width(), r.height());
    const QVector<uint32_t> lampBefore = area(l.x(), l.y(), l.width(), l.height());
    QCOMPARE(rt.memory.internal_bits[10], 0);
    touch(r.center().x(), r.center().y(), true);
    touch(-1, -1, false);
    os_advance(400);
    QCOMPARE(rt.memory.internal_bits[10], 1);
    const QVector<uint32_t> after = area(r.x(), r.y(), r.width(), r.height());
    QVERIFY(before != after);
    // the lamp elsewhere reads the bit from internal memory
    QVERIFY(area(l.x(), l.y(), l.width(), l.height()) != lampBefore);
    // and back
    touch(r.center().x(), r.center().y(), true);
    touch(-1, -1, false);
    os_advance(400);
    QCOMPARE(rt.memory.internal_bits[10], 0);
    QCOMPARE(area(r.x(), r.y(), r.width(), r.height()), before);
    QCOMPARE(area(l.x(), l.y(), l.width(), l.height()), lampBefore);
    rt_reset();
}

QTEST_MAIN(TstSimStudio)
#include "tst_sim_studio.moc"
