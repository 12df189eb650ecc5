/*
 * Checks the main window's message table: the colours a row takes from its message type, which row
 * is current, and what a double click does to the shown scene, the selection and the window title.
 * The tests post messages through MessageOut, MessageOutEx or the SignalInformation signal, then
 * read the window's own widgets and project. Double clicks are made by calling
 * MsgOutputListDoubleClicked with a row and column, so no mouse event is needed. Those tests share
 * Fixture, which lends the window three scenes and a view and takes them back before the window is
 * destroyed.
 */
#include "core/globals.h"
#include "common/testmain.h"
#include "mainwindow/mainwindow.h"
#include "core/projectinfo.h"
#include "core/startup.h"
#include "common/testenv.h"
#include "editor/vtldrawscene.h"

#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QTableWidget>
#include <QtTest>

class TestMessagePanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Startup::registerMetaTypes(); }
    void rowColours_data();
    void rowColours();
    void newestRowIsCurrent();
    void doubleClickSelectsLocatedItem();
    void doubleClickEdgeCases();
    void queuedMessageFromAnotherThread();
};

void TestMessagePanel::rowColours_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<QColor>("background");
    // An invalid QColor() means that no brush is set on the cell.
    QTest::newRow("info") << 0 << QColor() << QColor(255, 255, 255);
    QTest::newRow("warning") << 1 << QColor(170, 85, 0) << QColor();
    QTest::newRow("error") << 2 << QColor(255, 0, 0) << QColor();
    QTest::newRow("unknown like info") << 7 << QColor() << QColor(255, 255, 255);
}

void TestMessagePanel::rowColours()
{
    QFETCH(int, type);
    QFETCH(QColor, foreground);
    QFETCH(QColor, background);
    TestEnv env;
    MainWindow w;
    w.MessageOut("text", MSG_TYPE(type));
    QTableWidgetItem *item = w.messageTable->item(0, 0);
    QVERIFY(item);
    QCOMPARE(item->text(), QString("text"));
    // A brush of style NoBrush still reports a colour, so it is mapped to an invalid QColor to
    // tell "not set" from a colour really set.
    QCOMPARE(item->foreground().style() == Qt::NoBrush ? QColor() : item->foreground().color(), foreground);
    QCOMPARE(item->background().style() == Qt::NoBrush ? QColor() : item->background().color(), background);
    QCOMPARE(w.messageTable->rowHeight(0), 20);
}

void TestMessagePanel::newestRowIsCurrent()
{
    TestEnv env;
    MainWindow w;
    for (int i = 0; i < 5; ++i)
        w.MessageOut(QString::number(i), MSG_INFO);
    QCOMPARE(w.messageTable->rowCount(), 5);
    QCOMPARE(w.messageTable->currentRow(), 4);
    // Rows and stored locations must go together, since a location left behind would attach to the
    // next row of the same number.
    w.clearMessage();
    QCOMPARE(w.messageTable->rowCount(), 0);
    QVERIFY(w.messageLocations.isEmpty());
}

namespace {
struct Fixture
{
    TestEnv env;
    MainWindow w;
    QGraphicsView view;
    VtlDrawScene *screen = new VtlDrawScene;
    VtlDrawScene *window = new VtlDrawScene;
    VtlDrawScene *keyboard = new VtlDrawScene;
    QGraphicsRectItem *onWindow = new QGraphicsRectItem(0, 0, 10, 10);
    QGraphicsRectItem *onKeyboard = new QGraphicsRectItem(0, 0, 10, 10);

