// Draws the studio's icons and splash picture at their resource paths, from a table of
// "resource path<TAB>source" lines. A source is a Breeze theme icon ("breeze:actions/
// draw-line", rendered from its SVG), a pictogram of ours for the panel controls the theme
// has no picture for ("draw:switch"), a fill pattern ("pattern:15"), a line type
// ("linetype:2"), an end arrow ("arrow:1") or the splash picture.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgRenderer>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// One palette and one line width for every pictogram, taken from the theme's own colours
// so that they sit beside its icons.
const QColor kInk(0x31, 0x36, 0x3b);
const QColor kBlue(0x3d, 0xae, 0xe9);
const QColor kRed(0xda, 0x44, 0x53);
const QColor kGreen(0x27, 0xae, 0x60);
const QColor kOrange(0xf6, 0x74, 0x00);
const QColor kPaper(0xfc, 0xfc, 0xfc);
const double kLine = 1.5;

// Root of the theme that drawTheme builds its paths from. main sets it before the first list line
// is read.
QString g_themeRoot;

QPen inkPen(double width = kLine, const QColor &colour = kInk)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Pictograms are drawn on a 24 x 24 grid; the painter is scaled to the icon's size.
void frame(QPainter &p, const QRectF &r, const QColor &fill = kPaper)
{
    // The pen and brush set here stay on the painter after the call, so a caller that draws
    // something else next has to set its own.
    p.setPen(inkPen());
    p.setBrush(fill);
    p.drawRoundedRect(r, 2, 2);
}

void axes(QPainter &p)
{
    p.setPen(inkPen());
    p.drawLine(QPointF(4, 3), QPointF(4, 20));
    p.drawLine(QPointF(4, 20), QPointF(21, 20));
}

// Splits r into n equal rows and tints the first as a heading. n has to be at least 1, since the
// height is divided by it. With top 4, height 17 and n = 4, a row is 4.25 high and the dividers
// fall at 8.25, 12.5 and 16.75.
void rows(QPainter &p, const QRectF &r, int n, const QColor &head)
{
    frame(p, r);
    const double h = r.height() / n;
    // The tint is inset by 0.75, half the frame's line width, to keep off the outline. Its height
    // loses the same 0.75, so it ends exactly on the first divider.
    p.fillRect(QRectF(r.left() + 0.75, r.top() + 0.75, r.width() - 1.5, h - 0.75), head);
    p.setPen(inkPen(1));
    for (int i = 1; i < n; ++i)
        p.drawLine(QPointF(r.left(), r.top() + i * h), QPointF(r.right(), r.top() + i * h));
}

// The letter size is the height of r cut to a whole number, so r must be at least 1 high. It
// counts in grid units: 10 gives 20-pixel letters in a 48-pixel icon.
void digits(QPainter &p, const QRectF &r, const QString &text, const QColor &colour = kInk)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(int(r.height()));
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

// The hands are fractions of the radius and show three o'clock: at radius 4.5 they are 3.15 up and
// 2.25 to the right. The paper fill hides what lies beneath, so pictograms with a clock draw it
// last.
void clockFace(QPainter &p, const QPointF &c, double radius)
{
    p.setPen(inkPen());
    p.setBrush(kPaper);
    p.drawEllipse(c, radius, radius);
    p.drawLine(c, c + QPointF(0, -radius * 0.7));
    p.drawLine(c, c + QPointF(radius * 0.5, 0));
}

