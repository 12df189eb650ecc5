// The default control pictures: the text box and the empty-chart grids, checked by the part
// names the controls look up, the label texts, the placement and a rendered picture.
#include "controls/controlpicturefactory.h"
#include "common/testmain.h"
#include "items/qfoldlineitem.h"
#include "items/qitemgroup.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

#include <QFontMetrics>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// Lists the direct children in the order childItems() returns them, which is Qt's stacking order,
// so an index in the result also says what is painted below what. Tests that compare whole lists
// or use indexOf() rely on this.
QStringList partNames(QItemGroup *group)
{
    QStringList names;
    for (QGraphicsItem *child : group->childItems())
        names << VtlItemData::name(child);
    return names;
}

// Keeps the input order, so a comparison against a fixed list checks sequence as well as presence.
// Patterns match anywhere in a name unless they are anchored with ^ and $.
QStringList matching(const QStringList &names, const QString &pattern)
{
    return names.filter(QRegularExpression(pattern));
}

// Searches direct children only and returns the first match, or nullptr if there is none. The item
// still belongs to the group, so callers must not delete it.
QGraphicsItem *part(QItemGroup *group, const QString &name)
{
    for (QGraphicsItem *child : group->childItems())
        if (VtlItemData::name(child) == name)
            return child;
    return nullptr;
}

// Builds the common input for the grid tests: distinct colours so parts can be told apart, an X
// range ending at 100, and four main divisions with two sub-divisions each on both axes. Tests
// that look at lines or labels alone pass 0 pens to keep curves out of the result.
TrendGridLook look(TrendGridLook::Variant variant, int pens = 2)
{
    TrendGridLook s;
    s.variant = variant;
    s.background = QColor(10, 20, 30);
    s.frame = QColor(200, 0, 0);
    s.plot = QColor(250, 250, 200);
    s.xEnd = 100;
    for (int p = 0; p < pens; ++p)
        s.pens.append({QColor(0, 0, 255), 1});
    s.axes.m_X_Major = 4;
    s.axes.m_X_Sub = 2;
    s.axes.m_Y_Major = 4;
    s.axes.m_Y_Sub = 2;
    return s;
}

// Reads the labels prefix0 to prefix(count-1). A part that is absent or not a text item yields
// "<missing>", which keeps it distinct from a label that exists but is empty.
QStringList labelTexts(QItemGroup *group, const QString &prefix, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        auto *t = dynamic_cast<QSimpleTextItem *>(part(group, prefix + QString::number(i)));
        texts << (t ? t->text() : QStringLiteral("<missing>"));
    }
    return texts;
}

} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. The slots share no fields: each builds its own factory and groups, so they can run
// alone or in any order. Because Q_OBJECT is used in a .cpp, the moc output has to be included at
// the end.
class TestPictureFactory : public QObject
{
    Q_OBJECT

private slots:
    void textBoxGroup()
    {
        ControlPictureFactory factory;
        // Without a scene the group has no owner, so the test deletes it at the end. The second
        // group belongs to the scene and goes away with it.
        QItemGroup *first = factory.createTextBoxGroup(nullptr);
        QGraphicsScene scene;
        QItemGroup *second = factory.createTextBoxGroup(&scene);
        QVERIFY(first != second);
        QCOMPARE(factory.lastGroup(), second);
        QVERIFY(!first->scene());
        QCOMPARE(second->scene(), &scene);
        for (QItemGroup *g : {first, second}) {
            QVERIFY(!(g->flags() & QGraphicsItem::ItemIsSelectable));
            QVERIFY(!(g->flags() & QGraphicsItem::ItemIsMovable));
            // The order matters here: the frame is the lowest item, the back area covers its
            // middle and the text lies on top.
            QCOMPARE(partNames(g), QStringList({"mFramRect", "mBackRect", "mText"}));
        }
        auto *frame = dynamic_cast<QRectItem *>(part(second, "mFramRect"));
        auto *back = dynamic_cast<QRectItem *>(part(second, "mBackRect"));
        auto *text = dynamic_cast<QSimpleTextItem *>(part(second, "mText"));
        QVERIFY(frame && back && text);
        QCOMPARE(frame->backColor(), QColor(224, 224, 224));
        QCOMPARE(back->backColor(), QColor(192, 192, 192));
        QCOMPARE(frame->pen().style(), Qt::NoPen);
        QCOMPARE(back->pen().style(), Qt::NoPen);
        QVERIFY(text->text().isEmpty());
        QVERIFY(!text->frameVisible());

        // Drawn: a 4-unit frame round the back area, nothing selectable on its own.
        QImage img(100, 100, QImage::Format_RGB32);
        // Black is neither of the two expected greys, so a pixel that was never painted fails the
        // comparison.
        img.fill(Qt::black);
        QPainter painter(&img);
        scene.render(&painter, QRectF(0, 0, 100, 100), second->sceneBoundingRect());
        painter.end();
        QCOMPARE(QColor(img.pixel(1, 1)), QColor(224, 224, 224));
        QCOMPARE(QColor(img.pixel(50, 50)), QColor(192, 192, 192));
        delete first;
    }

