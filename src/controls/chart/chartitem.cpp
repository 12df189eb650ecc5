/*
 * Implements a chart control that nChartType makes a bar chart (0), a meter (2) or a donut (3),
 * each with its own parameter block. Child items draw it, and its moving part is added or removed
 * as states change; that part is found again by the name given when it was built, so builders and
 * removers must agree on names. A donut has no separate part here and is shown or hidden whole.
 * The address list points into the item's own parameter blocks, so its entries are valid only
 * while the item lives.
 */
#include "controls/chart/chartitem.h"

#include <QGraphicsScene>
#include <QObject>
#include <QPainterPath>

#include "core/blockreader.h"
#include "core/colortext.h"
#include "core/globals.h"
#include "core/langpick.h"
#include "format/datatype.h"
#include "items/qelipseitem.h"
#include "items/qitemgroup.h"
#include "items/qlineitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectitem.h"
#include "items/vtlitemdata.h"

namespace {

QString nameOf(const QGraphicsItem *item) { return VtlItemData::name(item); }

void dropItem(QGraphicsItem *item)
{
    // Leaving the group first lets it recompute its bounds without the item. removeFromGroup only
    // hands the item to the group's parent, so it is still in the scene and has to be taken out
    // there before the delete.
    if (QGraphicsItem *parent = item->parentItem()) {
        if (auto *group = dynamic_cast<QGraphicsItemGroup *>(parent))
            group->removeFromGroup(item);
    }
    if (item->scene())
        item->scene()->removeItem(item);
    delete item;
}

} // namespace

ChartItem::ChartItem() : QVisableItem(nullptr) {}

int ChartItem::wordCount(int dataType) { return vtl_type_words(dataType); }

QList<PlcAddress> ChartItem::multiCopyAddresses() const
{
    switch (nChartType) {
    case 0: return {common.addrMonitor};
    case 2: return {meter.addrMonitor};
    case 3: return {donut.addrMonitor};
    default: return {};
    }
}

void ChartItem::setMultiCopyAddresses(const QList<PlcAddress> &addresses)
{
    if (addresses.isEmpty())
        return;
    // Only the first address is used. Its displayed form is stored beside it, so that the text and
    // the address stay in step.
    const PlcAddress &a = addresses.first();
    switch (nChartType) {
    case 0: common.addrMonitor = a; common.sMonitorAddr = a.sShowAddr; break;
    case 2: meter.addrMonitor = a; meter.sMonitorAddr = a.sShowAddr; break;
    case 3: donut.addrMonitor = a; donut.sMonitorAddr = a.sShowAddr; break;
    default: break;
    }
}

QString ChartItem::typeName() const { return englishUi ? QObject::tr("Chart") : QObject::tr("图表"); }

QVector<AddressRef> ChartItem::addressList()
{
    QVector<AddressRef> list;
    constexpr LangPick label("QObject");
    // Adds the limits only where their source is 1, that is, where they come from addresses; with
    // both at 1, four entries follow the monitor address. The English label of the maximum is
    // passed in because bar chart and meter word it differently.
    const auto limits = [&](qint16 range, qint16 alarm, PlcAddress *sMin, PlcAddress *sMax, PlcAddress *aMin,
                            PlcAddress *aMax, const char *maxEnglish) {
        if (range == 1) {
            list.append({sMin, label("图表源范围最小值地址", "The chart source range minimum address"), 1});
            list.append({sMax, label("图表源范围最大值地址", maxEnglish), 1});
        }
        if (alarm == 1) {
            list.append({aMin, label("图表报警最小值地址", "Chart alarm the minimum address"), 1});
            list.append({aMax, label("图表报警最大值地址", "Chart alarm the Max address"), 1});
        }
    };
    const QString monitorLabel = label("图表监控字地址", "Chart monitoring word address");
    if (nChartType == 0) {
        list.append({&common.addrMonitor, monitorLabel, 1});
        limits(common.nRangeSource, common.nAlarmSource, &common.addrSourceMin, &common.addrSourceMax,
               &common.addrAlarmMin, &common.addrAlarmMax, "chart source range max address");
    } else if (nChartType == 2) {
        list.append({&meter.addrMonitor, monitorLabel, 1});
        limits(meter.nRangeSource, meter.nAlarmSource, &meter.addrSourceMin, &meter.addrSourceMax,
               &meter.addrAlarmMin, &meter.addrAlarmMax, "The chart source range Max address");
    } else if (nChartType == 3 && projectVersionInForce() > 111) {
        // Listed only above project version 111: version 112 has the entry, 111 does not.
        // multiCopyAddresses makes no such distinction.
        list.append({&donut.addrMonitor, monitorLabel, 1});
    }
    const QVector<AddressRef> base = QVisableItem::addressList();
    const QString prefix = QObject::tr("图表");
    for (const AddressRef &entry : base) {
        AddressRef named = entry;
        named.sLabel = prefix + entry.sLabel;
        list.append(named);
    }
    m_addressCache = list;
    return list;
}

