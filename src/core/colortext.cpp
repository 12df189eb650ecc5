/*
 * Converts colours to and from two text forms, channels joined by plus signs and a style sheet's
 * background, and fills the combo boxes for fill patterns and font sizes. The two readers answer
 * bad input differently: stringToColor falls back to opaque black when channels are missing, while
 * swatchColor returns an invalid colour. The combo fillers append rows and then select a default
 * by index, so they expect an empty box and depend on row order.
 */
#include "core/colortext.h"

#include "core/globals.h"
#include "core/panelmodel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QIntValidator>
#include <QRegularExpression>
#include <QStringList>
#include <QStringTokenizer>

namespace ColorText {

// Alpha is not written, and stringToColor gives back 255 for it; orange (255, 122, 0) becomes
// 255+122+0.
QString colorToString(const QColor &color)
{
    return QStringLiteral("%1+%2+%3").arg(color.red()).arg(color.green()).arg(color.blue());
}

QColor stringToColor(const QString &text)
{
    // Read in place: a compile reads thousands of colours, and a list of parts for each was
    // a good part of the time a number display's record took.
    int channels[3] = {};
    int n = 0;
    // Empty parts are skipped and parts after the third ignored: 12++34+56+7 reads as 12, 34, 56.
    // A part that is no number counts as 0.
    for (const QStringView part : QStringTokenizer(text, u'+', Qt::SkipEmptyParts)) {
        if (n == 3)
            break;
        channels[n++] = part.toInt();
    }
    if (n < 3)
        return QColor(0, 0, 0, 255);
    // A channel outside 0..255 makes the QColor invalid, so callers can get that as well as black.
    return QColor(channels[0], channels[1], channels[2], 255);
}

void fillPatternCombo(QComboBox *combo) { fillPatternCombo(combo, englishUi); }

void fillPatternCombo(QComboBox *combo, bool english)
{
    if (!combo)
        return;
    struct Pattern {
        const char *chinese;
        const char *english;
        const char *icon;
    };
    // Row order is the combo's index order; the default index 1 set below is the solid fill.
    static const Pattern patterns[] = {
        {"透明", "Transition", ":/style/images/style/1.ico"},
        {"纯色", "Solid", ":/style/images/style/1.ico"},
        {"横向过度", "Horizontal Transition", ":/style/images/style/15.ico"},
        {"横向对称过度", "Horizontal Symmetry", ":/style/images/style/16.ico"},
        {"纵向过度", "Vertical Transition", ":/style/images/style/17.ico"},
        {"纵向对称过度", "Vertical Symmetry", ":/style/images/style/18.ico"},
        {"斜上过渡", "Rap On the transition", ":/style/images/style/19.ico"},
        {"斜上对称过渡", "Skew Symmetric", ":/style/images/style/20.ico"},
        {"斜下过渡", "Rap Under the transition", ":/style/images/style/21.ico"},
        {"斜下对称过渡", "Skew-Symmetric", ":/style/images/style/22.ico"},
        {"右上角辐射", "top right-Spoke", ":/style/images/style/24.ico"},
        {"左上角辐射", "top left-Spoke", ":/style/images/style/23.ico"},
        {"中心辐射", "Hub-Spoke", ":/style/images/style/25.ico"},
    };
    for (const Pattern &p : patterns) {
        const QString text = QCoreApplication::translate("MainWindow", english ? p.english : p.chinese);
        combo->addItem(QIcon(QString::fromLatin1(p.icon)), text);
    }
    combo->setCurrentIndex(1);
}

bool fillFontSizeCombo(QComboBox *combo, const QString &modelSizeText, QObject *validatorOwner)
{
    if (!combo)
        return false;
    for (int size = 5; size <= 256; ++size)
        combo->addItem(QString::number(size));
    // Must come before setValidator, which has no effect on a combo box without a line edit.
    combo->setEditable(true);
    const bool sevenInch = PanelModel::isSevenInch(modelSizeText);
    // Index is size minus 5, so 10 selects size 15 and 16 selects size 21.
    combo->setCurrentIndex(sevenInch ? 10 : 16);
    // The combo box does not own the validator; validatorOwner deletes it and should live as long
    // as the box.
    combo->setValidator(new QIntValidator(5, 256, validatorOwner));
    return true;
}

} // namespace ColorText

namespace ColorText {

QString swatchSheet(const QColor &color)
{
    return QStringLiteral("background:%1; border: 1px solid #808080").arg(color.name());
}

QColor swatchColor(const QString &sheet)
{
    // Takes the first background or background-color value up to the next semicolon;
    // background-image does not match.
    static const QRegularExpression background(QStringLiteral("background(?:-color)?\\s*:\\s*([^;]+)"));
    const QRegularExpressionMatch m = background.match(sheet);
    if (!m.hasMatch())
        return {};
    const QString value = m.captured(1).trimmed();
    if (value.startsWith(QLatin1String("rgb("))) {
        // Drops the four characters of the prefix and the closing bracket: rgb(1, 2, 3) has 12
        // characters, so 7 are kept, giving 1, 2, 3.
        const QStringList parts = value.mid(4, value.size() - 5).split(QLatin1Char(','));
        if (parts.size() == 3)
            return QColor(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(), parts[2].trimmed().toInt());
        return {};
    }
    // Hex and named colours are parsed by QColor; an unknown name gives an invalid colour.
    return QColor(value);
}

} // namespace ColorText