// Samples a sine at whole grid steps. The value is subtracted because y grows downwards, and the
// samples stay between y = 8 and 18, above the axis at 20. phase is in radians and shifts the
// wave, so several curves can share the axes without coinciding.
void curve(QPainter &p, const QColor &colour, double phase)
{
    QPainterPath path(QPointF(5, 14));
    for (int x = 5; x <= 21; ++x)
        path.lineTo(x, 13 - 5 * std::sin((x - 5) / 3.0 + phase));
    p.setPen(inkPen(kLine, colour));
    // drawPath fills as well as strokes, so a brush left by an earlier shape would colour the area
    // along the curve.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

using Pictogram = std::function<void(QPainter &)>;

// Maps the name after "draw:" to the function that paints it. The table is built on the first call
// and kept, so drawPictogram can compare an iterator from one call with the end from another. The
// functions expect a painter already scaled to the 24 x 24 grid.
const QHash<QString, Pictogram> &pictograms()
{
    static const QHash<QString, Pictogram> table = {
        {"switch", [](QPainter &p) {   // a toggle, on
             p.setPen(inkPen());
             p.setBrush(kGreen);
             p.drawRoundedRect(QRectF(2, 7, 20, 10), 5, 5);
             p.setBrush(kPaper);
             p.drawEllipse(QPointF(16.5, 12), 3.5, 3.5);
         }},
        {"multistate", [](QPainter &p) {   // a button with numbered states
             frame(p, QRectF(2, 5, 20, 14), kBlue.lighter(160));
             digits(p, QRectF(2, 7, 10, 10), "1");
             p.setPen(inkPen(1));
             p.drawLine(QPointF(12, 7), QPointF(12, 17));
             digits(p, QRectF(12, 7, 10, 10), "2", kBlue.darker(140));
         }},
        {"state0", [](QPainter &p) {   // the off state of a control
             p.setPen(inkPen());
             p.setBrush(kRed.lighter(150));
             p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
             digits(p, QRectF(5, 6, 14, 12), "0");
         }},
        {"state1", [](QPainter &p) {   // the on state of a control
             p.setPen(inkPen());
             p.setBrush(kGreen.lighter(150));
             p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
             digits(p, QRectF(5, 6, 14, 12), "1");
         }},
        {"meter", [](QPainter &p) {   // a dial with a pointer
             p.setPen(inkPen());
             p.setBrush(kPaper);
             // Qt takes angles in sixteenths of a degree, anticlockwise from three o'clock, so
             // this is the upper half of a circle centred on (12, 14). The ticks, pointer and hub
             // share that centre.
             p.drawPie(QRectF(2, 4, 20, 20), 0, 180 * 16);
             p.setPen(inkPen(1));
             for (int i = 0; i <= 4; ++i) {
                 // Five ticks, 45 degrees apart, from the left over the top to the right. The sine
                 // is subtracted because y grows downwards: i = 2 gives a tick from (12, 5.5) to
                 // (12, 7.5).
                 const double a = M_PI * i / 4;
                 p.drawLine(QPointF(12 - 8.5 * std::cos(a), 14 - 8.5 * std::sin(a)),
                            QPointF(12 - 6.5 * std::cos(a), 14 - 6.5 * std::sin(a)));
             }
             p.setPen(inkPen(2, kRed));
             p.drawLine(QPointF(12, 14), QPointF(17, 8));
             p.setBrush(kInk);
             p.setPen(Qt::NoPen);
             p.drawEllipse(QPointF(12, 14), 1.6, 1.6);
         }},
        {"trend", [](QPainter &p) {   // a curve on axes
             axes(p);
             curve(p, kBlue, 0);
         }},
        {"xycurve", [](QPainter &p) {   // points of y over x
             axes(p);
             p.setPen(Qt::NoPen);
             p.setBrush(kOrange);
             const QPointF pts[] = {{7, 16}, {10, 12}, {13, 13}, {16, 8}, {19, 6}};
             for (const QPointF &pt : pts)
                 p.drawEllipse(pt, 1.6, 1.6);
             p.setPen(inkPen(1, kOrange));
             p.drawPolyline(pts, 5);
         }},
        {"historytrend", [](QPainter &p) {   // a curve with a clock
             axes(p);
             curve(p, kBlue, 1.5);
             clockFace(p, QPointF(17, 6), 4.5);
         }},
        {"datagroup", [](QPainter &p) {   // several curves on axes
             axes(p);
             curve(p, kBlue, 0);
             curve(p, kGreen, 2);
             curve(p, kOrange, 4);
         }},
        {"numberdisplay", [](QPainter &p) {   // a field showing a number
             frame(p, QRectF(2, 6, 20, 12), Qt::black);
             digits(p, QRectF(3, 7, 18, 10), "123", kGreen.lighter(140));
         }},
        {"datadisplay", [](QPainter &p) {   // a number entry field
             frame(p, QRectF(2, 6, 20, 12));
             digits(p, QRectF(3, 7, 14, 10), "12");
             p.setPen(inkPen(1, kBlue));
             p.drawLine(QPointF(18, 8.5), QPointF(18, 15.5));
         }},
        {"historydata", [](QPainter &p) {   // a table of logged values with a clock
             rows(p, QRectF(2, 4, 16, 17), 4, kBlue.lighter(150));
             clockFace(p, QPointF(17.5, 16.5), 4.5);
         }},
        {"historyalarm", [](QPainter &p) {   // an alarm table with a clock
             rows(p, QRectF(2, 4, 16, 17), 4, kRed.lighter(150));
             clockFace(p, QPointF(17.5, 16.5), 4.5);
         }},
        {"alarmtable", [](QPainter &p) {   // a table of active alarms
             rows(p, QRectF(2, 3, 20, 18), 4, kRed.lighter(150));
             p.setPen(Qt::NoPen);
             p.setBrush(kRed);
             // Starts at 1 to leave out the heading row. The added half centres the dot in its
             // row, at y = 9.75, 14.25 and 18.75. Writing 18.0 keeps the division from being cut
             // to a whole number.
             for (int i = 1; i < 4; ++i)
                 p.drawEllipse(QPointF(5, 3 + 18.0 / 4 * (i + 0.5)), 1.3, 1.3);
         }},
        {"alarmbar", [](QPainter &p) {   // a scrolling alarm text
             frame(p, QRectF(1, 8, 22, 8), kRed.lighter(160));
             p.setPen(inkPen(1.2, kRed.darker(130)));
             for (int x = 4; x < 18; x += 3)
                 p.drawLine(QPointF(x, 12), QPointF(x + 1.5, 12));
             p.setPen(inkPen(1.2));
             p.drawLine(QPointF(18, 10), QPointF(21, 12));
             p.drawLine(QPointF(21, 12), QPointF(18, 14));
         }},
        {"messagedisplay", [](QPainter &p) {   // a panel with lines of text
             frame(p, QRectF(2, 4, 20, 16));
             p.setPen(inkPen(1.2, kBlue.darker(120)));
             for (int y = 8; y <= 16; y += 4)
                 p.drawLine(QPointF(5, y), QPointF(y == 16 ? 13 : 19, y));
         }},
        {"messageboard", [](QPainter &p) {   // a board with a pen
             frame(p, QRectF(2, 3, 17, 18), kOrange.lighter(170));
             p.setPen(inkPen(1.2));
             p.drawLine(QPointF(5, 8), QPointF(15, 8));
             p.drawLine(QPointF(5, 12), QPointF(12, 12));
             p.setPen(inkPen(2.2, kBlue));
             p.drawLine(QPointF(13, 19), QPointF(21, 10));
         }},
        {"flowblock", [](QPainter &p) {   // a pipe with moving blocks
             p.setPen(inkPen());
             p.setBrush(kPaper);
             p.drawRect(QRectF(1.5, 8, 21, 8));
             p.setPen(Qt::NoPen);
             p.setBrush(kBlue);
             for (int x = 3; x < 21; x += 5)
                 p.drawRect(QRectF(x, 10, 3, 4));
         }},
        {"movetrack", [](QPainter &p) {   // a dot moving along a track
             QPainterPath path(QPointF(3, 19));
             path.cubicTo(QPointF(8, 2), QPointF(14, 22), QPointF(21, 5));
             QPen dashed = inkPen(1.2);
             dashed.setDashPattern({2, 2});
             p.setPen(dashed);
             p.setBrush(Qt::NoBrush);
             p.drawPath(path);
             p.setPen(inkPen());
             p.setBrush(kOrange);
             // The centre comes from the path itself, at 62 percent of its length, so the dot
             // stays on the track if the curve is reshaped.
             p.drawEllipse(path.pointAtPercent(0.62), 3, 3);
         }},
        {"animation", [](QPainter &p) {   // frames in motion
             p.setPen(inkPen(1, kInk));
             p.setBrush(kBlue.lighter(170));
             p.drawRect(QRectF(2, 10, 7, 7));
             p.setBrush(kBlue.lighter(130));
             p.drawRect(QRectF(8, 7, 7, 7));
             p.setBrush(kBlue);
             p.drawRect(QRectF(14, 4, 7, 7));
             p.setPen(inkPen(1.2));
             p.drawLine(QPointF(4, 21), QPointF(20, 21));
             p.drawLine(QPointF(17, 19), QPointF(20, 21));
         }},
        {"gif", [](QPainter &p) {   // a film strip
             frame(p, QRectF(2, 4, 20, 16), kInk);
             p.setPen(Qt::NoPen);
             p.setBrush(kPaper);
             for (int x = 4; x < 21; x += 4) {
                 p.drawRect(QRectF(x, 5.5, 2, 2));
                 p.drawRect(QRectF(x, 16.5, 2, 2));
             }
             p.setBrush(kBlue);
             p.drawRect(QRectF(5, 9, 6, 6));
             p.setBrush(kOrange);
             p.drawRect(QRectF(13, 9, 6, 6));
         }},
        {"picturedisplay", [](QPainter &p) {   // stacked pictures, one per state
             frame(p, QRectF(6, 2, 16, 13), kBlue.lighter(170));
             // This frame is filled and overlaps the first one, so it has to come second to look
             // like the front picture.
             frame(p, QRectF(2, 8, 16, 13));
             p.setPen(Qt::NoPen);
             p.setBrush(kGreen);
             QPainterPath hill(QPointF(3.5, 20));
             hill.lineTo(8, 14);
             hill.lineTo(11, 17);
             hill.lineTo(13, 15);
             hill.lineTo(16.5, 20);
             p.drawPath(hill);
             p.setBrush(kOrange);
             p.drawEllipse(QPointF(13.5, 11.5), 1.6, 1.6);
         }},
        {"sector", [](QPainter &p) {   // a sector of a circle
             p.setPen(inkPen());
             p.setBrush(kBlue.lighter(150));
             // The sector covers 20 to 130 degrees. The dashed arc below starts at 130 and runs
             // 250 further to 380, which is 20 again, so together they close the circle. Changing
             // one pair of angles means changing the other.
             p.drawPie(QRectF(2, 2, 20, 20), 20 * 16, 110 * 16);
             p.setBrush(Qt::NoBrush);
             QPen dashed = inkPen(1);
             dashed.setDashPattern({2, 2});
             p.setPen(dashed);
             p.drawArc(QRectF(2, 2, 20, 20), 130 * 16, 250 * 16);
         }},
        {"scale", [](QPainter &p) {   // a ruler of tick marks
             p.setPen(inkPen());
             p.drawLine(QPointF(2, 18), QPointF(22, 18));
             for (int i = 0; i <= 8; ++i) {
                 const double x = 3 + i * 2.25;
                 // The ticks stand 2.25 apart from x = 3 to 21. Those at i = 0, 4 and 8 reach up
                 // to y = 9, those at 2 and 6 to 12, and the odd ones to 14.5.
                 p.drawLine(QPointF(x, 18), QPointF(x, i % 4 == 0 ? 9 : (i % 2 == 0 ? 12 : 14.5)));
             }
         }},
        {"scrollarrow", [](QPainter &p) {   // up and down scroll arrows
             p.setPen(inkPen());
             p.setBrush(kBlue);
             const QPointF up[] = {{12, 2}, {19, 10}, {5, 10}};
             const QPointF down[] = {{12, 22}, {19, 14}, {5, 14}};
             p.drawPolygon(up, 3);
             p.drawPolygon(down, 3);
         }},
        {"samewidth", [](QPainter &p) {
             p.setPen(inkPen(1));
             p.setBrush(kBlue.lighter(160));
             p.drawRect(QRectF(4, 3, 16, 6));
             p.drawRect(QRectF(4, 14, 16, 7));
             p.setPen(inkPen(1.4, kRed));
             p.drawLine(QPointF(4, 11.5), QPointF(20, 11.5));
         }},
        {"sameheight", [](QPainter &p) {
             p.setPen(inkPen(1));
             p.setBrush(kBlue.lighter(160));
             p.drawRect(QRectF(3, 4, 6, 16));
             p.drawRect(QRectF(14, 4, 7, 16));
             p.setPen(inkPen(1.4, kRed));
             p.drawLine(QPointF(11.5, 4), QPointF(11.5, 20));
         }},
        {"samesize", [](QPainter &p) {
             p.setPen(inkPen(1));
             p.setBrush(kBlue.lighter(160));
             p.drawRect(QRectF(3, 3, 8, 8));
             p.drawRect(QRectF(13, 13, 8, 8));
             p.setPen(inkPen(1.4, kRed));
             p.drawLine(QPointF(11, 11), QPointF(13, 13));
         }},
        {"keykey", [](QPainter &p) {   // one key of a keyboard
             frame(p, QRectF(3, 3, 18, 18), kPaper);
             p.setPen(inkPen(1));
             p.setBrush(kBlue.lighter(170));
             p.drawRoundedRect(QRectF(6, 6, 12, 11), 1.5, 1.5);
             digits(p, QRectF(6, 7, 12, 9), "A");
         }},
        {"droplist", [](QPainter &p) {   // a drop-down list
             frame(p, QRectF(2, 4, 20, 7));
             p.setPen(Qt::NoPen);
             p.setBrush(kInk);
             const QPointF arrow[] = {{16, 6.5}, {20, 6.5}, {18, 9}};
             p.drawPolygon(arrow, 3);
             rows(p, QRectF(2, 12, 16, 9), 3, kBlue.lighter(150));
         }},
        {"functionselect", [](QPainter &p) {   // a button that opens a list of functions
             frame(p, QRectF(2, 3, 20, 8), kBlue.lighter(160));
             p.setPen(inkPen(1.2));
             p.drawLine(QPointF(5, 7), QPointF(14, 7));
             p.setPen(inkPen(1));
             p.setBrush(kPaper);
             p.drawRect(QRectF(6, 12, 16, 9));
             p.drawLine(QPointF(6, 15), QPointF(22, 15));
             p.drawLine(QPointF(6, 18), QPointF(22, 18));
         }},
        {"dyncircle", [](QPainter &p) {   // a circle whose size follows a value
             QPen dashed = inkPen(1);
             dashed.setDashPattern({2, 2});
             p.setPen(dashed);
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(12, 12), 10, 10);
             p.setPen(inkPen());
             p.setBrush(kOrange);
             p.drawEllipse(QPointF(12, 12), 6, 6);
         }},
        {"dynrect", [](QPainter &p) {   // a rectangle whose size follows a value
             QPen dashed = inkPen(1);
             dashed.setDashPattern({2, 2});
             p.setPen(dashed);
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(2, 2, 20, 20));
             p.setPen(inkPen());
             p.setBrush(kOrange);
             p.drawRect(QRectF(2, 9, 13, 13));
         }},
        {"slider", [](QPainter &p) {   // a slider with its knob
             p.setPen(inkPen(2.5, kInk));
             p.drawLine(QPointF(3, 12), QPointF(21, 12));
             p.setPen(inkPen(2.5, kBlue));
             // The blue part goes over the full track and ends at x = 13, beneath the knob, which
             // spans 11 to 16 and hides the join.
             p.drawLine(QPointF(3, 12), QPointF(13, 12));
             p.setPen(inkPen());
             p.setBrush(kPaper);
             p.drawRoundedRect(QRectF(11, 6, 5, 12), 1.5, 1.5);
         }},
        {"rotaryknob", [](QPainter &p) {   // a knob turned by the finger
             p.setPen(inkPen());
             p.setBrush(kBlue.lighter(150));
             p.drawEllipse(QPointF(12, 12), 8, 8);
             p.setPen(inkPen(2, kInk));
             p.drawLine(QPointF(12, 12), QPointF(16.5, 6.5));
             p.setPen(inkPen(1.2, kOrange));
             p.setBrush(Qt::NoBrush);
             // A negative span runs clockwise, here from 200 degrees past the left side to 90
             // degrees at the top. The radius of 11 keeps the arc clear of the knob's 8.
             p.drawArc(QRectF(1, 1, 22, 22), 200 * 16, -110 * 16);
         }},
        {"recipe", [](QPainter &p) {   // a sheet of ingredients
             frame(p, QRectF(4, 2, 16, 20));
             p.setPen(Qt::NoPen);
             p.setBrush(kGreen);
             for (int y = 6; y <= 16; y += 5)
                 p.drawEllipse(QPointF(7.5, y + 0.5), 1.3, 1.3);
             p.setPen(inkPen(1.2));
             for (int y = 6; y <= 16; y += 5)
                 p.drawLine(QPointF(10, y + 0.5), QPointF(17, y + 0.5));
         }},
        {"recipetable", [](QPainter &p) {   // a table of recipe values
             rows(p, QRectF(2, 3, 20, 18), 4, kGreen.lighter(150));
             p.setPen(inkPen(1));
             p.drawLine(QPointF(9, 3), QPointF(9, 21));
         }},
        {"recipeselect", [](QPainter &p) {   // a choice among recipes
             frame(p, QRectF(4, 6, 16, 16));
             p.setPen(inkPen(1.2));
             p.drawLine(QPointF(7, 12), QPointF(17, 12));
             p.drawLine(QPointF(7, 17), QPointF(14, 17));
             p.setPen(inkPen(2, kGreen));
             p.drawLine(QPointF(8, 4), QPointF(11, 7));
             p.drawLine(QPointF(11, 7), QPointF(17, 1.5));
         }},
        {"datalog", [](QPainter &p) {   // samples going into a store
             p.setPen(inkPen());
             p.setBrush(kBlue.lighter(160));
             p.drawEllipse(QRectF(5, 3, 14, 5));
             p.drawLine(QPointF(5, 5.5), QPointF(5, 18));
             p.drawLine(QPointF(19, 5.5), QPointF(19, 18));
             // The lower half of an ellipse. Its box from 15.5 to 20.5 has its middle at 18, where
             // the side lines end, so the outline joins up.
             p.drawArc(QRectF(5, 15.5, 14, 5), 180 * 16, 180 * 16);
             p.setPen(inkPen(1.2, kBlue.darker(140)));
             p.drawArc(QRectF(5, 9.5, 14, 5), 180 * 16, 180 * 16);
         }},
    };
    return table;
}

