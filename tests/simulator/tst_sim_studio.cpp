// The studio and the simulator end to end, with no main window: a project with a real switch
// and a lamp is saved and opened again into a second project, which compiles into the
// program folder; the runtime started there loads it (no damaged-project screen), and a
// touch on the switch sets its bit and changes the pixels of its lamp; a
// number display, a meter and a trend compiled the same way load, and the display reads
// its word as the runtime counts the words of its data type; a number input made by its
// property dialog shows its word with the decimals entered there; changed words of fifty
// number displays reach the frame the shell presents; a project with more control records
// than the panel holds is refused by its compile, which names the count and the limit; the
// user's project (common/userproject.h) polls each of its two PLC links on its own port.
#include "common/panelfinger.h"
#include "common/panelpixels.h"
#include "compiler/compilefixture.h"
#include "common/userprojectfixture.h"
#include "common/gridcontrols.h"
#include "common/testmain.h"
#include "controls/chart/chartitem.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/switch/switchitem.h"
#include "controls/trend/trendattr.h"
#include "controls/messagedisplay/messageshowattr.h"
#include "controls/movetrack/movetrackitem.h"
#include "dialogs/alarmdisplay/alarmlistdlg.h"
#include "dialogs/messagedisplay/qmessageshow.h"
#include "dialogs/movetrack/movetrackdlg.h"
#include "items/itempropertyeditor.h"
#include "core/projectinfo.h"
#include "core/vtldialogs.h"
#include "dialogs/datadisplay/qvaluedlg.h"
#include "dialogs/datadisplay/qvaluepages.h"
#include "format/datadisplay.h"
#include "items/qelipseitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "project/projectfile.h"

#include "simulator/kernel/os_kernel.h"
#include "simulator/kit/gui.h"
#include "simulator/runtime/rt_bytes.h"
#include "simulator/runtime/rt_polling.h"
#include "simulator/runtime/rt_display.h"
#include "simulator/runtime/rt_keypad.h"
#include "simulator/runtime/rt_setup.h"
#include "simulator/runtime/rt_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>

#include <algorithm>
#include <memory>
#include <cstring>

class TstSimStudio : public QObject
{
    Q_OBJECT

private slots:
    void compiledSwitchRunsInTheSimulator();
    void compiledDataControlsRunInTheSimulator();
    void dialogNumberInputShowsItsDecimals();
    void dialogNumberDisplayShowsItsPicture();
    void changedWordsReachThePublishedFrame();
    void numberDisplayPaintsOnlyWhereItsDigitsChanged();
    void highestAuthorityPasswordLogsIn();
    void wordSwitchKeypadOffersItsLimitsInDecimals();
    void solidScreenBackgroundIsShown();
    void trendNeverPaintsOverTheKeypadAboveIt();
    void operatorRoadRunsInTheSimulator_data();
    void operatorRoadRunsInTheSimulator();
    void incompleteFolderAsksForADownload_data();
    void incompleteFolderAsksForADownload();
    void projectBeyondThePanelsControlAreaIsRefused_data();
    void projectBeyondThePanelsControlAreaIsRefused();
    void userProjectPollsEachLinkOnItsOwnPort();
};

namespace {

using PanelPixels::fb;

QVector<uint32_t> area(int x, int y, int w, int h)
{
    QVector<uint32_t> out;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            out << fb(i, j);
    return out;
}

// An area as the 8-bit red, green and blue bytes a screenshot of the real window gives, for
// the Xvfb run to compare with.
void keepPicture(const QString &keep, const QString &name, const QVector<uint32_t> &pixels)
{
    if (keep.isEmpty())
        return;
    QByteArray bytes;
    for (uint32_t v : pixels)
        bytes.append(char((v >> 16) & 0xFF)).append(char((v >> 8) & 0xFF)).append(char(v & 0xFF));
    const QString folder = QDir(keep).absoluteFilePath(QStringLiteral("../expected"));
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name + QStringLiteral(".rgb"));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// VTL_KEEP_COMPILE names a folder that receives compile/ for a run on a real display.
bool keepCompiled(CompileFixture &f, const QString &keep)
{
    if (keep.isEmpty())
        return true;
    QDir().mkpath(keep);
    for (const QFileInfo &file : QDir(f.env.path(QStringLiteral("compile"))).entryInfoList(QDir::Files)) {
        QFile::remove(keep + QLatin1Char('/') + file.fileName());
        if (!QFile::copy(file.filePath(), keep + QLatin1Char('/') + file.fileName()))
            return false;
    }
    return true;
}

// The runtime in the program folder of the compile, in virtual time, settled on its screen.
bool startRuntime()
{
    rt_reset();
    os_set_virtual_time(1);
    sim_set_model(sim_model_by_name("RMX_043"));
    if (startup_init() != 1)
        return false;
    startup_start_kernel(1);
    os_advance(400);
    return true;
}

using PanelFinger::touch;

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

PlcAddress internalWord(int n)
{
    PlcAddress a;
    a.sRegName = QStringLiteral("LW");
    a.bWordAddr = 1;
    a.sAddrNum = QString::number(n);
    a.sShowAddr = QStringLiteral("LW%1").arg(n);
    return a;
}

// A number display of a word, as the dialog leaves it: black digits on white.
DataDisplayItem *numberDisplay(int word, const QSizeF &size, qint16 type, qint16 digits)
{
    auto *d = new DataDisplayItem;
    auto *back = new QRectItem(QRectF(QPointF(0, 0), size), nullptr);
    back->setName(QStringLiteral("1000"));
    back->setBackColor(QColor(255, 255, 255));
    back->setLineType(0);
    auto *text = new QSimpleTextItem(QRectF(QPointF(0, 0), size), QStringLiteral("0"));
    text->setName(QStringLiteral("mText"));
    text->setFrameVisible(false);
    d->addToGroup(back);
    d->addToGroup(text);
    d->mPictureItem = back;
    d->mTextItem = text;
    NumericParams n;
    n.addrMonitor = internalWord(word);
    n.sMonitorAddr = n.addrMonitor.sShowAddr;
    n.nDataType = type;
    n.nTotalDigits = digits;
    n.sValueColor = QStringLiteral("0+0+0");
    n.sValueBackColor = QStringLiteral("255+255+255");
    n.sHighColor = n.sLowColor = n.sValueBackColor;
    d->setNumericParams(n);
    return d;
}

} // namespace

void TstSimStudio::compiledDataControlsRunInTheSimulator()
{
    CompileFixture f;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    CompileFixture::addBackground(scene, QColor(0, 0, 255));
    DataDisplayItem *number = numberDisplay(20, QSizeF(120, 40), DD_TYPE_BIN16, 8);
    scene->addItem(number);
    number->setPos(10, 10);

    auto *meter = new ChartItem;
    auto *dial = new QElipseItem(QRectF(200, 10, 100, 100));
    dial->setName(QStringLiteral("mMeterCircle"));
    dial->setBackColor(Qt::white);
    meter->addToGroup(dial);
    meter->nChartType = 2;
    MeterParams m;
    m.addrMonitor = internalWord(30);
    m.nDataType = 0;
    m.dMax = 100;
    m.nSpanAngle = 180;
    m.nDirection = 8;
    m.sScaleColor = QStringLiteral("255+0+0");
    meter->setMeterParams(m);
    scene->addItem(meter);

    auto *trend = new QTrendAttr;
    auto *plot = new QRectItem(QRectF(10, 120, 200, 100), nullptr);
    plot->setName(QStringLiteral("backRect"));
    trend->addToGroup(plot);
    trend->m_ReadAddr = internalWord(40);
    trend->m_DataType = 2;
    trend->m_ChannelCount = 2;
    trend->m_Channels = {TrendChannel(), TrendChannel()};
    scene->addItem(trend);

    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));

    QVERIFY(startRuntime());
    QCOMPARE(load_project_intact(), 1);
    QList<int> kinds;
    for (int i = 0; i < 3; ++i)
        kinds << rt.screens.control[i].kind;
    std::sort(kinds.begin(), kinds.end());
    QCOMPARE(kinds, QList<int>({11, 12, 113}));
    QCOMPARE(rt.services.curve_count, 1);

    int slot = 0;
    while (rt.screens.control[slot].kind != 12)
        ++slot;
    // One word: the word after it does not reach the value.
    rt.memory.internal_words_w[20] = 5;
    rt.memory.internal_words_w[21] = 0xFFFF;
    os_advance(400);
    double value = 0;
    memcpy(&value, rt.screens.control[slot].rec + CTL_NUM_MONITOR_ADDR + CADDR_VALUE, sizeof value);
    QCOMPARE(value, 5.0);

    // The trend's unsigned 16-bit type: the curve record's type byte (file byte 2) is the
    // runtime's code 0, so 0xFFFF samples as 65535, not as -1.
    QFile curve(f.env.path(QStringLiteral("compile/Curve.dat")));
    QVERIFY(curve.open(QIODevice::ReadOnly));
    QCOMPARE(int(curve.readAll().at(2)), 0);
    // The runtime reads an internal-memory curve again by itself.
    rt.memory.internal_words_w[40] = 0xFFFF;
    os_advance(400);
    float sample = 0;
    memcpy(&sample, rt.services.curve_samples[0][0], sizeof sample);
    QCOMPARE(sample, 65535.0f);
    rt_reset();
}

