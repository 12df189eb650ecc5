#pragma once
#include <QString>

#include <functional>

class ChartItem;
class QColor;
class QComboBox;
class QGraphicsScene;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// What the bar, meter and donut pages of the chart dialog share: the chart type radios, the
// monitored word and its data type, the colour buttons and the preview chart each page shows
// in a scene of its own.
namespace ChartPageParts {

// The three chart type radios, and the row that holds them.
QHBoxLayout *typeRadios(QWidget *page, QRadioButton **bar, QRadioButton **meter, QRadioButton **donut);

// The data group: the monitored word (row 0) and its data type (row 1), the type combo box
// named typeName.
QGroupBox *monitorGroup(QWidget *page, const char *groupName, const char *typeName, QLineEdit **address,
                        QPushButton **entry, QComboBox **dataType);

// A colour button and its label, and where to put them.
struct ColourRow
{
    const char *button;
    const char *label;
    QString text;
    QPushButton **made;
    QLabel **madeLabel;
};
// A group of two colour buttons, a row each.
QGroupBox *colourRows(QWidget *page, const char *groupName, const QString &title, const ColourRow &first,
                      const ColourRow &second);

// A number edit and its label, and where to put the edit.
struct EditRow
{
    const char *edit;
    const char *label;
    QString text;
    QLineEdit **made;
};
// A group of the minimum (row 0) and maximum (row 1) of a range.
QGroupBox *rangeRows(QWidget *page, const char *groupName, const QString &title, const EditRow &min, const EditRow &max);

// Asks for a colour from current and gives a chosen one to take.
void chooseColour(QWidget *page, const QColor &current, const std::function<void(const QColor &)> &take);
// A click on button asks for a colour from the one *current holds when clicked.
void colourButton(QPushButton *button, QWidget *page, const QColor *current,
                  const std::function<void(const QColor &)> &take);

// Shows next in the scene in place of shown (which is deleted), neither selectable nor
// movable; toOrigin moves its box to the scene's origin.
void showInScene(QGraphicsScene *scene, ChartItem *&shown, ChartItem *next, bool toOrigin);
// The shown chart out of its scene for the caller to keep; a fresh one from build once the
// shown one has gone (a second OK hands out a chart too).
ChartItem *takeShown(ChartItem *&shown, const std::function<ChartItem *()> &build);

} // namespace ChartPageParts
