// Resizing about the top-left corner and named properties of a control's parts.
#include "items/groupfixtures.h"
#include "common/testmain.h"
#include "items/itempropertyeditor.h"
#include "items/itemscaling.h"
#include "items/itemstream.h"
#include "common/testenv.h"
#include "items/vectorpicture.h"

#include <QFile>

#include <QtTest>

using namespace fixtures;

// Resizes graphics items and sets their properties by path through ItemPropertyEditor, then checks
// geometry, colours and painted pixels. The size tests build an item or a group, note its scene
// rectangle, call setWidth or setHeight and compare the outcome with values worked out about the
// top-left corner. The property tests build a small control whose parts carry names in their item
// data, send a path such as mBackRect.BackColor through setProperty and read the part back with
// its own getter. KindControl, Reader and KindCase turn the latter into a table, with twins and a
// painted image to catch changes that land elsewhere.
class TestItemPropertyEditor : public QObject
{
    Q_OBJECT

private slots:
    void scalePoint();
    void zeroSizeIsLeftAlone();
    void textHeightIsWhole();
    void rectangleKeepsItsTopLeft();
    void lineWidthMovesPointsAndArrow();
    void pictureHeightSurvivesSaving();
    void groupScalesAboutItsTopLeft();
    void everyPartOfAPlacedGroupScalesInPlace();
    void sameSizeAgainChangesNothing();
    void curveKeepsOneArrowHead();
    // Qt Test takes the rows for a slot from the slot of the same name with _data at its end, and
    // runs the former once per row. Renaming one of such a pair without the other leaves the test
    // without its rows.
    void setProperty_data();
    void setProperty();
    void everyKindTakesItsProperties_data();
    void everyKindTakesItsProperties();
    void partPassesOverKindsWithoutProperties();
    void threePartPathsVisitEveryNamedPart();
    void unitPattern();

private:
    TestEnv env;
};

void TestItemPropertyEditor::scalePoint()
{
    // The handle number picks the point that stays fixed. Handle 5 keeps the bottom-right corner:
    // 100 + (10 - 100) * 2 = -80. Handle 1 keeps the top-left corner: 0 + (10 - 0) * 2 = 20.
    // Handle 2 is expected to give (0, 0), which scaling about neither of these corners would.
    const QRectF r(0, 0, 100, 100);
    QCOMPARE(ItemScaling::scalePointByHandle(5, QPointF(10, 10), r, 2, 2), QPointF(-80, -80));
    QCOMPARE(ItemScaling::scalePointByHandle(1, QPointF(10, 10), r, 2, 2), QPointF(20, 20));
    QCOMPARE(ItemScaling::scalePointByHandle(2, QPointF(10, 10), r, 2, 2), QPointF(0, 0));
}

void TestItemPropertyEditor::zeroSizeIsLeftAlone()
{
    // A horizontal line's path has no height, so no factor can stretch 0 to 30. The path must come
    // back as it was, with no infinite or undefined coordinates from dividing by the old height.
    // The vertical line below is the same case for the width.
    QLineItem line(polyline({QPointF(0, 10), QPointF(50, 10)}), nullptr);
    line.setPen(vtlDefaultPen());
    // Taken after the pen is set, so that the comparison covers the resize alone.
    const QPainterPath before = line.path();
    ItemPropertyEditor(&line).setHeight(30);
    QCOMPARE(line.path(), before);
    QLineItem vertical(polyline({QPointF(10, 0), QPointF(10, 50)}), nullptr);
    vertical.setPen(vtlDefaultPen());
    ItemPropertyEditor(&vertical).setWidth(30);
    QCOMPARE(vertical.path(), polyline({QPointF(10, 0), QPointF(10, 50)}));
}

void TestItemPropertyEditor::textHeightIsWhole()
{
    QSimpleTextItem text(QRectF(0, 0, 40, 20), QStringLiteral("t"));
    // The fraction is cut off, not rounded: 12.7 gives 12, where rounding would give 13.
    ItemPropertyEditor(&text).setHeight(12.7);
    QCOMPARE(text.sceneBoundingRect().height(), 12.0);
}