// A screen's own solid colour (no shape over it) is drawn into its compiled picture and
// shown by the runtime; a gradient is too, from one colour to the other.
void TstSimStudio::solidScreenBackgroundIsShown()
{
    CompileFixture f;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    scene->backgroundMode = 0;
    scene->fillPattern = 0;     // a screen's first pattern: solid
    scene->backColor = QColor(255, 0, 0);
    scene->frontColor = QColor(0, 0, 255);
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    QVERIFY(startRuntime());
    QCOMPARE(load_project_intact(), 1);
    for (const QPoint &p : {QPoint(5, 5), QPoint(240, 136), QPoint(470, 265)}) {
        const uint32_t v = fb(p.x(), p.y());
        const int r = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, b = v & 0xFF;
        QVERIFY2(r >= 0xE0 && g < 0x20 && b < 0x20, qPrintable(QString::number(v, 16)));
    }
    rt_reset();
}

void TstSimStudio::dialogNumberInputShowsItsDecimals()
{
    CompileFixture f;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    CompileFixture::addBackground(scene, QColor(0, 0, 255));
    std::unique_ptr<QGraphicsItem> made;
    {
        QValueDlg dialog(nullptr, f.project);
        QValueBaseDlg *base = dialog.basePage();
        base->monitorEdit->setText(QStringLiteral("LW100"));
        base->allowInputCheck->setChecked(true);
        base->inputMinEdit->setText(QStringLiteral("0"));
        base->inputMaxEdit->setText(QStringLiteral("100"));
        dialog.formatPage()->digitsSpin->setValue(5);
        dialog.formatPage()->decimalsSpin->setValue(2);
        dialog.confyButton();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        made.reset(dialog.takeResult());
    }
    auto *number = dynamic_cast<DataDisplayItem *>(made.release());
    QVERIFY(number);
    scene->addItem(number);
    number->setPos(20, 20);
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));

    QVERIFY(startRuntime());
    int slot = 0;
    while (slot < 8 && rt.screens.control[slot].kind != 12)
        ++slot;
    QVERIFY(slot < 8);
    rt.memory.internal_words_w[100] = 1234;
    os_advance(400);
    QCOMPARE(QString::fromLatin1(gui_button_get_text(rt.screens.painter.window[slot])).trimmed(), QStringLiteral("12.34"));
    rt_reset();
}

// A background picture chosen in the dialog shows behind the number on the panel.
void TstSimStudio::dialogNumberDisplayShowsItsPicture()
{
    CompileFixture f;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    CompileFixture::addBackground(scene, QColor(0, 0, 255));
    const QString picture = f.env.path(QStringLiteral("red.png"));
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    QVERIFY(red.save(picture));
    std::unique_ptr<QGraphicsItem> made;
    {
        QValueDlg dialog(nullptr, f.project);
        dialog.basePage()->monitorEdit->setText(QStringLiteral("LW100"));
        dialog.addPicture(0, picture);
        dialog.confyButton();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        made.reset(dialog.takeResult());
    }
    auto *number = dynamic_cast<DataDisplayItem *>(made.release());
    QVERIFY(number);
    scene->addItem(number);
    number->setPos(20, 20);
    QRect box;
    for (QGraphicsItem *child : number->childItems())
        if (child == number->mTextItem)
            box = child->sceneBoundingRect().toAlignedRect();
    QVERIFY(box.width() > 10 && box.height() > 10);
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));

    QVERIFY(startRuntime());
    QCOMPARE(fb(box.x() + 4, box.y() + 4), display_color_to_pixel(0xF800));
    QCOMPARE(fb(box.right() - 4, box.bottom() - 4), display_color_to_pixel(0xF800));
    rt_reset();
}

void TstSimStudio::compiledSwitchRunsInTheSimulator()
{
    CompileFixture f;
    QVERIFY(f.env.copyFromProgramDir(QStringLiteral("model.dat")));
    const QString file = f.env.path(QStringLiteral("plant.sm"));
    {
        // Made, edited and saved as a document of its own.
        Project original;
        original.systemParams = new SystemParams(f.params);
        original.systemSettings = new SystemSettings(f.settings);
        original.projectInfo = new ProjectInfo;
        original.projectInfo->sProjectName = QStringLiteral("plant");
        original.noProject = false;
        auto *scene = new VtlDrawScene;
        scene->sceneName = QStringLiteral("画面1");
        scene->sceneNumber = QStringLiteral("000");
        scene->setScreenRect(QRectF(0, 0, 480, 272));
        original.addScene(scene);
        // A shape of the project's own, which the file keeps.
        auto *back = new QRectItem(QRectF(0, 0, 480, 272), nullptr);
        back->setBackColor(QColor(0, 0, 255));
        back->setLineType(0);
        scene->addItem(back);
        SwitchItem *made = lampSwitch(false);
        scene->addItem(made);
        made->setPos(100, 50);
        SwitchItem *madeLamp = lampSwitch(true);
        scene->addItem(madeLamp);
        madeLamp->setPos(300, 50);
        QVERIFY(ProjectFile::write(original, file, 1));
    }
    // The compile's project is a second one, opened from that file.
    QVERIFY(ProjectFile::read(f.project, file));
    QCOMPARE(f.project.sceneList.size(), 1);
    QList<SwitchItem *> switches;
    for (QGraphicsItem *item : f.project.sceneList.first()->topLevelItems()) {
        if (auto *sw = dynamic_cast<SwitchItem *>(item))
            switches << sw;
    }
    QCOMPARE(switches.size(), 2);
    // By where each stands on the screen: an opened item may hold its place in its parts.
    std::sort(switches.begin(), switches.end(), [](SwitchItem *a, SwitchItem *b) {
        return a->sceneBoundingRect().left() < b->sceneBoundingRect().left();
    });
    SwitchItem *s = switches.at(0);
    SwitchItem *lamp = switches.at(1);
    f.project.saved = true;
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    const QRect r = s->sceneBoundingRect().toAlignedRect();
    const QRect l = lamp->sceneBoundingRect().toAlignedRect();
    // The Xvfb run (scripts/sim_xvfb_switch.sh) takes this compiled folder.
    const QString keep = qEnvironmentVariable("VTL_KEEP_COMPILE");
    QVERIFY(keepCompiled(f, keep));

    // The runtime in the same program folder.
    rt_reset();
    os_set_virtual_time(1);
    sim_set_model(sim_model_by_name("RMX_043"));
    QCOMPARE(load_project_present(), 1);
    QCOMPARE(startup_init(), 1);
    QCOMPARE(load_project_intact(), 1);
    startup_start_kernel(1);
    os_advance(400);
    QCOMPARE(rt.sys.system_parameter[SP_SCREEN_COUNT], 1);
    QCOMPARE(rt.screens.control[0].kind, 10);
    QCOMPARE(fb(5, 5), display_color_to_pixel(0x001F));  // the background, not the no-project screen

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
    const QVector<uint32_t> lampAfter = area(l.x(), l.y(), l.width(), l.height());
    QVERIFY(lampAfter != lampBefore);
    keepPicture(keep, QStringLiteral("switch_off"), before);
    keepPicture(keep, QStringLiteral("switch_on"), after);
    keepPicture(keep, QStringLiteral("lamp_off"), lampBefore);
    keepPicture(keep, QStringLiteral("lamp_on"), lampAfter);
    // and back
    touch(r.center().x(), r.center().y(), true);
    touch(-1, -1, false);
    os_advance(400);
    QCOMPARE(rt.memory.internal_bits[10], 0);
    QCOMPARE(area(r.x(), r.y(), r.width(), r.height()), before);
    QCOMPARE(area(l.x(), l.y(), l.width(), l.height()), lampBefore);
    rt_reset();
}

