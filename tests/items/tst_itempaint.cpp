// Painting: each shape rendered into a 100 x 100 picture, probed at the pixels that show its
// fill, its outline width and its arrow head.
#include "items/qarcitem.h"
#include "common/testmain.h"
#include "items/qelipseitem.h"
#include "items/qfoldlineitem.h"
#include "items/qfreelineitem.h"
#include "items/qlineitem.h"
#include "items/qpixmapitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectitem.h"
#include "items/qroundedrect.h"
#include "items/qsimpletextitem.h"
#include "items/itemstream.h"
#include "items/vectorpicture.h"
#include "common/testenv.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QGraphicsView>
#include <QSvgRenderer>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

#include <memory>

// Qt's own outline of a selected item.
void qt_graphicsItem_highlightSelected(QGraphicsItem *item, QPainter *painter, const QStyleOptionGraphicsItem *option);

namespace {


// What a picture part drew before its pixels were shared: the picture through Qt's own
// device coordinate cache of the item.
class CachedPictureReference : public QGraphicsItem
{
public:
    explicit CachedPictureReference(QSvgRenderer *renderer) : renderer(renderer)
    {
        setCacheMode(DeviceCoordinateCache);
    }
    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), renderer->defaultSize()); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *) override
    {
        renderer->render(painter, boundingRect());
        if (option->state & QStyle::State_Selected)
            qt_graphicsItem_highlightSelected(this, painter, option);
    }
    int type() const override { return VectorPicture::Type; }

private:
    QSvgRenderer *const renderer;
};

QImage render(QGraphicsItem *item, bool selected = false)
{
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    if (selected)
        option.state |= QStyle::State_Selected;
    item->paint(&painter, &option, nullptr);
    return image;
}

QColor at(const QImage &image, int x, int y)
{
    return QColor::fromRgba(image.pixel(x, y));
}

bool isColour(const QImage &image, int x, int y, const QColor &c, int tolerance = 8)
{
    const QColor p = at(image, x, y);
    return qAbs(p.red() - c.red()) <= tolerance && qAbs(p.green() - c.green()) <= tolerance
        && qAbs(p.blue() - c.blue()) <= tolerance;
}

// Dark pixels inside a rect of the picture.
int inkIn(const QImage &image, const QRect &r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += qGray(image.pixel(x, y)) < 100;
    return n;
}

QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath p;
    p.moveTo(a);
    p.lineTo(b);
    return p;
}

} // namespace

#define PROBE(image, x, y, colour) \
    QVERIFY2(isColour(image, x, y, colour), \
             qPrintable(QStringLiteral("(%1, %2) is %3, not %4").arg(x).arg(y) \
                            .arg(at(image, x, y).name(), QColor(colour).name())))

class TestItemPaint : public QObject
{
    Q_OBJECT
private slots:
    void rectangle();
    void ellipse();
    void text();
    void textKeepsItsLayout();
    void textFollowsItsWidgetsFont();
    void picture();
    void vectorPictureDrawsAsQtsSvgItem_data();
    void vectorPictureDrawsAsQtsSvgItem();
    void vectorPicturesDrawAsEachThroughItsOwnCache();
    void lineArrows_data();
    void lineArrows();
    void lineWidth();
    void polygon();
    void roundedRect();
    void arc();

private:
    TestEnv env;
};