void TestItemPropertyEditor::rectangleKeepsItsTopLeft()
{
    QRectItem rect(QRectF(10, 20, 40, 30), nullptr);
    // The scene rectangle is used on both sides of the resize, so the 60 asked for is the outer
    // height as the scene sees it, not the height of the bare rectangle inside the pen.
    const QRectF before = rect.sceneBoundingRect();
    ItemPropertyEditor(&rect).setHeight(60);
    const QRectF after = rect.sceneBoundingRect();
    QCOMPARE(after.topLeft(), before.topLeft());
    QCOMPARE(after.width(), before.width());
    QCOMPARE(after.height(), 60.0);
}

void TestItemPropertyEditor::lineWidthMovesPointsAndArrow()
{
    QLineItem line(polyline({QPointF(0, 0), QPointF(40, 40)}), nullptr);
    line.setEndArrow(1);
    // The arrow head and the pen may reach past the line's points, so the left edge of this box
    // need not be 0. The expected points are therefore scaled about r.left(): were it -2, x 0
    // would move to -2 + 2 * 2 = 2 and x 40 to -2 + 42 * 2 = 82, while the y values stay 0 and 40.
    const QRectF r = line.sceneBoundingRect();
    ItemPropertyEditor(&line).setWidth(r.width() * 2);
    const QPainterPath path = line.path();
    const QList<QPolygonF> parts = path.toSubpathPolygons(QTransform());
    // One subpath is the line and the other its head, so a head added again by the resize would
    // make three.
    QCOMPARE(parts.size(), 2);
    QCOMPARE(parts[0].first(), QPointF(r.left() + (0 - r.left()) * 2, 0));
    QCOMPARE(parts[0].last(), QPointF(r.left() + (40 - r.left()) * 2, 40));
    // The head must have travelled with the end of the line. Its centre is only required to lie
    // within 12 units, since its exact shape is not the matter here.
    QVERIFY(QLineF(parts[1].boundingRect().center(), parts[0].last()).length() < 12);
}

void TestItemPropertyEditor::pictureHeightSurvivesSaving()
{
    // The function needs its namespace here: the variable being declared is already in scope
    // inside its own initialiser and would hide it.
    QPixmapItem picture(fixtures::picture(40, 20), QSize(40, 20));
    picture.setSceneRect(QRectF(5, 6, 40, 20));
    ItemPropertyEditor(&picture).setHeight(50);
    QCOMPARE(picture.sceneBoundingRect(), QRectF(5, 6, 40, 50));
    // Saving and reading back shows that the new height is part of what is stored, and not merely
    // a transform on the live item that a reopened one would lose.
    const QByteArray bytes = bytesOf([&picture](QDataStream &s) { s << &picture; });
    QPixmapItem back;
    QDataStream in(bytes);
    // The reading stream must use the version the bytes were written with, because the layout of
    // several Qt types depends on it.
    pinStreamVersion(in);
    in >> &back;
    QCOMPARE(back.sceneBoundingRect(), QRectF(5, 6, 40, 50));
}

void TestItemPropertyEditor::groupScalesAboutItsTopLeft()
{
    // The rectangle spans y 10 to 30 and the triangle in the inner group y 30 to 50, so the outer
    // group holds a direct part and a nested one, one below the other.
    auto *rect = new QRectItem(QRectF(10, 10, 20, 20), nullptr);
    rect->setLineType(0);
    auto *inner = groupOf({new QPolygonItem(QPolygonF({QPointF(10, 30), QPointF(30, 30), QPointF(10, 50)}))}, 199, {}, 1);
    // The scoped pointer deletes the outer group, and a graphics item deletes its children, so the
    // rectangle and the inner group need no delete of their own.
    QScopedPointer<QItemGroup> group(groupOf({rect, inner}, 199, {}, 2));
    const QRectF before = group->sceneBoundingRect();
    ItemPropertyEditor(group.data()).setHeight(before.height() * 2);
    const QRectF after = group->sceneBoundingRect();
    QCOMPARE(after.topLeft(), before.topLeft());
    QCOMPARE(after.height(), before.height() * 2);
    QCOMPARE(after.width(), before.width());
    QCOMPARE(rect->sceneBoundingRect().top(), before.top());
    // 20 * 2 = 40 exactly. The part itself has grown; it has not just been moved further down
    // inside a bigger group.
    QCOMPARE(rect->sceneBoundingRect().height(), 40.0);
    // Resizing must leave the nesting alone: the rectangle and the inner group are still the two
    // direct children.
    QCOMPARE(group->childItems().size(), 2);
}