// A new QImage holds undefined pixels, so without the fill the unpainted parts of an icon would
// not be transparent. size has to be positive, since 0 gives a null image that can't be painted
// on.
QImage blank(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Renders the first usable SVG and returns true; *out is left untouched if none is found. For
// "actions/draw-line" at size 24 it tries actions/22/draw-line.svg under the theme root, then 32,
// then 16.
bool drawTheme(const QString &name, int size, QImage *out)
{
    const QString category = name.section(QLatin1Char('/'), 0, 0);
    const QString icon = name.section(QLatin1Char('/'), 1);
    // The nearest drawn size gives the crispest picture; the SVG scales to the rest.
    const QList<int> sizes = size <= 16 ? QList<int>{16, 22, 32} : QList<int>{22, 32, 16};
    for (int s : sizes) {
        const QString file = QStringLiteral("%1/%2/%3/%4.svg").arg(g_themeRoot, category).arg(s).arg(icon);
        QSvgRenderer renderer(file);
        // False for a missing file as well as for one that doesn't parse; in both cases the next
        // size is tried.
        if (!renderer.isValid())
            continue;
        *out = blank(size);
        QPainter p(out);
        renderer.render(&p, QRectF(0, 0, size, size));
        return true;
    }
    fprintf(stderr, "icongen: no theme icon %s under %s\n", qPrintable(name), qPrintable(g_themeRoot));
    return false;
}

bool drawPictogram(const QString &name, int size, QImage *out)
{
    const auto it = pictograms().constFind(name);
    if (it == pictograms().constEnd()) {
        fprintf(stderr, "icongen: no pictogram %s\n", qPrintable(name));
        return false;
    }
    *out = blank(size);
    QPainter p(out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // One grid unit becomes size / 24 pixels, 1.33 at size 32. The division has to be in floating
    // point: in whole numbers 16 / 24 would be 0.
    p.scale(size / 24.0, size / 24.0);
    it.value()(p);
    return true;
}

// The fill patterns of the shape dialogs: each shows its gradient from white to blue.
bool drawPattern(int number, int size, QImage *out)
{
    *out = blank(size);
    QPainter p(out);
    // Unlike the pictograms, this painter isn't scaled. r is in pixels, 22 wide with a margin of 1
    // at size 24, and the outline stays one pixel thick at larger sizes.
    const QRectF r(1, 1, size - 2, size - 2);
    const QColor a(Qt::white), b(0x1d, 0x6f, 0xb8);
    QBrush brush;
    // The two helpers prepare the brush and paint nothing, so a rejected number leaves the picture
    // blank. A symmetric gradient is blue in the middle and white at both ends.
    auto linear = [&](QPointF from, QPointF to, bool symmetric) {
        QLinearGradient g(from, to);
        g.setColorAt(0, a);
        if (symmetric) {
            g.setColorAt(0.5, b);
            g.setColorAt(1, a);
        } else {
            g.setColorAt(1, b);
        }
        brush = QBrush(g);
    };
    auto radial = [&](QPointF centre) {
        // The radius is the full picture size. At size 24 a gradient from a corner reaches full
        // blue 24 pixels away and stays blue beyond, while one from the centre is about 65 percent
        // of the way at the corners.
        QRadialGradient g(centre, size);
        g.setColorAt(0, a);
        g.setColorAt(1, b);
        brush = QBrush(g);
    };
    switch (number) {
    case 1: brush = QBrush(b); break;
    // The codes 15 to 22 go in pairs: the odd one runs from white to blue, the even one after it
    // is the symmetric form in the same direction. The directions are rightwards, downwards, up to
    // the right and down to the right.
    case 15: linear(r.topLeft(), r.topRight(), false); break;
    case 16: linear(r.topLeft(), r.topRight(), true); break;
    case 17: linear(r.topLeft(), r.bottomLeft(), false); break;
    case 18: linear(r.topLeft(), r.bottomLeft(), true); break;
    case 19: linear(r.bottomLeft(), r.topRight(), false); break;
    case 20: linear(r.bottomLeft(), r.topRight(), true); break;
    case 21: linear(r.topLeft(), r.bottomRight(), false); break;
    case 22: linear(r.topLeft(), r.bottomRight(), true); break;
    case 23: radial(r.topLeft()); break;
    case 24: radial(r.topRight()); break;
    case 25: radial(r.center()); break;
    // A source whose number doesn't parse ends here too, because toInt then gives 0 and there is
    // no pattern 0.
    default:
        fprintf(stderr, "icongen: no fill pattern %d\n", number);
        return false;
    }
    p.setPen(QPen(kInk, 1));
    p.setBrush(brush);
    // Without antialiasing a one-pixel outline falls one pixel beyond the rectangle's width and
    // height, so both are cut by 1. At size 24 the outline spans pixels 1 to 22, with an equal
    // margin on all sides.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    return true;
}

// The line types of the shape dialogs' lists: a stroke in the pen style of the code (0 no line,
// shown as an empty box crossed out).
bool drawLineType(int code, int size, QImage *out)
{
    // The code is cast to Qt::PenStyle below, where 1 to 5 run from the solid line to
    // dash-dot-dot. 6 would be the custom dash style, which needs a pattern of its own.
    if (code < 0 || code > 5) {
        fprintf(stderr, "icongen: no line type %d\n", code);
        return false;
    }
    *out = blank(size);
    QPainter p(out);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 24.0, size / 24.0);
    if (code == 0) {
        p.setPen(QPen(QColor(0xbd, 0xc3, 0xc7), 1, Qt::DotLine));
        p.drawRect(QRectF(3, 8, 18, 8));
        p.setPen(inkPen(kLine, kRed));
        p.drawLine(QPointF(4, 17), QPointF(20, 7));
        return true;
    }
    QPen pen(kInk, 2, static_cast<Qt::PenStyle>(code));
    // Round or square caps would lengthen the dashes by half the pen width at both ends and narrow
    // the gaps.
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QPointF(1, 12), QPointF(23, 12));
    return true;
}

