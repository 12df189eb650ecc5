#include "dialogs/trend/trendaxispage.h"

#include "dialogs/dialogkit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <limits>

using DialogKit::showPair;

namespace {
// One axis's fields of the record, so that both axes run through the same code.
struct AxisFields
{
    bool &ticks, &grid, &marks;
    QColor &axisColour, &gridColour;
    qint16 &major, &sub, &fontSize;
    double &min, &max;
    qint16 &digits, &fractional;
};

AxisFields fieldsOf(XYDisplay &d, bool x)
{
    if (x)
        return {d.m_X_ShowTicks, d.m_X_ShowYAxis, d.m_X_ShowMarks, d.m_X_AxisColor, d.m_X_GridColor, d.m_X_Major, d.m_X_Sub,
                d.m_X_FontSize, d.m_X_Min, d.m_X_Max, d.m_X_TotalDigits, d.m_X_Fractional};
    return {d.m_Y_ShowTicks, d.m_Y_ShowXAxis, d.m_Y_ShowMarks, d.m_Y_AxisColor, d.m_Y_GridColor, d.m_Y_Major, d.m_Y_Sub,
            d.m_Y_FontSize, d.m_Y_Min, d.m_Y_Max, d.m_Y_TotalDigits, d.m_Y_Fractional};
}
} // namespace

TrendAxisPage::TrendAxisPage(QWidget *parent)
    : QWidget(parent),
      m_rangeValidator(new QIntValidator(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), this))
{
}

void TrendAxisPage::setAxes(const Axis &x, const Axis &y)
{
    m_x = x;
    m_y = y;
    for (const Axis *a : {&m_x, &m_y})
        for (QLineEdit *limit : {a->min, a->max})
            if (limit)
                limit->setValidator(m_rangeValidator);
    connect(m_x.axisColour, &QPushButton::clicked, this, [this] { pickColour(m_x.axisColour, &TrendAxisPage::setXAxisColor); });
    connect(m_x.gridColour, &QPushButton::clicked, this, [this] { pickColour(m_x.gridColour, &TrendAxisPage::setXGridColor); });
    connect(m_y.axisColour, &QPushButton::clicked, this, [this] { pickColour(m_y.axisColour, &TrendAxisPage::setYAxisColor); });
    connect(m_y.gridColour, &QPushButton::clicked, this, [this] { pickColour(m_y.gridColour, &TrendAxisPage::setYGridColor); });
}

void TrendAxisPage::followTicksAndGrid()
{
    for (bool x : {true, false}) {
        const Axis &a = axis(x);
        connect(a.ticks, &QCheckBox::clicked, this, [this, x](bool checked) { ticksClicked(x, checked); });
        connect(a.grid, &QCheckBox::clicked, this, [this, x](bool checked) { gridClicked(x, checked); });
        connect(a.marks, &QCheckBox::clicked, this, [this, x](bool checked) { marksClicked(x, checked); });
    }
}

void TrendAxisPage::ticksClicked(bool x, bool checked) { lineBoxClicked(x, true, checked); }
void TrendAxisPage::gridClicked(bool x, bool checked) { lineBoxClicked(x, false, checked); }

// A box on shows its colour row, the divisions and the marks; off, its colour row hides, and
// the rest hides too when the other box is off as well.
void TrendAxisPage::lineBoxClicked(bool x, bool ticks, bool checked)
{
    const Axis &a = axis(x);
    QWidget *const ownRow[2] = {ticks ? a.axisColourLabel : a.gridColourLabel, ticks ? a.axisColour : a.gridColour};
    QWidget *const otherRow[2] = {ticks ? a.gridColourLabel : a.axisColourLabel, ticks ? a.gridColour : a.axisColour};
    if (checked) {
        showPair(ownRow[0], ownRow[1], true);
        showPair(a.majorLabel, a.major, true);
        showPair(a.subLabel, a.sub, true);
        a.marks->show();
        showPair(a.range[0], a.range[1], a.marks->isChecked());
        return;
    }
    if (!(ticks ? a.grid : a.ticks)->isChecked()) {
        showPair(otherRow[0], otherRow[1], false);
        showPair(a.majorLabel, a.major, false);
        showPair(a.subLabel, a.sub, false);
        a.marks->hide();
        showPair(a.range[0], a.range[1], false);
    }
    showPair(ownRow[0], ownRow[1], false);
}

