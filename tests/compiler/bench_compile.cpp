// Compile of a project as users build it (common/userproject.h: every common control made by
// its dialog, two PLC links, two languages, shapes half locked, pictures from a file and the
// gallery, alarms, recipes, a data collection) against a floor doing the same picture work:
// each screen's background rendered without its controls, each control rendered alone in
// every state and language the compile stores, converted to RGB565 and compressed with
// LZO1X-1, and the start screen; the floor must come to the very bytes of the compile's
// picture files.
// The growth is in controls: each screen keeps the given number of the round's 22 controls
// (a window over the round that moves from screen to screen, so every kind is on many
// screens) beside the round's six shapes; the project's two windows keep their three. A panel
// holds 200 screens and windows and 4,096 control records, so 198 screens and two windows
// take at most 20 controls a screen (3,966 records).
// The compile and the floor alternate in order from run to run, and each starts from the
// same warm state: the events the other left are done and every screen is painted as the
// editor shows it, so neither inherits the other's layouts and pictures.
// Medians of several runs after a warm-up, with their ranges, in elapsed time and in the CPU
// time of all the process's threads (the compile renders pictures on a second thread, which
// the elapsed time hides); each run is printed too, its CPU time in user and system time
// apart with its page faults and context switches. BENCH_SPANS=1 prints each span's start
// and end on CLOCK_MONOTONIC, for a profile recorded on that clock (perf record -k
// CLOCK_MONOTONIC) to be cut into compiles and floors.
// Run on demand: cmake --build build --target bench_compile &&
//   build/tests/bench_compile [screens and windows] [controls per screen,controls per screen,...] [runs]
// Linearity: at 5, 10 and 20 controls a screen (the default) the time per control should stay
// the same. Each size prints one line per measure (tests/common/benchmeasure.h): the ratio is
// the median over the runs (at least 9) of each run's compile against its own floor. Under
// valgrind --tool=callgrind each compile and each floor is a dump of its own.
#include "compilefixture.h"
#include "controls/controlkinds.h"
#include "common/benchmeasure.h"
#include "common/userproject.h"
#include "compiler/compileorder.h"
#include "compiler/sceneaccess.h"
#include "controls/picturefacts.h"
#include "format/controlpara.h"
#include "items/vtldrawitembase.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

// Under valgrind --tool=callgrind each compile and each floor is a dump of its own, for
// instruction counts steadier than the clock; with --instr-atstart=no the project is built
// at the speed of an uninstrumented run.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_DUMP(label) CALLGRIND_DUMP_STATS_AT(label)
#define BENCH_BUILT() CALLGRIND_START_INSTRUMENTATION
#else
#define BENCH_DUMP(label)
#define BENCH_BUILT()
#endif