// The end arrows of the line dialog: a line ending at the right in the head of the code.
bool drawArrow(int code, int size, QImage *out)
{
    if (code < 0 || code > 5) {
        fprintf(stderr, "icongen: no end arrow %d\n", code);
        return false;
    }
    *out = blank(size);
    QPainter p(out);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 24.0, size / 24.0);
    p.setPen(inkPen());
    // Without a head the line runs to x = 22. Otherwise it stops at 15 and the head, which starts
    // at 14 or 15, takes up the rest to 22.
    const double end = code == 0 ? 22 : 15;
    p.drawLine(QPointF(2, 12), QPointF(end, 12));
    p.setBrush(kInk);
    switch (code) {
    case 1: p.drawPolygon(QPolygonF({QPointF(14, 7), QPointF(22, 12), QPointF(14, 17)})); break;
    case 2:
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(15, 7), QPointF(22, 12), QPointF(15, 17)}));
        // The head is open, so the line has to be carried on to the tip; the filled triangle of
        // code 1 covers that stretch itself.
        p.drawLine(QPointF(15, 12), QPointF(22, 12));
        break;
    case 3: p.drawPolygon(QPolygonF({QPointF(14, 7), QPointF(22, 12), QPointF(14, 17), QPointF(17, 12)})); break;
    case 4: p.drawPolygon(QPolygonF({QPointF(14, 12), QPointF(18, 8), QPointF(22, 12), QPointF(18, 16)})); break;
    case 5: p.drawEllipse(QPointF(18.5, 12), 3.5, 3.5); break;
    default: break;
    }
    return true;
}

