// Writes the studio's shape libraries ("shape.nb", "android.nb", "android_new.nb") with the
// studio's own scene writer: a count, then one scene block per page of plain shapes and
// groups of them, the only records the library reader knows.
#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QPainterPath>

#include "core/safewrite.h"
#include "core/vtlstream.h"
#include "editor/vtldrawscene.h"
#include "items/qelipseitem.h"
#include "items/qitemgroup.h"
#include "items/qlineitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectitem.h"
#include "project/scenestream.h"

#include <cmath>
#include <cstdio>

namespace {

// Hands back the shape it was given under its own type, so a call can be nested directly in
// addToGroup or put. The back and front colours of the fill are set alike.
template <class Shape>
Shape *filled(Shape *shape, QColor back, QColor line, int width = 1)
{
    shape->setBackColor(back);
    shape->setFrontColor(back);
    shape->setPattern(1);
    shape->setLineColor(line);
    shape->setLineWidth(width);
    return shape;
}

QLineItem *line(QPointF a, QPointF b, QColor colour, int width)
{
    QPainterPath path(a);
    path.lineTo(b);
    auto *item = new QLineItem(path, nullptr);
    item->setLineColor(colour);
    item->setLineWidth(width);
    return item;
}

// The corners sit at equal angles, starting from turn in radians. y grows downwards, so a turn of
// -pi/2 puts the first corner at the top: centre (65, 240) and radius 40 give (65, 200).
QPolygonF regular(QPointF centre, double radius, int corners, double turn = 0)
{
    QPolygonF polygon;
    for (int i = 0; i < corners; ++i) {
        const double a = turn + 2 * M_PI * i / corners;
        polygon << centre + QPointF(radius * std::cos(a), radius * std::sin(a));
    }
    return polygon;
}

// A round dial with its ticks, as one group: the chart dialog's meter faces.
QItemGroup *dial(QPointF at, double size, QColor face, QColor rim, int ticks)
{
    auto *group = new QItemGroup;
    const QPointF c = at + QPointF(size / 2, size / 2);
    // The parts are added from back to front: the rim, then a face inset by 6 that leaves a ring
    // of that width, then the ticks.
    group->addToGroup(filled(new QElipseItem(QRectF(at, QSizeF(size, size))), rim, rim.darker(), 1));
    group->addToGroup(filled(new QElipseItem(QRectF(at + QPointF(6, 6), QSizeF(size - 12, size - 12))), face,
                             rim.darker(), 1));
    // Both ends are included, which makes ticks + 1 marks. ticks must not be 0, because the angle
    // is divided by it.
    for (int i = 0; i <= ticks; ++i) {
        // The scale covers three quarters of a turn and is open at the bottom. With 10 ticks, i =
        // 0 lies at 135 degrees on the lower left, i = 5 at the top and i = 10 at 405 degrees on
        // the lower right.
        const double a = M_PI * (0.75 + 1.5 * i / ticks);
        const QPointF dir(std::cos(a), std::sin(a));
        group->addToGroup(line(c + dir * (size / 2 - 16), c + dir * (size / 2 - 9), Qt::black, i % 5 == 0 ? 2 : 1));
    }
    return group;
}

// A framed button face: outer frame and inner face, grouped.
QItemGroup *button(QPointF at, QSizeF size, QColor face)
{
    auto *group = new QItemGroup;
    group->addToGroup(filled(new QRectItem(QRectF(at, size), nullptr), face.darker(150), Qt::black, 1));
    // The inset of 4 on all sides means that size has to exceed 8 both ways to leave a face.
    group->addToGroup(filled(new QRectItem(QRectF(at + QPointF(4, 4), size - QSizeF(8, 8)), nullptr), face,
                             face.darker(), 1));
    return group;
}

VtlDrawScene *page(const QString &name)
{
    auto *scene = new VtlDrawScene;
    scene->sceneName = name;
    scene->setScreenRect(QRectF(0, 0, 800, 360));
    scene->backColor = Qt::white;
    return scene;
}

// Asks for a z value one above the current top, so that later items lie over earlier ones.
void put(VtlDrawScene *scene, QGraphicsItem *item) { scene->addItemWithZ(item, scene->topZValue() + 1); }

// Makes new scenes on each call and leaves them to the caller, which passes them to writeLibrary
// to be deleted.
QVector<VtlDrawScene *> basicPages()
{
    QVector<VtlDrawScene *> pages;
    const QColor colours[] = {QColor(0, 120, 215), QColor(16, 160, 80), QColor(230, 160, 0), QColor(200, 40, 40),
                              QColor(120, 120, 120)};
    VtlDrawScene *shapes = page(QStringLiteral("shapes"));
    for (int i = 0; i < 5; ++i) {
        put(shapes, filled(new QRectItem(QRectF(20 + 110 * i, 20, 90, 60), nullptr), colours[i], Qt::black));
        put(shapes, filled(new QElipseItem(QRectF(20 + 110 * i, 110, 90, 60)), colours[i], Qt::black));
        // The shapes have 3 to 7 corners. The centre at 65 + 110 * i is the middle of the 90-wide
        // column that starts at 20 + 110 * i.
        put(shapes, filled(new QPolygonItem(regular(QPointF(65 + 110 * i, 240), 40, 3 + i, -M_PI / 2)), colours[i],
                           Qt::black));
    }
    pages << shapes;
    VtlDrawScene *buttons = page(QStringLiteral("buttons"));
    for (int i = 0; i < 5; ++i) {
        put(buttons, button(QPointF(20 + 130 * i, 20), QSizeF(110, 50), colours[i]));
        put(buttons, button(QPointF(20 + 130 * i, 100), QSizeF(60, 60), colours[i].lighter(130)));
    }
    pages << buttons;
    VtlDrawScene *frames = page(QStringLiteral("frames"));
    for (int i = 0; i < 4; ++i) {
        auto *group = new QItemGroup;
        const QRectF r(20 + 180 * i, 20, 160, 100);
        group->addToGroup(filled(new QRectItem(r, nullptr), QColor(240, 240, 240), colours[i], 3));
        group->addToGroup(line(r.topLeft() + QPointF(0, 24), r.topRight() + QPointF(0, 24), colours[i], 2));
        put(frames, group);
    }
    pages << frames;
    return pages;
}

QVector<VtlDrawScene *> chartPages()
{
    QVector<VtlDrawScene *> pages;
    const QColor faces[] = {Qt::white, QColor(250, 245, 220), QColor(30, 30, 30), QColor(220, 235, 250)};
    for (int p = 0; p < 4; ++p) {
        VtlDrawScene *scene = page(QStringLiteral("meters %1").arg(p + 1));
        // Along a page the rim's red part goes 90, 130, 170, 210 and the ticks alternate between
        // 10 and 15; the face colour changes from page to page.
        for (int i = 0; i < 4; ++i)
            put(scene, dial(QPointF(20 + 170 * i, 20), 140 + 0 * i, faces[p], QColor(90 + 40 * i, 90, 110), 10 + 5 * (i % 2)));
        pages << scene;
    }
    return pages;
}

QVector<VtlDrawScene *> libraryPages()
{
    // Builds a fresh set of the basic pages, since writeLibrary has already deleted the ones that
    // went into shape.nb.
    QVector<VtlDrawScene *> pages = basicPages();
    VtlDrawScene *signs = page(QStringLiteral("signs"));
    for (int i = 0; i < 4; ++i) {
        auto *group = new QItemGroup;
        const QPointF c(80 + 160 * i, 80);
        group->addToGroup(filled(new QPolygonItem(regular(c, 60, 3, -M_PI / 2)), QColor(250, 200, 0), Qt::black, 2));
        group->addToGroup(line(c + QPointF(0, -25), c + QPointF(0, 10), Qt::black, 4));
        group->addToGroup(filled(new QElipseItem(QRectF(c + QPointF(-3, 18), QSizeF(6, 6))), Qt::black, Qt::black));
        put(signs, group);
    }
    pages << signs;
    return pages;
}

// Takes over the pages and deletes them whether or not the file can be written, so the caller must
// not use them afterwards. The library is put together in memory first and handed to the file
// writer as a whole.
bool writeLibrary(const QString &fileName, const QVector<VtlDrawScene *> &pages)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Has to come before the first value, because the stream version governs how later values are
    // encoded.
    pinStreamVersion(out);
    out << qint32(pages.size());
    for (VtlDrawScene *scene : pages)
        SceneStream::writeScene(out, scene);
    qDeleteAll(pages);
    QString error;
    if (!safeWriteFile(fileName, bytes, &error)) {
        std::fprintf(stderr, "shapelibgen: %s\n", qPrintable(error));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: shapelibgen <program folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    // The libraries are built and written one after another, and the first failure skips the rest
    // and gives exit code 1.
    const bool ok = writeLibrary(folder.filePath(QStringLiteral("shape.nb")), basicPages())
        && writeLibrary(folder.filePath(QStringLiteral("android.nb")), chartPages())
        && writeLibrary(folder.filePath(QStringLiteral("android_new.nb")), libraryPages());
    return ok ? 0 : 1;
}