void TestItemPaint::rectangle()
{
    QRectItem rect(QRectF(10, 10, 80, 80), nullptr);
    rect.setBackColor(Qt::red);
    rect.setLineColor(Qt::blue);
    rect.setLineWidth(5);
    QImage image = render(&rect);
    PROBE(image, 50, 50, Qt::red);
    PROBE(image, 14, 50, Qt::red);
    PROBE(image, 10, 50, Qt::blue);
    PROBE(image, 8, 50, Qt::blue);
    PROBE(image, 5, 50, Qt::white);
    // Selection shows by the handles: painting selected changes nothing.
    QCOMPARE(render(&rect, true), image);

    rect.setPattern(0);
    image = render(&rect);
    PROBE(image, 50, 50, Qt::white);
    PROBE(image, 10, 50, Qt::blue);

    rect.setPattern(1);
    rect.setLineType(0);
    image = render(&rect);
    PROBE(image, 10, 50, Qt::red);
    PROBE(image, 8, 50, Qt::white);

    // Symmetric horizontal gradient: front at both edges, back in the middle.
    rect.setFrontColor(Qt::black);
    rect.setBackColor(Qt::white);
    rect.setPattern(3);
    image = render(&rect);
    QVERIFY(qGray(image.pixel(12, 50)) < 30);
    QVERIFY(qGray(image.pixel(50, 50)) > 225);
    QVERIFY(qGray(image.pixel(88, 50)) < 30);
    QCOMPARE(image.pixel(30, 20), image.pixel(30, 80));
}

void TestItemPaint::ellipse()
{
    QElipseItem ellipse(QRectF(0, 0, 100, 100));
    ellipse.setBackColor(Qt::green);
    QImage image = render(&ellipse);
    PROBE(image, 50, 50, Qt::green);
    PROBE(image, 3, 3, Qt::white);
    PROBE(image, 50, 0, Qt::black);

    ellipse.setSpanAngle(90); // counter-clockwise from three o'clock: the upper right quarter
    image = render(&ellipse);
    PROBE(image, 75, 25, Qt::green);
    PROBE(image, 25, 25, Qt::white);
    PROBE(image, 25, 75, Qt::white);
    PROBE(image, 75, 75, Qt::white);

    ellipse.setSpanAngle(-360); // whole turns draw the full ellipse
    image = render(&ellipse);
    PROBE(image, 25, 75, Qt::green);

    ellipse.setSpanAngle(360);
    ellipse.setLineType(0);
    ellipse.setGradientPattern(0.5f, 27);
    image = render(&ellipse);
    PROBE(image, 50, 50, Qt::white); // the hole out to a quarter of the width
    PROBE(image, 50, 30, Qt::white);
    PROBE(image, 50, 20, Qt::green);
    PROBE(image, 50, 5, Qt::green);
}

void TestItemPaint::text()
{
    QSimpleTextItem text(QRectF(0, 0, 100, 100), QStringLiteral("W"));
    text.setPixelSize(40);
    QImage image = render(&text);
    PROBE(image, 0, 50, Qt::blue);     // the one-pixel frame
    PROBE(image, 50, 3, Qt::white);    // no fill
    QVERIFY(inkIn(image, QRect(30, 30, 40, 40)) > 20); // centred
    QCOMPARE(inkIn(image, QRect(2, 2, 20, 20)), 0);

    text.setPattern(1);
    text.setBackColor(Qt::yellow);
    text.setAlignment(1);
    image = render(&text);
    PROBE(image, 90, 90, Qt::yellow);
    QVERIFY(inkIn(image, QRect(1, 1, 49, 49)) > 20);
    QCOMPARE(inkIn(image, QRect(60, 60, 38, 38)), 0);

    text.setFrameVisible(false);
    image = render(&text);
    PROBE(image, 0, 50, Qt::yellow);

    // A line interval of 2 puts two empty lines at each break.
    QSimpleTextItem lines(QRectF(0, 0, 100, 100), QStringLiteral("A\nB"));
    lines.setPixelSize(12);
    lines.setAlignment(1);
    lines.setFrameVisible(false);
    const QFontMetrics metrics(lines.font());
    auto lastInkRow = [](const QImage &im) {
        for (int y = 99; y >= 0; --y)
            if (inkIn(im, QRect(0, y, 100, 1)) > 0)
                return y;
        return -1;
    };
    const int tight = lastInkRow(render(&lines));
    lines.setLineInterval(2);
    const int spaced = lastInkRow(render(&lines));
    QVERIFY(qAbs(spaced - tight - 2 * metrics.lineSpacing()) <= 1);

    // Fit size stretches the text over the whole rect.
    text.setPixelSize(10);
    text.setFitSize(true);
    image = render(&text);
    QVERIFY(inkIn(image, QRect(80, 0, 19, 40)) > 0);
    QVERIFY(inkIn(image, QRect(0, 60, 20, 39)) > 0);
}

