// Compile of a generated project against a floor doing the same picture work: each screen's
// background rendered without its controls, each control's pictures rendered with the control
// alone, converted to RGB565 and compressed with LZO1X-1, as many pictures as the compile
// stored; the floor must come to the same compressed bytes as the compile's picture files.
// Each screen holds switches (compiled as pictures) and rectangles (drawn into the background),
// half and half up to 20 switches a screen: 200 screens of 20 switches are 4,000 control
// records, within the 4,096 a panel holds (the compile refuses a project past that). Medians of several runs after a warm-up, with their ranges, in elapsed time and
// in the CPU time of all the process's threads (the compile renders pictures on a second
// thread, which the elapsed time hides).
// Run on demand: cmake --build build --target bench_compile &&
//   build/tests/bench_compile [screens] [items per screen,items per screen,...] [runs]
// Linearity: 200 screens at 50, 100 and 200 items per screen (the default) should take the
// same time per item and the same ratio. Each size prints one line per measure
// (tests/common/benchmeasure.h): the ratio is the median over the runs (at least 9, after a
// warm-up) of each run's compile against its own floor. Under valgrind --tool=callgrind each
// compile and each floor is a dump of its own.
#include "compilefixture.h"
#include "common/benchmeasure.h"
#include "controls/switch/switchitem.h"
#include "items/qrectitem.h"

#include <QElapsedTimer>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <ctime>

// Under valgrind --tool=callgrind each compile and each floor is a dump of its own, for
// instruction counts steadier than the clock.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_DUMP(label) CALLGRIND_DUMP_STATS_AT(label)
#else
#define BENCH_DUMP(label)
#endif

