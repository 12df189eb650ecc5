/*
 * Builds control pictures out of named plain items: a text box of two rectangles and a text, and
 * charts laid out in a fixed 400 by 250 box. drawTrendGrid adds its parts from back to front, as
 * box, plot area, X axis, Y axis and curves, taking label strings from scaleText and their places
 * from placeScaleText. Random curves, there and in addSamplePens, start from sampleSeed, which is
 * shared by the whole program, so a fixed seed other than 0 repeats the same picture.
 */
#include "controls/controlpicturefactory.h"

#include "items/qfoldlineitem.h"
#include "items/qitemgroup.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QRandomGenerator>

namespace {

// The plot's edges below repeat kPlot: 60 + 310 = 370 and 20 + 190 = 210. The numbers 310 and 190
// also stand as plain literals in drawTrendGrid, so a new plot size has to be changed there too.
const QRectF kBox(0, 0, 400, 250);
const QRectF kPlot(60, 20, 310, 190);
const double kPlotLeft = 60, kPlotTop = 20, kPlotRight = 370, kPlotBottom = 210;

QRectItem *textBoxRect(const QRectF &rect, const QColor &back, const QString &name)
{
    auto *r = new QRectItem(rect, nullptr);
    r->setBackColor(back);
    r->setLineType(0);
    r->setName(name);
    r->setFlag(QGraphicsItem::ItemIsSelectable, false);
    return r;
}

QSimpleTextItem *textBoxText()
{
    auto *t = new QSimpleTextItem(QRectF(4, 4, 92, 92), QString());
    t->setName(QStringLiteral("mText"));
    t->setFrameVisible(false);
    t->setFlag(QGraphicsItem::ItemIsSelectable, false);
    return t;
}

// The shapes of drawTrendGrid enter the control through here, so none of them can be selected
// apart from it.
void addPart(QItemGroup *control, QGraphicsItem *part)
{
    part->setFlag(QGraphicsItem::ItemIsSelectable, false);
    control->addToGroup(part);
}

QLineItem *lineControlpicturefactory(double x1, double y1, double x2, double y2, int type, const QColor &color,
                const QString &name)
{
    QPainterPath path;
    path.moveTo(x1, y1);
    path.lineTo(x2, y2);
    auto *l = new QLineItem(path, nullptr);
    l->setLineType(type);
    l->setLineColor(color);
    l->setName(name);
    return l;
}

// Pads the parts of a time of day: 7 gives 07 and 12 stays 12.
QString twoDigits(int v)
{
    return v <= 9 ? QStringLiteral("0%1").arg(v) : QString::number(v);
}

} // namespace

QItemGroup *ControlPictureFactory::createTextBoxGroup(QGraphicsScene *scene)
{
    // mGroup only remembers the latest group: a second call overwrites it and leaves the first
    // group to whoever received it.
    mGroup = new QItemGroup(nullptr);
    const QList<QGraphicsItem *> parts = createTextBoxItems();
    for (QGraphicsItem *part : parts) {
        // The list holds base class pointers, so the concrete type has to be found before setAlpha
        // can be called.
        if (auto *r = dynamic_cast<QRectItem *>(part))
            r->setAlpha(255);
        else if (auto *t = dynamic_cast<QSimpleTextItem *>(part))
            t->setAlpha(255);
        mGroup->addToGroup(part);
    }
    if (scene)
        scene->addItem(mGroup);
    mGroup->setFlag(QGraphicsItem::ItemIsSelectable, false);
    mGroup->setFlag(QGraphicsItem::ItemIsMovable, false);
    return mGroup;
}

QList<QGraphicsItem *> ControlPictureFactory::createTextBoxItems()
{
    return {textBoxRect(QRectF(0, 0, 100, 100), QColor(224, 224, 224), QStringLiteral("mFramRect")),
            textBoxRect(QRectF(4, 4, 92, 92), QColor(192, 192, 192), QStringLiteral("mBackRect")),
            textBoxText()};
}