QImage drawSplash()
{
    QImage image(580, 400, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 400);
    g.setColorAt(0, QColor(32, 82, 160));
    g.setColorAt(1, QColor(8, 30, 70));
    p.fillRect(image.rect(), g);
    // A panel outline with a small trend on it.
    p.setPen(QPen(QColor(255, 255, 255, 150), 3));
    p.setBrush(QColor(255, 255, 255, 25));
    p.drawRoundedRect(QRectF(360, 70, 170, 120), 12, 12);
    p.drawRect(QRectF(375, 85, 140, 90));
    QPainterPath trend(QPointF(380, 160));
    // x / 20 runs up to 6.5 radians, slightly more than one full wave. The samples stay within x =
    // 380 to 510 and y = 115 to 165, inside the screen rectangle drawn above.
    for (int x = 0; x <= 130; x += 5)
        trend.lineTo(380 + x, 140 - 25 * std::sin(x / 20.0));
    p.setPen(QPen(kBlue.lighter(130), 2.5));
    // The panel's translucent white brush is still set at this point and would fill the trend.
    p.setBrush(Qt::NoBrush);
    p.drawPath(trend);
    QFont title(QStringLiteral("WenQuanYi Micro Hei"));
    title.setPixelSize(46);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(40, 210, 520, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VantrelStudio"));
    QFont sub(QStringLiteral("WenQuanYi Micro Hei"));
    sub.setPixelSize(20);
    p.setFont(sub);
    p.drawText(QRect(42, 272, 520, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("触摸屏组态软件"));
    return image;
}

// Gives the default size for a path. The order of the tests matters: "16_ico" wins, then "24_ico"
// or a suffix other than ico gives 24, and the remaining ico files get 32. So ":/a/24_ico/b.ico"
// gives 24 and ":/a/b.ico" gives 32. The suffix has to be in lower case, as main passes it.
int sizeOf(const QString &resourcePath, const QString &suffix)
{
    if (resourcePath.contains(QLatin1String("16_ico")))
        return 16;
    if (resourcePath.contains(QLatin1String("24_ico")) || suffix != QLatin1String("ico"))
        return 24;
    return 32;
}

// Picks the drawing function by the prefix of the source and hands on the rest. The numbers given
// to mid are the prefix lengths, so the two must change together. The drawing functions report
// their own failures. The splash ignores size.
bool render(const QString &source, const QString &resourcePath, int size, QImage *out)
{
    QImage &image = *out;
    bool ok = false;
    if (source == QLatin1String("splash")) {
        image = drawSplash();
        ok = true;
    } else if (source.startsWith(QLatin1String("breeze:"))) {
        ok = drawTheme(source.mid(7), size, &image);
    } else if (source.startsWith(QLatin1String("draw:"))) {
        ok = drawPictogram(source.mid(5), size, &image);
    } else if (source.startsWith(QLatin1String("linetype:"))) {
        ok = drawLineType(source.mid(9).toInt(), size, &image);
    } else if (source.startsWith(QLatin1String("arrow:"))) {
        ok = drawArrow(source.mid(6).toInt(), size, &image);
    } else if (source.startsWith(QLatin1String("pattern:"))) {
        ok = drawPattern(source.mid(8).toInt(), size, &image);
    } else {
        fprintf(stderr, "icongen: %s has no source\n", qPrintable(resourcePath));
    }
    return ok;
}

// Appends the low bytes of value, lowest first, whatever the byte order of the machine. 300 in two
// bytes becomes 0x2C, 0x01; bits beyond the requested bytes are dropped.
void putLe(QByteArray &out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// An icon file of several pictures, each stored as PNG data (which icon readers accept).
bool writeIcon(const QString &path, const QList<QImage> &images)
{
    // The pictures are encoded first because the directory at the start of the file needs their
    // lengths and positions. A failed encoding returns before the file is opened, so an existing
    // icon stays as it was.
    QList<QByteArray> pngs;
    for (const QImage &image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "png"))
            return false;
        pngs.append(png);
    }
    QByteArray out;
    putLe(out, 0, 2);
    putLe(out, 1, 2);
    putLe(out, quint32(images.size()), 2);
    // The first picture follows the 6-byte header and a 16-byte entry per picture: with five
    // pictures, 6 + 80 = 86.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (int i = 0; i < images.size(); ++i) {
        // Width and height have one byte each. The format reads 0 as 256, and the mask turns 256
        // into that 0.
        putLe(out, quint32(images[i].width() & 0xFF), 1);
        putLe(out, quint32(images[i].height() & 0xFF), 1);
        // Two one-byte fields in one go: the palette size, 0 for none, and a reserved byte.
        putLe(out, 0, 2);
        putLe(out, 1, 2);
        putLe(out, 32, 2);
        putLe(out, quint32(pngs[i].size()), 4);
        putLe(out, offset, 4);
        // If the first picture starts at 86 and is 500 bytes long, the second starts at 586. The
        // loop below has to append the data in the same order.
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray &png : pngs)
        out.append(png);
    QFile file(path);
    // A file that couldn't be opened isn't written, as the tests run left to right. Comparing the
    // count catches a short write, and flush brings out errors that buffering would hold back.
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size() && file.flush();
}

