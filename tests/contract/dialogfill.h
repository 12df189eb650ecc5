#pragma once
// The control dialogs filled as a user fills them, shared by the rows that build the dialog
// themselves and by the road through the main window, where the toolbox opens it.
#include "core/colorbutton.h"
#include "dialogs/datadisplay/qvaluedlg.h"
#include "dialogs/datadisplay/qvaluepages.h"
#include "dialogs/messagedisplay/qmessageshow.h"
#include "dialogs/messagedisplay/qmessageshowone.h"
#include "dialogs/switch/switchdlg.h"
#include "ui_qmessageshowone.h"

#include <QColor>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPair>
#include <QRadioButton>
#include <QSpinBox>
#include <QVariant>
#include <QVector>

// The named fields of a dialog's pages: line edits take text, combo boxes an index, spin
// boxes a value.
using Fields = QVector<QPair<QString, QVariant>>;

// The switch dialog: the function's radio buttons clicked, the fields filled, then OK;
// true when the dialog accepted.
inline bool fillSwitchDialog(SwitchDlg &dialog, const QStringList &radios, const Fields &fields = {})
{
    for (const QString &radio : radios)
        if (auto *button = dialog.findChild<QRadioButton *>(radio); button && button->isEnabled())
            button->click();
    // The pages of the functions left behind go with the next event loop: gone now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto &field : fields) {
        QWidget *w = nullptr;
        for (QWidget *candidate : dialog.findChildren<QWidget *>(field.first))
            if (!w || candidate->isVisibleTo(&dialog))
                w = candidate;
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->setText(field.second.toString());
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            combo->setCurrentIndex(field.second.toInt());
        else if (auto *spin = qobject_cast<QSpinBox *>(w))
            spin->setValue(field.second.toInt());
        else if (auto *group = qobject_cast<QGroupBox *>(w); group && group->isCheckable())
            group->setChecked(field.second.toBool());
        else if (auto *radio = qobject_cast<QRadioButton *>(w))
            radio->setChecked(field.second.toBool());
        else
            qWarning("no field %s", qPrintable(field.first));
    }
    dialog.accept();
    return dialog.result() == QDialog::Accepted;
}

// The number dialog: a display of the address, or an input (ticked with a click, as the
// user's, which starts the input at the monitored address) with its limits; then OK.
struct NumberFields
{
    QString address;
    bool input = false;
    QString min, max;
    int digits = 5;
    int decimals = 0;
};

inline bool fillNumberDialog(QValueDlg &dialog, const NumberFields &f)
{
    QValueBaseDlg *base = dialog.basePage();
    base->monitorEdit->setText(f.address);
    if (f.input) {
        base->allowInputCheck->click();
        base->inputMinEdit->setText(f.min);
        base->inputMaxEdit->setText(f.max);
    }
    dialog.formatPage()->digitsSpin->setValue(f.digits);
    dialog.formatPage()->decimalsSpin->setValue(f.decimals);
    dialog.confyButton();
    return dialog.result() == QDialog::Accepted;
}

// The message display dialog: the monitored word, its type and one text per state in each
// language (the states are as many as the first language's texts); a colour given is picked
// with its button in every language (the colour dialog answered), an invalid one left. Then OK.
struct MessageFields
{
    QString address;
    bool bits32 = false;
    QVector<QStringList> texts;  // by language
    QVector<QColor> textColours; // by language
    QColor fore, back, frame;
};

inline bool fillMessageDialog(qMessageShow &dialog, const MessageFields &f)
{
    if (f.texts.isEmpty())
        return false;
    Ui::qMessageShowOne &form = *dialog.generalPage()->form();
    form.lineEdit_addr->setText(f.address);
    form.comboBox_dataType->setCurrentIndex(f.bits32 ? 1 : 0);
    form.spinBox_total->setValue(int(f.texts.first().size()));
    QColor picked;
    ColorButton::setColorDialogRunner([&picked](const QColor &, QWidget *) { return picked; });
    const auto pick = [&picked](QPushButton *button, const QColor &colour) {
        picked = colour;
        if (colour.isValid())
            button->click();
    };
    // The first language last: the dialog is left on it, as it opened.
    for (int l = int(f.texts.size()) - 1; l >= 0; --l) {
        form.lanCombox->setCurrentIndex(l);
        for (int s = 0; s < f.texts.at(l).size(); ++s) {
            QMetaObject::invokeMethod(form.tableWidget, "cellClicked", Q_ARG(int, s), Q_ARG(int, 1));
            form.plainTextEdit->setPlainText(f.texts.at(l).at(s));
        }
        pick(form.pushButton_fontColor, l < f.textColours.size() ? f.textColours.at(l) : QColor());
        pick(form.pushButton_foreColor, f.fore);
        pick(form.pushButton_bkColor, f.back);
        pick(form.pushButton_frameColor, f.frame);
    }
    ColorButton::setColorDialogRunner({});
    QMetaObject::invokeMethod(&dialog, "on_accept_clicked");
    return dialog.result() == QDialog::Accepted;
}