namespace {

constexpr int kMostSwitchesPerScreen = 20;

int switchesPerScreen(int perScreen) { return qMin((perScreen + 1) / 2, kMostSwitchesPerScreen); }

void buildProject(CompileFixture &f, int screens, int perScreen)
{
    for (int s = 0; s < screens; ++s) {
        VtlDrawScene *scene = f.addScene(QStringLiteral("画面%1").arg(s + 1));
        CompileFixture::addBackground(scene, QColor(0, 0, 128 + s % 100));
        for (int c = 0; c < perScreen; ++c) {
            // A grid of 20 x 10 cells on the 480 x 272 screen.
            const QPointF at(4 + (c % 20) * 23.5, 4 + (c / 20) * 26.5);
            if (c % 2 == 0 && c / 2 < kMostSwitchesPerScreen) {
                auto *sw = new SwitchItem;
                sw->createDefaultPicture();
                sw->setPos(at);
                BitOperation bit;
                bit.addrWrite.sShowAddr = QStringLiteral("LB%1").arg(c);
                bit.addrWrite.sAddrNum = QString::number(c);
                sw->setOperation(0, bit, WordOperation(), ScreenOperation(), FunctionOperation(),
                                 MultiStateOperation());
                scene->addItem(sw);
                // 100 x 100 default pictures: scaled to a grid cell.
                sw->setScale(0.2);
            } else {
                auto *rect = new QRectItem(QRectF(0, 0, 18, 20), nullptr);
                rect->setPos(at);
                scene->addItem(rect);
            }
        }
    }
}

QByteArray picture(QGraphicsScene *scene, const QRectF &source, int w, int h)
{
    QImage img(qMax(1, w), qMax(1, h), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        scene->render(&p, QRectF(0, 0, img.width(), img.height()), source, Qt::IgnoreAspectRatio);
    }
    return CompilePictures::compressPicture(CompilePictures::imageToRgb565(img));
}

// The floor: the pictures alone. picturesOf[i] is how many pictures the compile stored for
// each control of screen i.
qint64 floorRun(CompileFixture &f, const QVector<int> &picturesOf)
{
    qint64 bytes = 0;
    for (int i = 0; i < f.project.sceneList.size(); ++i) {
        VtlDrawScene *scene = f.project.sceneList.at(i);
        QList<SwitchItem *> controls;
        QList<QGraphicsItem *> tops;
        for (QGraphicsItem *item : scene->items()) {
            if (item->parentItem())
                continue;
            tops << item;
            if (auto *sw = dynamic_cast<SwitchItem *>(item))
                controls << sw;
        }
        for (SwitchItem *sw : controls)
            sw->setVisible(false);
        bytes += picture(scene, QRectF(0, 0, 480, 272), 480, 272).size();
        for (QGraphicsItem *item : tops)
            item->setVisible(false);
        for (SwitchItem *sw : controls) {
            sw->setVisible(true);
            const QRectF r = sw->sceneBoundingRect();
            const int x = int(r.x() + 0.5), y = int(r.y() + 0.5);
            const int w = int(r.width() + 0.5), h = int(r.height() + 0.5);
            for (int state = 0; state < picturesOf.value(i); ++state) {
                sw->changeState(state % 2, 0);
                bytes += picture(scene, QRectF(x, y, w, h), w, h).size();
            }
            sw->changeState(0, 0);
            sw->setVisible(false);
        }
        for (QGraphicsItem *item : tops)
            item->setVisible(true);
    }
    return bytes;
}

// The CPU time of every thread of the process so far.
double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

bool benchSize(int screens, int perScreen, int runs)
{
    CompileFixture f;
    buildProject(f, screens, perScreen);
    const int switches = switchesPerScreen(perScreen);

    std::vector<double> compileMs, floorMs, compileCpu, floorCpu;
    QVector<int> picturesOf;
    qint64 compiled = 0, floorBytes = 0;
    for (int run = 0; run <= runs; ++run) {
        QElapsedTimer timer;
        BENCH_DUMP("before compile");
        timer.start();
        double cpu = processCpuMs();
        // Until the compile's files, the packages included, are on disk.
        const bool ok = f.compile() && f.succeeded();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        const double cms = processCpuMs() - cpu;
        BENCH_DUMP("compile");
        if (!ok) {
            std::printf("compile failed:\n%s\n", qPrintable(f.rows().join('\n')));
            return false;
        }
        compiled = QFileInfo(f.file(QStringLiteral("SheetPixel.dat"))).size()
                   + QFileInfo(f.env.path(CompileFiles::controlPixelFile())).size();
        if (picturesOf.isEmpty()) {
            for (int i = 0; i < screens; ++i)
                picturesOf << (switches ? int(f.result.compileState.controlPictureCount[i]) / switches : 0);
        }
        timer.restart();
        cpu = processCpuMs();
        floorBytes = floorRun(f, picturesOf);
        const double fms = double(timer.nsecsElapsed()) / 1e6;
        const double fcms = processCpuMs() - cpu;
        BENCH_DUMP("floor");
        // What the floor's visibility and state changes left the scenes to do (their dirty
        // items, their indexes) is done here, outside both spans: the compile that follows
        // pays only for its own.
        QCoreApplication::processEvents();
        std::printf("%s %d: compile %8.1f ms (CPU %8.1f)   floor %8.1f ms (CPU %8.1f)\n", run == 0 ? "warm-up" : "run",
                    run, ms, cms, fms, fcms);
        if (run > 0) {
            compileMs.push_back(ms);
            floorMs.push_back(fms);
            compileCpu.push_back(cms);
            floorCpu.push_back(fcms);
        }
    }
    const int items = screens * perScreen;
    std::printf("%d screens x %d items (%d switches), %d pictures per switch, %d runs after a warm-up, %.3f ms per item\n",
                screens, perScreen, screens * switches, picturesOf.value(0), runs,
                BenchFigures::of(compileMs).median / qMax(items, 1));
    const QByteArray elapsed = QStringLiteral("compile elapsed, %1 screens x %2").arg(screens).arg(perScreen).toUtf8();
    const QByteArray cpu = QStringLiteral("compile CPU, %1 screens x %2").arg(screens).arg(perScreen).toUtf8();
    BenchMeasure::print(elapsed.constData(), compileMs, floorMs, 1.2);
    BenchMeasure::print(cpu.constData(), compileCpu, floorCpu, 1.2);
    std::printf("compressed bytes: compile %lld, floor %lld%s\n", qlonglong(compiled), qlonglong(floorBytes),
                compiled == floorBytes ? "" : "  DIFFER");
    return compiled == floorBytes;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int screens = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200;
    QVector<int> sizes;
    for (const QString &part : QString::fromLocal8Bit(argc > 2 ? argv[2] : "50,100,200").split(QLatin1Char(',')))
        sizes << qMax(1, part.toInt());
    const int runs = qMax(9, argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 9);
    bool same = true;
    for (int perScreen : sizes)
        same = benchSize(screens, perScreen, runs) && same;
    return same ? 0 : 1;
}
