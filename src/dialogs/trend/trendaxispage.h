#pragma once
#include <QColor>
#include <QWidget>

#include "core/trendrecords.h"

class QCheckBox;
class QComboBox;
class QIntValidator;
class QLineEdit;
class QPushButton;
class QSpinBox;

// What the axis pages of the trend dialogs share: per axis its lines (ticks, grid, their colour
// swatches, divisions), its scale font and numbers as the record holds them, and the rule of the
// X-Y trend and data group pages that shows an axis's rows while its ticks or grid are on. A page
// builds its form, then hands its widgets over with setAxes.
class TrendAxisPage : public QWidget
{
    Q_OBJECT
public:
    void setXAxisColor(const QColor &colour);
    void setXGridColor(const QColor &colour);
    void setYAxisColor(const QColor &colour);
    void setYGridColor(const QColor &colour);

protected:
    // The widgets of one axis. The scale numbers are null on an axis without them.
    struct Axis
    {
        QCheckBox *ticks, *grid, *marks;
        QWidget *axisColourLabel;
        QPushButton *axisColour;
        QWidget *gridColourLabel;
        QPushButton *gridColour;
        QWidget *majorLabel;
        QSpinBox *major;
        QWidget *subLabel;
        QSpinBox *sub;
        // What shows with the marks: a group (named twice) or a label and its field.
        QWidget *range[2];
        QComboBox *fontSize;
        QLineEdit *min, *max;
        QSpinBox *digits, *fractional;
    };

    explicit TrendAxisPage(QWidget *parent);
    // Takes the axes' widgets, puts the range validator on their limits and picks a colour on
    // a swatch's click.
    void setAxes(const Axis &x, const Axis &y);
    // The rows follow the ticks, the grid and the marks boxes on every click.
    void followTicksAndGrid();
    const Axis &axis(bool x) const { return x ? m_x : m_y; }

    void ticksClicked(bool x, bool checked);
    void gridClicked(bool x, bool checked);
    void marksClicked(bool x, bool checked);
    // The ticks and grid rule of the X axis, then of the Y axis, as the boxes stand.
    void applyShowRule();

    // Ticks, grid, their colours, divisions and the scale font.
    void loadLines(bool x, XYDisplay d);
    void saveLines(bool x, XYDisplay *d) const;
    // The marks box from the shown-marks flag, with the rows it shows.
    void loadMarks(bool x, XYDisplay d);
    void saveMarks(bool x, XYDisplay *d) const;
    void loadRange(bool x, XYDisplay d);
    void saveRange(bool x, XYDisplay *d) const;
    // Total and fractional digits of the scale numbers.
    void loadDigits(bool x, XYDisplay d);
    void saveDigits(bool x, XYDisplay *d) const;

private:
    void lineBoxClicked(bool x, bool ticks, bool checked);
    void pickColour(QPushButton *button, void (TrendAxisPage::*setter)(const QColor &));

    Axis m_x{}, m_y{};
    QIntValidator *m_rangeValidator;
};