namespace {

// The panel frame as the shell copies it: the published buffer, not the one being drawn.
QVector<uint32_t> frontArea(const QRect &r)
{
    int w = 0, h = 0;
    display_front_size(&w, &h);
    QVector<uint32_t> front(w * h);
    display_copy_front(front.data(), w, w, h);
    QVector<uint32_t> out;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            out << front[y * w + x];
    return out;
}

QRect controlRect(int slot)
{
    const runtime_control &c = rt.screens.control[slot];
    return QRect(ctl_u16(c, CTL_X), ctl_u16(c, CTL_Y), ctl_u16(c, CTL_WIDTH), ctl_u16(c, CTL_HEIGHT));
}

} // namespace

// Fifty number displays of LW100..LW149, small fields of 16-pixel digits: the folder the
// simulator's CPU benchmark runs (scripts/bench_sim_changing.sh). Changed words reach the
// published frame, the one the shell presents, by the runtime's own cadence (the request
// dispatcher's paint pass every 100 ticks sets the digits, the UI task's next round draws
// them) and in the very tick they are drawn, so the shell's 30 ms copy never waits on a
// drawn frame; at rest nothing is published.
void TstSimStudio::changedWordsReachThePublishedFrame()
{
    const int first = 100, displays = 50;
    CompileFixture f;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    CompileFixture::addBackground(scene, QColor(0, 0, 255));
    for (int i = 0; i < displays; ++i) {
        DataDisplayItem *d = numberDisplay(first + i, QSizeF(88, 22), DD_TYPE_U16, 5);
        scene->addItem(d);
        d->setPos(4 + (i % 5) * 95, 4 + (i / 5) * 26);
    }
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    const QString keep = qEnvironmentVariable("VTL_KEEP_COMPILE");
    QVERIFY(keepCompiled(f, keep));
    if (!keep.isEmpty()) {
        // The benchmark changes the words from outside the program, at this offset of LW0 in
        // the runtime's state block (the same library and headers build the program).
        QFile offset(QDir(keep).absoluteFilePath(QStringLiteral("../lw0_offset")));
        QVERIFY(offset.open(QIODevice::WriteOnly));
        offset.write(QByteArray::number(qint64((const char *)rt.memory.internal_words_w - (const char *)&rt)));
    }

    QVERIFY(startRuntime());
    QVector<int> slotOf(displays, -1);
    for (int s = 0; s < CONTROL_SLOTS; ++s) {
        const runtime_control &c = rt.screens.control[s];
        const int word = le32s(c.rec + CTL_NUM_MONITOR_ADDR + CADDR_NUMBER) - first;
        if (c.kind == KIND_NUMBER && word >= 0 && word < displays)
            slotOf[word] = s;
    }
    QVERIFY(!slotOf.contains(-1));
    // Two sets of values, every digit different, and the pictures of each once settled.
    auto value = [](int set, int i) { return set ? 54321 - i : 10000 + i; };
    auto write = [&](int set) {
        for (int i = 0; i < displays; ++i)
            rt.memory.internal_words_w[first + i] = uint16_t(value(set, i));
    };
    QVector<QVector<uint32_t>> picture[2];
    for (int set = 0; set < 2; ++set) {
        write(set);
        os_advance(400);
        for (int i = 0; i < displays; ++i) {
            const QRect r = controlRect(slotOf[i]);
            QCOMPARE(QString::fromLatin1(gui_button_get_text(rt.screens.painter.window[slotOf[i]])).trimmed(),
                     QString::number(value(set, i)));
            QCOMPARE(frontArea(r), area(r.x(), r.y(), r.width(), r.height()));
            picture[set] << frontArea(r);
        }
    }
    for (int i = 0; i < displays; ++i)
        QVERIFY(picture[0][i] != picture[1][i]);

    auto shows = [&](int set, bool front) {
        for (int i = 0; i < displays; ++i) {
            const QRect r = controlRect(slotOf[i]);
            if ((front ? frontArea(r) : area(r.x(), r.y(), r.width(), r.height())) != picture[set][i])
                return false;
        }
        return true;
    };
    // Changes at phases spread over a dispatcher round, each timed in ticks until the new
    // digits are drawn and until they are published.
    int latest = 0, lag = 0;
    for (int k = 0; k < 12; ++k) {
        os_advance(uint32_t(k * 37 % 100));
        const int set = k % 2;
        const uint32_t serial = display_front_serial();
        write(set);
        int drawn = -1, published = -1;
        for (int t = 1; t <= 300 && published < 0; ++t) {
            os_advance(1);
            if (drawn < 0 && shows(set, false))
                drawn = t;
            if (display_front_serial() != serial && shows(set, true))
                published = t;
        }
        QVERIFY2(published > 0, qPrintable(QStringLiteral("change %1 never published").arg(k)));
        latest = std::max(latest, published);
        lag = std::max(lag, published - drawn);
    }
    // One dispatcher round and one UI round at most; 15 ticks are the shell's 30 ms.
    QVERIFY2(latest <= 120, qPrintable(QStringLiteral("published %1 ticks after the change").arg(latest)));
    QVERIFY2(lag <= 15, qPrintable(QStringLiteral("published %1 ticks after it was drawn").arg(lag)));
    qInfo("latest publication %d ticks after a change, %d ticks after drawing", latest, lag);

    // At rest the runtime publishes nothing, so the shell presents nothing.
    os_advance(200);
    const uint32_t resting = display_front_serial();
    os_advance(1000);
    QCOMPARE(display_front_serial(), resting);
    rt_reset();
}

namespace {

// The bounding box of what reaches the display driver, whatever draws it.
const gui_driver *g_inner;
QRect g_drawn;
void drawnOn(int x0, int y0, int x1, int y1)
{
    if (x0 <= x1 && y0 <= y1)
        g_drawn |= QRect(QPoint(x0, y0), QPoint(x1, y1));
}
void recSetPixel(int x, int y, uint16_t i) { drawnOn(x, y, x, y), g_inner->set_pixel(x, y, i); }
void recXorPixel(int x, int y) { drawnOn(x, y, x, y), g_inner->xor_pixel(x, y); }
void recHline(int x0, int y, int x1) { drawnOn(x0, y, x1, y), g_inner->draw_hline(x0, y, x1); }
void recVline(int x, int y0, int y1) { drawnOn(x, y0, x, y1), g_inner->draw_vline(x, y0, y1); }
void recFill(int x0, int y0, int x1, int y1) { drawnOn(x0, y0, x1, y1), g_inner->fill_rect(x0, y0, x1, y1); }
void recBitmapLine(int x, int y, int bpp, const uint8_t *data, int first_bit, int count, const uint16_t *colors)
{
    drawnOn(x, y, x + count - 1, y);
    g_inner->draw_bitmap_line(x, y, bpp, data, first_bit, count, colors);
}

} // namespace

