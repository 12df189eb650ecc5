// A history trend made by its dialog on a three-channel data collection, compiled and run: the
// runtime draws nothing before samples arrive, then one curve a channel at the height of the
// channel's word. A curve whose channel the collection lacks stops the compile. A history data
// table as wide as its record allows shows every column.
#include "compiler/compilefixture.h"
#include "common/testmain.h"
#include "common/testaddress.h"
#include "common/panelclock.h"
#include "common/panelpixels.h"
#include "controls/controlpicturefactory.h"
#include "controls/historydata/historydatashowattr.h"
#include "controls/histrend/histrendattr.h"
#include "dialogs/historydata/qhistorydatashow.h"
#include "dialogs/trend/qhistrenddisplaydlg.h"
#include "dialogs/trend/qhistrenddisplaygendlg.h"
#include "dialogs/trend/qhistrenddisplayxydlg.h"

#include "simulator/kernel/os_kernel.h"
#include "simulator/runtime/rt_screen.h"
#include "simulator/runtime/rt_state.h"

#include <QComboBox>
#include <QtEndian>
#include <QSpinBox>

#include <cstring>
#include <memory>

class TstSimHistrend : public QObject
{
    Q_OBJECT
private slots:
    void curvesFollowTheCollectedWords_data();
    void curvesFollowTheCollectedWords();
    void unknownChannelStopsTheCompile();
    void historyTableShowsEveryColumn();
};

namespace {

// The compiled project on a 4.3-inch panel whose clock ticks from 10:00:00.
bool startPanel()
{
    rt_reset();
    os_set_virtual_time(1);
    startup_set_clock_source(PanelClock::ticking);
    sim_set_model(sim_model_by_name("RMX_043"));
    if (startup_init() != 1 || load_project_intact() != 1)
        return false;
    startup_start_kernel(1);
    return true;
}

using PanelPixels::fb;

int countOf(const QRect &r, uint32_t pixel)
{
    return PanelPixels::count_pixels(r.left(), r.top(), r.right(), r.bottom(), pixel);
}

// The row of the plot where most pixels of that colour lie; -1 when there are none.
int rowOf(const QRect &r, uint32_t pixel)
{
    int best = -1, most = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        int n = 0;
        for (int x = r.left(); x <= r.right(); ++x)
            n += fb(x, y) == pixel;
        if (n > most) {
            most = n;
            best = y;
        }
    }
    return best;
}

void addCollectionSimHistrend(SystemSettings &settings, int channels = 3, const QVector<int> &types = {},
                              const QVector<int> &decimals = {})
{
    HisdatalogProperty log;
    log.sHisdatalogName = QStringLiteral("采集1");
    log.bValid = true;
    log.nSampleType = 0;
    log.nTimeInterval = 0;     // a sample every round
    log.nSampleSize = 500;
    log.sDataAddr = TestAddress::word(100);
    log.nSampleLen = channels;
    const QStringList names = {QString::fromUtf8("温度"), QString::fromUtf8("压力"), QString::fromUtf8("流量")};
    for (int i = 0; i < channels; ++i) {
        HisdatalogData d;
        d.nDataType = i < types.size() ? types.at(i) : 0;
        d.nDataPointLen = i < decimals.size() ? decimals.at(i) : 0;
        d.sAddrName = i < names.size() ? names.at(i) : QStringLiteral("ch%1").arg(i);
        log.vData.append(d);
    }
    settings.vHisdatalog.append(log);
}

const QColor kColours[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};

// The dialog's road: three curves, each visited so that it takes its channel, in its colour;
// a minute on the time axis.
QHistrendAttr *buildByDialog(Project &project)
{
    QHisTrendDisplayDlg dialog(nullptr, project, nullptr);
    QHisTrendDisplayGenDlg *general = dialog.generalPage();
    general->findChild<QComboBox *>(QStringLiteral("NumberofCurve"))->setCurrentIndex(2);
    auto *current = general->findChild<QComboBox *>(QStringLiteral("CB_CurrentValue"));
    for (int i = 0; i < 3; ++i) {
        current->setCurrentIndex(i);
        general->setCheckLineColor(kColours[i]);
    }
    current->setCurrentIndex(0);
    QHisTrendDisplayXYDlg *axes = dialog.axisPage();
    axes->findChild<QSpinBox *>(QStringLiteral("X_Hour"))->setValue(0);
    axes->findChild<QSpinBox *>(QStringLiteral("X_Minute"))->setValue(1);
    dialog.accept();
    return dialog.takeResult();
}

} // namespace