namespace {

constexpr int kRoundControls = 22;

// The user's project, each screen cut to `perScreen` of its round's controls.
// The user's project of `scenes` screens and windows, each screen cut to `perScreen` of its
// round's controls; the count of controls it keeps.
int buildProject(CompileFixture &f, int scenes, int perScreen)
{
    UserProject::Shape shape;
    shape.screens = scenes - shape.windows;
    // Macros are built by a tool chain of their own, outside the compile's own work.
    shape.macros = false;
    UserProject::Built built = UserProject::build(f.project, f.env, shape);
    if (!built.refused.isEmpty()) {
        std::printf("not built: %s\n", qPrintable(built.refused.join(QStringLiteral(", "))));
        return -1;
    }
    QVector<int> seen(scenes, 0);
    int kept = 0;
    for (const UserProject::Placed &p : std::as_const(built.placed)) {
        if (p.kind == 0)
            continue;
        const int at = seen[p.scene]++;
        if (p.scene >= built.screens
            || (at - p.scene * perScreen % kRoundControls + kRoundControls) % kRoundControls < perScreen) {
            ++kept;
            continue;
        }
        p.item->scene()->removeItem(p.item);
        delete p.item;
    }
    return kept;
}

QByteArray packed(const QImage &image)
{
    return CompilePictures::compressPicture(CompilePictures::imageToRgb565(image));
}

QByteArray picture(QGraphicsScene *scene, const QRectF &source, int w, int h)
{
    QImage img(qMax(1, w), qMax(1, h), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        scene->render(&p, QRectF(0, 0, img.width(), img.height()), source, Qt::IgnoreAspectRatio);
    }
    return packed(img);
}

struct FloorBytes
{
    QByteArray sheets;
    QByteArray controls;
    QByteArray logo;
};

// The floor: the pictures alone, by Qt's scene render with the other items hidden, each
// control put in its states by its own calls.
FloorBytes floorRun(CompileFixture &f)
{
    FloorBytes out;
    const SystemParams &params = *f.project.systemParams;
    const int languages = params.nLanguageCount;
    for (VtlDrawScene *scene : std::as_const(f.project.sceneList)) {
        const QList<QItemGroup *> controls = CompileOrder::separateControls(scene, languages);
        QList<QGraphicsItem *> tops, aids;
        for (QGraphicsItem *item : scene->items()) {
            // The editor's handles and lock pictures are no part of the panel's pictures.
            if (VtlDrawItemBase::isEditorAid(item) && item->isVisible())
                aids << item;
            else if (!item->parentItem())
                tops << item;
        }
        for (QGraphicsItem *item : std::as_const(aids))
            item->setVisible(false);
        for (QItemGroup *control : controls)
            control->setVisible(false);
        const QRectF screen = SceneAccess::screenRect(scene);
        out.sheets += picture(scene, QRectF(0, 0, screen.width(), screen.height()), int(screen.width()),
                              int(screen.height()));
        for (QGraphicsItem *item : std::as_const(tops))
            item->setVisible(false);
        for (QItemGroup *control : controls) {
            control->setVisible(true);
            const ControlPictureFacts facts = CompilePictures::factsOf(control);
            QRectF r = CompileOrder::compiledRect(control);
            const int g = CompilePictures::marginOf(control->kind(), facts);
            const int x = int(r.x() + 0.5), y = int(r.y() + 0.5);
            const int w = int(r.width() + 0.5), h = int(r.height() + 0.5);
            const auto steps = CompilePictures::stepsOf(control->kind(), facts, languages, params.nCurrentLanguage,
                                                        control->currentState(), control->currentLanguage(),
                                                        params.sModelName);
            for (const CompilePictures::Step &step : steps) {
                switch (step.op) {
                case CompilePictures::Step::Ensure:
                    if (auto *source = dynamic_cast<ControlPictureSource *>(control))
                        source->ensureLanguageEntries(step.a, step.b);
                    break;
                case CompilePictures::Step::State: control->changeState(step.a, step.b); break;
                case CompilePictures::Step::Picture: control->changeStatePicture(step.a, step.b); break;
                case CompilePictures::Step::Render:
                    if (step.grow && g > 0 && x - g >= 0 && y - g >= 0)
                        out.controls += picture(scene, QRectF(x - g, y - g, w + 2 * g, h + 2 * g), w + 2 * g, h + 2 * g);
                    else
                        out.controls += picture(scene, QRectF(x, y, w, h), w, h);
                    break;
                }
            }
            control->setVisible(false);
        }
        for (QGraphicsItem *item : std::as_const(tops))
            item->setVisible(true);
        for (QGraphicsItem *item : std::as_const(aids))
            item->setVisible(true);
    }
    if (VtlDrawScene *start = f.project.startScene) {
        const QRectF screen = SceneAccess::screenRect(start);
        out.logo = picture(start, screen, int(screen.width()), int(screen.height()));
    }
    return out;
}

// The warm state each span starts from: what the other span left the scenes to do (their
// dirty items, their indexes) done, and every screen painted as the editor shows it.
void settle(CompileFixture &f, QImage &editor)
{
    QCoreApplication::processEvents();
    for (VtlDrawScene *scene : std::as_const(f.project.sceneList)) {
        QPainter p(&editor);
        scene->render(&p, QRectF(editor.rect()), scene->sceneRect(), Qt::IgnoreAspectRatio);
    }
    QCoreApplication::processEvents();
}

// The CPU time of every thread of the process so far.
double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The process's CPU time so far, in user and in system time apart (in ms).
struct CpuSplit
{
    double user = 0;
    double system = 0;
    long faults = 0;
    long switches = 0;
    static CpuSplit now()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
        return {ms(usage.ru_utime), ms(usage.ru_stime), usage.ru_minflt, usage.ru_nvcsw + usage.ru_nivcsw};
    }
    CpuSplit since(const CpuSplit &start) const
    {
        return {user - start.user, system - start.system, faults - start.faults, switches - start.switches};
    }
};