ControlPictureFacts ChartItem::pictureFacts() const
{
    ControlPictureFacts facts;
    // The donut's values are passed on whatever the type is, so a reader has to look at chartType
    // first.
    facts.chartType = nChartType;
    facts.donutLineWidth = donut.nLineWidth;
    facts.donutFullCircle = donut.bFullRing;
    return facts;
}

QGraphicsItem *ChartItem::Clone()
{
    // The base class copies the children into a plain group, which serves only as a carrier: they
    // are moved from it into a new ChartItem.
    auto *parts = dynamic_cast<QItemGroup *>(QItemGroup::Clone());
    if (!parts)
        return nullptr;
    auto *copy = new ChartItem();
    const QList<QGraphicsItem *> children = parts->childItems();
    for (QGraphicsItem *child : children) {
        // Leaving one group and joining the other both keep the child's place in the scene. The
        // loop walks a list taken beforehand, so the moves do not disturb it.
        parts->removeFromGroup(child);
        copy->addToGroup(child);
        child->setFlag(QGraphicsItem::ItemIsSelectable, false);
    }
    copy->setPicturePath(parts->picturePath());
    // Deleted only now: a group deletes the children it still holds, and its picture path had to
    // be read first.
    delete parts;
    copy->setData(VtlItemData::Name, VtlItemData::name(this));
    copy->setData(VtlItemData::Kind, VtlItemData::kind(this));
    // The chart's own fields are copied one by one, so a field added to the class must be added
    // here or clones lose it.
    copy->setMeterParams(meter);
    copy->setCommonChartParams(common);
    copy->setDonutParams(donut);
    copy->nChartType = nChartType;
    copy->setSecurityInfo(m_security);
    copy->itemId = itemId;
    return copy;
}

// State pictures: the compile renders the chart without and with its moving part.

void ChartItem::removePointer()
{
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        if (child->type() != QItemGroup::Type)
            continue;
        const QList<QGraphicsItem *> parts = child->childItems();
        for (QGraphicsItem *part : parts) {
            // The match is on part of the name, so it takes both the needle, "Pointer", and its
            // hub, "mPointerBase". Only parts inside nested groups are looked at, which is where
            // buildPointer puts them.
            if (nameOf(part).contains(QLatin1String("Pointer")))
                dropItem(part);
        }
    }
}

