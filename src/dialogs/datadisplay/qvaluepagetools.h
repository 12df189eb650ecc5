#pragma once
#include "core/langpick.h"
#include <QString>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// The builders and limit rules both pages of the data display dialog use.
namespace QValuePageTools {

constexpr LangPick pickQvaluepages("QObject");

QCheckBox *checkOf(QWidget *parent, const char *name, const QString &text);

QLineEdit *editOf(QWidget *parent, const char *name, const QString &text = QString());

// A field with its address entry button beside it.
QHBoxLayout *withButton(QWidget *field, QWidget *button);

// A limit must be a number; an empty field keeps no limit text.
bool numberField(QLineEdit *edit, const QString &label, QWidget *parent);

// A constant limit in the data type's base: decimal numbers of the decimal types, digits
// of base 2, 8 or 16 otherwise (as the validators let them be typed).
bool limitField(QLineEdit *edit, int base, const QString &label, QWidget *parent);

// The limit edits show and take numbers in the data type's base; the compile reads
// hexadecimal input limits of the hexadecimal types and decimal text everywhere else, so
// the record keeps the text the compile reads.
QString limitToRecord(const QString &shown, int base, bool hexKept);

QString limitToShown(const QString &stored, int base, bool hexKept);

int limitBase(const QLineEdit *edit);

// A group's limits: where they come from (constants or addresses), and a top and a bottom row,
// each a constant field, an address field and its entry button.
struct LimitRows
{
    QComboBox *source;
    QLineEdit *top, *bottom, *topAddress, *bottomAddress;
    QPushButton *topButton, *bottomButton;
};
// Builds them in the group's grid under these object names: the source, the two constant
// fields, the two address fields, the two buttons, then the two rows' labels.
LimitRows limitRows(QGroupBox *group, QGridLayout *grid, const char *const names[9], const QString &topLabel,
                    const QString &bottomLabel);

} // namespace QValuePageTools
