#pragma once
#include "core/plcaddress.h"

#include <QColor>
#include <QString>

#include <initializer_list>

class Project;
class QCheckBox;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QFrame;
class QGraphicsItem;
class QGraphicsScene;
class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

// What the property, shape, chart, trend and settings dialogs do alike: colour swatches and
// the colour chooser, the address check and keypad, message boxes, lists whose entries carry
// a stored code, the number texts of fields, and the small builders of their forms.
namespace DialogKit {

// A push button showing a colour as its background. A swatch that keeps its colour (under the
// property keptAs) reads it back without asking the style how it resolved the palette. The
// families store their colours differently, so each keeps its own way: as the colour given
// with its alpha made opaque, or as its RGB value (an invalid colour then reads black); and a
// button never painted reads as unpainted, or as its palette's window colour when that is
// invalid.
struct Swatch
{
    const char *keptAs;
    bool asRgb;
    QColor unpainted;

    void show(QPushButton *button, const QColor &colour) const;
    QColor colour(const QPushButton *button) const;
    // The colour chooser from the colour shown; true with the choice (not yet shown).
    bool choose(const QPushButton *button, QColor *chosen, QWidget *parent = nullptr) const;
};
// The property pages' swatches: the colour shown as given, nothing kept.
inline const Swatch plainSwatch{nullptr, false, QColor()};
// The shape and drawing dialogs' colour buttons.
inline const Swatch shapeSwatch{"vtlShownColor", false, QColor()};
// The trend and history pages' swatches.
inline const Swatch trendSwatch{"swatchColour", true, QColor(Qt::black)};

// The studio's colour chooser, started at initial, over parent when one is given; true with
// the colour when one was chosen.
bool chooseColor(const QColor &initial, QColor *chosen, QWidget *parent = nullptr);

// Parses the field as an address of the kind (0 bit, 1 word) into address. On a refusal the
// message "label" + reason has been shown (through VtlDialogs), the field has the focus and
// the answer is false with address unchanged.
bool checkAddress(const Project &project, PlcAddress *address, const QString &label, QLineEdit *edit, int kind,
                  QWidget *parent);

// The address keypad on address, offering bit (0) or word (1) areas; true when confirmed, and
// only then does address change. With a field, the keypad starts from the field's text and the
// field shows the entered address when confirmed; without one it starts from address itself.
bool enterAddress(PlcAddress *address, int kind, QWidget *parent, QLineEdit *field = nullptr);

// The folder of the open project's file; empty while it has none.
QString projectFolder(const Project &project);
// Where a picture file dialog starts: the folder of the picture file chosen last, else the
// open project's folder (project may be null).
QString pictureFolder(const Project *project);
// Keeps the folder of a picture file the user chose, for the next picture file dialog.
void pictureChosen(const QString &file);

// A modal message: title "VantrelStudio", one button "确定" / "Ok".
void warnTitled(QWidget *parent, const QString &text, bool information = false);
// A warning box with an empty title and one standard OK button.
void warnUntitled(QWidget *parent, const QString &text);

// The stored code of an entry: its data when it has some, else its index.
int entryValue(const QComboBox *combo, int index);
// The code of the current entry, or fallback when none is current.
int currentValue(const QComboBox *combo, int fallback = -1);
// Makes the entry of a code current. A code that no entry holds (a width or pattern that a
// file brought) gets an entry of its own showing the number, so the code survives the dialog.
void selectValue(QComboBox *combo, int code);
// Entries from..to showing their numbers.
void fillNumbers(QComboBox *combo, int from, int to);
// The fill patterns of the project's list, each entry holding its code.
void fillPatterns(QComboBox *combo);
// Selects entry index of a list when it has one; a stored value that names no entry
// leaves the list as it is.
void selectIndex(QComboBox *combo, int index);
// Selects the entry with exactly this text; none matching leaves no current entry.
void selectText(QComboBox *combo, const QString &text);
// A screen or window that a control targets by name, in the list of names a dialog offers.
// A stored name that the list lacks (its screen was deleted, or it names a scene of the other
// kind) is put at the top of the list as it is stored, and called missing when no scene of the
// project has it: OK then keeps it, and the compile names it, until the user chooses another.
// Returns false, changing nothing, when the list holds the name (case aside, as the compile
// finds it).
bool keepTarget(QComboBox *combo, const QString &stored, const Project &project);
// Makes the stored target current: its entry in the list, or the kept entry.
void showTarget(QComboBox *combo, const QString &stored, const Project &project);
// The name the current entry stands for (empty when none is current).
QString targetOf(const QComboBox *combo);
// The current entry read as a font size; no entry or no number gives 0.
qint16 fontSizeOf(const QComboBox *combo);
// Fills the alarm dialogs' language list with the project's languages ("1" when it has none)
// and selects the stored one when the block was written for as many languages; returns the
// number of languages listed.
int fillLanguages(QComboBox *combo, const Project &project, int storedCount, int storedCurrent);

// A limit or constant as the property pages show it: the shorter of fixed and exponent
// notation, at most 10 significant digits (4294967295 in full).
QString numberText(double value);
// A range or limit as the trend fields show it: six significant digits, the shorter notation.
QString rangeText(double value);
// A field's text as a number; text that is none gives 0.
double numberOf(const QString &text);
// Whole numbers within the data type's range on each edit, replacing its former validator.
void setRangeValidator(QObject *owner, double lo, double hi, std::initializer_list<QLineEdit *> edits);
// An empty text, or a number outside [lo, hi], becomes fallback.
void clampText(QLineEdit *edit, double lo, double hi, double fallback);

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

// The button box of the plain shape and table dialogs: OK, Cancel and Help in the interface
// language, their texts translated in the dialog's context.
QDialogButtonBox *makeButtonBox(QDialog *dialog, const char *context);
// A dialog window with a system menu and a minimise button, without the context-help button.
void setDialogFrame(QWidget *dialog);
// Fixes the dialog at the size its form gave it.
void fixSize(QDialog *dialog);
// The preview of a shape: a copy of the item 100 by 100, neither selectable nor movable,
// alone in the scene. Returns the copy (owned by the scene) or null.
QGraphicsItem *showPreviewCopy(QGraphicsScene *scene, QGraphicsItem *item);
// Shows or hides a row: its label and its field.
void showPair(QWidget *label, QWidget *field, bool visible);

// Builders of the chart pages: a titled group holding a grid, a named label, a grid row of a
// label, a field and an optional third widget, a named widget, the flat address button and
// the sunken line between groups.
QGroupBox *group(QWidget *parent, const char *name, const QString &title);
QLabel *label(QWidget *parent, const char *name, const QString &text);
void row(QGroupBox *box, int r, QWidget *label, QWidget *field, QWidget *extra = nullptr);
template <typename T> T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}
QPushButton *addressButton(QWidget *parent, const char *name);
QFrame *line(QWidget *parent);

} // namespace DialogKit