void ChartItem::buildPointer()
{
    QRectF dial;
    QGraphicsItem *target = nullptr;
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        // The dial gives the measures, and the last of the other children is the group that
        // receives the pointer.
        if (nameOf(child).contains(QLatin1String("mMeterCircle")))
            dial = child->sceneBoundingRect();
        else
            target = child;
    }
    auto *group = target && target->type() == QItemGroup::Type ? dynamic_cast<QItemGroup *>(target) : nullptr;
    if (!group)
        return;
    const double x = dial.x(), y = dial.y(), w = dial.width(), h = dial.height();
    const QColor color = ColorText::stringToColor(meter.sScaleColor);

    // The hub is centred on the dial with a fifteenth of its size: for a dial 300 wide at x = 0 it
    // starts at 150 - 10 = 140 and is 20 wide.
    auto *hub = new QElipseItem(QRectF(int(x + w / 2 - 2 * w / 60), int(y + h / 2 - 2 * h / 60), int(4 * w / 60),
                                       int(4 * h / 60)));
    hub->setBackColor(color);
    // Lower than the needles, which take 3 as a polygon and 6 as a line, so they are drawn over
    // the hub.
    hub->setZValue(2);
    hub->setLineType(0);
    hub->setName(QStringLiteral("mPointerBase"));
    group->addToGroup(hub);

    const int X = int(x), Y = int(y), W = int(w), H = int(h);
    const int cx = X + W / 2, cy = Y + H / 2;
    QGraphicsItem *pointer = nullptr;
    const auto line = [&](int tipY, int width) {
        QPainterPath path;
        path.moveTo(cx, cy);
        path.lineTo(cx, tipY);
        auto *item = new QLineItem(path, nullptr);
        item->setLineColor(color);
        // A width of 0 leaves the line item's own width.
        if (width > 0)
            item->setLineWidth(width);
        item->setZValue(6);
        item->setName(QStringLiteral("Pointer"));
        return item;
    };
    const auto polygon = [&](const QPolygon &points) {
        auto *item = new QPolygonItem(QPolygonF(points));
        item->setLineType(0);
        item->setBackColor(color);
        item->setZValue(3);
        item->setName(QStringLiteral("Pointer"));
        return item;
    };
    switch (meter.nPointerType) {
    // Needles are built pointing straight up. On a dial 300 high this tip ends 25 pixels below the
    // top edge, and that of type 1 ends 50 below.
    case 0: pointer = line(Y + int(5 * h / 60), 0); break;
    case 1: pointer = line(Y + int(10 * h / 60), 3); break;
    case 2:
        // On a 300 x 300 dial at the origin the diamond's corners are (150,150), (135,110),
        // (150,25) and (165,110).
        pointer = polygon(QPolygon({QPoint(cx, cy), QPoint(int(cx - 3 * w / 60), int(cy - 8 * h / 60)),
                                    QPoint(cx, Y + int(5 * h / 60)), QPoint(int(cx + 3 * w / 60), int(cy - 8 * h / 60))}));
        break;
    case 3:
        pointer = polygon(QPolygon({QPoint(int(cx - 2 * w / 60), cy), QPoint(cx, Y + int(5 * h / 60)),
                                    QPoint(int(cx + 2 * w / 60), cy)}));
        break;
    // An unknown type leaves the hub without a needle and returns before the null pointer is used.
    default: return;
    }
    pointer->setTransformOriginPoint(cx, cy);
    // Angles count clockwise from nine o'clock but the needle was built at twelve, hence the -90.
    // A start of 0 turns it by -90 to nine o'clock; with a non-zero direction and a span of 180 it
    // turns by 90, to three o'clock, the far end of the scale.
    pointer->setRotation(meter.nDirection != 0 ? meter.nStartAngle + meter.nSpanAngle - 90 : meter.nStartAngle - 90);
    group->addToGroup(pointer);
}

void ChartItem::removeValueRect()
{
    for (QGraphicsItem *child : childItems()) {
        if (nameOf(child) == QLatin1String("mShowRect")) {
            // One bar goes per call, so each added bar needs its own removal.
            dropItem(child);
            return;
        }
    }
}

void ChartItem::addValueRect(const QRectF &sceneRect)
{
    auto *rect = new QRectItem(sceneRect, nullptr);
    rect->setBackColor(ColorText::stringToColor(common.sBarColor));
    rect->setLineType(0);
    rect->setZValue(2);
    rect->setName(QStringLiteral("mShowRect"));
    rect->setPattern(common.nPattern);
    rect->setFrontColor(ColorText::stringToColor(common.sPatternColor));
    rect->setFlag(QGraphicsItem::ItemIsSelectable, false);
    rect->setFlag(QGraphicsItem::ItemIsMovable, false);
    // The rectangle was built in scene coordinates, and addToGroup keeps it at that place when it
    // becomes a child.
    addToGroup(rect);
}

void ChartItem::changeState(int state, int language)
{
    if (nChartType == 0) {
        // The old bar goes before the chart is measured, so that it does not count in the bounds.
        removeValueRect();
        const QRectF r = sceneBoundingRect();
        const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
        switch (common.nDirection) {
        // The bar fills half the chart, from the side it grows from. In a chart of 200 x 100 at
        // the origin, direction 4 gives the left half, (0, 0, 100, 100), and the default the lower
        // half, (0, 50, 200, 50).
        case 4: addValueRect(QRectF(x, y, w / 2, h)); break;
        case 3: addValueRect(QRectF(x + w / 2, y, w / 2, h)); break;
        case 6: addValueRect(QRectF(x, y, w, h / 2)); break;
        default: addValueRect(QRectF(x, y + h / 2, w, h / 2)); break;
        }
    } else if (nChartType == 2) {
        changeStatePicture(state, language);
    }
}

void ChartItem::changeStatePicture(int state, int)
{
    switch (nChartType) {
    case 0:
        // State 0 takes the bar off, and state 1 lays it over the whole chart, not over half as
        // changeState does. Other states change nothing.
        if (state == 0)
            removeValueRect();
        else if (state == 1)
            addValueRect(sceneBoundingRect());
        break;
    case 2:
        if (state == 0)
            removePointer();
        else if (state == 1)
            buildPointer();
        break;
    case 3:
        // A full ring keeps its visibility in every state; an arc is hidden in state 0 and shown
        // in the others.
        if (!donut.bFullRing)
            setVisible(state != 0);
        break;
    default: break;
    }
}