// Qt's own BMP writer drops the alpha channel (a pictogram on a black square): a 32-bit BMP
// with a version 4 header and an alpha mask keeps it, and readers take it.
bool writeBmpWithAlpha(const QString &path, const QImage &source)
{
    // The rows are read below as 32-bit pixels with alpha in the top byte, so other formats have
    // to be converted first.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const quint32 w = quint32(image.width()), h = quint32(image.height());
    // 14 bytes of file header and 108 of version 4 header put the pixels at offset 122. Rows of
    // 4-byte pixels need no padding, so a 24 x 24 picture takes 2304 bytes and its file 2426.
    const quint32 headers = 14 + 108, pixels = w * h * 4;
    QByteArray out;
    putLe(out, 0x4D42, 2);
    putLe(out, headers + pixels, 4);
    putLe(out, 0, 4);
    putLe(out, headers, 4);
    putLe(out, 108, 4);
    putLe(out, w, 4);
    // A negative height marks rows stored from the top down, as the loop below writes them. With a
    // positive one, readers would show the picture upside down.
    putLe(out, quint32(-qint32(h)), 4); // top row first
    putLe(out, 1, 2);
    putLe(out, 32, 2);
    putLe(out, 3, 4); // bit fields
    putLe(out, pixels, 4);
    putLe(out, 2835, 4);
    putLe(out, 2835, 4);
    putLe(out, 0, 4);
    putLe(out, 0, 4);
    for (quint32 mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u})
        putLe(out, mask, 4);
    putLe(out, 0x73524742, 4); // "sRGB"
    // The colour endpoints and gamma fields, 48 bytes that have no effect with sRGB. With the 40 +
    // 16 + 4 bytes before them they make up the 108 that the header states.
    for (int i = 0; i < 12; ++i)
        putLe(out, 0, 4);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            putLe(out, line[x], 4);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size() && file.flush();
}