// Measures the text and sets the item's box and place from it. A vertical axis label ends left of
// the anchor and is centred on its height; a horizontal one is centred under the anchor. With a
// text 20 by 12, the vertical anchor (50, 20) gives the position (26, 14), and the horizontal
// anchor (215, 220) gives (203, 224).
QSimpleTextItem *ControlPictureFactory::placeScaleText(QSimpleTextItem *item, int index,
                                                       double anchorX, double anchorY,
                                                       const QString &text, int pixelSize,
                                                       const QColor &color, bool vertical)
{
    item->setPixelSize(pixelSize);
    QFont font = item->font();
    // The size is set on the copied font as well, so that the measurement uses pixelSize itself.
    font.setPixelSize(pixelSize);
    const QRect bounds = QFontMetrics(font).boundingRect(text);
    const int w = bounds.width();
    const int h = bounds.height();
    item->setRect(QRectF(0, 0, w + 5, h));
    QString name;
    if (vertical) {
        item->setPos(anchorX - w - 4, anchorY - h / 2);
        name = QStringLiteral("VTxt") + QString::number(index);
    } else {
        item->setPos(anchorX - w / 2 - 2, anchorY + 4);
        name = QStringLiteral("HTxt") + QString::number(index);
    }
    item->setTextColor(color);
    item->setName(name);
    item->setFrameVisible(false);
    return item;
}

QString ControlPictureFactory::scaleText(double a, double b, int n, int digits, int mode, int index,
                                         int kind)
{
    // The step and the seconds per division are divided by n, so it has to be at least 1.
    if (n < 1)
        n = 1;
    const double step = (b - a) / n;
    // Shifts the decimal point digits places to the left and prints that many decimals: 1234 with
    // 2 digits gives 12.34. A zero or negative count leaves the value undivided and prints no
    // decimals.
    auto numeric = [&](double value) {
        for (int k = 0; k < digits; ++k)
            value /= 10;
        return QString::number(value, 'f', qMax(0, digits));
    };
    switch (kind) {
    case 1:
    case 2:
    case 4:
        // Mode 0 counts from a up to b. The last label takes the end value itself, so rounding
        // errors in the step cannot show in it.
        if (mode == 0)
            return numeric(index == n ? b : a + index * step);
        // Mode 1 starts at b and ends at a: with a 0, b 100 and n 5, index 0 gives 100, index 1
        // gives 80 and index 5 gives 0.
        if (mode == 1)
            return numeric(index == n ? a : b - index * step);
        return numeric(0);
    case 3:
        if (mode == 0) {
            // Here b is a span in seconds and a chooses the format: 0 for hours and minutes, 1
            // with seconds added, anything else for an empty label. A span of 3600 over 4
            // divisions makes 900 each, so index 3 stands at 2700 and reads 00:45 or 00:45:00. The
            // division is rounded to whole seconds before it is multiplied, and hours start again
            // at 0 after 23.
            const qint64 perDivision = qint64(b / n + 0.5);
            const qint64 t = perDivision * index;
            const int hh = int((t / 3600) % 24);
            const int mm = int((t % 3600) / 60);
            const int ss = int(t % 60);
            if (a == 0)
                return twoDigits(hh) + QLatin1Char(':') + twoDigits(mm);
            if (a == 1)
                return twoDigits(hh) + QLatin1Char(':') + twoDigits(mm) + QLatin1Char(':') + twoDigits(ss);
            return QString();
        }
        if (mode == 1) {
            double value = index == n ? a : b - index * step;
            if (value == 0)
                value = 0.0; // no "-0" label
            return numeric(value);
        }
        return QString();
    default:
        return QString();
    }
}

namespace {
quint32 g_sampleSeed = 0;
}

void ControlPictureFactory::setSampleSeed(quint32 seed) { g_sampleSeed = seed; }