    void textBoxItems()
    {
        ControlPictureFactory factory;
        // These items have neither a parent nor a scene, so the caller owns them and frees them
        // with qDeleteAll(). No group is built on this path, which is why lastGroup() stays null.
        const QList<QGraphicsItem *> items = factory.createTextBoxItems();
        QCOMPARE(items.size(), 3);
        QStringList names;
        for (QGraphicsItem *item : items) {
            names << VtlItemData::name(item);
            QVERIFY(!(item->flags() & QGraphicsItem::ItemIsSelectable));
        }
        QCOMPARE(names, QStringList({"mFramRect", "mBackRect", "mText"}));
        QVERIFY(!factory.lastGroup());
        qDeleteAll(items);
    }

    void gridPartsByName_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("xSub");
        QTest::addColumn<QString>("xLabel");
        QTest::addColumn<QString>("yLabel");
        // Four main divisions of two sub-divisions give 8 steps, hence 7 inner positions. In the
        // history variant only the odd ones remain, since 2, 4 and 6 coincide with main divisions.
        const QStringList all{"XSubScale1", "XSubScale2", "XSubScale3", "XSubScale4",
                              "XSubScale5", "XSubScale6", "XSubScale7"};
        // The label prefix depends on the variant: a trend uses its own name for the X labels, a
        // data group uses its own for the Y labels, and the rest share HTxt and VTxt. The variant
        // travels as an int and is cast back in the test.
        QTest::newRow("trend") << int(TrendGridLook::Trend) << all << "XMainText" << "VTxt";
        QTest::newRow("xy") << int(TrendGridLook::XYTrend) << all << "HTxt" << "VTxt";
        QTest::newRow("data group") << int(TrendGridLook::DataGroup) << all << "HTxt" << "YMainText";
        QTest::newRow("history") << int(TrendGridLook::HistoryTrend)
                                 << QStringList{"XSubScale1", "XSubScale3", "XSubScale5", "XSubScale7"}
                                 << "HTxt" << "VTxt";
    }
    void gridPartsByName()
    {
        QFETCH(int, variant);
        QFETCH(QStringList, xSub);
        QFETCH(QString, xLabel);
        QFETCH(QString, yLabel);
        QItemGroup control;
        // The factory is a temporary that is gone after this statement, while the drawn parts live
        // on as children of the control and are inspected below.
        ControlPictureFactory().drawTrendGrid(&control, look(TrendGridLook::Variant(variant), 3));
        const QStringList names = partNames(&control);
        const bool history = variant == TrendGridLook::HistoryTrend;
        // Outside the history variant the lowest part is named after the background colour:
        // QColor(10, 20, 30) gives "#0a141e".
        QCOMPARE(names.at(0), history ? QString("mBackRect") : QString("#0a141e"));
        QCOMPARE(names.at(1), history ? QString("mBGRect") : QString("backRect"));
        QCOMPARE(matching(names, "^XMainScale\\d+$"),
                 QStringList({"XMainScale0", "XMainScale1", "XMainScale2", "XMainScale3", "XMainScale4"}));
        // Main ticks run from 0 to 4 and include both ends, but main grid lines exist only at the
        // inner positions 1 to 3.
        QCOMPARE(matching(names, "^XMainLine\\d+$"),
                 QStringList({"XMainLine1", "XMainLine2", "XMainLine3"}));
        QCOMPARE(matching(names, "^XSubScale\\d+$"), xSub);
        QCOMPARE(matching(names, "^XSubLine\\d+$").size(), xSub.size());
        QCOMPARE(matching(names, "^" + xLabel + "\\d+$").size(), 5);
        QCOMPARE(matching(names, "^" + yLabel + "\\d+$").size(), 5);
        QCOMPARE(matching(names, "^PenLine([0-9]*[0-9][0-9]*)$"),
                 QStringList({"PenLine0", "PenLine1", "PenLine2"}));
        for (QGraphicsItem *child : control.childItems())
            QVERIFY(!(child->flags() & QGraphicsItem::ItemIsSelectable));
        // Labels are drawn above the ticks of their own axis: order is ticks, grid, label.
        QVERIFY(names.indexOf("XMainScale0") < names.indexOf(xLabel + "0"));
        QVERIFY(names.indexOf("XMainScale4") < names.indexOf("XSubScale1"));
    }

    void gridSwitches()
    {
        TrendGridLook s = look(TrendGridLook::Trend, 0);
        s.axes.m_X_ShowTicks = false;
        s.axes.m_Y_ShowTicks = false;
        QItemGroup gridOnly;
        ControlPictureFactory().drawTrendGrid(&gridOnly, s);
        QStringList names = partNames(&gridOnly);
        // The unanchored pattern covers main and sub ticks of both axes at once. The line counts
        // that follow show that hiding ticks leaves the grid in place.
        QVERIFY(matching(names, "Scale").isEmpty());
        QCOMPARE(matching(names, "^XMainLine").size(), 3);
        QCOMPARE(matching(names, "^YSubLine").size(), 7);
        QVERIFY(matching(names, "^PenLine").isEmpty());

        s.axes.m_X_ShowYAxis = false;
        s.axes.m_Y_ShowXAxis = false;
        QItemGroup noGrid;
        ControlPictureFactory().drawTrendGrid(&noGrid, s);
        // "Line" would also match PenLine parts, so this check depends on the look having no pens.
        QVERIFY(matching(partNames(&noGrid), "Line").isEmpty());

        ControlPictureFactory().drawTrendGrid(nullptr, s); // builds nothing, no crash
    }

    void labels()
    {
        TrendGridLook s = look(TrendGridLook::Trend, 0);
        s.axes.m_Y_Min = 0;
        s.axes.m_Y_Max = 1000;
        QItemGroup trend;
        ControlPictureFactory().drawTrendGrid(&trend, s);
        // Y labels are numbered from the top down, so index 0 carries the maximum, while X labels
        // run from left to right starting at 0.
        QCOMPARE(labelTexts(&trend, "VTxt", 5), QStringList({"1000", "750", "500", "250", "0"}));
        QCOMPARE(labelTexts(&trend, "XMainText", 5), QStringList({"0", "25", "50", "75", "100"}));

        // One fractional digit moves the decimal point into the value instead of appending a zero:
        // 1000 is shown as "100.0" and 750 as "75.0".
        s.axes.m_Y_Fractional = 1;
        QItemGroup oneDigit;
        ControlPictureFactory().drawTrendGrid(&oneDigit, s);
        QCOMPARE(labelTexts(&oneDigit, "VTxt", 5),
                 QStringList({"100.0", "75.0", "50.0", "25.0", "0.0"}));

        TrendGridLook h = look(TrendGridLook::HistoryTrend, 0);
        // One hour over four main divisions gives a label every 15 minutes.
        h.axes.m_X_Hour = 1;
        QItemGroup history;
        ControlPictureFactory().drawTrendGrid(&history, h);
        QCOMPARE(labelTexts(&history, "HTxt", 5),
                 QStringList({"00:00", "00:15", "00:30", "00:45", "01:00"}));
        // History labels take their axis's colour.
        auto *label = dynamic_cast<QSimpleTextItem *>(part(&history, "HTxt0"));
        QCOMPARE(label->textColor(), h.axes.m_X_AxisColor);
    }

    // For time labels (mode 0, kind 3) a selects the format and b is the span in seconds; for
    // numeric labels a and b are the two ends of the range.
    void scaleText_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("1 h, HH:MM:SS") << 1.0 << 3600.0 << 4 << 0 << 3
            << QStringList{"00:00:00", "00:15:00", "00:30:00", "00:45:00", "01:00:00"};
        // Labels advance by whole seconds: 100 / 3 is cut to 33, giving 33, 66 and 99, so the last
        // label reads 00:01:39 and not 00:01:40.
        QTest::newRow("100 s in 3") << 1.0 << 100.0 << 3 << 0 << 3
            << QStringList{"00:00:00", "00:00:33", "00:01:06", "00:01:39"};
        // 90000 s is 25 h, and the hour starts again after 24, which leaves 01:00.
        QTest::newRow("25 h wraps") << 0.0 << 90000.0 << 1 << 0 << 3 << QStringList{"00:00", "01:00"};
        QTest::newRow("bad format") << 2.0 << 3600.0 << 1 << 0 << 3 << QStringList{"", ""};
        QTest::newRow("ascending") << 0.0 << 10.0 << 2 << 0 << 2 << QStringList{"0", "5", "10"};
        // This mode counts down from b to a, and the zero must be printed without a minus sign.
        QTest::newRow("history no -0") << -10.0 << 0.0 << 2 << 1 << 3 << QStringList{"0", "-5", "-10"};
        QTest::newRow("unknown kind") << 0.0 << 10.0 << 1 << 0 << 9 << QStringList{"", ""};
    }
    void scaleText()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(int, n);
        QFETCH(int, mode);
        QFETCH(int, kind);
        QFETCH(QStringList, texts);
        QStringList got;
        // n divisions have n + 1 labels, so the loop includes n itself.
        for (int i = 0; i <= n; ++i)
            got << ControlPictureFactory::scaleText(a, b, n, 0, mode, i, kind);
        QCOMPARE(got, texts);
    }

    void placement()
    {
        // The item starts with the plot area as its rectangle, 60 to 370 across and 20 to 210
        // down. Placement must replace that with a rectangle sized to the text.
        QSimpleTextItem x(QRectF(60, 20, 310, 190), "1000");
        ControlPictureFactory::placeScaleText(&x, 1, 137.5, 220, "1000", 16, Qt::red, false);
        QFont font = x.font();
        // Measuring with the item's own font at the pixel size passed above keeps the expected
        // values independent of the fonts installed.
        font.setPixelSize(16);
        const QRect m = QFontMetrics(font).boundingRect("1000");
        QCOMPARE(x.rect(), QRectF(0, 0, m.width() + 5, m.height()));
        // An X label is centred under its tick and sits 4 units below it (220 + 4). m is an
        // integer QRect, so m.width() / 2 drops the remainder, and the expected position relies on
        // that.
        QCOMPARE(x.pos(), QPointF(137.5 - m.width() / 2 - 2, 224));
        QCOMPARE(VtlItemData::name(&x), QString("HTxt1"));
        QCOMPARE(x.textColor(), QColor(Qt::red));
        QVERIFY(!x.frameVisible());

        QSimpleTextItem y(QRectF(60, 20, 310, 190), "1000");
        ControlPictureFactory::placeScaleText(&y, 2, 50, 67.5, "1000", 16, Qt::black, true);
        // A Y label ends to the left of its tick and is centred on it vertically.
        QCOMPARE(y.pos(), QPointF(50 - m.width() - 4, 67.5 - m.height() / 2));
        QCOMPARE(VtlItemData::name(&y), QString("VTxt2"));
    }

    void curves()
    {
        // Two main divisions still give four segments across the plot.
        TrendGridLook s = look(TrendGridLook::Trend, 1);
        s.axes.m_X_Major = 2;
        QItemGroup trend;
        ControlPictureFactory().drawTrendGrid(&trend, s);
        auto *pen = dynamic_cast<QFoldLineItem *>(part(&trend, "PenLine0"));
        QVERIFY(pen);
        const QPainterPath path = pen->path();
        // The path holds one move and four line elements. The plot is 310 wide, so the points lie
        // 77.5 apart, from 60 to 370.
        QCOMPARE(path.elementCount(), 5);
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(path.elementAt(k).x, 60 + 77.5 * k);
            QVERIFY(path.elementAt(k).y >= 20 && path.elementAt(k).y <= 209);
        }

        // History zig-zags: curve 4 is curve 3 upside down; never more than eight.
        TrendGridLook h = look(TrendGridLook::HistoryTrend, 10);
        QItemGroup history;
        ControlPictureFactory().drawTrendGrid(&history, h);
        QCOMPARE(matching(partNames(&history), "^PenLine").size(), 8);
        // Returns the height of point k on curve p. Scene y grows downwards, so 210 is the bottom
        // edge of the plot and 20 the top.
        auto y = [&](int p, int k) {
            return dynamic_cast<QFoldLineItem *>(part(&history, QString("PenLine%1").arg(p)))
                ->path().elementAt(k).y;
        };
        QCOMPARE(y(0, 0), 210.0);
        QCOMPARE(y(0, 1), 20.0);
        QCOMPARE(y(3, 0), y(4, 1));
        QCOMPARE(y(3, 1), y(4, 0));
    }

    void renderedGrid()
    {
        TrendGridLook s = look(TrendGridLook::Trend, 0);
        QGraphicsScene scene;
        auto *control = new QItemGroup;
        scene.addItem(control);
        ControlPictureFactory().drawTrendGrid(control, s);
        QImage img(400, 250, QImage::Format_RGB32);
        img.fill(Qt::magenta);
        QPainter painter(&img);
        // Source and target have the same size, so pixel coordinates equal scene units. The points
        // below are picked on that basis.
        scene.render(&painter, QRectF(0, 0, 400, 250), QRectF(0, 0, 400, 250));
        painter.end();
        QCOMPARE(QColor(img.pixel(20, 240)), s.background);
        QCOMPARE(QColor(img.pixel(80, 30)), s.plot);
        // The middle main line lies at x = 60 + 2 * 77.5 = 215. At y = 100 no horizontal line
        // crosses it, as the nearest ones are at 91.25 and 115.
        QCOMPARE(QColor(img.pixel(215, 100)), s.axes.m_X_GridColor); // a main grid line
    }
};

VTL_TEST_MAIN(TestPictureFactory)
#include "tst_picturefactory.moc"