// A group away from the origin, its parts (a rectangle, a bitmap, a vector picture, a text) each
// placed on their own: a new width and height scale every part about the group's top left,
// each keeping its place in the group.
void TestItemPropertyEditor::everyPartOfAPlacedGroupScalesInPlace()
{
    // The inner block closes the file before makeSvgItem opens it by name; without that the text
    // could still sit in the write buffer.
    const QString svg = env.path("part.svg");
    {
        QFile f(svg);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'><rect width='20' height='10'/></svg>");
    }
    auto *rect = new QRectItem(QRectF(0, 0, 30, 20), nullptr);
    rect->setLineType(0);
    QPixmap bits(16, 12);
    bits.fill(Qt::red);
    auto *picture = new QPixmapItem(bits, QSize(16, 12));
    picture->setPos(40, 5);
    VectorPicture *vector = ItemStream::makeSvgItem(svg);
    vector->setPos(10, 30);
    auto *text = new QSimpleTextItem(QRectF(0, 0, 24, 10), QStringLiteral("t"));
    text->setPos(60, 28);
    QScopedPointer<QItemGroup> group(groupOf({rect, picture, vector, text}, 199, {}, 1));
    group->setPos(70, 45);
    // Kept in the order in which the rectangles are noted below, since the final loop pairs the
    // two lists by index.
    const QList<QGraphicsItem *> parts{rect, picture, vector, text};
    QList<QRectF> before;
    for (QGraphicsItem *part : parts)
        before << part->sceneBoundingRect();
    // Noted before either size is set. The expected places are worked out from this box, not from
    // the group as it grows.
    const QRectF box = group->sceneBoundingRect();
    // The two factors differ so that a mix-up of width and height shows. With the box at (70, 45),
    // a part at (110, 50) is expected at 70 + 40 * 2 = 150 and 45 + 5 * 1.5 = 52.5.
    const double sx = 2.0, sy = 1.5;
    ItemPropertyEditor editor(group.data());
    editor.setWidth(box.width() * sx);
    editor.setHeight(box.height() * sy);
    QCOMPARE(group->sceneBoundingRect().topLeft(), box.topLeft());
    // Places may be off by one unit and sizes by two, because some kinds take whole sizes only, as
    // a text does with its height. The extra hundredth keeps a difference of exactly one or two
    // within the bound.
    const auto near = [](const QRectF &a, const QRectF &b) {
        return qAbs(a.left() - b.left()) < 1.01 && qAbs(a.top() - b.top()) < 1.01 && qAbs(a.width() - b.width()) < 2.01
            && qAbs(a.height() - b.height()) < 2.01;
    };
    for (int i = 0; i < parts.size(); ++i) {
        const QRectF r = before.at(i);
        const QRectF expected(box.left() + (r.left() - box.left()) * sx, box.top() + (r.top() - box.top()) * sy,
                              r.width() * sx, r.height() * sy);
        const QRectF now = parts.at(i)->sceneBoundingRect();
        QVERIFY2(near(now, expected), qPrintable(QStringLiteral("part %1: (%2, %3, %4 x %5), expected (%6, %7, %8 x %9)")
                                                     .arg(i).arg(now.left()).arg(now.top()).arg(now.width()).arg(now.height())
                                                     .arg(expected.left()).arg(expected.top()).arg(expected.width())
                                                     .arg(expected.height())));
    }
}