// A number display whose value alone changed paints again only where its old and its new
// digits lie, and gives the very pixels a whole repaint gives; a value that gives the same
// text paints nothing, and a redraw the runtime asks for paints the whole display.
void TstSimStudio::numberDisplayPaintsOnlyWhereItsDigitsChanged()
{
    CompileFixture f;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    CompileFixture::addBackground(scene, QColor(0, 0, 255));
    for (int i = 0; i < 3; ++i) {
        DataDisplayItem *d = numberDisplay(100 + i, QSizeF(88, 22), DD_TYPE_U16, 5);
        scene->addItem(d);
        d->setPos(4 + i * 95, 4);
    }
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    QVERIFY(startRuntime());
    int slot = -1;
    for (int s = 0; s < CONTROL_SLOTS && slot < 0; ++s)
        if (rt.screens.control[s].kind == KIND_NUMBER && le32s(rt.screens.control[s].rec + CTL_NUM_MONITOR_ADDR + CADDR_NUMBER) == 101)
            slot = s;
    QVERIFY(slot >= 0);
    const QRect display = controlRect(slot);
    gui_driver recording = *gui_get_driver();
    g_inner = gui_get_driver();
    recording.set_pixel = recSetPixel;
    recording.xor_pixel = recXorPixel;
    recording.draw_hline = recHline;
    recording.draw_vline = recVline;
    recording.fill_rect = recFill;
    recording.draw_bitmap_line = recBitmapLine;
    gui_set_driver(&recording);

    struct Step {
        const char *name;
        int value;
        bool redraw;
        bool paints, whole;
    } steps[] = {
        {"more digits", 12345, false, true, false},
        {"fewer digits", 3, false, true, false},
        {"the same digits", 3, false, false, false},
        {"other digits of the same count", 8, false, true, false},
        {"a redraw asked for", 8, true, true, true},
    };
    for (const Step &step : steps) {
        rt.memory.internal_words_w[101] = uint16_t(step.value);
        rt.screens.control[slot].redraw = step.redraw ? 1 : 0;
        g_drawn = QRect();
        os_advance(200);
        const QRect drawn = g_drawn;
        QCOMPARE(QString::fromLatin1(gui_button_get_text(rt.screens.painter.window[slot])).trimmed(), QString::number(step.value));
        QVERIFY2(drawn.isEmpty() != step.paints, step.name);
        if (!step.paints)
            continue;
        QVERIFY2(display.contains(drawn), step.name);
        QVERIFY2((drawn == display) == step.whole, step.name);
        // the whole display painted again changes nothing
        const QVector<uint32_t> after = area(0, 0, 480, 272);
        gui_win_invalidate(rt.screens.painter.window[slot]);
        os_advance(40);
        QVERIFY2(area(0, 0, 480, 272) == after, step.name);
    }
    // The runtime's own redraw of a button's picture, the same one, paints all of it.
    g_drawn = QRect();
    controls_button_picture(slot, 0);
    os_advance(40);
    QCOMPARE(g_drawn, display);
    gui_set_driver(g_inner);
    rt_reset();
}

