// Run on demand (not a CTest test): one screen of controls in a shown, active editing view with
// the editor's commands over the project: switches with their pictures, number displays, and
// rectangles, ellipses, texts and lines. Each action is timed to the end of the last paint it
// brings (the event loop runs until a round paints nothing more): select all, each step of a
// 10-step drag of the whole selection through the view's mouse events (press, 10 moves,
// release), and the undo of that drag. The floors are an update of the same view with the same
// items selected and nothing changed, timed as an action is, and a repaint of it. Medians of the runs after a warm-up run, with their ranges.
// Each action also prints a line (tests/common/benchmeasure.h) against the bare repaint of the
// same run (nothing selected): the ratio is the median of the runs' own ratios.
//   bench_editor [controls=2000] [runs=9]
#include "editor/editorfixture.h"
#include "common/benchmeasure.h"
#include "common/paintclock.h"

#include "controls/datadisplay/datadisplayitem.h"
#include "controls/switch/switchitem.h"
#include "core/startup.h"
#include "items/itempropertyeditor.h"
#include "items/qelipseitem.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineF>
#include <QPainterPath>
#include <QTest>
#include <QUndoStack>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double msSince(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

QRectItem *filledRect(const QRectF &r, const QColor &fill)
{
    auto *item = new QRectItem(r, nullptr);
    item->setLineType(0);
    item->setBackColor(fill);
    return item;
}

// A number display as its dialog leaves it: a background and the sample text.
QGraphicsItem *numberDisplay(int i)
{
    auto *d = new DataDisplayItem;
    auto *back = filledRect(QRectF(0, 0, 26, 20), Qt::white);
    back->setName(QStringLiteral("1000"));
    auto *text = new QSimpleTextItem(QRectF(2, 2, 22, 16), QStringLiteral("1234"));
    text->setName(QStringLiteral("mText"));
    text->setFrameVisible(false);
    d->addToGroup(back);
    d->addToGroup(text);
    d->mPictureItem = back;
    d->mTextItem = text;
    d->setAlignment(4);
    NumericParams n;
    n.sMonitorAddr = QStringLiteral("LW%1").arg(i);
    n.nTotalDigits = 4;
    d->setNumericParams(n);
    return d;
}

QGraphicsItem *control(int i)
{
    const QRectF cell(0, 0, 26, 20);
    switch (i % 6) {
    case 0: case 3: {
        auto *sw = new SwitchItem;
        sw->createDefaultPicture();
        ItemPropertyEditor editor(sw);
        editor.setWidth(cell.width());
        editor.setHeight(cell.height());
        return sw;
    }
    case 1: case 4:
        return numberDisplay(i);
    case 2:
        return filledRect(cell, QColor(80, 160, 220));
    default: {
        switch ((i / 6) % 3) {
        case 0: {
            auto *e = new QElipseItem(cell);
            e->setBackColor(QColor(220, 120, 60));
            return e;
        }
        case 1:
            return new QSimpleTextItem(cell, QStringLiteral("Text"));
        default: {
            QPainterPath path(QPointF(0, 0));
            path.lineTo(cell.width(), cell.height());
            return new QLineItem(path, nullptr);
        }
        }
    }
    }
}

// Each timed action, its paints included, as a function of its own, so a profiler can be told
// to look at it alone (valgrind --tool=callgrind --toggle-collect='*timedDragStep*'). A mark
// precedes each, so a profile dumped after every mark and action holds one action a file
// (--dump-after='*profileMark*' --dump-after='*timed*').
Q_NEVER_INLINE void profileMark()
{
    asm volatile("");
}

Q_NEVER_INLINE double timedSelectAll(PaintClock &clock, VtlDrawScene &scene)
{
    return clock.ms([&] { scene.selectAllItems(); });
}

Q_NEVER_INLINE double timedDragStep(PaintClock &clock, QGraphicsView &view, QPointF to)
{
    return clock.ms([&] { QTest::mouseMove(view.viewport(), view.mapFromScene(to)); });
}

Q_NEVER_INLINE double timedRelease(PaintClock &clock, QGraphicsView &view, QPointF at)
{
    return clock.ms([&] { QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(at)); });
}

Q_NEVER_INLINE double timedUndo(PaintClock &clock, QUndoStack *stack)
{
    return clock.ms([&] { stack->undo(); });
}