// Channels of each data type and with decimals: a curve stands at its channel's own number
// against its range, the decimals placed only in the labels. The words of a channel follow
// the ones before it (two for the 32-bit types and float).
void TstSimHistrend::curvesFollowTheCollectedWords_data()
{
    QTest::addColumn<QVector<int>>("types");
    QTest::addColumn<QVector<int>>("decimals");
    QTest::addColumn<QVector<int>>("words");  // LW100 and on
    QTest::addColumn<QVector<double>>("mins");  // each curve's range: its minimum and 1000 more
    QTest::newRow("unsigned 16, no decimals") << QVector<int>{0, 0, 0} << QVector<int>{0, 0, 0}
                                              << QVector<int>{250, 500, 750} << QVector<double>{0, 0, 0};
    QTest::newRow("16 bits with decimals") << QVector<int>{0, 2, 0} << QVector<int>{2, 1, 3}
                                           << QVector<int>{250, 500, 750} << QVector<double>{0, 0, 0};
    QTest::newRow("signed 16, unsigned 32, signed 32") << QVector<int>{2, 1, 3} << QVector<int>{1, 2, 0}
                                                       << QVector<int>{250, 500, 0, 750, 0} << QVector<double>{0, 0, 0};
    QTest::newRow("negative signed 16 and 32") << QVector<int>{2, 3, 1} << QVector<int>{1, 0, 2}
                                               << QVector<int>{0x10000 - 750, 0x10000 - 500, 0xFFFF, 65536 + 750 - 65536, 0}
                                               << QVector<double>{-1000, -1000, 0};
    const float f = 750.0f;
    quint32 bits;
    memcpy(&bits, &f, 4);
    QTest::newRow("float after 32 bits") << QVector<int>{0, 1, 4} << QVector<int>{0, 2, 1}
                                         << QVector<int>{250, 500, 0, int(bits & 0xFFFF), int(bits >> 16)}
                                         << QVector<double>{0, 0, 0};
}

void TstSimHistrend::curvesFollowTheCollectedWords()
{
    QFETCH(QVector<int>, types);
    QFETCH(QVector<int>, decimals);
    QFETCH(QVector<int>, words);
    QFETCH(QVector<double>, mins);
    CompileFixture f;
    addCollectionSimHistrend(f.settings, 3, types, decimals);
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    CompileFixture::addBackground(scene, QColor(255, 255, 255));

    std::unique_ptr<QHistrendAttr> built(buildByDialog(f.project));
    QVERIFY(built);
    QCOMPARE(built->m_CurveNum, 3);
    QCOMPARE(built->m_Channels.at(2).sName, QString::fromUtf8("流量"));
    for (int i = 0; i < 3; ++i) {
        built->m_Channels[i].dMin = mins.at(i);
        built->m_Channels[i].dMax = mins.at(i) + 1000;
    }
    auto *trend = static_cast<QHistrendAttr *>(built->Clone());
    QVERIFY(trend);
    scene->addItem(trend);
    trend->setPos(40, 10);
    const QRect box = trend->sceneBoundingRect().toAlignedRect();
    const QRect plot(int(box.x() + 0.15 * box.width() + 0.5), int(box.y() + 0.08 * box.height() + 0.5),
                     int(0.775 * box.width() + 0.5), int(0.76 * box.height() + 0.5));

    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));

    QVERIFY(startPanel());
    os_advance(400);
    QCOMPARE(rt.screens.control[0].kind, 47);
    const uint32_t red = display_color_to_pixel(0xF800), green = display_color_to_pixel(0x07E0),
                   blue = display_color_to_pixel(0x001F);
    // The compiled picture carries no sample curves.
    QCOMPARE(countOf(plot, red) + countOf(plot, green) + countOf(plot, blue), 0);

    for (int i = 0; i < words.size(); ++i)
        rt.memory.internal_words_w[100 + i] = quint16(words.at(i));
    os_advance(20000);
    QVERIFY(qFromLittleEndian<quint32>(rt.services.collect_config + 24) > 20);
    // Twenty of the sixty seconds: each curve runs a third of the plot.
    for (const uint32_t pixel : {red, green, blue})
        QVERIFY2(countOf(plot, pixel) > plot.width() / 4, qPrintable(QString::number(countOf(plot, pixel))));
    // 250, 500 and 750 of 0..1000 (or -750 and -500 of -1000..0): three quarters, half and a
    // quarter down the plot.
    const double h = plot.height() - 1;
    QVERIFY(qAbs(rowOf(plot, red) - (plot.top() + 0.75 * h)) <= 2);
    QVERIFY(qAbs(rowOf(plot, green) - (plot.top() + 0.5 * h)) <= 2);
    QVERIFY(qAbs(rowOf(plot, blue) - (plot.top() + 0.25 * h)) <= 2);
    rt_reset();
    startup_set_clock_source(nullptr);
}

