// Run on demand (not a CTest test): the screen editor in the studio's main window, with its
// tree, docks, tabs, toolbars and status bar, a project open as File > Open leaves it and its
// first screen shown. The project is the user's (tests/common/userproject.h: switches of every
// operation with their pictures, number displays of every type, a text and a message display,
// static texts, rectangles, ellipses and lines half of them locked, pictures of a file and of
// the gallery), made by the dialogs once, then copied over its first two screens until each
// holds `controls` of them, as a user copies what he has made; the file is written and opened
// through the window's open.
// Each action goes the user's road (the window's actions, the view's mouse events, a click on
// the tab bar) and is timed to the end of the last paint it brings (the event loop runs until a
// round paints nothing more): select all, each step of a 10-step drag of the whole selection,
// the release after it, the undo of the drag, a zoom step in (and one out, back), a tab switch
// to the second screen and the one back. The floor is a repaint of the editing view with
// nothing selected, in the same window; each action prints a line (tests/common/benchmeasure.h)
// whose ratio is the median of the runs' own ratios.
// On an X display where one is set (DISPLAY, and no QT_QPA_PLATFORM other than xcb), offscreen
// otherwise; the output says which.
//   bench_editor [controls=2000] [runs=9]
// Under callgrind, --instr-atstart=no spares the build of the project (some fifty times slower
// there): the instrumentation starts once the window shows it.
// VTL_BENCH_PAINTS=1 prints the widgets each action painted in the first run.
#include "common/benchmeasure.h"
#include "controls/controlkinds.h"
#include "common/paintclock.h"
#include "common/testenv.h"
#include "common/userproject.h"

#include "controls/datadisplay/datadisplayitem.h"
#include "controls/switch/switchitem.h"
#include "core/startup.h"
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "items/itempropertyeditor.h"
#include "items/itemtools.h"
#include "items/qelipseitem.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "items/vectorpicture.h"
#include "items/vtldrawitembase.h"
#include "mainwindow/mainwindow.h"
#include "controllers/screen/screenactions.h"
#include "mainwindow/screentabs.h"
#include "project/project.h"
#include "project/projectactions.h"
#include "project/projectcontext.h"
#include "project/projectfile.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QLineF>
#include <QMap>
#include <QScrollBar>
#include <QSet>
#include <QMessageBox>
#include <QTabBar>
#include <QTest>
#include <QDir>
#include <QUndoStack>
#include <algorithm>
#include <cstdio>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define VTL_START_INSTRUMENTATION() CALLGRIND_START_INSTRUMENTATION
#else
#define VTL_START_INSTRUMENTATION() ((void)0)
#endif
#include <functional>
#include <vector>