bool writePicture(const QString &file, const QString &suffix, const QImage &image)
{
    if (suffix == QLatin1String("bmp")) {
        if (!writeBmpWithAlpha(file, image)) {
            fprintf(stderr, "icongen: cannot write %s\n", qPrintable(file));
            return false;
        }
        return true;
    }
    // Qt writes no GIF: such pictures hold PNG data, which readers detect by content.
    QByteArray format = suffix.toLatin1();
    if (suffix == QLatin1String("jpg"))
        format = "jpeg";
    else if (suffix == QLatin1String("gif"))
        format = "png";
    // The format passed here decides the encoding, not the file name, which is how PNG data ends
    // up under a .gif name.
    QImageWriter writer(file, format);
    if (!writer.write(image)) {
        fprintf(stderr, "icongen: cannot write %s: %s\n", qPrintable(file), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace

// Returns 2 for a wrong number of arguments, 1 at the first picture that can't be drawn or
// written, and 0 at the end of the list. Files written before a failure stay in place.
int main(int argc, char **argv)
{
    // Has to come before the QGuiApplication, which chooses its platform plugin when it is built.
    // "offscreen" lets the tool run without a display; the application object is still needed for
    // drawing text.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        fprintf(stderr, "usage: icongen LIST OUTDIR THEMEDIR\n");
        return 2;
    }
    QFile list(QString::fromLocal8Bit(argv[1]));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fprintf(stderr, "icongen: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    g_themeRoot = QString::fromLocal8Bit(argv[3]);
    QTextStream in(&list);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char('\t'));
        // value() gives an empty string for a missing column, so short lines need no length check.
        const QString resourcePath = fields.value(0).trimmed();
        const QString source = fields.value(1).trimmed();
        if (!resourcePath.startsWith(QLatin1String(":/")))
            continue;
        // Drops both characters of ":/", so ":/images/a.png" becomes "images/a.png". With the
        // slash kept, filePath would take it for an absolute path and ignore the output folder.
        const QString relative = resourcePath.mid(2);
        const QString file = out.filePath(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        const QString suffix = QFileInfo(relative).suffix().toLower();
        // A third column names the size where a toolbar needs another than the folder's.
        const int size = fields.size() > 2 ? fields.value(2).trimmed().toInt() : sizeOf(resourcePath, suffix);
        if (suffix == QLatin1String("ico")) {
            // Every size a toolbar or a high-density screen asks for, the named size first:
            // a plain QPixmap of the path reads the first picture, a QIcon picks among all.
            QList<QImage> images;
            // The loop leaves out the named size so that it isn't stored twice: 24 gives 24, 16,
            // 32, 48, 64, while an unlisted size such as 20 gives six pictures.
            QList<int> sizes{size};
            for (int s : {16, 24, 32, 48, 64})
                if (s != size)
                    sizes.append(s);
            for (int s : sizes) {
                QImage image;
                if (!render(source, resourcePath, s, &image))
                    return 1;
                images.append(image);
            }
            if (!writeIcon(file, images)) {
                fprintf(stderr, "icongen: cannot write %s\n", qPrintable(file));
                return 1;
            }
            continue;
        }
        // Other pictures get a sibling of twice the size, which QIcon takes on screens of
        // double density.
        const bool twin = source != QLatin1String("splash");
        for (int scale : {1, 2}) {
            // The splash has one fixed size, so a second copy would be no larger than the first.
            if (scale == 2 && !twin)
                break;
            const QString target = scale == 1 ? file
                                              : QFileInfo(file).path() + QLatin1Char('/') + QFileInfo(file).completeBaseName()
                                                    + QLatin1String("@2x.") + QFileInfo(file).suffix();
            QImage image;
            if (!render(source, resourcePath, size * scale, &image))
                return 1;
            if (!writePicture(target, suffix, image))
                return 1;
        }
    }
    return 0;
}
