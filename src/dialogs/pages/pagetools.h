#pragma once
#include <QColor>
#include <QString>

class PlcAddress;
class Project;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

// What every property page does the same way: address fields checked against the open
// project's links, the address entry dialog behind the address buttons, colour swatches and
// the number texts of limit fields.
namespace PageTools {

// Parses the field as an address of the kind (0 bit, 1 word) into address. On a refusal the
// message "label" + reason has been shown (through VtlDialogs), the field has the focus and
// the answer is false with address unchanged.
bool checkAddress(Project &project, PlcAddress *address, const QString &label, QLineEdit *edit, int kind,
                  QWidget *parent);

// The address entry dialog on scratch, starting from the field's text; when the user accepts,
// the field shows the entered address and the answer is true.
bool chooseAddress(PlcAddress *scratch, QLineEdit *edit, int kind, QWidget *parent);

// The colour dialog, starting at start; true and the colour in chosen when one was picked.
bool chooseColor(const QColor &start, QColor *chosen, QWidget *parent);

// A push button that shows a colour as its background.
void paintSwatch(QPushButton *button, const QColor &colour);

// A limit or constant as the fields show it: the shorter of fixed and exponent notation,
// at most 10 significant digits (4294967295 in full).
QString numberText(double value);

// Selects entry index of a list when it has one; a stored value that names no entry
// leaves the list as it is.
void selectIndex(QComboBox *combo, int index);


} // namespace PageTools