namespace {

double msSince(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// The copies lie on a grid of 40 x 16 cells on a 44 x 19 pitch, 16 columns and 22 rows, each
// layer past the first shifted by (2, 1): room is left right and below for the drag.
QPointF cellAt(int i)
{
    const int columns = 16, rows = 22;
    const int cell = i % (columns * rows);
    const int layer = i / (columns * rows);
    return QPointF(4 + 44 * (cell % columns) + 2 * layer, 4 + 19 * (cell / columns) + layer);
}

struct Contents
{
    int switches = 0, numbers = 0, shapes = 0, others = 0, vectorPictures = 0, locked = 0;
};

void countParts(QGraphicsItem *item, Contents &c)
{
    if (item->type() == VectorPicture::Type)
        ++c.vectorPictures;
    for (QGraphicsItem *child : item->childItems())
        countParts(child, c);
}

// What a screen shows, as the window opened it.
Contents contentsOf(const VtlDrawScene &scene)
{
    Contents c;
    for (QGraphicsItem *item : scene.topLevelItems()) {
        if (VtlDrawItemBase::isEditorAid(item))
            continue;
        if (dynamic_cast<SwitchItem *>(item))
            ++c.switches;
        else if (dynamic_cast<DataDisplayItem *>(item))
            ++c.numbers;
        else if (item->type() == QRectItem::Type || item->type() == QElipseItem::Type || item->type() == QLineItem::Type)
            ++c.shapes;
        else
            ++c.others;
        c.locked += item->flags() & QGraphicsItem::ItemIsMovable ? 0 : 1;
        countParts(item, c);
    }
    return c;
}

// The user's project, its first two screens filled to `count` copies each of what its dialogs
// made on the first; written to `file`.
bool writeProject(const TestEnv &env, const QString &file, int count)
{
    Project p;
    const ProjectContext::Scope working(p);
    UserProject::Shape shape;
    shape.model = QStringLiteral("RMX070");
    const UserProject::Built built = UserProject::build(p, env, shape);
    if (!built.refused.isEmpty()) {
        std::fprintf(stderr, "the user project was not built whole: %s\n", qPrintable(built.refused.join(", ")));
        return false;
    }
    struct Original
    {
        QGraphicsItem *item;
        bool locked;
    };
    QVector<Original> originals;
    for (const UserProject::Placed *placed : built.on(0)) {
        QGraphicsItem *copy = nullptr;
        ItemTools::cloneItem(copy, placed->item);
        if (copy)
            originals.push_back({copy, placed->locked});
    }
    if (originals.isEmpty())
        return false;
    for (int s = 0; s < 2; ++s) {
        VtlDrawScene *scene = p.sceneList.at(s);
        const QList<QGraphicsItem *> top = scene->topLevelItems();
        for (QGraphicsItem *item : top)
            delete item;
        scene->clearSelection();
        for (int i = 0; i < count; ++i) {
            const Original &o = originals.at(i % originals.size());
            QGraphicsItem *item = nullptr;
            ItemTools::cloneItem(item, o.item);
            ItemPropertyEditor editor(item);
            editor.setWidth(40);
            editor.setHeight(16);
            p.giveNewItemId(item);
            scene->addItemWithZ(item, -1);
            item->setPos(cellAt(i) - item->boundingRect().topLeft());
            VtlDrawScene::renewItemId(item);
            item->setFlag(QGraphicsItem::ItemIsMovable, true);
            item->setFlag(QGraphicsItem::ItemIsSelectable, true);
            item->setSelected(o.locked);
        }
        scene->lockSelection(true);
        scene->clearSelection();
    }
    for (const Original &o : std::as_const(originals))
        delete o.item;
    return ProjectFile::write(p, file, 1);
}

// Each timed action, its paints included, as a function of its own, so a profiler can be told
// to look at it alone (valgrind --tool=callgrind --toggle-collect='*timedRelease*'). A mark
// precedes each, so a profile dumped after every mark and action holds one action a file
// (--dump-after='*profileMark*' --dump-after='*timed*').
Q_NEVER_INLINE void profileMark()
{
    asm volatile("");
}

Q_NEVER_INLINE double timedSelectAll(PaintClock &clock, QAction *selectAll)
{
    return clock.ms([&] { selectAll->trigger(); });
}

Q_NEVER_INLINE double timedPress(PaintClock &clock, QWidget *viewport, QPoint at)
{
    return clock.ms([&] { QTest::mousePress(viewport, Qt::LeftButton, {}, at); });
}

Q_NEVER_INLINE double timedDragStep(PaintClock &clock, QWidget *viewport, QPoint to)
{
    return clock.ms([&] { QTest::mouseMove(viewport, to); });
}

Q_NEVER_INLINE double timedRelease(PaintClock &clock, QWidget *viewport, QPoint at)
{
    return clock.ms([&] { QTest::mouseRelease(viewport, Qt::LeftButton, {}, at); });
}

Q_NEVER_INLINE double timedUndo(PaintClock &clock, QAction *undo)
{
    return clock.ms([&] { undo->trigger(); });
}

Q_NEVER_INLINE double timedZoom(PaintClock &clock, QAction *zoom)
{
    return clock.ms([&] { zoom->trigger(); });
}

Q_NEVER_INLINE double timedTabSwitch(PaintClock &clock, QTabBar *bar, int tab)
{
    return clock.ms([&] { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center()); });
}

// The floor: the editing view painted again, nothing changed.
Q_NEVER_INLINE double timedRepaint(QWidget *viewport)
{
    QElapsedTimer t;
    t.start();
    viewport->repaint();
    return msSince(t);
}

void printRow(const char *name, const std::vector<double> &ms, const char *note = "")
{
    const BenchFigures f = BenchFigures::of(ms);
    std::printf("%-20s %8.2f ms  (%.2f-%.2f)%s\n", name, f.median, f.low, f.high, note);
}

QAction *windowAction(MainWindow &w, const char *name) { return w.findChild<QAction *>(QLatin1String(name)); }

// With VTL_BENCH_PAINTS set, the widgets each action of the first run painted, to see what an
// action repaints beyond the view.
class PaintLog : public QObject
{
public:
    explicit PaintLog(bool on) : on(on)
    {
        if (on)
            QCoreApplication::instance()->installEventFilter(this);
    }
    void print(const char *action)
    {
        if (!on || printed.contains(action))
            return;
        printed << action;
        QStringList names;
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            names << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
        std::printf("painted by %s: %s\n", action, qPrintable(names.join(QStringLiteral(", "))));
        seen.clear();
    }
    void clear() { seen.clear(); }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const QString name = object->objectName();
            ++seen[QString::fromLatin1(object->metaObject()->className()) + (name.isEmpty() ? QString() : QLatin1Char(' ') + name)];
        }
        return false;
    }

