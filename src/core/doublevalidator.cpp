/*
 * Judges a number field's text while it is being typed: acceptable, invalid, or still able to
 * become valid. validate rejects by form first, then parses in the field's base, counts the
 * fractional digits and checks the range. A value outside the range goes to canBecomeValid, which
 * works out whether further digits could bring it inside.
 */
#include "core/doublevalidator.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

DoubleValidator::DoubleValidator(QObject *parent, int base) : QDoubleValidator(parent), numberBase(base) {}

DoubleValidator::DoubleValidator(double bottom, double top, int decimals, QObject *parent)
    : QDoubleValidator(bottom, top, decimals, parent), numberBase(10)
{
}

DoubleValidator::~DoubleValidator() = default;

QValidator::State DoubleValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos)
    if (input.contains(QLatin1Char(' ')))
        return Invalid;
    if (decimals() == 0 && input.contains(QLatin1Char('.')))
        return Invalid;
    if (bottom() >= 0 && input.startsWith(QLatin1Char('-')))
        return Invalid;
    // An empty text, "-", "." and "-." hold no digit yet and would fail to parse below, which
    // would stop the user from starting a number.
    static const QRegularExpression start(QRegularExpression::anchoredPattern(QStringLiteral("-?\\.?")));
    if (start.match(input).hasMatch())
        return Intermediate;

    bool ok = false;
    double value = 0;
    switch (numberBase) {
    case 16:
        // toUInt leaves ok false for a minus sign or a value beyond 32 bits, so such hex and octal
        // texts end as Invalid.
        value = input.toUInt(&ok, 16);
        break;
    case 8:
        value = input.toUInt(&ok, 8);
        break;
    default:
        value = QLocale().toDouble(input, &ok);
        if (!ok)
            value = input.toDouble(&ok);
        break;
    }
    if (!ok)
        return Invalid;
    // "nan" parses as a double, and a not-a-number compares with no bound.
    if (std::isnan(value))
        return Invalid;

    const bool hasExponent = input.contains(QLatin1Char('e'), Qt::CaseInsensitive);
    int separator = int(input.indexOf(QLatin1Char(',')));
    if (separator < 0)
        separator = int(input.indexOf(QLatin1Char('.')));
    if (separator >= 0 && !hasExponent) {
        int digits = 0;
        for (int i = separator + 1; i < input.size() && input.at(i).isDigit(); ++i)
            ++digits;
        if (digits > decimals())
            return Invalid;
    }

    if (value < bottom() || value > top())
        return canBecomeValid(input, value) ? Intermediate : Invalid;
    return Acceptable;
}

bool DoubleValidator::canBecomeValid(const QString &text, double value) const
{
    // Only plain decimal texts grow predictably digit by digit.
    if (numberBase == 8 || numberBase == 16 || text.contains(QLatin1Char('e'), Qt::CaseInsensitive)
        || !std::isfinite(value))
        return false;
    const bool negative = text.startsWith(QLatin1Char('-'));
    // The magnitudes the range holds on the text's side of zero.
    const double lo = negative ? qMax(0.0, -top()) : qMax(0.0, bottom());
    // A range of -50 to -10 gives a negative text lo 10 and hi 50.
    const double hi = negative ? -bottom() : top();
    if (hi < lo || hi < 0)
        return false;

    const double magnitude = std::fabs(value);
    int separator = int(text.indexOf(QLatin1Char(',')));
    if (separator < 0)
        separator = int(text.indexOf(QLatin1Char('.')));
    if (separator >= 0) {
        // More fractional digits reach [magnitude, magnitude + 10^-typed).
        const int typed = int(text.size()) - separator - 1;
        if (typed >= decimals())
            return false;
        // With two decimals and a range of 1.25 to 2, "1.2" has typed 1 and reach 1.3, which is
        // above 1.25, so it may go on.
        const double reach = magnitude + std::pow(10.0, -typed);
        return reach > lo && magnitude <= hi;
    }
    // More integer digits reach [p*10^k, (p+1)*10^k); a point and decimals reach [p, p+1).
    const double p = std::floor(magnitude);
    if (decimals() > 0 && p + 1 > lo && p <= hi)
        return true;
    // In a range of 15 to 25, "2" can grow to 20 and passes, while "3" would start at 30 and
    // fails. The cap on scale bounds the loop when p is 0 or hi is infinite.
    for (double scale = 10; p * scale <= hi && scale < 1e18; scale *= 10) {
        if ((p + 1) * scale > lo)
            return true;
    }
    return false;
}