namespace {

// A switch of one picture state, as the dialog leaves a new one, with the operation given.
SwitchItem *operationSwitch(const std::function<void(SwitchItem *)> &operation)
{
    auto *s = new SwitchItem;
    s->createDefaultPicture();
    operation(s);
    QVector<QVector<StateText>> texts(2);
    QVector<StatePicture> pictures(2);
    for (int i = 0; i < 2; ++i) {
        StateText t;
        t.sText = QStringLiteral("K");
        t.nPixelSize = 16;
        texts[i] = {t};
        pictures[i].nKind = 3;
        pictures[i].backColor = QColor(128, 128, 128);
    }
    s->setStateAppearance(false, texts, pictures);
    s->changeState(0, 0);
    return s;
}

// Presses and lets go of each key of the open keypad, at its place on the screen.
bool typeKeys(const QStringList &keys)
{
    for (const QString &k : keys) {
        gui_rect r;
        if (!keypad_key_rect(k.toLatin1().constData(), &r))
            return false;
        touch((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2, true);
        touch(-1, -1, false);
    }
    return true;
}

QStringList digitsOf(const QString &text)
{
    QStringList keys;
    for (QChar c : text)
        keys << QString(c);
    return keys;
}

void tap(const QRect &r)
{
    touch(r.center().x(), r.center().y(), true);
    touch(-1, -1, false);
    os_advance(300);
}

} // namespace

// The system dialog's highest-authority password logs in at level 8 on the login keypad the
// "Change user level" switch opens; it outranks a level that shares it.
void TstSimStudio::highestAuthorityPasswordLogsIn()
{
    CompileFixture f;
    f.settings.bHighLevelPWD = true;
    f.settings.bOperate = true;
    f.settings.sHighLevelPWD = QStringLiteral("97531");
    f.settings.vUserPWD = {QStringLiteral("111"), QStringLiteral("97531"), QStringLiteral("333"),
                           QStringLiteral("444"), QStringLiteral("555"), QStringLiteral("666"),
                           QStringLiteral("777"), QStringLiteral("888")};
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    CompileFixture::addBackground(scene, QColor(0, 0, 255));
    SwitchItem *login = operationSwitch([](SwitchItem *s) {
        FunctionOperation op;
        op.nFunction = 7;  // change user level
        s->setFunctionOperation(op);
    });
    scene->addItem(login);
    login->setPos(100, 50);
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    const QRect r = login->sceneBoundingRect().toAlignedRect();

    QVERIFY(startRuntime());
    rt.services.setup_chinese_layout = 0;
    QCOMPARE(int(rt.sys.system_parameter[SP_USER_LEVEL]), 1);
    tap(r);
    QVERIFY(rt.keypads.window != 0);
    QCOMPARE(QString::fromLatin1(rt.keypads.limits), QStringLiteral("Change User Level:"));
    QVERIFY(typeKeys(digitsOf(QStringLiteral("97531")) << QStringLiteral("Ent")));
    QCOMPARE(rt.keypads.window, gui_handle(0));
    QCOMPARE(int(rt.sys.system_parameter[SP_USER_LEVEL]), 8);
    // A level's own password still logs in at its level.
    os_advance(300);
    tap(r);
    QVERIFY(typeKeys(digitsOf(QStringLiteral("333")) << QStringLiteral("Ent")));
    QCOMPARE(int(rt.sys.system_parameter[SP_USER_LEVEL]), 3);
    rt_reset();
}

// A word switch with 2 decimals and limits 0..1000 on an unsigned word offers 0.00..10.00:
// 10.5 is refused, 9.99 written as 999; a signed word's limits past its type are held to it.
void TstSimStudio::wordSwitchKeypadOffersItsLimitsInDecimals()
{
    CompileFixture f;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    CompileFixture::addBackground(scene, QColor(0, 0, 255));
    auto wordSwitch = [](int word, int type, double min, double max, int decimals) {
        return operationSwitch([=](SwitchItem *s) {
            WordOperation op;
            op.addrWrite = internalWord(word);
            op.nOperation = 1;  // input
            op.nDataType = type;
            op.dMin = min;
            op.dMax = max;
            op.nTotalDigits = 6;
            op.nDecimals = decimals;
            s->setWordOperation(op);
        });
    };
    SwitchItem *unsignedSwitch = wordSwitch(30, 0, 0, 1000, 2);
    scene->addItem(unsignedSwitch);
    unsignedSwitch->setPos(100, 50);
    SwitchItem *signedSwitch = wordSwitch(31, 2, -50000, 50000, 0);
    scene->addItem(signedSwitch);
    signedSwitch->setPos(300, 50);
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    const QRect u = unsignedSwitch->sceneBoundingRect().toAlignedRect();
    const QRect s = signedSwitch->sceneBoundingRect().toAlignedRect();

    QVERIFY(startRuntime());
    rt.services.setup_chinese_layout = 0;
    tap(u);
    QVERIFY(rt.keypads.window != 0);
    QCOMPARE(QString::fromLatin1(rt.keypads.limits), QStringLiteral("MIN:0.00        MAX:10.00"));
    QVERIFY(typeKeys({QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("."), QStringLiteral("5"),
                      QStringLiteral("Ent")}));
    QVERIFY(rt.keypads.window != 0);
    QCOMPARE(int(rt.keypads.rejected), 1);
    QCOMPARE(int(rt.memory.internal_words_w[30]), 0);
    QVERIFY(typeKeys({QStringLiteral("Clr"), QStringLiteral("9"), QStringLiteral("."), QStringLiteral("9"),
                      QStringLiteral("9"), QStringLiteral("Ent")}));
    QCOMPARE(rt.keypads.window, gui_handle(0));
    QCOMPARE(int(rt.memory.internal_words_w[30]), 999);
    os_advance(300);
    tap(s);
    QVERIFY(rt.keypads.window != 0);
    QCOMPARE(QString::fromLatin1(rt.keypads.limits), QStringLiteral("MIN:-32768        MAX:32767"));
    QVERIFY(typeKeys({QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                      QStringLiteral("0"), QStringLiteral("Ent")}));
    QCOMPARE(int(rt.keypads.rejected), 1);
    QCOMPARE(int(rt.memory.internal_words_w[31]), 0);
    rt_reset();
}

namespace {

// The touches of a road, kept for the Xvfb run (scripts/sim_xvfb_road.sh), which plays them
// on the real window: "tap X Y", "hold X Y MS", "wait MS", "shot NAME", "area NAME X Y W H".
struct Road
{
    QStringList lines;
    void tap(const QRect &r)
    {
        lines << QStringLiteral("tap %1 %2").arg(r.center().x()).arg(r.center().y());
        ::tap(r);
    }
    void tapAt(int x, int y) { tap(QRect(x - 1, y - 1, 3, 3)); }
    void wait(int ms)
    {
        lines << QStringLiteral("wait %1").arg(ms);
        os_advance(uint32_t(ms / 2));
    }
    void shot(const QString &name) { lines << QStringLiteral("shot ") + name; }
    void area(const QString &name, const QRect &r)
    {
        lines << QStringLiteral("area %1 %2 %3 %4 %5").arg(name).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    bool save(const QString &keep) const
    {
        if (keep.isEmpty())
            return true;
        QFile file(QDir(keep).absoluteFilePath(QStringLiteral("../road.txt")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toLatin1());
        return true;
    }
};

QRect rectOf(const gui_rect &r) { return QRect(QPoint(r.x0, r.y0), QPoint(r.x1, r.y1)); }

QRect keyRect(const char *label)
{
    gui_rect r;
    return keypad_key_rect(label, &r) ? rectOf(r) : QRect();
}

QRect setupWidget(int id)
{
    gui_rect r;
    return setup_widget_rect(id, &r) ? rectOf(r) : QRect();
}

QRect windowRect(gui_handle h)
{
    gui_rect r;
    gui_win_get_rect(h, &r);
    return rectOf(r);
}

int pixelsOf(const QRect &r, uint32_t value)
{
    int n = 0;
    for (uint32_t v : area(r.x(), r.y(), r.width(), r.height()))
        n += v == value;
    return n;
}

void place(QGraphicsItem *item, int x, int y, int w, int h)
{
    if (w > 0) {
        ItemPropertyEditor(item).setWidth(w);
        ItemPropertyEditor(item).setHeight(h);
    }
    item->setPos(item->pos() + QPointF(x, y) - item->sceneBoundingRect().topLeft());
}

} // namespace

namespace {

// A number input (hexadecimal when asked) or a text input made by its dialog, writing the word
// it shows; null when the dialog refuses.
QGraphicsItem *inputByDialog(Project &project, int word, bool text, bool hex, const QString &max)
{
    QValueDlg dialog(nullptr, project);
    QValueBaseDlg *base = dialog.basePage();
    if (text)
        base->asciiModeBtn->click();
    base->monitorEdit->setText(QStringLiteral("LW%1").arg(word));
    base->allowInputCheck->setChecked(true);
    base->sameAsMonitorCheck->setChecked(true);
    if (!text) {
        for (int i = 0; hex && i < base->dataTypeCombo->count(); ++i)
            if (QValueBaseDlg::dataType(i).base == 16) {
                base->dataTypeCombo->setCurrentIndex(i);
                break;
            }
        base->inputMinEdit->setText(QStringLiteral("0"));
        base->inputMaxEdit->setText(max);
    }
    dialog.confyButton();
    return dialog.result() == QDialog::Accepted ? dialog.takeResult() : nullptr;
}

} // namespace

// A trend redraws its plot on every tick; the number keypad that opens above it stays whole,
// with a key held down too.
void TstSimStudio::trendNeverPaintsOverTheKeypadAboveIt()
{
    CompileFixture f;
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    CompileFixture::addBackground(scene, QColor(0, 0, 255));
    auto *trend = new QTrendAttr;
    auto *plot = new QRectItem(QRectF(10, 10, 460, 200), nullptr);
    plot->setName(QStringLiteral("backRect"));
    plot->setBackColor(QColor(0, 255, 0));
    trend->addToGroup(plot);
    trend->m_ReadAddr = internalWord(40);
    trend->m_TriggerAddr.sShowAddr = QStringLiteral("LB20");
    trend->m_TriggerAddr.sRegName = QStringLiteral("LB");
    trend->m_TriggerAddr.sAddrNum = QStringLiteral("20");
    trend->m_SampleTime = 1;
    trend->m_DataType = 2;
    trend->m_ChannelCount = 1;
    trend->m_Channels = {TrendChannel()};
    scene->addItem(trend);
    QGraphicsItem *number = inputByDialog(f.project, 100, false, false, QStringLiteral("100"));
    QVERIFY(number);
    scene->addItem(number);
    number->setPos(20, 230);
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));

    QVERIFY(startRuntime());
    rt.memory.internal_bits[20] = 1;  // the trend runs
    // The curve moves on its own: what it draws changes the plot.
    const QRect plotBox(10, 10, 460, 200);
    const QVector<uint32_t> early = area(plotBox.x(), plotBox.y(), plotBox.width(), plotBox.height());
    for (int k = 0; k < 6; ++k) {
        rt.memory.internal_words_w[40] = uint16_t(k % 2 ? 900 : 100);
        os_advance(500);
    }
    QVERIFY(area(plotBox.x(), plotBox.y(), plotBox.width(), plotBox.height()) != early);
    tap(number->sceneBoundingRect().toAlignedRect());
    QVERIFY(rt.keypads.window != 0);
    const QRect pad = windowRect(rt.keypads.window);
    const QRect five = keyRect("5");
    for (bool held : {false, true}) {
        if (held) {
            touch(five.center().x(), five.center().y(), true);
            os_advance(100);
        }
        const QVector<uint32_t> shown = area(pad.x(), pad.y(), pad.width(), pad.height());
        for (int k = 0; k < 6; ++k) {
            rt.memory.internal_words_w[40] = uint16_t(k % 2 ? 900 : 100);
            os_advance(held ? 100 : 500);  // held for under the first repeat
        }
        QVERIFY(area(pad.x(), pad.y(), pad.width(), pad.height()) == shown);
    }
    touch(-1, -1, false);
    rt_reset();
}

void TstSimStudio::operatorRoadRunsInTheSimulator_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::newRow("english") << false;
    QTest::newRow("chinese") << true;
}