void TestItemPropertyEditor::sameSizeAgainChangesNothing()
{
    QRectItem rect(QRectF(10, 20, 40, 30), nullptr);
    QLineItem line(polyline({QPointF(0, 0), QPointF(40, 30)}), nullptr);
    const QRectF r1 = rect.sceneBoundingRect();
    const QPainterPath p1 = line.path();
    // The factor is 1 here. Writing back a size just read, as an edit that changes nothing would
    // do, must not let the item creep by its pen width or by rounding.
    ItemPropertyEditor(&rect).setHeight(r1.height());
    ItemPropertyEditor(&line).setWidth(line.sceneBoundingRect().width());
    QCOMPARE(rect.sceneBoundingRect(), r1);
    QCOMPARE(line.path(), p1);
}

void TestItemPropertyEditor::curveKeepsOneArrowHead()
{
    QPainterPath curve;
    curve.moveTo(0, 0);
    curve.cubicTo(10, -10, 20, 10, 30, 0);
    QLineCircleItem item(curve, nullptr);
    item.setEndArrow(2);
    // Subpaths are counted instead of fixed, because the count before the resize already includes
    // the head. A resize that scaled the old head and then added a new one would raise it.
    const int before = item.path().toSubpathPolygons(QTransform()).size();
    ItemPropertyEditor(&item).setHeight(item.sceneBoundingRect().height() * 2);
    // The second call starts from the item the first one left, so a head gained at either step
    // would show.
    ItemPropertyEditor(&item).setWidth(item.sceneBoundingRect().width() * 3);
    QCOMPARE(item.path().toSubpathPolygons(QTransform()).size(), before);
}

void TestItemPropertyEditor::setProperty_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("value");
    // Names the result that the test looks at: back, size, text, texts or rounded. A new word here
    // needs a branch of its own in setProperty(), or its row would compare nothing.
    QTest::addColumn<QString>("check");
    QTest::addColumn<QVariant>("expected");
    // The rows fix how a path is read. Empty elements are skipped, so mText..FontSize has two; one
    // or four elements change nothing. BackColor and backcolor match, while BACKCOLOR leaves the
    // white in place. A colour needs three numbers joined by plus signs: 10+20 gives black, and a
    // part that is no number counts as 0, so 10+x+30 gives (10, 0, 30).
    QTest::newRow("colour") << "mBackRect.BackColor" << QVariant("255+0+0") << "back" << QVariant(QColor(255, 0, 0));
    QTest::newRow("lower case") << "mBackRect.backcolor" << QVariant("255+0+0") << "back" << QVariant(QColor(255, 0, 0));
    QTest::newRow("upper case") << "mBackRect.BACKCOLOR" << QVariant("255+0+0") << "back" << QVariant(QColor(Qt::white));
    QTest::newRow("doubled dot") << "mText..FontSize" << QVariant(20) << "size" << QVariant(20);
    QTest::newRow("one element") << "Text" << QVariant("x") << "text" << QVariant("first");
    QTest::newRow("four elements") << "a.mText.Text.x" << QVariant("x") << "text" << QVariant("first");
    QTest::newRow("two colour parts") << "mBackRect.BackColor" << QVariant("10+20") << "back" << QVariant(QColor(0, 0, 0));
    QTest::newRow("part no number") << "mBackRect.BackColor" << QVariant("10+x+30") << "back" << QVariant(QColor(10, 0, 30));
    QTest::newRow("first text only") << "mText.Text" << QVariant("new") << "texts" << QVariant("new|second");
    QTest::newRow("unknown property") << "mText.Colour" << QVariant("1+2+3") << "texts" << QVariant("first|second");
    QTest::newRow("picture passed over") << "mPic.Text" << QVariant("x") << "texts" << QVariant("first|second");
    QTest::newRow("rounded rectangle") << "mRound.Height" << QVariant(33) << "rounded" << QVariant(33.0);
}

