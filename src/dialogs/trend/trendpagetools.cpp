/*
 * Carries values between widgets and the trend pages' members. The two swatch functions share a
 * dynamic property on the button, so the colour is read back from there and not from its look.
 */
#include "dialogs/trend/trendpagetools.h"

#include "dialogs/pages/pagetools.h"

#include <QComboBox>
#include <QPushButton>
#include <QVariant>
#include <QWidget>

namespace {
constexpr char kSwatch[] = "swatchColour";
}

namespace TrendPageTools {

void paintSwatch(QPushButton *button, const QColor &colour)
{
    // Building from the RGB value drops the alpha: red at alpha 128 is painted and kept as red at
    // 255.
    const QColor opaque(colour.rgb());
    PageTools::paintSwatch(button, opaque);
    button->setProperty(kSwatch, opaque);
}

QColor swatchColour(const QPushButton *button)
{
    const QVariant v = button->property(kSwatch);
    return v.isValid() ? v.value<QColor>() : QColor(Qt::black);
}

// Digits past the sixth are lost: 1234567 shows as 1.23457e+06, which numberOf reads as 1234570.
QString rangeText(double value) { return QString::number(value, 'g', 6); }

double numberOf(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

void selectText(QComboBox *combo, const QString &text)
{
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

qint16 fontSizeOf(const QComboBox *combo)
{
    if (combo->currentIndex() < 0)
        return 0;
    bool ok = false;
    // Text beyond the short range fails too, so "40000" gives 0.
    const short v = combo->currentText().toShort(&ok);
    return ok ? qint16(v) : qint16(0);
}

void showPair(QWidget *label, QWidget *field, bool visible)
{
    label->setVisible(visible);
    field->setVisible(visible);
}

} // namespace TrendPageTools
