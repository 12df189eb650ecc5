/*
 * Builds item groups in memory and turns them into bytes, so that tests can compare a group before
 * and after it is saved, loaded or cloned. The shapes come with names, addresses, ids and security
 * levels that tell them apart, and are packed into groups that can be nested. A small control
 * class adds a field of its own behind the group stream and records the state changes it is asked
 * for. Its kind has to be registered before a stream holding it can be read back through the kind
 * table.
 */
#pragma once
// Builders shared by the group tests: one item of every streamed shape kind, a stand-in
// panel control, and stream helpers pinned to the studio's stream version.
#include <QDataStream>
#include <QGraphicsScene>
#include <QIODevice>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <functional>

#include "items/itemkinds.h"
#include "items/qarcbasicitem.h"
#include "items/qelipsebasicitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfreelinebasicitem.h"
#include "items/qitemgroup.h"
#include "items/qlinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qpixmapitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qrectbasicitem.h"
#include "items/qroundedrectbasic.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"
#include "core/vtlstream.h"

namespace fixtures {

// The version is pinned before the callback writes anything, so two results can be compared byte
// by byte. A stream on a byte array writes straight into it, so the bytes are complete when the
// callback returns.
inline QByteArray bytesOf(const std::function<void(QDataStream &)> &write)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    pinStreamVersion(s);
    write(s);
    return bytes;
}

// save() is virtual, so for a TestControl the bytes include its extra field.
inline QByteArray saved(QItemGroup *group)
{
    return bytesOf([group](QDataStream &s) { group->save(s); });
}

// The path is left open unless the last point repeats the first.
inline QPainterPath polyline(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(points));
    return p;
}

// The show level is one above the touch level, so level 3 gives 3 and 4, and a stream that swaps
// the two is noticed.
inline SecurityInfo touchSettings(int level)
{
    SecurityInfo info;
    info.bTouchEnabled = true;
    info.nTouchMode = 3;
    info.addrTouch.sShowAddr = QStringLiteral("LB12");
    info.addrTouch.sAddrNum = QStringLiteral("12");
    info.nTouchBitState = 1;
    info.nTouchLevel = level;
    info.bNoticeEnabled = true;
    info.nNoticeBitState = 1;
    info.addrNotice.sShowAddr = QStringLiteral("LB13");
    info.bShowEnabled = true;
    info.nShowMode = 0;
    info.addrShow.sShowAddr = QStringLiteral("LB14");
    info.nShowBitState = 1;
    info.nShowLevel = level + 1;
    return info;
}

inline QPixmap picture(int w, int h)
{
    QPixmap p(w, h);
    // A new pixmap has undefined content; filling it makes the picture the same on each run.
    p.fill(Qt::darkCyan);
    return p;
}

// One item of each of the twenty shape classes a group stream carries, spread out by dx.
inline QList<QGraphicsItem *> everyShape(double dx)
{
    QList<QGraphicsItem *> items;
    // Ids start from dx. With steps of 200 and twenty shapes a call, the shapes of nested groups
    // get separate ranges: 1 to 20, 201 to 220 and 401 to 420.
    int id = int(dx);
    auto name = [&id, &items](QGraphicsItem *item, const char *n) {
        item->setData(VtlItemData::Name, QString::fromLatin1(n));
        item->setData(VtlItemData::Kind, 3);
        // The address uses the id before it is raised, so with dx 0 the first shape has LW0 and
        // item id 1.
        item->setData(VtlItemData::Addresses, QStringList{QStringLiteral("LW%1").arg(id)});
        if (auto *drawn = dynamic_cast<VtlDrawItemBase *>(item))
            drawn->itemId = ++id;
        items << item;
    };
    auto *rect = new QRectItem(QRectF(dx, 0, 40, 20), nullptr);
    rect->setBackColor(Qt::red);
    rect->setPattern(3);
    name(rect, "mBackRect");
    auto *ellipse = new QElipseItem(QRectF(dx, 30, 30, 20));
    ellipse->setGradientPattern(0.5f, 4);
    name(ellipse, "mEllipse");
    auto *line = new QLineItem(polyline({QPointF(dx, 60), QPointF(dx + 40, 70)}), nullptr);
    line->setEndArrow(2);
    name(line, "mLine");
    auto *polygon = new QPolygonItem(QPolygonF({QPointF(dx, 80), QPointF(dx + 30, 80), QPointF(dx + 15, 100)}));
    name(polygon, "mPolygon");
    name(new QFoldLineItem(polyline({QPointF(dx, 110), QPointF(dx + 10, 120), QPointF(dx + 20, 110)}), nullptr), "mFold");
    name(new QFreeLineItem(polyline({QPointF(dx, 130), QPointF(dx + 3, 131), QPointF(dx + 6, 135)}), nullptr), "mFree");
    auto *text = new QSimpleTextItem(QRectF(dx, 140, 50, 20), QStringLiteral("文字"));
    text->setPixelSize(14);
    name(text, "mText");
    // A picture's kept rect keeps its corner only until it is read back, so place it by position.
    auto *pixmap = new QPixmapItem(picture(20, 10), QSize(20, 10));
    pixmap->setPos(dx, 170);
    name(pixmap, "mPic");
    // Straight segments: reading a curve line flattens its curved ones.
    name(new QLineCircleItem(polyline({QPointF(dx, 190), QPointF(dx + 10, 180), QPointF(dx + 30, 190)}), nullptr), "mCurve");
    auto *rounded = new QRoundedRect();
    rounded->setRect(QRectF(dx, 210, 40, 20));
    name(rounded, "mRound");
    auto *arc = new QArcItem();
    arc->setRect(QRectF(dx, 240, 30, 30));
    name(arc, "mArc");

    // Each basic shape gets its own level from 1 to 9, so settings that end up on the wrong shape
    // show.
    auto secure = [](QBasicGraphicsItem *b, int level) { b->setSecurityInfo(touchSettings(level)); };
    auto *rectB = new QRectBasicItem(QRectF(dx, 280, 40, 20), nullptr);
    secure(rectB, 1);
    name(rectB, "rb");
    auto *ellipseB = new QElipseBasicItem(QRectF(dx, 310, 30, 20));
    ellipseB->setGradientPattern(0.5f, 4);
    secure(ellipseB, 2);
    name(ellipseB, "eb");
    auto *lineB = new QLineBasicItem(polyline({QPointF(dx, 340), QPointF(dx + 40, 350)}), nullptr);
    secure(lineB, 3);
    name(lineB, "lb");
    auto *polygonB = new QPolygonBasicItem(QPolygonF({QPointF(dx, 360), QPointF(dx + 30, 360), QPointF(dx, 380)}));
    secure(polygonB, 4);
    name(polygonB, "pb");
    auto *foldB = new QFoldLineBasicItem(polyline({QPointF(dx, 390), QPointF(dx + 10, 400)}), nullptr);
    secure(foldB, 5);
    name(foldB, "fb");
    auto *freeB = new QFreeLineBasicItem(polyline({QPointF(dx, 410), QPointF(dx + 5, 415)}), nullptr);
    secure(freeB, 6);
    name(freeB, "frb");
    auto *curveB = new QLineCircleBasicItem(polyline({QPointF(dx, 420), QPointF(dx + 20, 430)}), nullptr);
    secure(curveB, 7);
    name(curveB, "cb");
    auto *roundedB = new QRoundedRectBasic();
    roundedB->setRect(QRectF(dx, 440, 40, 20));
    secure(roundedB, 8);
    name(roundedB, "rrb");
    auto *arcB = new QArcBasicItem();
    arcB->setRect(QRectF(dx, 470, 30, 30));
    secure(arcB, 9);
    name(arcB, "ab");
    return items;
}

