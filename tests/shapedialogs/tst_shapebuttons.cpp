// The colour buttons of every shape and drawing dialog as the user reaches them: a double click
// on the shape in the editor's view opens its dialog, each button's chooser gives a colour of its
// own, and the swatch is painted in it; OK is one undo step that marks the project modified, and
// the dialog opened again paints every swatch in its colour. A chooser left changes nothing, and
// a Cancel leaves the shape, the undo stack and the saved flag as they were.
#include "common/testenv.h"
#include "common/testmain.h"
#include "common/itembytes.h"
#include "common/sceneitems.h"
#include "dialogs/buttonwalk.h"
#include "editor/editorfixture.h"

#include "core/helprequest.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "core/vtlfiledialog.h"
#include "editor/itemdialogs.h"
#include "items/itemstream.h"
#include "items/qarcbasicitem.h"
#include "items/qelipseitem.h"
#include "items/qlinebasicitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfreelinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qrectbasicitem.h"
#include "items/qroundedrectbasic.h"

#include <QBuffer>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QPushButton>
#include <QtTest>

#include <functional>

namespace {

QPainterPath pathThrough(const QPolygonF &points)
{
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

QPainterPath slantedLine() { return pathThrough({QPointF(0, 0), QPointF(200, 30)}); }

} // namespace

class TestShapeButtons : public QObject
{
    Q_OBJECT
    TestEnv *env = nullptr;
    EditorFixture *f = nullptr;
    std::function<void(QDialog &)> fill;
    bool pressOk = true;
    int running = 0;
    QStringList boxes;

    QList<QGraphicsItem *> topItems() const { return SceneItems::stored(f->scene); }
    QGraphicsItem *add(QGraphicsItem *item) { return SceneItems::place(f->scene, item); }
    // A control made by its tool's dialog (answered with OK) and placed as a click places it.
    QGraphicsItem *create(void (EditorActions::*command)())
    {
        (f->actions.*command)();
        return SceneItems::placePending(f->actions, f->scene);
    }
    // A double click in the view on a pixel of the item's own, away from its corners and ends
    // (where the handles of a selected shape lie): the middle one of the pixels that hit it.
    bool doubleClick(QGraphicsItem *item)
    {
        const QRect box = f->view.mapFromScene(item->sceneBoundingRect()).boundingRect();
        QVector<QPoint> hits;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (QGraphicsItem *hit = VtlDrawScene::itemAtPoint(f->scene, f->view.mapToScene(QPoint(x, y)),
                                                                   f->view.transform());
                    hit && VtlDrawScene::topAncestor(hit) == item)
                    hits << QPoint(x, y);
        if (hits.isEmpty())
            return false;
        const QPoint at = hits.at(hits.size() / 2);
        QTest::mouseClick(f->view.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(f->view.viewport(), Qt::LeftButton, {}, at);
        return true;
    }

private slots:
    void init()
    {
        env = new TestEnv;
        f = new EditorFixture;
        openControlDialogsOnA43InchProject(*f);
        boxes.clear();
        fill = nullptr;
        pressOk = true;
        HelpRequest::setHandler([](QWidget *, int) {});
        VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &r) {
            boxes << r.text;
            return int(QMessageBox::Ok);
        });
        VtlDialogs::setFileAnswerer([](const VtlDialogs::FileRequest &) { return QString(); });
        VtlDialogs::setDialogAnswerer([this](QDialog &d) {
            // A chooser opened by a button of the dialog being walked.
            if (running > 0)
                return ButtonWalk::answerNested(d);
            ++running;
            if (fill)
                fill(d);
            --running;
            if (!pressOk)
                return int(QDialog::Rejected);
            for (const char *ok : {"okButton", "accept", "m_okBtn"})
                if (auto *b = d.findChild<QPushButton *>(QLatin1String(ok)))
                    b->click();
            if (d.result() != QDialog::Accepted)
                if (auto *box = d.findChild<QDialogButtonBox *>())
                    if (QPushButton *b = box->button(QDialogButtonBox::Ok))
                        b->click();
            return d.result();
        });
        f->view.resize(900, 600);
        f->view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f->view));
    }
    void cleanup()
    {
        delete f;
        TestEnv::resetSeams();
        HelpRequest::setHandler({});
        ItemDialogs::clear();
        delete env;
    }

    void coloursThroughTheirButtons_data();
    void coloursThroughTheirButtons();
    void lineWidthsOnTheirBounds_data();
    void lineWidthsOnTheirBounds();
};