// The floor of an action: an update of the whole view with nothing changed, timed as the
// actions are (the paint and the flush the event loop brings).
Q_NEVER_INLINE double timedUpdate(PaintClock &clock, QWidget *viewport)
{
    return clock.ms([&] { viewport->update(); });
}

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
    std::printf("%-16s %8.2f ms  (%.2f-%.2f)%s\n", name, f.median, f.low, f.high, note);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Startup::registerMetaTypes();
    const int count = argc > 1 ? qMax(1, atoi(argv[1])) : 2000;
    const int runs = argc > 2 ? qMax(1, atoi(argv[2])) : 9;
    const int steps = 10;

    EditorFixture editor;
    VtlDrawScene &scene = *editor.scene;
    const int columns = 50;
    const int rows = (count + columns - 1) / columns;
    // Room around the grid for the drag, which the screen edge would otherwise stop.
    scene.setScreenRect(QRectF(0, 0, 100 + columns * 32, 100 + rows * 28));
    QUndoStack *stack = editor.project.undoStack;
    int kinds[3] = {};
    QList<QGraphicsItem *> controls;
    for (int i = 0; i < count; ++i) {
        QGraphicsItem *item = control(i);
        controls << item;
        scene.addItemWithZ(item, i + 1);
        item->setPos(QPointF(10 + (i % columns) * 32, 10 + (i / columns) * 28) - item->boundingRect().topLeft());
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        ++kinds[i % 6 == 0 || i % 6 == 3 ? 0 : (i % 6 == 1 || i % 6 == 4 ? 1 : 2)];
    }
    QGraphicsView &view = editor.view;
    view.setSceneRect(scene.sceneRect());
    view.resize(int(scene.sceneRect().width()) + 40, int(scene.sceneRect().height()) + 40);
    view.show();
    // The scene moves items only for an active window: a real display does not activate a
    // new window by itself.
    view.activateWindow();
    QApplication::setActiveWindow(&view);
    if (!QTest::qWaitForWindowExposed(&view) || !QTest::qWaitForWindowActive(&view)) {
        std::fprintf(stderr, "the view was not shown and active\n");
        return 1;
    }
    QWidget *viewport = view.viewport();
    auto settle = [] {
        QElapsedTimer t;
        t.start();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return msSince(t);
    };
    settle();
    viewport->repaint();

    // The press lands on the middle of a switch near the middle of the screen.
    QGraphicsItem *grabbed = nullptr;
    for (QGraphicsItem *item : scene.topLevelItems()) {
        if (dynamic_cast<SwitchItem *>(item)
            && (!grabbed || QLineF(item->sceneBoundingRect().center(), scene.sceneRect().center()).length()
                                < QLineF(grabbed->sceneBoundingRect().center(), scene.sceneRect().center()).length()))
            grabbed = item;
    }
    if (!grabbed)
        return 1;

    PaintClock clock;
    std::vector<double> selectMs, pressMs, stepMs, releaseMs, undoMs, stepMedians;
    // The floor: a repaint of the viewport with everything selected and nothing changed; and,
    // for scale, with nothing selected.
    std::vector<double> paintBare, paintSelected, updateSelected;
    std::vector<int> paintsPerAction;
    bool allSelected = true, moved = true, oneStep = true, undone = true;
    for (int run = 0; run <= runs; ++run) {
        const bool warm = run > 0;
        stack->clear();
        scene.clearSelection();
        settle();
        viewport->repaint();

        profileMark();
        const double bare = timedRepaint(viewport);
        profileMark();
        const double sel = timedSelectAll(clock, scene);
        paintsPerAction.push_back(clock.paints());
        profileMark();
        const double selectedPaint = timedRepaint(viewport);
        profileMark();
        const double selectedUpdate = timedUpdate(clock, viewport);
        allSelected = allSelected
                      && std::all_of(controls.begin(), controls.end(), [](QGraphicsItem *c) { return c->isSelected(); });

        const QPointF start = grabbed->sceneBoundingRect().center();
        const QPointF before = grabbed->pos();
        const QPointF step(3, 2);
        profileMark();
        const double press = clock.ms([&] { QTest::mousePress(viewport, Qt::LeftButton, {}, view.mapFromScene(start)); });
        std::vector<double> moves;
        for (int s = 1; s <= steps; ++s) {
            profileMark();
            moves.push_back(timedDragStep(clock, view, start + step * s));
            paintsPerAction.push_back(clock.paints());
        }
        profileMark();
        const double release = timedRelease(clock, view, start + step * steps);
        moved = moved && grabbed->pos() == before + step * steps;
        oneStep = oneStep && stack->count() == 1;

        profileMark();
        const double undo = timedUndo(clock, stack);
        paintsPerAction.push_back(clock.paints());
        undone = undone && grabbed->pos() == before;

        if (!warm)
            continue;
        paintBare.push_back(bare);
        paintSelected.push_back(selectedPaint);
        updateSelected.push_back(selectedUpdate);
        selectMs.push_back(sel);
        pressMs.push_back(press);
        stepMs.insert(stepMs.end(), moves.begin(), moves.end());
        stepMedians.push_back(BenchFigures::of(moves).median);
        releaseMs.push_back(release);
        undoMs.push_back(undo);
    }
    stack->clear();

    int sceneItems = 0;
    for (QGraphicsItem *item : scene.items())
        sceneItems += item->parentItem() ? 0 : 1;
    std::printf("%d controls (%d switches, %d number displays, %d shapes), %d top-level scene items with "
                "all selected, medians of %d runs after a warm-up\n",
                count, kinds[0], kinds[1], kinds[2], sceneItems, runs);
    std::printf("each until the end of its last paint, median (min-max):\n");
    printRow("select all", selectMs);
    printRow("drag press", pressMs);
    printRow("drag step", stepMs, "  (10 steps a run)");
    printRow("drag release", releaseMs);
    printRow("undo", undoMs);
    printRow("floor: update", updateSelected, "  (all selected, nothing changed, timed as an action)");
    printRow("floor: repaint", paintSelected, "  (all selected, nothing changed)");
    printRow("repaint, none", paintBare, "  (nothing selected, for scale)");
    std::printf("paints per action: %d to %d\n", *std::min_element(paintsPerAction.begin(), paintsPerAction.end()),
                *std::max_element(paintsPerAction.begin(), paintsPerAction.end()));
    const QByteArray size = QByteArray::number(count);
    BenchMeasure::print(("editor select all, " + size + " controls").constData(), selectMs, paintBare, 0);
    BenchMeasure::print(("editor drag step, " + size + " controls").constData(), stepMedians, paintBare, 0);
    BenchMeasure::print(("editor release after a drag, " + size + " controls").constData(), releaseMs, paintBare,
                        1.5);
    BenchMeasure::print(("editor undo of the drag, " + size + " controls").constData(), undoMs, paintBare, 0);
    std::printf("checks: all selected %s, moved %s, one undo step %s, undo restores %s\n", allSelected ? "yes" : "NO",
                moved ? "yes" : "NO", oneStep ? "yes" : "NO", undone ? "yes" : "NO");
    return allSelected && moved && oneStep && undone ? 0 : 1;
}