// An operator's road on one screen the studio compiles: calibration by its function switch,
// then a bit switch that raises an alarm in the alarm display; Parameter Setting, Password
// Setting and Time Setting over that display; a moving track beside a message display; a held
// key of a number input's keypad.
void TstSimStudio::operatorRoadRunsInTheSimulator()
{
    QFETCH(bool, chinese);
    CompileFixture f;
    QVERIFY(f.env.copyFromProgramDir(QStringLiteral("Firmware/HZ.bin")));
    f.settings.nDefautUser = chinese ? 1 : 0;
    BitAlarmProperty &bits = f.settings.bitAlarm;
    bits.BitAlarmType = 0;
    bits.sReadAddr.sShowAddr = QStringLiteral("LB10");
    bits.sReadAddr.sRegName = QStringLiteral("LB");
    bits.sReadAddr.sAddrNum = QStringLiteral("10");
    bits.nReadLen = 1;
    bits.vAlarm.clear();
    bits.vJumpScreen.clear();
    bits.vBackScreen.clear();
    BitAlarmEntry e;
    e.sMessage = QStringLiteral("PUMP STOPPED");
    bits.vAlarm.append(e);

    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    CompileFixture::addBackground(scene, QColor(0, 0, 255));
    QGraphicsItem *alarms = nullptr;
    {
        AlarmListDlg dialog(nullptr, 1, f.project, nullptr);
        dialog.accept();
        alarms = dialog.takeResult();
    }
    QVERIFY(alarms);
    scene->addItem(alarms);
    place(alarms, 0, 0, 360, 150);
    auto functionSwitch = [](int code) {
        return operationSwitch([code](SwitchItem *s) {
            FunctionOperation op;
            op.nFunction = code;
            s->setFunctionOperation(op);
        });
    };
    SwitchItem *calibration = functionSwitch(4);
    scene->addItem(calibration);
    place(calibration, 380, 5, 90, 40);
    SwitchItem *parameters = functionSwitch(1);
    scene->addItem(parameters);
    place(parameters, 380, 55, 90, 40);
    SwitchItem *pump = lampSwitch(false);
    scene->addItem(pump);
    place(pump, 380, 105, 90, 60);

    QGraphicsItem *message = nullptr;
    {
        qMessageShow dialog(nullptr, f.project, 0, nullptr);
        QMetaObject::invokeMethod(&dialog, "on_accept_clicked");
        message = dialog.takeResult();
    }
    QVERIFY(dynamic_cast<QMessageShowAttr *>(message));
    scene->addItem(message);
    place(message, 200, 200, 0, 0);
    QGraphicsItem *track = nullptr;
    {
        moveTrackDlg dialog(nullptr, f.project, nullptr);
        dialog.findChild<QLineEdit *>(QStringLiteral("writeAddr_lineEdit"))->setText(QStringLiteral("LW30"));
        dialog.findChild<QSpinBox *>(QStringLiteral("moveDistance_spinBox"))->setValue(120);
        dialog.findChild<QLineEdit *>(QStringLiteral("max_lineEdit"))->setText(QStringLiteral("100"));
        QMetaObject::invokeMethod(&dialog, "on_m_okBtn_clicked");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        track = dialog.previewItem()->Clone();
    }
    QVERIFY(dynamic_cast<moveTrackItem *>(track));
    scene->addItem(track);
    place(track, 10, 200, 40, 40);

    QGraphicsItem *number = inputByDialog(f.project, 100, false, false, QStringLiteral("65535"));
    QVERIFY(number);
    scene->addItem(number);
    place(number, 380, 200, 90, 40);
    // A hexadecimal input and a text input, whose keyboards carry titles.
    QGraphicsItem *hex = inputByDialog(f.project, 110, false, true, QStringLiteral("1000"));
    QGraphicsItem *textInput = inputByDialog(f.project, 300, true, false, QString());
    QVERIFY(hex && textInput);
    scene->addItem(hex);
    place(hex, 10, 155, 80, 30);
    scene->addItem(textInput);
    place(textInput, 100, 155, 80, 30);

    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    const QString keep = qEnvironmentVariable("VTL_KEEP_COMPILE");
    QVERIFY(keepCompiled(f, keep));
    const QRect alarmBox = alarms->sceneBoundingRect().toAlignedRect() & QRect(0, 0, 480, 272);
    const QRect messageBox = message->sceneBoundingRect().toAlignedRect();
    const QRect trackBox = track->sceneBoundingRect().toAlignedRect();

    QVERIFY(startRuntime());
    QCOMPARE(int(rt.services.setup_chinese_layout), chinese ? 1 : 0);
    Road road;
    road.wait(3000);
    road.shot(QStringLiteral("01-start"));
    road.area(QStringLiteral("alarms"), alarmBox);
    const QVector<uint32_t> noAlarm = area(alarmBox.x(), alarmBox.y(), alarmBox.width(), alarmBox.height());

    // Calibration by its switch, then a touch that works.
    road.tap(calibration->sceneBoundingRect().toAlignedRect());
    QVERIFY(rt.calib_window.window != 0);
    road.shot(QStringLiteral("02-calibration"));
    for (int i = 0; i < 5; ++i)
        road.tapAt(rt.calib.cal_cross[i][0], rt.calib.cal_cross[i][1]);
    QCOMPARE(rt.calib_window.step, 5);
    road.wait(2000);
    QCOMPARE(rt.calib_window.window, gui_handle(0));
    road.shot(QStringLiteral("03-calibrated"));
    road.tap(pump->sceneBoundingRect().toAlignedRect());
    QCOMPARE(int(rt.memory.internal_bits[10]), 1);
    road.wait(3000);
    road.shot(QStringLiteral("04-alarm-raised"));
    QVERIFY(area(alarmBox.x(), alarmBox.y(), alarmBox.width(), alarmBox.height()) != noAlarm);
    const QVector<uint32_t> raised = area(alarmBox.x(), alarmBox.y(), alarmBox.width(), alarmBox.height());

    // The setup windows through Parameter Setting, over the alarm display: no pixel of the
    // display's inside shows through any of them.
    const uint32_t alarmInk = fb(alarmBox.center().x(), alarmBox.bottom() - 3);
    road.tap(parameters->sceneBoundingRect().toAlignedRect());
    QCOMPARE(int(rt.setup.kind), int(SETUP_PARAMETER));
    road.wait(600);
    road.shot(QStringLiteral("05-parameter-setting"));
    road.tap(setupWidget(2348));  // Password Setting
    QCOMPARE(int(rt.setup.kind), int(SETUP_PASSWORD));
    road.wait(600);
    road.shot(QStringLiteral("06-password-setting"));
    QRect w = windowRect(rt.setup.window);
    road.area(QStringLiteral("password"), w);
    keepPicture(keep, QStringLiteral("password"), area(w.x(), w.y(), w.width(), w.height()));
    const int alarmInkBefore = pixelsOf(w & alarmBox, alarmInk);
    road.tap(setupWidget(2348));  // level 1's keypad
    QVERIFY(rt.keypads.window != 0);
    road.wait(600);
    road.shot(QStringLiteral("07-password-keypad"));
    for (const char *k : {"5", "Ent"})
        road.tap(keyRect(k));
    road.wait(1000);
    QCOMPARE(int(rt.setup.kind), int(SETUP_PASSWORD));
    road.shot(QStringLiteral("08-password-back"));
    QCOMPARE(windowRect(rt.setup.window), w);
    keepPicture(keep, QStringLiteral("password-back"), area(w.x(), w.y(), w.width(), w.height()));
    QCOMPARE(pixelsOf(w & alarmBox, alarmInk), alarmInkBefore);
    road.tap(setupWidget(2357));  // CANCEL: the menu again
    road.wait(600);
    road.tap(setupWidget(2349));  // Time Setting
    QCOMPARE(int(rt.setup.kind), int(SETUP_TIME));
    road.wait(600);
    road.shot(QStringLiteral("09-time-setting"));
    road.tap(setupWidget(2351));  // the hour's keypad, and back
    QVERIFY(rt.keypads.window != 0);
    for (const char *k : {"9", "Ent"})
        road.tap(keyRect(k));
    road.wait(1000);
    QCOMPARE(int(rt.setup.kind), int(SETUP_TIME));
    road.shot(QStringLiteral("10-time-back"));
    w = windowRect(rt.setup.window);
    road.area(QStringLiteral("time"), w);
    road.tap(setupWidget(2356));  // CANCEL: the menu again
    road.wait(600);
    QCOMPARE(int(rt.setup.kind), int(SETUP_PARAMETER));
    road.tap(setupWidget(2351));  // the menu's Cancel: the screen again
    road.wait(1000);
    QCOMPARE(int(rt.setup.kind), int(SETUP_NONE));
    road.shot(QStringLiteral("11-screen-again"));
    QCOMPARE(area(alarmBox.x(), alarmBox.y(), alarmBox.width(), alarmBox.height()), raised);

    // The moving track touched beside the message display, which keeps its text.
    road.area(QStringLiteral("message"), messageBox);
    road.area(QStringLiteral("track"), trackBox);
    const QVector<uint32_t> text = area(messageBox.x(), messageBox.y(), messageBox.width(), messageBox.height());
    road.shot(QStringLiteral("12-before-track"));
    road.tapAt(trackBox.left() + 100, trackBox.center().y());
    road.wait(1000);
    road.shot(QStringLiteral("13-track-moved"));
    QVERIFY(rt.memory.internal_words_w[30] > 0);
    QCOMPARE(area(messageBox.x(), messageBox.y(), messageBox.width(), messageBox.height()), text);

    // A held key repeats; Enter writes what it typed.
    road.tap(number->sceneBoundingRect().toAlignedRect());
    QVERIFY(rt.keypads.window != 0);
    const QRect seven = keyRect("7");
    road.lines << QStringLiteral("hold %1 %2 2400").arg(seven.center().x()).arg(seven.center().y())
               << QStringLiteral("release");
    touch(seven.center().x(), seven.center().y(), true);
    os_advance(1200);  // 2.4 s: the first repeat at 1.8 s, then every 0.4 s
    touch(-1, -1, false);
    road.shot(QStringLiteral("14-held-seven"));
    const QRect entry = keyRect("entry");
    road.area(QStringLiteral("entry"), entry);
    // The field as two to four sevens: the real window's hold gives one of them.
    const QByteArray held(rt.keypads.text);
    for (const char *sevens : {"77", "777", "7777"}) {
        snprintf(rt.keypads.text, sizeof rt.keypads.text, "%s", sevens);
        rt.keypads.text_len = int(strlen(sevens));
        keypad_show_entry(0);
        gui_exec();
        keepPicture(keep, QStringLiteral("entry") + QLatin1String(sevens), area(entry.x(), entry.y(), entry.width(), entry.height()));
    }
    snprintf(rt.keypads.text, sizeof rt.keypads.text, "%s", held.constData());
    rt.keypads.text_len = held.size();
    keypad_show_entry(0);
    QVERIFY(strlen(rt.keypads.text) >= 2);
    QVERIFY(QByteArray(rt.keypads.text).count('7') == int(strlen(rt.keypads.text)));
    const QByteArray entered(rt.keypads.text);
    road.tap(keyRect("Ent"));
    road.wait(1000);
    road.shot(QStringLiteral("15-entered"));
    QCOMPARE(rt.keypads.window, gui_handle(0));
    QVERIFY2(rt.memory.internal_words_w[100] >= 77, qPrintable(QString::number(rt.memory.internal_words_w[100]) + QLatin1Char(' ') + QString::fromLatin1(entered)));

    // The titled keyboards, each left by Esc.
    os_advance(300);
    road.tap(hex->sceneBoundingRect().toAlignedRect());
    QCOMPARE(int(rt.keypads.kind), int(KEYPAD_HEX));
    QCOMPARE(QByteArray(gui_frame_get_title(rt.keypads.window)), QByteArray("HEX KEYBORAD"));
    road.wait(600);
    road.shot(QStringLiteral("16-hex-keypad"));
    QRect pad = windowRect(rt.keypads.window);
    road.area(QStringLiteral("hex"), pad);
    keepPicture(keep, QStringLiteral("hex"), area(pad.x(), pad.y(), pad.width(), pad.height()));
    road.tap(keyRect("Esc"));
    road.wait(600);
    QCOMPARE(rt.keypads.window, gui_handle(0));
    road.tap(textInput->sceneBoundingRect().toAlignedRect());
    QVERIFY(rt.keyboards.ascii_window != 0);
    QCOMPARE(QByteArray(gui_frame_get_title(rt.keyboards.ascii_window)), QByteArray("ASC KEYBORAD"));
    road.wait(600);
    road.shot(QStringLiteral("17-ascii-keyboard"));
    pad = windowRect(rt.keyboards.ascii_window);
    road.area(QStringLiteral("ascii"), pad);
    keepPicture(keep, QStringLiteral("ascii"), area(pad.x(), pad.y(), pad.width(), pad.height()));
    gui_rect esc;
    QVERIFY(keyboard_key_rect(chinese ? "\xC8\xA1\xCF\xFB" : "Esc", &esc));
    road.tap(rectOf(esc));
    road.wait(600);
    QCOMPARE(rt.keyboards.ascii_window, gui_handle(0));
    road.shot(QStringLiteral("18-screen-at-last"));
    QVERIFY(road.save(keep));
    rt_reset();
}

