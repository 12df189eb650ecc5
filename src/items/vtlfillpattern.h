#pragma once
#include <QBrush>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QRectF>

// The fill pattern codes of the filled shapes: 0 none, 1 solid back colour, 2..11 linear and
// 12..13 radial gradients between the front and the back colour over a reference rectangle.
namespace VtlFillPattern {

// How a shape treats codes outside 0..13.
enum class OutOfTable {
    DiagonalOrPrevious, // above 13: stopless diagonal gradient; negative: previous brush in front colour
    Ring,               // 27: the ellipse's ring; any other: brush unchanged
    Unchanged           // brush unchanged
};

// Sets the gradient's points and stops for a code 2..11; false for any other code.
bool prepareLinear(int code, const QRectF &r, const QColor &front, const QColor &back,
                   QLinearGradient *gradient);
// Sets the radial gradient's focal point and stops for a code 12 or 13; false otherwise.
bool prepareRadial(int code, const QRectF &r, const QColor &front, const QColor &back,
                   QRadialGradient *gradient);

// The brush of a code; false when the code leaves the shape's brush as it was.
bool brushFor(int code, const QRectF &r, const QColor &front, const QColor &back,
              const QBrush &current, OutOfTable rule, double ringRatio, QBrush *result);

}