// A text lays itself out once and keeps the layout; it draws the pixels QPainter::drawText draws
// for its rectangle and alignment, after each change, again and again. One item through all rows,
// so a kept layout that a change should have dropped shows.
void TestItemPaint::textKeepsItsLayout()
{
    struct Row
    {
        const char *what;
        QString text;
        QRectF rect;
        int alignment;
        int pixels;
        bool bold;
        bool italic;
        bool underline;
    };
    const Row rows[] = {
        {"centred", QStringLiteral("W"), QRectF(0, 0, 100, 100), 5, 40, false, false, false},
        {"another text", QStringLiteral("Wq"), QRectF(0, 0, 100, 100), 5, 40, false, false, false},
        {"another size", QStringLiteral("Wq"), QRectF(0, 0, 100, 100), 5, 23, false, false, false},
        {"top left", QStringLiteral("Wq"), QRectF(0, 0, 100, 100), 1, 23, false, false, false},
        {"bottom right, Han", QStringLiteral("温度"), QRectF(0, 0, 100, 100), 9, 23, false, false, false},
        {"lines right", QStringLiteral("A\nBB\nCCC"), QRectF(0, 0, 100, 100), 6, 17, false, false, false},
        {"narrower rect", QStringLiteral("A\nBB\nCCC"), QRectF(0, 0, 61, 100), 6, 17, false, false, false},
        {"off the pixel grid", QStringLiteral("A\nBB\nCCC"), QRectF(3.5, 2.25, 60.5, 70.75), 8, 17, true, false, false},
        {"wider than its rect, clipped", QStringLiteral("a long line of text"), QRectF(10, 10, 40, 30), 5, 19, false, true, false},
        {"taller than its rect", QStringLiteral("1\n2\n3\n4\n5\n6"), QRectF(5, 5, 50, 33), 4, 14, false, false, false},
        {"trailing spaces, tab, return", QStringLiteral("ab \tc\r  "), QRectF(0, 0, 90, 40), 3, 15, false, false, false},
        {"empty", QString(), QRectF(0, 0, 90, 40), 3, 15, false, false, false},
        {"underlined", QStringLiteral("Under"), QRectF(0, 0, 90, 40), 2, 21, false, false, true},
        {"underline off again", QStringLiteral("Under"), QRectF(0, 0, 90, 40), 2, 21, false, false, false},
    };
    QSimpleTextItem item(QRectF(0, 0, 100, 100), QString());
    item.setFrameVisible(false);
    item.setTextColor(QColor(20, 40, 200));
    for (const Row &row : rows) {
        item.setText(row.text);
        item.setRect(row.rect);
        item.setAlignment(row.alignment);
        item.setPixelSize(row.pixels);
        item.setBold(row.bold);
        item.setItalic(row.italic);
        item.setUnderline(row.underline);

        // The font comes from an item made for this row alone, so a kept item whose font
        // change was missed shows.
        QSimpleTextItem fresh(row.rect, row.text);
        fresh.setPixelSize(row.pixels);
        fresh.setBold(row.bold);
        fresh.setItalic(row.italic);
        fresh.setUnderline(row.underline);
        QImage expected(100, 100, QImage::Format_ARGB32);
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            painter.setFont(fresh.drawnFont());
            painter.setPen(QPen(item.textColor()));
            painter.drawText(row.rect, int(item.alignmentFlags()), row.text);
        }
        const QImage first = render(&item);
        QVERIFY2(first == expected, row.what);
        QVERIFY2(render(&item) == expected, row.what);
    }
}