// A compiled folder with one of its files missing, as a compile stopped halfway leaves it:
// the simulator's start shows the no-project screen (the same picture as with no project at
// all) and runs the no-project tasks; the whole folder starts on its screen.
void TstSimStudio::incompleteFolderAsksForADownload_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("message");     // the first screen holds a message display
    QTest::addColumn<QString>("missing");  // in compile/; none: the whole folder
    const QString compressed = QStringLiteral("RMX043"), raw = QStringLiteral("EZ043");
    QTest::newRow("whole") << compressed << true << QString();
    QTest::newRow("whole, no message display (no SimMessage.dat)") << compressed << false << QString();
    for (const char *file : {"SysPara.dat", "SheetPara.dat", "ControlPara.dat", "AddrPara.dat", "AlarmPara.dat",
                             "Curve.dat", "SimMessage.dat", "SheetPixel.dat", "ControlPixel.dat", "PicLenPara.dat"})
        QTest::newRow(file) << compressed << true << QString::fromLatin1(file);
    QTest::newRow("raw pictures, whole") << raw << true << QString();
    for (const char *file : {"SheetPixel.dat", "ControlPixel0.dat", "ControlPixel1.dat"})
        QTest::newRow(qPrintable(QStringLiteral("raw pictures, ") + QLatin1String(file))) << raw << true
                                                                                         << QString::fromLatin1(file);
}