quint32 ControlPictureFactory::sampleSeed()
{
    // The clock is read at the moment of the call, so charts drawn at different times get
    // different curves. The cast keeps the low 32 bits of the milliseconds.
    return g_sampleSeed ? g_sampleSeed : quint32(QDateTime::currentMSecsSinceEpoch());
}

// Only adds pens: a caller that redraws has to take the old ones out first, or two parts will
// share a name. The fractions are the plot's place in the default box: for 400 by 250 at the
// origin, x0 is 60, y0 is 20 and the pens cover 310 by 190 units.
void ControlPictureFactory::addSamplePens(QItemGroup *control, const QRectF &box, int majors,
                                          const QVector<TrendChannel> &channels)
{
    const double x = box.x(), y = box.y(), w = box.width(), h = box.height();
    QRandomGenerator random{sampleSeed()};
    // Fewer than 4 main divisions still give 4 segments. With 5 divisions and a width of 400 the
    // step is 62, so the last point lies at 60 + 5 * 62 = 370, the plot's right edge.
    const int n = qMax<int>(4, majors);
    const double step = 0.775 * w / n;
    const int x0 = int(x + 0.15 * w + 0.5);
    const int y0 = int(y + 0.08 * h + 0.5);
    // A control squeezed below 2 units of height still gets pens: the spreads are at least 1.
    const quint32 firstSpread = quint32(qMax(1, int(0.76 * h)));
    const quint32 spread = quint32(qMax(1, int(h)));
    // The pens draw from one generator in turn, so with a fixed seed a pen's shape depends on its
    // place in channels and on the number of segments.
    for (int i = 0; i < channels.size(); ++i) {
        QPainterPath path;
        path.moveTo(x0, y0 + int(random.generate() % firstSpread));
        for (int k = 1; k <= n; ++k)
            path.lineTo(x0 + k * step, y0 + 0.76 * int(random.generate() % spread));
        auto *lineControlpicturefactory = new QFoldLineItem(path, nullptr);
        lineControlpicturefactory->setLineType(channels.at(i).nWidth);
        lineControlpicturefactory->setLineColor(channels.at(i).cColor);
        lineControlpicturefactory->setName(QStringLiteral("PenLine%1").arg(i));
        lineControlpicturefactory->setFlag(QGraphicsItem::ItemIsSelectable, false);
        control->addToGroup(lineControlpicturefactory);
    }
}