namespace {

// A widget that paints one item on itself, as the editing view's viewport does.
class ItemCanvas : public QWidget
{
public:
    explicit ItemCanvas(QGraphicsItem *item) : shown(item) { resize(100, 100); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        QStyleOptionGraphicsItem option;
        shown->paint(&painter, &option, this);
    }

private:
    QGraphicsItem *shown;
};

} // namespace

// The painter takes what the item's font leaves open from the widget's font; a kept layout
// must see that font change.
void TestItemPaint::textFollowsItsWidgetsFont()
{
    const auto configured = [](QSimpleTextItem &item) {
        item.setFrameVisible(false);
        item.setPixelSize(17);
    };
    QSimpleTextItem kept(QRectF(0, 0, 100, 100), QStringLiteral("abc"));
    configured(kept);
    ItemCanvas canvas(&kept);
    QFont upper = canvas.font();
    upper.setCapitalization(QFont::AllUppercase);
    canvas.setFont(upper);
    const QImage shouting = canvas.grab().toImage();

    canvas.setFont(QFont());
    const QImage plain = canvas.grab().toImage();
    QVERIFY(plain != shouting);

    QSimpleTextItem fresh(QRectF(0, 0, 100, 100), QStringLiteral("abc"));
    configured(fresh);
    ItemCanvas freshCanvas(&fresh);
    QCOMPARE(plain, freshCanvas.grab().toImage());
}

void TestItemPaint::picture()
{
    QImage source(64, 32, QImage::Format_RGB32);
    source.fill(Qt::red);
    for (int y = 0; y < 32; ++y)
        for (int x = 32; x < 64; ++x)
            source.setPixel(x, y, qRgb(0, 255, 0));
    QPixmapItem item(QPixmap::fromImage(source), QSize(100, 100));
    QStyleOptionGraphicsItem option;
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    item.paint(&painter, &option, nullptr);
    painter.end();
    PROBE(image, 25, 90, Qt::red);
    PROBE(image, 75, 10, Qt::green);
}

void TestItemPaint::vectorPictureDrawsAsQtsSvgItem_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("built-in picture") << QStringLiteral(":/btn/images/default.vvg") << true;
    QTest::newRow("file on disk") << QStringLiteral("pic.svg") << true;
    QTest::newRow("file that is no picture") << QStringLiteral("broken.svg") << false;
    QTest::newRow("missing file") << QStringLiteral("missing.svg") << false;
}