void TstSimStudio::incompleteFolderAsksForADownload()
{
    QFETCH(QString, model);
    QFETCH(bool, message);
    QFETCH(QString, missing);
    CompileFixture f;
    QVERIFY(f.env.copyFromProgramDir(QStringLiteral("Firmware/HZ.bin")));
    f.params.sModelName = model;
    // Two screens with a switch each, the first with a message display too; a third without
    // controls, which has no control pictures.
    for (int i = 0; i < 3; ++i) {
        VtlDrawScene *scene = f.addScene(QStringLiteral("画面%1").arg(i + 1));
        CompileFixture::addBackground(scene, QColor(0, 128, 0));
        if (i == 2)
            continue;
        SwitchItem *s = lampSwitch(false);
        scene->addItem(s);
        place(s, 100, 50, 100, 100);
        if (i || !message)
            continue;
        qMessageShow dialog(nullptr, f.project, 0, nullptr);
        QMetaObject::invokeMethod(&dialog, "on_accept_clicked");
        QGraphicsItem *message = dialog.takeResult();
        QVERIFY(message);
        scene->addItem(message);
        place(message, 250, 50, 0, 0);
    }
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    const QString program = model == QLatin1String("RMX043") ? QStringLiteral("RMX_043") : QStringLiteral("PanelRun_043");
    const QString compile = f.env.path(QStringLiteral("compile"));
    if (!missing.isEmpty())
        QVERIFY(QFile::remove(compile + QLatin1Char('/') + missing));
    QCOMPARE(QFile::exists(compile + QStringLiteral("/SimMessage.dat")), message && missing != QLatin1String("SimMessage.dat"));
    QVERIFY(!QFile::exists(compile + QStringLiteral("/ControlPixel2.dat")));

    // The start as the shell's GUI thread makes it.
    const auto start = [&program]() {
        rt_reset();
        os_set_virtual_time(1);
        sim_set_model(sim_model_by_name(program.toLatin1().constData()));
        const int project = startup_init();
        startup_start_kernel(project);
        os_advance(400);
        return project;
    };
    const int project = start();
    const QVector<uint32_t> frame = area(0, 0, 480, 272);
    const bool noProjectTasks = os_task_exists(uint8_t(startup_task_priority(21))) && !os_task_exists(uint8_t(startup_task_priority(3)));
    const bool screenShown = rt.screens.loaded_screen == 0;
    QVERIFY(QFile::remove(compile + QStringLiteral("/upLoad.vtr")));
    QCOMPARE(start(), 0);
    const QVector<uint32_t> noProject = area(0, 0, 480, 272);
    const uint32_t white = display_color_to_pixel(0xFFFF);
    QVERIFY(std::count(noProject.begin(), noProject.end(), white) > 200);  // its two lines of text
    if (missing.isEmpty()) {
        QCOMPARE(project, 1);
        QVERIFY(screenShown);
        QVERIFY(!noProjectTasks);
        QVERIFY(frame != noProject);
    } else {
        QCOMPARE(project, 0);
        QVERIFY(!screenShown);
        QVERIFY(noProjectTasks);
        QVERIFY(frame == noProject);
    }
    rt_reset();
}

// The user's project, two PLC links of different drivers and stations, compiled and loaded by
// the panel: each link's protocol, station and line speed reach its own port, and every
// screen polls the PLC address of each of its controls on the port of the control's link.
void TstSimStudio::userProjectPollsEachLinkOnItsOwnPort()
{
    UserProjectFixture f;
    QString why;
    QVERIFY2(f.compile(&why), qPrintable(why));
    QCOMPARE(f.built.links.size(), 2);
    QVERIFY(startRuntime());
    QCOMPARE(load_project_intact(), 1);
    os_advance(3600);
    const uint8_t protocol0 = rt.sys.com_config[0][COM_PROTOCOL], protocol1 = rt.sys.com_config[1][COM_PROTOCOL];
    QVERIFY(protocol0 != 0 && protocol1 != 0 && protocol0 != protocol1);
    for (const UserProject::Link &link : f.built.links) {
        QCOMPARE(int(rt.sys.com_config[link.port][COM_STATION]), link.station);
    }
    for (int s = 0; s < f.built.screens; ++s) {
        window_screen_change_request(2, s);
        os_advance(800);
        QCOMPARE(rt.screens.loaded_screen, s);
        int plc = 0;
        for (const UserProject::Placed *p : f.built.on(s)) {
            if (p->link < 0 || p->number < 0 || p->kind == 0)
                continue;
            ++plc;
            const int connection = f.built.links.at(p->link).port + 1;
            bool polled = false;
            for (int r = 0; r < rt.comm.polling_count; ++r) {
                const addr_entry &e = rt.comm.polling_list[r];
                polled = polled || (e.connection == connection && e.address <= p->number && p->number < e.address + e.words);
            }
            QVERIFY2(polled, qPrintable(QStringLiteral("%1 (%2) is not polled on COM%3").arg(p->label, p->address).arg(connection)));
        }
        QVERIFY2(plc >= 2, qPrintable(QStringLiteral("screen %1 has %2 controls on a PLC").arg(s).arg(plc)));
    }
    rt_reset();
}

VTL_TEST_MAIN(TstSimStudio)
#include "tst_sim_studio.moc"

void TstSimStudio::projectBeyondThePanelsControlAreaIsRefused_data()
{
    QTest::addColumn<int>("screens");
    QTest::addColumn<int>("switches");      // a screen, each beside a rectangle drawn into its picture
    QTest::addColumn<int>("lastSwitches");  // on the last screen
    QTest::addColumn<int>("mode");          // a CompileMode
    // The panel's control area holds 4096 records.
    QTest::newRow("4096 records") << 82 << 50 << 46 << int(CompileThenSimulator);
    QTest::newRow("4097 records") << 82 << 50 << 47 << int(CompileThenSimulator);
    QTest::newRow("200 screens of 100 controls, 10000 records") << 200 << 50 << 50 << int(CompileThenSimulator);
    QTest::newRow("4097 records, download") << 82 << 50 << 47 << int(CompileThenDownload);
    QTest::newRow("4097 records, compile alone") << 82 << 50 << 47 << int(CompileOnly);
}

void TstSimStudio::projectBeyondThePanelsControlAreaIsRefused()
{
    QFETCH(int, screens);
    QFETCH(int, switches);
    QFETCH(int, lastSwitches);
    QFETCH(int, mode);
    const int records = (screens - 1) * switches + lastSwitches;
    CompileFixture f;
    QVERIFY(f.env.copyFromProgramDir(QStringLiteral("Firmware/HZ.bin")));
    f.params.sModelName = QStringLiteral("RMX035");
    f.params.nScreenWidth = 320;
    f.params.nScreenHeight = 240;
    // As the studio's benchmark builds its projects: switches and rectangles in turn, half of
    // each locked.
    for (int s = 0; s < screens; ++s) {
        VtlDrawScene *scene = f.addScene(QStringLiteral("画面%1").arg(s + 1), 0, 320, 240);
        const int count = s + 1 < screens ? switches : lastSwitches;
        for (int c = 0; c < 2 * count; ++c) {
            QGraphicsItem *item = gridControl(c, QSizeF(20, 10));
            item->setPos(2 + (c % 10) * 31, 2 + (c / 10) * 23);
            scene->addItemWithZ(item, c);
        }
    }
    // Tools > offline simulation (or the download): the program folder claimed, the compile,
    // then the simulator (the download) when it succeeded. A compile alone claims nothing: the
    // claim it finds is another's.
    const QString claim = f.env.path(QStringLiteral("gEKip"));
    QVERIFY(QFile(claim).open(QIODevice::WriteOnly));
    QSignalSpy simulator(&f.actions, &CompileActions::SignalStartsimulator);
    QSignalSpy download(&f.actions, &CompileActions::SignalStartDownload);
    QVERIFY(f.actions.startCompileFor(CompileMode(mode)));
    QVERIFY(f.waitDone());
    if (records > 4096) {
        QVERIFY(!f.succeeded());
        QCOMPARE(simulator.count() + download.count(), 0);
        const QStringList rows = f.rows();
        QVERIFY2(rows.contains(QStringLiteral("组态的控件和宏调用共%1条，超过面板最多的4096条，编译失败...").arg(records)),
                 qPrintable(rows.mid(rows.size() - 3).join('\n')));
        QCOMPARE(rows.last(), QStringLiteral("编译失败..."));
        QCOMPARE(QFile::exists(claim), mode == 1);  // the next try is not told of another compile
        return;
    }
    QVERIFY2(f.succeeded(), qPrintable(f.rows().last()));
    QCOMPARE(simulator.count(), 1);
    QCOMPARE(f.read(QStringLiteral("ControlPara.dat")).size(), records * 640);
    QVERIFY(keepCompiled(f, qEnvironmentVariable("VTL_KEEP_COMPILE")));
    rt_reset();
    os_set_virtual_time(1);
    sim_set_model(sim_model_by_name("RMX_035"));
    const int project = startup_init();
    startup_start_kernel(project);
    os_advance(400);
    QCOMPARE(project, 1);
    QCOMPARE(rt.screens.loaded_screen, 0);
    QCOMPARE(int(rt.screens.control_count[0]), switches);
    rt_reset();
}