void ControlPictureFactory::drawTrendGrid(QItemGroup *control, const TrendGridLook &look)
{
    if (!control)
        return;
    const bool history = look.variant == TrendGridLook::HistoryTrend;
    const XYDisplay &ax = look.axes;
    // A chart always has at least one main division; a zero count would divide by zero.
    const int mx = qMax<int>(1, ax.m_X_Major);
    const int my = qMax<int>(1, ax.m_Y_Major);
    const int sx = qMax<int>(0, ax.m_X_Sub);
    const int sy = qMax<int>(0, ax.m_Y_Sub);

    auto *box = new QRectItem(kBox, nullptr);
    box->setBackColor(look.background);
    // The history trend's box has a fixed name, while the other charts name it after its colour,
    // such as #ffffff for white. Code that looks for the part by name has to know which chart it
    // has.
    if (history) {
        box->setLineType(0);
        box->setName(QStringLiteral("mBackRect"));
    } else {
        box->setName(look.background.name());
    }
    addPart(control, box);

    auto *plot = new QRectItem(kPlot, nullptr);
    plot->setBackColor(look.plot);
    if (history) {
        plot->setName(QStringLiteral("mBGRect"));
    } else {
        plot->setLineColor(look.frame);
        plot->setName(QStringLiteral("backRect"));
    }
    addPart(control, plot);

    const QColor xLabelColor = history ? ax.m_X_AxisColor : QColor(Qt::black);
    const QColor yLabelColor = history ? ax.m_Y_AxisColor : QColor(Qt::black);
    // Kind 3 turns the history's X labels into times. Its Y labels use kind 3 too, but in mode 1,
    // which prints plain numbers.
    const int kind = history ? 3 : 2;

    // X labels: a, b and mode of the label text per chart.
    double xa = 0, xb = 0;
    // In mode 1 the left label is xb and the right one xa, so the minimum goes into xb. With xEnd
    // 100, minimum 0 and 5 divisions the step is -20, and the labels read 0, 20, 40, 60, 80, 100.
    int xMode = 1;
    switch (look.variant) {
    case TrendGridLook::Trend:
    case TrendGridLook::DataGroup:
        xa = look.xEnd;
        xb = ax.m_X_Min;
        break;
    case TrendGridLook::XYTrend:
        xa = ax.m_X_Max;
        xb = ax.m_X_Min;
        break;
    case TrendGridLook::HistoryTrend:
        // For times, xa carries the format choice and xb the span in seconds: 1 hour 30 minutes
        // gives 5400.
        xa = ax.m_X_TimeFormat;
        xb = double(ax.m_X_Hour) * 3600 + double(ax.m_X_Minute) * 60 + ax.m_X_Second;
        xMode = 0;
        break;
    }

    // A history trend labels its X axis with times, which its own switch turns off.
    const bool xLabels = history ? ax.m_X_DisplayTime : ax.m_X_ShowMarks;
    // Both ends are included, so 5 divisions give six ticks and labels. Grid lines are drawn only
    // between the ends, four in that case, because the plot's own edges lie at the ends.
    for (int i = 0; i <= mx; ++i) {
        const double x = kPlotLeft + i * 310.0 / mx;
        if (ax.m_X_ShowTicks)
            addPart(control, lineControlpicturefactory(x, kPlotBottom, x, 220, 1, ax.m_X_AxisColor,
                                  QStringLiteral("XMainScale%1").arg(i)));
        if (ax.m_X_ShowYAxis && i > 0 && i < mx)
            addPart(control, lineControlpicturefactory(x, kPlotTop, x, kPlotBottom, 1, ax.m_X_GridColor,
                                  QStringLiteral("XMainLine%1").arg(i)));
        if (xLabels) {
            const QString text = scaleText(xa, xb, mx, ax.m_X_Fractional, xMode, i, kind);
            auto *label = new QSimpleTextItem(kPlot, text);
            placeScaleText(label, i, x, 220, text, ax.m_X_FontSize, xLabelColor, false);
            // placeScaleText has already named the label HTxt with its index; in a trend this name
            // replaces it.
            if (look.variant == TrendGridLook::Trend)
                label->setName(QStringLiteral("XMainText%1").arg(i));
            addPart(control, label);
        }
    }
    // j counts the sub-divisions along the whole axis: 5 main by 2 sub divisions make steps of 31
    // units, with j from 1 to 9. A history trend leaves out the places of the main ticks (j 2, 4,
    // 6, 8), while the other charts draw their sub lines there too. With sx 0 the loop does not
    // run, so j % sx never divides by zero.
    for (int j = 1; j < mx * sx; ++j) {
        if (history && j % sx == 0)
            continue;
        const double x = kPlotLeft + j * 310.0 / (mx * sx);
        if (ax.m_X_ShowTicks)
            addPart(control, lineControlpicturefactory(x, kPlotBottom, x, 215, 1, ax.m_X_AxisColor,
                                  QStringLiteral("XSubScale%1").arg(j)));
        if (ax.m_X_ShowYAxis)
            addPart(control, lineControlpicturefactory(x, kPlotTop, x, kPlotBottom, 3, ax.m_X_GridColor,
                                  QStringLiteral("XSubLine%1").arg(j)));
    }

    // Y grows downwards and i 0 is the top edge, so mode 1 puts the maximum there. For 0 to 100
    // over 4 divisions, 100 stands at y 20 and 75 at y 67.5.
    for (int i = 0; i <= my; ++i) {
        const double y = kPlotTop + i * 190.0 / my;
        if (ax.m_Y_ShowTicks)
            addPart(control, lineControlpicturefactory(50, y, kPlotLeft, y, 1, ax.m_Y_AxisColor,
                                  QStringLiteral("YMainScale%1").arg(i)));
        if (ax.m_Y_ShowXAxis && i > 0 && i < my)
            addPart(control, lineControlpicturefactory(kPlotLeft, y, kPlotRight, y, 1, ax.m_Y_GridColor,
                                  QStringLiteral("YMainLine%1").arg(i)));
        if (ax.m_Y_ShowMarks) {
            const QString text = scaleText(ax.m_Y_Min, ax.m_Y_Max, my, ax.m_Y_Fractional, 1, i, kind);
            auto *label = new QSimpleTextItem(kPlot, text);
            placeScaleText(label, i, 50, y, text, ax.m_Y_FontSize, yLabelColor, true);
            // Replaces the VTxt name that placeScaleText gave, for the data group only.
            if (look.variant == TrendGridLook::DataGroup)
                label->setName(QStringLiteral("YMainText%1").arg(i));
            addPart(control, label);
        }
    }
    // The same scheme as the X sub-divisions, down the plot's height of 190; a sy of 0 again draws
    // nothing.
    for (int j = 1; j < my * sy; ++j) {
        if (history && j % sy == 0)
            continue;
        const double y = kPlotTop + j * 190.0 / (my * sy);
        if (ax.m_Y_ShowTicks)
            addPart(control, lineControlpicturefactory(55, y, kPlotLeft, y, 1, ax.m_Y_AxisColor,
                                  QStringLiteral("YSubScale%1").arg(j)));
        if (ax.m_Y_ShowXAxis)
            addPart(control, lineControlpicturefactory(kPlotLeft, y, kPlotRight, y, 3, ax.m_Y_GridColor,
                                  QStringLiteral("YSubLine%1").arg(j)));
    }

    auto addCurve = [&](const QPainterPath &path, const TrendGridLook::Pen &pen, int index) {
        auto *curve = new QFoldLineItem(path, nullptr);
        curve->setLineType(pen.lineType);
        curve->setLineColor(pen.color);
        curve->setName(QStringLiteral("PenLine%1").arg(index));
        addPart(control, curve);
    };

    if (history) {
        // Fixed zig-zags; curve p and 7 - p mirror each other. Eight curves at most.
        const int curves = qMin(8, int(look.pens.size()));
        for (int p = 0; p < curves; ++p) {
            // Curve 0 swings between y 210 and 20 and curve 1 between 186.25 and 43.75. Curve 7
            // starts at 20 where curve 0 starts at 210. Five points 77.5 apart reach from the left
            // edge, 60, to the right edge, 370.
            const double low = p < 4 ? kPlotBottom - 23.75 * p : 20 + 23.75 * (7 - p);
            const double high = p < 4 ? 20 + 23.75 * p : 20 + 23.75 * (p + 1);
            QPainterPath path;
            for (int k = 0; k <= 4; ++k) {
                const QPointF pt(kPlotLeft + 77.5 * k, k % 2 == 0 ? low : high);
                if (k == 0)
                    path.moveTo(pt);
                else
                    path.lineTo(pt);
            }
            addCurve(path, look.pens.at(p), p);
        }
        // History curves are fixed, so they neither use the seed nor get the random curves below.
        return;
    }

    // The remainder by 190 keeps the heights from 20 to 209, within the plot. A grid of 2
    // divisions still gets 4 segments, each 77.5 wide.
    QRandomGenerator random{sampleSeed()};
    const int segments = mx >= 4 ? mx : 4;
    const double width = 310.0 / segments;
    for (int p = 0; p < look.pens.size(); ++p) {
        QPainterPath path;
        path.moveTo(kPlotLeft, 20 + random.generate() % 190);
        for (int k = 1; k <= segments; ++k)
            path.lineTo(kPlotLeft + k * width, 20 + random.generate() % 190);
        addCurve(path, look.pens.at(p), p);
    }
}