bool benchSize(int scenes, int perScreen, int runs)
{
    CompileFixture f;
    QElapsedTimer building;
    building.start();
    const int controls = buildProject(f, scenes, perScreen);
    if (controls < 0)
        return false;
    int items = 0;
    for (const VtlDrawScene *scene : std::as_const(f.project.sceneList))
        items += int(SceneAccess::topLevelItems(scene).size());
    std::printf("built %d screens and windows, %d controls and %d items in all, in %.1f s\n", scenes, controls,
                items, double(building.elapsed()) / 1e3);
    std::fflush(stdout);
    BENCH_BUILT();
    QImage editor(f.project.systemParams->nScreenWidth, f.project.systemParams->nScreenHeight,
                  QImage::Format_ARGB32_Premultiplied);

    std::vector<double> compileMs, floorMs, compileCpu, floorCpu;
    bool same = true;
    for (int run = 0; run <= runs; ++run) {
        double ms = 0, cms = 0, fms = 0, fcms = 0;
        CpuSplit csplit, fsplit;
        FloorBytes floor;
        // Odd runs time the floor first.
        for (int half = 0; half < 2; ++half) {
            settle(f, editor);
            BENCH_DUMP("settled");
            QElapsedTimer timer;
            timer.start();
            const double cpu = processCpuMs();
            const CpuSplit split = CpuSplit::now();
            timespec spanStart{};
            clock_gettime(CLOCK_MONOTONIC, &spanStart);
            const auto spanLine = [&](const char *what) {
                if (!qEnvironmentVariableIsSet("BENCH_SPANS"))
                    return;
                timespec end{};
                clock_gettime(CLOCK_MONOTONIC, &end);
                std::printf("span %s %ld.%09ld %ld.%09ld\n", what, long(spanStart.tv_sec), spanStart.tv_nsec,
                            long(end.tv_sec), end.tv_nsec);
            };
            if ((half == 0) == (run % 2 == 0)) {
                // Until the compile's files, the packages included, are on disk.
                const bool ok = f.compile() && f.succeeded();
                ms = double(timer.nsecsElapsed()) / 1e6;
                cms = processCpuMs() - cpu;
                csplit = CpuSplit::now().since(split);
                spanLine("compile");
                BENCH_DUMP("compile");
                if (!ok) {
                    std::printf("compile failed:\n%s\n", qPrintable(f.rows().join('\n')));
                    return false;
                }
            } else {
                floor = floorRun(f);
                fms = double(timer.nsecsElapsed()) / 1e6;
                fcms = processCpuMs() - cpu;
                fsplit = CpuSplit::now().since(split);
                spanLine("floor");
                BENCH_DUMP("floor");
            }
        }
        const bool sameBytes = floor.sheets == f.read(QStringLiteral("SheetPixel.dat"))
                               && floor.controls == f.read(QFileInfo(CompileFiles::controlPixelFile()).fileName())
                               && floor.logo == f.read(QStringLiteral("LogoPixel.dat"));
        same = same && sameBytes;
        std::printf("%s %d (%s first): compile %8.1f ms (CPU %8.1f: user %.1f, system %.1f; %ld faults, %ld "
                    "switches)   floor %8.1f ms (CPU %8.1f: user %.1f, system %.1f; %ld faults, %ld switches)%s\n",
                    run == 0 ? "warm-up" : "run", run, run % 2 == 0 ? "compile" : "floor", ms, cms, csplit.user,
                    csplit.system, csplit.faults, csplit.switches, fms, fcms, fsplit.user, fsplit.system, fsplit.faults,
                    fsplit.switches, sameBytes ? "" : "  pictures DIFFER");
        std::fflush(stdout);
        if (run > 0) {
            compileMs.push_back(ms);
            floorMs.push_back(fms);
            compileCpu.push_back(cms);
            floorCpu.push_back(fcms);
        }
    }
    std::printf("%d screens and windows x %d controls (%d controls, %d items), %d runs after a warm-up, %.3f ms per "
                "control\n",
                scenes, perScreen, controls, items, runs, BenchFigures::of(compileMs).median / qMax(controls, 1));
    const QByteArray elapsed =
        QStringLiteral("compile elapsed, %1 screens x %2 controls").arg(scenes).arg(perScreen).toUtf8();
    const QByteArray cpu = QStringLiteral("compile CPU, %1 screens x %2 controls").arg(scenes).arg(perScreen).toUtf8();
    BenchMeasure::print(elapsed.constData(), compileMs, floorMs, 1.2);
    BenchMeasure::print(cpu.constData(), compileCpu, floorCpu, 1.2);
    std::printf("pictures: compile and floor %s\n", same ? "the same bytes" : "DIFFER");
    return same;
}

} // namespace

int main(int argc, char **argv)
{
    ControlKinds::registerAll();
    QApplication app(argc, argv);
    // The compile's progress lines would bury the figures.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    const int scenes = qMax(3, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200);
    QVector<int> sizes;
    for (const QString &part : QString::fromLocal8Bit(argc > 2 ? argv[2] : "5,10,20").split(QLatin1Char(',')))
        sizes << qBound(1, part.toInt(), kRoundControls);
    const int runs = qMax(9, argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 9);
    bool same = true;
    for (int perScreen : sizes)
        same = benchSize(scenes, perScreen, runs) && same;
    return same ? 0 : 1;
}