// A picture part against Qt's SVG item given the same shared renderer: the same bounds, and
// the same pixels from a scene's render and from a view (which draws through the item's
// cache), scaled as a control scales its picture, selected and not.
void TestItemPaint::vectorPictureDrawsAsQtsSvgItem()
{
    QFETCH(QString, source);
    QFETCH(bool, drawn);
    if (!source.startsWith(QLatin1Char(':'))) {
        const QString path = env.path(source);
        if (source != QLatin1String("missing.svg")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(source == QLatin1String("pic.svg")
                        ? "<svg xmlns='http://www.w3.org/2000/svg' width='37' height='23'>"
                          "<circle cx='18.5' cy='11.5' r='10' fill='#3080c0' stroke='black'/></svg>"
                        : "not a picture");
        }
        source = path;
    }
    VectorPicture *ours = ItemStream::makeSvgItem(source);
    // Qt's item keeps its pixels by the address of the view it was drawn in; a view made at a
    // dead one's address would be shown the dead one's pixels, so each round has a new item.
    const auto makeTheirs = [&] {
        auto *item = new QGraphicsSvgItem;
        if (ours->renderer()->isValid() || QFileInfo(source).isFile())
            item->setSharedRenderer(ours->renderer());
        return item;
    };
    QGraphicsSvgItem *theirs = makeTheirs();
    QCOMPARE(ours->renderer()->isValid(), drawn);
    QCOMPARE(ours->boundingRect(), theirs->boundingRect());
    QCOMPARE(ours->type(), theirs->type());
    QCOMPARE(ItemStream::svgSourcePath(ours, nullptr), source);

    for (bool selected : {false, true}) {
        delete theirs;
        theirs = makeTheirs();
        QImage pictures[2];
        QImage shown[2];
        QGraphicsItem *items[2] = {ours, theirs};
        for (int i = 0; i < 2; ++i) {
            QGraphicsScene scene(0, 0, 120, 90);
            scene.addItem(items[i]);
            items[i]->setTransform(QTransform::fromScale(2.5, 1.75));
            items[i]->setPos(7.25, 3.5);
            items[i]->setFlag(QGraphicsItem::ItemIsSelectable);
            items[i]->setSelected(selected);
            pictures[i] = QImage(120, 90, QImage::Format_ARGB32);
            pictures[i].fill(Qt::white);
            QPainter painter(&pictures[i]);
            scene.render(&painter, QRectF(0, 0, 120, 90), QRectF(0, 0, 120, 90));
            painter.end();
            QGraphicsView view(&scene);
            view.setFrameShape(QFrame::NoFrame);
            view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view.resize(120, 90);
            view.setSceneRect(0, 0, 120, 90);
            shown[i] = view.grab().toImage().convertToFormat(QImage::Format_ARGB32);
            scene.removeItem(items[i]);
        }
        QCOMPARE(pictures[0], pictures[1]);
        QCOMPARE(shown[0], shown[1]);
        // Something was drawn where there is a picture, nothing where there is none.
        const bool inked = pictures[0] != [] { QImage w(120, 90, QImage::Format_ARGB32); w.fill(Qt::white); return w; }();
        QCOMPARE(inked, drawn);
    }
    delete ours;
    delete theirs;
}

