#pragma once
#include "core/plcaddress.h"

#include <QString>

class Project;
class QCheckBox;
class QDialog;
class QLineEdit;
class QPushButton;
class QWidget;

// What every settings dialog does alike: the address picker and the check of a typed
// address, the plain warning box, and the fixed size of a form.
namespace SettingsCommon {

// Runs the address keypad on the working copy, offering bit (0) or word (1) areas. The copy
// changes only when the keypad is confirmed; the result is the keypad's.
int pickAddress(PlcAddress &address, int kind, QWidget *parent);

// Parses the edit's text into the working copy as the kind; on failure the reason is shown
// under the label and the edit takes the focus.
bool checkAddress(const Project &project, PlcAddress &address, const QString &label, QLineEdit *edit, int kind,
                  QWidget *parent);

// The units (bits or words) that a run of internal addresses from start covers end within
// the panel's memory (number 4095); last gets the number of the last unit. PLC addresses
// are the address library's to bound: they always fit here.
bool internalRunFits(const PlcAddress &start, qint64 units, qint64 *last = nullptr);
// The run check of an alarm block's OK: warns with the label when the run passes the end.
bool checkRunFits(const PlcAddress &start, qint64 units, const QString &label, QLineEdit *edit, QWidget *parent);

// A word address that a check box switches on: the panel status and PLC control rows. The
// row works on its own copy of the address until the dialog's OK takes it.
struct WordRow
{
    QCheckBox *box = nullptr;
    QLineEdit *edit = nullptr;
    QPushButton *button = nullptr;
    PlcAddress address;

    void load(QCheckBox *b, QLineEdit *e, QPushButton *p, bool on, const PlcAddress &stored);
    void enable(bool on);
    void pick(QWidget *parent);
    bool on() const;
    // An unchecked row passes; a checked one must hold a word address.
    bool check(const Project &project, const QString &label, QWidget *parent);
};

// A warning box with an empty title and one OK button.
void warn(QWidget *parent, const QString &text);

// Fixes the dialog at the size its form gave it.
void fixSize(QDialog *dialog);

} // namespace SettingsCommon
