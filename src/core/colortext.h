#pragma once
#include <QColor>
#include <QString>

class QComboBox;
class QObject;

// Colours travel through records and files as the text "red+green+blue"; alpha is lost.
namespace ColorText {

QString colorToString(const QColor &color);
// Fewer than three parts give opaque black; a part that is not a number counts as 0.
QColor stringToColor(const QString &text);
// A colour as the panel reads it from a compiled record: 0x00BBGGRR; an invalid colour is 0
// (Qt gives it no components).
inline quint32 panelColor(const QColor &c)
{
    return quint32(c.blue()) << 16 | quint32(c.green()) << 8 | quint32(c.red());
}

// Appends the thirteen fill kinds (index = stored fill kind) and selects solid.
void fillPatternCombo(QComboBox *combo);
// The same in the given interface language, for a switch that has not set englishUi yet.
void fillPatternCombo(QComboBox *combo, bool english);
// Appends the font sizes 5 to 256 to an empty combo box, makes it editable with a
// validator owned by validatorOwner, and selects 15 for a 7.0-inch model (its size text,
// PanelModel::isSevenInch) or 21 otherwise. False when no combo box is given.
bool fillFontSizeCombo(QComboBox *combo, const QString &modelSizeText, QObject *validatorOwner);

// The style sheet of a push button that shows a colour: the colour itself, flat. (A bare
// background lets the style draw its shaded button face from it, a paler colour.)
QString swatchSheet(const QColor &color);
// The colour a swatch sheet shows; invalid for another sheet.
QColor swatchColor(const QString &sheet);

} // namespace ColorText
