#pragma once
#include <QDoubleValidator>

// The number fields' validator: a number inside a range, with at most so many digits
// after the decimal separator, read in base 8, 10 or 16.
class DoubleValidator : public QDoubleValidator
{
    Q_OBJECT
public:
    DoubleValidator(QObject *parent, int base);
    DoubleValidator(double bottom, double top, int decimals, QObject *parent);
    ~DoubleValidator() override;

    State validate(QString &input, int &pos) const override;

    int numberBase = 10;

private:
    // True when typing further digits can still bring the text into the range.
    bool canBecomeValid(const QString &text, double value) const;
};