// Pictures that share their pixels between parts draw as each part did through its own
// cache: two pictures of one size, one picture at many places (fractions of a pixel apart),
// scales, selected or not, moved, one far beyond the view, and a picture whose file is
// loaded anew.
void TestItemPaint::vectorPicturesDrawAsEachThroughItsOwnCache()
{
    const auto write = [this](const QString &name, const char *fill) {
        QFile f(env.path(name));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        f.write(QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='37' height='23'>"
                           "<circle cx='18.5' cy='11.5' r='10' fill='") + fill + "' stroke='black'/>"
                           "<text x='2' y='20' font-size='9'>Ag</text></svg>");
        return f.fileName();
    };
    const QString blue = write(QStringLiteral("blue.svg"), "#3080c0");
    const QString red = write(QStringLiteral("red.svg"), "#c03020");
    QSvgRenderer first(blue), second(red);
    QVERIFY(first.isValid() && second.isValid());
    struct Place { QSvgRenderer *renderer; QPointF at; QTransform scale; bool selected; };
    const QList<Place> places{
        {&first, {4, 4}, {}, false},          {&second, {50, 4}, {}, false},
        {&first, {4.25, 40.5}, {}, false},    {&first, {50.5, 40.75}, {}, true},
        {&first, {96, 4}, QTransform::fromScale(2.5, 1.75), false},
        {&first, {96.75, 50.25}, QTransform::fromScale(2.5, 1.75), true},
        {&first, {-155, 5}, QTransform::fromScale(30, 30), false},   // its edge in the corner
    };
    // The same parts after a move by a fraction of a pixel and a change of selection.
    QList<Place> moved = places;
    moved[2].at += QPointF(10.5, 0.25);
    moved[0].selected = true;
    moved[3].selected = false;
    // Each state drawn twice (the second time from what was kept), by a view and by a render;
    // ours go from the first state to the second in the same scene, Qt's items start anew
    // there: its cache of an item copies the old pixels to a place a fraction of a pixel away.
    const auto frames = [&](bool ours, const QList<QList<Place>> &states) {
        QList<QImage> shown;
        std::unique_ptr<QGraphicsScene> scene;
        QList<QGraphicsItem *> items;
        for (const QList<Place> &state : states) {
            if (!ours || !scene) {
                scene = std::make_unique<QGraphicsScene>(0, 0, 240, 160);
                items.clear();
                for (const Place &p : state) {
                    QGraphicsItem *item = ours ? static_cast<QGraphicsItem *>(new VectorPicture(QString(), p.renderer))
                                               : new CachedPictureReference(p.renderer);
                    item->setFlag(QGraphicsItem::ItemIsSelectable);
                    scene->addItem(item);
                    items << item;
                }
            }
            for (int i = 0; i < state.size(); ++i) {
                items.at(i)->setTransform(state.at(i).scale);
                items.at(i)->setPos(state.at(i).at);
                items.at(i)->setSelected(state.at(i).selected);
            }
            QGraphicsView view(scene.get());
            view.setFrameShape(QFrame::NoFrame);
            view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view.resize(240, 160);
            view.setSceneRect(0, 0, 240, 160);
            // Smooth shapes and plain text: the pixels follow the view's hints, not a painter's own.
            view.setRenderHints(QPainter::Antialiasing);
            for (int round = 0; round < 2; ++round) {
                shown << view.grab().toImage().convertToFormat(QImage::Format_ARGB32);
                QImage picture(240, 160, QImage::Format_ARGB32);
                picture.fill(Qt::white);
                QPainter painter(&picture);
                scene->render(&painter, QRectF(0, 0, 240, 160), QRectF(0, 0, 240, 160));
                shown << picture;
            }
        }
        return shown;
    };
    const QList<QImage> expected = frames(false, {places, moved});
    const QList<QImage> drawn = frames(true, {places, moved});
    QCOMPARE(drawn.size(), expected.size());
    for (int i = 0; i < drawn.size(); ++i)
        QVERIFY2(drawn.at(i) == expected.at(i), qPrintable(QStringLiteral("frame %1").arg(i)));
    // The two files give two pictures, not one; the big picture shows in the corner.
    const auto blueish = [](QRgb c) { return qBlue(c) > qRed(c); };
    QVERIFY(blueish(drawn.at(0).pixel(22, 15)) && !blueish(drawn.at(0).pixel(68, 15)));
    QVERIFY(blueish(drawn.at(0).pixel(236, 156)));

    // A renderer that loads another file draws that one from then on.
    QVERIFY(first.load(red));
    const QList<QImage> reloaded = frames(true, {places});
    QVERIFY(!blueish(reloaded.at(0).pixel(22, 15)) && !blueish(reloaded.at(0).pixel(236, 156)));
    QCOMPARE(reloaded, frames(false, {places}));

}

void TestItemPaint::lineArrows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<int>("lineType");
    QTest::addColumn<bool>("headShown");
    for (int kind = 0; kind < 3; ++kind) {
        const char *name = kind == 0 ? "line" : kind == 1 ? "polyline" : "free line";
        QTest::addRow("%s no arrow", name) << kind << 0 << 1 << false;
        QTest::addRow("%s triangle", name) << kind << 1 << 1 << true;
        QTest::addRow("%s diamond", name) << kind << 4 << 1 << true;
        QTest::addRow("%s circle", name) << kind << 5 << 1 << true;
        QTest::addRow("%s dashed triangle", name) << kind << 1 << 2 << true;
        QTest::addRow("%s code 9", name) << kind << 9 << 1 << false;
    }
}

void TestItemPaint::lineArrows()
{
    QFETCH(int, kind);
    QFETCH(int, arrow);
    QFETCH(int, lineType);
    QFETCH(bool, headShown);
    std::unique_ptr<GraphicsPathItemExt> item;
    const QPainterPath path = line(QPointF(10, 50), QPointF(90, 50));
    if (kind == 0)
        item.reset(new QLineItem(path, nullptr));
    else if (kind == 1)
        item.reset(new QFoldLineItem(path, nullptr));
    else
        item.reset(new QFreeLineItem(path, nullptr));
    QPen pen = item->pen();
    pen.setWidth(0);
    pen.setColor(Qt::red);
    pen.setStyle(lineType == 2 ? Qt::DashLine : Qt::SolidLine);
    item->setPen(pen);
    item->setEndArrow(arrow);
    const QImage image = render(item.get());
    PROBE(image, 12, 50, Qt::red); // the line itself
    // Inside every head, 5 back from the tip and 2 across; beside the bare line.
    if (headShown) {
        PROBE(image, 85, 48, Qt::red);
        PROBE(image, 85, 52, Qt::red);
    } else {
        PROBE(image, 85, 48, Qt::white);
        PROBE(image, 85, 52, Qt::white);
    }
}

