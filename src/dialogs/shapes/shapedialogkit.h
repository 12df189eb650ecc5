#pragma once
#include <QColor>
#include <QString>

class QComboBox;
class QDialog;
class QDialogButtonBox;
class QGraphicsItem;
class QGraphicsScene;
class QPushButton;
class QWidget;

// What the shape and drawing dialogs share: colour buttons, lists whose entries carry the
// stored code, the OK / Cancel / Help box and the frame of their windows.
namespace ShapeKit {

// A colour button shows its colour as its background and keeps it: reading the colour back
// never depends on how a style resolves the palette. Colours are opaque; alpha lives apart.
void showColor(QPushButton *button, const QColor &colour);
QColor shownColor(const QPushButton *button);
// The studio's colour chooser, started at initial; true with the colour when one was chosen.
bool chooseColor(const QColor &initial, QColor *chosen);
// chooseColor from the button's colour; true with the choice (not yet shown on the button).
bool chooseButtonColor(QPushButton *button, QColor *chosen);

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

// The button box of the plain shape and table dialogs: OK, Cancel and Help in the interface
// language, their texts translated in the dialog's context.
QDialogButtonBox *makeButtonBox(QDialog *dialog, const char *context);
// A dialog window with a system menu and a minimise button, without the context-help button.
void setDialogFrame(QWidget *dialog);

// The preview of a shape: a copy of the item 100 by 100, neither selectable nor movable,
// alone in the scene. Returns the copy (owned by the scene) or null.
QGraphicsItem *showPreviewCopy(QGraphicsScene *scene, QGraphicsItem *item);

// A modal message on a dialog: title "VantrelStudio", one button "确定" / "Ok".
void warn(QWidget *parent, const QString &text, bool information = false);

} // namespace ShapeKit