    Fixture()
    {
        screen->sceneName = "main";
        window->sceneName = "pop";
        window->nSceneKind = 1;
        keyboard->sceneName = "keys";
        keyboard->nSceneKind = 2;
        // Qt ignores setSelected() on an item without this flag, so the isSelected() checks depend
        // on it.
        onWindow->setFlag(QGraphicsItem::ItemIsSelectable);
        onKeyboard->setFlag(QGraphicsItem::ItemIsSelectable);
        window->addItem(onWindow);
        keyboard->addItem(onKeyboard);
        // The position here is the scene index that located() takes: 0 is main, 1 pop, 2 keys.
        w.project->sceneList = {screen, window, keyboard};
        w.editView = &view;
        w.project->projectInfo = new ProjectInfo;
        w.project->projectInfo->sProjectFolder = "D:/work/";
        w.project->projectInfo->sProjectName = "plant";
    }
    ~Fixture()
    {
        // The view is declared after the window and so is destroyed first; the window must not
        // keep a pointer to it.
        w.editView = nullptr;
        qDeleteAll(w.project->sceneList);
        // qDeleteAll leaves the dangling pointers in the list. The rectangles went with the scenes
        // that own them.
        w.project->sceneList.clear();
        delete w.project->projectInfo;
        w.project->projectInfo = nullptr;
    }
    void located(const QString &text, QGraphicsItem *item, int scene)
    {
        w.MessageOutEx(text, MSG_WARNING, new MsgOutPut{item, scene});
    }
};
} // namespace

void TestMessagePanel::doubleClickSelectsLocatedItem()
{
    Fixture f;
    f.located("out of screen", f.onWindow, 1);
    f.w.MsgOutputListDoubleClicked(0, 0);
    QCOMPARE(f.w.screenActions->currentSceneIndex, 1);
    QCOMPARE(f.view.scene(), f.window);
    QVERIFY(f.onWindow->isSelected());
    QCOMPARE(f.w.windowTitle(), QString("VantrelStudio--D:/work/plant.sm--pop"));
    // The title shows backslashes without rewriting the project's folder.
    QCOMPARE(f.w.project->projectInfo->sProjectFolder, QString("D:/work/"));

    // On a custom keyboard the title stays.
    f.located("key", f.onKeyboard, 2);
    // A marker title: a write by the double click would replace it.
    f.w.setWindowTitle("before");
    f.w.MsgOutputListDoubleClicked(1, 0);
    QVERIFY(f.onKeyboard->isSelected());
    QCOMPARE(f.w.windowTitle(), QString("before"));
}

void TestMessagePanel::doubleClickEdgeCases()
{
    Fixture f;
    // Scene index equal to the number of scenes: nothing at all happens.
    f.located("bad index", f.onWindow, 3);
    f.w.setWindowTitle("before");
    f.w.MsgOutputListDoubleClicked(0, 0);
    QCOMPARE(f.w.windowTitle(), QString("before"));
    QVERIFY(!f.onWindow->isSelected());

    // An empty cell does nothing.
    f.w.MsgOutputListDoubleClicked(5, 0);
    QCOMPARE(f.w.windowTitle(), QString("before"));

    // Rows cleared, then a plain row: its row number's old location is forgotten.
    f.located("a", f.onWindow, 1);
    f.w.clearMessage();
    f.w.MessageOut("plain", MSG_INFO);
    f.w.MsgOutputListDoubleClicked(0, 0);
    QVERIFY(!f.onWindow->isSelected());
    // A row without a location still sets the title, here for the first scene.
    QCOMPARE(f.w.windowTitle(), QString("VantrelStudio--D:/work/plant.sm--main"));

    // A located item deleted since: the scene shows, nothing is selected, no crash.
    auto *doomed = new QGraphicsRectItem(0, 0, 5, 5);
    doomed->setFlag(QGraphicsItem::ItemIsSelectable);
    f.window->addItem(doomed);
    f.located("gone", doomed, 1);
    // The row was posted while the item lived, so its stored location now refers to a deleted
    // item. It is row 1, after the plain row.
    delete doomed;
    f.w.MsgOutputListDoubleClicked(1, 0);
    QCOMPARE(f.view.scene(), f.window);
    QVERIFY(f.window->selectedItems().isEmpty());
}

void TestMessagePanel::queuedMessageFromAnotherThread()
{
    TestEnv env;
    MainWindow w;
    QThread *worker = QThread::create([&w] { emit w.SignalInformation("from worker", MSG_ERROR); });
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
    // The row appears only once this thread's event loop delivers the queued signal, so the check
    // retries while processing events.
    QTRY_COMPARE(w.messageTable->rowCount(), 1);
    QCOMPARE(w.messageTable->item(0, 0)->foreground().color(), QColor(255, 0, 0));
}

VTL_TEST_MAIN(TestMessagePanel)
#include "tst_messagepanel.moc"
