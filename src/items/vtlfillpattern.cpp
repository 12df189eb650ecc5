/*
 * Turns a pattern code, two colours and a rectangle into a brush. brushFor settles codes 0 and 1
 * itself, then tries prepareLinear and prepareRadial, whose false passes the code on; what neither
 * takes falls to the caller's out-of-table rule. Nothing is kept between calls, and result is
 * written only when brushFor returns true.
 */
#include "items/vtlfillpattern.h"

namespace VtlFillPattern {

bool prepareLinear(int code, const QRectF &r, const QColor &front, const QColor &back,
                   QLinearGradient *g)
{
    const QPointF tl = r.topLeft(), tr = r.topRight(), bl = r.bottomLeft(), br = r.bottomRight();
    g->setStart(tl);
    g->setFinalStop(br);
    g->setSpread(QGradient::PadSpread);
    // Stops from an earlier use must go: setColorAt replaces only a stop at the same position, so
    // an old middle stop would survive a two-colour code.
    g->setStops(QGradientStops());
    auto two = [g](const QColor &a, const QColor &b) {
        g->setColorAt(0, a);
        g->setColorAt(1, b);
    };
    auto three = [g, &front, &back]() {
        g->setColorAt(0, front);
        g->setColorAt(0.5, back);
        g->setColorAt(1, front);
    };
    switch (code) {
    case 2: g->setStart(bl); two(front, back); break;
    case 3: g->setStart(bl); three(); break;
    case 4: g->setStart(tr); two(front, back); break;
    case 5: g->setStart(tr); three(); break;
    case 6: two(front, back); break;
    case 7: three(); break;
    case 8: g->setStart(bl); g->setFinalStop(tr); two(back, front); break;
    case 9: g->setStart(bl); g->setFinalStop(tr); three(); break;
    case 10: g->setStart(tr); g->setFinalStop(bl); two(back, front); break;
    case 11: two(back, front); break;
    default: return false;
    }
    return true;
}

bool prepareRadial(int code, const QRectF &r, const QColor &front, const QColor &back,
                   QRadialGradient *g)
{
    const QPointF centre = r.center();
    *g = QRadialGradient(centre, r.width() / 2, centre);
    // On a rectangle 100 x 40 at the origin the radius is 50 around (50, 20); code 13 moves the
    // focal point to (0, 20), on the circle itself.
    if (code == 13)
        g->setFocalPoint(QPointF(r.x(), r.y() + r.height() / 2));
    else if (code != 12)
        return false;
    g->setColorAt(0, back);
    g->setColorAt(1, front);
    return true;
}

bool brushFor(int code, const QRectF &r, const QColor &front, const QColor &back,
              const QBrush &current, OutOfTable rule, double ringRatio, QBrush *result)
{
    // Keeps the style of current, which a negative code hands back with only the colour changed.
    QBrush copied = current;
    copied.setColor(front);
    if (code == 0) {
        copied.setStyle(Qt::NoBrush);
        *result = copied;
        return true;
    }
    if (code == 1) {
        copied.setColor(back);
        copied.setStyle(Qt::SolidPattern);
        *result = copied;
        return true;
    }
    QLinearGradient linear;
    if (prepareLinear(code, r, front, back, &linear)) {
        *result = QBrush(linear);
        return true;
    }
    QRadialGradient radial;
    if (prepareRadial(code, r, front, back, &radial)) {
        *result = QBrush(radial);
        return true;
    }
    switch (rule) {
    case OutOfTable::DiagonalOrPrevious:
        // Without stops Qt blends black to white, so front and back play no part. Codes 0 to 13
        // have returned by now, so the other branch sees negative codes only.
        if (code > 13) {
            *result = QBrush(QLinearGradient(r.topLeft(), r.bottomRight()));
        } else {
            *result = copied;
        }
        return true;
    case OutOfTable::Ring:
        if (code != 27)
            return false;
        {
            const QPointF centre = r.center();
            QRadialGradient ring(centre, r.width() / 2, centre);
            const QColor clear(255, 0, 0, 0);
            // Stops outside 0..1 are dropped, as the graphics library would drop them.
            auto stop = [&ring](double at, const QColor &c) {
                if (at >= 0.0 && at <= 1.0)
                    ring.setColorAt(at, c);
            };
            stop(0, clear);
            // With ringRatio 0.7 the inside is transparent up to 0.7, blends over 0.01 and has the
            // back colour from 0.71 to the rim.
            stop(ringRatio, QColor(255, 0, 0, 0));
            stop(ringRatio + 0.01, back);
            stop(1, back);
            *result = QBrush(ring);
        }
        return true;
    case OutOfTable::Unchanged:
        break;
    }
    return false;
}

}