void TstSimHistrend::unknownChannelStopsTheCompile()
{
    CompileFixture f;
    addCollectionSimHistrend(f.settings);
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    std::unique_ptr<QHistrendAttr> built(buildByDialog(f.project));
    QVERIFY(built);
    built->m_Channels[1].sName = QStringLiteral("gone");
    auto *trend = static_cast<QHistrendAttr *>(built->Clone());
    scene->addItem(trend);
    f.compile();
    QVERIFY(!f.succeeded());
    const QStringList rows = f.rows();
    QVERIFY2(rows.join('\n').contains(QString::fromUtf8("[画面1]:[历史数据曲线] 曲线2：数据采集没有通道“gone”")),
             qPrintable(rows.join('\n')));
}

// Time, date and 30 channels: 32 columns, the last ones past any channel the first 16 or 24
// columns reach. Each cell of the first row holds its text.
void TstSimHistrend::historyTableShowsEveryColumn()
{
    CompileFixture f;
    QVERIFY(f.env.copyFromProgramDir(QStringLiteral("Firmware/HZ.bin")));  // the panel's text font
    addCollectionSimHistrend(f.settings, 30);
    VtlDrawScene *scene = f.addScene(QStringLiteral("画面1"));
    CompileFixture::addBackground(scene, QColor(255, 255, 255));
    QHistoryDataShow dialog(nullptr, f.project, nullptr);
    dialog.on_accept_clicked();
    std::unique_ptr<QHistoryDataShowAttr> built(dialog.takeResult());
    QVERIFY(built);
    auto *table = static_cast<QHistoryDataShowAttr *>(built->Clone());
    scene->addItem(table);
    table->setPos(0, 20);
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));

    QVERIFY(startPanel());
    for (int i = 0; i < 30; ++i)
        rt.memory.internal_words_w[100 + i] = 8;
    os_advance(2000);
    runtime_control &c = rt.screens.control[0];
    QCOMPARE(int(c.kind), 32);
    const int columns = ctl_u16(c, 182), rows = ctl_u16(c, 180);
    QCOMPARE(columns, 32);
    c.redraw = 1;
    os_advance(200);

    const int x = ctl_i32(c, 160), y = ctl_i32(c, 164), w = ctl_i32(c, 168), h = ctl_i32(c, 172);
    // Three samples so far: the first row holds the oldest.
    const int rowTop = y, rowBottom = y + h / rows - 1;
    QStringList empty;
    for (int col = 0; col < columns; ++col) {
        const double left = col == 0 ? 0 : ctl_double(c, 216 + 8 * col);
        const double right = col + 1 == columns ? 1.0 : ctl_double(c, 216 + 8 * (col + 1));
        // Inside the grid lines: the cell's own background and its text.
        const QRect cell(QPoint(x + int(left * w) + 2, rowTop + 2), QPoint(x + int(right * w) - 3, rowBottom - 2));
        const uint32_t ground = fb(cell.left(), cell.top());
        if (countOf(cell, ground) == cell.width() * cell.height())
            empty << QString::number(col);
    }
    QVERIFY2(empty.isEmpty(), qPrintable(QStringLiteral("columns without text: ") + empty.join(',')));
    rt_reset();
    startup_set_clock_source(nullptr);
}

VTL_TEST_MAIN(TstSimHistrend)
#include "tst_sim_histrend.moc"
