// Run on demand (not a CTest test): a screen of 2,000 rectangles in a shown editing view, with
// the editor's commands over the project; times select all, a 10-pixel drag of the whole
// selection through the view, and its undo.
#include "editor/editorfixture.h"
#include "items/qrectbasicitem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QTest>
#include <QUndoStack>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int count = 2000;

    EditorFixture editor;
    VtlDrawScene &scene = *editor.scene;
    scene.setScreenRect(QRectF(0, 0, 1600, 1200));
    QUndoStack *stack = editor.project.undoStack;
    for (int i = 0; i < count; ++i) {
        auto *item = new QRectBasicItem(QRectF(20 + (i % 50) * 30, 20 + (i / 50) * 28, 24, 20), nullptr);
        scene.addItemWithZ(item);
        item->createTrackers(1, &scene, item->sceneBoundingRect());
    }
    QGraphicsView &view = editor.view;
    view.setSceneRect(scene.sceneRect());
    view.resize(1700, 1300);
    view.show();
    if (!QTest::qWaitForWindowActive(&view)) {
        std::fprintf(stderr, "the view did not become active\n");
        return 1;
    }

    QElapsedTimer timer;
    timer.start();
    // Every item selected, then the one selection refresh of the scene (handles, status).
    {
        const QSignalBlocker quiet(&scene);
        for (QGraphicsItem *item : scene.topLevelItems())
            item->setSelected(true);
    }
    scene.selItemsChanged();
    const qint64 selectMs = timer.elapsed();
    QPainterPath all;
    all.addRect(scene.sceneRect());

    QGraphicsItem *first = scene.topLevelItems().last();
    const QPointF start = first->sceneBoundingRect().center();
    const QPointF before = first->pos();
    timer.restart();
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(start));
    QTest::mouseMove(view.viewport(), view.mapFromScene(start + QPointF(10, 10)));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(start + QPointF(10, 10)));
    const qint64 moveMs = timer.elapsed();
    const bool moved = first->pos() == before + QPointF(10, 10) && stack->count() == 1;

    timer.restart();
    stack->undo();
    const qint64 undoMs = timer.elapsed();
    const bool undone = first->pos() == before;

    if (qEnvironmentVariableIsSet("VTL_BENCH_PARTS")) {
        QElapsedTimer t;
        t.start();
        scene.updateTrackers(false);
        std::printf("  updateTrackers(false) %lld ms\n", qlonglong(t.restart()));
        scene.updateTrackers(true);
        std::printf("  updateTrackers(true) %lld ms\n", qlonglong(t.restart()));
        scene.topLevelItems();
        std::printf("  topLevelItems %lld ms\n", qlonglong(t.restart()));
        scene.multiStatus();
        std::printf("  multiStatus %lld ms\n", qlonglong(t.restart()));
        scene.refreshItemStatus();
        std::printf("  refreshItemStatus %lld ms\n", qlonglong(t.restart()));
        scene.selectedItems();
        std::printf("  selectedItems %lld ms\n", qlonglong(t.restart()));
        scene.clearSelection();
        std::printf("  clearSelection %lld ms\n", qlonglong(t.restart()));
        scene.blockSignals(true);
        scene.setSelectionArea(all);
        scene.blockSignals(false);
        std::printf("  setSelectionArea without signal %lld ms\n", qlonglong(t.restart()));
    }
    std::printf("items %d, selected %lld\n", count, qlonglong(scene.selectedItems().size()));
    std::printf("select all   %5lld ms\n", qlonglong(selectMs));
    std::printf("move 10 px   %5lld ms (press, one move, release; %s)\n", qlonglong(moveMs),
                moved ? "one undo step" : "NOT one step");
    std::printf("undo         %5lld ms (%s)\n", qlonglong(undoMs), undone ? "back in place" : "NOT restored");
    stack->clear();
    return moved && undone ? 0 : 1;
}