void TestShapeButtons::coloursThroughTheirButtons_data()
{
    QTest::addColumn<int>("shape");
    const char *names[] = {"rectangle", "ellipse",     "polygon",     "rounded rectangle", "sector",
                           "line",      "line-circle", "fold line",   "free line",         "table",
                           "scale marks", "static text", "flow block"};
    for (int i = 0; i < int(std::size(names)); ++i)
        QTest::newRow(names[i]) << i;
}

void TestShapeButtons::coloursThroughTheirButtons()
{
    QFETCH(int, shape);
    QGraphicsItem *item = nullptr;
    switch (shape) {
    case 0: item = add(new QRectBasicItem(QRectF(0, 0, 80, 40), nullptr)); break;
    case 1: item = add(new QElipseItem(QRectF(0, 0, 60, 60))); break;
    case 2: item = add(new QPolygonBasicItem(QPolygonF({QPointF(0, 0), QPointF(50, 0), QPointF(25, 40)}))); break;
    case 3: {
        auto *rounded = new QRoundedRectBasic;
        rounded->setRect(QRectF(0, 0, 90, 50));
        item = add(rounded);
        break;
    }
    case 4: {
        auto *arc = new QArcBasicItem;
        arc->setRect(QRectF(0, 0, 80, 80));
        item = add(arc);
        break;
    }
    case 5: item = add(new QLineBasicItem(slantedLine(), nullptr)); break;
    case 6: item = add(new QLineCircleBasicItem(slantedLine(), nullptr)); break;
    case 7: item = add(new QFoldLineBasicItem(pathThrough({QPointF(0, 0), QPointF(60, 40), QPointF(120, 0)}), nullptr)); break;
    case 8: item = add(new QFreeLineBasicItem(pathThrough({QPointF(0, 0), QPointF(30, 20), QPointF(90, 25)}), nullptr)); break;
    case 9: item = create(&EditorActions::OnCreateTable); break;
    case 10: item = create(&EditorActions::OnCreateScales); break;
    case 11: item = create(&EditorActions::onDrawText); break;
    default: item = create(&EditorActions::createflowblock); break;
    }
    QVERIFY(item);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join("; ")));
    f->project.undoStack->clear();
    f->project.setSaved(true);

    // Every button clicked with its chooser left, and the dialog cancelled.
    QVector<ButtonWalk::Click> clicks;
    fill = [&](QDialog &d) { clicks = ButtonWalk::clickEach(d, ButtonWalk::buttonNames(d), false, 0, false); };
    pressOk = false;
    const QByteArray before = ItemBytes::withCode(item);
    QVERIFY(doubleClick(item));
    QVERIFY2(!clicks.isEmpty(), "the double click opened no dialog");
    QStringList faults = ButtonWalk::cancelFaults(clicks) + ButtonWalk::silentFaults(clicks);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    const QStringList colours = ButtonWalk::opening(clicks, ButtonWalk::Opens::Colour);
    QVERIFY(!colours.isEmpty());
    QCOMPARE(topItems(), QList<QGraphicsItem *>{item});
    QCOMPARE(ItemBytes::withCode(item), before);
    QCOMPARE(f->project.undoStack->count(), 0);
    QVERIFY(f->project.saved);

    // Each chooser answered, then OK.
    fill = [&](QDialog &d) {
        clicks = ButtonWalk::clickEach(d, colours, true, 0, false);
        faults = ButtonWalk::answerFaults(clicks);
    };
    pressOk = true;
    QVERIFY(doubleClick(item));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join("; ")));
    QCOMPARE(f->project.undoStack->count(), 1);
    QVERIFY(!f->project.saved);
    QGraphicsItem *edited = topItems().value(0);
    QVERIFY(edited);
    QVERIFY(ItemBytes::withCode(edited) != before);

    // Opened again and cancelled: every swatch in its colour, nothing moves.
    f->project.setSaved(true);
    fill = [&](QDialog &d) { faults = ButtonWalk::reopenFaults(d, clicks); };
    pressOk = false;
    const QByteArray after = ItemBytes::withCode(edited);
    QVERIFY(doubleClick(edited));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    QCOMPARE(ItemBytes::withCode(topItems().value(0)), after);
    QCOMPARE(f->project.undoStack->count(), 1);
    QVERIFY(f->project.saved);
}