inline QItemGroup *groupOf(const QList<QGraphicsItem *> &items, int kind, const QString &name, int id)
{
    auto *group = new QItemGroup();
    for (QGraphicsItem *item : items)
        group->addToGroup(item);
    group->setData(VtlItemData::Kind, kind);
    group->setData(VtlItemData::Name, name);
    group->itemId = id;
    return group;
}

// Every shape kind, with a group of every shape kind inside, which again holds one.
inline QItemGroup *nestedEveryShape()
{
    // Built from the inside out, because groupOf() takes finished items. Each level uses another
    // dx, which keeps positions and ids of the shapes apart.
    QItemGroup *inner2 = groupOf(everyShape(400), 199, QStringLiteral("inner2"), 3);
    QList<QGraphicsItem *> innerItems = everyShape(200);
    innerItems << inner2;
    QItemGroup *inner = groupOf(innerItems, 199, QStringLiteral("inner"), 2);
    QList<QGraphicsItem *> outerItems = everyShape(0);
    outerItems << inner;
    return groupOf(outerItems, 199, QStringLiteral("outer"), 1);
}

// A stand-in panel control: its own kind, and a field of its own after the group stream.
class TestControl : public QItemGroup
{
public:
    // kind() and registerTestControl() both use this constant, so the kind a control reports is
    // the one its maker is registered under.
    static constexpr int Kind = 22;
    int kind() const override { return Kind; }
    void save(QDataStream &stream) override
    {
        QItemGroup::save(stream);
        stream << qint32(extra);
    }
    void load(QDataStream &stream) override
    {
        QItemGroup::load(stream);
        // If the group part failed to load, extra keeps its value instead of being read from a
        // broken stream.
        if (stream.status() != QDataStream::Ok)
            return;
        stream >> extra;
    }
    QGraphicsItem *Clone() override
    {
        auto *copy = new TestControl();
        copy->extra = extra;
        // Children that are not drawn items are left out of the copy. Item id, state and language
        // are not copied here either.
        for (QGraphicsItem *child : childItems()) {
            if (auto *drawn = dynamic_cast<VtlDrawItemBase *>(child))
                copy->addToGroup(drawn->Clone());
        }
        // A control's Clone may fill slots the cloning by type then overwrites.
        copy->setData(VtlItemData::Addresses, QStringList{QStringLiteral("from Clone")});
        return copy;
    }
    int currentState() const override { return state; }
    int currentLanguage() const override { return language; }
    // Just notes the request, in call order; state and language keep their values, so a test can
    // check exactly what was asked for.
    void changeState(int s, int l) override { changedTo << qMakePair(s, l); }

    qint32 extra = 0;
    int state = 2;
    int language = 1;
    QList<QPair<int, int>> changedTo;
};

inline void registerTestControl()
{
    ItemKinds::add(TestControl::Kind, []() -> QItemGroup * { return new TestControl(); });
}

}