void TrendAxisPage::applyShowRule()
{
    ticksClicked(true, m_x.ticks->isChecked());
    gridClicked(true, m_x.grid->isChecked());
    gridClicked(false, m_y.grid->isChecked());
    ticksClicked(false, m_y.ticks->isChecked());
}

void TrendAxisPage::marksClicked(bool x, bool checked)
{
    const Axis &a = axis(x);
    showPair(a.range[0], a.range[1], checked);
}

void TrendAxisPage::setXAxisColor(const QColor &colour) { DialogKit::trendSwatch.show(m_x.axisColour, colour); }
void TrendAxisPage::setXGridColor(const QColor &colour) { DialogKit::trendSwatch.show(m_x.gridColour, colour); }
void TrendAxisPage::setYAxisColor(const QColor &colour) { DialogKit::trendSwatch.show(m_y.axisColour, colour); }
void TrendAxisPage::setYGridColor(const QColor &colour) { DialogKit::trendSwatch.show(m_y.gridColour, colour); }

void TrendAxisPage::pickColour(QPushButton *button, void (TrendAxisPage::*setter)(const QColor &))
{
    QColor chosen;
    if (DialogKit::chooseColor(DialogKit::trendSwatch.colour(button), &chosen, this))
        (this->*setter)(chosen);
}

void TrendAxisPage::loadLines(bool x, XYDisplay d)
{
    const Axis &a = axis(x);
    const AxisFields f = fieldsOf(d, x);
    a.ticks->setChecked(f.ticks);
    a.grid->setChecked(f.grid);
    DialogKit::trendSwatch.show(a.axisColour, f.axisColour);
    DialogKit::trendSwatch.show(a.gridColour, f.gridColour);
    a.major->setValue(f.major);
    a.sub->setValue(f.sub);
    DialogKit::selectText(a.fontSize, QString::number(f.fontSize));
}

void TrendAxisPage::saveLines(bool x, XYDisplay *d) const
{
    const Axis &a = axis(x);
    const AxisFields f = fieldsOf(*d, x);
    f.ticks = a.ticks->isChecked();
    f.grid = a.grid->isChecked();
    f.axisColour = DialogKit::trendSwatch.colour(a.axisColour);
    f.gridColour = DialogKit::trendSwatch.colour(a.gridColour);
    f.major = qint16(a.major->value());
    f.sub = qint16(a.sub->value());
    f.fontSize = DialogKit::fontSizeOf(a.fontSize);
}

void TrendAxisPage::loadMarks(bool x, XYDisplay d)
{
    const AxisFields f = fieldsOf(d, x);
    axis(x).marks->setChecked(f.marks);
    marksClicked(x, f.marks);
}

void TrendAxisPage::saveMarks(bool x, XYDisplay *d) const { fieldsOf(*d, x).marks = axis(x).marks->isChecked(); }

void TrendAxisPage::loadRange(bool x, XYDisplay d)
{
    const Axis &a = axis(x);
    const AxisFields f = fieldsOf(d, x);
    a.min->setText(DialogKit::rangeText(f.min));
    a.max->setText(DialogKit::rangeText(f.max));
}

void TrendAxisPage::saveRange(bool x, XYDisplay *d) const
{
    const Axis &a = axis(x);
    const AxisFields f = fieldsOf(*d, x);
    f.min = DialogKit::numberOf(a.min->text());
    f.max = DialogKit::numberOf(a.max->text());
}

void TrendAxisPage::loadDigits(bool x, XYDisplay d)
{
    const Axis &a = axis(x);
    const AxisFields f = fieldsOf(d, x);
    a.digits->setValue(f.digits);
    a.fractional->setValue(f.fractional);
}

void TrendAxisPage::saveDigits(bool x, XYDisplay *d) const
{
    const Axis &a = axis(x);
    const AxisFields f = fieldsOf(*d, x);
    f.digits = qint16(a.digits->value());
    f.fractional = qint16(a.fractional->value());
}
