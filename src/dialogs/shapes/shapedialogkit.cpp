#include "dialogs/shapes/shapedialogkit.h"

#include "core/colorbutton.h"
#include "core/colortext.h"
#include "core/globals.h"
#include "core/vtldialogs.h"
#include "items/itempropertyeditor.h"
#include "items/itemtools.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QMessageBox>
#include <QPushButton>

namespace ShapeKit {
namespace {
const char *const kColorProperty = "vtlShownColor";
}

void showColor(QPushButton *button, const QColor &colour)
{
    QColor opaque = colour;
    opaque.setAlpha(255);
    button->setStyleSheet(ColorText::swatchSheet(opaque));
    button->setProperty(kColorProperty, opaque);
}

QColor shownColor(const QPushButton *button)
{
    const QVariant kept = button->property(kColorProperty);
    if (kept.isValid())
        return kept.value<QColor>();
    QColor c = button->palette().color(QPalette::Window);
    c.setAlpha(255);
    return c;
}

bool chooseColor(const QColor &initial, QColor *chosen)
{
    // A chooser made for the one question, preset to the colour shown.
    ColorButton picker;
    picker.setColor(initial);
    picker.showColorDialog();
    if (!picker.isColorChosen())
        return false;
    *chosen = picker.color();
    return true;
}

bool chooseButtonColor(QPushButton *button, QColor *chosen)
{
    return chooseColor(shownColor(button), chosen);
}

int entryValue(const QComboBox *combo, int index)
{
    const QVariant data = combo->itemData(index);
    return data.isValid() ? data.toInt() : index;
}

int currentValue(const QComboBox *combo, int fallback)
{
    const int i = combo->currentIndex();
    return i < 0 ? fallback : entryValue(combo, i);
}

void selectValue(QComboBox *combo, int code)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (entryValue(combo, i) == code) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    combo->addItem(QString::number(code), code);
    combo->setCurrentIndex(combo->count() - 1);
}

void fillNumbers(QComboBox *combo, int from, int to)
{
    for (int n = from; n <= to; ++n)
        combo->addItem(QString::number(n), n);
}

void fillPatterns(QComboBox *combo)
{
    const int first = combo->count();
    ColorText::fillPatternCombo(combo);
    for (int i = first; i < combo->count(); ++i)
        combo->setItemData(i, i - first);
}

QDialogButtonBox *makeButtonBox(QDialog *dialog, const char *context)
{
    auto tr = [context](const char *text) { return QCoreApplication::translate(context, text); };
    auto *box = new QDialogButtonBox(dialog);
    box->addButton(englishUi ? tr("Ok") : tr("确定"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("okButton"));
    box->addButton(englishUi ? tr("Cancel") : tr("取消"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("cancelButton"));
    box->addButton(englishUi ? tr("Help") : tr("帮助"), QDialogButtonBox::HelpRole)->setObjectName(QStringLiteral("helpButton"));
    return box;
}

void setDialogFrame(QWidget *dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

QGraphicsItem *showPreviewCopy(QGraphicsScene *scene, QGraphicsItem *item)
{
    scene->clear();
    QGraphicsItem *copy = nullptr;
    ItemTools::cloneItem(copy, item);
    if (!copy)
        return nullptr;
    ItemPropertyEditor editor(copy);
    editor.setWidth(100);
    editor.setHeight(100);
    scene->addItem(copy);
    copy->setFlag(QGraphicsItem::ItemIsSelectable, false);
    copy->setFlag(QGraphicsItem::ItemIsMovable, false);
    return copy;
}

void warn(QWidget *parent, const QString &text, bool information)
{
    QMessageBox box(information ? QMessageBox::Information : QMessageBox::Warning, QStringLiteral("VantrelStudio"),
                    text, QMessageBox::NoButton, parent);
    box.addButton(englishUi ? QStringLiteral("Ok") : QStringLiteral("确定"), QMessageBox::AcceptRole);
    VtlDialogs::execBox(box);
}

} // namespace ShapeKit