void TestItemPropertyEditor::setProperty()
{
    QFETCH(QString, path);
    QFETCH(QVariant, value);
    QFETCH(QString, check);
    QFETCH(QVariant, expected);
    QItemGroup control;
    auto *pic = new QPixmapItem(picture(4, 4), QSize(4, 4));
    // The picture shares its name with the texts and is added ahead of them, so the text rows also
    // show that the search goes on past a part that takes no properties.
    pic->setData(VtlItemData::Name, QStringLiteral("mText"));
    auto *back = new QRectItem(QRectF(0, 0, 50, 20), nullptr);
    back->setData(VtlItemData::Name, QStringLiteral("mBackRect"));
    auto *first = new QSimpleTextItem(QRectF(0, 0, 50, 20), QStringLiteral("first"));
    first->setData(VtlItemData::Name, QStringLiteral("mText"));
    auto *second = new QSimpleTextItem(QRectF(0, 30, 50, 20), QStringLiteral("second"));
    second->setData(VtlItemData::Name, QStringLiteral("mText"));
    auto *rounded = new QRoundedRect();
    rounded->setData(VtlItemData::Name, QStringLiteral("mRound"));
    // The casts give the braced list a single element type. The order matters too: it decides
    // which of the two texts called mText counts as the first.
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(pic), static_cast<QGraphicsItem *>(back),
                                static_cast<QGraphicsItem *>(first), static_cast<QGraphicsItem *>(second),
                                static_cast<QGraphicsItem *>(rounded)})
        control.addToGroup(item);

    ItemPropertyEditor(&control).setProperty(path, value);
    if (check == QLatin1String("back")) {
        QCOMPARE(back->backColor(), expected.value<QColor>());
        // Three numbers carry no alpha, so the colour has to come out opaque.
        QCOMPARE(back->backColor().alpha(), 255);
    } else if (check == QLatin1String("size")) {
        QCOMPARE(first->font().pixelSize(), expected.toInt());
    } else if (check == QLatin1String("text")) {
        QCOMPARE(first->text(), expected.toString());
    } else if (check == QLatin1String("texts")) {
        QCOMPARE(first->text() + QLatin1Char('|') + second->text(), expected.toString());
    } else if (check == QLatin1String("rounded")) {
        QCOMPARE(rounded->height(), expected.toDouble());
    }
}

namespace {

// A control with one part of each kind that takes properties, and a twin of each under
// another name, which no path below names.
struct KindControl
{
    // The scene takes over the control in addItem() and deletes it with its parts, so the pointers
    // in the hash are borrowed and last as long as this object.
    QGraphicsScene scene;
    QItemGroup *control = new QItemGroup();
    QHash<QString, QGraphicsItem *> parts;