void TestItemPaint::lineWidth()
{
    QLineItem item(line(QPointF(10, 50), QPointF(90, 50)), nullptr);
    item.setLineColor(Qt::blue);
    item.setLineWidth(7);
    item.setEndShape(0); // flat: the line ends at its end points
    QImage image = render(&item);
    PROBE(image, 50, 47, Qt::blue);
    PROBE(image, 50, 53, Qt::blue);
    PROBE(image, 50, 55, Qt::white);
    PROBE(image, 7, 50, Qt::white);
    item.setEndShape(2); // square: half the width beyond the ends
    image = render(&item);
    PROBE(image, 7, 50, Qt::blue);
}

void TestItemPaint::polygon()
{
    QPolygonItem poly(QPolygonF({QPointF(10, 10), QPointF(90, 10), QPointF(10, 90)}));
    QImage image = render(&poly);
    PROBE(image, 30, 30, Qt::black); // a new polygon is solid black
    poly.setBackColor(Qt::blue);
    poly.setLineColor(Qt::red);
    image = render(&poly);
    PROBE(image, 30, 30, Qt::blue);
    PROBE(image, 80, 80, Qt::white);
    PROBE(image, 50, 10, Qt::red);
    poly.setLineWidth(5);
    image = render(&poly);
    PROBE(image, 50, 8, Qt::red);
    PROBE(image, 50, 12, Qt::red);
    PROBE(image, 50, 15, Qt::blue);
    poly.setPattern(0);
    image = render(&poly);
    PROBE(image, 30, 30, Qt::white);
}

void TestItemPaint::roundedRect()
{
    QRoundedRect item;
    item.setXRadius(20);
    item.setYRadius(20);
    item.setRect(QRectF(10, 10, 80, 80));
    item.setBackColor(Qt::red);
    item.setLineColor(Qt::blue);
    QImage image = render(&item);
    PROBE(image, 50, 50, Qt::red);
    PROBE(image, 12, 12, Qt::white); // the corner is rounded off
    PROBE(image, 50, 10, Qt::blue);
    PROBE(image, 50, 5, Qt::white);
    item.setLineWidth(6);
    item.setRect(QRectF(10, 10, 80, 80)); // the stroke stays inside the asked rect
    image = render(&item);
    PROBE(image, 50, 11, Qt::blue);
    PROBE(image, 50, 15, Qt::blue);
    PROBE(image, 50, 8, Qt::white);
    // Its selection outline is the dashed frame of the standard items.
    const QImage selected = render(&item, true);
    QVERIFY(selected != image);
}

void TestItemPaint::arc()
{
    QArcItem item;
    PROBE(render(&item), 50, 20, Qt::red); // red until its fill is built
    item.setBackColor(Qt::green);
    QImage image = render(&item);
    PROBE(image, 50, 20, Qt::green); // the sector from 45 to 135 degrees
    PROBE(image, 50, 80, Qt::white);
    PROBE(image, 80, 50, Qt::white);
    PROBE(image, 0, 50, Qt::white);
    QCOMPARE(inkIn(image, QRect(0, 0, 2, 100)), 0);
    image = render(&item, true); // the dashed frame of the standard items
    QVERIFY(inkIn(image, QRect(0, 0, 2, 100)) > 20);
}

VTL_TEST_MAIN(TestItemPaint)
#include "tst_itempaint.moc"
