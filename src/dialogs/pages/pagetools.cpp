/*
 * Helpers the property pages share, none of which keeps state between calls. The checks and
 * dialogs report through a bool, and chooseAddress and chooseColor write the field or the output
 * colour only after the user has accepted.
 */
#include "dialogs/pages/pagetools.h"

#include "core/colorbutton.h"
#include "core/colortext.h"
#include "core/plcaddress.h"
#include "core/vtldialogs.h"
#include "plc/addresstext.h"
#include "plc/dialogs/addressinputdialog.h"
#include "project/project.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace PageTools {

bool checkAddress(Project &project, PlcAddress *address, const QString &label, QLineEdit *edit, int kind,
                  QWidget *parent)
{
    return AddressText::checkEdit(address, label, edit, kind, project.systemParams, parent);
}

bool chooseAddress(PlcAddress *scratch, QLineEdit *edit, int kind, QWidget *parent)
{
    AddressInputDialog dialog(scratch, edit->text(), kind, parent);
    if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
        return false;
    edit->setText(scratch->sShowAddr);
    return true;
}

bool chooseColor(const QColor &start, QColor *chosen, QWidget *parent)
{
    // The studio's colour button, never shown: only its dialog is used, over the page.
    ColorButton chooser(parent);
    chooser.hide();
    chooser.setColor(start);
    chooser.showColorDialog();
    if (!chooser.isColorChosen())
        return false;
    *chosen = chooser.color();
    return true;
}

void paintSwatch(QPushButton *button, const QColor &colour)
{
    button->setStyleSheet(ColorText::swatchSheet(colour));
}

// Trailing zeros are dropped: 65535 gives "65535", while 12345678901 has more than ten digits and
// gives "1.23456789e+10".
QString numberText(double value) { return QString::number(value, 'g', 10); }

void selectIndex(QComboBox *combo, int index)
{
    // The test also stops -1, which setCurrentIndex would take as a request to clear the
    // selection.
    if (index >= 0 && index < combo->count())
        combo->setCurrentIndex(index);
}

} // namespace PageTools