    KindControl()
    {
        const auto add = [this](QGraphicsItem *item, const QString &name) {
            item->setData(VtlItemData::Name, name);
            control->addToGroup(item);
            parts.insert(name, item);
        };
        // The second round puts the same five kinds 100 units lower under names such as mEllTwin.
        // They lie inside the painted area as well.
        for (int i = 0; i < 2; ++i) {
            const QString twin = i ? QStringLiteral("Twin") : QString();
            const qreal dy = i * 100;
            add(new QElipseItem(QRectF(5, 5 + dy, 40, 30)), QStringLiteral("mEll") + twin);
            auto *rounded = new QRoundedRect();
            rounded->setRect(QRectF(50, 5 + dy, 40, 30));
            add(rounded, QStringLiteral("mRound") + twin);
            add(new QLineItem(polyline({QPointF(95, 5 + dy), QPointF(135, 35 + dy)}), nullptr),
                QStringLiteral("mLine") + twin);
            add(new QPolygonItem(QPolygonF({QPointF(140, 5 + dy), QPointF(180, 5 + dy), QPointF(160, 35 + dy)})),
                QStringLiteral("mPoly") + twin);
            add(new QSimpleTextItem(QRectF(5, 50 + dy, 120, 40), QStringLiteral("Ab")), QStringLiteral("mText") + twin);
        }
        scene.addItem(control);
    }
    QImage painted()
    {
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Source and target are the same 200 by 200 rectangle, so one scene unit is one pixel and
        // two images can be compared directly.
        scene.render(&painter, QRectF(0, 0, 200, 200), QRectF(0, 0, 200, 200));
        return image;
    }
};

using Reader = std::function<QVariant(QGraphicsItem *)>;
// Wraps a getter so that getters of different classes and result types fit in one table. Shape is
// the class that declares the getter. The cast is unchecked, so the row's path must name a part of
// that class.
template <class Shape, class Value>
Reader read(Value (Shape::*getter)() const)
{
    return [getter](QGraphicsItem *item) { return QVariant::fromValue((static_cast<Shape *>(item)->*getter)()); };
}
// Left and top are read through the ellipse's rect(), so this reader fits only rows whose path
// names the ellipse.
Reader readRect(qreal (QRectF::*side)() const)
{
    return [side](QGraphicsItem *item) { return QVariant((static_cast<QElipseItem *>(item)->rect().*side)()); };
}

// One property to set and the value its getter must then give, in the getter's own type: a width
// set from the integer 60 is expected as 60.0.
struct KindCase
{
    const char *path;
    QVariant value;
    Reader reader;
    QVariant expected;
    bool shows;  // whether the painted control changes
};

// Some rows show that nothing happens: a line takes no BackColor and keeps its black line, and a
// polygon takes no Width. Others store a value that leaves the picture as it was, such as a start
// angle on an ellipse whose span was not set, or a line interval on a text of one line.
const QList<KindCase> &kindCases()
{
    // Built on the first call and kept to the end of the program, so the references and the row
    // names taken from it stay valid.
    static const QList<KindCase> cases = {
        {"mEll.BackColor", "10+200+30", read(&QElipseItem::backColor), QColor(10, 200, 30), true},
        {"mEll.LineType", 2, read(&QElipseItem::lineType), 2, true},
        {"mEll.Width", 60, read(&QElipseItem::width), 60.0, true},
        {"mEll.Left", 12, readRect(&QRectF::left), 12.0, true},
        {"mEll.Top", 14, readRect(&QRectF::top), 14.0, true},
        {"mEll.SpanAngle", 90, read(&QElipseItem::spanAngle), 90, true},
        {"mEll.StartAngle", 45, read(&QElipseItem::startAngle), 45, false},
        // The ellipse has no alpha: its fill stays opaque.
        {"mEll.Alpha", 40, read(&QElipseItem::alpha), 255, false},
        {"mRound.Width", 30, read(&QRoundedRect::width), 30.0, true},
        {"mRound.Alpha", 60, read(&QRoundedRect::alpha), 60, true},
        // A solid fill paints the back colour only.
        {"mRound.FrontColor", "200+0+0", read(&QRoundedRect::frontColor), QColor(200, 0, 0), false},
        {"mLine.LineColor", "250+0+0", read(&QLineItem::lineColor), QColor(250, 0, 0), true},
        {"mLine.Visible", false, read(&QGraphicsItem::isVisible), false, true},
        {"mLine.LineType", 3, read(&QLineItem::lineType), 3, true},
        {"mLine.BackColor", "250+0+0", read(&QLineItem::lineColor), QColor(Qt::black), false},
        {"mPoly.BackColor", "0+0+250", read(&QPolygonItem::backColor), QColor(0, 0, 250), true},
        {"mPoly.Width", 99, read(&QPolygonItem::backColor), QColor(Qt::black), false},
        {"mText.Pattern", 2, read(&QSimpleTextItem::pattern), 2, true},
        {"mText.LineInterval", 7, read(&QSimpleTextItem::lineInterval), 7, false},
        {"mText.Visible", false, read(&QGraphicsItem::isVisible), false, true},
    };
    return cases;
}

}

void TestItemPropertyEditor::everyKindTakesItsProperties_data()
{
    // The rows carry just an index, which spares the table type a registration as a test data
    // type.
    QTest::addColumn<int>("row");
    for (int i = 0; i < kindCases().size(); ++i)
        QTest::newRow(kindCases().at(i).path) << i;
}