void TestShapeButtons::lineWidthsOnTheirBounds_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("width");
    const char *names[] = {"rectangle", "line", "rounded rectangle", "sector"};
    for (int i = 0; i < 4; ++i)
        for (int width : {1, 9, 10})
            QTest::addRow("%s, %d", names[i], width) << i << width;
}

// The width lists of the fill, line, rounded rectangle and sector dialogs offer 1 to 9; a shape
// of either end opens on it, and one of a width past the list (from a file) opens on an entry of
// its own that OK keeps.
void TestShapeButtons::lineWidthsOnTheirBounds()
{
    QFETCH(int, shape);
    QFETCH(int, width);
    QGraphicsItem *item = nullptr;
    switch (shape) {
    case 0: {
        auto *rect = new QRectBasicItem(QRectF(0, 0, 80, 40), nullptr);
        rect->setLineWidth(width);
        item = rect;
        break;
    }
    case 1: {
        auto *line = new QLineBasicItem(slantedLine(), nullptr);
        line->setLineWidth(width);
        item = line;
        break;
    }
    case 2: {
        auto *rounded = new QRoundedRectBasic;
        rounded->setRect(QRectF(0, 0, 90, 50));
        rounded->setLineWidth(width);
        item = rounded;
        break;
    }
    default: {
        auto *arc = new QArcBasicItem;
        arc->setRect(QRectF(0, 0, 80, 80));
        arc->setLineWidth(width);
        item = arc;
        break;
    }
    }
    add(item);
    QStringList entries;
    QString shown;
    fill = [&](QDialog &d) {
        QComboBox *list = d.findChild<QComboBox *>(QStringLiteral("Line_Width"));
        if (!list)
            list = d.findChild<QComboBox *>(QStringLiteral("m_LineWidth"));
        QVERIFY(list);
        for (int i = 0; i < list->count(); ++i)
            entries << list->itemText(i);
        shown = list->currentText();
    };
    pressOk = true;
    QVERIFY(doubleClick(item));
    QStringList expected{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    if (width > 9)
        expected << QString::number(width);
    QCOMPARE(entries, expected);
    QCOMPARE(shown, QString::number(width));
    QGraphicsItem *now = topItems().value(0);
    QVERIFY(now);
    int kept = 0;
    if (auto *r = dynamic_cast<QRectBasicItem *>(now))
        kept = r->lineWidth();
    else if (auto *l = dynamic_cast<QLineBasicItem *>(now))
        kept = l->lineWidth();
    else if (auto *rr = dynamic_cast<QRoundedRectBasic *>(now))
        kept = rr->lineWidth();
    else if (auto *a = dynamic_cast<QArcBasicItem *>(now))
        kept = a->lineWidth();
    QCOMPARE(kept, width);
}

VTL_TEST_MAIN(TestShapeButtons)
#include "tst_shapebuttons.moc"
