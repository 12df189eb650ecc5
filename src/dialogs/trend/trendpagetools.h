#pragma once
#include <QColor>
#include <QString>

class QComboBox;
class QPushButton;
class QWidget;

// What the trend pages share: colour swatches that keep their colour, the number and
// font-size texts of their fields, and rows shown or hidden whole.
namespace TrendPageTools {

// Shows the colour as the button's background and keeps it (opaque) on the button.
void paintSwatch(QPushButton *button, const QColor &colour);
// The colour a swatch shows; black for a button never painted.
QColor swatchColour(const QPushButton *button);
// A range or limit as the fields show it: six significant digits, the shorter notation.
QString rangeText(double value);
// A field's text as a number; text that is none gives 0.
double numberOf(const QString &text);
// Selects the entry with exactly this text; none matching leaves no current entry.
void selectText(QComboBox *combo, const QString &text);
// The current entry read as a font size; no entry or no number gives 0.
qint16 fontSizeOf(const QComboBox *combo);
// Shows or hides a row: its label and its field.
void showPair(QWidget *label, QWidget *field, bool visible);

} // namespace TrendPageTools