private:
    bool on;
    QMap<QString, int> seen;
    QSet<QByteArray> printed;
};

} // namespace

int main(int argc, char **argv)
{
    ControlKinds::registerAll();
    // An X display where one is set; the studio's tests and benchmarks run offscreen otherwise.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool onX = !qgetenv("DISPLAY").isEmpty() && (platform.isEmpty() || platform == "xcb");
    qputenv("QT_QPA_PLATFORM", onX ? "xcb" : "offscreen");
    QApplication app(argc, argv);
    Startup::registerMetaTypes();
    const int count = argc > 1 ? qMax(1, atoi(argv[1])) : 2000;
    const int runs = argc > 2 ? qMax(1, atoi(argv[2])) : 9;
    const int steps = 10;

    TestEnv env;
    if (!env.copyFromProgramDir(QStringLiteral("model.dat"))) {
        std::fprintf(stderr, "set VTL_PROGRAM_DIR to the built program folder (build/bin)\n");
        return 1;
    }
    VtlDialogs::setBoxAnswerer([](const VtlDialogs::BoxRequest &r) {
        std::fprintf(stderr, "box: %s\n", qPrintable(r.text));
        return int(QMessageBox::No);
    });
    VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });

    const QString file = env.path(QStringLiteral("editor.sm"));
    QElapsedTimer building;
    building.start();
    if (!writeProject(env, file, count))
        return 1;
    const double buildMs = msSince(building);

    MainWindow window;
    window.resize(1280, 800);
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    // The scene moves items only for an active window: a real display does not activate a new
    // window by itself.
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "the main window was not shown and active\n");
        return 1;
    }
    window.projectActions->createopenprodlg(file);
    Project &project = *window.project;
    if (project.noProject || project.sceneList.size() < 2 || !window.editView || !window.screenTabs) {
        std::fprintf(stderr, "the project did not open with its screens\n");
        return 1;
    }
    VtlDrawScene &scene = *project.sceneList.at(0);
    VtlDrawScene &other = *project.sceneList.at(1);
    QGraphicsView &view = *window.editView;
    QWidget *viewport = view.viewport();
    QTabBar *tabs = window.screenTabs->tabBar();
    QUndoStack *stack = project.undoStack;
    QAction *selectAll = windowAction(window, "action_checkall");
    QAction *zoomIn = windowAction(window, "action_zoonbig");
    QAction *zoomOut = windowAction(window, "action_zoonsmall");
    QAction *undo = window.undoAction;
    if (!selectAll || !zoomIn || !zoomOut || !undo || view.scene() != &scene || tabs->count() < 2) {
        std::fprintf(stderr, "the window has not the actions, the tabs or the first screen shown\n");
        return 1;
    }
    const Contents contents = contentsOf(scene);
    const int controls = contents.switches + contents.numbers + contents.shapes + contents.others;
    view.setFocus();
    auto settle = [] {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    };
    settle();
    VTL_START_INSTRUMENTATION();

    // The press lands on the middle of a movable switch near the middle of the view.
    QGraphicsItem *grabbed = nullptr;
    const QPointF middle = view.mapToScene(viewport->rect().center());
    const QRectF screen = scene.sceneRect();
    for (QGraphicsItem *item : scene.topLevelItems()) {
        const QRectF box = item->sceneBoundingRect();
        if (!(item->flags() & QGraphicsItem::ItemIsMovable) || !screen.contains(box))
            continue;
        // The press must find the item itself, not one of a layer above it.
        const QGraphicsItem *hit = scene.itemAt(box.center(), view.transform());
        if (!hit || hit->topLevelItem() != item)
            continue;
        if (!grabbed
            || QLineF(box.center(), middle).length() < QLineF(grabbed->sceneBoundingRect().center(), middle).length())
            grabbed = item;
    }
    if (!grabbed) {
        std::fprintf(stderr, "no item to grab\n");
        return 1;
    }

    PaintClock clock;
    PaintLog log(!qEnvironmentVariableIsEmpty("VTL_BENCH_PAINTS"));
    std::vector<double> bareMs, selectMs, pressMs, stepMedians, stepMs, releaseMs, undoMs, zoomInMs, zoomOutMs,
        tabThereMs, tabBackMs;
    std::vector<int> paints;
    bool allSelected = true, moved = true, oneStep = true, undone = true, zoomKeepsMiddle = true, zoomedBack = true,
         switched = true;
    const QTransform unzoomed = view.transform();
    // Every run starts with the screen seen from its top left corner, as the open shows it: the
    // zoom keeps the point in the middle of the view, so a step in and one out leave the view
    // scrolled elsewhere.
    const auto home = [&view] {
        view.horizontalScrollBar()->setValue(0);
        view.verticalScrollBar()->setValue(0);
    };
    for (int run = 0; run <= runs; ++run) {
        const bool counted = run > 0;
        stack->clear();
        scene.clearSelection();
        home();
        settle();
        viewport->repaint();

        profileMark();
        const double bare = timedRepaint(viewport);
        profileMark();
        log.clear();
        const double sel = timedSelectAll(clock, selectAll);
        log.print("select all");
        paints.push_back(clock.paints());
        allSelected = allSelected && scene.selectedItems().size() >= controls;

        const QPointF start = grabbed->sceneBoundingRect().center();
        const QPointF before = grabbed->pos();
        const QPointF step(3, 2);
        profileMark();
        const double press = timedPress(clock, viewport, view.mapFromScene(start));
        log.print("press");
        std::vector<double> moves;
        for (int s = 1; s <= steps; ++s) {
            profileMark();
            moves.push_back(timedDragStep(clock, viewport, view.mapFromScene(start + step * s)));
            log.print(s == 1 ? "first drag step" : "drag step");
            paints.push_back(clock.paints());
        }
        profileMark();
        const double release = timedRelease(clock, viewport, view.mapFromScene(start + step * steps));
        log.print("release");
        paints.push_back(clock.paints());
        moved = moved && grabbed->pos() == before + step * steps;
        oneStep = oneStep && stack->count() == 1;

        profileMark();
        const double undone1 = timedUndo(clock, undo);
        log.print("undo");
        paints.push_back(clock.paints());
        undone = undone && grabbed->pos() == before;

        scene.clearSelection();
        home();
        settle();
        log.clear();
        profileMark();
        const QPointF middleBefore = view.mapToScene(viewport->rect().center());
        const double in = timedZoom(clock, zoomIn);
        zoomKeepsMiddle = zoomKeepsMiddle && QLineF(view.mapToScene(viewport->rect().center()), middleBefore).length() < 2;
        log.print("zoom in");
        paints.push_back(clock.paints());
        profileMark();
        const double out = timedZoom(clock, zoomOut);
        log.print("zoom out");
        zoomedBack = zoomedBack && view.transform() == unzoomed;

        profileMark();
        const double there = timedTabSwitch(clock, tabs, 1);
        log.print("tab there");
        paints.push_back(clock.paints());
        switched = switched && view.scene() == &other;
        profileMark();
        const double back = timedTabSwitch(clock, tabs, 0);
        log.print("tab back");
        paints.push_back(clock.paints());
        switched = switched && view.scene() == &scene;

        if (!counted)
            continue;
        bareMs.push_back(bare);
        selectMs.push_back(sel);
        pressMs.push_back(press);
        stepMs.insert(stepMs.end(), moves.begin(), moves.end());
        stepMedians.push_back(BenchFigures::of(moves).median);
        releaseMs.push_back(release);
        undoMs.push_back(undone1);
        zoomInMs.push_back(in);
        zoomOutMs.push_back(out);
        tabThereMs.push_back(there);
        tabBackMs.push_back(back);
    }
    stack->clear();

    // VTL_SHOTS=<folder>: the window after select all and after a drag of everything in Chinese,
    // then after select all, zoomed in and on the second screen in English.
    if (const QString shots = qEnvironmentVariable("VTL_SHOTS"); !shots.isEmpty() && QDir().mkpath(shots)) {
        const auto shot = [&](const char *name) {
            settle();
            window.grab().save(QStringLiteral("%1/%2.png").arg(shots, QLatin1String(name)));
        };
        selectAll->trigger();
        shot("zh-selected-all");
        const QPointF start = grabbed->sceneBoundingRect().center();
        QTest::mousePress(viewport, Qt::LeftButton, {}, view.mapFromScene(start));
        for (int s = 1; s <= steps; ++s)
            QTest::mouseMove(viewport, view.mapFromScene(start + QPointF(3, 2) * s));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, view.mapFromScene(start + QPointF(30, 20)));
        shot("zh-released");
        undo->trigger();
        shot("zh-undone");
        windowAction(window, "action_english")->trigger();
        scene.clearSelection();
        selectAll->trigger();
        shot("en-selected-all");
        scene.clearSelection();
        zoomIn->trigger();
        shot("en-zoomed");
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        shot("en-screen-2");
        zoomOut->trigger();
        windowAction(window, "action_chinese")->trigger();
        stack->clear();
    }

    std::printf("display: %s\n", onX ? qPrintable(QStringLiteral("X (xcb, DISPLAY=%1)").arg(qEnvironmentVariable("DISPLAY")))
                                     : "offscreen (no X display)");
    std::printf("the main window %dx%d, the view %dx%d; project built and written in %.0f ms\n", window.width(),
                window.height(), viewport->width(), viewport->height(), buildMs);
    std::printf("%d controls a screen on two screens (%d switches, %d number displays, %d shapes, %d others; %d locked; "
                "%d vector pictures), %d top-level items on the first\n",
                controls, contents.switches, contents.numbers, contents.shapes, contents.others, contents.locked,
                contents.vectorPictures, int(scene.topLevelItems().size()));
    std::printf("each until the end of its last paint, medians of %d runs after a warm-up (min-max):\n", runs);
    printRow("select all", selectMs);
    printRow("drag press", pressMs);
    printRow("drag step", stepMs, "  (10 steps a run)");
    printRow("drag release", releaseMs);
    printRow("undo", undoMs);
    printRow("zoom in", zoomInMs);
    printRow("zoom out", zoomOutMs);
    printRow("tab to screen 2", tabThereMs);
    printRow("tab back", tabBackMs);
    printRow("floor: repaint", bareMs, "  (the view, nothing selected)");
    std::printf("paints per action: %d to %d\n", *std::min_element(paints.begin(), paints.end()),
                *std::max_element(paints.begin(), paints.end()));
    const QByteArray size = QByteArray::number(controls);
    const auto measure = [&](const char *what, const std::vector<double> &figure) {
        return BenchMeasure::print(("editor " + QByteArray(what) + ", " + size + " controls, main window").constData(),
                                   figure, bareMs, 1.5);
    };
    measure("select all", selectMs);
    measure("drag step", stepMedians);
    measure("release after a drag", releaseMs);
    measure("undo of the drag", undoMs);
    measure("zoom step", zoomInMs);
    measure("tab switch to another screen", tabThereMs);
    measure("tab switch back", tabBackMs);
    std::printf("checks: all selected %s, moved %s, one undo step %s, undo restores %s, zoom keeps the middle %s, "
                "zoom back %s, tabs switch %s\n",
                allSelected ? "yes" : "NO", moved ? "yes" : "NO", oneStep ? "yes" : "NO", undone ? "yes" : "NO",
                zoomKeepsMiddle ? "yes" : "NO", zoomedBack ? "yes" : "NO", switched ? "yes" : "NO");
    return allSelected && moved && oneStep && undone && zoomKeepsMiddle && zoomedBack && switched ? 0 : 1;
}