void TestItemPropertyEditor::everyKindTakesItsProperties()
{
    QFETCH(int, row);
    const KindCase &c = kindCases().at(row);
    const QString path = QLatin1String(c.path);
    const QString name = path.section(QLatin1Char('.'), 0, 0);
    // Never edited, so its twins show what an untouched part reads, whatever the defaults of the
    // kind are.
    KindControl fresh;
    KindControl control;
    const QImage before = control.painted();

    ItemPropertyEditor editor(control.control);
    // The part a caller setting many properties looks up is the one the path reaches.
    QCOMPARE(editor.part(name), control.parts.value(name));
    editor.setProperty(path, c.value);

    QCOMPARE(c.reader(control.parts.value(name)), c.expected);
    QCOMPARE(c.reader(control.parts.value(name + QLatin1String("Twin"))),
             c.reader(fresh.parts.value(name + QLatin1String("Twin"))));
    // Compared in both directions: a property that should show must change some pixel, and one
    // that should not must leave the image the same.
    QCOMPARE(control.painted() != before, c.shows);
}

void TestItemPropertyEditor::partPassesOverKindsWithoutProperties()
{
    QItemGroup control;
    auto *pic = new QPixmapItem(picture(4, 4), QSize(4, 4));
    pic->setData(VtlItemData::Name, QStringLiteral("mText"));
    auto *text = new QSimpleTextItem(QRectF(0, 0, 50, 20), QStringLiteral("t"));
    text->setData(VtlItemData::Name, QStringLiteral("mText"));
    control.addToGroup(pic);
    control.addToGroup(text);
    ItemPropertyEditor editor(&control);
    QCOMPARE(editor.part(QStringLiteral("mText")), text);
    // An unknown name gives a null pointer, which callers have to test before use.
    QCOMPARE(editor.part(QStringLiteral("mNone")), nullptr);
}

void TestItemPropertyEditor::threePartPathsVisitEveryNamedPart()
{
    QItemGroup control;
    QList<QRectItem *> rects;
    // Both groups are called mUnit and both rectangles mRect. A path of three elements colours the
    // two of them, whereas a path of two elements stops at the first part that fits.
    for (int i = 0; i < 2; ++i) {
        auto *rect = new QRectItem(QRectF(0, i * 30, 10, 10), nullptr);
        rect->setData(VtlItemData::Name, QStringLiteral("mRect"));
        rects << rect;
        auto *unit = groupOf({rect}, 199, QStringLiteral("mUnit"), i);
        control.addToGroup(unit);
    }
    ItemPropertyEditor(&control).setProperty(QStringLiteral("mUnit.mRect.BackColor"), QStringLiteral("0+0+255"));
    QCOMPARE(rects[0]->backColor(), QColor(0, 0, 255));
    QCOMPARE(rects[1]->backColor(), QColor(0, 0, 255));
}

void TestItemPropertyEditor::unitPattern()
{
    QItemGroup control;
    auto *rect = new QRectItem(QRectF(0, 0, 10, 10), nullptr);
    auto *line = new QLineItem(polyline({QPointF(0, 0), QPointF(9, 9)}), nullptr);
    control.addToGroup(groupOf({rect, line}, 199, QStringLiteral("mUnit"), 1));
    ItemPropertyEditor(&control).setUnitPattern(3);
    QCOMPARE(rect->pattern(), 3);
    // The line has no fill pattern to take, so the number lands in its line type.
    QCOMPARE(line->lineType(), 3);

    // Here the rectangle hangs directly in the control with no group between, and it keeps pattern
    // 1.
    QItemGroup without;
    auto *lone = new QRectItem(QRectF(0, 0, 10, 10), nullptr);
    without.addToGroup(lone);
    ItemPropertyEditor(&without).setUnitPattern(3);
    QCOMPARE(lone->pattern(), 1);
}

VTL_TEST_MAIN(TestItemPropertyEditor)
#include "tst_itempropertyeditor.moc"
