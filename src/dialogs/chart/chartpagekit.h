#pragma once
// Small builders the chart pages share: titled grid groups, labelled rows, the address
// button, the chart type radios and the range validators of a data type.
#include <QComboBox>
#include <QDoubleValidator>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

namespace ChartPageKit {

inline QGroupBox *group(QWidget *parent, const char *name, const QString &title)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    new QGridLayout(box);
    return box;
}

inline QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

inline void row(QGroupBox *box, int r, QWidget *label, QWidget *field, QWidget *extra = nullptr)
{
    auto *grid = static_cast<QGridLayout *>(box->layout());
    grid->addWidget(label, r, 0);
    grid->addWidget(field, r, 1);
    if (extra)
        grid->addWidget(extra, r, 2);
}

template <typename T> T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

inline QPushButton *addressButton(QWidget *parent, const char *name)
{
    auto *b = named<QPushButton>(parent, name);
    b->setIcon(QIcon(QStringLiteral(":/addressintput/images/address.bmp")));
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(true);
    b->setFlat(true);
    return b;
}

inline QFrame *line(QWidget *parent)
{
    auto *l = named<QFrame>(parent, "line_2");
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

// Whole numbers within the data type's range on each edit, replacing its former validator.
inline void setRangeValidator(QObject *owner, double lo, double hi, std::initializer_list<QLineEdit *> edits)
{
    for (QLineEdit *edit : edits) {
        auto *validator = new QDoubleValidator(lo, hi, 0, owner);
        validator->setNotation(QDoubleValidator::StandardNotation);
        validator->setLocale(QLocale::c());
        const QValidator *old = edit->validator();
        edit->setValidator(validator);
        delete old;
    }
}

// An empty text, or a number outside [lo, hi], becomes fallback.
inline void clampText(QLineEdit *edit, double lo, double hi, double fallback)
{
    bool ok = false;
    const double v = edit->text().toDouble(&ok);
    if (edit->text().isEmpty() || !ok || v > hi || v < lo)
        edit->setText(QString::number(fallback, 'g', 10));
}

} // namespace ChartPageKit
